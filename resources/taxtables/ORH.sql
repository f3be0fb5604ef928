-- ORH: Oregon withholding brackets for yearly wages above 50,000, 2023.
-- Source: Oregon Department of Revenue, Oregon Withholding Tax Formulas, 150-206-436
-- (effective 1 January 2023), the tables for wages above 50,000 (whole-dollar bases).
CREATE TABLE ORH (
  F106 TEXT,      -- status key; NULL: every status
  G100 REAL,      -- divisor turning the annual amounts into weekly ones
  G101 REAL,      -- lower bound of the bracket, annual (inclusive)
  G102 REAL,      -- upper bound, annual (exclusive; 0 = no upper limit)
  Year INTEGER,   -- tax year of the figures
  G103 REAL,      -- tax at the lower bound, annual
  G104 REAL,      -- rate in percent on the excess over the lower bound
  G105 REAL       -- the amount the rate applies above, annual
);

-- single, fewer than 3 allowances
INSERT INTO ORH (F106, G100, G101, G102, Year, G103, G104, G105) VALUES
  ('S', 52, 0, 4050, 2023, 0, 4.75, 0),
  ('S', 52, 4050, 10200, 2023, 192, 6.75, 4050),
  ('S', 52, 10200, 125000, 2023, 608, 8.75, 10200),
  ('S', 52, 125000, 0, 2023, 10653, 9.9, 125000);

-- married, or single with 3 or more allowances
INSERT INTO ORH (F106, G100, G101, G102, Year, G103, G104, G105) VALUES
  ('M', 52, 0, 8100, 2023, 0, 4.75, 0),
  ('M', 52, 8100, 20400, 2023, 385, 6.75, 8100),
  ('M', 52, 20400, 250000, 2023, 1215, 8.75, 20400),
  ('M', 52, 250000, 0, 2023, 21305, 9.9, 250000);
