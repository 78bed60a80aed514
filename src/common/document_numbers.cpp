/*
 * Chooses the number of a new document, checks it when the document is stored and uses it to make
 * the stored record current again. A candidate from the caller passes through freeDocumentNumber,
 * and giveNumber shows it and remembers it under its text box. During the write, refuseTakenNumber
 * looks for another row with the same number and either gives the next free one or throws;
 * isTakenNumber lets the caller recognise that exception. writeAndFindAgain saves through
 * writeOpenDocument, and the number only narrows its search: the bookmark decides which record is
 * the one written.
 */
#include "common/document_numbers.h"

#include "platform/data/recordset.h"
#include "platform/system/errors.h"
#include "platform/system/runtime.h"
#include "platform/system/text.h"

#include <map>

namespace zk::common {

namespace {

// Table and field names cannot be bound as ? parameters, so they stand in the SQL text itself; the
// numbers compared are bound where they vary.
std::string quoted(const std::string& identifier) { return "\"" + identifier + "\""; }

// The numbers the program gave new documents, by their number box.
std::map<const forms::TextBox*, std::int64_t>& givenNumbers()
{
    static std::map<const forms::TextBox*, std::int64_t> given;
    return given;
}

} // namespace

void giveNumber(forms::TextBox& box, std::int64_t number)
{
    box.setText(rt::format(static_cast<double>(number), "#####"));
    // One entry per box: a later number replaces the earlier one. A number typed over it no longer
    // equals the entry and so counts as the user's own.
    givenNumbers()[&box] = number;
}

std::int64_t freeDocumentNumber(data::Database& db, const std::string& table, const std::string& field,
                                std::int64_t candidate)
{
    const std::string from = " FROM " + quoted(db.tableName(table));
    if (db.query("SELECT 1" + from + " WHERE " + quoted(field) + " = ? LIMIT 1", {candidate}).empty())
        return candidate;
    // With 10001, 10002 and 10007 stored, candidate 10003 is free and has been returned above,
    // while candidate 10002 is taken and gives 10007 + 1 = 10008. Gaps below the highest number
    // are not filled here.
    auto highest = db.query("SELECT MAX(" + quoted(field) + ")" + from);
    const data::Value& top = highest.front().front();
    if (auto whole = std::get_if<std::int64_t>(&top))
        return *whole + 1;
    // The maximum comes back as whole or real depending on how the field stores it; a value of
    // another type falls through to the candidate.
    if (auto real = std::get_if<double>(&top))
        return static_cast<std::int64_t>(*real) + 1;
    return candidate;
}

std::optional<std::int64_t> lowestFreeDocumentNumber(data::Database& db, const std::string& table,
                                                     const std::string& field, std::int64_t highest)
{
    if (highest < 1)
        return std::nullopt;
    const std::string t = quoted(db.tableName(table)), f = quoted(field);
    // The gap query only finds successors of numbers that are present, so it can never yield 1;
    // that number is tested on its own.
    if (db.query("SELECT 1 FROM " + t + " WHERE " + f + " = 1 LIMIT 1").empty())
        return 1;
    // The first number carried whose successor is not, in rising order.
    auto gap = db.query("SELECT x." + f + " + 1 FROM " + t + " AS x WHERE x." + f + " >= 1 AND x." + f +
                            " < ? AND NOT EXISTS (SELECT 1 FROM " + t + " AS y WHERE y." + f + " = x." + f +
                            " + 1) ORDER BY x." + f + " LIMIT 1",
                        {highest});
    // With 1, 2 and 4 stored and highest 5, 2 is the first without a successor, giving 3. With 1,
    // 2, 3 and highest 3, only 1 and 2 are looked at, both have successors, and there is no
    // result.
    if (gap.empty())
        return std::nullopt;
    const data::Value& next = gap.front().front();
    if (auto whole = std::get_if<std::int64_t>(&next))
        return *whole;
    if (auto real = std::get_if<double>(&next))
        return static_cast<std::int64_t>(*real);
    return std::nullopt;
}

bool writeOpenDocument(data::DataControl& data)
{
    data::Recordset& rs = data.recordset();
    // Only when no edit is open is the current record put into editing; an edit or a new record
    // already under way goes straight to update().
    if (rs.editMode() == data::EditMode::None) {
        if (!rs.hasCurrent())
            return false;
        rs.edit();
    }
    rs.update();
    return true;
}

void writeAndFindAgain(data::DataControl& data, const std::string& numberField, const forms::TextBox& numberBox,
                       Next next)
{
    // A document shown as the file holds it, which the write leaves as it is
    // (this connection's count of writes unchanged), is the one stored; the
    // move goes on from the rows read while the table holds no others.
    const bool asStored = next == Next::Move && data.isOpen() && data.recordset().currentAsRead() &&
                          data.recordset().rowsAsRead();
    // Must be read before the write, since the comparison afterwards is what shows whether
    // anything was stored.
    const std::uint64_t writesBefore = asStored ? data.recordset().database().changeCount(false) : 0;
    if (!writeOpenDocument(data))
        throw RuntimeError(err::NoCurrentRecord, "There is no document to save.");
    data::Recordset& rs = data.recordset();
    if (asStored && rs.database().changeCount(false) == writesBefore) {
        rs.edit();
        return;
    }
    const data::Recordset::Bookmark written = rs.bookmark();
    // Read after the write, because Validate may have moved the number on: a box that showed 10007
    // before may now show 10008. The bookmark is likewise taken before the refresh, while the
    // written record is still current.
    const std::int64_t number = rt::clng(numberBox.text());
    data.refresh();
    const data::Criteria criteria(numberField, "=", data::Value(number));
    rs.findFirst(criteria);
    while (!rs.noMatch() && rs.bookmark() != written)
        rs.findNext(criteria);
    if (rs.noMatch())
        throw RuntimeError(err::NoCurrentRecord, "The saved document was not found again by its number.");
    rs.edit();
}

void refuseTakenNumber(data::DataControl& data, const forms::TextBox& box, const std::string& numberField)
{
    const forms::Binding* binding = box.binding();
    if (!binding || !binding->dataChanged || !rt::isNumeric(box.text()))
        return;
    std::int64_t number = 0;
    try {
        number = rt::clng(box.text());
    } catch (const RuntimeError&) {
        // A text can pass isNumeric and still make clng throw; no comparison is possible then, and
        // the check stands aside.
        return;
    }
    data::Recordset& rs = data.recordset();
    const bool adding = rs.editMode() == data::EditMode::AddNew;
    // A new record has no row of its own to leave out, so 0 stands in for the row id; an existing
    // record must not be found as its own duplicate.
    const data::Recordset::Bookmark own = adding || !rs.hasCurrent() ? 0 : rs.bookmark();
    data::Database& db = rs.database();
    const auto others = db.query("SELECT rowid FROM " + quoted(db.tableName(data.recordSource())) + " WHERE " +
                                     quoted(numberField) + " = ? AND rowid <> ? LIMIT 1",
                                 {number, own});
    if (others.empty())
        return;
    // A number the program gave a new document, which another program's
    // document took meanwhile: the next free one.
    auto given = givenNumbers().find(&box);
    // All three must hold: a new record, a number given to this box, and that number still in it.
    // If 10005 was given, another document took it and the highest is now 10006, the box gets
    // 10007.
    if (adding && given != givenNumbers().end() && given->second == number) {
        giveNumber(const_cast<forms::TextBox&>(box),
                   freeDocumentNumber(db, db.tableName(data.recordSource()), numberField, number));
        return;
    }
    RuntimeError refused(err::DuplicateValue, "Another document carries the number " + std::to_string(number) + ".");
    // isTakenNumber tells this refusal from a duplicate in another field by this name.
    refused.setField(numberField);
    throw refused;
}

bool isTakenNumber(std::exception_ptr failure, const std::string& numberField)
{
    // Rethrowing a null exception_ptr is undefined, so it is answered first.
    if (!failure)
        return false;
    try {
        std::rethrow_exception(failure);
    } catch (const RuntimeError& e) {
        return e.number() == err::DuplicateValue && text::lower(e.field()) == text::lower(numberField);
    } catch (...) {
        return false;
    }
}

} // namespace zk::common
