-- TR4: Massachusetts withholding parameters, 2023.
-- Source: Massachusetts Department of Revenue, Circular M, Income Tax Withholding Tables
-- (2023): exemptions of 4,400 for the first and 1,000 for each further one (1,000 each
-- and 3,400 once), 2,200 per blind person (the 110 credit at 5%), head of household
-- 2,400 (the 120 credit at 5%), no withholding on yearly wages of 8,000 or less.
CREATE TABLE TR4 (
  ST100 TEXT,     -- state code
  F106 TEXT,      -- status key; NULL: every status
  Year INTEGER,   -- tax year of the figures
  G100 REAL,      -- divisor turning the annual amounts into weekly ones
  TR100 TEXT,     -- who the row is for
  TR101 REAL,     -- per allowance of the first count, annual
  TR102 REAL,     -- subtracted once when the first count is above 0, annual
  TR103 REAL,     -- per allowance of the second count (blind persons), annual
  TR104 REAL,     -- standard deduction, annual
  TR105 REAL,     -- not used
  TR117 REAL,     -- low-income threshold of yearly wages
  TR118 INTEGER   -- 1: the tax of the period is rounded to whole dollars
);

INSERT INTO TR4 (ST100, F106, Year, G100, TR100, TR101, TR102, TR103, TR104, TR105, TR117, TR118) VALUES
  ('MA', 'H', 2023, 52, 'head of household', 1000, 3400, 2200, 2400, 0, 8000, 0),
  ('MA', NULL, 2023, 52, 'every other status', 1000, 3400, 2200, 0, 0, 8000, 0);
