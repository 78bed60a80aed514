#include "common/document_numbers.h"

namespace zk::common {

namespace {

std::string quoted(const std::string& identifier) { return "\"" + identifier + "\""; }

} // namespace

std::int64_t freeDocumentNumber(data::Database& db, const std::string& table, const std::string& field,
                                std::int64_t candidate)
{
    const std::string from = " FROM " + quoted(db.tableName(table));
    if (db.query("SELECT 1" + from + " WHERE " + quoted(field) + " = ? LIMIT 1", {candidate}).empty())
        return candidate;
    auto highest = db.query("SELECT MAX(" + quoted(field) + ")" + from);
    const data::Value& top = highest.front().front();
    if (auto whole = std::get_if<std::int64_t>(&top))
        return *whole + 1;
    if (auto real = std::get_if<double>(&top))
        return static_cast<std::int64_t>(*real) + 1;
    return candidate;
}

} // namespace zk::common
