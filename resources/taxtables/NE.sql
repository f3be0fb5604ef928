-- NE: Nebraska state income tax withholding brackets, tax year 2023.
-- Source: Nebraska Department of Revenue, Circular EN (2023), annual percentage method.
-- The 0% bracket takes the place of a standard deduction.
-- Rows of a status key come before the rows with F106 NULL, which serve every other
-- status: the first row whose key and bracket hold the weekly wage is the one read.
CREATE TABLE NE (
  F106 TEXT,     -- status key; NULL: every status
  G100 REAL,     -- divisor turning the annual amounts into weekly ones
  Year INTEGER,  -- tax year of the figures
  G101 REAL,     -- lower bound, annual (inclusive)
  G102 REAL,     -- upper bound, annual (exclusive; 0 = no upper limit)
  G103 REAL,     -- tax at the lower bound, annual
  G104 REAL      -- rate in percent on the excess over the lower bound
);

-- 'M': married filing jointly.
INSERT INTO NE (F106, G100, Year, G101, G102, G103, G104) VALUES
  ('M', 52, 2023, 0, 7530, 0, 0),
  ('M', 52, 2023, 7530, 11610, 0, 2.26),
  ('M', 52, 2023, 11610, 28910, 92.21, 3.22),
  ('M', 52, 2023, 28910, 44980, 649.27, 4.91),
  ('M', 52, 2023, 44980, 55810, 1438.31, 6.2),
  ('M', 52, 2023, 55810, 74010, 2109.77, 6.39),
  ('M', 52, 2023, 74010, 0, 3272.75, 6.75);

-- NULL: single, head of household, and married withholding at the single rate.
INSERT INTO NE (F106, G100, Year, G101, G102, G103, G104) VALUES
  (NULL, 52, 2023, 0, 3060, 0, 0),
  (NULL, 52, 2023, 3060, 5990, 0, 2.26),
  (NULL, 52, 2023, 5990, 19470, 66.22, 3.22),
  (NULL, 52, 2023, 19470, 28210, 500.28, 4.91),
  (NULL, 52, 2023, 28210, 35820, 929.41, 6.2),
  (NULL, 52, 2023, 35820, 67270, 1401.23, 6.39),
  (NULL, 52, 2023, 67270, 0, 3410.89, 6.75);
