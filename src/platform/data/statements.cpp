// The statement runner and transactions (statements.h). A statement is
// read as a list of tokens once: enough to turn its older forms into
// SQLite's, to find the field each bound value of a VALUES list or a SET
// goes into, and to count the rows an UPDATE meets.
#include "platform/data/statements.h"

#include "platform/data/recordset.h"

#include "platform/system/errors.h"
#include "platform/system/text.h"

#include <sqlite3.h>

#include <cctype>
#include <map>
#include <optional>

namespace zk::data {

namespace {

struct Token {
    enum Kind { Space, Word, Name, Text, Parameter, Symbol };
    Kind kind;
    std::string text;            // as written; for a Name the name itself
};

bool wordChar(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || static_cast<unsigned char>(c) >= 0x80;
}

// Splits a statement into tokens. Quoted texts and names keep their quotes
// in `text`, except [names], which keep only the name.
std::vector<Token> tokens(std::string_view sql)
{
    std::vector<Token> out;
    std::size_t i = 0;
    auto quoted = [&](char close) {
        std::size_t start = i++;
        while (i < sql.size()) {
            if (sql[i] == close) {
                if (i + 1 < sql.size() && sql[i + 1] == close && close != ']') {
                    i += 2;
                    continue;
                }
                ++i;
                return std::string(sql.substr(start, i - start));
            }
            ++i;
        }
        throw RuntimeError(err::Database, "Unterminated quote in statement: " + std::string(sql));
    };
    while (i < sql.size()) {
        const char c = sql[i];
        if (std::isspace(static_cast<unsigned char>(c))) {
            std::size_t start = i;
            while (i < sql.size() && std::isspace(static_cast<unsigned char>(sql[i])))
                ++i;
            out.push_back({Token::Space, std::string(sql.substr(start, i - start))});
        } else if (c == '\'') {
            out.push_back({Token::Text, quoted('\'')});
        } else if (c == '"') {
            std::string q = quoted('"');
            out.push_back({Token::Name, text::replaceAll(q.substr(1, q.size() - 2), "\"\"", "\"")});
        } else if (c == '[') {
            std::string q = quoted(']');
            out.push_back({Token::Name, q.substr(1, q.size() - 2)});
        } else if (c == '?') {
            out.push_back({Token::Parameter, "?"});
            ++i;
        } else if (wordChar(c)) {
            std::size_t start = i;
            while (i < sql.size() && (wordChar(sql[i]) || sql[i] == '.'))
                ++i;
            out.push_back({Token::Word, std::string(sql.substr(start, i - start))});
        } else {
            out.push_back({Token::Symbol, std::string(1, c)});
            ++i;
        }
    }
    return out;
}

bool isWord(const Token& t, std::string_view word)
{
    if (t.kind != Token::Word || t.text.size() != word.size())
        return false;
    for (std::size_t i = 0; i < word.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(t.text[i])) != word[i])
            return false;
    return true;
}

bool isSymbol(const Token& t, char c) { return t.kind == Token::Symbol && t.text.size() == 1 && t.text[0] == c; }

std::string nameOf(const Token& t) { return t.text; }

// The statement without its blanks: what the analysis walks.
struct Statement {
    std::vector<Token> all;
    std::vector<std::size_t> meaningful;      // indexes into all, blanks left out
    const Token& at(std::size_t i) const { return all[meaningful[i]]; }
    std::size_t size() const { return meaningful.size(); }
};

Statement read(std::string_view sql)
{
    Statement s;
    s.all = tokens(sql);
    for (std::size_t i = 0; i < s.all.size(); ++i)
        if (s.all[i].kind != Token::Space)
            s.meaningful.push_back(i);
    return s;
}

std::string sqliteText(const Statement& s)
{
    std::string out;
    std::optional<std::size_t> dropStar;
    bool orAdded = false;
    if (s.size() >= 2 && isWord(s.at(0), "DELETE") && isSymbol(s.at(1), '*'))
        dropStar = s.meaningful[1];
    for (std::size_t i = 0; i < s.all.size(); ++i) {
        const Token& t = s.all[i];
        // "DELETE * FROM": the star and the blanks after it go.
        if (dropStar && (i == *dropStar || (i == *dropStar + 1 && t.kind == Token::Space)))
            continue;
        if (t.kind == Token::Name)
            out += sqlIdentifier(t.text);
        else
            out += t.text;
        // INSERT and UPDATE pass over the rows a constraint refuses.
        if (!orAdded && s.size() >= 2 && i == s.meaningful[0] && (isWord(t, "INSERT") || isWord(t, "UPDATE")) &&
            !isWord(s.at(1), "OR")) {
            out += " OR IGNORE";
            orAdded = true;
        }
    }
    return out;
}

// Where the bound values of a statement go: the field of each parameter
// that a VALUES list or a SET puts into a field.
struct Targets {
    std::string table;
    std::map<std::size_t, std::string> fieldOfParameter;   // parameter number (0-based) -> field name
    std::map<std::size_t, std::size_t> positionOfParameter; // parameter number -> column position (VALUES without names)
    bool isValues = false;               // an INSERT of one row of values
    bool isUpdate = false;
    std::size_t whereStart = 0;          // meaningful index of WHERE in an UPDATE, 0 when none
    std::size_t firstWhereParameter = 0; // number of the first parameter after WHERE
};

// The parameter number of each meaningful token that is a parameter.
std::map<std::size_t, std::size_t> parameterNumbers(const Statement& s)
{
    std::map<std::size_t, std::size_t> out;
    std::size_t n = 0;
    for (std::size_t i = 0; i < s.size(); ++i)
        if (s.at(i).kind == Token::Parameter)
            out[i] = n++;
    return out;
}

std::string tableName(const Token& t)
{
    if (t.kind != Token::Word && t.kind != Token::Name)
        throw RuntimeError(err::Database, "A table name was expected near '" + t.text + "'");
    return nameOf(t);
}

Targets targetsOf(const Statement& s)
{
    Targets out;
    if (s.size() == 0)
        return out;
    const auto numbers = parameterNumbers(s);
    std::size_t i = 1;
    auto skipConflictClause = [&] {
        if (i + 1 < s.size() && isWord(s.at(i), "OR"))
            i += 2;
    };
    if (isWord(s.at(0), "INSERT")) {
        skipConflictClause();
        if (i < s.size() && isWord(s.at(i), "INTO"))
            ++i;
        if (i >= s.size())
            return out;
        out.table = tableName(s.at(i++));
        std::vector<std::string> columns;
        if (i < s.size() && isSymbol(s.at(i), '(')) {
            for (++i; i < s.size() && !isSymbol(s.at(i), ')'); ++i)
                if (!isSymbol(s.at(i), ','))
                    columns.push_back(nameOf(s.at(i)));
            ++i;
        }
        if (i >= s.size() || !isWord(s.at(i), "VALUES"))
            return out;
        ++i;
        if (i >= s.size() || !isSymbol(s.at(i), '('))
            return out;
        out.isValues = true;
        // The top-level items of the list; an item that is one parameter
        // goes into its column.
        std::size_t item = 0, itemStart = i + 1;
        int depth = 0;
        for (++i; i < s.size(); ++i) {
            const Token& t = s.at(i);
            const bool end = depth == 0 && (isSymbol(t, ',') || isSymbol(t, ')'));
            if (end) {
                if (i == itemStart + 1 && s.at(itemStart).kind == Token::Parameter) {
                    const std::size_t p = numbers.at(itemStart);
                    if (item < columns.size())
                        out.fieldOfParameter[p] = columns[item];
                    else if (columns.empty())
                        out.positionOfParameter[p] = item;
                }
                ++item;
                itemStart = i + 1;
                if (isSymbol(t, ')'))
                    break;
                continue;
            }
            if (isSymbol(t, '('))
                ++depth;
            else if (isSymbol(t, ')'))
                --depth;
        }
    } else if (isWord(s.at(0), "UPDATE")) {
        out.isUpdate = true;
        skipConflictClause();
        if (i >= s.size())
            return out;
        out.table = tableName(s.at(i++));
        if (i >= s.size() || !isWord(s.at(i), "SET"))
            return out;
        ++i;
        int depth = 0;
        std::size_t itemStart = i;
        auto assignment = [&](std::size_t end) {
            // name = ? : the parameter goes into the field
            if (end == itemStart + 3 && isSymbol(s.at(itemStart + 1), '=') &&
                s.at(itemStart + 2).kind == Token::Parameter)
                out.fieldOfParameter[numbers.at(itemStart + 2)] = nameOf(s.at(itemStart));
        };
        for (; i < s.size(); ++i) {
            const Token& t = s.at(i);
            if (depth == 0 && (isSymbol(t, ',') || isWord(t, "WHERE"))) {
                assignment(i);
                itemStart = i + 1;
                if (isWord(t, "WHERE")) {
                    out.whereStart = i;
                    break;
                }
                continue;
            }
            if (isSymbol(t, '('))
                ++depth;
            else if (isSymbol(t, ')'))
                --depth;
        }
        if (out.whereStart == 0)
            assignment(s.size() - (s.size() && isSymbol(s.at(s.size() - 1), ';') ? 1 : 0));
        out.firstWhereParameter = numbers.size();
        for (const auto& [index, number] : numbers)
            if (out.whereStart != 0 && index > out.whereStart) {
                out.firstWhereParameter = number;
                break;
            }
    }
    return out;
}

// The field of a name, or null.
const FieldInfo* findField(const std::vector<FieldInfo>& fields, const std::string& name)
{
    for (const FieldInfo& f : fields)
        if (f.name.size() == name.size() && text::upper(f.name) == text::upper(name))
            return &f;
    return nullptr;
}

// What a field stores for a statement's value: a text cut to its size,
// otherwise as a recordset's write stores it. Raises when the field cannot
// take the value (the row is then passed over).
Value statementValue(const FieldInfo& f, const Value& raw)
{
    if (f.type == FieldType::Text) {
        if (auto s = std::get_if<std::string>(&raw); s && text::length(*s) > f.size)
            return storedValue(f, text::left(*s, f.size));
    }
    return storedValue(f, raw);
}

// The rows an UPDATE's WHERE meets.
int rowsMet(Database& db, const Statement& s, const Targets& t, const std::vector<Value>& params)
{
    std::string sql = "SELECT count(*) FROM " + sqlIdentifier(t.table);
    if (t.whereStart != 0) {
        Statement where;
        where.all.assign(s.all.begin() + static_cast<std::ptrdiff_t>(s.meaningful[t.whereStart]), s.all.end());
        for (std::size_t i = 0; i < where.all.size(); ++i)
            if (where.all[i].kind != Token::Space)
                where.meaningful.push_back(i);
        sql += " " + sqliteText(where);
    }
    std::vector<Value> whereParams(params.begin() + static_cast<std::ptrdiff_t>(t.firstWhereParameter), params.end());
    auto rows = db.query(sql, whereParams);
    return rows.empty() ? 0 : static_cast<int>(std::get<std::int64_t>(rows.front().front()));
}

} // namespace

std::string sqliteStatement(std::string_view sql) { return sqliteText(read(sql)); }

StatementOutcome runStatement(Database& db, std::string_view sql, const std::vector<Value>& params)
{
    StatementOutcome outcome;
    try {
        const Statement s = read(sql);
        const Targets targets = targetsOf(s);
        std::vector<Value> values = params;
        bool refused = false;
        bool constrained = false;       // an UPDATE sets a field a constraint guards
        if (!targets.table.empty()) {
            const std::vector<FieldInfo>& fields = db.fields(targets.table);   // raises for a missing table
            auto convert = [&](std::size_t p, const FieldInfo* f, const std::string& what) {
                if (!f)
                    throw RuntimeError(err::ObjectNotFound, "Unknown field " + what + " in " + targets.table);
                if (p >= values.size())
                    return;
                constrained = constrained || f->unique || f->required;
                try {
                    values[p] = statementValue(*f, values[p]);
                } catch (const RuntimeError& e) {
                    if (!isRefusedValue(e.number()))
                        throw;
                    refused = true;
                }
            };
            for (const auto& [p, name] : targets.fieldOfParameter)
                convert(p, findField(fields, name), name);
            for (const auto& [p, position] : targets.positionOfParameter)
                convert(p, position < fields.size() ? &fields[position] : nullptr, "#" + std::to_string(position + 1));
        }
        if (refused) {
            // The file takes no row with such a value: every row the
            // statement meant to write is passed over.
            outcome.passedOver = targets.isUpdate ? rowsMet(db, s, targets, params) : (targets.isValues ? 1 : 0);
            return outcome;
        }
        const int met = targets.isUpdate && constrained ? rowsMet(db, s, targets, values) : -1;
        db.execute(sqliteText(s), values);
        outcome.changed = db.changes();
        if (targets.isValues && outcome.changed == 0)
            outcome.passedOver = 1;         // the one row of a VALUES list
        if (met >= 0 && met > outcome.changed)
            outcome.passedOver = met - outcome.changed;
    } catch (const RuntimeError& e) {
        outcome.error = e.number();
        outcome.description = e.what();
    } catch (const std::exception& e) {
        outcome.error = err::Database;
        outcome.description = e.what();
    }
    return outcome;
}

// ------------------------------------------------------------------ Transaction

namespace {

int& transactionDepth()
{
    static int depth = 0;
    return depth;
}

} // namespace

Transaction::Transaction(Database& db) : db_(db)
{
    sqlite3* h = db.handle();
    changesBefore_ = sqlite3_total_changes64(h);
    undoMark_ = db.undoMark();
    if (sqlite3_get_autocommit(h)) {
        db.execute("BEGIN IMMEDIATE");
    } else {
        savepoint_ = "zk_part" + std::to_string(transactionDepth() + 1);
        db.execute("SAVEPOINT " + savepoint_);
    }
    ++transactionDepth();
}

Transaction::~Transaction()
{
    if (open_)
        rollback();
}

bool Transaction::active() const { return open_ && !sqlite3_get_autocommit(db_.handle()); }

void Transaction::commit()
{
    if (!open_)
        return;
    try {
        db_.execute(savepoint_.empty() ? "COMMIT" : "RELEASE " + savepoint_);
    } catch (...) {
        rollback();
        throw;
    }
    open_ = false;
    --transactionDepth();
}

void Transaction::rollback() noexcept
{
    open_ = false;
    --transactionDepth();
    try {
        sqlite3* h = db_.handle();
        if (savepoint_.empty()) {
            if (!sqlite3_get_autocommit(h))
                sqlite3_exec(h, "ROLLBACK", nullptr, nullptr, nullptr);
        } else {
            const std::string sql = "ROLLBACK TO " + savepoint_ + "; RELEASE " + savepoint_;
            sqlite3_exec(h, sql.c_str(), nullptr, nullptr, nullptr);
        }
        db_.rolledBack(sqlite3_total_changes64(h) != changesBefore_, undoMark_);
    } catch (...) {
        // The file is gone: nothing of the transaction reached it.
    }
}

} // namespace zk::data
