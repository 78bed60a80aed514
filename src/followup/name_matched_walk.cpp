#include "followup/name_matched_walk.h"

#include "platform/data/database.h"
#include "platform/data/statements.h"
#include "platform/system/errors.h"

#include <optional>

namespace zk::followup {

void copyPairs(std::span<forms::Label* const> from, std::span<forms::Label* const> to, int firstPair)
{
    for (std::size_t k = static_cast<std::size_t>(firstPair) - 1; k < from.size() && k < to.size(); ++k)
        to[k]->setCaption(from[k]->caption());
}

namespace {

// Whether the target holds the name; the target stands on its first record
// only where a found action needs it there.
bool holds(const NameWalk& walk, const std::string& name)
{
    if (walk.found) {
        walk.target.findFirst(data::Criteria(walk.targetName, "=", name));
        return !walk.target.recordset().noMatch();
    }
    data::Recordset& target = walk.target.recordset();
    // As a find compares: the store's Swedish comparison, whatever the
    // column of an older file declares.
    const std::string sql = "SELECT 1 FROM " + data::sqlIdentifier(target.table()) + " WHERE " +
                            data::sqlIdentifier(walk.targetName) + " = ? COLLATE SWEDISH LIMIT 1";
    return !target.database().query(sql, {name}).empty();
}

void handle(const NameWalk& walk)
{
    const std::string name = walk.source.recordset().text(walk.sourceName);
    const bool held = holds(walk, name);
    try {
        if (held && walk.found)
            walk.found();
        else if (!held && walk.missing)
            walk.missing();
    } catch (const std::exception& e) {
        if (!walk.passOver || !walk.passOver(e))
            throw;
    }
}

// The walk, counting in `result` as it goes, so that a failure leaves the
// count of the records handled before it.
void walkCounting(const NameWalk& walk, WalkResult& result)
{
    if (walk.source.recordset().recordCount() == 0) {
        result.complete = true;
        return;
    }
    walk.source.moveFirst();
    handle(walk);
    ++result.handled;
    for (int step = 0; step <= walk.bound; ++step) {
        walk.source.moveNext();
        if (walk.source.recordset().eof()) {
            result.complete = true;
            return;
        }
        handle(walk);
        ++result.handled;
    }
}

} // namespace

WalkResult walkByName(const NameWalk& walk)
{
    WalkResult result;
    walkCounting(walk, result);
    return result;
}

StoredWalk walkAndStore(const NameWalk& walk)
{
    StoredWalk out;
    std::optional<data::Transaction> writing;
    try {
        writing.emplace(walk.target.recordset().database());
    } catch (const std::exception&) {
        // The target's file cannot be opened or written: nothing is done.
        out.failure = std::current_exception();
        return out;
    }
    try {
        walkCounting(walk, out.walk);
    } catch (const std::exception&) {
        out.failure = std::current_exception();
        tryEach([&] {
            if (walk.source.recordset().hasCurrent())
                out.failedAt = walk.source.recordset().text(walk.sourceName);
        });
    }
    try {
        writing->commit();
    } catch (const std::exception&) {
        out.failure = std::current_exception();
        out.lost = true;
        tryEach([&] { walk.target.reread(); });
    }
    return out;
}

} // namespace zk::followup
