// Another program on the drive, for the tests: a process of its own with
// one connection to each data file it uses, which runs the statements its
// parent sends it, one at a time, and answers each with SQLite's result
// code (or, for a look-up, the first column of the first row). Its locks
// and commits are another process's, as a second copy of the program's
// would be; like that copy it notices a file put in the place of the one it
// opened (a restore) and opens the new one, once no transaction of its own
// is open on the old.
//
// Requests on standard input: a letter, the length of the statement, a new
// line, then the statement. R runs it, W runs it waiting up to ten seconds
// for the file's readers and writers, T gives the first column of its
// first row. F makes the file the statement names the one the requests
// that follow use (the file given on the command line is the first). X
// runs one statement with bound values, waiting up to a second: after the
// statement the number of values and a new line, then each value as a
// letter (n Null, i whole number, r floating number, t text), its length,
// a new line and its text. Answers on standard output: R and W a result
// code and a new line; T a length, a new line and the text; F a result
// code; X the result code, the rows it changed and the last row id added,
// on one line.
#include "platform/data/database.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

namespace {

bool readText(std::string& text)
{
    std::size_t length = 0;
    if (std::scanf("%zu", &length) != 1 || std::getchar() != '\n')
        return false;
    text.resize(length);
    return std::fread(text.data(), 1, length, stdin) == length;
}

bool readRequest(char& op, std::string& sql)
{
    int c = std::getchar();
    if (c == EOF)
        return false;
    op = static_cast<char>(c);
    return readText(sql);
}

// One connection per file, opened anew when another file took the place of
// the one opened and no transaction is open on it.
class Files {
public:
    ~Files()
    {
        for (auto& [path, file] : files_)
            sqlite3_close_v2(file.db);
    }
    int use(const std::string& path)
    {
        current_ = &files_[path];
        current_->path = path;
        return current_->db || reopen(*current_) ? SQLITE_OK : SQLITE_CANTOPEN;
    }
    sqlite3* db()
    {
        if (!current_)
            return nullptr;
        struct stat now {};
        const bool replaced = ::stat(current_->path.c_str(), &now) == 0 &&
                              (now.st_ino != current_->inode || now.st_dev != current_->device);
        if (!current_->db || (replaced && sqlite3_get_autocommit(current_->db)))
            reopen(*current_);
        return current_->db;
    }

private:
    struct File {
        std::string path;
        sqlite3* db = nullptr;
        ino_t inode = 0;
        dev_t device = 0;
    };
    static bool reopen(File& file)
    {
        if (file.db)
            sqlite3_close_v2(file.db);
        file.db = nullptr;
        struct stat st {};
        if (::stat(file.path.c_str(), &st) != 0)
            return false;
        if (sqlite3_open_v2(file.path.c_str(), &file.db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
            sqlite3_close_v2(file.db);
            file.db = nullptr;
            return false;
        }
        zk::data::addSwedishCollation(file.db);
        file.inode = st.st_ino;
        file.device = st.st_dev;
        return true;
    }
    std::map<std::string, File> files_;
    File* current_ = nullptr;
};

// X: the statement with its values bound, its result on one line.
void runWithValues(sqlite3* db, const std::string& sql)
{
    int count = 0;
    if (std::scanf("%d", &count) != 1 || std::getchar() != '\n')
        std::exit(3);
    sqlite3_stmt* st = nullptr;
    int rc = db ? sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) : SQLITE_CANTOPEN;
    for (int i = 1; i <= count; ++i) {
        const int kind = std::getchar();
        std::string text;
        if (!readText(text))
            std::exit(3);
        if (rc != SQLITE_OK)
            continue;
        if (kind == 'i')
            sqlite3_bind_int64(st, i, std::strtoll(text.c_str(), nullptr, 10));
        else if (kind == 'r')
            sqlite3_bind_double(st, i, std::strtod(text.c_str(), nullptr));
        else if (kind == 't')
            sqlite3_bind_text(st, i, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        else
            sqlite3_bind_null(st, i);
    }
    long long changes = 0, lastRow = 0;
    if (rc == SQLITE_OK) {
        sqlite3_busy_timeout(db, 1000);
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        }
        if (rc == SQLITE_DONE)
            rc = SQLITE_OK;
        sqlite3_busy_timeout(db, 0);
        changes = sqlite3_changes64(db);
        lastRow = sqlite3_last_insert_rowid(db);
    }
    sqlite3_finalize(st);
    std::printf("%d %lld %lld\n", rc, changes, lastRow);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
        return 2;
    Files files;
    files.use(argv[1]);
    char op = 0;
    std::string sql;
    while (readRequest(op, sql)) {
        if (op == 'F') {
            std::printf("%d\n", files.use(sql));
        } else if (op == 'X') {
            runWithValues(files.db(), sql);
        } else if (op == 'T') {
            sqlite3* db = files.db();
            sqlite3_stmt* st = nullptr;
            std::string out;
            if (db && sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) == SQLITE_OK &&
                sqlite3_step(st) == SQLITE_ROW && sqlite3_column_text(st, 0))
                out = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
            sqlite3_finalize(st);
            std::printf("%zu\n", out.size());
            std::fwrite(out.data(), 1, out.size(), stdout);
        } else {
            sqlite3* db = files.db();
            if (!db) {
                std::printf("%d\n", SQLITE_CANTOPEN);
            } else {
                if (op == 'W')
                    sqlite3_busy_timeout(db, 10000);
                const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
                sqlite3_busy_timeout(db, 0);
                std::printf("%d\n", rc);
            }
        }
        std::fflush(stdout);
    }
    return 0;
}
