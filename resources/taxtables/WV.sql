-- WV: West Virginia state income tax withholding brackets, tax year 2023.
-- Source: West Virginia State Tax Department, IT-100.2A, Percentage Method of Withholding
-- (March 2023, after HB 2526).
-- Rows of a status key come before the rows with F106 NULL, which serve every other
-- status: the first row whose key and bracket hold the weekly wage is the one read.
CREATE TABLE WV (
  F106 TEXT,     -- status key; NULL: every status
  G100 REAL,     -- divisor turning the annual amounts into weekly ones
  Year INTEGER,  -- tax year of the figures
  G101 REAL,     -- lower bound, annual (inclusive)
  G102 REAL,     -- upper bound, annual (exclusive; 0 = no upper limit)
  G103 REAL,     -- tax at the lower bound, annual
  G104 REAL      -- rate in percent on the excess over the lower bound
);

-- 'B': two-earner table: married with both spouses working, or two or more jobs.
INSERT INTO WV (F106, G100, Year, G101, G102, G103, G104) VALUES
  ('B', 52, 2023, 0, 7500, 0, 2.36),
  ('B', 52, 2023, 7500, 18750, 177, 3.15),
  ('B', 52, 2023, 18750, 30000, 531.38, 3.54),
  ('B', 52, 2023, 30000, 45000, 929.63, 4.72),
  ('B', 52, 2023, 45000, 0, 1637.63, 5.12);

-- NULL: one-earner table: single, head of household, married with a spouse who does not work.
INSERT INTO WV (F106, G100, Year, G101, G102, G103, G104) VALUES
  (NULL, 52, 2023, 0, 10000, 0, 2.36),
  (NULL, 52, 2023, 10000, 25000, 236, 3.15),
  (NULL, 52, 2023, 25000, 40000, 708.5, 3.54),
  (NULL, 52, 2023, 40000, 60000, 1239.5, 4.72),
  (NULL, 52, 2023, 60000, 0, 2183.5, 5.12);
