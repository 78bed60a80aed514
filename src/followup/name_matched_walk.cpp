#include "followup/name_matched_walk.h"

#include "platform/data/database.h"
#include "platform/data/statements.h"
#include "platform/system/errors.h"

#include <optional>
#include <vector>

namespace zk::followup {

void copyPairs(std::span<forms::Label* const> from, std::span<forms::Label* const> to, int firstPair)
{
    for (std::size_t k = static_cast<std::size_t>(firstPair) - 1; k < from.size() && k < to.size(); ++k)
        to[k]->setCaption(from[k]->caption());
}

void copyShownPairs(data::DataControl& fromData, std::span<forms::Label* const> from, data::DataControl& toData,
                    std::span<forms::Label* const> to, int firstPair)
{
    for (std::size_t k = static_cast<std::size_t>(firstPair) - 1; k < from.size() && k < to.size(); ++k) {
        const std::string value = fromData.boundText(*from[k]);
        if (value != toData.boundText(*to[k]))
            toData.recordset().setText(to[k]->binding()->field, value);
    }
}

namespace {

// Whether the target holds the name: where a found action needs it there,
// the target is moved to the first record of the name (a find); else the
// file is asked directly, the name bound and compared as a find compares
// (the store's Swedish comparison, whatever an older file's column
// declares).
bool holds(const NameWalk& walk, const std::string& name)
{
    if (walk.found) {
        walk.target.findFirst(data::Criteria(walk.targetName, "=", name));
        return !walk.target.recordset().noMatch();
    }
    data::Recordset& target = walk.target.recordset();
    const std::string sql = "SELECT 1 FROM " + data::sqlIdentifier(target.table()) + " WHERE " +
                            data::sqlIdentifier(walk.targetName) + " = ? COLLATE SWEDISH LIMIT 1";
    return !target.database().query(sql, {name}).empty();
}

// The names of the source's records, read a block at a time ahead of the
// walk, so that only the records acted on are read whole.
class NamesAhead {
public:
    explicit NamesAhead(const NameWalk& walk) : walk_(walk) {}

    // The name of the record at the source's position `row`, asked in
    // order from the first.
    std::string at(int row)
    {
        if (bulk_ && (row < from_ || row >= from_ + static_cast<int>(names_.size()))) {
            names_ = walk_.source.recordset().texts(walk_.sourceName, row, kBlock);
            bulk_ = !names_.empty();
            from_ = row;
        }
        if (bulk_ && names_[static_cast<std::size_t>(row - from_)])
            return *names_[static_cast<std::size_t>(row - from_)];
        return walk_.source.recordset().text(walk_.sourceName);
    }

private:
    static constexpr int kBlock = 2048;
    const NameWalk& walk_;
    std::vector<std::optional<std::string>> names_;
    int from_ = 0;
    bool bulk_ = true;
};

void handle(const NameWalk& walk, const std::string& name)
{
    const bool held = holds(walk, name);
    const std::function<void()>& action = held ? walk.found : walk.missing;
    if (!action)
        return;
    try {
        // The source's bound controls show the record the action copies.
        if (walk.showsSource)
            walk.source.updateControls();
        action();
    } catch (const std::exception& e) {
        if (!walk.passOver || !walk.passOver(e))
            throw;
    }
}

// The walk, counting in `result` as it goes, so that a failure leaves the
// count of the records handled before it.
void walkCounting(const NameWalk& walk, WalkResult& result)
{
    // The source's bound controls are filled only for the records acted on.
    data::DataControl::QuietMoves quiet(walk.source);
    const int held = walk.source.recordset().recordCount();
    if (held == 0) {
        result.complete = true;
        return;
    }
    walk.source.moveFirst();
    NamesAhead names(walk);
    handle(walk, names.at(0));
    ++result.handled;
    while (result.handled < held) {
        walk.source.moveNext();
        if (walk.source.recordset().eof())
            break;
        handle(walk, names.at(result.handled));
        ++result.handled;
    }
    result.complete = true;
}

} // namespace

WalkResult walkByName(const NameWalk& walk)
{
    WalkResult result;
    walkCounting(walk, result);
    return result;
}

StoredWalk storeTogether(data::Database& target, const std::function<void(StoredWalk&)>& walk,
                         const std::function<void()>& reread)
{
    StoredWalk out;
    std::optional<data::Transaction> writing;
    try {
        writing.emplace(target);
    } catch (const std::exception&) {
        // The target's file cannot be opened or written: nothing is done.
        out.failure = std::current_exception();
        return out;
    }
    try {
        walk(out);
    } catch (const std::exception&) {
        out.failure = std::current_exception();
    }
    try {
        writing->commit();
    } catch (const std::exception&) {
        out.failure = std::current_exception();
        out.lost = true;
        tryEach(reread);
    }
    return out;
}

StoredWalk walkAndStore(const NameWalk& walk)
{
    data::Database* target = nullptr;
    try {
        target = &walk.target.recordset().database();
    } catch (const std::exception&) {
        StoredWalk out;
        out.failure = std::current_exception();
        return out;
    }
    return storeTogether(
        *target,
        [&](StoredWalk& out) {
            try {
                walkCounting(walk, out.walk);
            } catch (const std::exception&) {
                tryEach([&] {
                    if (walk.source.recordset().hasCurrent())
                        out.failedAt = walk.source.recordset().text(walk.sourceName);
                });
                throw;
            }
        },
        [&] { walk.target.reread(); });
}

} // namespace zk::followup
