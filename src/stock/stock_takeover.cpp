#include "stock/stock_takeover.h"

#include "platform/data/database.h"
#include "platform/system/files.h"
#include "platform/system/paths.h"
#include "platform/system/runtime.h"
#include "stock/location.h"

#include <filesystem>

namespace zk::stock {

namespace fs = std::filesystem;

namespace {

// A stock database has the ten location tables and the location names.
bool isStockDatabase(const fs::path& file)
{
    bool stock = false;
    try {
        auto db = data::open(file);
        stock = db->hasTable("Navn");
        for (int n = 1; stock && n <= kLocationCount; ++n)
            stock = db->hasTable(locationTable(n));
    } catch (const std::exception&) {
        stock = false;
    }
    try {
        data::closeFile(file);
    } catch (const std::exception&) {
    }
    return stock;
}

// A name beside the stock database that no file has yet, from the time of
// the takeover.
std::string freeKeptName(const fs::path& folder)
{
    const std::string stamp = "LAGER.MDB." + rt::formatDate(rt::now(), "yyyy-mm-dd_hhnnss");
    std::string name = stamp + ".bak";
    for (int n = 2; sys::fileExists(folder / name); ++n)
        name = stamp + "-" + std::to_string(n) + ".bak";
    return name;
}

} // namespace

Takeover takeOverStockFile(const std::string& sourceWindowsPath)
{
    const fs::path source = sys::DriveC::map(sourceWindowsPath);
    const fs::path target = sys::DriveC::map(kStockDatabase);
    if (!sys::fileExists(source))
        return {TakeoverResult::MissingSource, {}};
    if (!isStockDatabase(source))
        return {TakeoverResult::NotStockData, {}};
    std::string kept;
    try {
        // Every connection to the stock database closes before its file is
        // replaced; the data controls open the new file when next used.
        data::closeFile(target);
        if (sys::fileExists(target)) {
            kept = freeKeptName(target.parent_path());
            sys::copyFile(target, target.parent_path() / kept);
        }
        sys::copyFile(source, target);
    } catch (const std::exception&) {
        return {TakeoverResult::CopyFailed, {}};
    }
    return {TakeoverResult::Done, kept};
}

} // namespace zk::stock
