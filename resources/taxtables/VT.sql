-- VT: Vermont state income tax withholding brackets, tax year 2023.
-- Source: Vermont Department of Taxes, GB-1210, 2023 Income Tax Withholding Instructions, Tables,
-- and Charts.
-- The 0% bracket takes the place of a standard deduction.
-- Rows of a status key come before the rows with F106 NULL, which serve every other
-- status: the first row whose key and bracket hold the weekly wage is the one read.
CREATE TABLE VT (
  F106 TEXT,     -- status key; NULL: every status
  G100 REAL,     -- divisor turning the annual amounts into weekly ones
  Year INTEGER,  -- tax year of the figures
  G101 REAL,     -- lower bound, annual (inclusive)
  G102 REAL,     -- upper bound, annual (exclusive; 0 = no upper limit)
  G103 REAL,     -- tax at the lower bound, annual
  G104 REAL      -- rate in percent on the excess over the lower bound
);

-- 'M': married, civil union or civil marriage.
INSERT INTO VT (F106, G100, Year, G101, G102, G103, G104) VALUES
  ('M', 52, 2023, 0, 10538, 0, 0),
  ('M', 52, 2023, 10538, 86388, 0, 3.35),
  ('M', 52, 2023, 86388, 193938, 2540.98, 6.6),
  ('M', 52, 2023, 193938, 289988, 9639.28, 7.6),
  ('M', 52, 2023, 289988, 0, 16939.08, 8.75);

-- NULL: single, and married withholding at the single rate.
INSERT INTO VT (F106, G100, Year, G101, G102, G103, G104) VALUES
  (NULL, 52, 2023, 0, 3500, 0, 0),
  (NULL, 52, 2023, 3500, 48900, 0, 3.35),
  (NULL, 52, 2023, 48900, 113550, 1520.9, 6.6),
  (NULL, 52, 2023, 113550, 233050, 5787.8, 7.6),
  (NULL, 52, 2023, 233050, 0, 14869.8, 8.75);
