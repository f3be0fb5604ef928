-- St: the states and the District of Columbia, one row each, in the order of their names.
-- Sources: state unemployment taxable wage bases for 2023 as published by each state's
-- workforce agency (ST102); the filing statuses and allowance counts are those of each
-- state's 2023 employee withholding certificate (Connecticut and New Jersey offer their
-- certificate's letters whatever the flags say). States without a wage income tax
-- (AK, FL, NV, NH, SD, TN, TX, WA, WY) offer no status and no allowance. Arizona's
-- percentage is the employee's elected percentage of gross wages (Form A-4).
CREATE TABLE St (
  ST100 TEXT,     -- state code
  ST101 TEXT,     -- state name
  ST102 REAL,     -- SUTA wage limit, 2023
  ST103 INTEGER,  -- additional state withholding entry
  ST104 INTEGER,  -- county list
  ST105 INTEGER,  -- withholding as a percentage of federal income tax (or of wages)
  ST106 INTEGER,  -- "Single"
  ST107 INTEGER,  -- "Married"
  ST108 INTEGER,  -- "Married (Dual Incomes)"
  ST109 INTEGER,  -- "Married (Filing Seperates)"
  ST110 INTEGER,  -- "Married (Filing Joint)"
  ST111 INTEGER,  -- "Head of Household"
  ST112 INTEGER,  -- "Zero Exemptions"
  ST113 INTEGER,  -- kept for the layout; not used
  ST114 INTEGER,  -- first allowance count asked
  ST115 INTEGER,  -- second allowance count asked
  ST116 TEXT,     -- caption of the first allowance count
  ST117 TEXT,     -- caption of the second allowance count
  ST118 INTEGER   -- third allowance count asked
);

INSERT INTO St VALUES
  ('AL', 'Alabama', 8000, 1, 0, 0, 1, 1, 0, 1, 0, 1, 1, 0, 1, 0, 'Dependents', '', 0),
  ('AK', 'Alaska', 47100, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, '', '', 0),
  ('AZ', 'Arizona', 8000, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, '', '', 0),
  ('AR', 'Arkansas', 7000, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 'Exemptions', '', 0),
  ('CA', 'California', 7000, 1, 0, 0, 1, 1, 1, 0, 0, 1, 0, 0, 1, 1, 'Regular allowances', 'Estimated deduction allowances', 0),
  ('CO', 'Colorado', 20400, 1, 0, 0, 1, 1, 0, 0, 0, 1, 0, 0, 0, 0, '', '', 0),
  ('CT', 'Connecticut', 15000, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, '', '', 0),
  ('DE', 'Delaware', 10500, 1, 0, 0, 1, 0, 0, 1, 1, 0, 0, 0, 1, 0, 'Personal credits', '', 0),
  ('DC', 'District of Columbia', 9000, 1, 0, 0, 1, 0, 0, 1, 1, 1, 0, 0, 1, 0, 'Allowances', '', 0),
  ('FL', 'Florida', 7000, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, '', '', 0),
  ('GA', 'Georgia', 9500, 1, 0, 0, 1, 0, 1, 1, 1, 1, 0, 0, 1, 1, 'Personal allowances', 'Dependent allowances', 0),
  ('HI', 'Hawaii', 56700, 1, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 1, 0, 'Allowances', '', 0),
  ('ID', 'Idaho', 49900, 1, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 1, 0, 'Allowances', '', 0),
  ('IL', 'Illinois', 13271, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 'Basic allowances', 'Additional allowances', 0),
  ('IN', 'Indiana', 9500, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 'Personal exemptions', 'Dependent exemptions', 1),
  ('IA', 'Iowa', 36100, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 'Allowances', '', 0),
  ('KS', 'Kansas', 14000, 1, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 1, 0, 'Allowances', '', 0),
  ('KY', 'Kentucky', 11100, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, '', '', 0),
  ('LA', 'Louisiana', 7700, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 'Personal exemptions', 'Dependents', 0),
  ('ME', 'Maine', 12000, 1, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 1, 0, 'Allowances', '', 0),
  ('MD', 'Maryland', 8500, 1, 1, 0, 1, 0, 0, 1, 1, 1, 0, 0, 1, 0, 'Exemptions', '', 0),
  ('MA', 'Massachusetts', 15000, 1, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 1, 1, 'Exemptions', 'Blind persons', 0),
  ('MI', 'Michigan', 9500, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 'Exemptions', '', 0),
  ('MN', 'Minnesota', 40000, 1, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 1, 0, 'Allowances', '', 0),
  ('MS', 'Mississippi', 14000, 1, 0, 0, 1, 1, 1, 0, 0, 1, 0, 0, 1, 0, 'Exemption amount ($)', '', 0),
  ('MO', 'Missouri', 10500, 1, 0, 0, 1, 1, 1, 0, 0, 1, 0, 0, 0, 0, '', '', 0),
  ('MT', 'Montana', 40500, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 'Allowances', '', 0),
  ('NE', 'Nebraska', 9000, 1, 0, 0, 1, 1, 0, 0, 0, 1, 0, 0, 1, 0, 'Allowances', '', 0),
  ('NV', 'Nevada', 40100, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, '', '', 0),
  ('NH', 'New Hampshire', 14000, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, '', '', 0),
  ('NJ', 'New Jersey', 41100, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 'Allowances', '', 0),
  ('NM', 'New Mexico', 30100, 1, 0, 0, 1, 1, 0, 0, 0, 1, 0, 0, 0, 0, '', '', 0),
  ('NY', 'New York', 12300, 1, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 1, 0, 'Allowances', '', 0),
  ('NC', 'North Carolina', 29600, 1, 0, 0, 1, 0, 0, 1, 1, 1, 0, 0, 1, 0, 'Allowances', '', 0),
  ('ND', 'North Dakota', 40800, 1, 0, 0, 1, 1, 0, 0, 0, 1, 0, 0, 0, 0, '', '', 0),
  ('OH', 'Ohio', 9000, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 'Exemptions', '', 0),
  ('OK', 'Oklahoma', 25700, 1, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 1, 0, 'Allowances', '', 0),
  ('OR', 'Oregon', 50900, 1, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 1, 0, 'Allowances', '', 0),
  ('PA', 'Pennsylvania', 10000, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, '', '', 0),
  ('RI', 'Rhode Island', 28200, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 'Exemptions', '', 0),
  ('SC', 'South Carolina', 14000, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 'Allowances', '', 0),
  ('SD', 'South Dakota', 15000, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, '', '', 0),
  ('TN', 'Tennessee', 7000, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, '', '', 0),
  ('TX', 'Texas', 9000, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, '', '', 0),
  ('UT', 'Utah', 44800, 1, 0, 0, 1, 1, 0, 0, 0, 1, 0, 0, 0, 0, '', '', 0),
  ('VT', 'Vermont', 13500, 1, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 1, 0, 'Allowances', '', 0),
  ('VA', 'Virginia', 8000, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 'Personal exemptions', 'Age 65 and blind exemptions', 0),
  ('WA', 'Washington', 67600, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, '', '', 0),
  ('WV', 'West Virginia', 9000, 1, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 1, 0, 'Exemptions', '', 0),
  ('WI', 'Wisconsin', 14000, 1, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 1, 0, 'Exemptions', '', 0),
  ('WY', 'Wyoming', 29100, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, '', '', 0);
