-- KS: Kansas state income tax withholding brackets, tax year 2023.
-- Source: Kansas Department of Revenue, KW-100, Kansas Withholding Tax Guide (tables in force
-- since 1 January 2021, used for 2023).
-- The standard deduction is the 0% bracket.
-- Rows of a status key come before the rows with F106 NULL, which serve every other
-- status: the first row whose key and bracket hold the weekly wage is the one read.
CREATE TABLE KS (
  F106 TEXT,     -- status key; NULL: every status
  G100 REAL,     -- divisor turning the annual amounts into weekly ones
  Year INTEGER,  -- tax year of the figures
  G101 REAL,     -- lower bound, annual (inclusive)
  G102 REAL,     -- upper bound, annual (exclusive; 0 = no upper limit)
  G103 REAL,     -- tax at the lower bound, annual
  G104 REAL      -- rate in percent on the excess over the lower bound
);

-- 'M': joint.
INSERT INTO KS (F106, G100, Year, G101, G102, G103, G104) VALUES
  ('M', 52, 2023, 0, 8000, 0, 0),
  ('M', 52, 2023, 8000, 38000, 0, 3.1),
  ('M', 52, 2023, 38000, 68000, 930, 5.25),
  ('M', 52, 2023, 68000, 0, 2505, 5.7);

-- NULL: single.
INSERT INTO KS (F106, G100, Year, G101, G102, G103, G104) VALUES
  (NULL, 52, 2023, 0, 3500, 0, 0),
  (NULL, 52, 2023, 3500, 18500, 0, 3.1),
  (NULL, 52, 2023, 18500, 33500, 465, 5.25),
  (NULL, 52, 2023, 33500, 0, 1252.5, 5.7);
