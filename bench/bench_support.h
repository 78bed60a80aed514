// What the benchmarks' data share: a drive C with the delivered
// installation that a benchmark fills once and keeps for the whole run,
// statements run on a plain connection while the data are laid out, the
// names that make the stored order differ from the name order, and a
// printer that writes the program's printouts into one PDF file and keeps
// the last for the check of what it printed.
#pragma once

#include "platform/data/install.h"
#include "platform/printing/printer.h"
#include "platform/printing/qt_output.h"
#include "platform/system/paths.h"
#include "support/temp_drive.h"

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

namespace zk::bench {

// A drive with the delivered installation: the base of the data a
// benchmark lays out in its constructor and keeps for the whole run.
class InstalledDrive {
public:
    InstalledDrive() { data::installIfMissing(drive_.root()); }
    const std::filesystem::path& root() const { return drive_.root(); }
    // Drive C is this drive.
    void makeDriveC() const { sys::DriveC::setRoot(drive_.root()); }

private:
    test::TempDrive drive_;
};

// The data Made, laid out on first use and kept for the run; drive C is
// their drive.
template <typename Made>
Made& madeOnce()
{
    static Made made;
    made.makeDriveC();
    return made;
}

// The data Made for a key (a size, a kind), laid out from args on the
// key's first use and kept for the run; drive C is their drive.
template <typename Made, typename Key, typename... Args>
Made& madeOnceFor(const Key& key, const Args&... args)
{
    static std::map<Key, std::unique_ptr<Made>> made;
    auto& slot = made[key];
    if (!slot)
        slot = std::make_unique<Made>(args...);
    slot->makeDriveC();
    return *slot;
}

// Runs SQL text on a plain connection while data are laid out; a failure
// ends the benchmark program with SQLite's message.
inline void exec(sqlite3* db, const std::string& sql)
{
    char* msg = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &msg) != SQLITE_OK) {
        std::string text = msg ? msg : "?";
        sqlite3_free(msg);
        throw std::runtime_error(text);
    }
}

// Name i of n ("Kund 004711"): the names of 0 to n - 1 once each, in an
// order other than i's, so that the stored order is not the name order.
inline std::string scrambledName(const char* prefix, int i, int n)
{
    long long scrambled = (static_cast<long long>(i) * 7919 + 13) % n;
    char text[48];
    std::snprintf(text, sizeof text, "%s %06lld", prefix, scrambled);
    return text;
}

// The program's printer for a printout measured whole: each ended document
// is written into one PDF file, replacing the one before, and kept.
class PdfFile : public printing::PrintSink {
public:
    explicit PdfFile(std::filesystem::path file) : file_(std::move(file)) {}
    void deliver(printing::Document document) override
    {
        printing::writePdf(document, file_);
        last_ = std::move(document);
    }
    // The last document delivered.
    const printing::Document& last() const { return last_; }

private:
    std::filesystem::path file_;
    printing::Document last_;
};

// The rows a list printout printed: the texts of the document that are
// whole numbers from `from` to `to` (the list or document numbers each row
// shows), counted in the column that holds the most of them, so that a
// number elsewhere on the row (a sum) is not counted.
inline int wholeNumbersIn(const printing::Document& document, long long from, long long to)
{
    std::map<long long, int> byColumn;
    for (const printing::Page& page : document.pages)
        for (const printing::TextRun* run : page.texts()) {
            const std::string& text = run->text;
            if (text.empty() || text.size() > 18 || text.find_first_not_of("0123456789") != std::string::npos)
                continue;
            const long long n = std::atoll(text.c_str());
            if (from <= n && n <= to)
                ++byColumn[std::llround(run->x)];
        }
    int most = 0;
    for (const auto& [x, count] : byColumn)
        most = std::max(most, count);
    return most;
}

} // namespace zk::bench
