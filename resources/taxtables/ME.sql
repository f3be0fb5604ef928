-- ME: Maine state income tax withholding brackets, tax year 2023.
-- Source: Maine Revenue Services, Withholding Tables for Individual Income Tax (2023), percentage method.
-- Rows of a status key come before the rows with F106 NULL, which serve every other
-- status: the first row whose key and bracket hold the weekly wage is the one read.
CREATE TABLE ME (
  F106 TEXT,     -- status key; NULL: every status
  G100 REAL,     -- divisor turning the annual amounts into weekly ones
  Year INTEGER,  -- tax year of the figures
  G101 REAL,     -- lower bound, annual (inclusive)
  G102 REAL,     -- upper bound, annual (exclusive; 0 = no upper limit)
  G103 REAL,     -- tax at the lower bound, annual
  G104 REAL      -- rate in percent on the excess over the lower bound
);

-- 'M': married.
INSERT INTO ME (F106, G100, Year, G101, G102, G103, G104) VALUES
  ('M', 52, 2023, 0, 49050, 0, 5.8),
  ('M', 52, 2023, 49050, 116100, 2845, 6.75),
  ('M', 52, 2023, 116100, 0, 7371, 7.15);

-- NULL: single, and married withholding at the single rate.
INSERT INTO ME (F106, G100, Year, G101, G102, G103, G104) VALUES
  (NULL, 52, 2023, 0, 24500, 0, 5.8),
  (NULL, 52, 2023, 24500, 58050, 1421, 6.75),
  (NULL, 52, 2023, 58050, 0, 3686, 7.15);
