-- ID: Idaho state income tax withholding brackets, tax year 2023.
-- Source: Idaho State Tax Commission, EPB00006, Idaho Income Tax Withholding, tables revised
-- May 2023 for the 5.8% rate (in force to the end of 2023).
-- Rows of a status key come before the rows with F106 NULL, which serve every other
-- status: the first row whose key and bracket hold the weekly wage is the one read.
CREATE TABLE ID (
  F106 TEXT,     -- status key; NULL: every status
  G100 REAL,     -- divisor turning the annual amounts into weekly ones
  Year INTEGER,  -- tax year of the figures
  G101 REAL,     -- lower bound, annual (inclusive)
  G102 REAL,     -- upper bound, annual (exclusive; 0 = no upper limit)
  G103 REAL,     -- tax at the lower bound, annual
  G104 REAL      -- rate in percent on the excess over the lower bound
);

-- 'M': married.
INSERT INTO ID (F106, G100, Year, G101, G102, G103, G104) VALUES
  ('M', 52, 2023, 0, 27700, 0, 0),
  ('M', 52, 2023, 27700, 0, 0, 5.8);

-- NULL: single, head of household, and married withholding at the single rate.
INSERT INTO ID (F106, G100, Year, G101, G102, G103, G104) VALUES
  (NULL, 52, 2023, 0, 13850, 0, 0),
  (NULL, 52, 2023, 13850, 0, 0, 5.8);
