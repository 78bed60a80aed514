/*
 * Searches a register as the user types. Both public finds go through `find`, which first has a
 * record being added finished. searchField builds one search and gives a copy of it to the Change
 * event and another to Enter, so box and data control, held by reference, must outlive the
 * handlers.
 */
#include "common/type_ahead.h"

#include "common/key_filters.h"

namespace zk::common {

namespace {

bool find(data::DataControl& data, const data::Criteria& criteria)
{
    if (!data.newRecordFinished())
        return false;
    data.findFirst(criteria);
    return !data.recordset().noMatch();
}

} // namespace

// Among Andersson, Bergman and Carlsson, "Ber" finds Bergman, but "Bes" finds Carlsson: a find
// doesn't mean that the key begins with the typed text.
bool findFrom(data::DataControl& data, const std::string& field, const std::string& typed)
{
    return find(data, data::Criteria(field, ">=", typed));
}

bool findEqual(data::DataControl& data, const std::string& field, const data::Value& value)
{
    return find(data, data::Criteria(field, "=", value));
}

void searchField(forms::TextBox& box, data::DataControl& data, std::string field,
                 std::function<void(bool found)> afterFind, std::function<bool()> mayLeave,
                 std::function<void()> takeOnEnter)
{
    auto search = [&box, &data, field = std::move(field), afterFind = std::move(afterFind),
                   mayLeave = std::move(mayLeave)] {
        // Asked before the find, since a find moves off the shown record; on false, `afterFind`
        // isn't called either.
        if (mayLeave && !mayLeave())
            return false;
        try {
            bool found = findFrom(data, field, box.text());
            if (afterFind)
                afterFind(found);
            return found;
        } catch (const std::exception&) {
            // A raise from `afterFind` lands here too and counts as not found, so Enter then takes
            // no record.
            return false;
        }
    };
    // Over typing the user kept at another program's change, the keys
    // search nothing until a step that leaves the record (Enter) asks again.
    box.Change.set([search, &data] {
        if (!data.keptTypingStands())
            search();
    });
    applyKeys(box, {.dropBarAndQuote = false, .enter = Enter::Run, .onEnter = [search, takeOnEnter] {
                        if (search() && takeOnEnter)
                            takeOnEnter();
                    }});
}

} // namespace zk::common
