-- TR6: social security and Medicare rates and the social security wage base.
-- Source: IRS Publication 15 (2023), section 9 and "What's New": social security
-- 6.2% for the employee and 6.2% for the employer on the first 160,200 of wages;
-- Medicare 1.45% on all wages (no wage base).
-- TR124 kind: SS employee social security, SSE employer social security, M Medicare.
-- Readers take the first stored row of a kind whose TaxYear is not after the tax
-- year, so rows of one kind are stored newest first.
CREATE TABLE TR6 (TR124 TEXT, TR126 REAL, TR127 REAL, TaxYear INTEGER);
INSERT INTO TR6 (TR124, TR126, TR127, TaxYear) VALUES
  ('SS', 0.062, 160200, 2023),
  ('SSE', 0.062, 160200, 2023),
  ('M', 0.0145, 0, 2023);
