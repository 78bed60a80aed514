/*
 * Shows one database record as a grid of text boxes, with a field bound to each box, so the boxes
 * themselves hold the working values. The constructor lays out and binds the rows, loading points
 * the data control at its table, and activation puts the record in edit mode. Defaults are written
 * into the boxes and rows() reads from them, so neither goes to the database directly.
 */
#include "costing/product/currency_table.h"

#include "app/menu_actions.h"
#include "common/key_filters.h"
#include "common/look.h"
#include "costing/launcher.h"
#include "messages/notice_look.h"
#include "platform/forms/window_registry.h"
#include "platform/system/errors.h"

#include <string>

namespace zk::costing {

namespace {

// Row i starts at 360 + 225 × i: the twentieth (i = 19) at 4635, ending at 4830, just above the
// button at 4980.
constexpr int kFirstRowTop = 360;
constexpr int kRowStep = 225;
constexpr int kRowHeight = 195;

} // namespace

Form541::Form541(forms::Application& app) : Form(app, "Form541")
{
    setCaption("Valuta");
    setClientSize(4140, 5460);
    setFont(common::arial());
    borderStyle = 3;
    maxButton = false;

    messages::placeLabel(Label1, 120, 120, 765, 225, "Faktor ");
    messages::placeLabel(Label2, 975, 120, 2205, 225, "Valutanamn");
    messages::placeLabel(Label3, 3255, 120, 765, 225, "Kurs");
    for (forms::Label* l : {&Label1, &Label2, &Label3})
        l->setFontBold(true);
    for (int i = 0; i < kCurrencyRows; ++i) {
        const int top = kFirstRowTop + kRowStep * i;
        // Field names count from 1 but the arrays from 0: row 0 binds a1, b1 and c1.
        const std::string k = std::to_string(i + 1);
        c[i].move(120, top, 765, kRowHeight);
        arute[i].move(975, top, 2205, kRowHeight);
        brute[i].move(3255, top, 765, kRowHeight);
        c[i].bind(Data2, "a" + k);
        arute[i].bind(Data2, "b" + k);
        brute[i].bind(Data2, "c" + k);
        common::applyKeys(c[i], {.dropBarAndQuote = false, .next = &arute[i]});
        common::applyKeys(arute[i], {.dropBarAndQuote = false, .next = &brute[i]});
        // The last row gets no next box, since c[i + 1] would lie past the array.
        common::applyKeys(brute[i], {.dropBarAndQuote = false, .next = i + 1 < kCurrencyRows ? &c[i + 1] : nullptr});
        for (forms::TextBox* box : {&c[i], &arute[i], &brute[i]}) {
            box->setFontSize(8);
            box->GotFocus.set([] { app::faa_fokus(); });
        }
        brute[i].LostFocus.set([this] { zeroDefaults(brute); });
        c[i].LostFocus.set([this] { zeroDefaults(c); });
    }
    common::placeButton(Command1, "Tillbaka", 1440, 4980, 1245, 375);
    Command1.Click.set([this] { Command1_Click(); });
    Data2.setVisible(false);
}

void Form541::Form_Load()
{
    Data2.setDatabaseName(app().form<Form510>().databasenavn2);
    Data2.setRecordSource("Valuta");
    centre();
}

void Form541::Form_Activate()
{
    tryEach([this] { Data2.recordset().edit(); });
}

// Every row that has a name gets "0" for an empty rate (or factor).
void Form541::zeroDefaults(forms::ControlArray<forms::TextBox>& column)
{
    // The whole column is checked, not just the row being left. A name typed beside an empty rate
    // therefore gets its "0" only when focus next leaves some rate box.
    for (int k = 0; k < kCurrencyRows; ++k)
        if (!arute[k].text().empty() && column[k].text().empty())
            column[k].setText("0");
}

void Form541::Command1_Click()
{
    // Closing writes the record; a value its file refuses keeps the window
    // open on it, with the notice of its field.
    unload();
}

std::vector<CurrencyRow> Form541::rows() const
{
    std::vector<CurrencyRow> out;
    out.reserve(kCurrencyRows);
    // Blank rows are included, so index k is always grid row k; the texts are passed on unparsed,
    // factor first, then rate.
    for (int k = 0; k < kCurrencyRows; ++k)
        out.push_back({c[k].text(), brute[k].text()});
    return out;
}

ZK_WINDOW(Form541);

} // namespace zk::costing
