/*
 * Builds small message windows and the functions that open some of them with a caller's texts.
 * Each constructor sets the look, the labels and the button, Form_Load centres the window, and the
 * button unloads it. FormMsgF52 does more: two hidden labels tell its click which field of Form5
 * should get the focus. The openers replace the starting texts of FormMsgF52, FormMsgF54,
 * FormMsgF55 and FormMsgF60, while the seven fixed notices lay out built-in rows through
 * placeLines.
 */
#include "messages/message_windows.h"

#include "common/look.h"
#include "common/text_selection.h"
#include "messages/notice_look.h"
#include "platform/forms/window_registry.h"

#include <string>

namespace zk::messages {

namespace {

// Shared by the Form_Load of every window here, so a change shifts them all alike.
constexpr int kAboveMiddle = 250;

// One row of a fixed notice. The label pointer refers to a label of the window under construction
// and owns nothing. Both flags may be left out of an initializer, but black comes after navy, so a
// black row has to write "false, true", as Label8 of FormMsgF108 does.
struct Line {
    forms::Label* label;
    // A row is 375 high, so tops of 240 and 740 leave a gap of 125 (240 + 375 = 615). Tops closer
    // than 375 would make rows overlap.
    int top;
    const char* text;
    bool navy = false;
    bool black = false;
};

// The fixed notices list their lines at one left margin, each 375 high and
// as wide as the window allows.
void placeLines(forms::Form& window, int left, std::initializer_list<Line> lines)
{
    for (const Line& l : lines) {
        // The width is worked out at this moment, so the window must have its size before
        // placeLines is called; the constructors therefore call lookAsNotice first. With a
        // scaleWidth of 8475 and a left of 240 the label becomes 8235 wide and ends at the
        // window's right edge.
        placeLabel(*l.label, left, l.top, window.scaleWidth() - left, 375, l.text);
        if (l.navy)
            l.label->setForeColor(common::kNavy);
        // Tested after navy, so black would win if a row set both. A row with neither flag keeps
        // the colour that placeLabel left.
        if (l.black)
            l.label->setForeColor(forms::kBlack);
    }
}

} // namespace

// ------------------------------------------------------------ FormMsgF52

FormMsgF52::FormMsgF52(forms::Application& app) : Form(app, "FormMsgF52")
{
    lookAsNotice(*this, "En existerande faktura / order verkar vara blank", 9210, 1335);
    setPicture(common::backgroundPicture());
    placeLabel(Label7, 240, 120, 8655, 735,
               "En existerande faktura / order verkar vara blank. Vänligen korrigera detta innan du "
               "skapar en ny faktura.");
    // Label1 and Label2 are the parameters of the click, kept out of sight. Label1 selects the
    // target by equality with kFocusInvoiceSearch or kFocusQuantity, and a text equal to neither
    // moves no focus. Label2 holds a line index as decimal text; it starts at "1", so in a newly
    // built window setting Label1 alone leads to element 1 of "d".
    placeLabel(Label1, 720, 840, 495, 195, "");
    Label1.setVisible(false);
    placeLabel(Label2, 1320, 840, 495, 195, "1");
    Label2.setVisible(false);
    backButton(Command2, 3960, 720);
    Command2.Click.set([this] { Command2_Click(); });
}

void FormMsgF52::Form_Load() { centre(kAboveMiddle); }

// The button has to move along with the edge: it stood at 3960 in a width of 9210 and goes to 3000
// in 7500. Label7 is not resized and still runs from 240 to 8895, so this suits short texts.
void FormMsgF52::makeNarrow()
{
    setWidth(7500);
    Command2.setLeft(3000);
}

// Takes its target from the hidden labels at the moment of the press, so a caller can still set
// them after the notice has been shown.
void FormMsgF52::Command2_Click()
{
    // Back into the invoice editor's number search, or onto the quantity of
    // one of its lines. The editor is reached only while it is loaded; a
    // hidden editor or field cannot take the focus, and the notice then just
    // closes.
    try {
        if (forms::Form* editor = app().findLoaded("Form5")) {
            if (Label1.caption() == kFocusInvoiceSearch) {
                // A null result, for a control the editor does not have, is passed over without an
                // exception.
                if (forms::Control* search = editor->control("Text10"))
                    search->setFocus();
            } else if (Label1.caption() == kFocusQuantity) {
                // std::stoi turns "3" into element 3 of "d". A text that does not begin with a
                // number, or a number too large for int, throws; the handler below catches that
                // too, so the notice still closes.
                forms::Control* cell = editor->control("d", std::stoi(Label2.caption()));
                // The kind is checked before the static_cast, which makes no check of its own:
                // treating another kind of control as a TextBox would be undefined behaviour.
                if (cell && cell->kind() == forms::ControlKind::TextBox) {
                    auto& quantity = static_cast<forms::TextBox&>(*cell);
                    // Selected before the focus moves, so the user can type over the old quantity
                    // at once. If setFocus throws, the selection has already been made.
                    common::selectAll(quantity);
                    quantity.setFocus();
                }
            }
        }
    } catch (const std::exception&) {
    }
    // Stands after the try block, so it runs whether or not a field took the focus. Emptying
    // Label1 drops the target that has just been used.
    Label1.setCaption("");
    unload();
}

// ------------------------------------------------------------ FormMsgF54

FormMsgF54::FormMsgF54(forms::Application& app) : Form(app, "FormMsgF54")
{
    lookAsNotice(*this, "Endast Faktura eller Order kan skrivas ut som Faktura", 8745, 2130);
    setPicture(common::backgroundPicture());
    // One sentence is split over two labels: Label7 ends in "status måste" and Label1 goes on with
    // "vara F (Faktura)". Change them as a pair.
    placeLabel(Label7, 240, 240, 8415, 375,
               "Spara och Skriv Ut Faktura kan endast göras från en faktura eller från en order. Dvs. "
               "status måste");
    placeLabel(Label1, 240, 720, 9135, 375,
               "vara F (Faktura), O (Order), OB (Orderbekräftelse), AO (Arbetsorder) eller FS "
               "(Följesedel).");
    backButton(Command2, 3480, 1320);
    Command2.Click.set([this] { unload(); });
}

void FormMsgF54::Form_Load() { centre(kAboveMiddle); }

// ------------------------------------------------------------ FormMsgF55

FormMsgF55::FormMsgF55(forms::Application& app) : Form(app, "FormMsgF55")
{
    lookAsNotice(*this, "En existerande faktura / order verkar vara blank", 6810, 1230);
    setPicture(common::backgroundPicture());
    // Starting text only: showMsgF55 replaces both this and the caption.
    placeLabel(Label7, 240, 180, 6855, 375, "En existerande faktura / order verkar vara blank.");
    backButton(Command2, 2640, 600);
    Command2.Click.set([this] { unload(); });
}

void FormMsgF55::Form_Load() { centre(kAboveMiddle); }

// ------------------------------------------------------------ FormMsgF60

FormMsgF60::FormMsgF60(forms::Application& app) : Form(app, "FormMsgF60")
{
    lookAsNotice(*this, "Hittar inte", 4395, 1350);
    setPicture(common::backgroundPicture());
    placeLabel(Label7, 120, 240, 4215, 375, "Kan inte hitta något med detta postnummer.");
    backButton(Command2, 1400, 720);
    Command2.Click.set([this] { unload(); });
}

void FormMsgF60::Form_Load() { centre(kAboveMiddle); }

// ------------------------------------------------------------ openers

FormMsgF52& showMsgF52(forms::Application& app, const std::string& caption, const std::string& text)
{
    // The window must be shown first, as the texts are written on the reference that show returns.
    // Label1 and Label2 are left alone; a caller that wants the click to move the focus has to set
    // them itself.
    FormMsgF52& n = app.show<FormMsgF52>();
    n.setCaption(caption);
    n.Label7.setCaption(text);
    return n;
}

// Leaves the caption as it stands; in a newly built window that is the constructor's text about a
// blank invoice or order. Use the overload with a caption when the text is about something else.
FormMsgF52& showMsgF52(forms::Application& app, const std::string& text)
{
    FormMsgF52& n = app.show<FormMsgF52>();
    n.Label7.setCaption(text);
    return n;
}

// Both lines are always written, so a message that needs one line must pass an empty line2, or the
// constructor's list of statuses would be replaced by nothing the caller chose.
FormMsgF54& showMsgF54(forms::Application& app, const std::string& caption, const std::string& line1,
                       const std::string& line2)
{
    FormMsgF54& n = app.show<FormMsgF54>();
    n.setCaption(caption);
    n.Label7.setCaption(line1);
    n.Label1.setCaption(line2);
    return n;
}

FormMsgF55& showMsgF55(forms::Application& app, const std::string& caption, const std::string& text)
{
    FormMsgF55& n = app.show<FormMsgF55>();
    n.setCaption(caption);
    n.Label7.setCaption(text);
    return n;
}

// Goes through showMsgF55 with the same sentence as caption and text, so neither of the
// constructor's texts about a blank invoice remains.
FormMsgF55& showTryAgain(forms::Application& app)
{
    return showMsgF55(app, "Något gick fel - försök igen.", "Något gick fel - försök igen.");
}

FormMsgF60& showMsgF60(forms::Application& app, const std::string& text)
{
    // Opened as the focus leaves a post code or a town, while the user
    // types on: the typing stays in the fields.
    FormMsgF60& n = app.form<FormMsgF60>();
    n.setCaption(FormMsgF60::kCaption);
    n.Label7.setCaption(text);
    // Comes last, so the window appears with its texts already in place. The other openers use
    // show and write afterwards.
    app.showFormWithoutFocus(n);
    return n;
}

// ------------------------------------------------------------ fixed notices

FormMsg2::FormMsg2(forms::Application& app) : Form(app, "FormMsg2")
{
    lookAsNotice(*this, "Kan inte Spara", 8280, 4740);
    setPicture(common::backgroundPicture());
    // Rows are listed from top to bottom, not by label number: Label2 at 3200 comes before Label10
    // at 3700. The limits quoted are plain text tied to no constant, so a changed field limit has
    // to be edited here by hand. They also differ between windows (Postnr has 12 here and 10 in
    // FormMsgF5), so check the figures before copying a row.
    placeLines(*this, 360,
               {{&Label1, 200, "Ändringar kan inte sparas. Detta normlat pga. att för många tecken har använts."},
                {&Label3, 700, "Fältet Namn kan ha upp till 50 tecken, Adress 30 tecken, Adress 2 30 tecken,"},
                {&Label7, 1200,
                 "Postnr 12 tecken, Ort 35 tecken, Vår ref 30 tecken, Telefon 18 tecken, Telefax 18 tecken,"},
                {&Label5, 1695, "Email 40 tecken, Bankgiro 35 tecken, Plusgiro 20 tecken, Org nr 25 tecken,"},
                {&Label6, 2200, "Faktura Text, Påminnelse Text, Inkasso Text m.m. 100 tecken var."},
                {&Label4, 2700,
                 "Lagerstyrning 15 tecken, Engelsk fakturatext 60 tecken, Standard moms % 10 tecken,"},
                {&Label2, 3200, "Antal dagar 10 tecken och justering 10 tecken. "},
                {&Label10, 3700, "Mellanslag räknas också som ett tecken."},
                {&Label9, 4200, "Vänligen korrigera detta så kommer det att fungera : )"}});
    // The button shares the height of the last row, which starts at 4200. The text of that row
    // therefore has to end to the left of 5640; the same holds for the last row and button of the
    // other fixed notices.
    backButton(Command1, 5640, 4150);
    Command1.Click.set([this] { unload(); });
}

void FormMsg2::Form_Load() { centre(kAboveMiddle); }

FormMsgF5::FormMsgF5(forms::Application& app) : Form(app, "FormMsgF5")
{
    lookAsNotice(*this, "Ändringar kan inte sparas", 9345, 4470);
    setPicture(common::backgroundPicture());
    // The trailing true paints a row navy: here the opening line, the one on the decimal sign and
    // the closing request.
    placeLines(
        *this, 240,
        {{&Label1, 240, "Ändringar kan inte sparas. Detta normalt pga. att för många tecken har använts.", true},
         {&Label3, 740, "Tänk på att fältet Produkt / Tjänst kan ha upp till 50 tecken, inklusive mellanslag."},
         {&Label7, 1240, "Fälten Antal, Enhetspris, Rabatt och Moms kan endast innehålla tal och decimal tecken."},
         {&Label8, 1740,
          "Svensk PC inställning för decimal tecken är att använda komma (,) Med engelsk PC används punkt (.)",
          true},
         {&Label5, 2240, "Detta kommer normalt att lösa det. Om inte, checka också följande:"},
         {&Label6, 2740,
          "Fältet Namn kan ha upp till 50 tecken, Adress 30 tecken, Adress 2 30 tecken, Postnr 10 tecken,"},
         {&Label4, 3270,
          "Ort 30 tecken, Vår ref 30 tecken och Referens 30 tecken (Mellanslag räknas också som tecken.)"},
         {&Label2, 3740, "Vänligen korrigera detta så kommer det att fungera.", true}});
    backButton(Command2, 5520, 3645);
    Command2.Click.set([this] { unload(); });
}

void FormMsgF5::Form_Load() { centre(kAboveMiddle); }

FormMsgF6::FormMsgF6(forms::Application& app) : Form(app, "FormMsgF6")
{
    lookAsNotice(*this, "Ändringar kan inte sparas", 8475, 2370);
    setPicture(common::backgroundPicture());
    placeLines(*this, 240,
               {{&Label1, 240, "Ändringar kan inte sparas. Detta normalt pga. att för många tecken har använts.",
                 true},
                {&Label3, 740, "Tänk på att fältet Produkt kan ha upp till 50 tecken, inklusive mellanslag."},
                {&Label7, 1240, "Fälten Inpris, Pris och Antal kan ha 15 tecken. Information kan ha 50 tecken."},
                {&Label8, 1740, "Fälten Pris, Inpris och Antal kan endast innehålla tal och decimal tecken.",
                 true}});
    // Sits beside the last row, which covers 1740 to 2115, so Label8 has to end before 6500.
    backButton(Command2, 6500, 1680);
    Command2.Click.set([this] { unload(); });
}

void FormMsgF6::Form_Load() { centre(kAboveMiddle); }

// The one window in this file that sets no background picture.
FormMsgF8::FormMsgF8(forms::Application& app) : Form(app, "FormMsgF8")
{
    lookAsNotice(*this, "Ändringar kan inte sparas", 9135, 3780);
    placeLines(
        *this, 240,
        {{&Label1, 240, "Ändringar kan inte sparas. Detta normalt pga. att för många tecken har använts.", true},
         {&Label4, 740,
          "Tänk på att kundens namn måste vara ifyllt, unikt och kan ha upp till 50 tecken, inkluderat "
          "mellanslag."},
         {&Label3, 1240,
          "(Om ni önskar att använda samma namn flera ggr så kan ni använda tecken som , . osv efter namnet.)"},
         {&Label7, 1740,
          "Adress kan ha 30 tecken, Adress 2 30 tecken, Postnr 10 tecken, Ort 30 tecken och Kontakt 30 tecken."},
         {&Label8, 2240, "Email kan ha 40 tecken, Telefon 20 tecken, Mobil 15 tecken och Telefax 20 tecken."},
         {&Label5, 2740, "Fältet Betalningsbetingelser kan endast innehålla tal."},
         {&Label2, 3240, "Vänligen korrigera detta så kommer det att fungera.", true}});
    backButton(Command2, 7440, 3240);
    Command2.Click.set([this] { unload(); });
}

void FormMsgF8::Form_Load() { centre(kAboveMiddle); }

FormMsgF108::FormMsgF108(forms::Application& app) : Form(app, "FormMsgF108")
{
    lookAsNotice(*this, "Ändringar kan inte sparas", 8895, 3300);
    setPicture(common::backgroundPicture());
    // The rows resemble those of FormMsgF8, but the labels do not match one to one: Label5 at 2740
    // is the closing request here and the rule on Betalningsbetingelser there. Move texts between
    // the two by content, not by label name.
    placeLines(
        *this, 240,
        {{&Label1, 240, "Ändringar kan inte sparas.  Detta normalt pga. att för många tecken har använts.", true},
         {&Label4, 740,
          "Tänk på att Namnet på kunden måste vara ifyllt, unikt och kan ha upp till 50 tecken, inkluderat "
          "mellanslag."},
         {&Label3, 1240,
          "(Om ni önskar att använda samma namn flera ggr så kan ni använda tecken som , . osv efter namnet.)"},
         {&Label7, 1740,
          "Adress kan ha 30 tecken, Adress 2 30 tecken, Postnr 10 tecken, Ort 30 tecken och Kontakt 30 tecken."},
         {&Label8, 2240, "Email kan ha 40 tecken, Telefon 20 tecken, Mobil 15 tecken och Telefax 20 tecken.", false,
          true},
         {&Label5, 2740, "Vänligen korrigera detta så kommer det fungera."}});
    backButton(Command2, 5520, 2650);
    Command2.Click.set([this] { unload(); });
}

void FormMsgF108::Form_Load() { centre(kAboveMiddle); }

FormMsgF113::FormMsgF113(forms::Application& app) : Form(app, "FormMsgF113")
{
    lookAsNotice(*this, "Ändringar kan inte sparas", 8295, 1950);
    setPicture(common::backgroundPicture());
    // Three rows and no closing request, which is why a height of 1950 is enough: the last row
    // ends at 1615 (1240 + 375).
    placeLines(*this, 240,
               {{&Label1, 240, "Ändringar kan inte sparas. Detta normlat pga. att för många tecken har använts.",
                 true},
                {&Label3, 740, "Tänk på att fältet Aktivitet kan ha upp till 50 tecken, inkluderat mellanslag."},
                {&Label7, 1240, "Fältet Typ måste vara ett tal. Information kan ha 50 tecken."}});
    backButton(Command2, 6600, 1380);
    Command2.Click.set([this] { unload(); });
}

void FormMsgF113::Form_Load() { centre(kAboveMiddle); }

FormMsg2a::FormMsg2a(forms::Application& app) : Form(app, "FormMsg2a")
{
    // Laid out like FormMsg2 with eight rows in place of nine. One row takes 500, so the height is
    // 4240 rather than 4740 and the button's top 3650 rather than 4150. Adding or removing a row
    // means changing both numbers by the same step.
    lookAsNotice(*this, "Kan inte Spara", 8280, 4240);
    setPicture(common::backgroundPicture());
    placeLines(*this, 360,
               {{&Label1, 200, "Ändringar kan inte sparas. Detta normalt pga. att för många tecken har använts."},
                {&Label3, 700, "Fältet Namn kan ha upp till 50 tecken, Adress 30 tecken, Adress 2 30 tecken,"},
                {&Label7, 1200,
                 "Postnr 12 tecken, Ort 35 tecken, Utförare 30 tecken, Telefon 18 tecken, Telefax 18 tecken,"},
                {&Label5, 1700, "Email 40 tecken, Bankgiro 35 tecken, Org nr 25 tecken, Hemsida 50 tecken,"},
                {&Label6, 2200, "Uppdrag 50 tecken, Arbete Typ 1, Typ 2 och Typ 3 - 50 tecken var."},
                {&Label4, 2700, "Timpris Typ 1, Typ 2 och Typ 3 måste vara ett tall och kan ha 10 tecken var."},
                {&Label10, 3200, "Mellanslag räknas också som ett tecken."},
                {&Label9, 3700, "Vänligen korrigera detta så kommer det att fungera : )"}});
    backButton(Command1, 5640, 3650);
    Command1.Click.set([this] { unload(); });
}

void FormMsg2a::Form_Load() { centre(kAboveMiddle); }


// Each window class defined above has its line here. FormMsgF5 and FormMsgF6 alone pass
// forms::Reach::Registry; keep that argument when the list is reordered or extended.
ZK_WINDOW(FormMsgF52);
ZK_WINDOW(FormMsgF54);
ZK_WINDOW(FormMsgF55);
ZK_WINDOW(FormMsgF60);
ZK_WINDOW(FormMsg2);
ZK_WINDOW(FormMsgF5, forms::Reach::Registry);
ZK_WINDOW(FormMsgF6, forms::Reach::Registry);
ZK_WINDOW(FormMsgF8);
ZK_WINDOW(FormMsgF108);
ZK_WINDOW(FormMsgF113);
ZK_WINDOW(FormMsg2a);

} // namespace zk::messages
