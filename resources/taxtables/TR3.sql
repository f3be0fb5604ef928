-- TR3: state withholding parameters for 2023, one row per state and status key.
-- Each group names the state publication its figures come from; where a state changed
-- its formula during 2023, the figures are those in force at the end of the year.
-- A row with F106 NULL serves every status of its state that has no row of its own, so
-- it follows that state's own rows.
CREATE TABLE TR3 (
  ST100 TEXT,     -- state code
  F106 TEXT,      -- status key; NULL: every status of the state
  Year INTEGER,   -- tax year of the figures
  G100 REAL,      -- divisor turning the annual amounts into weekly ones
  TR100 TEXT,     -- who the row is for
  TR101 REAL,     -- exemption per allowance of the first count, annual
  TR102 REAL,     -- exemption per allowance of the second count, annual
  TR103 REAL,     -- tax credit per allowance of the first count, annual
  TR104 REAL,     -- standard deduction 1, annual
  TR105 REAL,     -- standard deduction 2, annual
  TR106 REAL,     -- percent of wages deductible
  TR107 REAL,     -- cap of that deduction, annual (0: none)
  TR108 REAL,     -- floor of that deduction, annual
  TR109 REAL,     -- percent of federal income tax deductible
  TR110 REAL,     -- cap of that deduction, annual (0: none)
  TR111 REAL,     -- percent of social security tax deductible
  TR112 REAL,     -- cap of that deduction, annual (0: none)
  TR113 REAL,     -- percent of Medicare tax deductible
  TR114 REAL,     -- cap of that deduction, annual (0: none)
  TR115 REAL,     -- minimum tax, annual
  TR117 REAL,     -- low-income threshold, annual
  TR118 INTEGER   -- 1: the tax of the period is rounded to whole dollars
);

-- AL: Withholding Tax Tables and Instructions for Employers (2023): personal exemption by status; the federal income tax withheld is deducted in full
INSERT INTO TR3 (ST100, F106, Year, G100, TR100, TR101, TR102, TR103, TR104, TR105, TR106, TR107, TR108, TR109, TR110, TR111, TR112, TR113, TR114, TR115, TR117, TR118) VALUES
  ('AL', 'S', 2023, 52, 'single', 1500, 0, 0, 0, 0, 0, 0, 0, 100, 0, 0, 0, 0, 0, 0, 0, 0),
  ('AL', 'M', 2023, 52, 'married filing jointly', 3000, 0, 0, 0, 0, 0, 0, 0, 100, 0, 0, 0, 0, 0, 0, 0, 0),
  ('AL', 'MS', 2023, 52, 'married filing separately', 1500, 0, 0, 0, 0, 0, 0, 0, 100, 0, 0, 0, 0, 0, 0, 0, 0),
  ('AL', 'H', 2023, 52, 'head of family', 3000, 0, 0, 0, 0, 0, 0, 0, 100, 0, 0, 0, 0, 0, 0, 0, 0),
  ('AL', 'O', 2023, 52, 'no personal exemption', 0, 0, 0, 0, 0, 0, 0, 0, 100, 0, 0, 0, 0, 0, 0, 0, 0);

-- AR: Withholding Tax Formula (effective 1 June 2023): standard deduction 2,270, credit 29 per exemption
INSERT INTO TR3 (ST100, F106, Year, G100, TR100, TR101, TR102, TR103, TR104, TR105, TR106, TR107, TR108, TR109, TR110, TR111, TR112, TR113, TR114, TR115, TR117, TR118) VALUES
  ('AR', NULL, 2023, 52, 'every status', 0, 0, 29, 2270, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);

-- CA: DE 44 (2023), Method B: standard deduction, low-income exemption and the 154 credit per allowance; estimated-deduction allowances 1,000 each. M2: married, one income, two or more allowances
INSERT INTO TR3 (ST100, F106, Year, G100, TR100, TR101, TR102, TR103, TR104, TR105, TR106, TR107, TR108, TR109, TR110, TR111, TR112, TR113, TR114, TR115, TR117, TR118) VALUES
  ('CA', 'S', 2023, 52, 'single, or married with two incomes', 0, 1000, 154, 5202, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 17252, 0),
  ('CA', 'B', 2023, 52, 'married, two incomes', 0, 1000, 154, 5202, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 17252, 0),
  ('CA', 'M', 2023, 52, 'married, one income, 0 or 1 allowance', 0, 1000, 154, 5202, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 17252, 0),
  ('CA', 'M2', 2023, 52, 'married, one income, 2 or more allowances', 0, 1000, 154, 10404, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 34503, 0),
  ('CA', 'H', 2023, 52, 'head of household', 0, 1000, 154, 10404, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 34503, 0);

-- CO: DR 1098 (2023): the allowance follows the federal filing status; whole dollars
INSERT INTO TR3 (ST100, F106, Year, G100, TR100, TR101, TR102, TR103, TR104, TR105, TR106, TR107, TR108, TR109, TR110, TR111, TR112, TR113, TR114, TR115, TR117, TR118) VALUES
  ('CO', 'M', 2023, 52, 'married filing jointly', 9000, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1),
  ('CO', 'J', 2023, 52, 'married filing jointly', 9000, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1),
  ('CO', NULL, 2023, 52, 'single, head of household, married filing separately', 4500, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1);

-- DC: FR-230 and OTR Tax Notice 2022-08: one table for every status, 4,300 per D-4 allowance
INSERT INTO TR3 (ST100, F106, Year, G100, TR100, TR101, TR102, TR103, TR104, TR105, TR106, TR107, TR108, TR109, TR110, TR111, TR112, TR113, TR114, TR115, TR117, TR118) VALUES
  ('DC', NULL, 2023, 52, 'every status', 4300, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);

-- DE: Withholding Tax Tables and Instructions (percentage method, 2023): standard deduction by status, 110 credit per exemption
INSERT INTO TR3 (ST100, F106, Year, G100, TR100, TR101, TR102, TR103, TR104, TR105, TR106, TR107, TR108, TR109, TR110, TR111, TR112, TR113, TR114, TR115, TR117, TR118) VALUES
  ('DE', 'J', 2023, 52, 'married filing jointly', 0, 0, 110, 6500, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0),
  ('DE', NULL, 2023, 52, 'single, married filing separately', 0, 0, 110, 3250, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);

-- GA: Employer's Tax Guide (2023): standard deduction and personal allowance by G-4 status; 3,000 per dependent allowance
INSERT INTO TR3 (ST100, F106, Year, G100, TR100, TR101, TR102, TR103, TR104, TR105, TR106, TR107, TR108, TR109, TR110, TR111, TR112, TR113, TR114, TR115, TR117, TR118) VALUES
  ('GA', 'S', 2023, 52, 'A single', 2700, 3000, 0, 5400, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0),
  ('GA', 'B', 2023, 52, 'B married filing joint, both spouses working', 3700, 3000, 0, 3550, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0),
  ('GA', 'J', 2023, 52, 'C married filing joint, one spouse working', 3700, 3000, 0, 7100, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0),
  ('GA', 'M', 2023, 52, 'D married filing separate', 3700, 3000, 0, 3550, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0),
  ('GA', 'H', 2023, 52, 'E head of household', 2700, 3000, 0, 5400, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);

-- HI: Booklet A, Employer's Tax Guide (2023): 1,144 per allowance
INSERT INTO TR3 (ST100, F106, Year, G100, TR100, TR101, TR102, TR103, TR104, TR105, TR106, TR107, TR108, TR109, TR110, TR111, TR112, TR113, TR114, TR115, TR117, TR118) VALUES
  ('HI', NULL, 2023, 52, 'every status', 1144, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);

-- IA: 2023 Iowa Withholding Formula: 40 credit per allowance; standard deduction 13,850 (0 or 1 allowance) or 27,700
INSERT INTO TR3 (ST100, F106, Year, G100, TR100, TR101, TR102, TR103, TR104, TR105, TR106, TR107, TR108, TR109, TR110, TR111, TR112, TR113, TR114, TR115, TR117, TR118) VALUES
  ('IA', NULL, 2023, 52, 'every status', 0, 0, 40, 13850, 27700, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);

-- ID: EPB00006, Idaho Income Tax Withholding (May 2023 tables): 3,534 per allowance; whole dollars
INSERT INTO TR3 (ST100, F106, Year, G100, TR100, TR101, TR102, TR103, TR104, TR105, TR106, TR107, TR108, TR109, TR110, TR111, TR112, TR113, TR114, TR115, TR117, TR118) VALUES
  ('ID', NULL, 2023, 52, 'every status', 3534, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1);

-- IL: IL-700-T (2023) and Informational Bulletin FY 2024-02: 2,425 per basic allowance, 1,000 per additional allowance
INSERT INTO TR3 (ST100, F106, Year, G100, TR100, TR101, TR102, TR103, TR104, TR105, TR106, TR107, TR108, TR109, TR110, TR111, TR112, TR113, TR114, TR115, TR117, TR118) VALUES
  ('IL', NULL, 2023, 52, 'every status', 2425, 1000, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);

-- IN: Departmental Notice #1 (2023): 1,000 per personal exemption, 1,500 per dependent exemption; the rates are in table IN
INSERT INTO TR3 (ST100, F106, Year, G100, TR100, TR101, TR102, TR103, TR104, TR105, TR106, TR107, TR108, TR109, TR110, TR111, TR112, TR113, TR114, TR115, TR117, TR118) VALUES
  ('IN', NULL, 2023, 52, 'every status', 1000, 1500, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);

-- KS: KW-100 (2023): 2,250 per allowance
INSERT INTO TR3 (ST100, F106, Year, G100, TR100, TR101, TR102, TR103, TR104, TR105, TR106, TR107, TR108, TR109, TR110, TR111, TR112, TR113, TR114, TR115, TR117, TR118) VALUES
  ('KS', NULL, 2023, 52, 'every status', 2250, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);

-- KY: Form 42A003 (2023): standard deduction 2,980
INSERT INTO TR3 (ST100, F106, Year, G100, TR100, TR101, TR102, TR103, TR104, TR105, TR106, TR107, TR108, TR109, TR110, TR111, TR112, TR113, TR114, TR115, TR117, TR118) VALUES
  ('KY', NULL, 2023, 52, 'every status', 0, 0, 0, 2980, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);

-- MD: Employer Withholding Guide (2023): standard deduction 15% of wages, at least 1,700 and at most 2,550; 3,200 per exemption
INSERT INTO TR3 (ST100, F106, Year, G100, TR100, TR101, TR102, TR103, TR104, TR105, TR106, TR107, TR108, TR109, TR110, TR111, TR112, TR113, TR114, TR115, TR117, TR118) VALUES
  ('MD', NULL, 2023, 52, 'every status', 3200, 0, 0, 0, 0, 15, 2550, 1700, 0, 0, 0, 0, 0, 0, 0, 0, 0);

-- ME: Withholding Tables for Individual Income Tax (2023): 4,700 per allowance; standard deduction phased out by wages; whole dollars
INSERT INTO TR3 (ST100, F106, Year, G100, TR100, TR101, TR102, TR103, TR104, TR105, TR106, TR107, TR108, TR109, TR110, TR111, TR112, TR113, TR114, TR115, TR117, TR118) VALUES
  ('ME', 'M', 2023, 52, 'married', 4700, 0, 0, 24850, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1),
  ('ME', NULL, 2023, 52, 'single', 4700, 0, 0, 11000, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1);

-- MI: Form 446 (2023): 5,400 per exemption
INSERT INTO TR3 (ST100, F106, Year, G100, TR100, TR101, TR102, TR103, TR104, TR105, TR106, TR107, TR108, TR109, TR110, TR111, TR112, TR113, TR114, TR115, TR117, TR118) VALUES
  ('MI', NULL, 2023, 52, 'every status', 5400, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);

-- MN: Minnesota Withholding Tax Instructions and Tables (2023): 4,800 per allowance
INSERT INTO TR3 (ST100, F106, Year, G100, TR100, TR101, TR102, TR103, TR104, TR105, TR106, TR107, TR108, TR109, TR110, TR111, TR112, TR113, TR114, TR115, TR117, TR118) VALUES
  ('MN', NULL, 2023, 52, 'every status', 4800, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);

-- MO: Form 4282, Missouri Employer's Tax Guide (2023): standard deduction by status; whole dollars
INSERT INTO TR3 (ST100, F106, Year, G100, TR100, TR101, TR102, TR103, TR104, TR105, TR106, TR107, TR108, TR109, TR110, TR111, TR112, TR113, TR114, TR115, TR117, TR118) VALUES
  ('MO', 'M', 2023, 52, 'married, spouse does not work', 0, 0, 0, 27700, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1),
  ('MO', 'H', 2023, 52, 'head of household', 0, 0, 0, 20800, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1),
  ('MO', NULL, 2023, 52, 'single, married filing separately, married with a working spouse', 0, 0, 0, 13850, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1);

-- MS: Withholding Tax Tables and Instructions for Employers (2023): standard deduction by status; the MW-4 exemption is entered in dollars; whole dollars
INSERT INTO TR3 (ST100, F106, Year, G100, TR100, TR101, TR102, TR103, TR104, TR105, TR106, TR107, TR108, TR109, TR110, TR111, TR112, TR113, TR114, TR115, TR117, TR118) VALUES
  ('MS', 'M', 2023, 52, 'married, spouse not employed', 1, 0, 0, 4600, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1),
  ('MS', 'H', 2023, 52, 'head of family', 1, 0, 0, 3400, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1),
  ('MS', NULL, 2023, 52, 'single, married with a working spouse', 1, 0, 0, 2300, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1);

-- MT: Montana Withholding Tax Guide (2023): 2,070 per allowance; whole dollars
INSERT INTO TR3 (ST100, F106, Year, G100, TR100, TR101, TR102, TR103, TR104, TR105, TR106, TR107, TR108, TR109, TR110, TR111, TR112, TR113, TR114, TR115, TR117, TR118) VALUES
  ('MT', NULL, 2023, 52, 'every status', 2070, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1);

-- NC: NC-30 (2023): standard deduction 12,750, head of household 19,125; 2,500 per allowance; whole dollars
INSERT INTO TR3 (ST100, F106, Year, G100, TR100, TR101, TR102, TR103, TR104, TR105, TR106, TR107, TR108, TR109, TR110, TR111, TR112, TR113, TR114, TR115, TR117, TR118) VALUES
  ('NC', 'H', 2023, 52, 'head of household', 2500, 0, 0, 19125, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1),
  ('NC', NULL, 2023, 52, 'single, married', 2500, 0, 0, 12750, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1);

-- ND: Income Tax Withholding Rates and Instructions for Wages Paid in 2023 (revised): no allowances under a 2020 W-4; whole dollars
INSERT INTO TR3 (ST100, F106, Year, G100, TR100, TR101, TR102, TR103, TR104, TR105, TR106, TR107, TR108, TR109, TR110, TR111, TR112, TR113, TR114, TR115, TR117, TR118) VALUES
  ('ND', NULL, 2023, 52, 'every status', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1);

-- NE: Circular EN (2023): 2,140 per allowance
INSERT INTO TR3 (ST100, F106, Year, G100, TR100, TR101, TR102, TR103, TR104, TR105, TR106, TR107, TR108, TR109, TR110, TR111, TR112, TR113, TR114, TR115, TR117, TR118) VALUES
  ('NE', NULL, 2023, 52, 'every status', 2140, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);

-- NJ: NJ-WT, rate tables A to E: 1,000 per allowance
INSERT INTO TR3 (ST100, F106, Year, G100, TR100, TR101, TR102, TR103, TR104, TR105, TR106, TR107, TR108, TR109, TR110, TR111, TR112, TR113, TR114, TR115, TR117, TR118) VALUES
  ('NJ', NULL, 2023, 52, 'every rate table', 1000, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);

-- NM: FYI-104 (2023): no allowances
INSERT INTO TR3 (ST100, F106, Year, G100, TR100, TR101, TR102, TR103, TR104, TR105, TR106, TR107, TR108, TR109, TR110, TR111, TR112, TR113, TR114, TR115, TR117, TR118) VALUES
  ('NM', NULL, 2023, 52, 'every status', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);

-- NY: NYS-50-T-NYS (1/23), Method II: deduction allowance 7,400 single, 7,950 married; 1,000 per allowance
INSERT INTO TR3 (ST100, F106, Year, G100, TR100, TR101, TR102, TR103, TR104, TR105, TR106, TR107, TR108, TR109, TR110, TR111, TR112, TR113, TR114, TR115, TR117, TR118) VALUES
  ('NY', 'M', 2023, 52, 'married', 1000, 0, 0, 7950, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0),
  ('NY', NULL, 2023, 52, 'single, head of household', 1000, 0, 0, 7400, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);

-- OH: Optional Computer Formula (wages paid from 1 November 2023): 650 per exemption
INSERT INTO TR3 (ST100, F106, Year, G100, TR100, TR101, TR102, TR103, TR104, TR105, TR106, TR107, TR108, TR109, TR110, TR111, TR112, TR113, TR114, TR115, TR117, TR118) VALUES
  ('OH', NULL, 2023, 52, 'every status', 650, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);

-- OK: OW-2 (2023): 1,000 per allowance; whole dollars
INSERT INTO TR3 (ST100, F106, Year, G100, TR100, TR101, TR102, TR103, TR104, TR105, TR106, TR107, TR108, TR109, TR110, TR111, TR112, TR113, TR114, TR115, TR117, TR118) VALUES
  ('OK', NULL, 2023, 52, 'every status', 1000, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1);

-- OR: 150-206-436 (2023): standard deduction 2,605 single (under 3 allowances), 5,210 otherwise; federal income tax deducted up to the limit of table OR; 236 credit per allowance
INSERT INTO TR3 (ST100, F106, Year, G100, TR100, TR101, TR102, TR103, TR104, TR105, TR106, TR107, TR108, TR109, TR110, TR111, TR112, TR113, TR114, TR115, TR117, TR118) VALUES
  ('OR', 'S', 2023, 52, 'single, fewer than 3 allowances', 0, 0, 236, 2605, 0, 0, 0, 0, 100, 0, 0, 0, 0, 0, 0, 0, 0),
  ('OR', 'M', 2023, 52, 'married, or single with 3 or more allowances', 0, 0, 236, 5210, 0, 0, 0, 0, 100, 0, 0, 0, 0, 0, 0, 0, 0),
  ('OR', NULL, 2023, 52, 'every other status', 0, 0, 236, 5210, 0, 0, 0, 0, 100, 0, 0, 0, 0, 0, 0, 0, 0);

-- PA: REV-415: a flat rate, nothing deducted
INSERT INTO TR3 (ST100, F106, Year, G100, TR100, TR101, TR102, TR103, TR104, TR105, TR106, TR107, TR108, TR109, TR110, TR111, TR112, TR113, TR114, TR115, TR117, TR118) VALUES
  ('PA', NULL, 2023, 52, 'every status', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);

-- RI: Employer's Income Tax Withholding Tables (2023): 1,000 per exemption (none above 260,550 of wages)
INSERT INTO TR3 (ST100, F106, Year, G100, TR100, TR101, TR102, TR103, TR104, TR105, TR106, TR107, TR108, TR109, TR110, TR111, TR112, TR113, TR114, TR115, TR117, TR118) VALUES
  ('RI', NULL, 2023, 52, 'every status', 1000, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);

-- SC: WH-1603F (2023): 4,310 per allowance; standard deduction 10% of wages up to 6,475 with an allowance
INSERT INTO TR3 (ST100, F106, Year, G100, TR100, TR101, TR102, TR103, TR104, TR105, TR106, TR107, TR108, TR109, TR110, TR111, TR112, TR113, TR114, TR115, TR117, TR118) VALUES
  ('SC', NULL, 2023, 52, 'every status', 4310, 0, 0, 6475, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);

-- UT: Publication 14 (June 2023): no allowance; the base allowance and its phase-out are in the code
INSERT INTO TR3 (ST100, F106, Year, G100, TR100, TR101, TR102, TR103, TR104, TR105, TR106, TR107, TR108, TR109, TR110, TR111, TR112, TR113, TR114, TR115, TR117, TR118) VALUES
  ('UT', NULL, 2023, 52, 'every status', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);

-- VA: Employer Withholding Instructions (2023): standard deduction 8,000; 930 per personal exemption, 800 per age 65 or blind exemption
INSERT INTO TR3 (ST100, F106, Year, G100, TR100, TR101, TR102, TR103, TR104, TR105, TR106, TR107, TR108, TR109, TR110, TR111, TR112, TR113, TR114, TR115, TR117, TR118) VALUES
  ('VA', NULL, 2023, 52, 'every status', 930, 800, 0, 8000, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);

-- VT: GB-1210 (2023): 4,850 per allowance
INSERT INTO TR3 (ST100, F106, Year, G100, TR100, TR101, TR102, TR103, TR104, TR105, TR106, TR107, TR108, TR109, TR110, TR111, TR112, TR113, TR114, TR115, TR117, TR118) VALUES
  ('VT', NULL, 2023, 52, 'every status', 4850, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);

-- WI: Publication W-166: 400 per exemption; the standard deduction is phased out by wages in the code
INSERT INTO TR3 (ST100, F106, Year, G100, TR100, TR101, TR102, TR103, TR104, TR105, TR106, TR107, TR108, TR109, TR110, TR111, TR112, TR113, TR114, TR115, TR117, TR118) VALUES
  ('WI', NULL, 2023, 52, 'every status', 0, 400, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);

-- WV: IT-100.1A and IT-100.2A (March 2023): 2,000 per exemption; whole dollars
INSERT INTO TR3 (ST100, F106, Year, G100, TR100, TR101, TR102, TR103, TR104, TR105, TR106, TR107, TR108, TR109, TR110, TR111, TR112, TR113, TR114, TR115, TR117, TR118) VALUES
  ('WV', NULL, 2023, 52, 'every status', 2000, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1);
