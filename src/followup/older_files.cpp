/*
 * Checks that the registers of older files can be used before data controls are opened on them,
 * and words what is wrong for the user. registerProblem is the one test, and an empty answer from
 * it means usable. usable stops at the first problem with a message, while openOnlyUsable judges
 * each register by itself and stays silent.
 */
#include "followup/older_files.h"

#include "backup/older_data.h"
#include "followup/sync_notices.h"
#include "messages/message_windows.h"
#include "platform/data/database.h"
#include "platform/system/paths.h"

#include <cstdio>
#include <unistd.h>
#include <vector>

namespace zk::followup {

// registerProblem replaces the marks in braces, so both languages must keep the same ones. {what}
// is the table in lacksTable but the field in lacksField.
const FileWords kNorwegianFileWords{
    .caption = "Filen kan ikke brukes",
    .missing = "Finner ikke filen {file}.",
    .notDatabase = "Filen {file} kan ikke leses: den er ingen database som programmet kjenner.",
    .lacksTable = "Filen {file} mangler tabellen {what}.",
    .lacksField = "Filen {file} mangler feltet {what} i tabellen {table}.",
    .readOnly = "Filen {file} kan ikke skrives i.",
    .nothingChanged = "Ingenting er endret.",
};

const FileWords kSwedishFileWords{
    .caption = "Filen kan inte användas",
    .missing = "Hittar inte filen {file}.",
    .notDatabase = "Filen {file} kan inte läsas: den är ingen databas som programmet känner.",
    .lacksTable = "Filen {file} saknar tabellen {what}.",
    .lacksField = "Filen {file} saknar fältet {what} i tabellen {table}.",
    .readOnly = "Filen {file} kan inte skrivas i.",
    .nothingChanged = "Ingenting har ändrats.",
};

std::string registerProblem(const std::string& windowsPath, const std::string& table,
                            std::span<const char* const> fields, bool written, const FileWords& words)
{
    // The mapped path is for file access; the shown form is what the messages carry.
    const std::filesystem::path file = sys::DriveC::map(windowsPath);
    const std::string shown = sys::DriveC::shown(windowsPath);
    const data::FileKind kind = data::fileKind(file);
    if (kind == data::FileKind::Missing)
        return filled(words.missing, {{"{file}", shown}});
    if (kind == data::FileKind::Neither)
        return filled(words.notDatabase, {{"{file}", shown}});
    // A Jet file passes when it is only read, but not when it is to be written. Write access is
    // asked of the folder as well as of the file.
    if (written && (kind == data::FileKind::Jet || ::access(file.c_str(), W_OK) != 0 ||
                    ::access(file.parent_path().c_str(), W_OK) != 0))
        return filled(words.readOnly, {{"{file}", shown}});
    try {
        const std::vector<std::string> wanted(fields.begin(), fields.end());
        // No value means that all is there, an empty string that the table itself is lacking, and
        // other text is the lacking field. A kund without Email thus gives lacksField with Email
        // and kund.
        const std::optional<std::string> missing = backup::lacking(*data::open(file), table, wanted);
        if (!missing)
            return {};
        if (missing->empty())
            return filled(words.lacksTable, {{"{file}", shown}, {"{what}", table}});
        return filled(words.lacksField, {{"{file}", shown}, {"{what}", *missing}, {"{table}", table}});
    } catch (const std::exception& e) {
        // The user gets the general wording; the actual cause goes to the error stream only.
        std::fprintf(stderr, "%s: %s\n", file.c_str(), e.what());
        return filled(words.notDatabase, {{"{file}", shown}});
    }
}

// For kund with Navn and Email this gives SELECT [Navn], [Email] FROM [kund]. At least one field
// is needed for a valid statement, and the names go between the brackets unchanged.
std::string fieldsSource(const char* table, std::span<const char* const> fields)
{
    std::string list;
    for (const char* field : fields)
        list += (list.empty() ? "" : ", ") + std::string("[") + field + "]";
    return "SELECT " + list + " FROM [" + table + "]";
}

void openOnlyUsable(std::span<const OlderRegister> registers, const FileWords& words)
{
    // A register with a problem is not given its file, and the others are still set.
    for (const OlderRegister& r : registers)
        r.control.setDatabaseName(registerProblem(r.file, r.table, r.fields, r.written, words).empty() ? r.file : "");
}

bool usable(forms::Application& app, std::span<const OlderRegister> registers, const FileWords& words)
{
    // All registers are checked before a single control is touched, so a problem in the last one
    // leaves the earlier controls as they were.
    for (const OlderRegister& r : registers) {
        const std::string problem = registerProblem(r.file, r.table, r.fields, r.written, words);
        if (!problem.empty()) {
            messages::showMsgF54(app, words.caption, problem, words.nothingChanged);
            return false;
        }
    }
    for (const OlderRegister& r : registers) {
        // A control that is already open is neither renamed nor refreshed. For the others the file
        // must be set before the refresh that uses it.
        if (!r.control.isOpen()) {
            r.control.setDatabaseName(r.file);
            r.control.refresh();
        }
    }
    return true;
}

} // namespace zk::followup
