#include "common/browse_buttons.h"

#include "common/look.h"

#include <tuple>

namespace zk::common {

void moveByButton(data::DataControl& data, data::DataControl::Arrow arrow)
{
    auto& rs = data.recordset();
    switch (arrow) {
    case data::DataControl::Arrow::First:
        rs.moveFirst();
        break;
    case data::DataControl::Arrow::Previous:
        rs.movePrevious();
        if (rs.bof())
            rs.moveFirst();
        break;
    case data::DataControl::Arrow::Next:
        rs.moveNext();
        if (rs.eof())
            rs.moveLast();
        break;
    case data::DataControl::Arrow::Last:
        rs.moveLast();
        break;
    }
}

void moveAndEdit(data::DataControl& data, data::DataControl::Arrow arrow)
{
    moveByButton(data, arrow);
    data.recordset().edit();
}

void placeBrowseButtons(const BrowseButtons& buttons, const BrowseRow& row,
                        const std::function<void(data::DataControl::Arrow)>& browse)
{
    using Arrow = data::DataControl::Arrow;
    const std::tuple<forms::CommandButton*, const char*, Arrow> moves[] = {
        {&buttons.first, "<<-", Arrow::First},
        {&buttons.previous, "<-", Arrow::Previous},
        {&buttons.next, "->", Arrow::Next},
        {&buttons.last, "->>", Arrow::Last},
    };
    int left = row.left;
    for (const auto& [button, caption, arrow] : moves) {
        placeButton(*button, caption, left, row.top, row.width, row.height);
        button->Click.set([browse, arrow] { browse(arrow); });
        left += row.step;
    }
}

} // namespace zk::common
