/*
 * Prints the open quote and then passes an e-mail for it on to the user's mail program, with the
 * steps for attaching the PDF shown beside the message. The constructor lays out the window and
 * ties its fields to the shared object mail; each activation then prepares mail from the number
 * and address in the quote editor. Printing comes first, and only a finished print leads to the
 * mail and closes the window. The quote itself stays in Form3005, which must therefore still be
 * loaded.
 */
#include "quotes/quote_mail.h"

#include "common/look.h"
#include "invoicing/output/mail_window.h"
#include "invoicing/print/print_outcome.h"
#include "messages/field_codes.h"
#include "messages/notice_look.h"
#include "platform/forms/window_registry.h"
#include "quotes/quote_editor.h"
#include "quotes/quote_print_choice.h"
#include "settings/company_settings.h"

#include <utility>

namespace zk::quotes {

namespace {

using messages::placeLabel;

constexpr forms::Color kRed = forms::rgb(255, 0, 0);
// Left edge plus width is 11550, which keeps the steps inside the window's width of 11685.
constexpr int kStepsLeft = 6600;
constexpr int kStepWidth = 4950;

// A step of the instructions: its text, top, colour, and whether the compact
// layout hides it.
struct Step {
    // A pointer to member, so the table can be constant and is resolved against the window with
    // this->* when used.
    forms::Label Form3008::*label;
    const char* text;
    int top;
    bool red;
    bool hiddenWhenCompact;
};

// Listed from top to bottom. The steps lie 300 apart at a label height of 255; a longer text must
// be split over two entries, as the file name and Outlook steps are.
constexpr Step kSteps[] = {
    {&Form3008::Label5, "För att skicka Offerten per email:", 3600, false, true},
    {&Form3008::Label11, "1. Välj Skriv Ut.", 3975, false, true},
    {&Form3008::Label6, "2. Välj Microsoft Print to Pdf eller er Pdf lösning.", 4275, true, true},
    {&Form3008::Label7, "3. Välj Skriv Ut.", 4575, false, true},
    {&Form3008::Label8, "4. Spara Pdf filen på valfri plats, t.ex. i Dokumenter.", 4875, true, true},
    {&Form3008::Label21, "Ge Pdf filen ett namn, t.ex Offert 10001 och välj Spara.", 5175, true, false},
    {&Form3008::Label9, "5. Emailen till kunden öppnas automatiskt.*", 5475, false, true},
    {&Form3008::Label10, "6. Bifoga Pdfen i emailen.", 5775, true, true},
    {&Form3008::Label19, "Om du använder Outlook så görs detta t.ex genom att välja", 6075, true, false},
    {&Form3008::Label20, "Infoga och därefter Bifoga fil. Välj så Pdf filen, t.ex.", 6375, true, false},
    {&Form3008::Label22, "Offert 10001. Om den inte visas i listan så hittar du", 6675, true, false},
    {&Form3008::Label17, "den där du sparade den, markerar den och väljer Bifoga.", 6975, true, true},
    {&Form3008::Label23, "7. Checka att du är nöjd med texten i mailen och Skicka.", 7275, false, false},
};

void placeField(forms::TextBox& box, int left, int top, int width, int height)
{
    box.move(left, top, width, height);
    box.setBackColor(common::kLightBlue);
    box.setFont(common::arial(9.75));
}

} // namespace

// The empty strings among the body lines are blank lines between the paragraphs.
const invoicing::MailKind kQuoteMail{
    "C:\\Tavrino\\mailut2.mdb",
    "body2",
    "Sjekk2",
    "Offert ",
    "Offert",
    messages::kQuoteMailCode,
    {"Hej.", "Bifogad är offerten.", "", "Vi hoppas att den är av intresse.", "", "Ha en trevlig dag.", ""},
    "Du kan här skriva 1500 tecken inkl. mellanslag.",
};

Form3008::Form3008(forms::Application& app)
    : Form(app, "Form3008"), mail(kQuoteMail, Data2, Text1, Text4, Text2, Text3)
{
    messages::lookAsNotice(*this, "Skriv Ut Offert och Skicka per Email", 11685, 7905);
    setFont(common::arial(9));

    placeLabel(Label12, 120, 240, 1815, 375, "Email att skicka till");
    placeField(Text2, 1680, 180, 3735, 360);
    placeLabel(Label15, 5880, 240, 975, 375, "Ämne");
    placeField(Text3, 6840, 180, 4695, 360);
    placeLabel(Label13, 120, 840, 1335, 375, "Text i emailen");
    placeField(Text1, 1680, 720, 9855, 2595);
    Text1.setMultiLine(true);
    Text1.setScrollBars(2);
    Text4.setVisible(false);
    Label18.setVisible(false);
    Data2.setVisible(false);
    Data2.setCaption("Bla med knappene");

    for (const Step& step : kSteps) {
        forms::Label& label = this->*step.label;
        placeLabel(label, kStepsLeft, step.top, kStepWidth, 255, step.text);
        label.setForeColor(step.red ? kRed : forms::kBlack);
    }
    placeLabel(Label16, 360, 7575, 10905, 255,
               "*Av naturliga orsaker fungerar detta inte med webbaserad email. Följ då steg 1-4 och gör därefter "
               "5-7 i er webmail.");
    Label16.setFont(common::arial(9.75));

    common::placeButton(Command2, "Skriv Ut", 720, 5040, 2205, 780);
    common::placeButton(Command3, "Gå Tillbaka", 3800, 5040, 2205, 780);
    for (forms::CommandButton* button : {&Command2, &Command3})
        button->setFont(common::arial(9.75));
    // Going back comes first in the tab order, ahead of printing, and as the cancel button it also
    // answers Esc. Both ways only unload the window: nothing is printed and no mail is handed
    // over.
    Command3.setTabIndex(0);
    Command2.setTabIndex(1);
    Command3.setCancel(true);
    Command2.Click.set([this] { Command2_Click(); });
    Command3.Click.set([this] { unload(); });

    invoicing::wireMailHelp({*this, Text1, Label18, Label13, Label12, Text2, Label15, Text3}, mail, help,
                             "Mailen kommer att skickas till denna mailadress. Den hämtas från offerten. Om ni inte "
                             "har lagt in mailadress i offerten, så kan du lägga in den här.");
}

void Form3008::Form_Load() { centre(250); }

// Runs at every activation, not just the first, so the number and address are taken anew from the
// editor's fields. With the editor not loaded, mail is left unprepared, but the layout is still
// chosen. Text4 is tested after prepare because mail was built on that field; the text "0" keeps
// the full instructions.
void Form3008::Form_Activate()
{
    if (app().isLoaded<Form3005>()) {
        const Form3005& quote = app().form<Form3005>();
        mail.prepare(quote.Text8.text(), quote.Text25.text());
    }
    if (settings::stepInstructionsHidden(app()) && Text4.text() != "0")
        compactLayout();
}

// The steps that name the file stay; the buttons move up to the right.
void Form3008::compactLayout()
{
    // Hides the eight marked steps and leaves five, the first of them at 5175. That frees the
    // space from 3600 down, where the buttons now end at 3600 + 780 = 4380. Nothing here shows the
    // steps again, and a repeated run gives the same layout.
    for (const Step& step : kSteps)
        if (step.hiddenWhenCompact)
            (this->*step.label).setVisible(false);
    Label16.setVisible(false);
    Command2.move(6500, 3600, 2205, 780);
    // Placed one button width and a gap of 240 to the right of the print button: left edge 8945,
    // right edge 11150.
    Command3.move(6500 + 2205 + 240, 3600, 2205, 780);
}

void Form3008::Command2_Click()
{
    forms::Application& program = app();
    // The editor may have been closed while this window was open; there is then no quote to print,
    // so the window goes too.
    if (!program.isLoaded<Form3005>()) {
        unload();
        return;
    }
    // Must be a named local: it then lasts through the print call below, where a temporary would
    // be gone before printing began.
    invoicing::PdfSuggestion pdf(mail.suggestedPdfFile());
    // Any other outcome keeps the window and the typed message as they are, so the user can print
    // again or go back.
    if (skrivUtTilbud(program) != invoicing::PrintOutcome::Printed)
        return;
    // Before unload, because mail works on the fields of this window.
    mail.handOver();
    unload();
}

ZK_WINDOW(Form3008);

} // namespace zk::quotes
