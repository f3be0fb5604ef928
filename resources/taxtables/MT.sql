-- MT: Montana state income tax withholding brackets, tax year 2023.
-- Source: Montana Department of Revenue, Montana Withholding Tax Guide (2023).
-- One set of brackets (F106 NULL) serves every status.
CREATE TABLE MT (
  F106 TEXT,     -- status key; NULL: every status
  G100 REAL,     -- divisor turning the annual amounts into weekly ones
  Year INTEGER,  -- tax year of the figures
  G101 REAL,     -- lower bound, annual (inclusive)
  G102 REAL,     -- upper bound, annual (exclusive; 0 = no upper limit)
  G103 REAL,     -- tax at the lower bound, annual
  G104 REAL      -- rate in percent on the excess over the lower bound
);

-- NULL: every status.
INSERT INTO MT (F106, G100, Year, G101, G102, G103, G104) VALUES
  (NULL, 52, 2023, 0, 7630, 0, 1.8),
  (NULL, 52, 2023, 7630, 16350, 137, 4.4),
  (NULL, 52, 2023, 16350, 130790, 521, 6),
  (NULL, 52, 2023, 130790, 0, 7387, 6.6);
