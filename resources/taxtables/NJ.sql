-- NJ: New Jersey state income tax withholding brackets, tax year 2023.
-- Source: New Jersey Division of Taxation, NJ-WT, New Jersey Income Tax Withholding Instructions,
-- percentage method Rate Tables A to E (in force since 1 January 2020, unchanged for 2023).
-- Status keys A to E are the rate-table letters an employee may elect on the NJ-W4.
-- Rows of a status key come before the rows with F106 NULL, which serve every other
-- status: the first row whose key and bracket hold the weekly wage is the one read.
CREATE TABLE NJ (
  F106 TEXT,     -- status key; NULL: every status
  G100 REAL,     -- divisor turning the annual amounts into weekly ones
  Year INTEGER,  -- tax year of the figures
  G101 REAL,     -- lower bound, annual (inclusive)
  G102 REAL,     -- upper bound, annual (exclusive; 0 = no upper limit)
  G103 REAL,     -- tax at the lower bound, annual
  G104 REAL      -- rate in percent on the excess over the lower bound
);

-- 'B': rate table B.
INSERT INTO NJ (F106, G100, Year, G101, G102, G103, G104) VALUES
  ('B', 52, 2023, 0, 20000, 0, 1.5),
  ('B', 52, 2023, 20000, 50000, 300, 2),
  ('B', 52, 2023, 50000, 70000, 900, 2.7),
  ('B', 52, 2023, 70000, 80000, 1440, 3.9),
  ('B', 52, 2023, 80000, 150000, 1830, 6.1),
  ('B', 52, 2023, 150000, 500000, 6100, 7),
  ('B', 52, 2023, 500000, 1000000, 30600, 9.9),
  ('B', 52, 2023, 1000000, 0, 80100, 11.8);

-- 'J': married filing jointly: rate table B.
INSERT INTO NJ (F106, G100, Year, G101, G102, G103, G104) VALUES
  ('J', 52, 2023, 0, 20000, 0, 1.5),
  ('J', 52, 2023, 20000, 50000, 300, 2),
  ('J', 52, 2023, 50000, 70000, 900, 2.7),
  ('J', 52, 2023, 70000, 80000, 1440, 3.9),
  ('J', 52, 2023, 80000, 150000, 1830, 6.1),
  ('J', 52, 2023, 150000, 500000, 6100, 7),
  ('J', 52, 2023, 500000, 1000000, 30600, 9.9),
  ('J', 52, 2023, 1000000, 0, 80100, 11.8);

-- 'H': head of household: rate table B.
INSERT INTO NJ (F106, G100, Year, G101, G102, G103, G104) VALUES
  ('H', 52, 2023, 0, 20000, 0, 1.5),
  ('H', 52, 2023, 20000, 50000, 300, 2),
  ('H', 52, 2023, 50000, 70000, 900, 2.7),
  ('H', 52, 2023, 70000, 80000, 1440, 3.9),
  ('H', 52, 2023, 80000, 150000, 1830, 6.1),
  ('H', 52, 2023, 150000, 500000, 6100, 7),
  ('H', 52, 2023, 500000, 1000000, 30600, 9.9),
  ('H', 52, 2023, 1000000, 0, 80100, 11.8);

-- 'C': rate table C.
INSERT INTO NJ (F106, G100, Year, G101, G102, G103, G104) VALUES
  ('C', 52, 2023, 0, 20000, 0, 1.5),
  ('C', 52, 2023, 20000, 40000, 300, 2.3),
  ('C', 52, 2023, 40000, 50000, 760, 2.8),
  ('C', 52, 2023, 50000, 60000, 1040, 3.5),
  ('C', 52, 2023, 60000, 150000, 1390, 5.6),
  ('C', 52, 2023, 150000, 500000, 6430, 6.6),
  ('C', 52, 2023, 500000, 1000000, 29530, 9.9),
  ('C', 52, 2023, 1000000, 0, 79030, 11.8);

-- 'D': rate table D.
INSERT INTO NJ (F106, G100, Year, G101, G102, G103, G104) VALUES
  ('D', 52, 2023, 0, 20000, 0, 1.5),
  ('D', 52, 2023, 20000, 40000, 300, 2.7),
  ('D', 52, 2023, 40000, 50000, 840, 3.4),
  ('D', 52, 2023, 50000, 60000, 1180, 4.3),
  ('D', 52, 2023, 60000, 150000, 1610, 5.6),
  ('D', 52, 2023, 150000, 500000, 6650, 6.5),
  ('D', 52, 2023, 500000, 1000000, 29400, 9.9),
  ('D', 52, 2023, 1000000, 0, 78900, 11.8);

-- 'E': rate table E.
INSERT INTO NJ (F106, G100, Year, G101, G102, G103, G104) VALUES
  ('E', 52, 2023, 0, 20000, 0, 1.5),
  ('E', 52, 2023, 20000, 35000, 300, 2),
  ('E', 52, 2023, 35000, 100000, 600, 5.8),
  ('E', 52, 2023, 100000, 500000, 4370, 6.5),
  ('E', 52, 2023, 500000, 1000000, 30370, 9.9),
  ('E', 52, 2023, 1000000, 0, 79870, 11.8);

-- NULL: rate table A, also for single and married filing separately.
INSERT INTO NJ (F106, G100, Year, G101, G102, G103, G104) VALUES
  (NULL, 52, 2023, 0, 20000, 0, 1.5),
  (NULL, 52, 2023, 20000, 35000, 300, 2),
  (NULL, 52, 2023, 35000, 40000, 600, 3.9),
  (NULL, 52, 2023, 40000, 75000, 795, 6.1),
  (NULL, 52, 2023, 75000, 500000, 2930, 7),
  (NULL, 52, 2023, 500000, 1000000, 32680, 9.9),
  (NULL, 52, 2023, 1000000, 0, 82180, 11.8);
