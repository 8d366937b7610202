-- The item catalogue, item bonuses and the price of item levels.
BEGIN;

-- What an item can unlock. Kind is an AbilityUnlock and Amount a percentage. These rows are referred to by their
-- position from 0, and a reference of 0 means "nothing", so the first row only holds that place.
CREATE TABLE AbilityTypeItem (Position INTEGER PRIMARY KEY, Kind REAL, Amount REAL);
INSERT INTO AbilityTypeItem VALUES
  (0, 0, 0),
  (1, 0, 5),    (2, 0, 10),   (3, 0, 20),    -- damage
  (4, 1, 3),    (5, 1, 6),    (6, 1, 10),    -- critical chance
  (7, 2, 15),   (8, 2, 30),   (9, 2, 50),    -- critical damage
  (10, 3, 4),   (11, 3, 8),   (12, 3, 15),   -- attack speed
  (13, 4, 8),   (14, 4, 15),  (15, 4, 30),   -- spell damage
  (16, 5, 5),   (17, 5, 10),  (18, 5, 20),   -- health
  (19, 6, 5),   (20, 6, 12),  (21, 6, 25),   -- regeneration
  (22, 7, 2),   (23, 7, 5),   (24, 7, 10),   -- dodge chance
  (25, 8, 1),   (26, 8, 3),   (27, 8, 5),    -- life steal
  (28, 9, 5),   (29, 9, 10),  (30, 9, 20),   -- gold
  (31, 10, 5),  (32, 10, 10), (33, 10, 20);  -- experience

-- Kind: 0 weapon, 1 necklace, 2 glove, 3 armor, 4 belt, 5 boots. The kinds take turns because the shop and the idle
-- earnings favour the first rows. Icon n of a kind is the sprite "<kind>-n" of the items sheet. The last five
-- columns are the AbilityTypeItem positions unlocked at those ranks. Saves refer to items by Id.
CREATE TEMP TABLE Catalogue (Id INTEGER PRIMARY KEY, Name, Kind, Icon, Good, Better, Excellent, Epic, Legend);
INSERT INTO Catalogue VALUES
  (1,  'Bamboo Whisper',        0, 1,  1, 10,  5,  2, 12),
  (2,  'Sandalwood Beads',      1, 1, 31, 13, 20, 14, 33),
  (3,  'Wayfarer''s Wraps',     2, 1, 10,  1, 11,  5,  3),
  (4,  'Straw Rain Cape',       3, 1, 16, 19, 23, 17, 21),
  (5,  'Gourd Rope Belt',       4, 1, 19, 16, 20, 26, 18),
  (6,  'Reed Sandals',          5, 1, 22, 16, 32, 23, 18),
  (7,  'Pilgrim''s Ring Staff', 0, 2, 13,  1, 32, 14,  3),
  (8,  'Jade Ring Pendant',     1, 2, 28,  1, 14, 29, 15),
  (9,  'Tiger Claw Mitt',       2, 2,  4,  7, 26,  8,  6),
  (10, 'Crane Feather Robe',    3, 2, 22, 16, 14, 17, 24),
  (11, 'Crimson Wind Sash',     4, 2, 16, 10, 23, 17, 12),
  (12, 'Cloudstep Slippers',    5, 2, 22, 10, 23, 11, 24),
  (13, 'Crescent Moon Staff',   0, 3,  4,  7,  2,  5,  9),
  (14, 'Wolf Fang Charm',       1, 3, 25,  4,  8, 26,  3),
  (15, 'Iron Palm Gauntlet',    2, 3,  1, 16,  2,  8,  3),
  (16, 'Tortoise Shell Mail',   3, 3, 16, 19, 17, 20, 18),
  (17, 'Lucky Coin Belt',       4, 3, 28, 16, 29, 17, 30),
  (18, 'Snow Peak Boots',       5, 3, 16, 19, 17, 23, 21),
  (19, 'Ember Lantern Staff',   0, 4, 13, 25, 14,  2, 15),
  (20, 'Phoenix Tear',          1, 4, 19, 13,  2, 20, 27),
  (21, 'Thunder Fist',          2, 4, 10, 13,  5, 11,  9),
  (22, 'Golden Sun Cuirass',    3, 4, 16,  1, 17, 29, 18),
  (23, 'Lion Guard Girdle',     4, 4, 16,  1, 20,  2, 18),
  (24, 'Firewind Greaves',      5, 4, 10, 22, 17,  2, 12),
  (25, 'Jade Dragon Staff',     0, 5,  1,  4, 14,  8,  3),
  (26, 'Stick',                 0, 6,  1, 31,  2, 11,  3);

CREATE TABLE ItemInformation (Id INTEGER PRIMARY KEY, NameItem TEXT, IDType REAL, System REAL, IDUnlockAbility REAL);
INSERT INTO ItemInformation SELECT Id, Name, Id, 1, Id FROM Catalogue;

CREATE TABLE SystemItemType (Id INTEGER PRIMARY KEY, Kind REAL, Icon REAL);
INSERT INTO SystemItemType SELECT Id, Kind, Icon FROM Catalogue;

CREATE TABLE UnlockAbilityByRank (
  Id INTEGER PRIMARY KEY, Normal REAL, Good REAL, Better REAL, Excellent1 REAL, Excellent2 REAL, Excellent3 REAL,
  Epic1 REAL, Epic2 REAL, Epic3 REAL, Epic4 REAL, Legend1 REAL);
INSERT INTO UnlockAbilityByRank SELECT Id, 0, Good, Better, Excellent, 0, 0, Epic, 0, 0, 0, Legend FROM Catalogue;

CREATE TEMP TABLE ItemLevel AS
WITH RECURSIVE Counter(level) AS (SELECT 0 UNION ALL SELECT level + 1 FROM Counter WHERE level < 149)
SELECT level FROM Counter;

-- A bonus is Base times the rank's factor, plus Step for each level; Step itself grows by a quarter with each rank.
-- Weapons, necklaces and gloves add attack, the others health.
CREATE TEMP TABLE Growth (Kind TEXT, Base, Step);
INSERT INTO Growth VALUES
  ('weapon',    2, 2),
  ('necklace',  3, 1),
  ('glove',     2, 1),
  ('armor',    30, 10),
  ('belt',     20, 8),
  ('boots',    15, 6);

CREATE TEMP TABLE RankFactor (Rank INTEGER PRIMARY KEY, Factor);
INSERT INTO RankFactor VALUES
  (1, 1), (2, 3), (3, 6),                               -- Normal, Good, Better
  (4, 10), (5, 13), (6, 16),                            -- Excellent
  (7, 22), (8, 27), (9, 32), (10, 38),                  -- Epic
  (11, 50), (12, 60), (13, 72), (14, 85), (15, 100);    -- Legend

CREATE TEMP VIEW Bonus AS
SELECT Kind, level, Rank, 1.0 * (Base * Factor + Step * level * (Rank + 3) / 4) AS Value
FROM Growth, ItemLevel, RankFactor;

-- One row for each kind and level, in level order.
CREATE TEMP TABLE BonusByRank AS
SELECT Kind,
       sum(Value * (Rank = 1)) AS Normal, sum(Value * (Rank = 2)) AS Good,
       sum(Value * (Rank = 3)) AS Better, sum(Value * (Rank = 4)) AS Excellent1,
       sum(Value * (Rank = 5)) AS Excellent2, sum(Value * (Rank = 6)) AS Excellent3,
       sum(Value * (Rank = 7)) AS Epic1, sum(Value * (Rank = 8)) AS Epic2,
       sum(Value * (Rank = 9)) AS Epic3, sum(Value * (Rank = 10)) AS Epic4,
       sum(Value * (Rank = 11)) AS Legend1, sum(Value * (Rank = 12)) AS Legend2,
       sum(Value * (Rank = 13)) AS Legend3, sum(Value * (Rank = 14)) AS Legend4,
       sum(Value * (Rank = 15)) AS Legend5
FROM Bonus GROUP BY Kind, level ORDER BY Kind, level;

CREATE TABLE WeaponEquipmentAbility AS SELECT * FROM BonusByRank WHERE Kind = 'weapon' ORDER BY rowid;
CREATE TABLE NecklaceEquipmentAbility AS SELECT * FROM BonusByRank WHERE Kind = 'necklace' ORDER BY rowid;
CREATE TABLE GloveEquipmentAbility AS SELECT * FROM BonusByRank WHERE Kind = 'glove' ORDER BY rowid;
CREATE TABLE ArmorEquipmentAbility AS SELECT * FROM BonusByRank WHERE Kind = 'armor' ORDER BY rowid;
CREATE TABLE BeltEquipmentAbility AS SELECT * FROM BonusByRank WHERE Kind = 'belt' ORDER BY rowid;
CREATE TABLE ShoesEquipmentAbility AS SELECT * FROM BonusByRank WHERE Kind = 'boots' ORDER BY rowid;

-- The price of going from each level to the next. The first step is free, because the tutorial asks for it however
-- little gold is left. Nothing grants recipes and weapons share the boots' 20, so all levels together take 10.
CREATE TABLE ItemUpgradeCost (Id INTEGER PRIMARY KEY, Gold REAL, Recipe REAL);
INSERT INTO ItemUpgradeCost
SELECT level + 1, 15 * level + 2 * level * level, level % 15 = 8 FROM ItemLevel;

COMMIT;
