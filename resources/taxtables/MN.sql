-- MN: Minnesota state income tax withholding brackets, tax year 2023.
-- Source: Minnesota Department of Revenue, Minnesota Withholding Tax Instructions and Tables (2023).
-- Rows of a status key come before the rows with F106 NULL, which serve every other
-- status: the first row whose key and bracket hold the weekly wage is the one read.
CREATE TABLE MN (
  F106 TEXT,     -- status key; NULL: every status
  G100 REAL,     -- divisor turning the annual amounts into weekly ones
  Year INTEGER,  -- tax year of the figures
  G101 REAL,     -- lower bound, annual (inclusive)
  G102 REAL,     -- upper bound, annual (exclusive; 0 = no upper limit)
  G103 REAL,     -- tax at the lower bound, annual
  G104 REAL      -- rate in percent on the excess over the lower bound
);

-- 'M': married.
INSERT INTO MN (F106, G100, Year, G101, G102, G103, G104) VALUES
  ('M', 52, 2023, 0, 13250, 0, 0),
  ('M', 52, 2023, 13250, 57200, 0, 5.35),
  ('M', 52, 2023, 57200, 187860, 2351.33, 6.8),
  ('M', 52, 2023, 187860, 318220, 11236.21, 7.85),
  ('M', 52, 2023, 318220, 0, 21469.47, 9.85);

-- NULL: single, and married withholding at the single rate.
INSERT INTO MN (F106, G100, Year, G101, G102, G103, G104) VALUES
  (NULL, 52, 2023, 0, 4225, 0, 0),
  (NULL, 52, 2023, 4225, 34295, 0, 5.35),
  (NULL, 52, 2023, 34295, 102985, 1608.75, 6.8),
  (NULL, 52, 2023, 102985, 187565, 6279.67, 7.85),
  (NULL, 52, 2023, 187565, 0, 12919.2, 9.85);
