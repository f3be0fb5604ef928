-- OR: Oregon's limit on the federal income tax subtraction by yearly wages, 2023.
-- Source: Oregon Department of Revenue, Oregon Withholding Tax Formulas, 150-206-436
-- (effective 1 January 2023), federal tax subtraction phase-out.
CREATE TABLE [OR] (
  F106 TEXT,      -- status key; NULL: every status
  G100 REAL,      -- divisor turning the annual amounts into weekly ones
  G101 REAL,      -- yearly wages at least (inclusive)
  G102 REAL,      -- yearly wages less than (0 = no upper limit)
  Year INTEGER,   -- tax year of the figures
  G103 REAL       -- the most federal income tax subtracted, annual
);

-- single filers
INSERT INTO [OR] (F106, G100, G101, G102, Year, G103) VALUES
  ('S', 52, 0, 125000, 2023, 7800),
  ('S', 52, 125000, 130000, 2023, 6250),
  ('S', 52, 130000, 135000, 2023, 4700),
  ('S', 52, 135000, 140000, 2023, 3100),
  ('S', 52, 140000, 145000, 2023, 1550),
  ('S', 52, 145000, 0, 2023, 0);

-- married filers
INSERT INTO [OR] (F106, G100, G101, G102, Year, G103) VALUES
  ('M', 52, 0, 250000, 2023, 7800),
  ('M', 52, 250000, 260000, 2023, 6250),
  ('M', 52, 260000, 270000, 2023, 4700),
  ('M', 52, 270000, 280000, 2023, 3100),
  ('M', 52, 280000, 290000, 2023, 1550),
  ('M', 52, 290000, 0, 2023, 0);
