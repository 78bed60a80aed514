#include "costing/list_windows.h"

#include "platform/system/errors.h"
#include "platform/system/text.h"

#include <algorithm>

namespace zk::costing {

void askAndRemove(forms::Application& app, data::DataControl& data, const std::string& question)
{
    if (app.msgBox(question, forms::mb::YesNo) != forms::mb::Yes)
        return;
    tryEach([&data] {
        auto& rs = data.recordset();
        rs.remove();
        rs.moveNext();
        if (rs.eof())
            rs.moveLast();
    });
}

void selectNameLengthOnFocus(forms::TextBox& search, const forms::TextBox& name)
{
    search.GotFocus.set([&search, &name] {
        search.setSelStart(0);
        search.setSelLength(std::min(text::length(name.text()), text::length(search.text())));
    });
}

void writePanelRecord(data::DataControl& data)
{
    auto& rs = data.recordset();
    if (rs.editMode() == data::EditMode::None)
        rs.edit();
    rs.update();
    data.refresh();
}

} // namespace zk::costing
