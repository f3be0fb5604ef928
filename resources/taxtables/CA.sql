-- CA: California state income tax withholding brackets, tax year 2023.
-- Source: Employment Development Department, California DE 44 (2023), Method B - Exact
-- Calculation Method, tax rate tables.
-- Rows of a status key come before the rows with F106 NULL, which serve every other
-- status: the first row whose key and bracket hold the weekly wage is the one read.
CREATE TABLE CA (
  F106 TEXT,     -- status key; NULL: every status
  G100 REAL,     -- divisor turning the annual amounts into weekly ones
  Year INTEGER,  -- tax year of the figures
  G101 REAL,     -- lower bound, annual (inclusive)
  G102 REAL,     -- upper bound, annual (exclusive; 0 = no upper limit)
  G103 REAL,     -- tax at the lower bound, annual
  G104 REAL      -- rate in percent on the excess over the lower bound
);

-- 'M': married, one income.
INSERT INTO CA (F106, G100, Year, G101, G102, G103, G104) VALUES
  ('M', 52, 2023, 0, 20198, 0, 1.1),
  ('M', 52, 2023, 20198, 47884, 222.18, 2.2),
  ('M', 52, 2023, 47884, 75576, 831.27, 4.4),
  ('M', 52, 2023, 75576, 104910, 2049.72, 6.6),
  ('M', 52, 2023, 104910, 132590, 3985.76, 8.8),
  ('M', 52, 2023, 132590, 677278, 6421.6, 10.23),
  ('M', 52, 2023, 677278, 812728, 62143.18, 11.33),
  ('M', 52, 2023, 812728, 1000000, 77489.67, 12.43),
  ('M', 52, 2023, 1000000, 1354550, 100767.58, 13.53),
  ('M', 52, 2023, 1354550, 0, 148738.2, 14.63);

-- 'H': head of household.
INSERT INTO CA (F106, G100, Year, G101, G102, G103, G104) VALUES
  ('H', 52, 2023, 0, 20212, 0, 1.1),
  ('H', 52, 2023, 20212, 47887, 222.33, 2.2),
  ('H', 52, 2023, 47887, 61730, 831.18, 4.4),
  ('H', 52, 2023, 61730, 76397, 1440.27, 6.6),
  ('H', 52, 2023, 76397, 90240, 2408.29, 8.8),
  ('H', 52, 2023, 90240, 460547, 3626.47, 10.23),
  ('H', 52, 2023, 460547, 552658, 41508.88, 11.33),
  ('H', 52, 2023, 552658, 921095, 51945.06, 12.43),
  ('H', 52, 2023, 921095, 1000000, 97741.78, 13.53),
  ('H', 52, 2023, 1000000, 0, 108417.63, 14.63);

-- NULL: single, and married with two or more incomes (B).
INSERT INTO CA (F106, G100, Year, G101, G102, G103, G104) VALUES
  (NULL, 52, 2023, 0, 10099, 0, 1.1),
  (NULL, 52, 2023, 10099, 23942, 111.09, 2.2),
  (NULL, 52, 2023, 23942, 37788, 415.64, 4.4),
  (NULL, 52, 2023, 37788, 52455, 1024.86, 6.6),
  (NULL, 52, 2023, 52455, 66295, 1992.88, 8.8),
  (NULL, 52, 2023, 66295, 338639, 3210.8, 10.23),
  (NULL, 52, 2023, 338639, 406364, 31071.59, 11.33),
  (NULL, 52, 2023, 406364, 677275, 38744.83, 12.43),
  (NULL, 52, 2023, 677275, 1000000, 72419.07, 13.53),
  (NULL, 52, 2023, 1000000, 0, 116083.76, 14.63);
