-- GA: Georgia state income tax withholding brackets, tax year 2023.
-- Source: Georgia Department of Revenue, Employer's Tax Guide (2023), percentage method.
-- Rows of a status key come before the rows with F106 NULL, which serve every other
-- status: the first row whose key and bracket hold the weekly wage is the one read.
CREATE TABLE GA (
  F106 TEXT,     -- status key; NULL: every status
  G100 REAL,     -- divisor turning the annual amounts into weekly ones
  Year INTEGER,  -- tax year of the figures
  G101 REAL,     -- lower bound, annual (inclusive)
  G102 REAL,     -- upper bound, annual (exclusive; 0 = no upper limit)
  G103 REAL,     -- tax at the lower bound, annual
  G104 REAL      -- rate in percent on the excess over the lower bound
);

-- 'M': married filing separately.
INSERT INTO GA (F106, G100, Year, G101, G102, G103, G104) VALUES
  ('M', 52, 2023, 0, 500, 0, 1),
  ('M', 52, 2023, 500, 1500, 5, 2),
  ('M', 52, 2023, 1500, 2500, 25, 3),
  ('M', 52, 2023, 2500, 3500, 55, 4),
  ('M', 52, 2023, 3500, 5000, 95, 5),
  ('M', 52, 2023, 5000, 0, 170, 5.75);

-- 'B': married filing joint, both spouses working.
INSERT INTO GA (F106, G100, Year, G101, G102, G103, G104) VALUES
  ('B', 52, 2023, 0, 500, 0, 1),
  ('B', 52, 2023, 500, 1500, 5, 2),
  ('B', 52, 2023, 1500, 2500, 25, 3),
  ('B', 52, 2023, 2500, 3500, 55, 4),
  ('B', 52, 2023, 3500, 5000, 95, 5),
  ('B', 52, 2023, 5000, 0, 170, 5.75);

-- 'J': married filing joint, one spouse working.
INSERT INTO GA (F106, G100, Year, G101, G102, G103, G104) VALUES
  ('J', 52, 2023, 0, 1000, 0, 1),
  ('J', 52, 2023, 1000, 3000, 10, 2),
  ('J', 52, 2023, 3000, 5000, 50, 3),
  ('J', 52, 2023, 5000, 7000, 110, 4),
  ('J', 52, 2023, 7000, 10000, 190, 5),
  ('J', 52, 2023, 10000, 0, 340, 5.75);

-- 'H': head of household (same brackets as J).
INSERT INTO GA (F106, G100, Year, G101, G102, G103, G104) VALUES
  ('H', 52, 2023, 0, 1000, 0, 1),
  ('H', 52, 2023, 1000, 3000, 10, 2),
  ('H', 52, 2023, 3000, 5000, 50, 3),
  ('H', 52, 2023, 5000, 7000, 110, 4),
  ('H', 52, 2023, 7000, 10000, 190, 5),
  ('H', 52, 2023, 10000, 0, 340, 5.75);

-- NULL: single.
INSERT INTO GA (F106, G100, Year, G101, G102, G103, G104) VALUES
  (NULL, 52, 2023, 0, 750, 0, 1),
  (NULL, 52, 2023, 750, 2250, 7.5, 2),
  (NULL, 52, 2023, 2250, 3750, 37.5, 3),
  (NULL, 52, 2023, 3750, 5250, 82.5, 4),
  (NULL, 52, 2023, 5250, 7000, 142.5, 5),
  (NULL, 52, 2023, 7000, 0, 230, 5.75);
