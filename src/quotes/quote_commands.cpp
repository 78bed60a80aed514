// The quote editor's commands: "Ny Offert", the four browse buttons, "Sök"
// and the number search, "Gå till Kund" and "Tillbaka" with the save of the
// open quote and the registration of its customer, the two pickers, "Skriv
// Ut", "Skapa Faktura" and "Kopiera".
//
// The editor has no save button. A quote is written by "Ny Offert" and
// "Kopiera" (the quote that was open), by a browse or a search (the data
// control writes what changed as it leaves the quote), by "Gå till Kund" and
// "Tillbaka" (saved, found again, its customer registered) and by the
// window's close. "Skriv Ut", "Skapa Faktura", the pickers and the search
// field itself write nothing. Each step writes the quote before it goes
// elsewhere (skrivForSteg): a quote another program changed is asked about,
// and the step goes on once it is stored as a new quote; read anew, only
// "Tillbaka" and the close box go on, and every other step stops on the
// quote as stored now.
#include "quotes/quote_editor.h"

#include "common/browse_buttons.h"
#include "common/document_editor.h"
#include "common/document_numbers.h"
#include "customers/customer_register.h"
#include "customers/customer_picker.h"
#include "customers/owed_customers.h"
#include "messages/message_windows.h"
#include "messages/storage_failure.h"
#include "platform/data/recordset.h"
#include "platform/data/statements.h"
#include "platform/system/kill_points.h"
#include "platform/system/runtime.h"
#include "pricelist/product_picker.h"
#include "quotes/quote_print_choice.h"
#include "quotes/quote_to_invoice.h"
#include "settings/settings_window.h"

#include <array>
#include <exception>
#include <optional>
#include <string>
#include <vector>

namespace zk::quotes {

namespace {

// The number of the first quote of an empty table.
constexpr std::int64_t kFirstQuoteNumber = 10001;

// What the start names when it registers a customer the editor owed.
constexpr const char* kOwedRun = "Sparandet av en offert i offertredigeringen";


data::Criteria numberIs(std::int64_t number) { return data::Criteria("Fakturanr", "=", data::Value(number)); }

} // namespace

void Form3005::wireCommands()
{
    Command1.Click.set([this] { Command1_Click(); });
    Command8.Click.set([this] { Command8_Click(); });
    Command6.Click.set([this] { Command6_Click(); });
    Command9.Click.set([this] { Command9_Click(); });
    Command4.Click.set([this] { Command4_Click(); });
    Command5.Click.set([this] { Command5_Click(); });
    Command7.Click.set([this] { Command7_Click(); });
    Command2.Click.set([this] { Command2_Click(); });
    Command14.Click.set([this] { Command14_Click(); });
}

// ------------------------------------------------------------ the name test

bool Form3005::harNavn(BlankName message)
{
    if (!Text1.text().empty())
        return true;
    auto& notice = app().form<messages::FormMsgF52>();
    notice.Label7.setCaption(message == BlankName::Plain
                                 ? "Namnet på kunden kan inte vara blankt. Vänligen korrigera detta."
                                 : "Namnet på kunden kan inte vara blankt. Vänligen korrigera detta innan du sparar.");
    notice.setCaption("Namnet på kunden verkar vara blankt");
    notice.makeNarrow();
    app().showForm(notice);
    return false;
}

// ------------------------------------------------------------ saving

void Form3005::lagreApentTilbud()
{
    Label24.setCaption(Text8.text());
    NollAut2();
    // Saved before its customer is registered (registrerKunde), in another
    // file: a quote written whose customer is not yet registered with its
    // number carries a mark that the customer register owes it its customer, so that a program cut off between the two has the
    // customer registered by the next start. A quote only looked at is not
    // written, and the file not held for a mark.
    if (Text1.text().empty() || !Data1.hasUnwrittenChanges()) {
        common::writeAndFindAgain(Data1, "Fakturanr", Text8);
    } else {
        data::Database& quotes = Data1.recordset().database();
        data::Transaction withMark(quotes);
        common::writeAndFindAgain(Data1, "Fakturanr", Text8);
        if (!customers::isRegistered(customers::documentCustomer(target()), Text8.text())) {
            customers::markOwedCustomers(quotes, {Text8.text()}, kOwedRun);
            owesCustomer_ = true;
        }
        withMark.commit();
        sys::killPoint("offert-sparad");
    }
    Label24.setCaption(Text8.text());
    regne2();
}

void Form3005::registrerKunde()
{
    const customers::Registration registered =
        customers::registerDocument(app(), customers::documentCustomer(target()), Text8.text());
    if (owesCustomer_) {
        customers::clearOwedCustomers(Data1.recordset().database(), {Text8.text()});
        owesCustomer_ = false;
    }
    if (registered == customers::Registration::ListFull)
        messages::showMsgF55(app(), "Kundens lista över nummer är full",
                             "Kunden har redan 100 nummer. Offerten är sparad, men numret läggs inte till i kundens "
                             "lista.");
}

data::WayOn Form3005::lagringFeilet()
{
    common::removeSavedZeros(lines());
    if (visUpptagetNummerVedFeil())
        return data::WayOn::OtherFailure;
    const data::WayOn way = common::tellChangedDocument(apentTilbud());
    if (way == data::WayOn::OtherFailure)
        messages::showSaveFailure(app());
    return way;
}

common::OpenDocument Form3005::apentTilbud()
{
    return {Data1, Text8, [this] { leggTilNummerert(); },
            [this] {
                tomLinjesummer();
                regne2();
            },
            [this] {
                // A save that fails leaves the lines as they were shown.
                try {
                    lagreApentTilbud();
                    registrerKunde();
                } catch (...) {
                    common::removeSavedZeros(lines());
                    throw;
                }
            },
            [this] { lagringFeilet(); }};
}

bool Form3005::skrivForSteg(const std::function<void()>& write, data::AfterReadAnew afterReadAnew)
{
    return data::writtenForStep(write, [this](const std::exception&) { return lagringFeilet(); }, afterReadAnew);
}

void Form3005::skrivApentTilbud()
{
    NollAut2();
    common::writeOpenDocument(Data1);
}

bool Form3005::skrivForSok()
{
    return data::writtenForStep(
        [this] { Data1.writeBefore(data::action::Close); },
        [this](const std::exception&) {
            if (visUpptagetNummerVedFeil())
                return data::WayOn::OtherFailure;
            return common::tellChangedDocument(apentTilbud());
        },
        data::AfterReadAnew::Stop);
}

bool Form3005::visUpptagetNummerVedFeil()
{
    if (!common::isTakenNumber(std::current_exception(), "Fakturanr"))
        return false;
    visUpptagetNummer();
    return true;
}

void Form3005::visUpptagetNummer()
{
    common::showTakenNumber(Text8, "Offertnumret finns redan", "en offert");
}

// ------------------------------------------------------------ a new quote

// The open quote written, then a new quote added after the last one and
// numbered from it: the last quote's number + 1, or the next number above
// the highest when that one is taken; 10001 in an empty table.
void Form3005::nyttTilbud()
{
    skrivApentTilbud();
    leggTilNummerert();
}

void Form3005::leggTilNummerert()
{
    common::addNumberedDocument(Data1, Text8, "Fakturanr", [](const std::optional<std::string>& lastNumber) {
        return (lastNumber ? std::int64_t{rt::clng(*lastNumber)} : kFirstQuoteNumber - 1) + 1;
    });
}

// "Ny Offert".
void Form3005::Command1_Click()
{
    if (!harNavn(BlankName::Plain))
        return;
    if (!skrivForSteg([this] { skrivApentTilbud(); }))
        return;
    try {
        nyttTilbud();
        Text13.setText(app().form<settings::Form6>().Text7.text());
        tomLinjesummer();
        Text9.setText("Nej");
        Check1.setValue(0);
        Text6.setText(rt::shortDate(rt::today()));
    } catch (const std::exception&) {
        lagringFeilet();
    }
}

// ------------------------------------------------------------ browsing

void Form3005::bla(data::DataControl::Arrow arrow)
{
    if (!harNavn(BlankName::BeforeSaving))
        return;
    // What the move writes, written first.
    if (!skrivForSteg([this, arrow] {
            NollAut2();
            Data1.writeBefore(common::moveAction(arrow));
        }))
        return;
    try {
        common::moveAndEdit(Data1, arrow);
        tomLinjesummer();
        regne2();
    } catch (const std::exception&) {
        lagringFeilet();
    }
}

// ------------------------------------------------------------ searching

void Form3005::visSok(bool show)
{
    Text10.setVisible(show);
    Label13.setVisible(show);
    Label35.setVisible(show);
}

// "Sök": the search field, with the focus.
void Form3005::Command8_Click()
{
    try {
        visSok(true);
        Text10.setFocus();
    } catch (const std::exception&) {
    }
}

// Enter in the search field: the quote with exactly that number. A number
// that no quote carries is reported, and the editor stays on the quote it
// showed with the search field open for another number.
bool Form3005::hentTilbud(std::int32_t number)
{
    data::Recordset& rs = Data1.recordset();
    const bool wasNew = rs.editMode() == data::EditMode::AddNew;
    const data::Recordset::Bookmark shown = !wasNew && rs.hasCurrent() ? rs.bookmark() : 0;
    Data1.refresh();
    rs.findFirst(numberIs(number));
    const bool found = !rs.noMatch();
    if (!found) {
        if (shown != 0)
            rs.setBookmark(shown);
        else if (rs.recordCount() > 0)
            rs.moveLast();
    }
    if (rs.hasCurrent())
        rs.edit();
    tomLinjesummer();
    regne2();
    return found;
}

void Form3005::sok()
{
    try {
        const std::int32_t number = rt::clng(Text10.text());
        if (!skrivForSok())
            return;
        const bool found = hentTilbud(number);
        if (found)
            visSok(false);
        if (!found)
            messages::showMsgF52(app(), "Offertnumret finns inte",
                                 "Offertnumret finns inte. Vänligen prova på nytt genom att skriva in ett annat "
                                 "nummer och tryck Enter.");
    } catch (const std::exception&) {
        // No number, or a failure on the way: nothing more happens.
    }
}

// ------------------------------------------------------------ leaving

// "Gå till Kund": saved, the customer registered, the register shown on
// the customer, the editor closed.
void Form3005::Command6_Click()
{
    if (!harNavn(BlankName::Plain))
        return;
    try {
        // A new customer being entered in the register is stored by its own
        // "Spara", and what was typed into the register is written, told by
        // the register's own question over it; a new customer refused, or
        // typing kept, and the quote editor stays, nothing saved.
        auto& customers = app().form<customers::Form8>();
        if (!customers.Data1.writeBeforeStep())
            return;
        if (!skrivForSteg([this] {
                lagreApentTilbud();
                registrerKunde();
            }))
            return;
        NollAut2();
        customers.Data1.findFirst(data::Criteria("Navn", "=", Text1.text()));
        customers.Data1.recordset().edit();
        app().showForm(customers);
        unload();
    } catch (const std::exception&) {
        lagringFeilet();
    }
}

// "Tillbaka": saved, the customer registered, the settings, the register
// and the editor closed; the main menu beneath is what remains.
void Form3005::Command9_Click()
{
    if (!harNavn(BlankName::Plain))
        return;
    try {
        // A quote another program changed: once stored as a new quote or
        // read anew, as the user answered, the editor closes.
        if (!skrivForSteg(
                [this] {
                    lagreApentTilbud();
                    registrerKunde();
                },
                data::AfterReadAnew::GoOn))
            return;
        lukk();
    } catch (const std::exception&) {
        lagringFeilet();
    }
}

void Form3005::lukk()
{
    app().unloadByName("Form6");
    app().unloadByName("Form8");
    unload();
}

// ------------------------------------------------------------ other windows

// "Hämta in Kund": the customer picker, in quote mode.
void Form3005::Command4_Click()
{
    try {
        app().show<customers::Form7>().Label15.setCaption(customers::Form7::kQuoteMode);
    } catch (const std::exception&) {
    }
}

// "Lägg till Produkt": the product picker, in quote mode, without its time
// list button.
void Form3005::Command5_Click()
{
    try {
        auto& picker = app().show<pricelist::Form10>();
        picker.Label15.setCaption(pricelist::Form10::kQuoteMode);
        picker.Command2.setVisible(false);
        picker.setHeight(4740);
    } catch (const std::exception&) {
    }
}

// "Skriv Ut": the print choice, printing the quote as the editor shows it.
void Form3005::Command7_Click()
{
    if (!harNavn(BlankName::Plain))
        return;
    app().show<Form3000>();
}

// "Skapa Faktura": the dialog that turns the quote into an invoice.
void Form3005::Command2_Click() { app().show<Form3002>(); }

// "Kopiera".
void Form3005::Command14_Click()
{
    if (!harNavn(BlankName::Plain))
        return;
    kopierT();
}

// ------------------------------------------------------------ copying

void Form3005::kopierT()
{
    // The texts as they stand when the copy starts, before anything is written.
    struct Kept {
        forms::TextBox Form3005::*field;
        std::string text;
    };
    std::vector<Kept> header;
    for (forms::TextBox Form3005::*field :
         {&Form3005::Text1, &Form3005::Text2, &Form3005::Text3, &Form3005::Text4, &Form3005::Text11, &Form3005::Text15,
          &Form3005::Text16, &Form3005::Text13, &Form3005::Text5, &Form3005::Text19, &Form3005::Text21,
          &Form3005::Text18, &Form3005::Text22, &Form3005::Text25})
        header.push_back({field, (this->*field).text()});
    std::vector<std::array<std::string, 5>> cells;
    for (int row = 0; row < kLines; ++row)
        cells.push_back({g[row].text(), d[row].text(), c[row].text(), b[row].text(), a[row].text()});

    try {
        // Stored as a new quote after another program's change, the copy
        // is made of what the editor showed; read anew or kept, none.
        if (!skrivForSteg([this] { skrivApentTilbud(); }))
            return;
        nyttTilbud();
        tomLinjesummer();
        for (const Kept& kept : header)
            (this->*kept.field).setText(kept.text);
        for (int row = 0; row < kLines; ++row) {
            g[row].setText(cells[row][0]);
            d[row].setText(cells[row][1]);
            c[row].setText(cells[row][2]);
            b[row].setText(cells[row][3]);
            a[row].setText(cells[row][4]);
        }
        Text6.setText("");
        Text7.setText("");
        Text9.setText("Nej");
        Check1.setValue(0);
        regne2();
    } catch (const std::exception&) {
        lagringFeilet();
    }
}

} // namespace zk::quotes
