-- VA: Virginia state income tax withholding brackets, tax year 2023.
-- Source: Virginia Department of Taxation, Employer Withholding Instructions (2023), formula method.
-- One set of brackets (F106 NULL) serves every status.
CREATE TABLE VA (
  F106 TEXT,     -- status key; NULL: every status
  G100 REAL,     -- divisor turning the annual amounts into weekly ones
  Year INTEGER,  -- tax year of the figures
  G101 REAL,     -- lower bound, annual (inclusive)
  G102 REAL,     -- upper bound, annual (exclusive; 0 = no upper limit)
  G103 REAL,     -- tax at the lower bound, annual
  G104 REAL      -- rate in percent on the excess over the lower bound
);

-- NULL: every status.
INSERT INTO VA (F106, G100, Year, G101, G102, G103, G104) VALUES
  (NULL, 52, 2023, 0, 3000, 0, 2),
  (NULL, 52, 2023, 3000, 5000, 60, 3),
  (NULL, 52, 2023, 5000, 17000, 120, 5),
  (NULL, 52, 2023, 17000, 0, 720, 5.75);
