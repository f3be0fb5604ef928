-- CT: Connecticut state income tax withholding brackets, tax year 2023.
-- Source: Department of Revenue Services, Circular CT, Connecticut Employer's Tax Guide
-- (2023), Table B, tax rates.
-- Status keys are the CT-W4 withholding codes.
-- Rows of a status key come before the rows with F106 NULL, which serve every other
-- status: the first row whose key and bracket hold the weekly wage is the one read.
CREATE TABLE CT (
  F106 TEXT,     -- status key; NULL: every status
  G100 REAL,     -- divisor turning the annual amounts into weekly ones
  Year INTEGER,  -- tax year of the figures
  G101 REAL,     -- lower bound, annual (inclusive)
  G102 REAL,     -- upper bound, annual (exclusive; 0 = no upper limit)
  G103 REAL,     -- tax at the lower bound, annual
  G104 REAL      -- rate in percent on the excess over the lower bound
);

-- 'B': withholding code B.
INSERT INTO CT (F106, G100, Year, G101, G102, G103, G104) VALUES
  ('B', 52, 2023, 0, 16000, 0, 3),
  ('B', 52, 2023, 16000, 80000, 480, 5),
  ('B', 52, 2023, 80000, 160000, 3680, 5.5),
  ('B', 52, 2023, 160000, 320000, 8080, 6),
  ('B', 52, 2023, 320000, 400000, 17680, 6.5),
  ('B', 52, 2023, 400000, 800000, 22880, 6.9),
  ('B', 52, 2023, 800000, 0, 50480, 6.99);

-- 'C': withholding code C.
INSERT INTO CT (F106, G100, Year, G101, G102, G103, G104) VALUES
  ('C', 52, 2023, 0, 20000, 0, 3),
  ('C', 52, 2023, 20000, 100000, 600, 5),
  ('C', 52, 2023, 100000, 200000, 4600, 5.5),
  ('C', 52, 2023, 200000, 400000, 10100, 6),
  ('C', 52, 2023, 400000, 500000, 22100, 6.5),
  ('C', 52, 2023, 500000, 1000000, 28600, 6.9),
  ('C', 52, 2023, 1000000, 0, 63100, 6.99);

-- NULL: withholding codes A, D and F.
INSERT INTO CT (F106, G100, Year, G101, G102, G103, G104) VALUES
  (NULL, 52, 2023, 0, 10000, 0, 3),
  (NULL, 52, 2023, 10000, 50000, 300, 5),
  (NULL, 52, 2023, 50000, 100000, 2300, 5.5),
  (NULL, 52, 2023, 100000, 200000, 5050, 6),
  (NULL, 52, 2023, 200000, 250000, 11050, 6.5),
  (NULL, 52, 2023, 250000, 500000, 14300, 6.9),
  (NULL, 52, 2023, 500000, 0, 31550, 6.99);
