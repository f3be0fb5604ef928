-- MI: Michigan state income tax withholding brackets, tax year 2023.
-- Source: Michigan Department of Treasury, Form 446, Michigan Income Tax Withholding Guide (2023):
-- 4.25% of wages less the exemptions (the 2023 tables kept 4.25%).
-- One set of brackets (F106 NULL) serves every status.
CREATE TABLE MI (
  F106 TEXT,     -- status key; NULL: every status
  G100 REAL,     -- divisor turning the annual amounts into weekly ones
  Year INTEGER,  -- tax year of the figures
  G101 REAL,     -- lower bound, annual (inclusive)
  G102 REAL,     -- upper bound, annual (exclusive; 0 = no upper limit)
  G103 REAL,     -- tax at the lower bound, annual
  G104 REAL      -- rate in percent on the excess over the lower bound
);

-- NULL: every status.
INSERT INTO MI (F106, G100, Year, G101, G102, G103, G104) VALUES
  (NULL, 52, 2023, 0, 0, 0, 4.25);
