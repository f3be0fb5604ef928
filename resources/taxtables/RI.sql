-- RI: Rhode Island state income tax withholding brackets, tax year 2023.
-- Source: Rhode Island Division of Taxation, Employer's Income Tax Withholding Tables, for wages
-- paid on or after 1 January 2023 (annual percentage method).
-- One set of brackets (F106 NULL) serves every status.
CREATE TABLE RI (
  F106 TEXT,     -- status key; NULL: every status
  G100 REAL,     -- divisor turning the annual amounts into weekly ones
  Year INTEGER,  -- tax year of the figures
  G101 REAL,     -- lower bound, annual (inclusive)
  G102 REAL,     -- upper bound, annual (exclusive; 0 = no upper limit)
  G103 REAL,     -- tax at the lower bound, annual
  G104 REAL      -- rate in percent on the excess over the lower bound
);

-- NULL: every status.
INSERT INTO RI (F106, G100, Year, G101, G102, G103, G104) VALUES
  (NULL, 52, 2023, 0, 73450, 0, 3.75),
  (NULL, 52, 2023, 73450, 166950, 2754.38, 4.75),
  (NULL, 52, 2023, 166950, 0, 7195.63, 5.99);
