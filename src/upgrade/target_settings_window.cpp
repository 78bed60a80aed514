/*
 * Builds the settings window over the vardat table: text boxes bound to its fields, option groups,
 * entry rules and hover help. The option buttons are not bound themselves. A click writes a text
 * such as "Ja" or "Nei" into a hidden text box, the data control carries that text to the record,
 * and Form_Activate reads it back to select the buttons, so the tables in wireOptionGroups and
 * Form_Activate must agree. "Tillbaka" saves the record and hides the window.
 */
#include "upgrade/target_settings_window.h"

#include "app/menu_actions.h"
#include "common/entry_rules.h"
#include "messages/field_too_long_notice.h"
#include "messages/message_windows.h"
#include "messages/storage_failure.h"
#include "platform/forms/window_registry.h"
#include "settings/start_number_window.h"
#include "upgrade/takeover_windows.h"

#include <initializer_list>

namespace zk::upgrade {

namespace {

// Rows are 375 apart and 315 high, which leaves 60 between them. Row 0 starts at 120 and row 3 at
// 120 + 3 * 375 = 1245.
constexpr int kRowStep = 375;
constexpr int kRowHeight = 315;
constexpr int rowTop(int row) { return 120 + row * kRowStep; }
constexpr int kHelpLeft = 4000;
constexpr int kHelpWidth = 5300;
// Below both columns: the last of the 19 left rows, row 18, starts at 6870 and ends at 7185. The
// bottom buttons are 420 high and end at 8100, inside the window's 8280.
constexpr int kButtonTop = 7680;

} // namespace

Form38_6_ZK::Form38_6_ZK(forms::Application& app) : Form(app, "Form38_6_ZK")
{
    setCaption("Mitt Företag");
    setClientSize(12240, 8280);
    borderStyle = 3;
    maxButton = false;

    Data1.setDatabaseName("C:\\Tavrino\\Varedata.mdb");
    Data1.setRecordSource("vardat");
    Data1.setVisible(false);
    // The data control's own message follows.
    quietUntilOpened(Data1, [this](int, int&) { messages::showTryAgain(this->app()); });
    struct B { forms::TextBox* box; const char* field; };
    // The box numbers say nothing about the fields, so this table is the place to look them up:
    // the Bankgiro box Text9 is stored in Konto, the Plusgiro box Text46 in res7. Text6, Text33,
    // Text35, Text36 and Text37 have no row here, so the data control does not carry their text.
    const B bindings[] = {
        {&Text14, "Navn"},    {&Text13, "Adr1"},    {&Text12, "Adr2"},    {&Text11, "Postnr"}, {&Text10, "Sted"},
        {&Text7, "varref"},   {&Text3, "Tlf"},      {&Text2, "Fax"},      {&Text31, "Email"},  {&Text9, "Konto"},
        {&Text46, "res7"},    {&Text1, "Org"},      {&Text29, "engtext"}, {&Text17, "ftext"},  {&Text16, "ptext"},
        {&Text15, "itext"},   {&Text22, "ktext"},   {&Text23, "ttext"},   {&Text24, "otext"},  {&Text25, "patext"},
        {&Text4, "mva"},      {&Text21, "dager"},   {&Text30, "just"},    {&Text8, "mvainst"}, {&Text20, "betbet"},
        {&Text18, "skriver"}, {&Text19, "giro"},    {&Text32, "emfa"},    {&Text38, "Freg"},   {&Text47, "res8"},
        {&Text27, "ore"},     {&Text5, "knr"},      {&Text34, "res1"},    {&Text45, "res6"},   {&Text48, "res9"},
        {&Text28, "eng"},     {&Text42, "res3"},    {&Text43, "res4"},    {&Text40, "res2"},   {&Text39, "skriadrhk"}};
    for (const B& b : bindings)
        b.box->bind(Data1, b.field);

    layOut();
    wireFieldRules();
    wireOptionGroups();
    wireHoverHelp();

    Command1.Click.set([this] { Command1_Click(); });
    Command2.Click.set([this] { this->app().show<Form42>(); });
    Command3.Click.set([this] { Command3_Click(); });
    Command4.Click.set([this] { this->app().show<Form38_8_10>(); });
}

void Form38_6_ZK::layOut()
{
    // One counter runs through the whole method, so the tab order is the order of the tables
    // below. A row inserted in one of them moves every control after it.
    int tab = 0;
    // Company data and text lines, left column.
    struct Field { forms::Label* label; const char* caption; forms::TextBox* box; int width; };
    // A field's place in this table is its row on the window. Postnr must stay at index 3, because
    // "Ort" is placed beside it by hand further down.
    const Field left[] = {
        {&Label2, "Namn:", &Text14, 3300},          {&Label3, "Adress:", &Text13, 3300},
        {&Label5, "Adress 2:", &Text12, 3300},      {&Label6, "Postnr:", &Text11, 1000},
        {&Label8, "Vår ref.:", &Text7, 3300},       {&Label9, "Telefon:", &Text3, 3300},
        {&Label10, "Telefax:", &Text2, 3300},       {&Label11, "Email:", &Text31, 3300},
        {&Label12, "Bankgiro:", &Text9, 3300},      {&Label13, "Plusgiro:", &Text46, 3300},
        {&Label15, "Org. nr:", &Text1, 3300},       {&Label30, "Engelsk Text:", &Text29, 5100},
        {&Label19, "Faktura Text:", &Text17, 5100}, {&Label17, "Påminn. Text:", &Text16, 5100},
        {&Label18, "Inkasso Text:", &Text15, 5100}, {&Label20, "Kreditf. Text:", &Text22, 5100},
        {&Label25, "Offert Text:", &Text23, 5100},  {&Label26, "Orderbek. Text:", &Text24, 5100},
        {&Label27, "Följesed. Text:", &Text25, 5100}};
    int row = 0;
    for (const Field& f : left) {
        f.label->move(120, rowTop(row) + 30, 1300, kRowHeight);
        f.label->setCaption(f.caption);
        f.box->move(1440, rowTop(row), f.width, kRowHeight);
        f.box->setTabIndex(tab++);
        ++row;
    }
    // "Ort" shares row 3 with Postnr, whose box is only 1000 wide for that reason: it ends at 2440
    // and this label starts at 2520. Text10 ends at 2940 + 1800 = 4740, level with the boxes that
    // are 3300 wide.
    Label7.move(2520, rowTop(3) + 30, 400, kRowHeight);
    Label7.setCaption("Ort:");
    Text10.move(2940, rowTop(3), 1800, kRowHeight);
    Text10.setTabIndex(tab++);
    // The English-text group is shown from the first activation on.
    Label30.setVisible(false);
    Text29.setVisible(false);

    // Numbers, right column.
    const Field numbers[] = {{&Label4, "Stand. moms:", &Text4, 800},
                             {&Label24, "Antal dagar:", &Text21, 800},
                             {&Label33, "Giro justering:", &Text30, 800}};
    // The right column starts again at the top; its three number fields take rows 0 to 2 and the
    // option groups follow from row 3.
    row = 0;
    for (const Field& f : numbers) {
        f.label->move(6840, rowTop(row) + 30, 2300, kRowHeight);
        f.label->setCaption(f.caption);
        f.box->move(9180, rowTop(row), f.width, kRowHeight);
        f.box->setTabIndex(tab++);
        ++row;
    }
    // The percent sign belongs to Text4, whose box ends at 9180 + 800 = 9980.
    Label16.move(10020, rowTop(0) + 30, 200, kRowHeight);
    Label16.setCaption("%");

    // Option groups: caption, picture box, buttons placed inside the box;
    // the design default selected.
    struct Group {
        forms::Label* label; const char* caption; forms::PictureBox* box;
        std::initializer_list<std::pair<forms::OptionButton*, const char*>> buttons;
        forms::OptionButton* selected; int buttonWidth;
    };
    const Group groups[] = {
        {&Label14, "Priser inkl. moms ?:", &Picture3, {{&Option6, "Ja"}, {&Option5, "Nej"}}, &Option5, 800},
        {&Label23, "Standard betalningsbet.?:", &Picture2, {{&Option3, "Ja"}, {&Option4, "Nej"}}, &Option3, 800},
        {&Label31, "Använd:", &Picture6, {{&Option11, "Email"}, {&Option12, "Fax"}}, &Option11, 800},
        {&Label38, "Godkänd för F-Skatt ?:", &Picture8, {{&Option17, "Ja"}, {&Option16, "Nej"}}, &Option17, 800},
        {&Label39, "Bankgiro eller Plusgiro ?:", &Picture9, {{&Option18, "Bank"}, {&Option19, "Plus"}}, &Option18,
         800},
        {&Label21, "Öresavrundning ?:", &Picture11, {{&Option22, "Ja"}, {&Option23, "Nej"}}, &Option22, 800},
        {&Label28, "Använd kundnummer ?:", &Picture4, {{&Option8, "Ja"}, {&Option7, "Nej"}}, &Option7, 800},
        {&Label1, "Hjälptexter:", &Picture1, {{&Option1, "På"}, {&Option2, "Av"}}, &Option1, 800},
        {&Label58, "Använd Påslag / Rabatt:", &Picture7, {{&Option13, "Påslag"}, {&Option14, "Rabatt"}}, &Option14,
         1000},
        {&Label32, "Använd Inkassovarsel som överskrift ?:", &Picture12, {{&Option15, "Ja"}, {&Option25, "Nej"}},
         &Option15, 800},
        {&Label54, "Använd engelsk text ?:", &Picture10, {{&Option20, "Ja"}, {&Option21, "Nej"}}, &Option21, 800},
        {&Label22, "Faktura layout:", &Picture5, {{&Option24, "Standard"}, {&Option10, "Bankgiro"},
                                                  {&Option9, "Plusgiro"}}, &Option24, 1100},
    };
    row = 3;
    for (const Group& g : groups) {
        g.label->move(6840, rowTop(row) + 30, 3000, kRowHeight);
        g.label->setCaption(g.caption);
        const int count = static_cast<int>(g.buttons.size());
        // A pair of buttons fits beside its caption: 2 * 800 = 1600 from 10020 ends at 11620. The
        // three layout buttons need 3 * 1100 = 3300 and would end at 13320, outside the window's
        // 12240, so they start at 6840 one row further down.
        const bool ownRow = count > 2;   // the three layout buttons stand under their caption
        if (ownRow)
            ++row;
        g.box->move(ownRow ? 6840 : 10020, rowTop(row), count * g.buttonWidth, kRowHeight);
        g.box->setBackColor(forms::kButtonFace);
        // Counted from the left edge of the picture box, not of the window: the buttons of an
        // ordinary pair stand at 0 and 800.
        int x = 0;
        for (const auto& [button, caption] : g.buttons) {
            button->setContainer(g.box);
            button->move(x, 0, g.buttonWidth, kRowHeight);
            button->setCaption(caption);
            button->setTabIndex(tab++);
            x += g.buttonWidth;
        }
        // Selected silently, so the default is only shown and nothing is written to the group's
        // text box. The stored value comes from the record, and Form_Activate sets the buttons by
        // it.
        g.selected->setValueSilently(true);
        ++row;
    }
    // Form_Activate shows these four again together with Label30 and Text29; a control added to
    // the English-text group belongs in both places.
    for (forms::Control* c : std::initializer_list<forms::Control*>{&Label54, &Picture10, &Option20, &Option21})
        c->setVisible(false);

    // The number series, hidden boxes and a label with its button.
    Label57.move(6840, rowTop(row) + 60, 2300, kRowHeight);
    Label57.setCaption("Starta på faktura nr:");
    // The twelve groups began at row 3 and the layout group took two rows, so `row` is now 16 and
    // the button stands at 120 + 16 * 375 = 6120.
    Command3.move(9180, rowTop(row), 900, 375);
    Command3.setCaption("Välj");
    Command3.setTabIndex(tab++);

    // The buttons along the bottom.
    struct Button { forms::CommandButton* button; const char* caption; int left; int width; };
    const Button buttons[] = {{&Command2, "Uppgradering", 120, 1500},
                              {&Command4, "Ta bort demo fakturorna", 1740, 2300},
                              {&Command1, "Tillbaka", 10500, 1500}};
    for (const Button& b : buttons) {
        b.button->move(b.left, kButtonTop, b.width, 420);
        b.button->setCaption(b.caption);
        b.button->setTabIndex(tab++);
    }

    // Hidden boxes are still working parts of the window: most of them hold the stored value of an
    // option group, and Text42 tells whether a start number has been chosen. They share one spot
    // because their position does not matter.
    for (forms::TextBox* hidden : {&Text8, &Text20, &Text18, &Text19, &Text32, &Text38, &Text47, &Text27, &Text5,
                                   &Text34, &Text45, &Text48, &Text28, &Text42, &Text43, &Text40, &Text39, &Text33,
                                   &Text35, &Text36, &Text37, &Text6}) {
        hidden->move(0, 0, 600, kRowHeight);
        hidden->setVisible(false);
    }
}

// Enter moves along fixed chains, "|" and "'" are refused, and leaving a box
// checks its length with the settings window's codes; two boxes put a
// default into an empty value, a hidden one a third.
void Form38_6_ZK::wireFieldRules()
{
    // Each row gives the box, where Enter goes next, the name and greatest length for the length
    // check, the code of its message and the default for an empty value. Text14 thus leads to
    // Text13, takes 50 characters and reports "6-14", the code being 6 and the box number. Rows
    // with no name and length 0 set no limit. An emptied Text21 becomes "10" and an emptied Text4
    // "0". The chain from Text14 passes Text29 by: Text1 leads straight to Text17, and Text29
    // joins it there.
    common::wireEntryRules({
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
        {&Text23, &Text24, "Offerttext", 100, "6-23", nullptr},
        {&Text24, &Text25, "Orderb. text", 100, "6-24", nullptr},
        {&Text25, &Text37, "Följesed. text", 100, "6-25", nullptr},   // Text37 is hidden: Enter stays
        {&Text4, &Text21, "Standard moms", 10, "6-4", "0"},
        {&Text21, &Text30, "Antal dagar", 10, "6-21", "10"},
        {&Text30, &Command1, "Giro justering", 10, "6-30", nullptr},
        {&Text29, &Text17, "Eng. text", 60, "6-29", nullptr},
        // Hidden boxes: the user never reaches them, but they keep their rules.
        {&Text37, &Text36, "Namn", 50, "6-37", nullptr},
        {&Text36, &Text35, "Adress", 30, "6-36", nullptr},
        {&Text35, &Text33, "Adress 2", 30, "6-35", nullptr},
        {&Text33, &Text4, "Adress 3", 30, "6-33", nullptr},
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
    });
    for (forms::TextBox* box : {&Text6, &Text8, &Text18, &Text20, &Text27, &Text28, &Text38, &Text39})
        box->GotFocus.set([] { app::faa_fokus(); });
}

// Each button writes its value into the group's field.
void Form38_6_ZK::wireOptionGroups()
{
    // The stored texts are "Ja" and "Nei", although the buttons read "Ja" and "Nej". Form_Activate
    // compares with exactly these, so "Nej" stored here would not be recognised at the next
    // activation.
    struct Writes { forms::OptionButton* button; forms::TextBox* field; const char* value; };
    const Writes writes[] = {
        {&Option6, &Text8, "Ja"},    {&Option5, &Text8, "Nei"},   {&Option3, &Text20, "Ja"},
        {&Option4, &Text20, "Nei"},  {&Option11, &Text32, "Ja"},  {&Option12, &Text32, "Nei"},
        {&Option17, &Text38, "Ja"},  {&Option16, &Text38, "Nei"}, {&Option18, &Text47, "Ja"},
        {&Option19, &Text47, "Nei"}, {&Option22, &Text27, "Ja"},  {&Option23, &Text27, "Nei"},
        {&Option8, &Text5, "Ja"},    {&Option7, &Text5, "Nei"},   {&Option1, &Text34, "Ja"},
        {&Option2, &Text34, "Nei"},  {&Option13, &Text45, "Ja"},  {&Option14, &Text45, "Nei"},
        {&Option15, &Text48, "Ja"},  {&Option25, &Text48, "Nei"}, {&Option20, &Text28, "Ja"},
        {&Option21, &Text28, "Nei"}};
    for (const Writes& w : writes)
        w.button->Click.set([field = w.field, value = w.value] { field->setText(value); });
    // The layout is kept in two boxes: Text18 is "1" for Standard and "2" for a giro layout, and
    // Text19 then tells Bankgiro ("Ja") from Plusgiro ("Nei"). Standard leaves Text19 as it was,
    // so a reader must look at Text18 first.
    Option24.Click.set([this] { Text18.setText("1"); });
    Option10.Click.set([this] {
        Text18.setText("2");
        Text19.setText("Ja");
    });
    Option9.Click.set([this] {
        Text18.setText("2");
        Text19.setText("Nei");
    });
}

void Form38_6_ZK::wireHoverHelp()
{
    // Texts used by several rows, or too long for the table, are named first.
    const std::string giroAdjustment =
        "Här kan du justera höjden på fakturautskriften så att dem kommer perfekt på giron. Du kan välja -11, -10 "
        "osv till -1, 0, 1 osv till 10 og 11. Kommer det lite högt, använd justering mellan 0 og 11. Kommer det lite "
        "lågt, använd mellan -11 og 0.";
    const std::string vat = "Här uppger du den moms satsen du använder mest. Denna hämtas automatisk in i fakturan. "
                            "Du kan lätt överstyra den i moms kolonnen i fakturan.";
    const std::string texts = "Här lägger du in standardtexter som du vill använda på alla fakturor, påminnelser m.m. "
                              "Det kan vara ränta text eller vad du vill.";
    const std::string layout = "Välj om du vill använda Standard, Bankgiro eller Plusgiro layout som standard. Tänk "
                               "på att Standard layouten fungerar lika bra både för Pdf och vanligt papper.";
    // The controls of a row share one text and one place for it. The left edge and width are the
    // same for all: 4000 + 5300 reaches to 9300. The giro text is taller and starts higher, so
    // 4350 + 1500 ends at 5850 just as 4650 + 1200 does.
    struct Row { std::initializer_list<forms::Control*> controls; int top; int height; std::string text; };
    const Row rows[] = {
        {{&Label14, &Option6, &Option5}, 4650, 1200,
         "Om du vill uppge priser inkl. moms, välj Ja så räknar programmet automatisk ut prisen inkl. moms. Välj Nej "
         "för att uppge priserna ex. moms, så räknar programmet ut prisen ex. moms."},
        {{&Label23}, 4650, 1200,
         "Här uppger du de antal dagar som du vill använda som standard betalningstid. Dessa hämtas automatisk in i "
         "fakturan. Välj Nej om du vill använda standard betalningstid."},
        {{&Option3}, 4650, 1200,
         "Här uppger du de antal dagar som du vill använda som standard betalningsbetingelser. Dessa hämtas "
         "automatisk in i fakturan. Välj Nej om du inte vill använda standard betalingsbetingelser."},
        {{&Option4}, 4650, 1200,
         "Här uppger du de antal dagar som du vill använda som standard betalningsbetingelser. Dessa hämtas "
         "automatisk in i fakturan. Välj Nej om du inte vill använda standard betalningstid."},
        {{&Label24}, 4650, 1200,
         "Här uppger du de antal dagar som du vill använda som standard betalningsbetingelser. Dessa hämtas "
         "automatisk in i fakturan. Välj Nej om du vill använda standard betalningsbetingelser."},
        {{&Label22, &Option10, &Option9}, 4650, 1200, layout},
        {{&Option24}, 4650, 1200,
         "Välj om du vill använda Standard, Bankgiro eller Plusgiro layout som standard layout. Tänk på att Standard "
         "layouten fungerar lika bra både för Pdf och vanligt papper."},
        {{&Label31, &Option11, &Option12}, 4650, 1200,
         "Här väljer du om du vill visa email eller telefax på fakturan samman med telefon numret."},
        {{&Label38, &Option17, &Option16}, 4650, 1200,
         "Om du är godkänt för F-Skatt - Velg Ja så skrivs det ut på fakturan."},
        {{&Label39, &Option18, &Option19}, 4650, 1200, "Om du har huvudkontor med annan adress, skriv in den här."},
        {{&Option22, &Option23}, 4650, 1200,
         "Här väljer du om du vill skriva ut med eller utan öresavrundning. Modern layout använder alltid "
         "öresavrundning."},
        {{&Label58, &Option13, &Option14}, 4650, 1200,
         "Detta är för dig som vill använda Påslag eller Rabatt på fakturan. För dig som inte ger Rabatt eller "
         "använder Påslag visas det inte heller på fakturaen."},
        {{&Label19, &Text17}, 4650, 1200, texts},
        {{&Label4}, 4650, 1500, vat},
        {{&Text4}, 4650, 1200, vat},
        {{&Label33, &Text30}, 4350, 1500, giroAdjustment},
        {{&Label54}, 4350, 1200, "Välj Ja för att skriva ut faktura på Engelsk."},
        {{&Option20, &Option21}, 4350, 1200, "Välj Ja för att skriva ut faktura på Engelska."},
        {{&Label57, &Command3}, 4650, 1200, "Om du vill starta på ett självvalt nummer - Välj det här."},
        {{&Text21}, 4650, 1200,
         "Här uppger du de antal dagar som du vill använda som standard betalningsbetingelser. Dessa hämtas "
         "automatisk in i fakturan. Välj Nej om du inte vill använda standard betalningstid."},
    };
    // Every control is registered on its own, so a caption and its buttons each bring up the help
    // when the pointer reaches them.
    for (const Row& r : rows)
        for (forms::Control* c : r.controls)
            help.add(*c, {kHelpLeft, r.top, kHelpWidth, r.height}, r.text);
    // The bare window around the controls is where the help disappears again.
    help.hideOver(*this);
}

void Form38_6_ZK::Form_Load() { centre(250); }

// Each activation shows the English-text group and selects the options from
// the record's stored texts; a selection runs the button's rule as a click
// does.
void Form38_6_ZK::Form_Activate()
{
    for (forms::Control* c : std::initializer_list<forms::Control*>{&Label30, &Text29, &Label54, &Picture10, &Option20,
                                                                    &Option21})
        c->setVisible(true);
    // Apart from the layout, only the value that differs from the design default is tested. "Ja"
    // in Text8 selects Option6; "Nei" or an empty text leaves the buttons as they stand, which at
    // the first activation is Option5 from layOut. The selected button's rule then writes back the
    // text that was just read, so the field keeps its value.
    if (Text8.text() == "Ja")
        Option6.setValue(true);
    if (Text20.text() == "Nei")
        Option4.setValue(true);
    if (Text45.text() == "Ja")
        Option13.setValue(true);
    // Text18 comes first because Text19 may hold an old giro choice while the layout is Standard:
    // "1" with "Ja" is Standard, "2" with "Ja" Bankgiro. All other cases end at Plusgiro, so two
    // empty boxes select Option9, whose rule fills them with "2" and "Nei".
    if (Text18.text() == "1")
        Option24.setValue(true);
    else if (Text19.text() == "Ja")
        Option10.setValue(true);
    else
        Option9.setValue(true);
    // Each value here is again the opposite of what layOut selected: Option17 is the default for
    // Text38, so only "Nei" needs an action.
    const struct { forms::TextBox* field; const char* value; forms::OptionButton* button; } tests[] = {
        {&Text38, "Nei", &Option16}, {&Text32, "Nei", &Option12}, {&Text5, "Ja", &Option8},
        {&Text34, "Nei", &Option2},  {&Text27, "Nei", &Option23}, {&Text28, "Ja", &Option20}};
    for (const auto& t : tests)
        if (t.field->text() == t.value)
            t.button->setValue(true);
    // "2" and "3" both mean that the start number has been chosen, so the choice is no longer
    // offered.
    if (Text42.text() == "2" || Text42.text() == "3") {
        Label57.setVisible(false);
        Command3.setVisible(false);
    }
    if (Text47.text() == "Nei")
        Option19.setValue(true);
    if (Text48.text() == "Nei")
        Option25.setValue(true);
}

// "Tillbaka" saves and hides; a record that cannot be saved keeps the window
// open with its edits.
void Form38_6_ZK::Command1_Click()
{
    try {
        // The order keeps the edits from being lost: updateRecord stores the text of the bound
        // boxes, edit opens the record again for the next changes, and only then is the window
        // hidden. If either of the first two raises, hide is not reached.
        Data1.updateRecord();
        Data1.recordset().edit();
        hide();
    } catch (const std::exception& e) {
        // FormMsg2 is the fallback for an error that reportStorageFailure did not report itself,
        // so the user gets one message and not two.
        if (!messages::reportStorageFailure(app(), e, messages::kChangesNotSaved, messages::kChangesKept))
            app().show<messages::FormMsg2>();
    }
}

void Form38_6_ZK::Command3_Click()
{
    // The button is hidden only when the window is activated, so the click tests Text42 again. A
    // value that has become "2" or "3" since then is met with the notice, and Form86 does not
    // open.
    if (Text42.text() == "2" || Text42.text() == "3") {
        messages::showMsgF55(app(), "Startnummer är redan valt.",
                             "Startnummer är redan valt och kan därför inte väljas på nytt.");
        return;
    }
    app().show<settings::Form86>();
}

// Loaded hidden as the target of the company data; no window shows it.
ZK_WINDOW(Form38_6_ZK, forms::Reach::Registry);

} // namespace zk::upgrade
