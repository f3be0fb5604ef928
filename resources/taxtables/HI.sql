-- HI: Hawaii state income tax withholding brackets, tax year 2023.
-- Source: Hawaii Department of Taxation, Booklet A, Employer's Tax Guide (2023), percentage method.
-- Rows of a status key come before the rows with F106 NULL, which serve every other
-- status: the first row whose key and bracket hold the weekly wage is the one read.
CREATE TABLE HI (
  F106 TEXT,     -- status key; NULL: every status
  G100 REAL,     -- divisor turning the annual amounts into weekly ones
  Year INTEGER,  -- tax year of the figures
  G101 REAL,     -- lower bound, annual (inclusive)
  G102 REAL,     -- upper bound, annual (exclusive; 0 = no upper limit)
  G103 REAL,     -- tax at the lower bound, annual
  G104 REAL      -- rate in percent on the excess over the lower bound
);

-- 'M': married.
INSERT INTO HI (F106, G100, Year, G101, G102, G103, G104) VALUES
  ('M', 52, 2023, 0, 4800, 0, 1.4),
  ('M', 52, 2023, 4800, 9600, 67, 3.2),
  ('M', 52, 2023, 9600, 19200, 221, 5.5),
  ('M', 52, 2023, 19200, 28800, 749, 6.4),
  ('M', 52, 2023, 28800, 38400, 1363, 6.8),
  ('M', 52, 2023, 38400, 48000, 2016, 7.2),
  ('M', 52, 2023, 48000, 72000, 2707, 7.6),
  ('M', 52, 2023, 72000, 0, 4531, 7.9);

-- NULL: single, and married withholding at the single rate.
INSERT INTO HI (F106, G100, Year, G101, G102, G103, G104) VALUES
  (NULL, 52, 2023, 0, 2400, 0, 1.4),
  (NULL, 52, 2023, 2400, 4800, 34, 3.2),
  (NULL, 52, 2023, 4800, 9600, 110, 5.5),
  (NULL, 52, 2023, 9600, 14400, 374, 6.4),
  (NULL, 52, 2023, 14400, 19200, 682, 6.8),
  (NULL, 52, 2023, 19200, 24000, 1008, 7.2),
  (NULL, 52, 2023, 24000, 36000, 1354, 7.6),
  (NULL, 52, 2023, 36000, 0, 2266, 7.9);
