// Another program on the drive, for the tests: a process of its own with
// one connection to a data file, which runs the statements its parent sends
// it, one at a time, and answers each with SQLite's result code (or, for a
// look-up, the first column of the first row). Its locks and commits are
// another process's, as a second copy of the program's would be.
//
// Requests on standard input: a letter, the length of the statement, a new
// line, then the statement. R runs it, W runs it waiting up to ten seconds
// for the file's readers and writers, T gives the first column of its
// first row. Answers on standard output: R and W a result code and a new
// line; T a length, a new line and the text.
#include "platform/data/database.h"

#include <sqlite3.h>

#include <cstdio>
#include <string>

namespace {

bool readRequest(char& op, std::string& sql)
{
    int c = std::getchar();
    if (c == EOF)
        return false;
    op = static_cast<char>(c);
    std::size_t length = 0;
    if (std::scanf("%zu", &length) != 1 || std::getchar() != '\n')
        return false;
    sql.resize(length);
    return std::fread(sql.data(), 1, length, stdin) == length;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
        return 2;
    sqlite3* db = nullptr;
    sqlite3_open_v2(argv[1], &db, SQLITE_OPEN_READWRITE, nullptr);
    zk::data::addSwedishCollation(db);
    char op = 0;
    std::string sql;
    while (readRequest(op, sql)) {
        if (op == 'T') {
            sqlite3_stmt* st = nullptr;
            std::string out;
            if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW &&
                sqlite3_column_text(st, 0))
                out = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
            sqlite3_finalize(st);
            std::printf("%zu\n", out.size());
            std::fwrite(out.data(), 1, out.size(), stdout);
        } else {
            if (op == 'W')
                sqlite3_busy_timeout(db, 10000);
            const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
            sqlite3_busy_timeout(db, 0);
            std::printf("%d\n", rc);
        }
        std::fflush(stdout);
    }
    sqlite3_close_v2(db);
    return 0;
}
