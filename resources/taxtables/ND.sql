-- ND: North Dakota state income tax withholding brackets, tax year 2023.
-- Source: Office of State Tax Commissioner, North Dakota Income Tax Withholding Rates and
-- Instructions for Wages Paid in 2023, revised edition of May 2023 (HB 1158).
-- The 0% bracket takes the place of a standard deduction.
-- Rows of a status key come before the rows with F106 NULL, which serve every other
-- status: the first row whose key and bracket hold the weekly wage is the one read.
CREATE TABLE ND (
  F106 TEXT,     -- status key; NULL: every status
  G100 REAL,     -- divisor turning the annual amounts into weekly ones
  Year INTEGER,  -- tax year of the figures
  G101 REAL,     -- lower bound, annual (inclusive)
  G102 REAL,     -- upper bound, annual (exclusive; 0 = no upper limit)
  G103 REAL,     -- tax at the lower bound, annual
  G104 REAL      -- rate in percent on the excess over the lower bound
);

-- 'M': married filing jointly.
INSERT INTO ND (F106, G100, Year, G101, G102, G103, G104) VALUES
  ('M', 52, 2023, 0, 51225, 0, 0),
  ('M', 52, 2023, 51225, 151400, 0, 1.95),
  ('M', 52, 2023, 151400, 0, 1953.41, 2.5);

-- 'H': head of household.
INSERT INTO ND (F106, G100, Year, G101, G102, G103, G104) VALUES
  ('H', 52, 2023, 0, 70350, 0, 0),
  ('H', 52, 2023, 70350, 260950, 0, 1.95),
  ('H', 52, 2023, 260950, 0, 3716.7, 2.5);

-- NULL: single and married filing separately.
INSERT INTO ND (F106, G100, Year, G101, G102, G103, G104) VALUES
  (NULL, 52, 2023, 0, 51650, 0, 0),
  (NULL, 52, 2023, 51650, 232900, 0, 1.95),
  (NULL, 52, 2023, 232900, 0, 3534.38, 2.5);
