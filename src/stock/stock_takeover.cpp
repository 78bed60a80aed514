/*
 * Describes the older stock file to the shared backup takeover as one file with its required
 * tables, then translates that routine's outcome into the stock module's own result, with the kept
 * file's name and the left-out report filled in on success alone.
 */
#include "stock/stock_takeover.h"

#include "backup/older_data.h"
#include "platform/system/paths.h"
#include "stock/location.h"

namespace zk::stock {

Takeover takeOverStockFile(const std::string& sourceWindowsPath)
{
    // A stock database has the location names and the ten location tables.
    backup::OlderFile file{sys::DriveC::map(sourceWindowsPath), kStockDatabase, {{"Navn", {}}},
                           "Filen " + sys::DriveC::shown(sourceWindowsPath)};
    for (int n = 1; n <= kLocationCount; ++n)
        file.required.push_back({locationTable(n), {}});
    const backup::TakenOver taken = backup::takeOverFiles({file}, "Uppgraderingen av lagerdata");
    switch (taken.result) {
    case backup::TakenOver::Result::Done:
        return {TakeoverResult::Done, taken.kept.front().filename().string(), backup::leftOutReport(taken)};
    case backup::TakenOver::Result::Missing:
        return {TakeoverResult::MissingSource, {}, {}};
    case backup::TakenOver::Result::NotTheData:
        return {TakeoverResult::NotStockData, {}, {}};
    case backup::TakenOver::Result::Failed:
        // Leaves the switch for the return below, which also catches a result without a case here,
        // so an unknown outcome reads as CopyFailed.
        break;
    }
    return {TakeoverResult::CopyFailed, {}, {}};
}

} // namespace zk::stock
