-- TR1: value of one withholding allowance per pay period (Form W-4 of 2019 or earlier).
-- Source: IRS Publication 15-T (2023), Worksheet 1A, step 1: 4,300 per allowance a year,
-- divided by the pay periods of the frequency and kept unrounded (Daily 365, the
-- daily pay-period fraction; Weekly 52; Biweekly 26; Semimonthly 24; Monthly 12).
-- Readers take the row of the frequency with the latest Year not after the tax year.
CREATE TABLE TR1 (TR100 TEXT, TR101 REAL, Year INTEGER);
INSERT INTO TR1 (TR100, TR101, Year) VALUES
  ('Daily', 4300.0 / 365, 2023),
  ('Weekly', 4300.0 / 52, 2023),
  ('Biweekly', 4300.0 / 26, 2023),
  ('Semimonthly', 4300.0 / 24, 2023),
  ('Monthly', 4300.0 / 12, 2023);
