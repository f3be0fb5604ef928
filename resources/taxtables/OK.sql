-- OK: Oklahoma state income tax withholding brackets, tax year 2023.
-- Source: Oklahoma Tax Commission, Packet OW-2, Oklahoma Income Tax Withholding Tables (effective
-- 1 January 2022, unchanged for 2023).
-- The 0% bracket takes the place of a standard deduction.
-- Rows of a status key come before the rows with F106 NULL, which serve every other
-- status: the first row whose key and bracket hold the weekly wage is the one read.
CREATE TABLE OK (
  F106 TEXT,     -- status key; NULL: every status
  G100 REAL,     -- divisor turning the annual amounts into weekly ones
  Year INTEGER,  -- tax year of the figures
  G101 REAL,     -- lower bound, annual (inclusive)
  G102 REAL,     -- upper bound, annual (exclusive; 0 = no upper limit)
  G103 REAL,     -- tax at the lower bound, annual
  G104 REAL      -- rate in percent on the excess over the lower bound
);

-- 'M': married.
INSERT INTO OK (F106, G100, Year, G101, G102, G103, G104) VALUES
  ('M', 52, 2023, 0, 12700, 0, 0),
  ('M', 52, 2023, 12700, 14700, 0, 0.25),
  ('M', 52, 2023, 14700, 17700, 5, 0.75),
  ('M', 52, 2023, 17700, 20200, 27.5, 1.75),
  ('M', 52, 2023, 20200, 22500, 71.25, 2.75),
  ('M', 52, 2023, 22500, 24900, 134.5, 3.75),
  ('M', 52, 2023, 24900, 0, 224.5, 4.75);

-- NULL: single, and married withholding at the single rate.
INSERT INTO OK (F106, G100, Year, G101, G102, G103, G104) VALUES
  (NULL, 52, 2023, 0, 6350, 0, 0),
  (NULL, 52, 2023, 6350, 7350, 0, 0.25),
  (NULL, 52, 2023, 7350, 8850, 2.5, 0.75),
  (NULL, 52, 2023, 8850, 10100, 13.75, 1.75),
  (NULL, 52, 2023, 10100, 11250, 35.63, 2.75),
  (NULL, 52, 2023, 11250, 13550, 67.25, 3.75),
  (NULL, 52, 2023, 13550, 0, 153.5, 4.75);
