#include "common/type_ahead.h"

#include "common/key_filters.h"

namespace zk::common {

namespace {

bool find(data::DataControl& data, const data::Criteria& criteria)
{
    data.findFirst(criteria);
    return !data.recordset().noMatch();
}

} // namespace

bool findFrom(data::DataControl& data, const std::string& field, const std::string& typed)
{
    return find(data, data::Criteria(field, ">=", typed));
}

bool findEqual(data::DataControl& data, const std::string& field, const data::Value& value)
{
    return find(data, data::Criteria(field, "=", value));
}

void searchField(forms::TextBox& box, data::DataControl& data, std::string field,
                 std::function<void(bool found)> afterFind, std::function<bool()> mayLeave)
{
    auto search = [&box, &data, field = std::move(field), afterFind = std::move(afterFind),
                   mayLeave = std::move(mayLeave)] {
        if (mayLeave && !mayLeave())
            return;
        try {
            bool found = findFrom(data, field, box.text());
            if (afterFind)
                afterFind(found);
        } catch (const std::exception&) {
        }
    };
    box.Change.set(search);
    applyKeys(box, {.dropBarAndQuote = false, .enter = Enter::Run, .onEnter = search});
}

} // namespace zk::common
