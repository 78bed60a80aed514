#include "stock/stock_takeover.h"

#include "platform/data/conversion.h"
#include "platform/data/database.h"
#include "platform/data/file_replacement.h"
#include "platform/data/install.h"
#include "platform/system/errors.h"
#include "platform/system/files.h"
#include "platform/system/paths.h"
#include "platform/system/runtime.h"
#include "stock/location.h"

#include <cstdio>
#include <filesystem>
#include <optional>

namespace zk::stock {

namespace fs = std::filesystem;

namespace {

// What stops a takeover, for standard error: the window names the file.
void logDetail(const fs::path& file, const std::exception& e)
{
    std::fprintf(stderr, "stock takeover of %s: %s\n", file.c_str(), e.what());
}

// A stock database has the ten location tables and the location names.
bool isStockDatabase(const fs::path& file)
{
    bool stock = false;
    try {
        auto db = data::open(file);
        stock = db->hasTable("Navn");
        for (int n = 1; stock && n <= kLocationCount; ++n)
            stock = db->hasTable(locationTable(n));
    } catch (const std::exception& e) {
        logDetail(file, e);
        stock = false;
    }
    try {
        data::closeFile(file);
    } catch (const std::exception&) {
    }
    return stock;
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
    // An older version's Jet file becomes a file of this program's format
    // first, written and checked beside the stock database.
    std::optional<data::ConvertedFile> converted;
    if (data::fileKind(source) == data::FileKind::Jet) {
        try {
            converted.emplace(data::convertFile(source, data::deliveredScript(kStockDatabase), target));
        } catch (const RuntimeError& e) {
            // A damaged file or a value the stock database refuses is no
            // stock data of ours; anything else is the copy that failed.
            logDetail(source, e);
            if (e.number() == err::DatabaseOpen || e.number() == err::ObjectNotFound || isRefusedValue(e.number()))
                return {TakeoverResult::NotStockData, {}};
            return {TakeoverResult::CopyFailed, {}};
        } catch (const std::exception& e) {
            logDetail(source, e);
            return {TakeoverResult::CopyFailed, {}};
        }
    }
    std::string kept;
    try {
        // Every connection to the stock database closes before its file is
        // replaced; the data controls open the new file when next used.
        data::closeFile(target);
        if (sys::fileExists(target)) {
            kept = data::keptName(target).filename().string();
            sys::copyFile(target, target.parent_path() / kept);
        }
        if (converted)
            converted->swapIn();
        else
            sys::copyFile(source, target);
    } catch (const std::exception&) {
        return {TakeoverResult::CopyFailed, {}};
    }
    return {TakeoverResult::Done, kept};
}

} // namespace zk::stock
