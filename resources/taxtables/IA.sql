-- IA: Iowa state income tax withholding brackets, tax year 2023.
-- Source: Iowa Department of Revenue, 2023 Iowa Withholding Formula.
-- One set of brackets (F106 NULL) serves every status.
CREATE TABLE IA (
  F106 TEXT,     -- status key; NULL: every status
  G100 REAL,     -- divisor turning the annual amounts into weekly ones
  Year INTEGER,  -- tax year of the figures
  G101 REAL,     -- lower bound, annual (inclusive)
  G102 REAL,     -- upper bound, annual (exclusive; 0 = no upper limit)
  G103 REAL,     -- tax at the lower bound, annual
  G104 REAL      -- rate in percent on the excess over the lower bound
);

-- NULL: every status.
INSERT INTO IA (F106, G100, Year, G101, G102, G103, G104) VALUES
  (NULL, 52, 2023, 0, 4800, 0, 4.4),
  (NULL, 52, 2023, 4800, 24000, 211.2, 4.82),
  (NULL, 52, 2023, 24000, 50000, 1136.64, 5.7),
  (NULL, 52, 2023, 50000, 0, 2618.64, 6);
