-- AL: Alabama state income tax withholding brackets, tax year 2023.
-- Source: Alabama Department of Revenue, Withholding Tax Tables and Instructions for Employers
-- and Withholding Agents (in force for all of 2023).
-- Rows of a status key come before the rows with F106 NULL, which serve every other
-- status: the first row whose key and bracket hold the weekly wage is the one read.
CREATE TABLE AL (
  F106 TEXT,     -- status key; NULL: every status
  G100 REAL,     -- divisor turning the annual amounts into weekly ones
  Year INTEGER,  -- tax year of the figures
  G101 REAL,     -- lower bound, annual (inclusive)
  G102 REAL,     -- upper bound, annual (exclusive; 0 = no upper limit)
  G103 REAL,     -- tax at the lower bound, annual
  G104 REAL      -- rate in percent on the excess over the lower bound
);

-- 'M': married.
INSERT INTO AL (F106, G100, Year, G101, G102, G103, G104) VALUES
  ('M', 52, 2023, 0, 1000, 0, 2),
  ('M', 52, 2023, 1000, 6000, 20, 4),
  ('M', 52, 2023, 6000, 0, 220, 5);

-- NULL: single; also head of family and no personal exemption.
INSERT INTO AL (F106, G100, Year, G101, G102, G103, G104) VALUES
  (NULL, 52, 2023, 0, 500, 0, 2),
  (NULL, 52, 2023, 500, 3000, 10, 4),
  (NULL, 52, 2023, 3000, 0, 110, 5);
