// makedb: creates a fresh SQLite database from SQL source files, in order.
// Usage: makedb <output.db> <file.sql>...
// The output is written beside its final name and renamed, so a failed run
// never leaves a half-built database behind.
#include <sqlite3.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

namespace {

bool runFile(sqlite3 *db, const char *path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "makedb: cannot read %s\n", path);
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    char *error = nullptr;
    if (sqlite3_exec(db, text.str().c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        std::fprintf(stderr, "makedb: %s: %s\n", path, error ? error : "unknown error");
        sqlite3_free(error);
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: makedb <output.db> <file.sql>...\n");
        return 2;
    }
    const std::string output = argv[1];
    const std::string partial = output + ".partial";
    std::remove(partial.c_str());

    sqlite3 *db = nullptr;
    if (sqlite3_open(partial.c_str(), &db) != SQLITE_OK) {
        std::fprintf(stderr, "makedb: cannot create %s\n", partial.c_str());
        sqlite3_close(db);
        return 1;
    }
    bool ok = sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK;
    for (int i = 2; ok && i < argc; ++i)
        ok = runFile(db, argv[i]);
    ok = ok && sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    if (!ok || std::rename(partial.c_str(), output.c_str()) != 0) {
        std::remove(partial.c_str());
        return 1;
    }
    return 0;
}
