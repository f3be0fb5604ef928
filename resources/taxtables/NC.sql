-- NC: North Carolina state income tax withholding brackets, tax year 2023.
-- Source: North Carolina Department of Revenue, NC-30, Income Tax Withholding Tables and
-- Instructions for Employers (2023): 4.85% of wages less the deductions.
-- One set of brackets (F106 NULL) serves every status.
CREATE TABLE NC (
  F106 TEXT,     -- status key; NULL: every status
  G100 REAL,     -- divisor turning the annual amounts into weekly ones
  Year INTEGER,  -- tax year of the figures
  G101 REAL,     -- lower bound, annual (inclusive)
  G102 REAL,     -- upper bound, annual (exclusive; 0 = no upper limit)
  G103 REAL,     -- tax at the lower bound, annual
  G104 REAL      -- rate in percent on the excess over the lower bound
);

-- NULL: every status.
INSERT INTO NC (F106, G100, Year, G101, G102, G103, G104) VALUES
  (NULL, 52, 2023, 0, 0, 0, 4.85);
