-- DC: District of Columbia state income tax withholding brackets, tax year 2023.
-- Source: Office of Tax and Revenue, OTR Tax Notice 2022-08 with FR-230, Income Tax Withholding
-- Instructions and Tables (table dated 1 October 2022, used for all of 2023).
-- One set of brackets (F106 NULL) serves every status.
CREATE TABLE DC (
  F106 TEXT,     -- status key; NULL: every status
  G100 REAL,     -- divisor turning the annual amounts into weekly ones
  Year INTEGER,  -- tax year of the figures
  G101 REAL,     -- lower bound, annual (inclusive)
  G102 REAL,     -- upper bound, annual (exclusive; 0 = no upper limit)
  G103 REAL,     -- tax at the lower bound, annual
  G104 REAL      -- rate in percent on the excess over the lower bound
);

-- NULL: every status.
INSERT INTO DC (F106, G100, Year, G101, G102, G103, G104) VALUES
  (NULL, 52, 2023, 0, 10000, 0, 4),
  (NULL, 52, 2023, 10000, 40000, 400, 6),
  (NULL, 52, 2023, 40000, 60000, 2200, 6.5),
  (NULL, 52, 2023, 60000, 250000, 3500, 8.5),
  (NULL, 52, 2023, 250000, 500000, 19650, 9.25),
  (NULL, 52, 2023, 500000, 1000000, 42775, 9.75),
  (NULL, 52, 2023, 1000000, 0, 91525, 10.75);
