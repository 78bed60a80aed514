// The member invoicing windows: the choice Form2000, the fields, options,
// rules and help of the run windows, and the confirmation of a run over
// every member. The run itself is in member_invoice_run.cpp.
#include "members/member_invoicing.h"

#include "common/control_lists.h"
#include "common/key_filters.h"
#include "common/look.h"
#include "invoicing/editor/editor_commands.h"
#include "invoicing/editor/invoice_editor.h"
#include "invoicing/output/output_steps.h"
#include "members/member_mail.h"
#include "messages/field_too_long_notice.h"
#include "messages/message_windows.h"
#include "messages/notice_look.h"
#include "platform/forms/window_registry.h"
#include "platform/system/runtime.h"
#include "settings/settings_window.h"

#include <exception>
#include <tuple>
#include <utility>

namespace zk::members {

namespace {

constexpr const char* kDateCaption = messages::kNoDateCaption;

// Moves and captions in one call; the numbers are left, top, width and height, in the order move
// takes them.
void place(forms::Label& label, int left, int top, int width, int height, const std::string& caption)
{
    label.move(left, top, width, height);
    label.setCaption(caption);
}

// The height is fixed at 315, the same as the text boxes beside the member options, so an option
// and its box line up when given the same top.
void placeOption(forms::OptionButton& option, int left, int top, int width, const char* caption)
{
    option.move(left, top, width, 315);
    option.setCaption(caption);
    option.setBackColor(common::kLightBlue);
}

} // namespace

// ------------------------------------------------------------ Form2000

Form2000::Form2000(forms::Application& app) : OutputChoice(app, "Form2000", "Medlems Fakturering", {})
{
    hideEditorHelpOnMouseMove();
    choice(Command1, [this] {
        open<Form2001>();
        unload();
    });
    // The e-mail choice opens its window first and then closes five others. An exception from that
    // closing is dropped, so the chooser still unloads.
    choice(Command3, [this] {
        open<Form2002>();
        try {
            invoicing::closeWindows(this->app(), {"Form88a", "Form83a", "Form85a", "Form88", "Form3008"});
        } catch (const std::exception&) {
        }
        unload();
    });
}

// Works for a window type that has Option9, Option10 and Option11, which both run windows get from
// MemberInvoicing. The template can live in this source file because the constructor above is what
// instantiates it.
template <typename Window>
void Form2000::open()
{
    // An exception from showing the window or reading the preset ends here, and the caller goes on
    // to unload the chooser. If only the preset fails, the window keeps the Standard mark that
    // layOut gave it.
    try {
        Window& w = app().show<Window>();
        // Choosing an option runs its click: the settings and the editor's
        // giro mark follow the layout preset.
        switch (invoicing::presetInvoiceLayout(app())) {
        case invoicing::InvoiceLayout::Standard: w.Option10.setValue(true); break;
        case invoicing::InvoiceLayout::Bankgiro: w.Option9.setValue(true); break;
        case invoicing::InvoiceLayout::Plusgiro: w.Option11.setValue(true); break;
        }
    } catch (const std::exception&) {
    }
}

// ------------------------------------------------------------ the run windows

const char* MemberInvoicing::criterionField(int option)
{
    // Takes the numbers chosenOption returns. Option 1, everyone, has no field to compare and
    // falls to nullptr. Each case must stay paired with the same case in criterionBox: 4 gives
    // "Kundetype" here and Text10 there.
    switch (option) {
    case 2: return "Kontaktdato";
    case 3: return "Fakturedato";
    case 4: return "Kundetype";
    case 5: return "Felt1";
    case 6: return "Felt2";
    case 7: return "Felt3";
    case 8: return "Felt4";
    default: return nullptr;
    }
}

// The base takes its name from the parameter because variant_ is not yet initialised at that
// point. dates_ is handed three of the text boxes, so it has to stay declared after them in the
// class.
MemberInvoicing::MemberInvoicing(forms::Application& app, const Variant& variant)
    : Form(app, variant.name), variant_(variant),
      dates_(Text14, Text12, Text1,
             {kDateCaption, kDateCaption, "Vänligen korrigera antal dagar",
              "Endast tal kan användas i Fältet antal dagar. Vänligen korrigera detta."},
             true)
{
    setCaption("Medlems Fakturering");
    setFont(common::arial());
    setPicture(common::backgroundPicture());
    borderStyle = 3;
    maxButton = false;
    minButton = false;
    Data1.setDatabaseName("C:\\Tavrino\\Medlem.MDB");
    Data1.setRecordSource("kund");
    Data1.setCaption("Bla med knappene / Lagre");
    Data1.setVisible(false);
    layOut();
    wireFields();
    Command1.Click.set([this] { Command1_Click(); });
    Command3.Click.set([this] { unload(); });
    // The parameter app hides the inherited method of that name, hence this->app(). The handler
    // runs long after the constructor has returned, so it must ask the form.
    Option10.Click.set([this] { invoicing::chooseInvoiceLayout(this->app(), invoicing::InvoiceLayout::Standard); });
    Option9.Click.set([this] { invoicing::chooseInvoiceLayout(this->app(), invoicing::InvoiceLayout::Bankgiro); });
    Option11.Click.set([this] { invoicing::chooseInvoiceLayout(this->app(), invoicing::InvoiceLayout::Plusgiro); });
}

void MemberInvoicing::layOut()
{
    setClientSize(11400, 6900);
    place(Label3, 240, 240, 10900, 255,
          "1. Kontrollera att du är nöjd med fakturan som ska vara mall för de andra fakturorna.");
    Label3.setFont(common::arial(9.75, true));
    place(Label11, 480, 540, 10600, 255,
          "Om inte, välj Tillbaka och korrigera fakturan eller skapa en ny faktura att använda som mall.");

    place(Label4, 240, 1260, 6000, 255, "2. Välj vilka du vill skicka till.");
    Label4.setFont(common::arial(9.75, true));
    place(Label7, 480, 1560, 6000, 255, "Följande medlemmar i Medlemsregistret:");
    placeOption(Option1, 480, 1890, 3600, "Alla");
    // Pairs each option with the box for its text. The box numbers follow no order, so a change
    // here must be matched in criterionBox and in the tab order below.
    struct Row {
        forms::OptionButton& option;
        forms::TextBox& box;
        const char* caption;
    };
    const Row rows[] = {{Option2, Text9, "Alla med Nästa Kontakt datum ="},
                        {Option3, Text11, "Alla med Nästa Faktura datum ="},
                        {Option4, Text10, "Alla med Medlemstyp ="},
                        {Option5, Text15, "Alla med Val 1 ="},
                        {Option6, Text13, "Alla med Val 2 ="},
                        {Option7, Text17, "Alla med Val 3 ="},
                        {Option8, Text16, "Alla med Val 4 ="}};
    // Seven rows, 360 apart: the first at 2250, the last at 2250 + 6 * 360 = 4410, ending at 4725.
    int top = 2250;
    for (const Row& r : rows) {
        placeOption(r.option, 480, top, 3600, r.caption);
        r.box.move(4200, top, 2300, 315);
        top += 360;
    }
    // Marks everyone as the starting choice, so chosenOption gives 1 until the user picks another
    // option. Silently means no click runs.
    Option1.setValueSilently(true);

    place(Label13, 7000, 1260, 4200, 255, "Vilket datum önskar du på fakturorna ?");
    Label13.setFont(common::arial(8.25, true));
    Text14.move(7000, 1560, 1500, 315);
    place(Label1, 8640, 1560, 2600, 495, "Här kan du välja ett annat datum on du önskar.");
    place(Label10, 7000, 2160, 4200, 255, "Hur många dagars betalningsfrist önskar du ?");
    Label10.setFont(common::arial(8.25, true));
    Text12.move(7000, 2460, 800, 315);
    place(Label2, 7000, 2940, 1200, 255, "Förfallodag:");
    Text1.move(8280, 2910, 1500, 315);

    place(Label20, 7000, 3480, 3000, 255, "Välj faktura layout:");
    Label20.setFont(common::arial(8.25, true));
    Picture7.move(7000, 3780, 1800, 1100);
    Picture7.setBackColor(common::kLightBlue);
    Picture7.setTabStop(false);
    // The three options are placed relative to Picture7, not the form: 60 + 1680 = 1740 fits its
    // width of 1800, and 720 + 315 = 1035 its height of 1100.
    for (auto [option, caption, y] : {std::tuple{&Option10, "Standard", 0}, std::tuple{&Option9, "Bankgiro", 360},
                                      std::tuple{&Option11, "Plusgiro", 720}}) {
        option->setContainer(&Picture7);
        placeOption(*option, 60, y, 1680, caption);
    }
    // Only a starting mark: no click runs, so chooseInvoiceLayout is not called and the stored
    // layout is left alone. Form2000 sets the real preset after the window is shown.
    Option10.setValueSilently(true);

    Text2.setText("1");
    Text2.setVisible(false);
    Text2.setTabStop(false);
    place(Label8, 7000, 5160, 1700, 255, "Antal utskrivna:");
    Text5.move(8760, 5130, 1000, 315);
    Text5.setLocked(true);
    Text5.setTabStop(false);
    Label8.setVisible(false);
    Text5.setVisible(false);
    common::placeButton(Command1, "Spara och Skriv ut", 6000, 6240, 2400, 420);
    common::placeButton(Command3, "Tillbaka", 8760, 6240, 1800, 420);
    Command3.setCancel(true);
    Text41.setVisible(false);

    // Each criterion box follows its own option. The hidden Text2 and Text41 and the locked Text5
    // are left out.
    common::setTabOrder({&Option1, &Option2, &Text9, &Option3, &Text11, &Option4, &Text10, &Option5, &Text15,
                         &Option6, &Text13, &Option7, &Text17, &Option8, &Text16, &Text14, &Text12, &Text1,
                         &Option10, &Option9, &Option11, &Command1, &Command3});
}

void MemberInvoicing::wireFields()
{
    common::entryChain({&Text12, &Text14, &Text1}, &Command1);
    // Only these two criteria are dates; the other boxes take free text and get no check. The code
    // joins prefix and number, so Text9 in Form2001 reports "2001-9".
    for (auto [box, code] : {std::pair{&Text9, "9"}, std::pair{&Text11, "11"}}) {
        // The box pointer and the finished code are captured by value, since the handler outlives
        // this loop.
        box->LostFocus.set([this, box = box, code = std::string(variant_.codePrefix) + code] {
            // An empty box is accepted here, and while FormMsgF53 is already shown no second
            // notice is raised.
            if (messages::isShown<messages::FormMsgF53>(app()) || box->text().empty() || rt::isDate(box->text()))
                return;
            messages::reportNoDate(app(), code, kDateCaption);
        });
    }
}

void MemberInvoicing::Form_Load()
{
    centre(variant_.email ? 250 : 0);
    // Without the editor loaded there is no template to read, and the three date fields stay as
    // they are.
    if (!app().isLoaded<invoicing::Form5>())
        return;
    invoicing::Form5& editor = app().form<invoicing::Form5>();
    // The editor uses other box numbers: its Text6 and Text7 fill Text14 and Text1 here, and only
    // Text12 has the same number in both.
    Text14.setText(editor.Text6.text());
    Text12.setText(editor.Text12.text());
    Text1.setText(editor.Text7.text());
}

// Counts through the options in order and returns the position of the first one marked. With
// Option4 marked, n is raised three times and 4 is returned.
int MemberInvoicing::chosenOption() const
{
    int n = 1;
    for (const forms::OptionButton* o : {&Option1, &Option2, &Option3, &Option4, &Option5, &Option6, &Option7, &Option8}) {
        if (o->value())
            return n;
        ++n;
    }
    // No option marked. 0 is distinct from 1, everyone, although criterionField and criterionBox
    // answer nullptr for both.
    return 0;
}

forms::TextBox* MemberInvoicing::criterionBox(int option)
{
    switch (option) {
    case 2: return &Text9;
    case 3: return &Text11;
    case 4: return &Text10;
    case 5: return &Text15;
    case 6: return &Text13;
    case 7: return &Text17;
    case 8: return &Text16;
    default: return nullptr;
    }
}

// ------------------------------------------------------------ Form2001

Form2001::Form2001(forms::Application& app)
    : MemberInvoicing(app, {.name = "Form2001", .codePrefix = "2001-", .email = false})
{
    // Fits the gap the shared layout leaves: Label11 ends at 795 and Label4 starts at 1260.
    place(Label15, 480, 840, 10600, 255,
          "(Om du skapar en ny faktura så behövs inte namn och adress läggas in eftersom detta hämtas från "
          "Medlemsregistret.)");
    // Below the last criterion row and left of the buttons, so the help covers neither: it spans
    // 5700 to 6495 down and ends at 4575 across.
    constexpr common::HelpPlace kHelp{240, 5700, 4335, 795};
    help.add(Command1, kHelp, "Faktura kommer nu att Skapas, Skrivas ut och Sparas för de valda medlemmarna.");
    // Option1 is left out because it compares no text.
    help.add({&Option2, &Option3, &Option4, &Option5, &Option6, &Option7, &Option8, &Text9, &Text10, &Text11,
              &Text13, &Text15, &Text16, &Text17},
             kHelp, "Skriv texten exakt som du har gjort i Medlemsregistret.");
    help.hideOver(Command3);
}

void Form2001::showConfirmation() { app().show<FormMsgF62>(); }

// ------------------------------------------------------------ the confirmation

RunAllQuestion::RunAllQuestion(forms::Application& app, std::string name, const char* window)
    : Form(app, std::move(name)), window_(window)
{
    // window_ keeps the pointer and not a copy of the text, so the name passed in must outlive the
    // form, as a string literal does.
    messages::lookAsNotice(*this, "Faktura kommer nu att skapas till alla", 6900, 2040);
    messages::placeLabel(Label7, 240, 240, 6420, 255, "Faktura kommer nu att skapas till alla i Medlemsregistret.");
    Label7.setFont(common::arial(9.75, true));
    messages::placeLabel(Label1, 240, 600, 6420, 255, "Vill du fortsätta ?");
    Label1.setFont(common::arial(9.75, true));
    messages::placeLabel(Label2, 240, 900, 6420, 255, "");
    messages::placeLabel(Label3, 240, 1140, 6420, 255, "");
    common::placeButton(Command2, "Ja", 1560, 1440, 1695, 420);
    common::placeButton(Command1, "Nej", 3645, 1440, 1695, 420);
    Command1.setCancel(true);
    Command2.Click.set([this] { Command2_Click(); });
    Command1.Click.set([this] { unload(); });
}

void RunAllQuestion::Form_Load() { centre(250); }

void RunAllQuestion::Command2_Click()
{
    // The run works on the window that asked; one closed meanwhile is not
    // loaded again to run it.
    MemberInvoicing* window = nullptr;
    // The asking window is looked up by name at the click instead of being held by pointer, so a
    // window closed in between cannot leave a dangling one. A form with the right name but another
    // type also ends as null.
    for (forms::Form* f : app().loadedForms())
        if (f->name() == window_)
            window = dynamic_cast<MemberInvoicing*>(f);
    if (!window) {
        unload();
        return;
    }
    // A complete run closes the question; a cancelled or stopped one leaves
    // it open.
    if (window->runOverAll())
        unload();
}

} // namespace zk::members

namespace zk::invoicing {

// The pointer is never null, since show returns a reference. The window stays with the
// application; the caller does not own it.
forms::Form* visMedlemsfaktureringsdialog(forms::Application& app) { return &app.show<members::Form2000>(); }

} // namespace zk::invoicing

namespace zk::members {

// Only windows that can be created by themselves are listed; MemberInvoicing and RunAllQuestion
// are bases with protected constructors.
ZK_WINDOW(Form2000);
ZK_WINDOW(Form2001);
ZK_WINDOW(FormMsgF62);

} // namespace zk::members
