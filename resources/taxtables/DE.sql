-- DE: Delaware state income tax withholding brackets, tax year 2023.
-- Source: Delaware Division of Revenue, Delaware Withholding Tax Tables and Instructions
-- (percentage method, 2023).
-- One set of brackets (F106 NULL) serves every status.
CREATE TABLE DE (
  F106 TEXT,     -- status key; NULL: every status
  G100 REAL,     -- divisor turning the annual amounts into weekly ones
  Year INTEGER,  -- tax year of the figures
  G101 REAL,     -- lower bound, annual (inclusive)
  G102 REAL,     -- upper bound, annual (exclusive; 0 = no upper limit)
  G103 REAL,     -- tax at the lower bound, annual
  G104 REAL      -- rate in percent on the excess over the lower bound
);

-- NULL: every status.
INSERT INTO DE (F106, G100, Year, G101, G102, G103, G104) VALUES
  (NULL, 52, 2023, 0, 2000, 0, 0),
  (NULL, 52, 2023, 2000, 5000, 0, 2.2),
  (NULL, 52, 2023, 5000, 10000, 66, 3.9),
  (NULL, 52, 2023, 10000, 20000, 261, 4.8),
  (NULL, 52, 2023, 20000, 25000, 741, 5.2),
  (NULL, 52, 2023, 25000, 60000, 1001, 5.55),
  (NULL, 52, 2023, 60000, 0, 2943.5, 6.6);
