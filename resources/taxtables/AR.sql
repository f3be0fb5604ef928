-- AR: Arkansas state income tax withholding brackets, tax year 2023.
-- Source: Arkansas Department of Finance and Administration, Withholding Tax Formula
-- (effective 1 June 2023, in force to the end of 2023).
-- The table is in subtraction form: annual tax = rate x net taxable income - G103,
-- so G103 holds the subtraction amount, not a base tax. From 87,000 to 91,300 the
-- subtraction falls by 10.00 in each band of 100.
-- One set of brackets (F106 NULL) serves every status.
CREATE TABLE AR (
  F106 TEXT,     -- status key; NULL: every status
  G100 REAL,     -- divisor turning the annual amounts into weekly ones
  Year INTEGER,  -- tax year of the figures
  G101 REAL,     -- lower bound, annual (inclusive)
  G102 REAL,     -- upper bound, annual (exclusive; 0 = no upper limit)
  G103 REAL,     -- subtraction amount, annual: the tax is rate x wage less this
  G104 REAL      -- rate in percent
);

-- NULL: every status.
INSERT INTO AR (F106, G100, Year, G101, G102, G103, G104) VALUES
  (NULL, 52, 2023, 0, 5099, 0, 0),
  (NULL, 52, 2023, 5099, 10299, 101.98, 2),
  (NULL, 52, 2023, 10299, 14699, 204.97, 3),
  (NULL, 52, 2023, 14699, 24299, 263.77, 3.4),
  (NULL, 52, 2023, 24299, 87000, 579.65, 4.7),
  (NULL, 52, 2023, 87000, 87100, 579.6, 4.7),
  (NULL, 52, 2023, 87100, 87200, 569.6, 4.7),
  (NULL, 52, 2023, 87200, 87300, 559.6, 4.7),
  (NULL, 52, 2023, 87300, 87400, 549.6, 4.7),
  (NULL, 52, 2023, 87400, 87500, 539.6, 4.7),
  (NULL, 52, 2023, 87500, 87600, 529.6, 4.7),
  (NULL, 52, 2023, 87600, 87700, 519.6, 4.7),
  (NULL, 52, 2023, 87700, 87800, 509.6, 4.7),
  (NULL, 52, 2023, 87800, 87900, 499.6, 4.7),
  (NULL, 52, 2023, 87900, 88000, 489.6, 4.7),
  (NULL, 52, 2023, 88000, 88100, 479.6, 4.7),
  (NULL, 52, 2023, 88100, 88200, 469.6, 4.7),
  (NULL, 52, 2023, 88200, 88300, 459.6, 4.7),
  (NULL, 52, 2023, 88300, 88400, 449.6, 4.7),
  (NULL, 52, 2023, 88400, 88500, 439.6, 4.7),
  (NULL, 52, 2023, 88500, 88600, 429.6, 4.7),
  (NULL, 52, 2023, 88600, 88700, 419.6, 4.7),
  (NULL, 52, 2023, 88700, 88800, 409.6, 4.7),
  (NULL, 52, 2023, 88800, 88900, 399.6, 4.7),
  (NULL, 52, 2023, 88900, 89000, 389.6, 4.7),
  (NULL, 52, 2023, 89000, 89100, 379.6, 4.7),
  (NULL, 52, 2023, 89100, 89200, 369.6, 4.7),
  (NULL, 52, 2023, 89200, 89300, 359.6, 4.7),
  (NULL, 52, 2023, 89300, 89400, 349.6, 4.7),
  (NULL, 52, 2023, 89400, 89500, 339.6, 4.7),
  (NULL, 52, 2023, 89500, 89600, 329.6, 4.7),
  (NULL, 52, 2023, 89600, 89700, 319.6, 4.7),
  (NULL, 52, 2023, 89700, 89800, 309.6, 4.7),
  (NULL, 52, 2023, 89800, 89900, 299.6, 4.7),
  (NULL, 52, 2023, 89900, 90000, 289.6, 4.7),
  (NULL, 52, 2023, 90000, 90100, 279.6, 4.7),
  (NULL, 52, 2023, 90100, 90200, 269.6, 4.7),
  (NULL, 52, 2023, 90200, 90300, 259.6, 4.7),
  (NULL, 52, 2023, 90300, 90400, 249.6, 4.7),
  (NULL, 52, 2023, 90400, 90500, 239.6, 4.7),
  (NULL, 52, 2023, 90500, 90600, 229.6, 4.7),
  (NULL, 52, 2023, 90600, 90700, 219.6, 4.7),
  (NULL, 52, 2023, 90700, 90800, 209.6, 4.7),
  (NULL, 52, 2023, 90800, 90900, 199.6, 4.7),
  (NULL, 52, 2023, 90900, 91000, 189.6, 4.7),
  (NULL, 52, 2023, 91000, 91100, 179.6, 4.7),
  (NULL, 52, 2023, 91100, 91200, 169.6, 4.7),
  (NULL, 52, 2023, 91200, 91300, 159.6, 4.7),
  (NULL, 52, 2023, 91300, 0, 149.6, 4.7);
