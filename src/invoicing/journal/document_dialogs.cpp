#include "invoicing/journal/document_dialogs.h"

#include "customers/customer_register.h"
#include "customers/number_list.h"
#include "invoicing/editor/invoice_editor.h"
#include "invoicing/journal/open_document.h"
#include "messages/message_windows.h"
#include "platform/forms/window_registry.h"
#include "platform/system/runtime.h"

#include <exception>
#include <string>
#include <utility>
#include <vector>

namespace zk::invoicing {

namespace {

// The layout the two number windows share.
void layOutNumberWindow(forms::Form& window, forms::Label& text, const char* caption, forms::Label& numberLabel,
                        const char* numberCaption, forms::TextBox& number, forms::CommandButton& ok,
                        forms::CommandButton& back)
{
    window.setClientSize(4650, 2190);
    window.borderStyle = 3;
    window.minButton = false;
    window.maxButton = false;
    text.move(300, 60, 4185, 1095);
    text.setWordWrap(true);
    text.setCaption(caption);
    numberLabel.move(300, 1200, 1300, 255);
    numberLabel.setCaption(numberCaption);
    number.move(1650, 1170, 2385, 285);
    number.setTabIndex(0);
    ok.move(700, 1620, 1280, 420);
    ok.setCaption("OK");
    ok.setTabIndex(1);
    back.move(2900, 1620, 1280, 420);
    back.setCaption("Tillbaka");
    back.setCancel(true);
    back.setTabIndex(2);
    back.Click.set([&window] { window.unload(); });
}

} // namespace

// ---------------------------------------------------------------- Form16

Form16::Form16(forms::Application& app) : Form(app, "Form16")
{
    setCaption("Gå till Faktura");
    layOutNumberWindow(*this, Label1,
                       "Skriv in numret på fakturan du vill gå till i rutan nedanför och tryck OK. Numret måste "
                       "skrivas in exakt som i listan. Du kan också dubbelklicka på fakturan i listan till höger.",
                       lblLabels7, "Nummer:", Text1, Command1, Command2);
    Command1.Click.set([this] { Command1_Click(); });
    Text1.KeyPress.set([this](int& keyAscii) { Text1_KeyPress(keyAscii); });
}

// Beside the customer register, left of and below the middle.
void Form16::Form_Load()
{
    const forms::Screen& s = app().screen();
    if (s.width > 11000)
        move((s.width - width()) / 2 - 2500, (s.height - height()) / 2 + 750);
}

// A text that is no whole number does nothing; a number that no document
// carries is told, and the window stays for another number.
void Form16::Command1_Click()
{
    try {
        const std::int32_t number = rt::clng(Text1.text());
        if (visDokument(app(), number))
            unload();
    } catch (const std::exception&) {
    }
}

// Enter brings the editor to the front before the number is read; the key
// is swallowed once the search was made.
void Form16::Text1_KeyPress(int& keyAscii)
{
    if (keyAscii != forms::key::Return)
        return;
    try {
        app().show<Form5>();
        const std::int32_t number = rt::clng(Text1.text());
        const bool found = visDokument(app(), number);
        keyAscii = 0;
        if (found)
            unload();
    } catch (const std::exception&) {
    }
}

// ---------------------------------------------------------------- Form4000

Form4000::Form4000(forms::Application& app) : Form(app, "Form4000")
{
    setCaption("Ta bort demo fakturorna");
    setClientSize(6400, 1560);
    borderStyle = 3;
    minButton = false;
    maxButton = false;

    Data1.setDatabaseName("C:\\Tavrino\\FAKT.MDB");
    Data1.setRecordSource("fakt");
    Data1.setVisible(false);

    Command2.move(240, 300, 2500, 420);
    Command2.setCaption("Ta bort demo fakturorna");
    Command2.setTabIndex(0);
    Command2.Click.set([this] { Command2_Click(); });
    Label2.move(2900, 380, 3350, 255);
    Label2.setCaption("Klicka här för att ta bort demo fakturorna");
    Command3.move(240, 900, 2500, 420);
    Command3.setCaption("Gå Tillbaka");
    Command3.setCancel(true);
    Command3.setTabIndex(1);
    Command3.Click.set([this] { Command3_Click(); });
    Label3.move(2900, 980, 3350, 255);
    Label3.setCaption("Gå Tillbaka");
}

void Form4000::Form_Load() { centre(250); }

// The documents numbered 1 to 4 go in this order, and the window closes;
// it closes at the first of them that is gone already, leaving the others.
void Form4000::Command2_Click()
{
    try {
        data::Recordset& rs = Data1.recordset();
        Data1.moveLast();
        if (rs.recordCount() < kFewestToRemove) {
            messages::showMsgF54(app(), "Vänligen lägg in fler fakturor",
                                 "Av tekniska orsaker måste det alltid finnas minst 3 fakturor i registret. "
                                 "Vänligen lägg därför in fler",
                                 "fakturor innan du tar bort demo fakturorna.");
            unload();
            return;
        }
        for (std::int64_t number = 1; number <= 4; ++number) {
            Data1.findFirst(data::Criteria("Fakturanr", "=", data::Value(number)));
            if (rs.noMatch())
                break;
            rs.remove();
            Data1.moveNext();
        }
        unload();
    } catch (const std::exception&) {
        // What was deleted stays deleted; the window stays open.
    }
}

void Form4000::Command3_Click()
{
    forms::Application& program = app();
    unload();
    program.unload<Form5>();
}

// ---------------------------------------------------------------- Form17

Form17::Form17(forms::Application& app) : Form(app, "Form17")
{
    setCaption("Radera Faktura");
    layOutNumberWindow(*this, Label1,
                       "Skriv in nummret på fakturan du vill ta bort i rutan nedanför och tryck OK. Nummeret måste "
                       "skrivas in exakt som i listan. PS! Fakturan blir raderat för gott!",
                       lblLabels7, "Nummer", Text1, Command1, Command2);
    Command1.Click.set([this] { Command1_Click(); });
}

void Form17::Form_Load() { centre(0); }

// The typed number goes out of the shown customer's list
// (customers::removeListedNumber); the record is written when the register
// next writes it.
void Form17::Command1_Click()
{
    try {
        forms::Application& program = app();
        // Without the register there is no customer shown to change.
        if (program.isLoaded<customers::Form8>()) {
            customers::Form8& reg = program.form<customers::Form8>();
            customers::removeListedNumber(reg.Data1, reg.a, Text1.text());
        }
        unload();
    } catch (const std::exception&) {
    }
}

ZK_WINDOW(Form16);
ZK_WINDOW(Form4000);
ZK_WINDOW(Form17, forms::Reach::Registry);

} // namespace zk::invoicing
