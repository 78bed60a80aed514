/*
 * Lets the user pick a stored calculation and writes it as a line into the open invoice, with two
 * small notice windows beside it. Moving Data1, by search or by its arrows, fills the bound labels
 * of Label2; their Change events run visaKalkyl, which turns the hidden stored amounts into the
 * shown ones. Command1_Click then takes its values from those labels and not from the recordset,
 * so what is written depends on the labels being filled first.
 */
#include "pricelist/cost_calculation_line.h"

#include "common/look.h"
#include "common/type_ahead.h"
#include "common/text_selection.h"
#include "costing/store.h"
#include "customers/document_target.h"
#include "messages/notice_look.h"
#include "platform/forms/window_registry.h"
#include "platform/system/errors.h"
#include "platform/system/runtime.h"

#include <exception>

namespace zk::pricelist {

Form25::Form25(forms::Application& app) : Form(app, "Form25")
{
    setCaption("Lägg till Kostnads Kalkyl");
    setClientSize(6000, 3840);
    setFont(common::arial());

    messages::placeLabel(Label1, 240, 120, 5535, 255,
                         "Skriv in de första bokstäverna i Kalkylens namn i rutan nedanför.");
    messages::placeLabel(Label3, 240, 480, 735, 255, "Sök:");
    Text1.move(1020, 450, 2895, 285);

    const char* captions[] = {"Produkt:", "Inköpspris:", "Försälj. Pris:", "Antal:"};
    for (int i = 0; i < 4; ++i) {
        messages::placeLabel(lblLabels[i], 240, 1020 + 330 * i, 1335, 255, captions[i]);
        messages::placeLabel(Label2[i], 1680, 1020 + 330 * i, 3255, 255, "");
    }
    Label2[0].setFontBold(true);
    // The position in this list is the index in Label2, so it needs one entry for each of the
    // eight labels. A nullptr leaves 1 to 3 unbound, since visaKalkyl computes their text.
    const char* stored[] = {"Produkt", nullptr, nullptr, nullptr, "Antall", "Salgxmva", "Prstk", "Moms_prosent"};
    for (int i = 0; i < Label2.count(); ++i) {
        if (stored[i])
            Label2[i].bind(Data1, stored[i]);
        if (i >= 4)
            Label2[i].setVisible(false);
        // Labels 1 to 3 stay unwired because visaKalkyl sets their captions: a handler there would
        // call it again from within itself. The five others each trigger it, so one move may
        // recompute several times, and the last run sees all the new values.
        if (i != 1 && i != 2 && i != 3)
            Label2[i].Change.set([this] { visaKalkyl(); });
    }

    Data1.setDatabaseName("C:\\Tavrino\\calc.mdb");
    Data1.setRecordSource("Produkt");
    Data1.setCaption(" Sök - Nästa");
    Data1.move(240, 2460, 3675, 375);

    common::placeButton(Command1, "Lägg Till", 4200, 2460, 1455, 375);
    Command1.setFontBold(true);
    common::placeButton(Command2, "Tillbaka", 4200, 3000, 1455, 375);
    Command2.setCancel(true);

    common::searchField(Text1, Data1, "Produkt");
    common::selectAllOnFocus(Text1);
    Command1.Click.set([this] { Command1_Click(); });
    Command2.Click.set([this] { tryEach([this] { unload(); }); });
}

void Form25::Form_Load() { centre(); }

// The calculation module's stored forms, read back by its own conversion.
static rt::Currency storedAmount(const forms::Label& label) { return costing::fromStored(data::Value(label.caption())); }

// Source and target run in opposite order: 6 (Prstk) feeds 1, 5 (Salgxmva) feeds 2 and 4 (Antall)
// feeds 3. A stored 125000 is read back as 12.5 and shown with two decimals.
void Form25::visaKalkyl()
{
    tryEach([this] { Label2[1].setCaption(rt::format(storedAmount(Label2[6]), "#####.00")); },
            [this] { Label2[2].setCaption(rt::format(storedAmount(Label2[5]), "#####.00")); },
            [this] { Label2[3].setCaption(rt::format(storedAmount(Label2[4]), "#####.00")); });
}

void Form25::Command1_Click()
{
    auto target = customers::invoiceEditorTarget(app());
    if (!target) {
        // The invoice editor was closed while the window stayed open.
        unload();
        return;
    }
    tryEach([&] {
        // The percent is stored times 10000 like the amounts: 250000 becomes 25 and the text "25".
        // It is worked out before the write, so a value that fails to convert leaves the invoice
        // untouched.
        const std::string vat = std::to_string(rt::cint(storedAmount(Label2[7]).toDouble()));
        // The price goes over as the formatted caption, thus with the two decimals the user sees.
        // The calculation's own quantity in Label2[3] is not passed on.
        customers::writeLine(*target, Label2[0].caption(), "1", Label2[2].caption(), &vat);
    });
}

// ---------------------------------------------------------------- Form14, Form28

Form14::Form14(forms::Application& app) : Form(app, "Form14")
{
    messages::lookAsNotice(*this, "Tessimar", 6135, 2160);
    messages::placeLabel(Label1, 240, 240, 5655, 975,
                         "Olvenor er fullt kompatibelt med Tessimar. Hvis du bruker Tessimar og vil hente produkter "
                         "derifra, velg Tessimar. Hvis ikke velg Tilbake.");
    common::placeButton(Command1, "Tessimar", 240, 1440, 1815, 420);
    common::placeButton(Command4, "Informasjon", 2160, 1440, 1815, 420);
    common::placeButton(Command2, "Tilbake", 4080, 1440, 1815, 420);
    Command2.setCancel(true);
    // "this->" is needed here: the constructor's parameter app hides the method of that name, and
    // the lambda does not capture the parameter.
    Command1.Click.set([this] {
        this->app().show<Form25>();
        unload();
    });
    Command4.Click.set([this] {
        this->app().show<Form28>();
        unload();
    });
    Command2.Click.set([this] { unload(); });
}

void Form14::Form_Load() { centre(); }

Form28::Form28(forms::Application& app) : Form(app, "Form28")
{
    messages::lookAsNotice(*this, "Informasjon om Tessimar", 6135, 2400);
    messages::placeLabel(Label1, 240, 240, 5655, 1335,
                         "Tessimar er et kalkulasjonsprogram. Kalkyler som er laget i Tessimar kan hentes inn som "
                         "produkter i fakturaene: velg Lägg till Produkt i fakturaen og deretter Lägg till Kalkyl, "
                         "og kalkylens navn, salgspris og moms blir en linje i fakturaen.");
    common::placeButton(Command2, "Tilbake", 2160, 1800, 1815, 420);
    Command2.setCancel(true);
    // Closing does not lead back to Form14, which unloaded itself when it opened this page.
    Command2.Click.set([this] { unload(); });
}

void Form28::Form_Load() { centre(); }

ZK_WINDOW(Form25);
ZK_WINDOW(Form14, forms::Reach::Registry);
ZK_WINDOW(Form28, forms::Reach::Registry);

} // namespace zk::pricelist
