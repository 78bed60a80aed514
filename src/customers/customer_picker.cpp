#include "customers/customer_picker.h"

#include "app/menu_actions.h"
#include "common/browse_buttons.h"
#include "common/field_column.h"
#include "common/look.h"
#include "common/type_ahead.h"
#include "customers/document_target.h"
#include "messages/message_windows.h"
#include "messages/notice_look.h"
#include "platform/forms/window_registry.h"
#include "platform/system/errors.h"
#include "settings/company_settings.h"
#include "statistics/statistics_windows.h"

#include <exception>

namespace zk::customers {

namespace {

constexpr const char* kBrowseHelp =
    "Klicka här för att bläddra mellan kunderna. Om du inte vill ha hjälptexter - Stäng av dem på Mitt Företag.";

} // namespace

Form7::Form7(forms::Application& app) : Form(app, "Form7")
{
    setCaption("Hämta in Kund");
    setClientSize(7680, 5400);
    setFont(common::arial());
    staysAboveOpener = true;     // above the window it fills

    const common::FieldColumn column{.labelLeft = 60, .labelWidth = 1500, .labelDrop = 30, .boxLeft = 1620,
                                     .boxHeight = 285, .step = 330, .data = &Data1, .locked = true};
    const common::CaptionedField customer[] = {
        {&Label7, "Sök Kund:", &Text4, nullptr, 2775},        {&Label10, "Sök Kund nummer:", &Text9, nullptr, 1335},
        {&Label1, "Kundnamn:", &Text1, "Navn", 3495, 120},    {&Label8, "Kundnr:", &Text2, "Felt1", 1335},
        {&Label2, "Adress:", &Text3, "Adr1", 2775},           {&Label3, "Adress 2:", &Text6, "Adr2", 2775},
        {&Label4, "Postnr:", &Text7, "Postnr", 1335},         {&Label6, "Ort:", &Text5, "Sted", 2775},
        {&Label9, "Kontaktperson:", &Text8, "Kontakt", 2775}, {&Label11, "Email:", &Text11, "Email", 3495},
    };
    const common::CaptionedField delivery[] = {
        {&Label13, "Adress:", &Text13, "Ladr", 2775},
        {&Label14, "Postnr:", &Text10, "Lpostnr", 1335},
        {&Label16, "Ort:", &Text12, "Lsted", 2775},
    };
    int top = common::placeFieldColumn(column, customer, 120);
    messages::placeLabel(Label12, 240, top + 30, 1575, 255, "Leveransadress:");
    Label12.setFontBold(true);
    common::placeFieldColumn(column, delivery, top + 300);
    for (forms::Control* c : std::initializer_list<forms::Control*>{&Label10, &Text9, &Label8, &Text2})
        c->setVisible(false);
    Label5.bind(Data1, "Betbet");
    Label5.setVisible(false);
    Label15.setVisible(false);

    messages::placeLabel(Label17, 5400, 240, 2055, 255, "Bläddra mellan kunder");
    common::placeBrowseButtons({Command13, Command14, Command15, Command12}, {5400, 510, 495, 375, 540},
                               [this](data::DataControl::Arrow arrow) {
                                   tryEach([&] { common::moveAndEdit(Data1, arrow); });
                               });
    common::placeButton(Command2, "Tillbaka", 5400, 1080, 1035, 375);
    common::placeButton(Command1, "Hämta In", 6480, 1080, 1035, 375);
    Command1.setFontBold(true);
    common::placeButton(Command3, "Hent Inn", 6480, 1080, 1035, 375);
    Command3.setFontBold(true);
    Command3.setVisible(false);
    Command3.Click.set([this] {
        statistics::hentKunde(this->app(), Text1.text());
        hide();
    });

    Data1.setDatabaseName("C:\\Tavrino\\KUNDER.MDB");
    Data1.setRecordSource("Kunde");
    Data1.setOrderBy("Navn");
    Data1.setVisible(false);
    Data1.Error.set([this](int, int&) { messages::showTryAgain(this->app()); });

    // Enter takes the customer it found, as the button that takes it does.
    common::searchField(Text4, Data1, "Navn", {}, {}, [this] {
        if (Command3.visible())
            Command3.Click();
        else
            Command1_Click();
    });
    Text4.GotFocus.set([] { app::faa_fokus(); });
    Text9.Change.set([this] { tryEach([this] { common::findEqual(Data1, "Felt1", Text9.text()); }); });

    Command1.Click.set([this] { Command1_Click(); });
    Command2.Click.set([this] { unload(); });

    Command1.MouseMove.set([this](int, int, double, double) {
        help.show(kHelpPlace, std::string("Klicka här (Hämta In) för att hämta in kunden i ") +
                                  (quoteMode() ? "offerten" : "fakturan") + ". " + common::kHelpOffHint);
    });
    help.add({&Command13, &Command14, &Command15, &Command12}, kHelpPlace, kBrowseHelp);
    const char* nameHelp = "Skriv in de första bokstäverna i kundens namn för att finna kunden. Du kan också "
                           "bläddra mellan kunderna med knapparna.";
    help.add(Text4, kHelpPlace, nameHelp);
    help.add(Label7, kHelpPlace, nameHelp);
    const char* numberHelp =
        "Skriv in kundnumret för att finna kunden. Du kan också bläddra mellan kunderna med knapparna.";
    help.add(Text9, kHelpPlace, numberHelp);
    help.add(Label10, kHelpPlace, numberHelp);
    help.hideOver(*this);
}

void Form7::Form_Load()
{
    if (settings::customerNumbersUsed(app())) {
        for (forms::Control* c : std::initializer_list<forms::Control*>{&Text9, &Label10, &Text2, &Label8})
            c->setVisible(true);
    }
    const forms::Screen& screen = app().screen();
    if (screen.width > 11000)
        move((screen.width - width()) / 2 - 3300, (screen.height - height()) / 2 + 550);
}

void Form7::Command1_Click()
{
    const bool quote = quoteMode();
    std::optional<DocumentTarget> target = documentTarget(app(), quote);
    if (!target) {
        // The editor was closed while the picker stayed open.
        unload();
        return;
    }
    try {
        const std::pair<forms::TextBox*, const forms::TextBox*> always[] = {
            {target->Text1, &Text1},   {target->Text2, &Text3},   {target->Text3, &Text6},
            {target->Text4, &Text7},   {target->Text11, &Text5},  {target->Text15, &Text8},
            {target->Text19, &Text13}, {target->Text21, &Text10}, {target->Text18, &Text12},
            {target->Text25, &Text11},
        };
        for (const auto& [to, from] : always)
            to->setText(from->text());
        if (!quote && target->Text12 && !Label5.caption().empty()) {
            target->Text12->setText(Label5.caption());
            // The due date follows the payment days, as when they are typed.
            if (target->paymentDaysWritten)
                target->paymentDaysWritten();
        }
        if (settings::customerNumbersUsed(app()))
            target->Text16->setText(Text2.text());
    } catch (const std::exception&) {
        // What was copied stays; the picker stays open.
        return;
    }
    unload();
}

ZK_WINDOW(Form7);

} // namespace zk::customers
