set(TAXTABLE_SOURCES
  taxtables/St.sql
)
