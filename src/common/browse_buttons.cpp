#include "common/browse_buttons.h"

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

} // namespace zk::common
