-- How the hero grows: experience, item drops and the price of ability levels. Levels here count from 0.
BEGIN;

-- The experience that finishes each of the 50 hero levels. The first level-up has to come within the map's first
-- 14 waves, on a level that drops an item: the tutorial goes on to have the player wear it.
CREATE TABLE PlayerExpToLevelUp (Id INTEGER PRIMARY KEY, Exp REAL);
WITH RECURSIVE Hero(level) AS (SELECT 0 UNION ALL SELECT level + 1 FROM Hero WHERE level < 49)
INSERT INTO PlayerExpToLevelUp
SELECT level + 1, 38 + 24 * level + 4 * level * level + 2 * level * level * level FROM Hero;

-- A hero level-up on one of these map levels (0 is the first) drops one of the items StartIndex to EndIndex - 1.
-- Items 1, 7, 13, 19 and 25 are weapons, and none may drop while the tutorial runs (levels 0 to 5).
-- Rank: 1 Normal, 2 Good, 3 Better.
CREATE TABLE ItemDrop (Id INTEGER PRIMARY KEY, Level INTEGER, StartIndex INTEGER, EndIndex INTEGER, Rank INTEGER);
INSERT INTO ItemDrop (Level, StartIndex, EndIndex, Rank) VALUES
  (0,  2,  7, 1),
  (1,  2,  7, 1),
  (2,  2,  7, 1),
  (4,  2,  7, 1),
  (5,  2,  7, 1),
  (7,  1,  7, 1),
  (8,  1, 13, 1),
  (9,  1,  7, 2),
  (11, 1, 13, 2),
  (12, 7, 19, 2),
  (13, 1, 19, 2),
  (15, 7, 26, 2),
  (16, 1, 13, 3),
  (17, 7, 19, 3),
  (18, 13, 26, 3),
  (19, 13, 26, 3);

-- Gold for the next level of each ability. The tutorial's gift of 60 gold has to cover the first attack level.
-- Regeneration outweighs health in a long fight, so it climbs fastest.
CREATE TABLE UpgradeAbilityCost (Id INTEGER PRIMARY KEY, Health REAL, Attack REAL, Regen REAL);
WITH RECURSIVE Ability(level) AS (SELECT 0 UNION ALL SELECT level + 1 FROM Ability WHERE level < 499)
INSERT INTO UpgradeAbilityCost
SELECT level + 1,
       25 + 4 * level + level * level / 8,
       30 + 4 * level + level * level / 8,
       40 + 10 * level + level * level / 2
FROM Ability;

COMMIT;
