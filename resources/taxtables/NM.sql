-- NM: New Mexico state income tax withholding brackets, tax year 2023.
-- Source: New Mexico Taxation and Revenue Department, FYI-104, New Mexico Withholding Tax,
-- effective 1 January 2023, annual percentage tables.
-- The 0% bracket takes the place of a standard deduction.
-- Rows of a status key come before the rows with F106 NULL, which serve every other
-- status: the first row whose key and bracket hold the weekly wage is the one read.
CREATE TABLE NM (
  F106 TEXT,     -- status key; NULL: every status
  G100 REAL,     -- divisor turning the annual amounts into weekly ones
  Year INTEGER,  -- tax year of the figures
  G101 REAL,     -- lower bound, annual (inclusive)
  G102 REAL,     -- upper bound, annual (exclusive; 0 = no upper limit)
  G103 REAL,     -- tax at the lower bound, annual
  G104 REAL      -- rate in percent on the excess over the lower bound
);

-- 'M': married filing jointly.
INSERT INTO NM (F106, G100, Year, G101, G102, G103, G104) VALUES
  ('M', 52, 2023, 0, 13850, 0, 0),
  ('M', 52, 2023, 13850, 21850, 0, 1.7),
  ('M', 52, 2023, 21850, 29850, 136, 3.2),
  ('M', 52, 2023, 29850, 37850, 392, 4.7),
  ('M', 52, 2023, 37850, 53850, 768, 4.9),
  ('M', 52, 2023, 53850, 77850, 1552, 4.9),
  ('M', 52, 2023, 77850, 113850, 2728, 4.9),
  ('M', 52, 2023, 113850, 213850, 4492, 4.9),
  ('M', 52, 2023, 213850, 328850, 9392, 4.9),
  ('M', 52, 2023, 328850, 0, 15027, 5.9);

-- 'H': head of household.
INSERT INTO NM (F106, G100, Year, G101, G102, G103, G104) VALUES
  ('H', 52, 2023, 0, 10400, 0, 0),
  ('H', 52, 2023, 10400, 18400, 0, 1.7),
  ('H', 52, 2023, 18400, 26400, 136, 3.2),
  ('H', 52, 2023, 26400, 34400, 392, 4.7),
  ('H', 52, 2023, 34400, 50400, 768, 4.9),
  ('H', 52, 2023, 50400, 74400, 1552, 4.9),
  ('H', 52, 2023, 74400, 110400, 2728, 4.9),
  ('H', 52, 2023, 110400, 210400, 4492, 4.9),
  ('H', 52, 2023, 210400, 325400, 9392, 4.9),
  ('H', 52, 2023, 325400, 0, 15027, 5.9);

-- NULL: single and married filing separately.
INSERT INTO NM (F106, G100, Year, G101, G102, G103, G104) VALUES
  (NULL, 52, 2023, 0, 6925, 0, 0),
  (NULL, 52, 2023, 6925, 12425, 0, 1.7),
  (NULL, 52, 2023, 12425, 17925, 93.5, 3.2),
  (NULL, 52, 2023, 17925, 22925, 269.5, 4.7),
  (NULL, 52, 2023, 22925, 32925, 504.5, 4.9),
  (NULL, 52, 2023, 32925, 48925, 994.5, 4.9),
  (NULL, 52, 2023, 48925, 71925, 1778.5, 4.9),
  (NULL, 52, 2023, 71925, 131925, 2905.5, 4.9),
  (NULL, 52, 2023, 131925, 216925, 5845.5, 4.9),
  (NULL, 52, 2023, 216925, 0, 10010.5, 5.9);
