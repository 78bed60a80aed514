#include "quotes/quote_to_invoice.h"

#include "common/look.h"
#include "invoicing/editor/invoice_editor.h"
#include "messages/message_windows.h"
#include "messages/storage_failure.h"
#include "messages/notice_look.h"
#include "platform/data/recordset.h"
#include "platform/forms/window_registry.h"
#include "quotes/quote_editor.h"
#include "settings/company_settings.h"
#include "settings/settings_window.h"

#include <array>
#include <exception>
#include <vector>

namespace zk::quotes {

namespace {

// The quote's texts that the new document takes, as they stand after the
// quote was saved.
struct QuoteTexts {
    std::string name, address1, address2, postCode, town, contact, customerNumber, ourReference, rebate;
    std::string deliveryAddress, deliveryPostCode, deliveryTown, deliveryDate, email;
    std::vector<std::array<std::string, 5>> lines;
};

QuoteTexts keep(Form3005& quote)
{
    QuoteTexts t{quote.Text1.text(),  quote.Text2.text(),  quote.Text3.text(),  quote.Text4.text(),
                 quote.Text11.text(), quote.Text15.text(), quote.Text16.text(), quote.Text13.text(),
                 quote.Text5.text(),  quote.Text19.text(), quote.Text21.text(), quote.Text18.text(),
                 quote.Text22.text(), quote.Text25.text(), {}};
    for (int row = 0; row < kLines; ++row)
        t.lines.push_back({quote.g[row].text(), quote.d[row].text(), quote.c[row].text(), quote.b[row].text(),
                           quote.a[row].text()});
    return t;
}

void fill(invoicing::Form5& invoice, const QuoteTexts& t)
{
    invoice.Text1.setText(t.name);
    invoice.Text2.setText(t.address1);
    invoice.Text3.setText(t.address2);
    invoice.Text4.setText(t.postCode);
    invoice.Text11.setText(t.town);
    invoice.Text15.setText(t.contact);
    invoice.Text16.setText(t.customerNumber);
    invoice.Text13.setText(t.ourReference);
    invoice.Text5.setText(t.rebate);
    invoice.Text19.setText(t.deliveryAddress);
    invoice.Text21.setText(t.deliveryPostCode);
    invoice.Text18.setText(t.deliveryTown);
    invoice.Text22.setText(t.deliveryDate);
    invoice.Text25.setText(t.email);
    for (int row = 0; row < kLines; ++row) {
        invoice.g[row].setText(t.lines[row][0]);
        invoice.d[row].setText(t.lines[row][1]);
        invoice.c[row].setText(t.lines[row][2]);
        invoice.b[row].setText(t.lines[row][3]);
        invoice.a[row].setText(t.lines[row][4]);
    }
}

// Rabatt inkl of the new document, when it has none: "0" for prices
// excluding VAT, "1" including; a setting in neither list leaves it empty.
void setPriceBasis(forms::Application& app, invoicing::Form5& invoice)
{
    if (!invoice.Label64.caption().empty())
        return;
    if (settings::pricesExcludeVat(app))
        invoice.Label64.setCaption("0");
    else if (settings::pricesIncludeVat(app))
        invoice.Label64.setCaption("1");
}

} // namespace

Form3002::Form3002(forms::Application& app) : Form(app, "Form3002")
{
    messages::lookAsNotice(*this, "Skapa Faktura", 7020, 2175);
    setFont(common::arial(9));
    messages::placeLabel(Label2, 120, 360, 4450, 480, "Klicka här för att skapa en faktura baserad på offerten.");
    common::placeButton(Command2, "Skapa Faktura", 4600, 240, 2205, 420);
    Command2.setFont(common::arial(9.75));
    messages::placeLabel(Label4, 120, 840, 6700, 375, "Du kan därefter redigera fakturan om du vill.");
    messages::placeLabel(Label3, 120, 1520, 2415, 375, "Gå tillbaka till offerten.");
    common::placeButton(Command3, "Gå Tillbaka", 4600, 1440, 2205, 420);
    Command3.setFont(common::arial(9.75));
    Command3.setCancel(true);

    Command2.Click.set([this] { Command2_Click(); });
    Command3.Click.set([this] { unload(); });
}

void Form3002::Form_Load() { centre(250); }

void Form3002::Command2_Click()
{
    forms::Application& program = app();
    // Nothing is done for a quote editor that was closed meanwhile.
    if (!program.isLoaded<Form3005>()) {
        unload();
        return;
    }
    Form3005& quote = program.form<Form3005>();
    invoicing::Form5& invoice = program.form<invoicing::Form5>();

    // The document open in the invoice editor is written before the editor
    // moves: another program's change is told by the editor's own question,
    // over the editor, and the typing kept stops the step here.
    try {
        if (!invoice.Data1.writeBeforeLeaving())
            return;
    } catch (const std::exception&) {
        messages::showSaveFailure(program);
        return;
    }

    // The last document of the invoices, recalculated; a blank one refuses.
    data::Recordset& documents = invoice.Data1.recordset();
    if (documents.recordCount() > 0) {
        try {
            documents.moveLast();
            documents.edit();
            invoice.tomLinjesummer();
            invoice.regne();
        } catch (const std::exception&) {
            messages::showSaveFailure(program);
            return;
        }
        if (invoice.Text1.text().empty()) {
            messages::showMsgF52(program, "En existerande faktura/order verkar vara blank. Vänligen gå till Fakturor "
                                          "och korrigera detta först.");
            unload();
            program.unload<invoicing::Form5>();
            return;
        }
    }

    // A quote another program changed: the invoice is made once the quote
    // is stored as a new one; read anew or kept, the editor shows it.
    if (!quote.skrivForSteg([&quote] { quote.lagreApentTilbud(); }))
        return;

    try {
        const QuoteTexts kept = keep(quote);
        invoice.tildelFakturanr();
        invoice.tomLinjesummer();
        fill(invoice, kept);
        invoice.Text6.setText("");
        invoice.Text7.setText("");
        invoice.Text17.setText(invoicing::status::Order);
        invoice.Check2.setValue(0);
        invoice.Text12.setText(settings::standardPaymentDaysUsed(program)
                                   ? program.form<settings::Form6>().Text21.text()
                                   : std::string("14"));
        setPriceBasis(program, invoice);
        // A quote's percent is a rebate: the invoice keeps it one.
        invoice.Label67.setCaption("0");
        invoice.regne();
        invoice.TextPaaslag();
        if (!quote.Text1.text().empty())
            quote.registrerKunde();
        program.unloadByName("Form8");
        quote.unload();
        program.showForm(invoice);
        unload();
    } catch (const std::exception&) {
        messages::showSaveFailure(program);
    }
}

ZK_WINDOW(Form3002);

} // namespace zk::quotes
