/*
 * Edits one company's record of table vardat at a time and lets the user step through the
 * companies. The constructor binds text boxes to fields of Data1. The option buttons are a second
 * face of hidden boxes: a click writes a value into a box, and SettOptions sets the buttons from
 * the boxes after a move, a rereading or an activation. Browsing and "Tillbaka" both save and then
 * put the record back into edit state; their failures go through reportSaveFailure. A field over
 * its length limit keeps the window from unloading.
 */
#include "settings/settings_window.h"

#include "common/entry_rules.h"
#include "common/key_filters.h"
#include "common/length_check.h"
#include "invoicing/editor/invoice_editor.h"
#include "invoicing/journal/document_dialogs.h"
#include "messages/field_too_long_notice.h"
#include "messages/message_windows.h"
#include "messages/storage_failure.h"
#include "platform/data/changed_elsewhere.h"
#include "platform/forms/window_registry.h"
#include "platform/system/text.h"
#include "settings/logo_window.h"
#include "settings/start_number_window.h"
#include "upgrade/takeover_windows.h"

#include <exception>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <utility>

namespace zk::settings {

namespace {

// Rows of the window's columns, in twips.
constexpr int kRowStep = 375;
constexpr int kRowHeight = 315;
// Row 0 lies at 120 and row 12 at 120 + 12 * 375 = 4620. A control 315 high leaves a gap of 60
// twips to the next row. The three columns share this grid, so equal row numbers line up across
// the window.
constexpr int rowTop(int row) { return 120 + row * kRowStep; }

// Where the help rows put the help box: Left 4000, Width 5300.
constexpr int kHelpLeft = 4000;
constexpr int kHelpWidth = 5300;

// The browse help covers Top 750 to 7000; the buttons along the bottom stand
// below it, so that the user can browse on while it shows and reach the
// background beside them to hide it.
constexpr common::HelpPlace kBrowseHelpPlace{1000, 750, 9000, 6250};
constexpr int kBottomCaptionTop = 7140;
// A button 420 high ends at 7860, inside the client height of 8040.
constexpr int kBottomButtonTop = 7440;

// While helpTextsOn loads the window for a look at its help switch.
bool loadingForALook = false;

} // namespace

Form6::Form6(forms::Application& app) : Form(app, "Form6")
{
    setCaption("Mitt Företag");
    setClientSize(12900, 8040);
    borderStyle = 3;
    maxButton = false;

    Data1.setDatabaseName("C:\\Tavrino\\Varedata.mdb");
    Data1.setRecordSource("vardat");
    Data1.setVisible(false);
    // The flag is read once, while the window is being built. helpTextsOn therefore has to raise
    // it before the window is created, and switches the quiet off again on Data1 itself
    // afterwards.
    Data1.setQuietAtOpening(loadingForALook);
    Data1.Error.set([this](int, int&) { Data1_Error(); });
    struct B { forms::TextBox* box; const char* field; };
    // A box listed here is read from and saved to the company's record. Text6 and Text35 to Text37
    // have no row, so what they hold never reaches the table.
    const B bindings[] = {
        {&Text14, "Navn"}, {&Text13, "Adr1"}, {&Text12, "Adr2"}, {&Text11, "Postnr"}, {&Text10, "Sted"},
        {&Text7, "varref"}, {&Text3, "Tlf"}, {&Text2, "Fax"}, {&Text31, "Email"}, {&Text9, "Konto"},
        {&Text46, "res7"}, {&Text1, "Org"}, {&Text4, "mva"}, {&Text21, "dager"}, {&Text30, "just"},
        {&Text17, "ftext"}, {&Text16, "ptext"}, {&Text15, "itext"}, {&Text22, "ktext"}, {&Text23, "ttext"},
        {&Text24, "otext"}, {&Text25, "patext"}, {&Text29, "engtext"}, {&Text8, "mvainst"},
        {&Text20, "betbet"}, {&Text18, "skriver"}, {&Text19, "giro"}, {&Text27, "ore"}, {&Text38, "Freg"},
        {&Text32, "emfa"}, {&Text45, "res6"}, {&Text5, "knr"}, {&Text47, "res8"}, {&Text34, "res1"},
        {&Text48, "res9"}, {&Text28, "eng"}, {&Text49, "res10"}, {&Text33, "hadr3"}, {&Text50, "hadr2"},
        {&Text39, "skriadrhk"}, {&Text40, "res2"}, {&Text42, "res3"}, {&Text43, "res4"}};
    for (const B& b : bindings)
        b.box->bind(Data1, b.field);

    layOut();
    // Has to run after the binding loop above: it keeps length limits just for boxes that already
    // have a binding, and would keep none if called earlier.
    wireFieldRules();
    wireOptionGroups();
    wireHoverHelp();

    Command1.Click.set([this] { Command1_Click(); });
    // "Uppgradering": the chooser of an older version's data to take over;
    // the settings stay open beneath it.
    Command2.Click.set([this] { this->app().show<upgrade::Form42>(); });
    Command3.Click.set([this] { Command3_Click(); });
    Command4.Click.set([this] { Command4_Click(); });
    Command5.Click.set([this] { this->app().show<Form61>(); });
    Command12.Click.set([this] { browse(Browse::Last); });
    Command13.Click.set([this] { browse(Browse::First); });
    Command14.Click.set([this] { browse(Browse::Previous); });
    Command15.Click.set([this] { browse(Browse::Next); });
}

void Form6::layOut()
{
    // One counter runs through the whole method, so the order of the statements is the tab order.
    // Moving a block or a table row changes where Tab goes, even when the positions on the window
    // stay the same.
    int tab = 0;
    Command1.setTabIndex(tab++);   // first in the tab order: it has the focus when the window opens

    // Company data and numbers, left column.
    struct Field { forms::Label* label; const char* caption; forms::TextBox* box; int width; };
    // The position in this table is the row on the window. Inserting a field shifts those after
    // it, but not the percent sign further down, which is placed by row number.
    const Field left[] = {
        {&Label2, "Namn:", &Text14, 2700},    {&Label3, "Adress:", &Text13, 2700},
        {&Label5, "Adress 2:", &Text12, 2700}, {&Label6, "Postnr:", &Text11, 2700},
        {&Label7, "Ort:", &Text10, 2700},      {&Label8, "Vår ref.:", &Text7, 2700},
        {&Label9, "Telefon:", &Text3, 2700},   {&Label10, "Telefax:", &Text2, 2700},
        {&Label11, "Email:", &Text31, 2700},   {&Label12, "Bankgiro:", &Text9, 2700},
        {&Label13, "Plusgiro:", &Text46, 2700}, {&Label15, "Org. nr:", &Text1, 2700},
        {&Label4, "Stand. moms:", &Text4, 800}, {&Label24, "Antal dagar:", &Text21, 800},
        {&Label33, "Giro justering:", &Text30, 800}};
    int row = 0;
    for (const Field& f : left) {
        f.label->move(120, rowTop(row) + 30, 1240, kRowHeight);
        f.label->setCaption(f.caption);
        f.box->move(1380, rowTop(row), f.width, kRowHeight);
        f.box->setTabIndex(tab++);
        ++row;
    }
    // Row 12 is "Stand. moms:". Its box ends at 1380 + 800 = 2180, so the sign stands just to the
    // right of it.
    Label16.move(2220, rowTop(12) + 30, 200, kRowHeight);
    Label16.setCaption("%");

    // Document text lines, middle column.
    const Field middle[] = {
        {&Label30, "Engelsk Text:", &Text29, 3000},  {&Label19, "Faktura Text:", &Text17, 3000},
        {&Label17, "Påmin. Text:", &Text16, 3000},   {&Label18, "Inkasso Text:", &Text15, 3000},
        {&Label20, "Kreditf. Text:", &Text22, 3000}, {&Label25, "Offert Text:", &Text23, 3000},
        {&Label26, "Orderbek. Text:", &Text24, 3000}, {&Label27, "Följesed. Text:", &Text25, 3000}};
    row = 0;
    for (const Field& f : middle) {
        // Text29 comes first in the table, and so first in this column's tab order, but is placed
        // in row 7. The other seven boxes take rows 0 to 6, because row is not advanced for it.
        // Row 8 is left for the heading Label56.
        int r = f.box == &Text29 ? 7 : row++;   // the English line sits below the others
        f.label->move(4200, rowTop(r) + 30, 1300, kRowHeight);
        f.label->setCaption(f.caption);
        f.box->move(5520, rowTop(r), f.width, kRowHeight);
        f.box->setTabIndex(tab++);
    }

    // Option groups: caption, picture box, buttons placed inside the box.
    struct Group {
        forms::Label* label; const char* caption; forms::PictureBox* box;
        std::initializer_list<std::pair<forms::OptionButton*, const char*>> buttons;
        int captionLeft, captionWidth, boxLeft, buttonWidth, row;
    };
    // Two columns share the table. On the right a pair of buttons fills 10980 to 12780, inside the
    // client width of 12900. In the middle a pair ends at 7140 + 2 * 690 = 8520, just short of the
    // right column at 8640; wider buttons or a third one there would run into it.
    const Group groups[] = {
        {&Label1, "Hjälptexter:", &Picture1, {{&Option1, "På"}, {&Option2, "Av"}}, 8640, 2300, 10980, 900, 0},
        {&Label23, "Standard betalningstid?:", &Picture2, {{&Option3, "Ja"}, {&Option4, "Nej"}},
         8640, 2300, 10980, 900, 1},
        {&Label14, "Priser inkl. moms?:", &Picture3, {{&Option6, "Ja"}, {&Option5, "Nej"}},
         8640, 2300, 10980, 900, 2},
        {&Label28, "Använd kundnummer?:", &Picture4, {{&Option8, "Ja"}, {&Option7, "Nej"}},
         8640, 2300, 10980, 900, 3},
        {&Label21, "Öresavrundning?:", &Picture11, {{&Option22, "Ja"}, {&Option23, "Nej"}},
         8640, 2300, 10980, 900, 4},
        {&Label38, "Godkänd för F-Skatt?:", &Picture8, {{&Option17, "Ja"}, {&Option16, "Nej"}},
         8640, 2300, 10980, 900, 5},
        {&Label31, "Använd på fakturan:", &Picture6, {{&Option11, "Email"}, {&Option12, "Fax"}},
         8640, 2300, 10980, 900, 6},
        {&Label58, "Använd Påslag / Rabatt:", &Picture7, {{&Option13, "Påslag"}, {&Option14, "Rabatt"}},
         8640, 2300, 10980, 900, 7},
        {&Label39, "Bankgiro eller Plusgiro?:", &Picture9, {{&Option18, "Bank"}, {&Option19, "Plus"}},
         8640, 2300, 10980, 900, 8},
        {&Label22, "Faktura layout:", &Picture5,
         {{&Option24, "Standard"}, {&Option10, "Bankgiro"}, {&Option9, "Plusgiro"}}, 8640, 2300, 8640, 1100, 9},
        {&Label54, "Använd engelsk text?:", &Picture10, {{&Option20, "Ja"}, {&Option21, "Nej"}},
         4200, 2900, 7140, 690, 9},
        {&Label32, "Använd Inkassovarsel som överskrift?:", &Picture12, {{&Option15, "Ja"}, {&Option25, "Nej"}},
         4200, 2900, 7140, 690, 10},
        {&Label29, "Använd Logga?:", &Picture13, {{&Option27, "Ja"}, {&Option26, "Nej"}},
         4200, 2900, 7140, 690, 11},
        {&Label40, "Loggan längst till vänster?:", &Picture15, {{&Option30, "Ja"}, {&Option31, "Nej"}},
         4200, 2900, 7140, 690, 12},
        {&Label36, "Layout för hålslag?:", &Picture14, {{&Option29, "Ja"}, {&Option28, "Nej"}},
         4200, 2900, 7140, 690, 13},
    };
    for (const Group& g : groups) {
        g.label->move(g.captionLeft, rowTop(g.row) + 30, g.captionWidth, kRowHeight);
        g.label->setCaption(g.caption);
        int count = static_cast<int>(g.buttons.size());
        // The box is made exactly as wide as its buttons: three of 1100 give 3300 twips. A button
        // added to a row of the table widens the box by itself.
        g.box->move(g.boxLeft, rowTop(g.row), count * g.buttonWidth, kRowHeight);
        g.box->setBackColor(forms::kButtonFace);
        int x = 0;
        for (const auto& [button, caption] : g.buttons) {
            // The container is set before the move because the coordinates given to move count
            // from the box's corner, which is why x starts at 0 for each group.
            button->setContainer(g.box);
            button->move(x, 0, g.buttonWidth, kRowHeight);   // inside the box
            button->setCaption(caption);
            button->setTabIndex(tab++);
            x += g.buttonWidth;
        }
    }
    // The three layout buttons need a row of their own, under their caption.
    Picture5.setTop(rowTop(10));
    Label56.move(4200, rowTop(8) + 60, 4320, kRowHeight);
    Label56.setCaption("Engelsk fakturatext:");
    Label56.setFontBold(true);

    Command5.move(8640, rowTop(11), 1800, 375);
    Command5.setCaption("Välj Logga");

    // The buttons along the bottom, left to right.
    Label35.move(4160, kBottomCaptionTop, 2980, 255);
    Label35.setCaption("Spara och bläddra mellan företagen");
    struct Button { forms::CommandButton* button; const char* caption; int left; int width; };
    const Button buttons[] = {
        {&Command2, "Uppgradering", 120, 1500}, {&Command4, "Ta bort demo fakturorna", 1740, 2300},
        {&Command13, "<<-", 4160, 700},         {&Command14, "<-", 4920, 700},
        {&Command15, "->", 5680, 700},          {&Command12, "->>", 6440, 700},
        {&Command1, "Tillbaka", 7380, 1500}};
    for (const Button& b : buttons) {
        b.button->move(b.left, kBottomButtonTop, b.width, 420);
        b.button->setCaption(b.caption);
        // Command1 already took index 0 at the top of this method. Giving it a new one here would
        // take the starting focus away from it.
        if (b.button != &Command1)
            b.button->setTabIndex(tab++);
    }
    Command5.setTabIndex(tab++);

    // Kept in the window but never shown; it stays the cancel button, which
    // Esc does not reach while it is hidden.
    Command3.move(9000, kBottomButtonTop, 1800, 420);
    Command3.setCaption("Välj fnr starta på");
    Command3.setCancel(true);
    Command3.setVisible(false);
    Label57.move(9000, kBottomCaptionTop, 1800, 255);
    Label57.setCaption("Startnummer");
    Label57.setVisible(false);

    // The switches, the other fields and the head-office lines are hidden.
    for (forms::TextBox* hidden : {&Text8, &Text20, &Text18, &Text19, &Text27, &Text38, &Text32, &Text45, &Text5,
                                   &Text47, &Text34, &Text48, &Text28, &Text49, &Text33, &Text50, &Text39, &Text40,
                                   &Text42, &Text43, &Text6, &Text35, &Text36, &Text37}) {
        // Hidden does not mean unused: the option buttons write into many of these boxes, and the
        // bound ones are loaded and saved with the record like the visible fields. Removing one
        // would break the setting behind it.
        hidden->move(0, 0, 600, kRowHeight);
        hidden->setVisible(false);
    }
}

// Enter moves along fixed chains, "|" and "'" are refused, and leaving a box
// checks its length; two boxes put a default into an empty value.
void Form6::wireFieldRules()
{
    // Each row names the box, the control Enter goes to, the name and limit for the length check,
    // and last the default for an empty value. Enter leaves the left column at "Org. nr" for the
    // middle one, so Text4, Text21 and Text30 form a chain of their own that ends on "Tillbaka".
    // Text29 joins the middle chain at Text17.
    const auto limits = common::wireEntryRules({
        {&Text14, &Text13, "Namn", 50, "6-14", nullptr},
        {&Text13, &Text12, "Adress", 30, "6-13", nullptr},
        {&Text12, &Text11, "Adress 2", 30, "6-12", nullptr},
        {&Text11, &Text10, "Postnr", 12, "6-11", nullptr},
        {&Text10, &Text7, "Ort", 35, "6-10", nullptr},
        {&Text7, &Text3, "Vår ref", 30, "6-7", nullptr},
        {&Text3, &Text2, "Telefon", 18, "6-3", nullptr},
        {&Text2, &Text31, "Telefax", 18, "6-2", nullptr},
        {&Text31, &Text9, "Email", 40, "6-31", nullptr},
        {&Text9, &Text46, "Bankgiro", 35, "6-9", nullptr},
        {&Text46, &Text1, "Plusgiro", 20, "6-46", nullptr},
        {&Text1, &Text17, "Org. nr", 25, "6-1", nullptr},
        {&Text17, &Text16, "Faktura text", 100, "6-17", nullptr},
        {&Text16, &Text15, "Påminnelse text", 100, "6-16", nullptr},
        {&Text15, &Text22, "Inkasso text", 100, "6-15", nullptr},
        {&Text22, &Text23, "Kreditn. text", 100, "6-22", nullptr},
        {&Text23, &Text24, "Offert text", 100, "6-23", nullptr},
        {&Text24, &Text25, "Orderbek. text", 100, "6-24", nullptr},
        {&Text25, &Text37, "Följesed. text", 100, "6-25", nullptr},   // Text37 is hidden: Enter stays
        {&Text29, &Text17, "Eng. text", 60, "6-29", nullptr},
        {&Text4, &Text21, "Standard moms", 10, "6-4", "0"},
        {&Text21, &Text30, "Antal dagar", 10, "6-21", "10"},
        {&Text30, &Command1, "Giro justering", 10, "6-30", nullptr},
        // Hidden boxes: the user never reaches them, but they keep their rules.
        {&Text6, &Text8, nullptr, 0, nullptr, "1"},
        {&Text8, &Text5, nullptr, 0, nullptr, nullptr},
        {&Text5, &Text19, nullptr, 0, nullptr, nullptr},
        {&Text19, &Text18, nullptr, 0, nullptr, nullptr},
        {&Text18, &Text30, nullptr, 0, nullptr, nullptr},
        {&Text20, &Text21, nullptr, 0, nullptr, nullptr},
        {&Text27, &Text28, nullptr, 0, nullptr, nullptr},
        {&Text28, &Text9, nullptr, 0, nullptr, nullptr},
        {&Text32, &Text9, nullptr, 0, nullptr, nullptr},
        {&Text38, &Text4, nullptr, 0, nullptr, nullptr},
        {&Text39, &Command1, nullptr, 0, nullptr, nullptr},
        {&Text37, &Text36, "Namn", 50, "6-37", nullptr},
        {&Text36, &Text35, "Adress", 30, "6-36", nullptr},
        {&Text35, nullptr, "Adress 2", 30, "6-35", nullptr},
    });
    // Limits of unbound boxes are left out. Their text is not saved, so it must not be able to
    // stop the window from unloading in Form_QueryUnload.
    for (const auto& limit : limits)
        if (limit.first->binding())
            limits_.push_back(limit);
}

// Each button writes its value into the group's field and nothing else.
void Form6::wireOptionGroups()
{
    // The stored word for no is "Nei", although the buttons read "Nej" or "Av". SettOptions
    // compares with exactly this spelling: a stored "Nej" in Text20 would not match and would show
    // Option3, the "Ja" button. A change of these values has to be made in both tables.
    struct Writes { forms::OptionButton* button; forms::TextBox* field; const char* value; };
    const Writes writes[] = {
        {&Option1, &Text34, "Ja"},  {&Option2, &Text34, "Nei"},  {&Option3, &Text20, "Ja"},
        {&Option4, &Text20, "Nei"}, {&Option6, &Text8, "Ja"},    {&Option5, &Text8, "Nei"},
        {&Option8, &Text5, "Ja"},   {&Option7, &Text5, "Nei"},   {&Option11, &Text32, "Ja"},
        {&Option12, &Text32, "Nei"}, {&Option13, &Text45, "Ja"}, {&Option14, &Text45, "Nei"},
        {&Option17, &Text38, "Ja"}, {&Option16, &Text38, "Nei"}, {&Option18, &Text47, "Ja"},
        {&Option19, &Text47, "Nei"}, {&Option20, &Text28, "Ja"}, {&Option21, &Text28, "Nei"},
        {&Option22, &Text27, "Ja"}, {&Option23, &Text27, "Nei"}, {&Option15, &Text48, "Ja"},
        {&Option25, &Text48, "Nei"}, {&Option27, &Text49, "Ja"}, {&Option26, &Text49, "Nei"},
        {&Option29, &Text33, "Ja"}, {&Option28, &Text33, "Nei"}, {&Option30, &Text50, "Ja"},
        {&Option31, &Text50, "Nei"}};
    // The handlers run long after this method has returned, so they copy the field pointer and the
    // value. A reference to w would point into the local table, which is gone by then.
    for (const Writes& w : writes)
        w.button->Click.set([field = w.field, value = w.value] { field->setText(value); });

    // The page layout: "Standard" leaves the giro choice as it is.
    Option24.Click.set([this] { Text18.setText("1"); });
    // The layout is spread over two fields. Text18 separates Standard ("1") from the giro layouts
    // ("2"), and Text19 says which giro: "Ja" for Bankgiro, "Nei" for Plusgiro. Both giro buttons
    // therefore set both fields.
    Option10.Click.set([this] {
        Text18.setText("2");
        Text19.setText("Ja");
    });
    Option9.Click.set([this] {
        Text18.setText("2");
        Text19.setText("Nei");
    });
}

void Form6::SettOptions()
{
    // Exact comparisons, case counting; a field holding neither value shows
    // the button named last in its row.
    struct Rule { forms::TextBox* field; const char* value; forms::OptionButton* ifEqual; forms::OptionButton* otherwise; };
    // The value a row tests for decides what an empty field shows. Text20 is tested for "Nei", so
    // when empty it shows Option3 ("Ja"); Text8 is tested for "Ja", so when empty it shows Option5
    // ("Nej"). The field itself stays empty until the user clicks a button.
    const Rule rules[] = {
        {&Text8, "Ja", &Option6, &Option5},     {&Text20, "Nei", &Option4, &Option3},
        {&Text27, "Nei", &Option23, &Option22}, {&Text38, "Nei", &Option16, &Option17},
        {&Text32, "Nei", &Option12, &Option11}, {&Text45, "Ja", &Option13, &Option14},
        {&Text5, "Ja", &Option8, &Option7},     {&Text47, "Nei", &Option19, &Option18},
        {&Text34, "Nei", &Option2, &Option1},   {&Text48, "Nei", &Option25, &Option15},
        {&Text28, "Ja", &Option20, &Option21},  {&Text49, "Nei", &Option26, &Option27},
        {&Text33, "Nei", &Option28, &Option29}, {&Text50, "Ja", &Option30, &Option31}};
    // The button is set without its Click handler. Were that to run, it would write into the
    // field, and merely looking at a company would change its record.
    for (const Rule& r : rules)
        (r.field->text() == r.value ? r.ifEqual : r.otherwise)->setValueSilently(true);
    // Text19 matters only when Text18 is not "1". With "2" and "Ja" the Bankgiro button is set;
    // with any other text in Text19, an empty one included, it is Plusgiro.
    forms::OptionButton& layout = Text18.text() == "1" ? Option24 : Text19.text() == "Ja" ? Option10 : Option9;
    layout.setValueSilently(true);
}

void Form6::wireHoverHelp()
{
    struct Row { std::initializer_list<forms::Control*> controls; int top; int height; const char* text; };
    // The controls of a row share one text and one box position, so moving from a caption to its
    // buttons keeps the same help. A control named in no row gets no hover text. The longer text
    // for Text30 starts higher, at 4350, and with its height of 1500 ends at 5850 like the usual
    // 4650 + 1200.
    const Row rows[] = {
        {{&Label14, &Option6, &Option5}, 4650, 1200,
         "Om du vill uppge priser inkl. moms, välj Ja så räknar programmet automatiskt ut priset inkl. moms. "
         "Välj Nej för att uppge priserna exkl. moms, så räknar programmet ut priset exkl. moms."},
        {{&Label23, &Option3, &Option4}, 4650, 1200,
         "Här väljer du om du vill använda standard betalningstid. Välj Nej om du inte vill använda standard "
         "betalningstid."},
        {{&Label24, &Text21}, 4650, 1200,
         "Här anger du de antal dagar som du vill använda som standard betalningstid. Dessa hämtas automatiskt "
         "in i fakturan. Välj Nej om du inte vill använda standard betalningstid."},
        {{&Label22, &Option24, &Option10, &Option9}, 4650, 1200,
         "Välj om du vill använda Standard, Bankgiro eller Plusgiro layout som standard. Tänk på att Standard "
         "layouten fungerar lika bra både för Pdf och vanligt papper."},
        {{&Label21, &Option22, &Option23}, 4650, 1200,
         "Här väljer du om du vill skriva ut med eller utan öresavrundning. Standard layout använder alltid "
         "öresavrundning."},
        {{&Label38, &Option17, &Option16}, 4650, 1200,
         "Om du är godkänd för F-Skatt - Välj Ja så skrivs det ut på fakturan."},
        {{&Label31, &Option11, &Option12}, 4650, 1200,
         "Här väljer du om du vill visa email eller telefax på fakturan tillsammans med telefonnumret."},
        {{&Label39, &Option18, &Option19}, 4650, 1200, "Här väljer du Bankgiro eller Plusgiro."},
        {{&Label4, &Text4}, 4650, 1200,
         "Här anger du den momssats som du använder mest. Den hämtas automatiskt in i fakturan. Du kan lätt "
         "överstyra den i moms kolonnen i fakturan."},
        {{&Label33, &Text30}, 4350, 1500,
         "Här kan du justera höjden på fakturautskriften så att den kommer perfekt på girot. Du kan välja -11, "
         "-10 osv till -1, 0, 1 osv till 10 och 11. Kommer det lite högt, använd justering mellan 0 och 11. "
         "Kommer det lite lågt, använd mellan -11 och 0."},
        {{&Label58, &Option13, &Option14}, 4650, 1200,
         "Detta är för dig som vill använda Påslag eller Rabatt på fakturan. För dig som inte ger Rabatt eller "
         "använder Påslag så visas det inte heller på fakturan."},
        {{&Label29, &Option27, &Option26, &Command5}, 4650, 1200, "Här väljer du Logga."},
        {{&Label40, &Option30, &Option31}, 4650, 1200,
         "Välja Ja om du har en bred logga som täcker hela sidan så att den startar så långt till vänster som "
         "möjligt på faktura utskriften. Välj Nej om du har en mindre logga så att den startar i linje med "
         "faktura texten."},
        {{&Label36, &Option29, &Option28}, 4650, 1500,
         "Här väljer du om du vill använda Faktura Layout som är anpassad för hålslag eller som är anpassad för "
         "att använda hela bredden på fakturan. Eftersom Bankgiro och Plusgiro layout pga. utrymmeskrav delvis "
         "måste använda hela bredden - Välj Standard layout för full anpassning."},
        {{&Label54, &Option20, &Option21}, 4350, 1200, "Välj Ja för att skriva ut fakturor på Engelska."},
        {{&Label19, &Text17}, 4650, 1200,
         "Här lägger du in standardtexter som du vill använda på alla fakturor, påminnelser m.m. Det kan vara "
         "räntetext eller vad du vill."},
    };
    for (const Row& r : rows) {
        for (forms::Control* c : r.controls)
            help.add(*c, {kHelpLeft, r.top, kHelpWidth, r.height}, r.text);
    }
    // The window's own background takes the help away again, including the browse help, which no
    // hover row brings up.
    help.hideOver(*this);
}

// The text is put together at the first call and kept for the life of the program, so the returned
// reference stays valid for callers that hold on to it.
const std::string& Form6::browseHelpText()
{
    static const std::string text = [] {
        // A comma ends a line of the help. Literals that follow each other without one are joined
        // by the language into a single line, so a comma lost here would merge two paragraphs, and
        // an added one would split a sentence.
        const char* lines[] = {
            "Som en bonus erbjuder vi en enkel möjlighet att fakturera från 5 egna företag.",
            "",
            "Välj det företag som du normalt använder, som nr 1.",
            "",
            "Varje gång som du startar programmet så kommer du automatiskt att fakturera från företag nr 1.",
            "",
            "För att fakturera från företag 2-5:",
            "Bläddra här fram till det företag som du vill fakturera från. (Tänk på att göra detta rätt innan "
            "utskrift eftersom programmet kan gå till standard företaget (nr 1) när du jobbar i programmet.)",
            "",
            "Alla företag delar på samma kundregister, fakturaregister med mera.",
            "",
            "Dela upp i olika nummerserier för de olika företagen.",
            "T.ex. från 10001 och uppåt för företag nr 1 och från 1000 på nr 2.",
            "",
            "Programmet väljer automatiskt det högsta numret på en ny faktura, så om du får nr 10002 men det skall "
            "vara företag nr 2 så ändrar du bara numret till t.ex. 1001.",
            "",
            "Det är smart om det företag som du använder mest har den högsta nummerserien.",
            "",
            "Om du inte vill ha hjälptexter - Stäng av dem här."};
        // Starting with the first line and putting the break before each later one leaves no break
        // at the end.
        std::string joined = lines[0];
        for (std::size_t i = 1; i < std::size(lines); ++i)
            joined += std::string("\r\n") + lines[i];
        return joined;
    }();
    return text;
}

// The option buttons are not set here but in Form_Activate. Code that loads the window without
// showing it has to read the text boxes, as helpTextsOn does with Text34.
void Form6::Form_Load()
{
    centre(250);
    Text6.setText("2");
}

// Runs at each activation and not just after loading, so the buttons match the fields again when
// the window comes back after "Tillbaka" has hidden it.
void Form6::Form_Activate() { SettOptions(); }

// Browsing is saving: the data control writes the record it leaves. At the
// ends of the table the window stays where it is and shows no help.
void Form6::browse(Browse move)
{
    try {
        data::Recordset& rs = Data1.recordset();
        bool atEnd = false;
        switch (move) {
        case Browse::Last:
            Data1.moveLast();
            atEnd = rs.eof();     // only when the table is empty
            if (atEnd)
                Data1.moveLast();
            break;
        case Browse::First:
            Data1.moveFirst();
            atEnd = rs.bof();
            if (atEnd)
                Data1.moveFirst();
            break;
        // Stepping back from the first record puts the recordset before the start, where no record
        // is current. Moving to the first one again gives edit() below a record to work on; Next
        // does the same at the other end with moveLast.
        case Browse::Previous:
            Data1.movePrevious();
            atEnd = rs.bof();
            if (atEnd)
                Data1.moveFirst();
            break;
        case Browse::Next:
            Data1.moveNext();
            atEnd = rs.eof();
            if (atEnd)
                Data1.moveLast();
            break;
        }
        // The move has ended the editing of the record it left, so the new one is opened for
        // typing here. SettOptions comes after the move because the hidden boxes hold the new
        // company's values only then.
        rs.edit();
        SettOptions();
        // Text34 already belongs to the company just reached, so that company's own help switch
        // decides, not the one of the company left.
        if (!atEnd && Text34.text() == "Ja")
            help.showAlways(kBrowseHelpPlace, browseHelpText());
    } catch (const std::exception& e) {
        reportSaveFailure(e);
    }
}

// "Tillbaka" saves and hides: the window stays loaded on the same company.
void Form6::Command1_Click()
{
    try {
        // The order carries the result: the record is saved, then opened for editing again because
        // the window stays loaded and may be shown later, and hidden last. When saving fails the
        // hide is skipped, so the user still sees what was typed.
        Data1.updateRecord();
        Data1.recordset().edit();
        hide();
    } catch (const std::exception& e) {
        reportSaveFailure(e);
    }
}

// A company another program changed since the window read it is asked
// about: read it anew (what was typed goes) or go on with the typing. The
// window makes no companies, so the typing cannot become a new one. A
// reading anew that fails is told as what it is, the typing kept. FormMsg2
// blames the length of the fields; a full disk, a folder that cannot be
// written or a file that cannot be read is told as it is.
void Form6::reportSaveFailure(const std::exception& e)
{
    const data::WayOn way = data::answerChangedElsewhere(
        *this, e,
        {.readAnew =
             [this](bool) {
                 // Rereading replaces the values in the hidden boxes as well, so the option
                 // buttons have to be set from them again.
                 Data1.readAnew();
                 SettOptions();
             },
         .tellRefused = [this](const RuntimeError&) { app().show<messages::FormMsg2>(); }});
    // Any other answer means that the change made elsewhere was already dealt with in the call
    // above, and a second message would only confuse.
    if (way != data::WayOn::OtherFailure)
        return;
    // The storage report is tried first, and FormMsg2 appears only when it returns false.
    if (!messages::reportStorageFailure(app(), e, messages::kChangesNotSaved, messages::kChangesKept))
        app().show<messages::FormMsg2>();
}

const std::pair<forms::TextBox*, common::FieldLimit>* Form6::fieldOverLimit() const
{
    // The first entry over its limit wins, in the order of the table in wireFieldRules. A text
    // exactly at the limit passes: 30 characters fit "Adress", 31 do not. The returned pointer
    // leads into limits_, which is filled while the window is built, so it stays valid as long as
    // nothing is added later.
    for (const auto& entry : limits_) {
        if (text::length(entry.first->text()) > entry.second.limit)
            return &entry;
    }
    return nullptr;
}

// Stops the unloading while a saved field is too long. This also holds for the unload at the end
// of Command4_Click. The window may be hidden at that moment, after "Tillbaka" for instance, so it
// is shown before the check reports the box; otherwise the user could not see or shorten the text.
void Form6::Form_QueryUnload(bool& cancel, bool)
{
    const auto* over = fieldOverLimit();
    if (!over)
        return;
    cancel = true;
    if (!visible())
        show();
    common::checkLength(*over->first, over->second);
}

void Form6::Command3_Click()
{
    // The states "2" and "3" mean that a start number was chosen, unused or already in use. Every
    // other value, an empty one included, still leads to the window for choosing one.
    const std::string& res3 = Text42.text();
    if (res3 != "2" && res3 != "3") {
        app().show<Form86>();
        return;
    }
    messages::showMsgF55(app(), "Startnummer är redan valt.",
                         "Startnummer är redan valt och kan därför inte väljas på nytt.");
}

// The demonstration documents are removed with no document open in the
// editor; the settings close behind the removal window.
void Form6::Command4_Click()
{
    forms::Application& program = app();
    // The editor is asked about with isLoaded first, because form() would load it if it were not
    // there. When unloadForm returns false the editor has stayed open, and neither the removal
    // window nor the closing of the settings follows.
    if (program.isLoaded<invoicing::Form5>() && !program.unloadForm(program.form<invoicing::Form5>()))
        return;
    program.show<invoicing::Form4000>();
    unload();
}

// The data control's own message follows in a message box.
void Form6::Data1_Error()
{
    messages::showTryAgain(app());
}

// A mouse move only looks at the switch: the window loaded for it over a
// file it cannot open says nothing and goes again, so that the window or
// action that uses the settings loads it anew and tells the user, once.
bool helpTextsOn(forms::Application& app)
{
    // A window that is already loaded is read as it stands. A click on "På" or "Av" therefore
    // counts at once, before the record is saved.
    if (!app.isLoaded<Form6>()) {
        // Raises the flag for as long as the object lives. The destructor lowers it even when
        // loading the window throws; left raised, it would make a later ordinary load silent about
        // a file that cannot be opened.
        struct Look {
            Look() { loadingForALook = true; }
            ~Look() { loadingForALook = false; }
        };
        // The lambda limits the life of look to the loading itself, so the flag is down again
        // before the next statement runs.
        Form6& settings = [&]() -> Form6& {
            const Look look;
            return app.form<Form6>();
        }();
        // The window stays loaded when the file did open, and the user may then come to work in
        // it, so from here on its data control must report errors as usual.
        settings.Data1.setQuietAtOpening(false);
        if (!settings.Data1.isOpen()) {
            app.unload<Form6>();
            return false;
        }
    }
    // The window loaded for the look is kept, so the next call finds it loaded and does not open
    // the database again.
    return app.form<Form6>().Text34.text() == "Ja";
}


ZK_WINDOW(Form6);

} // namespace zk::settings
