-- NY: New York state income tax withholding brackets, tax year 2023.
-- Source: New York State Department of Taxation and Finance, NYS-50-T-NYS (1/23), New York State
-- Withholding Tax Tables and Methods: Method II (exact calculation) and Method III (top rates).
-- Above 1,077,550 (single) or 2,155,350 (married) the rate applies to the whole taxable
-- wage (Method III); those rows carry rate x lower bound as their base, which gives the same tax.
-- Rows of a status key come before the rows with F106 NULL, which serve every other
-- status: the first row whose key and bracket hold the weekly wage is the one read.
CREATE TABLE NY (
  F106 TEXT,     -- status key; NULL: every status
  G100 REAL,     -- divisor turning the annual amounts into weekly ones
  Year INTEGER,  -- tax year of the figures
  G101 REAL,     -- lower bound, annual (inclusive)
  G102 REAL,     -- upper bound, annual (exclusive; 0 = no upper limit)
  G103 REAL,     -- tax at the lower bound, annual
  G104 REAL      -- rate in percent on the excess over the lower bound
);

-- 'M': married.
INSERT INTO NY (F106, G100, Year, G101, G102, G103, G104) VALUES
  ('M', 52, 2023, 0, 8500, 0, 4),
  ('M', 52, 2023, 8500, 11700, 340, 4.5),
  ('M', 52, 2023, 11700, 13900, 484, 5.25),
  ('M', 52, 2023, 13900, 80650, 600, 5.5),
  ('M', 52, 2023, 80650, 96800, 4271, 6),
  ('M', 52, 2023, 96800, 107650, 5240, 6.67),
  ('M', 52, 2023, 107650, 157650, 5963, 7.17),
  ('M', 52, 2023, 157650, 211550, 9546, 8.11),
  ('M', 52, 2023, 211550, 323200, 13919, 6.5),
  ('M', 52, 2023, 323200, 373200, 21177, 12.84),
  ('M', 52, 2023, 373200, 1077550, 27599, 7.35),
  ('M', 52, 2023, 1077550, 2155350, 79368, 7.65),
  ('M', 52, 2023, 2155350, 5000000, 225234.075, 10.45),
  ('M', 52, 2023, 5000000, 25000000, 555000, 11.1),
  ('M', 52, 2023, 25000000, 0, 2925000, 11.7);

-- NULL: single, head of household, and married withholding at the single rate.
INSERT INTO NY (F106, G100, Year, G101, G102, G103, G104) VALUES
  (NULL, 52, 2023, 0, 8500, 0, 4),
  (NULL, 52, 2023, 8500, 11700, 340, 4.5),
  (NULL, 52, 2023, 11700, 13900, 484, 5.25),
  (NULL, 52, 2023, 13900, 80650, 600, 5.5),
  (NULL, 52, 2023, 80650, 96800, 4271, 6),
  (NULL, 52, 2023, 96800, 107650, 5240, 7.14),
  (NULL, 52, 2023, 107650, 157650, 6014, 7.64),
  (NULL, 52, 2023, 157650, 215400, 9832, 6.5),
  (NULL, 52, 2023, 215400, 265400, 13586, 11.01),
  (NULL, 52, 2023, 265400, 1077550, 19092, 7.35),
  (NULL, 52, 2023, 1077550, 5000000, 112603.975, 10.45),
  (NULL, 52, 2023, 5000000, 25000000, 555000, 11.1),
  (NULL, 52, 2023, 25000000, 0, 2925000, 11.7);
