/*
 * Adds a received quantity to the stock of the product shown, whose boxes are bound to Data1. The
 * search box and the browse buttons choose the record, and Command1_Click computes the sum, stores
 * it and opens the record for editing again. The stock questions load the same window as a hidden
 * work area and use its Data1, Text6 and Label5 directly, so a change to those three also affects
 * the reduction of stock after a print.
 */
#include "pricelist/stock_receipt.h"

#include "common/browse_buttons.h"
#include "common/control_lists.h"
#include "common/field_column.h"
#include "common/length_check.h"
#include "common/look.h"
#include "common/type_ahead.h"
#include "common/text_selection.h"
#include "messages/field_too_long_notice.h"
#include "messages/message_windows.h"
#include "messages/notice_look.h"
#include "platform/forms/window_registry.h"
#include "platform/system/errors.h"
#include "platform/system/runtime.h"
#include "pricelist/price_list.h"
#include "pricelist/product_fields.h"

#include <exception>

namespace zk::pricelist {

namespace {

// The window's own message for a data error outside its handlers.
constexpr const char* kDataErrorText =
    "Ändringar kan inte sparas. Namnet på produkten kan ha max 50 tecken. Fälten Pris och Antal max 15 tecken. "
    "Fältet Information kan ha 50 tecken. Endast fälten Produkt och Information kan innehålla bokstäver. Alla "
    "andra fält endast siffror.";

// The refused-key notice's caption here has no full stop.
constexpr const char* kKeyCaption = "Endast tal kan användas här";

} // namespace

Form11::Form11(forms::Application& app) : Form(app, "Form11")
{
    setCaption("Uppdatera Lagret");
    setClientSize(6120, 4860);
    setFont(common::arial());

    messages::placeLabel(Label8, 240, 120, 3000, 375, "Lagerstyrning");
    Label8.setFont(common::arial(14, true));
    const common::CaptionedField rows[] = {{&Label9, "Sök Produkt:", &Text4, nullptr, 3015},
                                           {&Label1, "Produkt:", &Text1, "Produkt", 3735},
                                           {&Label2, "Inpris:", &Text5, "Innpris", 1455},
                                           {&Label3, "Pris:", &Text3, "Pris", 1455},
                                           {&Label4, "Existerande Antal:", &Text6, "Antall", 1455},
                                           {&Label6, "Information:", &Text7, "Informasjon", 3735},
                                           {&Label7, "Lägg till antal:", &Text2, nullptr, 1455, 120}};
    common::placeFieldColumn({.labelLeft = 120, .labelWidth = 1815, .labelDrop = 45, .boxLeft = 2040,
                              .boxHeight = 315, .step = 375, .boxFontSize = 9.75, .data = &Data1},
                             rows, 720);
    // Start, step, row number and extra 120 are those of the last row above, so the button stands
    // level with the quantity box: 720 + 6 * 375 + 120 = 3090.
    common::placeButton(Command1, "Lägg Till", 3600, 720 + 6 * 375 + 120, 1215, 315);
    common::placeButton(Command2, "Tillbaka", 3600, 720 + 7 * 375 + 150, 1215, 315);
    Command2.setCancel(true);

    messages::placeLabel(Label10, 2040, 3960, 3000, 255, "Bläddra mellan produkter");
    common::placeBrowseButtons({Command13, Command14, Command15, Command12}, {2040, 4230, 555, 375, 600},
                               [this](data::DataControl::Arrow arrow) { browse(arrow); });
    // Not shown to the user: minskeLager puts a line's quantity here and reads it back for the
    // subtraction.
    Label5.setVisible(false);

    bindProducts(Data1);
    Data1.setVisible(false);
    Data1.Error.set([this](int, int&) { this->app().msgBox(kDataErrorText); });

    common::setTabOrder({&Text4, &Text1, &Text5, &Text3, &Text6, &Text7, &Text2, &Command1, &Command2,
                         &Command13, &Command14, &Command15, &Command12});

    help.add(Text4, kHelpPlace,
             "Skriv in de första bokstäverna så du kommer till produkten. Skriv därefter in antal att lägga till i "
             "lager, (i fältet nedanför). Välj så Lägg Till.");
    help.hideOver(*this);

    wireFields();
}

// The two text fields are checked for length when they are left, the number fields key by key. The
// four number boxes share ctrlKeys_, so that a key following one of the Ctrl shortcuts is let
// through in each of them.
void Form11::wireFields()
{
    common::searchField(Text4, Data1, "Produkt");
    common::applyKeys(Text1, {.dropBarAndQuote = false, .enter = common::Enter::Pass});
    common::lengthOnLeave(Text1, {50, messages::tooLongText("Produkt", 50), "11-1"});
    common::applyKeys(Text7, {.dropBarAndQuote = false, .enter = common::Enter::Pass});
    common::lengthOnLeave(Text7, {50, messages::tooLongText("Information", 50), "11-7"});
    // No field has a next control, so Enter passes. The notice codes are empty because the check
    // for a text that is no number is switched off below.
    const ProductNumberField numbers[] = {
        {&Text5, nullptr, "Inpris", "0", ""},
        {&Text3, nullptr, "Pris", "0", ""},
        {&Text6, nullptr, "Antal", "1", ""},
    };
    for (const ProductNumberField& f : numbers)
        wireNumberField(app(), ctrlKeys_, f, kKeyCaption, NumberLeaveCheck::None);
    // The quantity to add is wired on its own because Enter has to run the receipt here, which the
    // shared number field wiring does not offer.
    common::applyKeys(Text2, {.dropBarAndQuote = false,
                              .accepts = common::Accepts::Number,
                              .shortcuts = &ctrlKeys_,
                              .enter = common::Enter::Run,
                              .refused = [this] {
                                  messages::reportNumberKey(app(), kKeyCaption, numberKeyText("Antal"));
                              },
                              .onEnter = [this] { Command1_Click(); }});

    Command1.Click.set([this] { Command1_Click(); });
    Command2.Click.set([this] { unload(); });
}

void Form11::Form_Load() { centre(); }

void Form11::Command1_Click()
{
    tryEach([this] {
        // An empty stock counts as 0; the "0" stays in the field even when
        // the receipt then fails.
        if (Text6.text().empty())
            Text6.setText("0");
        // Both texts are converted before the record is touched, so one that is no number ends the
        // receipt with nothing stored. A stock of 12 and a quantity of 5 give 17; a quantity of -5
        // gives 7.
        rt::Currency stock = rt::ccur(Text6.text()) + rt::ccur(Text2.text());
        auto& rs = Data1.recordset();
        rs.edit();
        Text6.setText(rt::format(stock, "#####"));
        rs.update();
        // update() ended the edit, so the record is opened again, ready for changes to the other
        // bound boxes.
        rs.edit();
        // The quantity is selected, not cleared: typing replaces it, but a second Enter adds it
        // once more, so 17 becomes 22.
        common::selectAll(Text2);
        Text2.setFocus();
    });
}

void Form11::browse(data::DataControl::Arrow arrow)
{
    // A failed move is told in a notice here, whereas the product picker lets the same helper fail
    // silently.
    try {
        common::moveAndEdit(Data1, arrow);
    } catch (const std::exception&) {
        app().show<messages::FormMsgF6>();
    }
}

ZK_WINDOW(Form11);

} // namespace zk::pricelist
