/*
 * Splits the wanted files of an old folder into present and missing ones, hands the present ones
 * to backup::takeOverFiles as a single batch, and turns the answer into a result that is later
 * worded as one message box. takeOverOlderFiles shows nothing itself: it fills an
 * OlderFilesTakeover, and reportOlderFiles picks the lists or the reason from it by its result.
 * The names in takenOver are collected before the batch has run, so a refusal or failure has to
 * empty that list again.
 */
#include "upgrade/older_files.h"

#include "platform/data/database.h"
#include "platform/system/paths.h"

#include <filesystem>

namespace zk::upgrade {

namespace fs = std::filesystem;

// The separator depends on whether `out` is still empty: {"a", "b"} gives "a, b", and an empty
// list gives an empty text.
std::string listed(const std::vector<std::string>& items)
{
    std::string out;
    for (const std::string& i : items)
        out += (out.empty() ? "" : ", ") + i;
    return out;
}

OlderFilesTakeover takeOverOlderFiles(const std::string& oldFolder, const std::vector<OlderFile>& wanted,
                                      const std::string& run)
{
    OlderFilesTakeover out;
    std::vector<backup::OlderFile> present;
    for (const OlderFile& file : wanted) {
        const fs::path source = sys::DriveC::map(oldFolder + "\\" + file.name);
        // A missing file does not end the run: with calc.mdb there and val.mdb absent, calc.mdb
        // still goes into the batch.
        if (data::fileKind(source) == data::FileKind::Missing) {
            out.missing.push_back(file.name);
            continue;
        }
        const std::string where = "Filen " + file.name + " i " + sys::DriveC::shown(oldFolder);
        // A Jet file is converted into the present file's tables: one whose
        // table the present file does not have yet would lose it.
        if (data::fileKind(source) == data::FileKind::Jet) {
            try {
                auto live = data::openWindowsPath(file.live);
                for (const backup::RequiredTable& t : file.required)
                    if (!live->hasTable(t.table)) {
                        // The first table not found ends the whole call before takeOverFiles is
                        // reached, so files already queued in `present` are dropped too and
                        // nothing is half done.
                        out.result = OlderFilesTakeover::Result::Refused;
                        out.reason = where + " kan inte tas över: programmets " + file.name + " har ännu ingen tabell " +
                                     t.table + ".";
                        out.takenOver.clear();
                        out.missing.clear();
                        return out;
                    }
            } catch (const std::exception&) {
                // The takeover itself tells what is wrong with the present file.
            }
        }
        present.push_back({source, file.live, file.required, where, nullptr, file.names});
        out.takenOver.push_back(file.name);
    }
    // Also the way out for an empty `wanted`. The reason stays empty, since the report words this
    // case from its own `nothingFound` argument.
    if (present.empty()) {
        out.result = OlderFilesTakeover::Result::NothingFound;
        return out;
    }
    const backup::TakenOver t = backup::takeOverFiles(present, run);
    switch (t.result) {
    case backup::TakenOver::Result::Done:
        out.result = OlderFilesTakeover::Result::Done;
        // Empty paths are skipped, as they would leave bare commas in the listed names.
        for (const fs::path& kept : t.kept)
            if (!kept.empty())
                out.kept.push_back(kept.string());
        out.leftOut = t.leftOut;
        return out;
    case backup::TakenOver::Result::Missing:      // gone since it was looked at
    case backup::TakenOver::Result::NotTheData:
        out.result = OlderFilesTakeover::Result::Refused;
        break;
    case backup::TakenOver::Result::Failed:
        out.result = OlderFilesTakeover::Result::Failed;
        break;
    }
    // Only Refused and Failed get here, Done having returned above.
    out.reason = t.reason;
    out.takenOver.clear();
    return out;
}

void reportOlderFiles(forms::Application& app, const OlderFilesTakeover& takeover, const std::string& what,
                      const std::string& version, const std::string& oldFolder, const std::string& nothingFound)
{
    const std::string from = version + " (" + sys::DriveC::shown(oldFolder) + ")";
    switch (takeover.result) {
    case OlderFilesTakeover::Result::Done: {
        std::string text = what + " har nu förts över från " + from + ": " + listed(takeover.takenOver) + ".";
        if (!takeover.kept.empty())
            text += "\n\nDe tidigare filerna finns kvar som " + listed(takeover.kept) + ".";
        if (!takeover.missing.empty())
            text += "\n\nDessa filer fanns inte i den gamla mappen och är som förut: " + listed(takeover.missing) + ".";
        text += backup::leftOutReport(takeover.leftOut);
        app.msgBox(text, forms::mb::Information, "Uppgraderingen är klar");
        break;
    }
    case OlderFilesTakeover::Result::NothingFound:
        app.msgBox("Hittar inga " + nothingFound + " från " + from + ".\n\nInget har ändrats.",
                   forms::mb::Exclamation, "Uppgraderingen misslyckades");
        break;
    // Both results share one box, because the reason already carries the difference.
    case OlderFilesTakeover::Result::Refused:
    case OlderFilesTakeover::Result::Failed:
        app.msgBox(takeover.reason + "\n\nInget har ändrats.", forms::mb::Exclamation, "Uppgraderingen misslyckades");
        break;
    }
}

} // namespace zk::upgrade
