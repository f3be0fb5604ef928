-- OH: Ohio state income tax withholding brackets, tax year 2023.
-- Source: Ohio Department of Taxation, Employer Withholding Tax - Optional Computer Formula, for
-- wages paid on or after 1 November 2023.
-- One set of brackets (F106 NULL) serves every status.
CREATE TABLE OH (
  F106 TEXT,     -- status key; NULL: every status
  G100 REAL,     -- divisor turning the annual amounts into weekly ones
  Year INTEGER,  -- tax year of the figures
  G101 REAL,     -- lower bound, annual (inclusive)
  G102 REAL,     -- upper bound, annual (exclusive; 0 = no upper limit)
  G103 REAL,     -- tax at the lower bound, annual
  G104 REAL      -- rate in percent on the excess over the lower bound
);

-- NULL: every status.
INSERT INTO OH (F106, G100, Year, G101, G102, G103, G104) VALUES
  (NULL, 52, 2023, 0, 5000, 0, 0.501),
  (NULL, 52, 2023, 5000, 10000, 25.05, 1.001),
  (NULL, 52, 2023, 10000, 15000, 75.1, 2.005),
  (NULL, 52, 2023, 15000, 20000, 175.35, 2.505),
  (NULL, 52, 2023, 20000, 100000, 300.6, 2.99),
  (NULL, 52, 2023, 100000, 0, 2692.6, 4.41);
