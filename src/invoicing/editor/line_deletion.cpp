#include "invoicing/editor/line_deletion.h"

#include "common/look.h"
#include "invoicing/editor/invoice_editor.h"
#include "messages/notice_look.h"
#include "platform/forms/window_registry.h"
#include "platform/system/runtime.h"

namespace zk::invoicing {

namespace {

// The seven cells of a line, in the order they are emptied and moved.
struct LineCells {
    forms::TextBox& text;
    forms::TextBox& quantity;
    forms::TextBox& price;
    forms::TextBox& percent;
    forms::Label& sumExcl;
    forms::TextBox& vat;
    forms::Label& sumIncl;
};

LineCells lineOf(Form5& editor, int row)
{
    return {editor.g[row], editor.d[row], editor.c[row], editor.b[row], editor.e[row], editor.a[row], editor.f[row]};
}

void empty(const LineCells& line)
{
    line.text.setText("");
    line.quantity.setText("");
    line.price.setText("");
    line.percent.setText("");
    line.sumExcl.setCaption("");
    line.vat.setText("");
    line.sumIncl.setCaption("");
}

// Line `to` takes the cells of line `from`, which is emptied cell by cell.
void moveUp(const LineCells& to, const LineCells& from)
{
    auto box = [](forms::TextBox& target, forms::TextBox& source) {
        target.setText(source.text());
        source.setText("");
    };
    auto label = [](forms::Label& target, forms::Label& source) {
        target.setCaption(source.caption());
        source.setCaption("");
    };
    box(to.text, from.text);
    box(to.quantity, from.quantity);
    box(to.price, from.price);
    box(to.percent, from.percent);
    label(to.sumExcl, from.sumExcl);
    box(to.vat, from.vat);
    label(to.sumIncl, from.sumIncl);
}

} // namespace

FormMsgF56::FormMsgF56(forms::Application& app) : Form(app, "FormMsgF56")
{
    messages::lookAsNotice(*this, "Vill du Ta Bort ?", 4200, 1545);
    messages::placeLabel(Label7, 240, 240, 4935, 375, "Vill du ta bort Produkten / Tjänsten ?");
    Command2.move(240, 720, 1485, 420);
    Command2.setCaption("Ja");
    Command2.setBackColor(common::kLightBlue);
    Command1.move(2280, 720, 1485, 420);
    Command1.setCaption("Nej");
    Command1.setBackColor(common::kLightBlue);
    Command1.setCancel(true);
    messages::placeLabel(Label2, 1680, 840, 615, 375, "");
    Label2.setVisible(false);
    messages::placeLabel(Label3, 120, 1680, 1335, 375, "");
    Label3.setVisible(false);

    Command2.Click.set([this] { Command2_Click(); });
    Command1.Click.set([this] { unload(); });
}

void FormMsgF56::Form_Load() { centre(250); }

void FormMsgF56::Command2_Click()
{
    // An editor closed while the question stayed open is not loaded again.
    if (!app().isLoaded<Form5>()) {
        unload();
        return;
    }
    Form5& editor = app().form<Form5>();
    const int row = rt::cint(Label2.caption());
    empty(lineOf(editor, row));
    for (int i = 0; i + 1 < kLines; ++i) {
        if (editor.g[i].text().empty() && !editor.g[i + 1].text().empty())
            moveUp(lineOf(editor, i), lineOf(editor, i + 1));
    }
    editor.regne();
    unload();
}

ZK_WINDOW(FormMsgF56);

} // namespace zk::invoicing
