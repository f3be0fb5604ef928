-- SC: South Carolina state income tax withholding brackets, tax year 2023.
-- Source: South Carolina Department of Revenue, WH-1603F, South Carolina Withholding Tax Formula,
-- effective 1 January 2023.
-- The published table subtracts 99.90 and 683.70 from rate x income; the base taxes
-- here give the same tax.
-- One set of brackets (F106 NULL) serves every status.
CREATE TABLE SC (
  F106 TEXT,     -- status key; NULL: every status
  G100 REAL,     -- divisor turning the annual amounts into weekly ones
  Year INTEGER,  -- tax year of the figures
  G101 REAL,     -- lower bound, annual (inclusive)
  G102 REAL,     -- upper bound, annual (exclusive; 0 = no upper limit)
  G103 REAL,     -- tax at the lower bound, annual
  G104 REAL      -- rate in percent on the excess over the lower bound
);

-- NULL: every status.
INSERT INTO SC (F106, G100, Year, G101, G102, G103, G104) VALUES
  (NULL, 52, 2023, 0, 3330, 0, 0),
  (NULL, 52, 2023, 3330, 16680, 0, 3),
  (NULL, 52, 2023, 16680, 0, 400.5, 6.5);
