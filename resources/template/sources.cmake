set(TEMPLATE_SOURCES
  template/company.sql
)
