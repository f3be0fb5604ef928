// BenchSql: what the benchmarks time the program against: the statements it ran, captured and run bare.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

struct CapturedStatement {
    std::string file; // the database the statement ran on
    std::string sql;  // with its bound values written in
};

// From now on every connection that opens traces its statements for the
// captures below. Call before the first connection opens.
void traceEveryConnection();

// The statements run on any traced connection while it lives.
class StatementCapture
{
public:
    StatementCapture();
    ~StatementCapture();
    StatementCapture(const StatementCapture &) = delete;
    StatementCapture &operator=(const StatementCapture &) = delete;

    const std::vector<CapturedStatement> &statements() const;
};

// The statements, each prepared once on a read-only connection of its own
// file; runAll() steps each through all its rows and reads every cell as text,
// as the data store does.
class PreparedStatements
{
public:
    explicit PreparedStatements(const std::vector<CapturedStatement> &statements);
    ~PreparedStatements();
    PreparedStatements(const PreparedStatements &) = delete;
    PreparedStatements &operator=(const PreparedStatements &) = delete;

    std::size_t size() const { return m_statements.size(); }
    // The bytes of text read, so that the work is not optimised away.
    std::size_t runAll() const;

private:
    std::map<std::string, sqlite3 *> m_connections;
    std::vector<sqlite3_stmt *> m_statements;
};

// The median of `runs` runs of the work, in microseconds.
double medianMicroseconds(int runs, const std::function<void()> &work);
