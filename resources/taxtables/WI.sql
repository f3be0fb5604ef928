-- WI: Wisconsin state income tax withholding brackets, tax year 2023.
-- Source: Wisconsin Department of Revenue, Publication W-166, Withholding Tax Guide (formula for
-- withholding periods beginning on or after 1 January 2022, unchanged for 2023).
-- One set of brackets (F106 NULL) serves every status.
CREATE TABLE WI (
  F106 TEXT,     -- status key; NULL: every status
  G100 REAL,     -- divisor turning the annual amounts into weekly ones
  Year INTEGER,  -- tax year of the figures
  G101 REAL,     -- lower bound, annual (inclusive)
  G102 REAL,     -- upper bound, annual (exclusive; 0 = no upper limit)
  G103 REAL,     -- tax at the lower bound, annual
  G104 REAL      -- rate in percent on the excess over the lower bound
);

-- NULL: every status.
INSERT INTO WI (F106, G100, Year, G101, G102, G103, G104) VALUES
  (NULL, 52, 2023, 0, 12760, 0, 3.54),
  (NULL, 52, 2023, 12760, 25520, 451.7, 4.65),
  (NULL, 52, 2023, 25520, 280950, 1045.04, 5.3),
  (NULL, 52, 2023, 280950, 0, 14582.83, 7.65);
