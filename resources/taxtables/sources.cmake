set(TAXTABLE_SOURCES
  taxtables/TR1.sql
  taxtables/TR2.sql
  taxtables/TR6.sql
  taxtables/St.sql
)
