-- MD: Maryland local income tax rates for withholding, tax year 2023, by county.
-- Source: Comptroller of Maryland, withholding percentage method, local tax rates for
-- 2023. Anne Arundel (2.70% / 2.81%) and Frederick (2.75% / 2.96%) had rates graded by
-- income in 2023; their rows hold the rate of the upper band. Nonresident: the rate
-- withheld for employees who live outside Maryland.
CREATE TABLE MD (
  P104 TEXT,      -- county, as the employee's county is stored
  P103 TEXT,      -- county number
  Year INTEGER,   -- tax year of the rate
  P105 REAL       -- local rate in percent
);

INSERT INTO MD (P104, P103, Year, P105) VALUES
  ('Allegany', '01', 2023, 3.03),
  ('Anne Arundel', '02', 2023, 2.81),
  ('Baltimore City', '03', 2023, 3.2),
  ('Baltimore County', '04', 2023, 3.2),
  ('Calvert', '05', 2023, 3),
  ('Caroline', '06', 2023, 3.2),
  ('Carroll', '07', 2023, 3.03),
  ('Cecil', '08', 2023, 2.8),
  ('Charles', '09', 2023, 3.03),
  ('Dorchester', '10', 2023, 3.2),
  ('Frederick', '11', 2023, 2.96),
  ('Garrett', '12', 2023, 2.65),
  ('Harford', '13', 2023, 3.06),
  ('Howard', '14', 2023, 3.2),
  ('Kent', '15', 2023, 3.2),
  ('Montgomery', '16', 2023, 3.2),
  ('Prince George''s', '17', 2023, 3.2),
  ('Queen Anne''s', '18', 2023, 3.2),
  ('St. Mary''s', '19', 2023, 3),
  ('Somerset', '20', 2023, 3.2),
  ('Talbot', '21', 2023, 2.4),
  ('Washington', '22', 2023, 2.95),
  ('Wicomico', '23', 2023, 3.2),
  ('Worcester', '24', 2023, 2.25),
  ('Nonresident', '25', 2023, 2.25);
