-- TRALD: Alabama dependent exemption by yearly wages, 2023.
-- Source: Alabama Department of Revenue, Withholding Tax Tables and Instructions for
-- Employers and Withholding Agents: 1,000 per dependent up to 50,000 of wages, 500 up to
-- 100,000, 300 above. A band holds the wages above its lower bound and up to its upper.
CREATE TABLE TRALD (
  Year INTEGER,   -- tax year of the figures
  G100 REAL,      -- divisor turning the annual amounts into weekly ones
  G101 REAL,      -- yearly wages above (exclusive)
  G102 REAL,      -- yearly wages up to (inclusive; 0 = no upper limit)
  G103 REAL       -- exemption per dependent, annual
);

INSERT INTO TRALD (Year, G100, G101, G102, G103) VALUES
  (2023, 52, 0, 50000, 1000),
  (2023, 52, 50000, 100000, 500),
  (2023, 52, 100000, 0, 300);
