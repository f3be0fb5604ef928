-- MDR: Maryland state withholding brackets, 2023 (the county rate is added in the code).
-- Source: Comptroller of Maryland, Maryland Employer Withholding Guide (2023), percentage
-- method: single and married filing separately, joint and head of household.
CREATE TABLE MDR (
  F106 TEXT,      -- status key; NULL: every status
  G100 REAL,      -- divisor turning the annual amounts into weekly ones
  Year INTEGER,   -- tax year of the figures
  G101 REAL,      -- lower bound, annual (inclusive)
  G102 REAL,      -- upper bound, annual (exclusive; 0 = no upper limit)
  G103 REAL,      -- tax at the lower bound, annual
  G104 REAL       -- rate in percent on the excess over the lower bound
);

-- married filing jointly
INSERT INTO MDR (F106, G100, Year, G101, G102, G103, G104) VALUES
  ('J', 52, 2023, 0, 150000, 0, 4.75),
  ('J', 52, 2023, 150000, 175000, 7125, 5),
  ('J', 52, 2023, 175000, 225000, 8375, 5.25),
  ('J', 52, 2023, 225000, 300000, 11000, 5.5),
  ('J', 52, 2023, 300000, 0, 15125, 5.75);

-- head of household
INSERT INTO MDR (F106, G100, Year, G101, G102, G103, G104) VALUES
  ('H', 52, 2023, 0, 150000, 0, 4.75),
  ('H', 52, 2023, 150000, 175000, 7125, 5),
  ('H', 52, 2023, 175000, 225000, 8375, 5.25),
  ('H', 52, 2023, 225000, 300000, 11000, 5.5),
  ('H', 52, 2023, 300000, 0, 15125, 5.75);

-- single, married filing separately and every other status
INSERT INTO MDR (F106, G100, Year, G101, G102, G103, G104) VALUES
  (NULL, 52, 2023, 0, 100000, 0, 4.75),
  (NULL, 52, 2023, 100000, 125000, 4750, 5),
  (NULL, 52, 2023, 125000, 150000, 6000, 5.25),
  (NULL, 52, 2023, 150000, 250000, 7312.5, 5.5),
  (NULL, 52, 2023, 250000, 0, 12812.5, 5.75);
