// The quote editor's design, its load, its three check boxes, the opener of
// the main menu and the line-delete question. The recalculation, the
// commands, the line entry, the header fields and the hover help each have
// a file of their own beside this one.
#include "quotes/quote_editor.h"

#include "common/browse_buttons.h"
#include "common/control_lists.h"
#include "common/document_editor.h"
#include "common/document_numbers.h"
#include "common/look.h"
#include "customers/document_target.h"
#include "customers/post_code_book.h"
#include "messages/notice_look.h"
#include "platform/data/recordset.h"
#include "platform/forms/types.h"
#include "platform/forms/window_registry.h"
#include "platform/system/errors.h"
#include "platform/system/runtime.h"

#include <exception>
#include <initializer_list>
#include <optional>

namespace zk::quotes {

namespace {

using messages::placeLabel;

// The header: three columns of captions and fields.
constexpr int kRowStep = 315;
constexpr int rowTop(int row) { return 120 + row * kRowStep; }

// The line table: column headings at 3015, 18 rows from 3255 to 6825.
constexpr int kHeadingTop = 3015;
constexpr int kFirstLineTop = 3255;
constexpr int kLineStep = 210;
constexpr int kLineHeight = 195;
using Column = common::LineColumn;
constexpr Column kText{1185, 3270};
constexpr Column kQuantity{4485, 600};
constexpr Column kPrice{5205, 900};
constexpr Column kRebate{6225, 600};
constexpr Column kSumExcl{6975, 1200};
constexpr Column kVat{8325, 600};
constexpr Column kSumIncl{9075, 1200};

// Beneath the lines: the rebate row and the totals row.
constexpr int kRebateTop = 7110;
constexpr int kTotalsTop = 7410;

// The buttons stand in one column on the right.
constexpr int kButtonLeft = 10800;
constexpr int kButtonWidth = 2220;
constexpr int kButtonHeight = 375;
constexpr int kButtonStep = 435;

// A caption standing right-aligned before the amount it names.
void placeRightCaption(forms::Label& label, int left, int top, int width, const std::string& text)
{
    common::placeFieldCaption(label, left, top, width, text);
    label.setAlignment(1);
    label.setWordWrap(false);
}

// A caption and its field on one row of the header.
struct HeaderRow {
    forms::Label* caption;
    const char* text;
    forms::TextBox* field;
    int row;
    int width;
};
struct HeaderColumn {
    int captionLeft;
    int captionWidth;
    int fieldLeft;
};
void placeRows(const HeaderColumn& column, std::initializer_list<HeaderRow> rows)
{
    for (const HeaderRow& r : rows) {
        common::placeFieldCaption(*r.caption, column.captionLeft, rowTop(r.row), column.captionWidth, r.text);
        common::placeField(*r.field, column.fieldLeft, rowTop(r.row), r.width);
    }
}

void placeAmount(forms::Label& label, const Column& column, int top)
{
    label.move(column.left, top + 30, column.width, 255);
    label.setAlignment(1);
    label.setCaption("");
}

// The pickers write into the open quote through this registration. It is
// made by the editor itself, before any picker can be opened from it.
void registerWithThePickers()
{
    customers::setQuoteEditorTarget([](forms::Application& app) -> std::optional<customers::DocumentTarget> {
        if (!app.isLoaded<Form3005>())
            return std::nullopt;
        return app.form<Form3005>().target();
    });
}

} // namespace

Form3005::Form3005(forms::Application& app) : Form(app, "Form3005")
{
    registerWithThePickers();
    setCaption("Offert");
    setClientSize(13200, 8400);
    setFont(common::arial());
    borderStyle = 1;
    maxButton = false;

    layOut();
    bindFields();
    wireFields();
    wireLines();
    wireCommands();
    wireHelp();

    Check1.Click.set([this] { Check1_Click(); });
    Check2.Click.set([this] { Check2_Click(); });
    Check3.Click.set([this] { Check3_Click(); });
}

void Form3005::layOut()
{
    layOutHeader();
    layOutLines();
    layOutCommands();

    // Hidden labels: the amount to pay, the number being saved and the page
    // layouts' work fields.
    for (forms::Label* hidden :
         {&Label31, &Label33, &Label44, &Label24, &Label30, &Label38, &Label39, &Label40, &Label41, &Label42}) {
        hidden->move(0, 0, 600, 255);
        hidden->setVisible(false);
    }
    Data1.setVisible(false);
    Data1.setCaption("Bla med knappene");
    Data6.setVisible(false);
    setTabOrder();
}

void Form3005::layOutHeader()
{
    // Number, accepted flag, our reference and the number search.
    const int leftCaption = 120, leftField = 1280;
    common::placeFieldCaption(Label1, leftCaption, rowTop(0), 1140, "Nummer:");
    common::placeField(Text8, leftField, rowTop(0), 1100);
    Text8.setFont(common::arial(8.25, true));
    common::placeFieldCaption(Label12, leftCaption, rowTop(1), 1140, "Accepterad?:");
    common::placeField(Text9, leftField, rowTop(1), 500);
    Text9.setText("Nej");
    Text9.setLocked(true);
    Text9.setForeColor(forms::qbColor(12));
    Check1.move(leftField + 560, rowTop(1) + 15, 255, 255);
    common::placeFieldCaption(Label29, leftCaption, rowTop(2), 1140, "Vår ref.:");
    common::placeField(Text13, leftField, rowTop(2), 2040);
    common::placeFieldCaption(Label13, leftCaption, rowTop(4), 1140, "Sök:");
    Label13.setFont(common::arial(8.25, true));
    common::placeField(Text10, leftField, rowTop(4), 1100);
    common::placeFieldCaption(Label35, leftField, rowTop(5), 1500, "Tryck Enter");
    for (forms::Control* search : {static_cast<forms::Control*>(&Label13), static_cast<forms::Control*>(&Text10),
                                   static_cast<forms::Control*>(&Label35)})
        search->setVisible(false);

    // The customer and the delivery address.
    const HeaderColumn mid{3480, 980, 4480};
    const int midWidth = 3300, townLeft = mid.fieldLeft + 1400;
    placeRows(mid, {{&Label2, "Namn:", &Text1, 0, midWidth},
                    {&Label3, "Adress:", &Text2, 1, midWidth},
                    {&Label4, "Adress 2:", &Text3, 2, midWidth},
                    {&Label5, "Postnr:", &Text4, 3, 900},
                    {&Label14, "Referens:", &Text15, 4, midWidth},
                    {&Label65, "Email:", &Text25, 5, midWidth},
                    {&Label46, "Adress:", &Text19, 7, midWidth},
                    {&Label47, "Postnr:", &Text21, 8, 900}});
    placeRows({mid.fieldLeft + 960, 420, townLeft},
              {{&Label6, "Ort:", &Text11, 3, midWidth - 1400}, {&Label55, "Ort:", &Text18, 8, midWidth - 1400}});
    common::placeFieldCaption(Label48, mid.captionLeft, rowTop(6), mid.captionWidth, "Leverans:");
    Label48.setFont(common::arial(8.25, true));
    Check2.move(mid.fieldLeft, rowTop(6) + 15, 255, 255);
    common::placeFieldCaption(Label49, mid.fieldLeft + 300, rowTop(6), 4200,
                              "Klicka här för samma adress som postadressen.");

    // Customer number and the dates.
    const HeaderColumn right{8040, 1320, 9400};
    placeRows(right, {{&Label36, "Kundnr:", &Text16, 0, 1200},
                      {&Label7, "Offert datum:", &Text6, 1, 1200},
                      {&Label8, "Giltig till:", &Text7, 2, 1200},
                      {&Label56, "Leveransdatum:", &Text22, 3, 1200}});
    Label36.setVisible(false);
    Text16.setVisible(false);
    Check3.move(right.captionLeft, rowTop(4) + 15, 255, 255);
    common::placeFieldCaption(Label58, right.captionLeft + 300, rowTop(4), 2300, "Klicka här för lev. datum");
}

void Form3005::layOutLines()
{
    // Each heading may run on to where the next column starts.
    auto columnHeading = [](forms::Label& label, const Column& column, int nextLeft, const std::string& text) {
        placeLabel(label, column.left, kHeadingTop, nextLeft - column.left, 240, text);
        label.setWordWrap(false);
    };
    columnHeading(Label27[1], kText, kQuantity.left, "Produkt / Tjänst");
    columnHeading(Label27[0], kQuantity, kPrice.left, "Antal");
    columnHeading(Label34, kPrice, kRebate.left, "Enhetspris");
    columnHeading(Label37, kRebate, kSumExcl.left, "Rabatt %");
    columnHeading(Label20, kSumExcl, kVat.left, "Totalt exkl. moms");
    columnHeading(Label9, kVat, kSumIncl.left, "Moms");
    columnHeading(Label10, kSumIncl, kSumIncl.left + 1500, "Totalt inkl. moms");
    common::layOutLines(lines(), {kText, kQuantity, kPrice, kRebate, kSumExcl, kVat, kSumIncl, kFirstLineTop,
                                  kLineStep, kLineHeight});

    // The document rebate and the totals, each caption right-aligned before
    // its field.
    const int leftCaption = 2700, midCaption = 5500, rightCaption = 8040;
    placeRightCaption(Label15, leftCaption, kRebateTop, kQuantity.left - 85 - leftCaption, "Rabatt i %:");
    common::placeField(Text5, kQuantity.left, kRebateTop, kQuantity.width);
    Text5.setAlignment(1);
    placeRightCaption(Label16, midCaption, kRebateTop, kSumExcl.left - 75 - midCaption, "Rabatt i kr:");
    placeAmount(Label19, kSumExcl, kRebateTop);
    placeRightCaption(Label21, rightCaption, kRebateTop, kSumIncl.left - 15 - rightCaption, "Rabatt i kr:");
    placeAmount(Label22, kSumIncl, kRebateTop);
    placeRightCaption(Label25, leftCaption, kTotalsTop, kQuantity.left - 85 - leftCaption, "Moms:");
    placeAmount(Label11, Column{kQuantity.left, 1000}, kTotalsTop);
    placeRightCaption(Label18[0], midCaption, kTotalsTop, kSumExcl.left - 75 - midCaption, "Summa exkl.:");
    placeAmount(Label17, kSumExcl, kTotalsTop);
    placeRightCaption(Label18[1], rightCaption, kTotalsTop, kSumIncl.left - 15 - rightCaption, "inkl. moms:");
    placeAmount(Label26, kSumIncl, kTotalsTop);
    for (forms::Label* total : {&Label17, &Label26, &Label11})
        total->setFont(common::arial(8.25, true));
}

void Form3005::layOutCommands()
{
    int top = 120;
    for (auto [button, caption] :
         {std::pair{&Command1, "Ny Offert"}, {&Command14, "Kopiera"}, {&Command2, "Skapa Faktura"},
          {&Command7, "Skriv Ut"}, {&Command4, "Hämta in Kund"}, {&Command5, "Lägg till Produkt"},
          {&Command6, "Gå till Kund"}, {&Command8, "Sök"}}) {
        common::placeButton(*button, caption, kButtonLeft, top, kButtonWidth, kButtonHeight);
        top += kButtonStep;
    }
    common::placeButton(Command9, "Tillbaka", kButtonLeft, 7800, kButtonWidth, 420);

    // Browsing, bottom left.
    common::placeFieldCaption(Label28, 1185, 7700, 3000, "Bläddra mellan offerter");
    Label28.setFont(common::arial(8.25, true));
    common::placeBrowseButtons({Command13, Command11, Command10, Command12}, {1185, 7980, 700, 330, 750},
                               [this](data::DataControl::Arrow arrow) { bla(arrow); });
}

// The tab order follows the Enter chain of the header, then the lines row
// by row, then the buttons.
void Form3005::setTabOrder()
{
    int index = common::setTabOrder({&Text1, &Text16, &Text2, &Text3, &Text4, &Text11, &Text15, &Text25,
                                     &Text13, &Text6, &Text7, &Text22, &Text19, &Text21, &Text18, &Text5});
    index = common::setLinesTabOrder(lines(), index);
    common::setTabOrder({&Text8, &Text9, &Check1, &Check2, &Check3, &Command1, &Command14, &Command2,
                         &Command7, &Command4, &Command5, &Command6, &Command8, &Text10, &Command13,
                         &Command11, &Command10, &Command12, &Command9, &Text20}, index);
}

void Form3005::bindFields()
{
    Data1.setDatabaseName("C:\\Tavrino\\Tilbud.MDB");
    Data1.setRecordSource("fakt");
    customers::openPostCodeBook(Data6, customers::PostCodeBook::QuoteEditor);

    common::bindFields(Data1, {
        {&Text8, "Fakturanr"},   {&Text1, "Navn"},          {&Text2, "Adresse"},      {&Text3, "Adresse2"},
        {&Text4, "Postnr"},      {&Text11, "Sted"},         {&Text15, "Kontakt"},     {&Text13, "vref"},
        {&Text16, "Kundnr"},     {&Text25, "Email"},        {&Text6, "Fakturadato"},  {&Text7, "Forfallsdato"},
        {&Text22, "Levdato"},    {&Text19, "Ladr"},         {&Text21, "Lpostnr"},     {&Text18, "Lsted"},
        {&Text9, "Betalt"},      {&Text5, "Rabatt"},        {&Label19, "Rabatt eks"}, {&Label22, "Rabatt inkl"},
        {&Label17, "Pris eks"},  {&Label11, "Moms"},        {&Label26, "Pris inkl"},
    });
    common::bindLines(lines(), Data1);

    // The number fields of the lines take no empty text: whatever writes the
    // open quote (a save, a move, the window's close) finds its lines fit
    // for writing first, and the next recalculation empties the zeros again.
    // A number typed into Text8 that another quote carries is refused by
    // every write, and told as the saves tell it; so are totals beyond the
    // money range, which are never stored: the user is brought to the line.
    // The number is checked and the document stored in one step, so that
    // two programs on one drive never store one number twice.
    Data1.setValidatedWithWrite(true);
    // Another program's change met where other windows' code writes the
    // quote before it takes the editor elsewhere is told as the editor's
    // saves tell it.
    Data1.setChangedElsewhereWords(common::changedDocumentWays(apentTilbud()));
    Data1.Validate.set([this](int, int& save) {
        if (save != 0)
            common::refuseAmountTooLarge(lines(), linePriceBasis(), common::PercentMode::Rebate, Text5.text(), Text5,
                                         "3005-");
        NollAut2();
        if (save != 0)
            common::refuseTakenNumber(Data1, Text8, "Fakturanr");
    });
    Data1.Error.set([this](int dataError, int& response) {
        if (dataError != err::DuplicateValue)
            return;
        visUpptagetNummer();
        response = 0;
    });
}

void Form3005::Form_Load()
{
    common::showCustomerNumber(app(), Text16, Label36);
    centre(250);
}

void Form3005::Form_QueryUnload(bool& cancel, bool)
{
    try {
        Data1.updateRecord();
    } catch (const std::exception&) {
        if (!visible())
            show();
        cancel = !data::stepGoesOn(lagringFeilet(), data::AfterReadAnew::GoOn);
    }
}

// ------------------------------------------------------------ check boxes

void Form3005::Check1_Click()
{
    try {
        common::showYesNo(Text9, Check1.value() == 1);
    } catch (const std::exception&) {
    }
}

void Form3005::Check2_Click()
{
    if (Check2.value() != 1)
        return;
    try {
        customers::copyPostalToDelivery(target());
    } catch (const std::exception&) {
    }
}

void Form3005::Check3_Click() { common::toggleDeliveryDate(Text22, Text6); }

// ------------------------------------------------------------ opening

customers::DocumentTarget Form3005::target()
{
    return {&Text1,  &Text2,  &Text3,  &Text4,  &Text11, &Text15, &Text19, &Text21, &Text18,
            &Text25, &Text16, nullptr, &g,      &d,      &c,      &a,      [this] { regne2(); }};
}

void Form3005::tomLinjesummer() { common::clearLineSums(lines()); }

void Form3005::visSisteTilbud() { common::showLastDocument(*this, Data1, lines(), [this] { regne2(); }); }

// ------------------------------------------------------------ deleting a line

FormMsgF56a::FormMsgF56a(forms::Application& app) : LineDeleteQuestion(app, "FormMsgF56a") {}

void FormMsgF56a::deleteLine(int row)
{
    if (!app().isLoaded<Form3005>())
        return;
    Form3005& editor = app().form<Form3005>();
    common::deleteLine(editor.lines(), row);
    editor.regne2();
}

ZK_WINDOW(Form3005);
ZK_WINDOW(FormMsgF56a);

} // namespace zk::quotes
