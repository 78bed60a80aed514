/*
 * Lays out a window whose bound boxes show the current record of Data1; the search box and the
 * browse buttons move that record, and the add button copies the texts then shown into a document
 * line. The constructor does the wiring, while the mode and the target document are looked up at
 * each click, so an opener can set the mode after construction. Two further buttons give the same
 * boxes a second use: they hand the product's name to the statistics and hide the window instead
 * of unloading it.
 */
#include "pricelist/product_picker.h"

#include "app/menu_actions.h"
#include "common/browse_buttons.h"
#include "common/field_column.h"
#include "common/look.h"
#include "common/type_ahead.h"
#include "common/text_selection.h"
#include "customers/document_target.h"
#include "messages/message_windows.h"
#include "messages/notice_look.h"
#include "platform/forms/window_registry.h"
#include "platform/system/errors.h"
#include "platform/system/runtime.h"
#include "pricelist/cost_calculation_line.h"
#include "pricelist/price_list.h"
#include "statistics/statistics_windows.h"
#include "timereg/time_list_pickers.h"

#include <exception>
#include <utility>

namespace zk::pricelist {

Form10::Form10(forms::Application& app) : Form(app, "Form10")
{
    setCaption("Lägg till Produkt / Tjänst");
    setClientSize(5880, 5220);
    setFont(common::arial());
    staysAboveOpener = true;     // above the window it fills

    const common::CaptionedField rows[] = {{&Label9, "Sök Produkt:", &Text4, nullptr, 2775},
                                           {&Label1, "Produkt / Tjänst:", &Text1, "Produkt", 3615, 90},
                                           {&Label2, "Inpris:", &Text2, "Innpris", 1335},
                                           {&Label3, "Pris:", &Text3, "Pris", 1335},
                                           {&Label4, "Antal:", &Text6, "Antall", 1335},
                                           {&Label6, "Information:", &Text7, "Informasjon", 3615}};
    // The locked setting keeps the bound product boxes from being typed in. The stock receipt
    // builds its column with the same helper but without this setting, because there the product
    // is edited.
    common::placeFieldColumn({.labelLeft = 120, .labelWidth = 1815, .labelDrop = 30, .boxLeft = 2040,
                              .boxHeight = 285, .step = 330, .data = &Data1, .locked = true},
                             rows, 120);

    messages::placeLabel(Label10, 2040, 2370, 2655, 255, "Bläddra mellan produkter");
    common::placeBrowseButtons({Command13, Command14, Command15, Command12}, {2040, 2640, 555, 375, 600},
                               [this](data::DataControl::Arrow arrow) {
                                   tryEach([&] { common::moveAndEdit(Data1, arrow); });
                               });
    common::placeButton(Command3, "Tillbaka", 2040, 3120, 1155, 375);
    common::placeButton(Command1, "Lägg Till", 3240, 3120, 1155, 375);
    Command1.setFontBold(true);
    messages::placeLabel(Label7, 120, 3660, 1815, 255, "Välj antal att lägga till:");
    Label7.setAlignment(1);
    Text5.move(2040, 3630, 1335, 285);
    Text5.setText("1");
    common::placeButton(Command2, "Lägg till Tidlista", 2040, 4140, 2355, 375);
    common::placeButton(Command6, "Lägg till Kalkyl", 2040, 4750, 2355, 375);
    Label15.setVisible(false);
    // Both buttons get the same place, so a caller should make only one of them visible. The kind
    // is copied into the handler, since the loop's variables are gone by the time of a click.
    for (auto [button, kind] : {std::pair{&Command4, statistics::SalesCriteria::Kind::PerProduct},
                                std::pair{&Command5, statistics::SalesCriteria::Kind::PerCustomer}}) {
        common::placeButton(*button, "Hent inn", 4440, 3120, 1155, 375);
        button->setFontBold(true);
        button->setVisible(false);
        button->Click.set([this, kind] {
            statistics::hentProdukt(this->app(), kind, Text1.text());
            hide();
        });
    }

    bindProducts(Data1);
    Data1.setVisible(false);
    Data1.Error.set([this](int, int&) { messages::showTryAgain(this->app()); });

    common::searchField(Text4, Data1, "Produkt");
    Text4.GotFocus.set([] { app::faa_fokus(); });
    common::selectAllOnFocus(Text5);
    // Only an empty box is refilled here. A text such as "abc" stays in the box when it is left
    // and is replaced by "1" only while a line is written.
    Text5.LostFocus.set([this] {
        if (Text5.text().empty())
            Text5.setText("1");
    });

    Command1.Click.set([this] { Command1_Click(); });
    Command3.Click.set([this] { unload(); });
    // The picker of a time list takes the place of this one, above the
    // window both serve: this one closes first.
    Command2.Click.set([this] {
        // The application is fetched before unload(), so that the call after it needs nothing from
        // this window.
        forms::Application& program = this->app();
        unload();
        timereg::visLaggTillTidlista(program);
    });
    Command6.Click.set([this] { Command6_Click(); });

    Command1.MouseMove.set([this](int, int, double, double) {
        // This text is built anew at each mouse move because the mode can be set after
        // construction; the fixed texts below are registered once.
        help.show(kHelpPlace, std::string("Klicka här (Lägg Till) för att Lägga till produkten / tjänsten i ") +
                                  (quoteMode() ? "offerten." : "fakturan."));
    });
    help.add({&Command13, &Command14, &Command15, &Command12}, kHelpPlace,
             "Klicka här för att bläddra mellan produkter / tjänster.");
    help.add(Text4, kHelpPlace, "Skriv in de första bokstäverna i produkten / tjänsten för att söka fram den.");
    help.hideOver(*this);
}

void Form10::Form_Load() { centre(250); }

void Form10::Command1_Click()
{
    auto target = customers::documentTarget(app(), quoteMode());
    if (!target) {
        // The editor was closed while the picker stayed open.
        unload();
        return;
    }
    tryEach([&] {
        // A quantity of "3" is written as it stands, "abc" becomes "1", and the box itself is not
        // changed. The price is passed on as shown, without a check.
        const std::string quantity = rt::isNumeric(Text5.text()) ? Text5.text() : "1";
        customers::writeLine(*target, Text1.text(), quantity, Text3.text());
    });
}

void Form10::Command6_Click()
{
    forms::Application& program = app();
    // The calculation window opens before this one closes, the reverse of the time list button. If
    // showing it raises, unload() is not reached and the picker stays open.
    program.show<Form25>();
    unload();
}

ZK_WINDOW(Form10);

} // namespace zk::pricelist
