-- MO: Missouri state income tax withholding brackets, tax year 2023.
-- Source: Missouri Department of Revenue, Form 4282, Missouri Employer's Tax Guide (2023),
-- withholding formula.
-- The published base taxes are whole dollars.
-- One set of brackets (F106 NULL) serves every status.
CREATE TABLE MO (
  F106 TEXT,     -- status key; NULL: every status
  G100 REAL,     -- divisor turning the annual amounts into weekly ones
  Year INTEGER,  -- tax year of the figures
  G101 REAL,     -- lower bound, annual (inclusive)
  G102 REAL,     -- upper bound, annual (exclusive; 0 = no upper limit)
  G103 REAL,     -- tax at the lower bound, annual
  G104 REAL      -- rate in percent on the excess over the lower bound
);

-- NULL: every status.
INSERT INTO MO (F106, G100, Year, G101, G102, G103, G104) VALUES
  (NULL, 52, 2023, 0, 1207, 0, 0),
  (NULL, 52, 2023, 1207, 2414, 0, 2),
  (NULL, 52, 2023, 2414, 3621, 24, 2.5),
  (NULL, 52, 2023, 3621, 4828, 54, 3),
  (NULL, 52, 2023, 4828, 6035, 90, 3.5),
  (NULL, 52, 2023, 6035, 7242, 132, 4),
  (NULL, 52, 2023, 7242, 8449, 180, 4.5),
  (NULL, 52, 2023, 8449, 0, 234, 4.95);
