-- Enemies, waves and the map. The game reads columns by position and rows in stored order, and a reference to
-- another table is a row number counted from 1. Keep every value whole: the screens show them as they are.
BEGIN;

-- Type: 1 melee, 2 archer, 3 mini-boss, 4 boss. The two bosses bring their own numbers and pay no reward.
CREATE TEMP TABLE Roster (Id INTEGER PRIMARY KEY, Name TEXT UNIQUE, Type, Attack, Hp, Gold, Exp);
INSERT INTO Roster (Name, Type, Attack, Hp, Gold, Exp) VALUES
  ('bandit1',  1,  5,   48,  3,  2),
  ('bandit2',  1,  9,  130,  4,  3),
  ('bandit3',  1, 14,  220,  6,  4),
  ('bandit4',  1, 24,  320,  8,  5),
  ('bandit5',  1, 35,  450, 11,  6),
  ('bandit6',  1, 45,  600, 14,  7),
  ('bandit7',  1, 55,  760, 17,  8),
  ('bandit8',  1, 66,  940, 21,  9),
  ('bandit9',  1, 78, 1140, 25, 10),
  ('bandit10', 1, 90, 1350, 30, 11),
  ('archer1',  2, 12,  150,  6,  4),
  ('archer2',  2, 28,  270, 10,  6),
  ('archer3',  2, 45,  440, 15,  8),
  ('archer4',  2, 65,  640, 22, 10),
  ('archer5',  2, 85,  880, 30, 12),
  ('miniboss', 3,  0, 3000,  0,  0),
  ('boss',     4,  0, 5000,  0,  0);

-- One row for each level, holding its waves as [enemy, count, next]. With next 0 the following wave waits for an
-- empty field; with 1 it joins in after two seconds.
-- The tutorial halts the battle after waves 5, 14, 23 and 32 of the map, so those wait for an empty field.
-- Swordsmen drive the hero backwards until he is pinned at the field's edge, and archers draw him out again, so the two
-- take turns. docs/pace.md says how to try a change.
-- The notices announce the mini-boss in level 13 and the boss in level 19.
CREATE TEMP TABLE Route (Level INTEGER PRIMARY KEY, Waves TEXT);
INSERT INTO Route VALUES
  (1,  '[["bandit1",2,0], ["bandit1",3,0], ["bandit1",3,0], ["bandit1",4,0], ["bandit1",4,0]]'),
  (2,  '[["bandit1",5,0], ["bandit2",2,0], ["bandit1",3,1], ["bandit2",2,0], ["bandit1",6,0]]'),
  (3,  '[["bandit2",3,0], ["bandit1",4,1], ["bandit2",3,0], ["bandit2",4,0], ["bandit2",6,0]]'),
  (4,  '[["bandit2",4,0], ["archer1",3,0], ["bandit2",5,0], ["archer1",3,1], ["bandit2",4,0], ["archer1",4,0]]'),
  (5,  '[["bandit3",3,0], ["archer1",4,0], ["bandit3",4,0], ["archer1",3,1], ["bandit2",5,0], ["archer1",4,0]]'),
  (6,  '[["bandit3",5,0], ["archer1",3,1], ["bandit3",4,0], ["archer1",4,0], ["bandit3",6,0], ["bandit4",3,0]]'),
  (7,  '[["archer2",3,0], ["bandit4",4,0], ["archer2",2,1], ["bandit4",4,0], ["archer2",3,0], ["bandit3",6,1],
         ["archer2",2,0]]'),
  (8,  '[["bandit4",5,0], ["archer2",3,0], ["bandit4",5,1], ["archer2",3,0], ["archer2",4,0], ["bandit3",6,1],
         ["bandit5",3,0]]'),
  (9,  '[["archer2",4,0], ["bandit5",4,0], ["archer2",3,1], ["bandit5",5,0], ["archer2",4,0], ["bandit4",6,1],
         ["bandit5",3,0]]'),
  (10, '[["archer3",3,0], ["bandit5",5,1], ["archer3",2,0], ["bandit5",6,0], ["archer3",3,0], ["bandit4",6,1],
         ["bandit6",3,0], ["archer3",3,0]]'),
  (11, '[["bandit6",4,0], ["archer3",4,0], ["bandit6",5,1], ["archer3",2,0], ["archer3",3,0], ["bandit5",6,1],
         ["bandit6",3,0], ["archer3",4,0]]'),
  (12, '[["bandit6",5,0], ["archer3",3,1], ["bandit6",4,0], ["archer3",4,0], ["bandit5",8,0], ["archer3",3,0],
         ["bandit6",4,1], ["bandit7",4,0]]'),
  (13, '[["archer3",4,0], ["bandit7",4,0], ["archer3",3,1], ["bandit6",5,0], ["archer4",3,0], ["miniboss",1,0]]'),
  (14, '[["bandit7",5,0], ["archer4",3,0], ["bandit7",5,1], ["archer4",2,0], ["archer4",3,0], ["bandit6",6,1],
         ["bandit8",3,0], ["archer4",3,0]]'),
  (15, '[["bandit8",4,0], ["archer4",4,0], ["bandit7",5,1], ["archer4",3,0], ["bandit8",5,0], ["archer4",4,0],
         ["bandit7",5,1], ["bandit8",4,0]]'),
  (16, '[["archer4",4,0], ["bandit8",5,1], ["archer4",3,0], ["bandit8",6,0], ["archer4",4,0], ["bandit7",6,1],
         ["bandit9",3,0], ["archer5",3,0]]'),
  (17, '[["bandit9",4,0], ["archer5",3,0], ["bandit8",6,1], ["archer5",3,0], ["bandit9",5,0], ["archer5",4,0],
         ["bandit8",4,1], ["bandit9",4,0]]'),
  (18, '[["archer5",4,0], ["bandit9",5,1], ["archer5",3,0], ["bandit8",8,0], ["archer5",4,0], ["bandit9",4,1],
         ["bandit10",4,0], ["archer5",3,0]]'),
  (19, '[["bandit10",4,0], ["archer5",4,0], ["bandit9",5,1], ["archer5",3,0], ["archer5",4,0], ["boss",1,0]]'),
  (20, '[["bandit10",5,0], ["archer5",4,0], ["bandit10",5,1], ["archer5",3,0], ["bandit9",8,0], ["archer5",4,0],
         ["bandit10",4,1], ["bandit10",4,0]]');

-- The game's tables follow from the two above.

CREATE TEMP TABLE Wave AS
SELECT row_number() OVER (ORDER BY Level, entry.key) AS Id, Level, entry.key + 1 AS Slot,
       json_extract(entry.value, '$[0]') AS Enemy,
       json_extract(entry.value, '$[1]') AS Count,
       json_extract(entry.value, '$[2]') AS Next
FROM Route, json_each(Waves) AS entry;

CREATE TABLE RewardEnemy (Id INTEGER PRIMARY KEY, Gold REAL, Exp REAL);
INSERT INTO RewardEnemy SELECT Id, Gold, Exp FROM Roster;

CREATE TABLE EnemyAbility (Id INTEGER PRIMARY KEY, Type INTEGER, Attack REAL, Hp REAL, IndexReward INTEGER);
INSERT INTO EnemyAbility SELECT Id, Type, Attack, Hp, Id FROM Roster;

-- NOT NULL stops the build at a misspelt enemy name.
CREATE TABLE WaveSpawnEnemy (
  Id INTEGER PRIMARY KEY, Type INTEGER, IDEnemy INTEGER NOT NULL, NumberEnemy INTEGER, ConditionNextWave INTEGER);
INSERT INTO WaveSpawnEnemy
SELECT Wave.Id, Type, Roster.Id, Count, Next FROM Wave LEFT JOIN Roster ON Name = Enemy;

-- A level's waves have consecutive numbers; 0 is an empty slot.
CREATE TABLE LevelSpawnEnemy (
  Id INTEGER PRIMARY KEY,
  Wave1, Wave2, Wave3, Wave4, Wave5, Wave6, Wave7, Wave8, Wave9, Wave10, Wave11, Wave12, Wave13, Wave14, Wave15);
INSERT INTO LevelSpawnEnemy
SELECT Level,
       sum(Id * (Slot = 1)),  sum(Id * (Slot = 2)),  sum(Id * (Slot = 3)),  sum(Id * (Slot = 4)),
       sum(Id * (Slot = 5)),  sum(Id * (Slot = 6)),  sum(Id * (Slot = 7)),  sum(Id * (Slot = 8)),
       sum(Id * (Slot = 9)),  sum(Id * (Slot = 10)), sum(Id * (Slot = 11)), sum(Id * (Slot = 12)),
       sum(Id * (Slot = 13)), sum(Id * (Slot = 14)), sum(Id * (Slot = 15))
FROM Wave GROUP BY Level;

CREATE TABLE MapSpawnEnemyInCommon (Id INTEGER PRIMARY KEY, Level INTEGER);
INSERT INTO MapSpawnEnemyInCommon SELECT Level, Level FROM Route;

COMMIT;
