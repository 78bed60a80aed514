// The other program of the walk of two programs and the ledger of what it
// committed (second_program.h; the rules in monkey.h).
#include "monkey/second_program.h"
#include "monkey/random_choice.h"

#include "platform/data/data_control.h"
#include "platform/forms/dialogs.h"
#include "platform/system/errors.h"
#include "platform/system/text.h"
#include "support/storage_faults.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

namespace zk::monkey {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using data::Value;

namespace {

std::string upper(std::string s)
{
    for (char& c : s)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// A value as a text, for comparing values the two programs stored in
// different kinds (a number into a text field) and for the reports.
std::string asText(const Value& v)
{
    if (const auto* s = std::get_if<std::string>(&v))
        return *s;
    if (const auto* i = std::get_if<std::int64_t>(&v))
        return std::to_string(*i);
    if (const auto* d = std::get_if<double>(&v)) {
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%.15g", *d);
        return buffer;
    }
    return "";
}

std::optional<double> numberOf(const Value& v)
{
    if (const auto* i = std::get_if<std::int64_t>(&v))
        return static_cast<double>(*i);
    if (const auto* d = std::get_if<double>(&v))
        return *d;
    return std::nullopt;
}

// A text as a number, read with a comma or a point for decimals.
std::optional<double> numberIn(std::string text)
{
    text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
    std::replace(text.begin(), text.end(), ',', '.');
    if (text.empty())
        return std::nullopt;
    char* end = nullptr;
    const double d = std::strtod(text.c_str(), &end);
    return end && *end == '\0' ? std::optional<double>(d) : std::nullopt;
}

bool sameValue(const Value& a, const Value& b)
{
    const auto x = numberOf(a), y = numberOf(b);
    if (x && y)
        return std::fabs(*x - *y) < 1e-9;
    return asText(a) == asText(b);
}

// Whether a control's text shows the value: the same text, or the same
// number however the control writes it.
bool shows(const std::string& text, const Value& v)
{
    if (text == asText(v) || text == data::displayText(v))
        return true;
    const auto shown = numberIn(text);
    const auto stored = numberOf(v) ? numberOf(v) : numberIn(asText(v));
    return shown && stored && std::fabs(*shown - *stored) < 1e-6;
}

std::string quotedValue(const Value& v)
{
    if (data::isNull(v))
        return "Null";
    return std::get_if<std::string>(&v) ? "\"" + asText(v) + "\"" : asText(v);
}

bool looksLikeNumber(const std::string& s)
{
    std::size_t i = s[0] == '-' ? 1 : 0, digits = 0, marks = 0;
    for (; i < s.size(); ++i) {
        if (std::isdigit(static_cast<unsigned char>(s[i])))
            ++digits;
        else if ((s[i] == ',' || s[i] == '.') && ++marks == 1)
            continue;
        else
            return false;
    }
    return digits > 0;
}

bool looksLikeDate(const std::string& s)
{
    return s.size() == 10 && s[4] == '-' && s[7] == '-' && std::isdigit(static_cast<unsigned char>(s[0])) &&
           std::isdigit(static_cast<unsigned char>(s[5])) && std::isdigit(static_cast<unsigned char>(s[8]));
}

// Tables whose rows the program fills anew for each use: no other program
// keeps anything there.
bool isWorkTable(const std::string& table)
{
    const std::string t = upper(table);
    return t == "FORFALLET" || t == "STATISTIKK" || t == "FOLGUPP";
}

const FileLook::Column* columnNamed(const std::vector<FileLook::Column>& columns, const std::string& name)
{
    for (const FileLook::Column& c : columns)
        if (data::sameName(c.name, name))
            return &c;
    return nullptr;
}

// The field by which a record of the table is known, where records are
// added and deleted one by one: its unique field, or the name or number
// the windows find it by. "" for a table of fixed records (settings, the
// stock locations' names, one-record tables) and of lines.
std::string keyOf(const std::string& table, const std::vector<FileLook::Column>& columns)
{
    const std::string t = upper(table);
    if (t == "VARDAT" || t == "MAIL" || t == "NAVN" || t == "EGNE" || t == "VALUTA")
        return "";
    for (const FileLook::Column& c : columns)
        if (c.unique)
            return c.name;
    const char* known = t == "FAKT" ? "Fakturanr" : t == "PRODUKTER" ? "Produkt"
                      : t.rfind("LAGER", 0) == 0 ? "Vare" : nullptr;
    return known && columnNamed(columns, known) ? known : "";
}

// Whether the field is worked out from other fields of its record: a
// document's totals, which the editors work out from its lines and store
// with them whenever they write the document. A program stores them as
// the sums of the lines it stores, never on their own, so the other program
// leaves them as they are.
bool isWorkedOut(const std::string& table, const std::string& field)
{
    if (upper(table) != "FAKT")
        return false;
    for (const char* total : {"Pris eks", "Pris inkl", "Moms", "Rabatt inkl", "Rabatt eks"})
        if (data::sameName(field, total))
            return true;
    return false;
}

// Whether the text is a number, a date or a time: what a program works out
// (a counter, a sum, a due date) as well as what a user types.
bool isWorkedOutKind(const std::string& s)
{
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char ch) {
        return std::isdigit(static_cast<unsigned char>(ch)) || ch == '-' || ch == '.' || ch == ',' || ch == ':' ||
               ch == ' ';
    });
}

bool isTextKind(const FileLook::Column& c)
{
    return c.kind == FileLook::Column::Kind::Text || c.kind == FileLook::Column::Kind::Date;
}

// Whether the field is the price or the VAT of a document's line that holds
// neither a text nor a quantity: the editors show such a line empty and
// store it so, so no program keeps a price or a VAT in it.
bool isOfIdleLine(const std::string& table, const std::string& field, const std::vector<FileLook::Column>& columns,
                  const std::vector<Value>& row)
{
    if (upper(table) != "FAKT")
        return false;
    constexpr int kLines = 18;
    auto at = [&](const std::string& name) -> const Value* {
        const FileLook::Column* c = columnNamed(columns, name);
        const std::size_t i = c ? static_cast<std::size_t>(c - columns.data()) : row.size();
        return i < row.size() ? &row[i] : nullptr;
    };
    auto empty = [](const Value* v) {
        return !v || data::isNull(*v) || asText(*v).empty() || (numberOf(*v) && *numberOf(*v) == 0);
    };
    for (int line = 0; line < kLines; ++line) {
        const std::string n = std::to_string(line);
        if (!data::sameName(field, "c" + n) && !data::sameName(field, "d" + std::to_string(20 + line)))
            continue;
        return empty(at("i" + n)) && empty(at("d" + n));
    }
    return false;
}

std::string describeRow(const std::string& table, std::int64_t row, const std::string& file)
{
    return table + " row " + std::to_string(row) + " of " + file;
}

// Whether the field's file may refuse the text a window writes into it: too
// long, empty where a value is required, or no plain number (or date) where
// one is wanted. A window's record whose write is refused keeps the
// behaviour of its data control (a close may drop the typing, told).
bool mayBeRefused(const FileLook::Column& c, const std::string& text)
{
    using K = FileLook::Column::Kind;
    if (c.required && text.empty())
        return true;
    switch (c.kind) {
    case K::Text: return text::length(text) > c.size;
    case K::Date: return !text.empty() && !looksLikeDate(text);
    case K::Bytes:
    case K::Counter: return true;
    default: break;
    }
    if (text.empty())
        return false;
    std::size_t i = text[0] == '-' ? 1 : 0, digits = 0;
    bool comma = false;
    for (; i < text.size(); ++i) {
        if (std::isdigit(static_cast<unsigned char>(text[i])))
            ++digits;
        else if (text[i] == ',' && !comma && c.kind == K::Real)
            comma = true;
        else
            return true;
    }
    if (digits == 0 || digits > 15)
        return true;
    const double n = std::fabs(std::strtod(text.c_str(), nullptr));
    return (c.kind == K::SmallWhole && n > 32767) || (c.kind == K::Whole && !c.big && n > 2147483647.0);
}

// The text a bound control shows, and whether its value was changed since
// the record filled it.
struct BoundText {
    std::string field;
    const forms::Control* control = nullptr;
    std::string name;      // the control's name and index, for the reports
    std::string text;
    bool typed = false;
    bool box = false;      // a text box (the control may be gone since: compare its address only)
};

std::string nameOf(const forms::Control& c)
{
    return c.name() + (c.index() >= 0 ? "(" + std::to_string(c.index()) + ")" : "");
}

std::vector<BoundText> boundTexts(forms::Form& form, const data::DataControl& dc)
{
    std::vector<BoundText> out;
    const forms::DataSource* source = &dc;
    for (forms::Control* c : form.controls()) {
        const forms::Binding* b = c->binding();
        if (!b || b->source != source)
            continue;
        BoundText t{b->field, c, nameOf(*c), "", b->dataChanged, c->kind() == forms::ControlKind::TextBox};
        switch (c->kind()) {
        case forms::ControlKind::TextBox: t.text = static_cast<forms::TextBox*>(c)->text(); break;
        case forms::ControlKind::Label: t.text = static_cast<forms::Label*>(c)->caption(); break;
        case forms::ControlKind::CheckBox: t.text = std::to_string(static_cast<forms::CheckBox*>(c)->value()); break;
        case forms::ControlKind::ComboBox: t.text = static_cast<forms::ComboBox*>(c)->text(); break;
        default: continue;
        }
        out.push_back(std::move(t));
    }
    return out;
}

// Steps whose window drops a change typed into it by its own rule, told by
// a control shown before the step: the user chose to drop it.
struct Abandoning {
    const char* form;
    const char* control;
    const char* shownBefore;
};
constexpr Abandoning kAbandoning[] = {
    {"Form13", "Command7", "Text1"},   // the price list's "Tillbaka" with its panel open
};

// Boxes a window's save leaves out by its own rule while another box of
// the same index is empty: what is typed there is stored by no save, as a
// new record neither. A time list's line without an activity stores no
// date and no type.
struct LeftOut {
    const char* form;
    const char* box;
    const char* emptyBox;
};
constexpr LeftOut kLeftOut[] = {
    {"Form105", "c", "g"},
    {"Form105", "e", "g"},
};

// Whether the window's save leaves out the box typed into, as the boxes
// showed at the question.
bool leftOutBySave(const std::string& form, const std::string& box,
                   const std::vector<std::pair<std::string, std::string>>& boxes)
{
    const std::size_t open = box.find('(');
    if (open == std::string::npos)
        return false;
    for (const LeftOut& l : kLeftOut) {
        if (form != l.form || box.compare(0, open, l.box) != 0 || open != std::char_traits<char>::length(l.box))
            continue;
        const std::string other = l.emptyBox + box.substr(open);
        for (const auto& [name, text] : boxes)
            if (name == other && text.empty())
                return true;
    }
    return false;
}

// Steps that delete the records of a table whose numbers lie in a range:
// the demonstration invoices' removal deletes invoices 1 to 4.
struct DeletingByKey {
    const char* form;
    const char* control;
    const char* table;
    const char* key;
    double from, to;
};
constexpr DeletingByKey kDeletingByKey[] = {
    {"Form4000", "Command2", "fakt", "Fakturanr", 1, 4},
};

// Steps that delete the records a window holds: "Töm lagret" deletes every
// item its window holds but the first. A record a window held is the
// user's to delete by them, the other program's among them; one it made
// since the window read its register stays.
struct Emptying {
    const char* form;
    const char* control;
};
constexpr Emptying kEmptying[] = {
    {"FormMsgF66", "Command2"},
};

bool isQuestion(const std::string& prompt)
{
    return prompt.rfind(kChangedElsewhereText, 0) == 0 || prompt.rfind(kRemovedElsewhereText, 0) == 0;
}

} // namespace

// ------------------------------------------------------------ FileLook

FileLook::FileLook(fs::path root) : root_(std::move(root)) {}

FileLook::~FileLook()
{
    for (auto& [file, c] : files_)
        sqlite3_close_v2(c.db);
}

std::string FileLook::key(const std::string& file)
{
    std::string k = file;
    std::replace(k.begin(), k.end(), '\\', '/');
    for (char& c : k)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return k;
}

std::string FileLook::keyOf(const fs::path& path) const
{
    const fs::path relative = path.lexically_normal().lexically_relative(root_.lexically_normal());
    if (relative.empty() || *relative.begin() == "..")
        return "";
    return key(relative.generic_string());
}

fs::path FileLook::path(const std::string& file) const
{
    // Each part of the name as it is spelled on the disk.
    fs::path at = root_;
    std::string rest = key(file);
    while (!rest.empty()) {
        const std::size_t slash = rest.find('/');
        const std::string part = rest.substr(0, slash);
        rest = slash == std::string::npos ? "" : rest.substr(slash + 1);
        fs::path found = at / part;
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(at, ec))
            if (key(entry.path().filename().string()) == part) {
                found = entry.path();
                break;
            }
        at = found;
    }
    return at;
}

FileLook::Connection* FileLook::connection(const std::string& file)
{
    const std::string k = key(file);
    Connection& c = files_[k];
    if (c.path.empty())
        c.path = path(k);
    struct stat st {};
    if (::stat(c.path.c_str(), &st) != 0) {
        if (c.db)
            sqlite3_close_v2(c.db);
        c.db = nullptr;
        c.path.clear();
        return nullptr;
    }
    if (!c.db || st.st_ino != c.inode || st.st_dev != c.device) {
        if (c.db)
            sqlite3_close_v2(c.db);
        c.db = nullptr;
        c.columns.clear();
        if (sqlite3_open_v2(c.path.c_str(), &c.db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
            sqlite3_close_v2(c.db);
            c.db = nullptr;
            return nullptr;
        }
        data::addSwedishCollation(c.db);
        c.inode = st.st_ino;
        c.device = st.st_dev;
        c.opening = ++openings_;
    }
    return &c;
}

FileLook::Version FileLook::version(const std::string& file)
{
    Connection* c = connection(file);
    if (!c)
        return {0, 0};
    sqlite3_stmt* st = nullptr;
    std::int64_t v = -1;
    if (sqlite3_prepare_v2(c->db, "PRAGMA data_version", -1, &st, nullptr) == SQLITE_OK &&
        sqlite3_step(st) == SQLITE_ROW)
        v = sqlite3_column_int64(st, 0);
    sqlite3_finalize(st);
    return {c->opening, v};
}

std::uint64_t FileLook::opening(const std::string& file)
{
    Connection* c = connection(file);
    return c ? c->opening : 0;
}

std::vector<std::vector<Value>> FileLook::query(const std::string& file, const std::string& sql,
                                                const std::vector<Value>& args)
{
    std::vector<std::vector<Value>> rows;
    Connection* c = connection(file);
    if (!c)
        return rows;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(c->db, sql.c_str(), -1, &st, nullptr) != SQLITE_OK) {
        sqlite3_finalize(st);
        return rows;
    }
    for (std::size_t i = 0; i < args.size(); ++i) {
        const int at = static_cast<int>(i + 1);
        if (const auto* s = std::get_if<std::string>(&args[i]))
            sqlite3_bind_text(st, at, s->data(), static_cast<int>(s->size()), SQLITE_TRANSIENT);
        else if (const auto* w = std::get_if<std::int64_t>(&args[i]))
            sqlite3_bind_int64(st, at, *w);
        else if (const auto* d = std::get_if<double>(&args[i]))
            sqlite3_bind_double(st, at, *d);
        else
            sqlite3_bind_null(st, at);
    }
    while (sqlite3_step(st) == SQLITE_ROW) {
        std::vector<Value> row;
        for (int i = 0; i < sqlite3_column_count(st); ++i) {
            switch (sqlite3_column_type(st, i)) {
            case SQLITE_INTEGER: row.emplace_back(static_cast<std::int64_t>(sqlite3_column_int64(st, i))); break;
            case SQLITE_FLOAT: row.emplace_back(sqlite3_column_double(st, i)); break;
            case SQLITE_TEXT:
                row.emplace_back(std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, i)),
                                             static_cast<std::size_t>(sqlite3_column_bytes(st, i))));
                break;
            case SQLITE_BLOB: row.emplace_back(data::Blob{}); break;
            default: row.emplace_back(std::monostate{}); break;
            }
        }
        rows.push_back(std::move(row));
    }
    sqlite3_finalize(st);
    return rows;
}

const std::vector<FileLook::Column>& FileLook::columns(const std::string& file, const std::string& table)
{
    static const std::vector<Column> none;
    Connection* c = connection(file);
    if (!c)
        return none;
    auto known = c->columns.find(upper(table));
    if (known != c->columns.end())
        return known->second;
    std::vector<Column> out;
    const std::string name = data::sqlIdentifier(table);
    for (const auto& row : query(file, "PRAGMA table_info(" + name + ")")) {
        if (row.size() < 6)
            continue;
        Column col;
        col.name = asText(row[1]);
        const std::string type = upper(asText(row[2]));
        const bool primary = asText(row[5]) != "0";
        col.required = type.find("REQUIRED") != std::string::npos;
        using K = Column::Kind;
        if (primary && type.find("INTEGER") != std::string::npos)
            col.kind = K::Counter;
        else if (type.find("BLOB") != std::string::npos || type.find("BINARY") != std::string::npos)
            col.kind = K::Bytes;
        else if (type.find("MEMO") != std::string::npos)
            col.size = 65535;
        else if (type.find("DATE") != std::string::npos)
            col.kind = K::Date;
        else if (type.find("TEXT") != std::string::npos) {
            const std::size_t open = type.find('(');
            col.size = open == std::string::npos ? 255 : std::atoi(type.c_str() + open + 1);
        } else if (type.find("BIGINT") != std::string::npos) {
            col.kind = K::Whole;
            col.big = true;
        } else if (type.find("LONG") != std::string::npos)
            col.kind = K::Whole;
        else if (type.find("INTEGER") != std::string::npos || type.find("BYTE") != std::string::npos ||
                 type.find("BOOLEAN") != std::string::npos)
            col.kind = K::SmallWhole;
        else if (type.find("DOUBLE") != std::string::npos || type.find("SINGLE") != std::string::npos ||
                 type.find("CURRENCY") != std::string::npos)
            col.kind = K::Real;
        out.push_back(col);
    }
    for (const auto& index : query(file, "PRAGMA index_list(" + name + ")")) {
        if (index.size() < 3 || asText(index[2]) != "1")
            continue;
        const auto parts = query(file, "PRAGMA index_info(" + data::sqlIdentifier(asText(index[1])) + ")");
        if (parts.size() != 1 || parts[0].size() < 3)
            continue;
        for (Column& col : out)
            if (data::sameName(col.name, asText(parts[0][2])))
                col.unique = true;
    }
    return c->columns[upper(table)] = std::move(out);
}

std::vector<std::string> FileLook::dataFiles()
{
    std::vector<std::string> out;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(root_, ec); it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        const std::string k = keyOf(it->path());
        if (k.rfind("tavrino_backup", 0) == 0 || it->path().filename().string()[0] == '.') {
            if (it->is_directory())
                it.disable_recursion_pending();
            continue;
        }
        if (k.size() > 4 && k.ends_with(".mdb") && k.find("postnr") == std::string::npos)
            out.push_back(k);
    }
    std::sort(out.begin(), out.end());
    return out;
}

bool FileLook::standsElsewhere(const std::string& text, const std::string& file, const std::string& table,
                               std::int64_t row, const std::string& field)
{
    for (const std::string& f : dataFiles()) {
        for (const auto& t : query(f, "SELECT name FROM sqlite_master WHERE type = 'table'")) {
            const std::string name = asText(t[0]);
            for (const Column& c : columns(f, name)) {
                if (!isTextKind(c))
                    continue;
                for (const auto& hit : query(f,
                                             "SELECT rowid FROM " + data::sqlIdentifier(name) + " WHERE " +
                                                 data::sqlIdentifier(c.name) + " = ? LIMIT 2",
                                             {text})) {
                    const bool same = f == key(file) && data::sameName(name, table) && data::sameName(c.name, field) &&
                                      sameValue(hit[0], Value{row});
                    if (!same)
                        return true;
                }
            }
        }
    }
    return false;
}

std::vector<ShownRecord> shownRecords(forms::Application& app, const FileLook& look)
{
    std::vector<ShownRecord> out;
    for (forms::Form* f : app.loadedForms())
        for (forms::Control* c : f->controls()) {
            if (c->kind() != forms::ControlKind::Data)
                continue;
            auto* dc = static_cast<data::DataControl*>(c);
            if (!dc->isOpen())
                continue;
            data::Recordset& rs = dc->recordset();
            ShownRecord r{f, dc, look.keyOf(rs.database().path()), rs.table(), 0, dc->hasUnwrittenChanges()};
            if (r.file.empty() || r.table.empty())
                continue;
            if (rs.editMode() != data::EditMode::AddNew && rs.hasCurrent())
                r.row = rs.bookmark();
            out.push_back(std::move(r));
        }
    return out;
}

// ------------------------------------------------------------ SecondProgram

SecondProgram::SecondProgram(FileLook& look) : look_(&look) {}
SecondProgram::~SecondProgram() = default;

void SecondProgram::restartOn(FileLook& look)
{
    process_.reset();
    look_ = &look;
    held_.reset();
    heldBefore_.clear();
}

test::OtherProgram& SecondProgram::process()
{
    if (!process_) {
        // The process starts on a file it keeps open, the first one asked for
        // (use) names the file of each action.
        process_ = std::make_unique<test::OtherProgram>(look_->path("Tavrino/fakt.mdb"));
    }
    return *process_;
}

std::optional<OtherAction> SecondProgram::next(std::mt19937_64& rng, forms::Application& app, std::size_t events)
{
    if (held_) {
        if (events < holdEnds_)
            return std::nullopt;
        OtherAction release;
        release.kind = OtherAction::Kind::Release;
        release.file = held_->file;
        release.table = held_->table;
        return release;
    }
    if (events >= stretchEnds_) {
        // Long stretches of rest, the first short, and stretches of work.
        const bool first = stretchEnds_ == 0;
        busy_ = !busy_ && !first;
        stretchEnds_ = events + static_cast<std::size_t>(first ? between(rng, 20, 200)
                                                         : busy_ ? between(rng, 100, 1000)
                                                                 : between(rng, 300, 3000));
    }
    if (!busy_ || between(rng, 0, 5) != 0)
        return std::nullopt;
    auto action = choose(rng, app);
    if (action && action->kind == OtherAction::Kind::Hold)
        holdEnds_ = events + static_cast<std::size_t>(between(rng, 5, 300));
    return action;
}

std::optional<data::Value> SecondProgram::newValue(std::mt19937_64& rng, const std::string& file,
                                                   const std::string& table, const FileLook::Column& column,
                                                   const Value& now)
{
    using K = FileLook::Column::Kind;
    if (column.unique || column.kind == K::Counter || column.kind == K::Bytes)
        return std::nullopt;
    const std::string t = data::sqlIdentifier(table), c = data::sqlIdentifier(column.name);
    // The values other records hold: another program writes what this
    // program's windows would.
    std::vector<Value> others;
    for (auto& row : look_->query(file, "SELECT DISTINCT " + c + " FROM " + t + " WHERE " + c + " IS NOT NULL AND " +
                                           c + " <> '' LIMIT 40"))
        if (!sameValue(row[0], now))
            others.push_back(row[0]);
    auto fits = [&](const std::string& s) -> std::optional<Value> {
        if (text::length(s) > column.size || s == asText(now))
            return std::nullopt;
        return Value{s};
    };
    switch (column.kind) {
    case K::Date: {
        char buffer[16];
        std::snprintf(buffer, sizeof buffer, "2026-%02d-%02d", between(rng, 1, 12), between(rng, 1, 28));
        return fits(buffer);
    }
    case K::Text: {
        if (others.empty() && asText(now).empty())
            return std::nullopt;   // a field no record uses: what it takes is not known
        std::vector<std::string> seen;
        for (const Value& v : others)
            seen.push_back(asText(v));
        if (!asText(now).empty())
            seen.push_back(asText(now));
        // What most records hold: the walk's own typing may have stored
        // a word where the windows store a number.
        auto most = [&](auto is) {
            return static_cast<double>(std::count_if(seen.begin(), seen.end(), is)) >= 0.6 * static_cast<double>(seen.size());
        };
        const bool numbers = most(looksLikeNumber);
        const bool dates = most(looksLikeDate);
        const bool codes = most([](const std::string& s) { return s.size() <= 4; });
        if (dates) {
            char buffer[16];
            std::snprintf(buffer, sizeof buffer, "2026-%02d-%02d", between(rng, 1, 12), between(rng, 1, 28));
            return fits(buffer);
        }
        if (codes)
            return others.empty() ? std::nullopt : std::optional<Value>(pick(rng, others));
        if (numbers) {
            const bool decimals = std::any_of(seen.begin(), seen.end(),
                                              [](const std::string& s) { return s.find(',') != std::string::npos; });
            std::string n = std::to_string(between(rng, 1, 9999));
            if (decimals)
                n += "," + std::to_string(between(rng, 1, 9) * 10);
            return fits(n);
        }
        const std::string made = std::to_string(++made_);
        if (auto v = fits("Annat " + made))
            return v;
        return fits("A" + made);
    }
    case K::SmallWhole:
        return others.empty() ? std::nullopt : std::optional<Value>(pick(rng, others));
    case K::Whole:
        if (!others.empty() && between(rng, 0, 1) == 0)
            return pick(rng, others);
        return Value{static_cast<std::int64_t>(between(rng, 1, 999)) * (column.big ? 10000 : 1)};
    case K::Real:
        return Value{between(rng, 1, 999) + 0.5};
    default:
        return std::nullopt;
    }
}

std::optional<OtherAction> SecondProgram::choose(std::mt19937_64& rng, forms::Application& app)
{
    std::vector<ShownRecord> shown;
    for (ShownRecord& r : shownRecords(app, *look_))
        if (!isWorkTable(r.table) && r.file.find("postnr") == std::string::npos)
            shown.push_back(std::move(r));
    if (shown.empty())
        return std::nullopt;
    const ShownRecord& s = pick(rng, shown);
    const auto& columns = look_->columns(s.file, s.table);
    if (columns.empty())
        return std::nullopt;
    const std::string t = data::sqlIdentifier(s.table);
    const auto counted = look_->query(s.file, "SELECT COUNT(*) FROM " + t);
    const int rows = counted.empty() ? 0 : static_cast<int>(numberOf(counted[0][0]).value_or(0));
    std::int64_t row = s.row;
    if (rows > 0 && (row == 0 || between(rng, 0, 9) < 3)) {
        const auto at = look_->query(s.file, "SELECT rowid FROM " + t + " LIMIT 1 OFFSET ?",
                                    {Value{static_cast<std::int64_t>(between(rng, 0, rows - 1))}});
        if (!at.empty())
            row = static_cast<std::int64_t>(numberOf(at[0][0]).value_or(0));
    }
    const std::string key = keyOf(s.table, columns);
    OtherAction a;
    a.file = s.file;
    a.table = s.table;
    a.row = row;
    const int roll = between(rng, 0, 99);
    if (roll < 12 && !key.empty() && row != 0) {
        a.kind = OtherAction::Kind::Add;
        a.field = key;
        const FileLook::Column* k = columnNamed(columns, key);
        if (k && isTextKind(*k)) {
            const std::string made = std::to_string(++made_);
            const std::string name = text::length("Annat " + made) <= k->size ? "Annat " + made : "A" + made;
            a.value = Value{name};
        }
        return a;
    }
    if (roll < 20 && !key.empty() && row != 0 && rows > 4) {
        a.kind = OtherAction::Kind::Delete;
        return a;
    }
    if (row == 0)
        return std::nullopt;
    a.kind = roll < 85 ? OtherAction::Kind::Change : OtherAction::Kind::Hold;
    // Mostly a field the window shows.
    std::vector<std::string> bound;
    for (const auto& b : boundTexts(*s.form, *s.control))
        bound.push_back(b.field);
    const auto now = look_->query(s.file, "SELECT * FROM " + t + " WHERE rowid = ?", {Value{row}});
    if (now.empty())
        return std::nullopt;
    for (int attempt = 0; attempt < 8; ++attempt) {
        std::string field = !bound.empty() && between(rng, 0, 9) < 6 ? pick(rng, bound) : pick(rng, columns).name;
        const FileLook::Column* column = columnNamed(columns, field);
        if (!column || data::sameName(field, key) || isWorkedOut(s.table, field) ||
            isOfIdleLine(s.table, field, columns, now[0]))
            continue;
        const std::size_t at = static_cast<std::size_t>(column - columns.data());
        if (at >= now[0].size())
            continue;
        if (auto v = newValue(rng, s.file, s.table, *column, now[0][at])) {
            a.field = column->name;
            a.value = *v;
            return a;
        }
    }
    return std::nullopt;
}

SecondProgram::Outcome SecondProgram::perform(const OtherAction& a)
{
    Outcome out;
    test::OtherProgram& p = process();
    const std::string t = data::sqlIdentifier(a.table);
    auto busy = [&](int rc) { out.refusedBusy = rc == SQLITE_BUSY || rc == SQLITE_LOCKED; };
    auto readBefore = [&] {
        const auto& columns = look_->columns(a.file, a.table);
        const auto row = look_->query(a.file, "SELECT * FROM " + t + " WHERE rowid = ?", {Value{a.row}});
        if (!row.empty())
            for (std::size_t i = 0; i < columns.size() && i < row[0].size(); ++i)
                out.before[columns[i].name] = row[0][i];
    };
    const std::string change = "UPDATE " + t + " SET " + data::sqlIdentifier(a.field) + " = ? WHERE rowid = ?";
    if (a.kind == OtherAction::Kind::Release) {
        if (!held_)
            return out;
        const test::OtherProgram::Outcome done = p.execute("COMMIT");
        busy(done.rc);
        if (done.rc != SQLITE_OK)
            p.execute("ROLLBACK");
        // A commit into a file that another took the place of meanwhile
        // reaches nobody.
        out.committed = done.rc == SQLITE_OK && look_->opening(held_->file) == opened_;
        out.before = heldBefore_;
        out.change = held_;
        held_.reset();
        return out;
    }
    if (held_ || !p.use(look_->path(a.file)))
        return out;
    switch (a.kind) {
    case OtherAction::Kind::Change: {
        readBefore();
        const auto done = p.execute(change, {a.value, Value{a.row}});
        busy(done.rc);
        out.committed = done.rc == SQLITE_OK && done.changes == 1;
        out.change = a;
        break;
    }
    case OtherAction::Kind::Hold: {
        const auto begun = p.execute("BEGIN IMMEDIATE");
        busy(begun.rc);
        if (begun.rc != SQLITE_OK)
            break;
        readBefore();
        p.execute(change, {a.value, Value{a.row}});
        out.held = true;
        held_ = a;
        heldBefore_ = out.before;
        opened_ = look_->opening(a.file);
        break;
    }
    case OtherAction::Kind::Delete: {
        readBefore();
        const auto done = p.execute("DELETE FROM " + t + " WHERE rowid = ?", {Value{a.row}});
        busy(done.rc);
        out.committed = done.rc == SQLITE_OK && done.changes == 1;
        break;
    }
    case OtherAction::Kind::Add: {
        // A copy of the row, under a name of its own or the next number.
        std::string names, values;
        std::vector<Value> args;
        for (const FileLook::Column& c : look_->columns(a.file, a.table)) {
            if (c.kind == FileLook::Column::Kind::Counter)
                continue;
            const std::string name = data::sqlIdentifier(c.name);
            names += (names.empty() ? "" : ", ") + name;
            std::string value = name;
            if (data::sameName(c.name, a.field)) {
                if (data::isNull(a.value)) {
                    // As the program numbers: a document from 10001 on, as
                    // the series begins, past the demonstration invoices.
                    const std::string first = upper(a.table) == "FAKT" ? "10001" : "1";
                    value = "(SELECT MAX(COALESCE(MAX(" + name + "), 0) + 1, " + first + ") FROM " + t + ")";
                } else {
                    value = "?";
                    args.push_back(a.value);
                }
            }
            values += (values.empty() ? "" : ", ") + value;
        }
        args.emplace_back(a.row);
        const auto done =
            p.execute("INSERT INTO " + t + " (" + names + ") SELECT " + values + " FROM " + t + " WHERE rowid = ?", args);
        busy(done.rc);
        out.committed = done.rc == SQLITE_OK && done.changes == 1;
        out.row = done.lastRow;
        break;
    }
    default:
        break;
    }
    return out;
}

// ------------------------------------------------------------ Ledger

// A changed-elsewhere question, or any other message box, of the event
// under way: what the window showed when it was asked.
struct Ledger::Question {
    std::string prompt;
    bool elsewhere = false;      // the question of a record changed elsewhere
    bool toldOtherwise = false;  // its words, asking nothing
    bool removed = false;
    data::WayOn way = data::WayOn::OtherFailure;
    const forms::Form* form = nullptr;
    std::string formName;
    std::uint64_t serial = 0;
    Clock::time_point oldestWindow{};
    std::vector<std::pair<std::string, std::string>> boxes;   // every text box of the window, by name
    // The boxes bound to a record with nothing typed into it: they show the
    // record as stored, which the window may read again.
    std::set<std::string> asStored;
    struct Typed {
        std::string file, table, field, text;
        std::string box;   // the box typed into, by name
    };
    std::vector<Typed> typed;    // the window's bound boxes with changes not yet written
};

// A window's data control that stood on a row when the other program
// changed or deleted it, and has not read it since.
struct Ledger::Stale {
    const forms::Form* form = nullptr;
    std::uint64_t serial = 0;
    data::DataControl* control = nullptr;
    std::string formName;
    std::string file, table;
    std::int64_t row = 0;
    std::map<std::string, Value> changed;    // the other program's values
    bool removed = false;
    std::size_t since = 0;
    // As it stood before the event under way.
    bool typing = false;
    std::vector<BoundText> before;
};

// A field the other program committed, to be found as it stored it.
struct Ledger::Expected {
    std::string file, table;
    std::int64_t row = 0;
    std::string field;
    Value value;
    std::size_t event = 0;
};

// A record it added (found by its row), or deleted (by its key).
struct Ledger::Made {
    std::string file, table;
    std::int64_t row = 0;
    std::string key;
    Value keyValue;
    bool deleted = false;
    std::size_t event = 0;
    Value keyNow;   // as the record was last seen: the user may number it anew
    std::int64_t rowsOfKey = 1;   // itself and the copies the user chose to store as new
};

Ledger::Ledger(forms::Application& app, FileLook& look, bool twoPrograms)
    : app_(app), look_(look), twoPrograms_(twoPrograms)
{
    for (forms::Form* f : app_.loadedForms())
        formLoaded(*f);
}

Ledger::~Ledger() = default;

void Ledger::formLoaded(forms::Form& f) { loaded_[&f] = {++loads_, Clock::now()}; }
void Ledger::formUnloaded(forms::Form& f) { loaded_.erase(&f); }

void Ledger::programStarted()
{
    expected_.clear();
    stale_.clear();
    typed_.clear();
    typedInto_.clear();
}

void Ledger::performed(const OtherAction& action, const SecondProgram::Outcome& outcome, std::size_t events)
{
    if (!outcome.committed)
        return;
    lastCommit_ = Clock::now();
    committedOnce_ = true;
    const OtherAction& a = outcome.change ? *outcome.change : action;
    const std::string file = FileLook::key(a.file);
    auto holders = [&](auto mark) {
        for (const ShownRecord& r : shownRecords(app_, look_)) {
            if (r.file != file || !data::sameName(r.table, a.table) || r.row != a.row)
                continue;
            auto known = std::find_if(stale_.begin(), stale_.end(),
                                      [&](const Stale& s) { return s.control == r.control && s.row == r.row; });
            if (known == stale_.end()) {
                Stale s;
                s.form = r.form;
                s.serial = loaded_.count(r.form) ? loaded_[r.form].first : 0;
                s.control = r.control;
                s.formName = r.form->name();
                s.file = file;
                s.table = r.table;
                s.row = r.row;
                s.since = events;
                stale_.push_back(std::move(s));
                known = stale_.end() - 1;
            }
            mark(*known);
        }
    };
    const auto& columns = look_.columns(file, a.table);
    const std::string key = keyOf(a.table, columns);
    switch (action.kind) {
    case OtherAction::Kind::Change:
    case OtherAction::Kind::Release:
        std::erase_if(expected_, [&](const Expected& e) {
            return e.file == file && data::sameName(e.table, a.table) && e.row == a.row && data::sameName(e.field, a.field);
        });
        expected_.push_back({file, a.table, a.row, a.field, a.value, events});
        holders([&](Stale& s) { s.changed[a.field] = a.value; });
        break;
    case OtherAction::Kind::Add: {
        const auto k = look_.query(file, "SELECT " + data::sqlIdentifier(key) + " FROM " + data::sqlIdentifier(a.table) +
                                             " WHERE rowid = ?",
                                   {Value{outcome.row}});
        const Value made = k.empty() ? Value{} : k[0][0];
        made_.push_back({file, a.table, outcome.row, key, made, false, events, made});
        break;
    }
    case OtherAction::Kind::Delete: {
        std::erase_if(expected_, [&](const Expected& e) {
            return e.file == file && data::sameName(e.table, a.table) && e.row == a.row;
        });
        std::erase_if(made_, [&](const Made& m) {
            return !m.deleted && m.file == file && data::sameName(m.table, a.table) && m.row == a.row;
        });
        const FileLook::Column* k = columnNamed(columns, key);
        auto was = outcome.before.find(key);
        if (k && isTextKind(*k) && was != outcome.before.end())
            made_.push_back({file, a.table, a.row, key, was->second, true, events, was->second});
        holders([&](Stale& s) { s.removed = true; });
        break;
    }
    default:
        break;
    }
}

void Ledger::asked(const std::string& prompt, int buttons, int answer)
{
    Question q;
    q.prompt = prompt;
    q.elsewhere = isQuestion(prompt);
    // The words of the question in a notice that asks nothing.
    q.toldOtherwise = q.elsewhere && ((buttons & 7) != forms::mb::YesNo && (buttons & 7) != forms::mb::YesNoCancel);
    q.removed = prompt.rfind(kRemovedElsewhereText, 0) == 0;
    if ((buttons & 7) == forms::mb::YesNoCancel)
        q.way = answer == forms::mb::Yes  ? data::WayOn::StoredAsNew
              : answer == forms::mb::No ? data::WayOn::ReadAnew
                                        : data::WayOn::Kept;
    else
        q.way = answer == forms::mb::Yes ? data::WayOn::ReadAnew : data::WayOn::Kept;
    q.oldestWindow = Clock::time_point::max();
    for (forms::Form* f : app_.loadedForms()) {
        auto known = loaded_.find(f);
        q.oldestWindow = std::min(q.oldestWindow, known == loaded_.end() ? Clock::time_point{} : known->second.second);
    }
    if (q.elsewhere) {
        // The question stands over the window it serves: the active one,
        // when it holds typing. Over any other (a notice) it is not told
        // whose typing it keeps.
        forms::Form* f = app_.activeForm();
        bool typing = false;
        for (const ShownRecord& r : shownRecords(app_, look_))
            typing = typing || (r.form == f && r.typing);
        if (f && typing) {
            q.form = f;
            q.formName = f->name();
            q.serial = loaded_.count(f) ? loaded_[f].first : 0;
            for (forms::Control* c : f->controls()) {
                const forms::Binding* b = c->binding();
                auto* dc = b ? dynamic_cast<data::DataControl*>(b->source) : nullptr;
                if (c->kind() == forms::ControlKind::TextBox) {
                    q.boxes.emplace_back(nameOf(*c), static_cast<forms::TextBox*>(c)->text());
                    if (dc && dc->isOpen() && !dc->hasUnwrittenChanges())
                        q.asStored.insert(nameOf(*c));
                }
                if (!dc || !b->dataChanged || !dc->isOpen() || c->kind() != forms::ControlKind::TextBox)
                    continue;
                data::Recordset& rs = dc->recordset();
                q.typed.push_back({look_.keyOf(rs.database().path()), rs.table(), b->field,
                                   static_cast<forms::TextBox*>(c)->text(), nameOf(*c)});
            }
        }
    }
    questions_.push_back(std::move(q));
}

bool Ledger::wayChosen(int way) const
{
    return std::any_of(questions_.begin(), questions_.end(),
                       [&](const Question& q) { return q.elsewhere && static_cast<int>(q.way) == way; });
}

void Ledger::beforeEvent(const Event& e)
{
    questions_.clear();
    abandonedBy_.clear();
    typedBoxBefore_.clear();
    cellShownBefore_.reset();
    if (e.kind == Event::Kind::Type || e.kind == Event::Kind::Paste || e.kind == Event::Kind::EditCell)
        if (forms::Form* f = app_.findLoaded(e.form)) {
            forms::Control* c = f->control(e.control, e.index);
            if (c && c->kind() == forms::ControlKind::TextBox)
                typedBoxBefore_ = static_cast<forms::TextBox*>(c)->text();
            // The cell a grid's edit types over, as the grid showed it.
            if (c && c->kind() == forms::ControlKind::DataGrid && e.kind == Event::Kind::EditCell)
                if (const forms::GridSource* source = static_cast<forms::DataGrid*>(c)->source())
                    try {
                        const std::vector<std::string> shown = source->gridRow(e.a);
                        if (e.b >= 0 && static_cast<std::size_t>(e.b) < shown.size())
                            cellShownBefore_ = shown[static_cast<std::size_t>(e.b)];
                    } catch (const std::exception&) {
                    }
        }
    if (e.kind == Event::Kind::Click)
        for (const Abandoning& a : kAbandoning)
            if (e.form == a.form && e.control == a.control)
                if (forms::Form* f = app_.findLoaded(a.form))
                    if (const forms::Control* c = f->control(a.shownBefore); c && c->visible())
                        abandonedBy_ = a.form;
    noticesBefore_.clear();
    for (forms::Form* f : app_.shownForms())
        if (f->name().rfind("FormMsg", 0) == 0)
            noticesBefore_.insert(f);
    currentBefore_.clear();
    const std::vector<ShownRecord> shown = shownRecords(app_, look_);
    for (const ShownRecord& r : shown)
        if (r.row != 0)
            currentBefore_.insert({r.file, upper(r.table), r.row});
    heldBefore_.clear();
    if (e.kind == Event::Kind::Click)
        for (const Emptying& m : kEmptying)
            if (e.form == m.form && e.control == m.control)
                for (const ShownRecord& r : shown) {
                    data::Recordset& rs = r.control->recordset();
                    if (rs.fields().empty())
                        continue;
                    rs.visitWhere(rs.fields().front().name, "1 = 1", {},
                                  [&](data::Recordset::Bookmark b, const std::string&) {
                                      heldBefore_.insert({r.file, upper(r.table), b});
                                      return true;
                                  });
                }
    // A window that shows its record through statements of its own (the
    // product calculation) stands on it as the name in its box.
    shownTextsBefore_.clear();
    for (forms::Form* f : app_.shownForms())
        for (forms::Control* c : f->controls()) {
            if (c->kind() == forms::ControlKind::TextBox)
                shownTextsBefore_.insert(static_cast<forms::TextBox*>(c)->text());
            else if (c->kind() == forms::ControlKind::ComboBox)
                shownTextsBefore_.insert(static_cast<forms::ComboBox*>(c)->text());
        }
    refreshStale();   // a window closed since, by code between the events
    for (Stale& s : stale_) {
        s.typing = s.control->hasUnwrittenChanges();
        s.before = boundTexts(*const_cast<forms::Form*>(s.form), *s.control);
    }
}

std::optional<Failure> Ledger::afterEvent(const Event& e, std::size_t events)
{
    if (e.kind == Event::Kind::Type || e.kind == Event::Kind::Paste || e.kind == Event::Kind::EditCell) {
        // The field typed into: a box's or a grid column's, none for a box
        // bound to nothing (a search).
        std::string field;
        forms::Control* c = nullptr;
        if (forms::Form* f = app_.findLoaded(e.form))
            c = f->control(e.control, e.index);
        if (c && c->binding())
            field = c->binding()->field;
        if (c && c->kind() == forms::ControlKind::DataGrid && e.kind == Event::Kind::EditCell)
            if (const forms::GridSource* source = static_cast<forms::DataGrid*>(c)->source()) {
                const std::vector<std::string> fields = source->gridFields();
                if (e.b >= 0 && static_cast<std::size_t>(e.b) < fields.size())
                    field = fields[static_cast<std::size_t>(e.b)];
            }
        auto note = [&](const std::string& text) {
            typed_[text] = events;
            typedInto_[text].insert(upper(field));
        };
        note(e.text);
        // What the box holds after the typing, when the typing changed it: a
        // box that refused every key still shows what it read.
        if (c && c->kind() == forms::ControlKind::TextBox)
            if (const std::string& now = static_cast<forms::TextBox*>(c)->text(); now != typedBoxBefore_)
                note(now);
    }
    // The files of what the ledger holds that a commit reached in the event.
    std::set<std::string> files, changed;
    for (const Expected& x : expected_)
        files.insert(x.file);
    for (const Made& m : made_)
        files.insert(m.file);
    for (const Stale& s : stale_)
        files.insert(s.file);
    for (const std::string& f : files) {
        const FileLook::Version v = look_.version(f);
        auto known = versions_.find(f);
        if (known != versions_.end() && known->second.first != v.first) {
            // Another file in its place: a restore, which the user chose.
            forgetFile(f);
        } else if (known == versions_.end() || known->second != v) {
            changed.insert(f);
        }
        versions_[f] = v;
    }
    // The typing last: a window's own way with it may be told apart
    // afterwards (monkey.cpp), and the other checks have run by then.
    dropped_.reset();
    std::optional<Failure> failure = checkQuestions(e, events);
    if (!failure)
        failure = checkOverwrites(e, events, changed);
    if (!failure)
        failure = checkRecords(e, events, changed);
    if (!failure)
        failure = checkTyping(e, events);
    refreshStale();
    questions_.clear();
    return failure;
}

std::optional<Failure> Ledger::heldBetweenEvents(const OtherAction& action, std::size_t events) const
{
    return Failure{"the program holds a file between its events",
                   "the other program's statement on " + action.file + " found it held", events};
}

std::optional<Failure> Ledger::checkQuestions(const Event& e, std::size_t events)
{
    constexpr auto kNoticed = std::chrono::milliseconds(20);   // the program sees another's commit within 1 ms
    for (std::size_t i = 0; i < questions_.size(); ++i) {
        const Question& q = questions_[i];
        if (!q.elsewhere)
            continue;
        if (q.toldOtherwise)
            return Failure{"a record changed elsewhere is told without the question", q.prompt, events};
        if (!twoPrograms_ || !committedOnce_ || q.oldestWindow > lastCommit_ + kNoticed)
            return Failure{"a question of a record changed elsewhere with the other program idle",
                           q.prompt.substr(0, q.prompt.find('\n')), events};
        // A later answer in the same event on the same window goes on from here.
        const bool answeredAgain = std::any_of(questions_.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                                               questions_.end(), [&](const Question& later) {
                                                   return later.elsewhere && later.form == q.form &&
                                                          later.way != data::WayOn::Kept;
                                               });
        // Typing of the event itself may go on after the answer.
        const bool typingEvent = e.form == q.formName && (e.kind == Event::Kind::Type || e.kind == Event::Kind::Paste ||
                                                          e.kind == Event::Kind::Key);
        if (q.way == data::WayOn::Kept && q.form && !answeredAgain && !typingEvent) {
            forms::Form* f = nullptr;
            for (forms::Form* loaded : app_.loadedForms())
                if (loaded == q.form && loaded_.count(loaded) && loaded_[loaded].first == q.serial)
                    f = loaded;
            if (!f)
                return Failure{"typing the user kept leaves the window",
                               q.formName + " closed after \"" + q.prompt.substr(0, q.prompt.find('\n')) + "\"",
                               events};
            for (const auto& [name, text] : q.boxes) {
                if (q.asStored.count(name))
                    continue;
                const std::size_t open = name.find('(');
                const int index = open == std::string::npos ? -1 : std::atoi(name.c_str() + open + 1);
                const forms::Control* c = f->control(name.substr(0, open), index);
                const std::string now = c && c->kind() == forms::ControlKind::TextBox
                                            ? static_cast<const forms::TextBox*>(c)->text()
                                            : std::string();
                // An empty box the window fills with its zero as the focus
                // leaves it (a rate left empty) keeps all that was typed.
                if (now != text && !(text.empty() && now == "0"))
                    return Failure{"typing the user kept leaves the window",
                                   f->name() + "." + name + " held \"" + text + "\", now \"" + now + "\"", events};
            }
        }
        if (q.way == data::WayOn::StoredAsNew) {
            // A failure told after the answer is told as what it is.
            const bool toldAfter = std::any_of(questions_.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                                               questions_.end(), [](const Question& later) { return !later.elsewhere; });
            if (toldAfter)
                continue;
            std::vector<Question::Typed> typed = q.typed;
            if (e.kind == Event::Kind::EditCell && q.form && q.form->name() == e.form)
                if (forms::Control* c = const_cast<forms::Form*>(q.form)->control(e.control, e.index);
                    c && c->kind() == forms::ControlKind::DataGrid)
                    if (auto* dc = dynamic_cast<data::DataControl*>(static_cast<forms::DataGrid*>(c)->source());
                        dc && dc->isOpen()) {
                        const auto fields = dc->gridFields();
                        if (e.b >= 0 && static_cast<std::size_t>(e.b) < fields.size())
                            typed.push_back({look_.keyOf(dc->recordset().database().path()), dc->recordset().table(),
                                             fields[static_cast<std::size_t>(e.b)], e.text, e.control});
                    }
            for (const Question::Typed& t : typed) {
                const FileLook::Column* column = columnNamed(look_.columns(t.file, t.table), t.field);
                if (t.text.empty() || !column || !isTextKind(*column) || text::length(t.text) > column->size ||
                    leftOutBySave(q.formName, t.box, q.boxes))
                    continue;
                const auto count = look_.query(t.file, "SELECT COUNT(*) FROM " + data::sqlIdentifier(t.table) +
                                                           " WHERE " + data::sqlIdentifier(t.field) + " = ?",
                                               {t.text});
                if (count.empty() || sameValue(count[0][0], Value{std::int64_t{0}}))
                    return Failure{"typing chosen to be stored as a new record is not stored",
                                   t.table + "." + t.field + " \"" + t.text + "\" in " + t.file, events};
            }
        }
    }
    return std::nullopt;
}

std::optional<Failure> Ledger::checkOverwrites(const Event& e, std::size_t events, const std::set<std::string>& changed)
{
    for (auto it = expected_.begin(); it != expected_.end();) {
        const Expected& x = *it;
        if (!changed.count(x.file)) {
            ++it;
            continue;
        }
        const auto row = look_.query(x.file, "SELECT " + data::sqlIdentifier(x.field) + " FROM " +
                                                 data::sqlIdentifier(x.table) + " WHERE rowid = ?",
                                     {Value{x.row}});
        if (row.empty()) {
            it = expected_.erase(it);   // deleted by the walk's user
            continue;
        }
        const Value& now = row[0][0];
        if (sameValue(now, x.value)) {
            ++it;
            continue;
        }
        const std::string what = x.table + "." + x.field + " of row " + std::to_string(x.row) + " in " + x.file +
                                 ": the other program stored " + quotedValue(x.value) + " (event " +
                                 std::to_string(x.event) + "), now " + quotedValue(now);
        // A window that held the row as it was before the change, and whose
        // control of the field shows what was written.
        for (const Stale& s : stale_) {
            if (s.file != x.file || !data::sameName(s.table, x.table) || s.row != x.row || !s.changed.count(x.field))
                continue;
            // A window asked about the record in the event wrote nothing
            // over it, whatever the answer: its typing stays, is dropped,
            // or is stored as a new record. Another writer of the event (a
            // run over the whole register) read the change first.
            const bool askedOverIt = std::any_of(questions_.begin(), questions_.end(), [&](const Question& q) {
                return q.elsewhere && q.form == s.form && q.serial == s.serial;
            });
            if (askedOverIt)
                continue;
            // A window that still holds its typing of the field unwritten
            // wrote none of it: another writer of the event did.
            if (loaded_.count(s.form) && loaded_[s.form].first == s.serial) {
                const auto after = boundTexts(*const_cast<forms::Form*>(s.form), *s.control);
                const bool stillTyped = std::any_of(after.begin(), after.end(), [&](const BoundText& a) {
                    return a.typed && data::sameName(a.field, x.field);
                });
                if (stillTyped)
                    continue;
            }
            // Only a value changed in the control is written by its data
            // control: one it shows as it read it is another writer's.
            std::vector<std::string> texts;
            for (const BoundText& b : s.before)
                if (data::sameName(b.field, x.field) && b.typed)
                    texts.push_back(b.text);
            // A cell typed over the other program's value as the grid showed
            // it is a fair write.
            if (e.kind == Event::Kind::EditCell && e.form == s.formName &&
                !(cellShownBefore_ && shows(*cellShownBefore_, x.value)))
                texts.push_back(e.text);
            // A text that holds the other program's value was typed over it
            // as the window showed it.
            const std::string others = asText(x.value);
            for (const std::string& t : texts)
                if (shows(t, now) && (others.empty() || t.find(others) == std::string::npos)) {
                    expected_.erase(it);
                    return Failure{"a change of the other program is written over",
                                   what + ", as " + s.formName + " showed it", events};
                }
        }
        // Or a text typed before the change into a box of that field or of
        // none, which no window could have typed over the record as the
        // other program left it. A number or a date a window may have
        // worked out proves nothing.
        if (const auto* s = std::get_if<std::string>(&now); s && text::length(*s) >= 5 && !isWorkedOutKind(*s)) {
            auto typed = typed_.find(*s);
            const auto into = typedInto_.find(*s);
            const bool ofTheField = into != typedInto_.end() &&
                                    (into->second.count("") || into->second.count(upper(x.field)));
            if (typed != typed_.end() && typed->second < x.event && ofTheField &&
                !look_.standsElsewhere(*s, x.file, x.table, x.row, x.field)) {
                const std::size_t at = typed->second;
                expected_.erase(it);
                return Failure{"a change of the other program is written over",
                               what + ", typed at event " + std::to_string(at), events};
            }
        }
        it = expected_.erase(it);   // written by a window that read the change
    }
    return std::nullopt;
}

std::optional<Failure> Ledger::checkTyping(const Event& e, std::size_t events)
{
    if (wayChosen(static_cast<int>(data::WayOn::ReadAnew)))
        return std::nullopt;
    // A file held by the other program that the user gave up waiting for is
    // a failure told as what it is: what the window then keeps is its own
    // rule, as for a full disk.
    const bool heldFileTold = std::any_of(questions_.begin(), questions_.end(), [](const Question& q) {
        return q.prompt.find("används") != std::string::npos && q.prompt.find("annat program") != std::string::npos;
    });
    if (heldFileTold)
        return std::nullopt;
    // A notice of the window's own rules (a number field given letters)
    // may take out what it refuses.
    bool noticeOpened = false;
    for (forms::Form* f : app_.shownForms())
        noticeOpened = noticeOpened || (f->name().rfind("FormMsg", 0) == 0 && !noticesBefore_.count(f));
    // Of a record the other program deleted, a window that says nothing of
    // it goes on as the user's action does without the record (a delete of
    // the item the user stood on, which was gone already); one that tells
    // something of its own and drops the typing is what the check is for.
    const bool toldOwnWay =
        noticeOpened || std::any_of(questions_.begin(), questions_.end(), [](const Question& q) { return !q.elsewhere; });
    for (const Stale& s : stale_) {
        if (!s.typing)
            continue;
        const bool editedHere = e.form == s.formName &&
                                (e.kind == Event::Kind::Type || e.kind == Event::Kind::Paste ||
                                 e.kind == Event::Kind::Key || e.kind == Event::Kind::EditCell);
        if (editedHere || s.formName == abandonedBy_)
            continue;
        // A value of the record its file refuses: the write of the whole
        // record is refused, as without another program.
        const auto& columns = look_.columns(s.file, s.table);
        const bool refusable = std::any_of(s.before.begin(), s.before.end(), [&](const BoundText& b) {
            const FileLook::Column* column = columnNamed(columns, b.field);
            return b.typed && column && mayBeRefused(*column, b.text);
        });
        if (refusable)
            continue;
        // Deleted with its record, which the user chose to delete.
        const auto still = look_.query(s.file, "SELECT 1 FROM " + data::sqlIdentifier(s.table) + " WHERE rowid = ?",
                                       {Value{s.row}});
        if (still.empty() && !s.removed)
            continue;
        if (s.removed && !toldOwnWay)
            continue;
        const bool alive = loaded_.count(s.form) && loaded_[s.form].first == s.serial;
        std::vector<BoundText> after;
        if (alive)
            after = boundTexts(*const_cast<forms::Form*>(s.form), *s.control);
        std::vector<std::pair<std::string, std::string>> shownBefore;
        for (const BoundText& b : s.before)
            shownBefore.emplace_back(b.name, b.text);
        for (const BoundText& b : s.before) {
            if (!b.typed || !b.box || leftOutBySave(s.formName, b.name, shownBefore))
                continue;
            // Still a change not written, as typed or changed again by the
            // user's event (an option that sets the field): not dropped.
            const bool kept = std::any_of(after.begin(), after.end(),
                                          [&](const BoundText& a) { return a.control == b.control && a.typed; });
            if (kept)
                continue;
            // Gone from the box: stored (over the row, or as a new one), or
            // refused by the file as what it is.
            const FileLook::Column* column = columnNamed(columns, b.field);
            if (!column || !isTextKind(*column) || b.text.empty() || (noticeOpened && !looksLikeNumber(b.text)))
                continue;
            const auto stored = look_.query(s.file, "SELECT COUNT(*) FROM " + data::sqlIdentifier(s.table) + " WHERE " +
                                                        data::sqlIdentifier(b.field) + " = ?",
                                            {b.text});
            if (!stored.empty() && !sameValue(stored[0][0], Value{std::int64_t{0}}))
                continue;
            std::string now = alive ? "the box is not bound" : "the window is closed";
            for (const BoundText& a : after)
                if (a.control == b.control)
                    now = "now \"" + a.text + "\"" + (a.typed ? "" : ", unchanged");
            dropped_ = DroppedTyping{s.formName, b.name, s.file, s.table, s.row};
            return Failure{"typing leaves a window without a save or a read anew",
                           s.formName + "." + b.name + " held \"" + b.text + "\" (" + now + ") over " +
                               describeRow(s.table, s.row, s.file) + ", which the other program " +
                               (s.removed ? "deleted" : "changed") + " (event " + std::to_string(s.since) + ")",
                           events};
        }
    }
    return std::nullopt;
}

std::optional<Failure> Ledger::checkRecords(const Event& e, std::size_t events, const std::set<std::string>& changed)
{
    // A record the user deletes is one a window showed: the current record
    // of a window (by its data control, or its key in a box of a window that
    // shows it through statements), a row of a grid, a record a window held
    // at a step that empties it, or every record of a register emptied.
    auto deletedByUser = [&](const Made& m) {
        if (e.kind == Event::Kind::DeleteRow || currentBefore_.count({m.file, upper(m.table), m.row}) ||
            heldBefore_.count({m.file, upper(m.table), m.row}))
            return true;
        for (const Value* value : {&m.keyValue, &m.keyNow})
            if (const auto* key = std::get_if<std::string>(value); key && !key->empty() && shownTextsBefore_.count(*key))
                return true;
        // A step that deletes records by their numbers, which the user chose
        // by choosing the step: a record the user numbered so is among them.
        for (const DeletingByKey& d : kDeletingByKey)
            if (e.kind == Event::Kind::Click && e.form == d.form && e.control == d.control &&
                data::sameName(m.table, d.table) && data::sameName(m.key, d.key))
                if (const auto number = numberOf(m.keyNow); number && *number >= d.from && *number <= d.to)
                    return true;
        const auto left = look_.query(m.file, "SELECT COUNT(*) FROM " + data::sqlIdentifier(m.table));
        return !left.empty() && numberOf(left[0][0]).value_or(0) <= 1;
    };
    for (auto it = made_.begin(); it != made_.end();) {
        Made& m = *it;
        if (!changed.count(m.file)) {
            ++it;
            continue;
        }
        const std::string t = data::sqlIdentifier(m.table), k = data::sqlIdentifier(m.key);
        if (m.deleted) {
            const auto back = look_.query(m.file, "SELECT rowid FROM " + t + " WHERE " + k + " = ?", {m.keyValue});
            if (back.empty()) {
                ++it;
                continue;
            }
            const bool chosen = std::any_of(questions_.begin(), questions_.end(), [](const Question& q) {
                return q.elsewhere && q.removed && q.way == data::WayOn::StoredAsNew;
            });
            const std::string key = asText(m.keyValue);
            const std::int64_t row = static_cast<std::int64_t>(numberOf(back[0][0]).value_or(0));
            std::optional<Failure> failure;
            if (!chosen && !typed_.count(key) && !look_.standsElsewhere(key, m.file, m.table, row, m.key))
                failure = Failure{"a record the other program deleted is written again",
                                  m.table + " " + m.key + " " + quotedValue(m.keyValue) + " in " + m.file +
                                      ", deleted at event " + std::to_string(m.event),
                                  events};
            it = made_.erase(it);
            if (failure)
                return failure;
            continue;
        }
        const auto row = look_.query(m.file, "SELECT " + k + " FROM " + t + " WHERE rowid = ?", {Value{m.row}});
        if (row.empty()) {
            const bool byUser = deletedByUser(m);
            const std::string numbered =
                sameValue(m.keyNow, m.keyValue) ? "" : " (" + quotedValue(m.keyNow) + " when last seen)";
            const Failure lost{"a record the other program made is lost",
                               describeRow(m.table, m.row, m.file) + ", " + m.key + " " + quotedValue(m.keyValue) +
                                   numbered + ", made at event " + std::to_string(m.event),
                               events};
            it = made_.erase(it);
            if (!byUser)
                return lost;
            continue;
        }
        m.keyNow = row[0][0];
        // Typing over it the user chose to store as a new record is a record
        // of the user's, under the name the window showed.
        const bool storedAsNew = std::any_of(questions_.begin(), questions_.end(), [](const Question& q) {
            return q.elsewhere && q.way == data::WayOn::StoredAsNew;
        });
        const auto count = look_.query(m.file, "SELECT COUNT(*) FROM " + t + " WHERE " + k + " = ?", {row[0][0]});
        const auto rows = count.empty() ? 0 : static_cast<std::int64_t>(numberOf(count[0][0]).value_or(0));
        // A copy stored as new stays the user's after the event too.
        if (storedAsNew)
            m.rowsOfKey = std::max(m.rowsOfKey, rows);
        if (rows > m.rowsOfKey && !typed_.count(asText(row[0][0]))) {
            const Failure doubled{"a record the other program made is doubled",
                                  m.table + " " + m.key + " " + quotedValue(row[0][0]) + " in " + m.file +
                                      ", made at event " + std::to_string(m.event),
                                  events};
            it = made_.erase(it);
            return doubled;
        }
        ++it;
    }
    return std::nullopt;
}

void Ledger::forgetFile(const std::string& file)
{
    std::erase_if(expected_, [&](const Expected& x) { return x.file == file; });
    std::erase_if(made_, [&](const Made& m) { return m.file == file; });
    std::erase_if(stale_, [&](const Stale& s) { return s.file == file; });
}

void Ledger::refreshStale()
{
    std::erase_if(stale_, [&](const Stale& s) {
        if (!loaded_.count(s.form) || loaded_[s.form].first != s.serial)
            return true;
        const auto& controls = s.form->controls();
        if (std::find(controls.begin(), controls.end(), s.control) == controls.end() || !s.control->isOpen())
            return true;
        data::Recordset& rs = s.control->recordset();
        if (rs.editMode() == data::EditMode::AddNew || !rs.hasCurrent() || rs.bookmark() != s.row)
            return true;
        if (s.removed)
            return false;
        // Read anew since, as the record stands now (the window's own
        // activation reads its record again): what it writes back is checked
        // against that.
        if (rs.currentAsRead())
            return true;
        // Showing the other program's values, or typing over them: read
        // since.
        const bool typing = s.control->hasUnwrittenChanges();
        const auto shown = boundTexts(*const_cast<forms::Form*>(s.form), *s.control);
        bool anyShown = false;
        for (const auto& [field, value] : s.changed)
            for (const BoundText& b : shown) {
                if (!data::sameName(b.field, field))
                    continue;
                const std::string others = asText(value);
                const bool read = b.typed ? !others.empty() && b.text.find(others) != std::string::npos
                                          : shows(b.text, value);
                if (!read)
                    return false;
                anyShown = true;
            }
        return !typing || anyShown;
    });
}

} // namespace zk::monkey
