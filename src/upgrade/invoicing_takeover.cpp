/*
 * Merges an older invoicing version's records into the present databases, working on copies until
 * the end. takeOverInvoicing reads the old tables into memory, copies the three present files
 * beside themselves, lets one function per table add what is lacking, and then puts the copies in
 * place together. A record whose key is already present is passed over, so present records win,
 * while the company settings are overwritten. Stop ends the run; Refused costs one record and is
 * listed. The outcome gathers in an InvoicingTakeover, which takeoverReport turns into the user's
 * text.
 */
#include "upgrade/invoicing_takeover.h"

#include "backup/backup_files.h"
#include "platform/data/backup_copy.h"
#include "platform/data/file_replacement.h"
#include "platform/data/recordset.h"
#include "platform/data/statements.h"
#include "platform/system/errors.h"
#include "platform/system/paths.h"
#include "platform/system/text.h"
#include "platform/system/work_files.h"
#include "upgrade/older_files.h"

#include <cctype>
#include <cmath>
#include <filesystem>
#include <optional>
#include <set>

namespace zk::upgrade {

namespace fs = std::filesystem;

namespace {

// Decides when two customer or product names are the same: names that compareSwedish holds equal
// are one key in a NameSet, even if their bytes differ. Lookups and inserts in the sets both go by
// it.
struct SwedishLess {
    bool operator()(const std::string& a, const std::string& b) const { return text::compareSwedish(a, b) < 0; }
};
using NameSet = std::set<std::string, SwedishLess>;

// Empty means null or a string of no length. A number 0 is not empty and is copied, and neither is
// a string of blanks.
bool isEmpty(const data::Value& v)
{
    if (data::isNull(v))
        return true;
    const std::string* s = std::get_if<std::string>(&v);
    return s && s->empty();
}

// A run stopped: nothing has changed.
struct Stop {
    // Reaches the user as it stands, followed by the line that nothing has changed.
    std::string reason;
};

// An old record a present field cannot take: it is not added, and the run
// goes on with the next one.
struct Refused {
    // Starts with the record's number or name, since the report lists the reasons one after
    // another with no other mark of which record each concerns.
    std::string reason;
};

// An old table read whole, in stored order; its fields found by name,
// letter case aside. A field the old table lacks reads as empty.
class OldTable {
public:
    OldTable(data::Database& db, const std::string& table, std::string file)
        : table_(table), file_(std::move(file))
    {
        const std::string name = db.tableName(table);
        // Fields and rows are read under the same resolved name, because value() takes a field's
        // position in fields_ as its column in the rows of SELECT *.
        fields_ = db.fields(name);
        // The fixed order gives the row numbers in the report their meaning, and makes row 0 of
        // the company table the first one stored.
        rows_ = db.queryRows("SELECT * FROM " + data::sqlIdentifier(name) + " ORDER BY rowid", {});
    }
    std::size_t size() const { return rows_.size(); }
    data::Value value(std::size_t row, const std::string& field) const
    {
        for (std::size_t f = 0; f < fields_.size(); ++f)
            if (data::sameName(fields_[f].name, field))
                return rows_.value(row, f);
        // NewRecord::set skips such a value, so one list of fields serves old tables that have
        // fewer of them.
        return {};
    }
    std::string text(std::size_t row, const std::string& field) const
    {
        return data::displayText(value(row, field));
    }
    const std::string& table() const { return table_; }
    const std::string& file() const { return file_; }

private:
    std::string table_;
    std::string file_;
    std::vector<data::FieldInfo> fields_;
    data::Rows rows_;
};

// A new record of a present table, its values checked as the field stores
// them; an empty value leaves the field as a new record starts.
class NewRecord {
public:
    // what is the record's key as text, put in front of a refusal's reason. The database is held
    // by reference and must outlive the record.
    NewRecord(data::Database& db, std::string table, std::string what)
        : db_(db), table_(std::move(table)), what_(std::move(what))
    {
    }
    // Checks one value and keeps it for insert(); nothing is written yet. A value the field cannot
    // take throws Refused, which abandons the whole record and not just the field.
    void set(const std::string& field, const data::Value& v)
    {
        if (isEmpty(v))
            return;
        const data::FieldInfo* info = nullptr;
        for (const data::FieldInfo& f : db_.fields(table_))
            if (data::sameName(f.name, field))
                info = &f;
        // A field the present table lacks is dropped without a word; the rest of the record is
        // still added.
        if (!info)
            return;
        try {
            values_.push_back(data::storedValue(*info, v));
        } catch (const RuntimeError& e) {
            throw Refused{what_ + ": fältet " + info->name + " kan inte ta värdet \"" + data::displayText(v) + "\" (" +
                          e.message() + ")"};
        }
        // Added only once the value was accepted, so columns_ and values_ stay in step and the nth
        // mark in insert() gets the nth value.
        columns_.push_back(info->name);
    }
    void insert()
    {
        // Two columns give two names parted by a comma and the marks "?, ?". The values go in as
        // parameters, so quotes in an old text do no harm to the statement.
        std::string names, marks;
        for (const std::string& c : columns_) {
            names += (names.empty() ? "" : ", ") + data::sqlIdentifier(c);
            marks += marks.empty() ? "?" : ", ?";
        }
        try {
            // With no columns, an empty list of names would not be valid SQL; this form adds a
            // record of defaults.
            if (columns_.empty())
                db_.execute("INSERT INTO " + data::sqlIdentifier(table_) + " DEFAULT VALUES");
            else
                db_.execute("INSERT INTO " + data::sqlIdentifier(table_) + " (" + names + ") VALUES (" + marks + ")",
                            values_);
        } catch (const RuntimeError& e) {
            // An error that is about the values costs this record alone. Other errors, such as one
            // from the database itself, go on up and end the run.
            if (!isRefusedValue(e.number()))
                throw;
            throw Refused{what_ + ": " + e.message()};
        }
    }

private:
    data::Database& db_;
    std::string table_;
    std::string what_;
    std::vector<std::string> columns_;
    std::vector<data::Value> values_;
};

// An old invoice number as a whole number, or none.
std::optional<std::int64_t> invoiceNumber(const data::Value& v)
{
    if (const auto* n = std::get_if<std::int64_t>(&v))
        return *n;
    // Only whole numbers count: 1042.0 gives 1042, while 1042.5 gives none. Below 9.0e15 a double
    // holds every whole number exactly, so the cast loses nothing.
    if (const auto* d = std::get_if<double>(&v); d && std::isfinite(*d) && *d == std::floor(*d) &&
                                                 std::fabs(*d) < 9.0e15)
        return static_cast<std::int64_t>(*d);
    // At most 18 digits, which fit in 64 bits whatever they are, so the sum below cannot overflow.
    // A sign, a blank or a letter gives none; "0042" gives 42 and so meets a stored number 42.
    if (const auto* s = std::get_if<std::string>(&v); s && !s->empty() && s->size() < 19) {
        std::int64_t n = 0;
        for (char c : *s) {
            if (!std::isdigit(static_cast<unsigned char>(c)))
                return std::nullopt;
            // "305" goes 3, 30, 305.
            n = n * 10 + (c - '0');
        }
        return n;
    }
    return std::nullopt;
}

// Adds the old invoices whose number the present table lacks. Numbers are compared as whole
// numbers, so "1042" as text and 1042 as a number are the same invoice. discountIncl is the same
// for the whole run; an empty one leaves that field as a new record starts.
void takeOverInvoices(const OldTable& old, data::Database& target, const std::string& discountIncl,
                      TableTakeover& out)
{
    std::set<std::int64_t> present;
    for (const auto& row : target.query("SELECT Fakturanr FROM fakt"))
        if (auto n = invoiceNumber(row.at(0)))
            present.insert(*n);
    static const char* const copied[] = {"Navn",    "Adresse", "Adresse2",  "Postnr", "Rabatt",   "Fakturadato",
                                         "Forfallsdato", "Fakturanr", "Sted", "Betbet", "vref",   "Kontakt",
                                         "Pris inkl", "Status", "Betalt",   "Pris eks", "Moms",   "Kundnr"};
    for (std::size_t r = 0; r < old.size(); ++r) {
        const std::optional<std::int64_t> number = invoiceNumber(old.value(r, "Fakturanr"));
        if (!number) {
            // Rows are counted from 1 in the report, from 0 here.
            out.withoutKey.push_back(static_cast<int>(r) + 1);
            continue;
        }
        if (present.contains(*number)) {
            out.passedOver.push_back(std::to_string(*number));
            continue;
        }
        try {
            NewRecord record(target, "fakt", std::to_string(*number));
            // Set from the argument and not from the old row, as the list of copied fields does
            // not have it.
            record.set("Rabatt inkl", discountIncl);
            for (const char* field : copied)
                record.set(field, old.value(r, field));
            // The first turn takes d20, c0, d0, i0 and b0, the last d37, c17, d17, i17 and b17.
            // The two runs of d fields do not meet: d18 and d19 are not copied.
            for (int j = 0; j < 18; ++j) {
                const std::string n = std::to_string(j);
                record.set("d" + std::to_string(20 + j), old.value(r, "d" + std::to_string(20 + j)));
                record.set("c" + n, old.value(r, "c" + n));
                record.set("d" + n, old.value(r, "d" + n));
                record.set("i" + n, old.value(r, "i" + n));
                record.set("b" + n, old.value(r, "b" + n));   // an empty rebate leaves the new line's
            }
            record.insert();
        } catch (const Refused& refused) {
            out.refused.push_back(refused.reason);
            continue;
        }
        // Noted only after the insert, so a second old row with the same number is passed over,
        // but one that follows a refused row still gets its try.
        present.insert(*number);
        ++out.added;
    }
}

// Works as takeOverInvoices does, with the name as key. A customer already present keeps the
// present address and other fields, even where the old ones differ.
void takeOverCustomers(const OldTable& old, data::Database& target, TableTakeover& out)
{
    NameSet present;
    for (const auto& row : target.query("SELECT Navn FROM Kunde"))
        present.insert(data::displayText(row.at(0)));
    struct Copy { const char* from; const char* to; };
    // Names are the same on both sides except for one: the old Annet goes into Email.
    static const Copy copied[] = {{"Navn", "Navn"}, {"Adr1", "Adr1"},     {"Adr2", "Adr2"},     {"Postnr", "Postnr"},
                                  {"Sted", "Sted"}, {"Tlf", "Tlf"},       {"Fax", "Fax"},       {"Mob", "Mob"},
                                  {"Annet", "Email"}, {"Betbet", "Betbet"}, {"Kontakt", "Kontakt"}, {"Felt1", "Felt1"}};
    for (std::size_t r = 0; r < old.size(); ++r) {
        const std::string name = old.text(r, "Navn");
        // Trimmed for this test alone; the name is compared and stored with its blanks.
        if (text::trim(name).empty()) {
            out.withoutKey.push_back(static_cast<int>(r) + 1);   // the register keeps no customer without a name
            continue;
        }
        if (present.contains(name)) {
            out.passedOver.push_back(name);
            continue;
        }
        try {
            NewRecord record(target, "Kunde", name);
            for (const Copy& c : copied)
                record.set(c.to, old.value(r, c.from));
            // Every slot of the document list, so that each number keeps its slot.
            for (int j = 0; j < 100; ++j)
                record.set("a" + std::to_string(j), old.value(r, "a" + std::to_string(j)));
            record.insert();
        } catch (const Refused& refused) {
            out.refused.push_back(refused.reason);
            continue;
        }
        present.insert(name);
        ++out.added;
    }
}

// Products lie in the same database as the invoices, so the caller passes the same target for both
// and one transaction covers them. A product already present keeps its present price.
void takeOverProducts(const OldTable& old, data::Database& target, TableTakeover& out)
{
    NameSet present;
    for (const auto& row : target.query("SELECT Produkt FROM Produkter"))
        present.insert(data::displayText(row.at(0)));
    for (std::size_t r = 0; r < old.size(); ++r) {
        const std::string name = old.text(r, "Produkt");
        if (text::trim(name).empty()) {
            out.withoutKey.push_back(static_cast<int>(r) + 1);   // a price list keeps no product without a name
            continue;
        }
        if (present.contains(name)) {
            out.passedOver.push_back(name);
            continue;
        }
        try {
            NewRecord record(target, "Produkter", name);
            for (const char* field : {"Produkt", "Pris", "Antall", "Informasjon", "Innpris"})
                record.set(field, old.value(r, field));
            record.insert();
        } catch (const Refused& refused) {
            out.refused.push_back(refused.reason);
            continue;
        }
        present.insert(name);
        ++out.added;
    }
}

// The old company data over the first vardat record; what kept them from
// it, or "" when they were written.
std::string takeOverSettings(const OldTable& egne, data::Database& target, bool oreFromOld)
{
    // Returned, not thrown: without old company data the invoices, customers and products are
    // still taken over. The text has no full stop, because the report goes on after it with a
    // semicolon.
    if (egne.size() == 0)
        return "Den gamla versionen hade inga företagsuppgifter";
    std::map<std::string, std::string> old;
    for (const char* field : {"Navn",     "Adresse",  "Adresse2", "Postnr",    "Sted",      "Ref",
                              "Telefon",  "Fax",      "Konto",    "Postgiro",  "Org",       "Text1",
                              "Text2",    "Text3",    "Textkred", "TextTilb",  "Textordre", "Textpakk",
                              "Moms",     "Dager",    "momsinst", "Betstand",  "Oresavr",   "fsedelkryss",
                              "Kundenr",  "Bgirokryss", "inkkryss"})
        old[field] = egne.text(0, field);
    const std::map<std::string, std::string> values = settingsFromOldRecord(old, oreFromOld);
    const auto first = target.query("SELECT rowid FROM vardat ORDER BY rowid LIMIT 1");
    // A missing target record is graver than missing old data: it stops the whole run.
    if (first.empty())
        throw Stop{"Filen Varedata.mdb i " + sys::DriveC::shown("C:\\Tavrino") +
                   " har inga företagsuppgifter att skriva över."};
    std::string set;
    std::vector<data::Value> params;
    const std::vector<data::FieldInfo>& fields = target.fields("vardat");
    for (const auto& [field, value] : values) {
        // The names come from settingsFromOldRecord; one that the present table does not have is
        // left out of the update.
        for (const data::FieldInfo& f : fields) {
            if (!data::sameName(f.name, field))
                continue;
            try {
                params.push_back(data::storedValue(f, value));
            } catch (const RuntimeError& e) {
                // Returns before the UPDATE, so one value that does not fit leaves the settings as
                // they were, never half changed.
                return "Fältet " + f.name + " kan inte ta värdet \"" + value + "\" (" + e.message() + ")";
            }
            set += (set.empty() ? "" : ", ") + data::sqlIdentifier(f.name) + " = ?";
        }
    }
    // The rowid belongs to the last mark in the statement, so it must be added after the settings'
    // values.
    params.push_back(first.at(0).at(0));
    target.execute("UPDATE vardat SET " + set + " WHERE rowid = ?", params);
    return {};
}

// An old file of the version: there, a database, with the tables the
// takeover reads.
std::shared_ptr<data::Database> openOld(const std::string& folder, const std::string& name,
                                        std::initializer_list<const char*> tables, const OlderInvoicingVersion& version)
{
    // The path is mapped for opening, while the messages show the folder in the form that
    // DriveC::shown gives.
    const fs::path path = sys::DriveC::map(folder + "\\" + name);
    const std::string where = "Filen " + name + " i " + sys::DriveC::shown(folder);
    switch (data::fileKind(path)) {
    case data::FileKind::Missing:
        throw Stop{"Hittar inte filen " + name + " i " + sys::DriveC::shown(folder) + "."};
    case data::FileKind::Neither:
        throw Stop{where + " kan inte läsas: den är ingen databas som programmet känner."};
    case data::FileKind::Sqlite:
    // An old file may be of either kind, since it is only read. The present files are held to
    // more: a Jet file among them stops the run.
    case data::FileKind::Jet:
        break;
    }
    std::shared_ptr<data::Database> db = data::open(path);
    for (const char* table : tables)
        if (!db->hasTable(table))
            throw Stop{where + " hör inte till Olvenor Version " + version.number + ": tabellen " + table +
                       " saknas."};
    return db;
}

// What is wrong with a present file that cannot take the records, in the
// words a window that opens it uses: no database, a damaged one, or an
// older version's Jet file, which this program only reads.
std::string presentFileFault(const fs::path& live)
{
    // Closed before and after, so that the attempt below opens the file anew and leaves nothing
    // open behind it.
    data::closeFile(live);
    // Stands when the file opens without an error and can be written, though the copying found a
    // fault in it.
    std::string fault = damagedText(live.string());
    try {
        // A read-only database opens without complaint, so refuseWrite is called for the message
        // it raises.
        if (const auto db = data::open(live); db->readOnly())
            db->refuseWrite();
    } catch (const RuntimeError& e) {
        fault = e.message();
    }
    data::closeFile(live);
    return fault;
}

// A copy of a present file, beside it, that goes again unless it took the
// file's place.
struct StagedFile {
    fs::path live;
    fs::path path;
    ~StagedFile()
    {
        // An empty path is the sign that the copy has taken the file's place and is no longer this
        // object's to remove.
        if (path.empty())
            return;
        // Closed first, since Windows does not normally let a file be deleted while it is open.
        // The error code keeps remove from throwing out of a destructor.
        data::closeFile(path);
        std::error_code ec;
        fs::remove(path, ec);
    }
};

} // namespace

// Turns the stored yes or no into "1" or "0" by exact spelling: "Ja" gives "1", "Nei" and an empty
// setting give "0". Another spelling, such as "nEi", gives an empty string, and the invoice field
// is then left unset.
std::string discountInclFromPricesInclVat(const std::string& mvainst)
{
    for (const char* no : {"NEI", "Nei", "nei", "n", "N", ""})
        if (mvainst == no)
            return "0";
    for (const char* yes : {"Ja", "JA", "ja", "Y", "y", "j", "J"})
        if (mvainst == yes)
            return "1";
    return "";
}

// Translates the old company fields to the present names and touches no database. Keys of the
// result are fields of vardat; takeOverSettings writes them.
std::map<std::string, std::string> settingsFromOldRecord(const std::map<std::string, std::string>& egne,
                                                        bool oreFromOld)
{
    // A field missing from the map reads as an empty text, just like one that is there but empty.
    auto old = [&](const char* field) {
        auto it = egne.find(field);
        return it == egne.end() ? std::string() : it->second;
    };
    auto oneOf = [](const std::string& text, std::initializer_list<const char*> words) {
        for (const char* w : words)
            if (text == w)
                return true;
        return false;
    };
    // Used with a denial, so what is not one of these words counts as yes: an empty Betstand gives
    // betbet "Ja". For momsinst and Kundenr it is the other way round, and an empty text gives
    // "Nei".
    const auto noWords = {"neI", "NO", "no", "No", "NEI", "Nei", "nei", "n", "N"};
    // Tick boxes count as set unless empty or "0", so both "1" and "-1" give "Ja".
    auto ticked = [&](const char* field) {
        const std::string v = old(field);
        return !(v.empty() || v == "0");
    };
    auto yesNo = [](bool yes) { return std::string(yes ? "Ja" : "Nei"); };
    // Some values are fixed whatever the old record holds, such as skriver, giro and engtext. ore
    // follows the old Oresavr only when oreFromOld is set, and is "Ja" otherwise.
    return {
        {"Navn", old("Navn")},
        {"Adr1", old("Adresse")},
        {"Adr2", old("Adresse2")},
        {"Postnr", old("Postnr")},
        {"Sted", old("Sted")},
        {"varref", old("Ref")},
        {"Tlf", old("Telefon")},
        {"Fax", old("Fax")},
        {"Konto", old("Konto")},
        {"res7", old("Postgiro")},
        {"Org", old("Org")},
        {"ftext", old("Text1")},
        {"ptext", old("Text2")},
        {"itext", old("Text3")},
        {"ktext", old("Textkred")},
        {"ttext", old("TextTilb")},
        {"otext", old("Textordre")},
        {"patext", old("Textpakk")},
        {"mva", old("Moms")},
        {"dager", old("Dager")},
        {"mvainst", yesNo(oneOf(old("momsinst"), {"jA", "Ja", "JA", "ja", "Y", "y", "j", "J"}))},
        {"betbet", yesNo(!oneOf(old("Betstand"), noWords))},
        {"skriver", "1"},
        {"giro", "Ja"},
        {"ore", oreFromOld ? yesNo(!oneOf(old("Oresavr"), noWords)) : "Ja"},
        {"Freg", yesNo(ticked("fsedelkryss"))},
        {"knr", yesNo(oneOf(old("Kundenr"), {"JA", "ja", "j", "Ja", "J"}))},
        {"res8", yesNo(ticked("Bgirokryss"))},
        {"res1", "Ja"},
        {"res9", yesNo(ticked("inkkryss"))},
        {"res6", "Nei"},
        {"eng", "Nei"},
        {"engtext", "All prices are in US $."},
    };
}

// Runs in two stages. Up to the replacement only copies are written, and a failure gives Refused;
// a failure of the replacement itself gives Failed. Standard exceptions from both stages are
// turned into a result with a reason, so the caller looks at the result.
InvoicingTakeover takeOverInvoicing(const OlderInvoicingVersion& version)
{
    InvoicingTakeover out;
    const std::string folder = version.folder;
    // The old files' tables leave memory once the run is over.
    struct ClosedAfter {
        // Lives outside the try block, so the old files are closed on each way out, and after the
        // block's own handles to them are gone.
        std::string folder;
        ~ClosedAfter()
        {
            for (const char* name : {"FAKT.MDB", "KUNDER.MDB"})
                data::closeFile(sys::DriveC::map(folder + "\\" + name));
        }
    } closedAfter{folder};
    std::vector<StagedFile> staged;
    // Needed, not just faster: if the vector grew, it would copy its elements and destroy the old
    // ones, and their destructors would delete the staged files.
    staged.reserve(3);
    try {
        std::error_code ec;
        // With the error code a folder that cannot be examined counts as missing and gives this
        // message, not an exception.
        if (!fs::is_directory(sys::DriveC::map(folder), ec))
            throw Stop{"Hittar inte mappen " + sys::DriveC::shown(folder) + ", där Olvenor Version " +
                       version.number + " har sina data. Är den versionen installerad på den här datorn?"};
        auto fakt = openOld(folder, "FAKT.MDB", {"fakt", "Produkter", "egne"}, version);
        auto kunder = openOld(folder, "KUNDER.MDB", {"Kunde"}, version);
        // The four tables are read whole here, before the first present file is copied.
        const OldTable oldInvoices(*fakt, "fakt", "FAKT.MDB");
        const OldTable oldProducts(*fakt, "Produkter", "FAKT.MDB");
        const OldTable oldCompany(*fakt, "egne", "FAKT.MDB");
        const OldTable oldCustomers(*kunder, "Kunde", "KUNDER.MDB");

        // Copies of the present files take the records.
        for (const char* name : {"fakt.mdb", "kunder.mdb", "Varedata.mdb"}) {
            const fs::path live = sys::DriveC::map(std::string("c:\\Tavrino\\") + name);
            if (!fs::exists(live, ec))
                throw Stop{"Hittar inte filen " + std::string(name) + " i " + sys::DriveC::shown("C:\\Tavrino") + "."};
            // Entered before the copy is made. The temporary passed to push_back has the same path
            // and removes that file when it is destroyed, so a copy written earlier would be lost.
            staged.push_back({live, sys::workPath(live.parent_path(), live.filename().string(), "ny")});
            // A present file that is damaged, no database or a Jet file is
            // named as itself, never as the copy that would have taken the
            // records, and in the words the windows that open it use: the
            // run's one box says what is wrong with it.
            if (const data::FileKind kind = data::fileKind(live);
                kind == data::FileKind::Neither || kind == data::FileKind::Jet)
                throw Stop{presentFileFault(live)};
            switch (data::backupCheckedFile(live, staged.back().path).fault) {
            case data::FileFault::None:
                break;
            case data::FileFault::NotADatabase:
            case data::FileFault::Missing:
                throw Stop{presentFileFault(live)};
            case data::FileFault::Damaged:
                throw Stop{damagedText(live.string())};
            }
        }
        // The indexes follow the order of the names in the loop above: invoices, customers,
        // settings.
        auto invoicing = data::open(staged[0].path);
        auto customers = data::open(staged[1].path);
        auto settings = data::open(staged[2].path);
        {
            // The inner block ends the transactions before the copies are closed. A throw leaves
            // it with no commit for what is still open.
            data::Transaction invoicingScope(*invoicing);
            data::Transaction customersScope(*customers);
            data::Transaction settingsScope(*settings);
            // The invoices follow the settings in force before the run.
            const auto first = settings->query("SELECT mvainst FROM vardat ORDER BY rowid LIMIT 1");
            // Read before takeOverSettings changes it. A present "Ja" makes the added invoices
            // carry "1" in Rabatt inkl, whatever the old company record says.
            const std::string mvainst = first.empty() ? std::string() : data::displayText(first.at(0).at(0));
            takeOverInvoices(oldInvoices, *invoicing, discountInclFromPricesInclVat(mvainst), out.invoices);
            takeOverCustomers(oldCustomers, *customers, out.customers);
            takeOverProducts(oldProducts, *invoicing, out.products);
            out.settingsKeptBecause = takeOverSettings(oldCompany, *settings, version.oreFromOld);
            // An empty reason is the sign that the settings were written.
            out.settingsTakenOver = out.settingsKeptBecause.empty();
            // Committed one after another at the end. Should a later one fail, the run is refused
            // and the copies are deleted, so the present files do not end up out of step.
            invoicingScope.commit();
            customersScope.commit();
            settingsScope.commit();
        }
        // The copies must be closed before they can be moved into place.
        for (StagedFile& s : staged)
            data::closeFile(s.path);
    } catch (const Stop& stop) {
        // On return the destructors delete the copies. Counts gathered so far may remain in the
        // result, but the report uses just the reason when the result is not Done.
        out.result = InvoicingTakeover::Result::Refused;
        out.reason = stop.reason;
        return out;
    } catch (const std::exception& e) {
        out.result = InvoicingTakeover::Result::Refused;
        out.reason = userMessage(e);
        return out;
    }

    std::vector<backup::Replacement> files;
    // Each entry pairs a copy with the file it replaces and the name under which the previous file
    // is kept.
    for (StagedFile& s : staged)
        files.push_back({s.path, s.live, data::keptName(s.live)});
    try {
        // The three go in one call, as the new records and settings belong together. The report of
        // a failure says that nothing has changed, and relies on this call for that.
        backup::replaceAll(files, "Överföringen av fakturor m.m.");
    } catch (const std::exception& e) {
        // Starts the result afresh, so that the counts of records added to the discarded copies do
        // not go out with it.
        out = InvoicingTakeover{};
        out.result = InvoicingTakeover::Result::Failed;
        out.reason = userMessage(e);
        return out;
    }
    // Without this the destructors would still treat the work paths as copies to close and remove.
    for (StagedFile& s : staged)
        s.path.clear();   // in place now
    for (const backup::Replacement& f : files)
        out.kept.push_back(f.keepAs.string());
    out.result = InvoicingTakeover::Result::Done;
    return out;
}

namespace {

// "1, 2, 3" and, past the first 40, how many more.
std::string keys(const std::vector<std::string>& passed, const char* between = ", ")
{
    constexpr std::size_t kShown = 40;
    std::string out;
    for (std::size_t i = 0; i < passed.size() && i < kShown; ++i)
        out += (out.empty() ? "" : between) + passed[i];
    // 43 entries give the first 40 and " och 3 till"; exactly 40 give no such ending.
    if (passed.size() > kShown)
        out += " och " + std::to_string(passed.size() - kShown) + " till";
    return out;
}

// Writes one table's line, with a part for each list that is not empty. Five added and two passed
// over give "Fakturor: 5 tillagda. Fanns redan och fördes inte över (2): 101, 102."
std::string tableLine(const char* what, const char* keyName, const TableTakeover& t)
{
    std::string line = std::string(what) + ": " + std::to_string(t.added) + " tillagda.";
    if (!t.passedOver.empty())
        line += " Fanns redan och fördes inte över (" + std::to_string(t.passedOver.size()) + "): " +
                keys(t.passedOver) + ".";
    // Parted by semicolons, because a reason is a phrase that may hold commas itself.
    if (!t.refused.empty())
        line += " Kunde inte föras över (" + std::to_string(t.refused.size()) + "): " + keys(t.refused, "; ") + ".";
    if (!t.withoutKey.empty()) {
        std::vector<std::string> rows;
        for (int r : t.withoutKey)
            rows.push_back(std::to_string(r));
        line += std::string(" Utan ") + keyName + " och därför inte överförda (post nr i den gamla tabellen): " +
                keys(rows) + ".";
    }
    return line;
}

} // namespace

// Gives the text for the run's one message. Unless the result is Done, that is the reason and the
// line that nothing has changed; otherwise a line per table, what became of the settings, and the
// names of the kept files.
std::string takeoverReport(const InvoicingTakeover& takeover, const OlderInvoicingVersion& version)
{
    if (takeover.result != InvoicingTakeover::Result::Done)
        return takeover.reason + "\n\nInget har ändrats.";
    std::string text = "Överföringen från Olvenor Version " + std::string(version.number) + " är klar.\n\n" +
                       tableLine("Fakturor", "nummer", takeover.invoices) + "\n" + tableLine("Kunder", "namn", takeover.customers) +
                       "\n" + tableLine("Produkter", "namn", takeover.products) + "\n\n" +
                       (takeover.settingsTakenOver
                            ? "Företagsuppgifterna har förts över till det första företaget."
                            : takeover.settingsKeptBecause + "; inställningarna är som förut.");
    if (!takeover.kept.empty())
        text += "\n\nDe tidigare filerna finns kvar som " + listed(takeover.kept) + ".";
    return text;
}

} // namespace zk::upgrade
