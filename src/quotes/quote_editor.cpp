// The quote editor's design, its load, its three check boxes, the opener of
// the main menu and the line-delete question. The recalculation, the
// commands, the line entry, the header fields and the hover help each have
// a file of their own beside this one.
#include "quotes/quote_editor.h"

#include "common/look.h"
#include "customers/post_code_book.h"
#include "messages/notice_look.h"
#include "platform/data/recordset.h"
#include "platform/forms/types.h"
#include "platform/forms/window_registry.h"
#include "platform/system/runtime.h"
#include "settings/company_settings.h"

#include <exception>

namespace zk::quotes {

namespace {

using messages::placeLabel;

// The header: three columns of captions and fields.
constexpr int kRowStep = 315;
constexpr int rowTop(int row) { return 120 + row * kRowStep; }
constexpr int kFieldHeight = 285;

// The line table: column headings at 3015, 18 rows from 3255 to 6825.
constexpr int kHeadingTop = 3015;
constexpr int kFirstLineTop = 3255;
constexpr int kLineStep = 210;
constexpr int kLineHeight = 195;
struct Column {
    int left;
    int width;
};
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

void placeBox(forms::TextBox& box, int left, int top, int width) { box.move(left, top, width, kFieldHeight); }

void placeCaption(forms::Label& label, int left, int top, int width, const std::string& text)
{
    placeLabel(label, left, top + 30, width, 255, text);
}

// A caption standing right-aligned before the amount it names.
void placeRightCaption(forms::Label& label, int left, int top, int width, const std::string& text)
{
    placeCaption(label, left, top, width, text);
    label.setAlignment(1);
}

void placeAmount(forms::Label& label, const Column& column, int top)
{
    label.move(column.left, top, column.width, 255);
    label.setAlignment(1);
    label.setCaption("");
}

} // namespace

Form3005::Form3005(forms::Application& app) : Form(app, "Form3005")
{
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
    placeCaption(Label1, leftCaption, rowTop(0), 1140, "Nummer:");
    placeBox(Text8, leftField, rowTop(0), 1100);
    Text8.setFont(common::arial(8.25, true));
    placeCaption(Label12, leftCaption, rowTop(1), 1140, "Accepterad?:");
    placeBox(Text9, leftField, rowTop(1), 500);
    Text9.setText("Nej");
    Text9.setLocked(true);
    Text9.setForeColor(forms::qbColor(12));
    Check1.move(leftField + 560, rowTop(1) + 15, 255, 255);
    placeCaption(Label29, leftCaption, rowTop(2), 1140, "Vår ref.:");
    placeBox(Text13, leftField, rowTop(2), 2040);
    placeCaption(Label13, leftCaption, rowTop(4), 1140, "Sök:");
    Label13.setFont(common::arial(8.25, true));
    placeBox(Text10, leftField, rowTop(4), 1100);
    placeCaption(Label35, leftField, rowTop(5), 1500, "Tryck Enter");
    for (forms::Control* search : {static_cast<forms::Control*>(&Label13), static_cast<forms::Control*>(&Text10),
                                   static_cast<forms::Control*>(&Label35)})
        search->setVisible(false);

    // The customer and the delivery address.
    const int midCaption = 3480, midField = 4480, midWidth = 3300;
    placeCaption(Label2, midCaption, rowTop(0), 980, "Namn:");
    placeBox(Text1, midField, rowTop(0), midWidth);
    placeCaption(Label3, midCaption, rowTop(1), 980, "Adress:");
    placeBox(Text2, midField, rowTop(1), midWidth);
    placeCaption(Label4, midCaption, rowTop(2), 980, "Adress 2:");
    placeBox(Text3, midField, rowTop(2), midWidth);
    placeCaption(Label5, midCaption, rowTop(3), 980, "Postnr:");
    placeBox(Text4, midField, rowTop(3), 900);
    placeCaption(Label6, midField + 960, rowTop(3), 420, "Ort:");
    placeBox(Text11, midField + 1400, rowTop(3), midWidth - 1400);
    placeCaption(Label14, midCaption, rowTop(4), 980, "Referens:");
    placeBox(Text15, midField, rowTop(4), midWidth);
    placeCaption(Label65, midCaption, rowTop(5), 980, "Email:");
    placeBox(Text25, midField, rowTop(5), midWidth);
    placeCaption(Label48, midCaption, rowTop(6), 980, "Leverans:");
    Label48.setFont(common::arial(8.25, true));
    Check2.move(midField, rowTop(6) + 15, 255, 255);
    placeCaption(Label49, midField + 300, rowTop(6), midWidth - 300, "Klicka här för samma adress som postadressen.");
    placeCaption(Label46, midCaption, rowTop(7), 980, "Adress:");
    placeBox(Text19, midField, rowTop(7), midWidth);
    placeCaption(Label47, midCaption, rowTop(8), 980, "Postnr:");
    placeBox(Text21, midField, rowTop(8), 900);
    placeCaption(Label55, midField + 960, rowTop(8), 420, "Ort:");
    placeBox(Text18, midField + 1400, rowTop(8), midWidth - 1400);

    // Customer number and the dates.
    const int rightCaption = 8040, rightField = 9400, rightWidth = 1200;
    placeCaption(Label36, rightCaption, rowTop(0), 1320, "Kundnr:");
    placeBox(Text16, rightField, rowTop(0), rightWidth);
    Label36.setVisible(false);
    Text16.setVisible(false);
    placeCaption(Label7, rightCaption, rowTop(1), 1320, "Offert datum:");
    placeBox(Text6, rightField, rowTop(1), rightWidth);
    placeCaption(Label8, rightCaption, rowTop(2), 1320, "Giltig till:");
    placeBox(Text7, rightField, rowTop(2), rightWidth);
    placeCaption(Label56, rightCaption, rowTop(3), 1320, "Leveransdatum:");
    placeBox(Text22, rightField, rowTop(3), rightWidth);
    Check3.move(rightCaption, rowTop(4) + 15, 255, 255);
    placeCaption(Label58, rightCaption + 300, rowTop(4), 2300, "Klicka här för lev. datum");
}

void Form3005::layOutLines()
{
    const forms::Font heading = common::arial(8.25, true);
    auto columnHeading = [&](forms::Label& label, const Column& column, const std::string& text) {
        placeLabel(label, column.left, kHeadingTop, column.width, 240, text);
        label.setFont(heading);
        label.setWordWrap(false);
    };
    columnHeading(Label27[1], kText, "Produkt / Tjänst");
    columnHeading(Label27[0], kQuantity, "Antal");
    columnHeading(Label34, kPrice, "Enhetspris");
    columnHeading(Label37, kRebate, "Rabatt %");
    columnHeading(Label20, kSumExcl, "Totalt exkl. moms");
    columnHeading(Label9, kVat, "Moms");
    columnHeading(Label10, kSumIncl, "Totalt inkl. moms");
    for (int row = 0; row < kLines; ++row) {
        const int top = kFirstLineTop + row * kLineStep;
        g[row].move(kText.left, top, kText.width, kLineHeight);
        d[row].move(kQuantity.left, top, kQuantity.width, kLineHeight);
        c[row].move(kPrice.left, top, kPrice.width, kLineHeight);
        b[row].move(kRebate.left, top, kRebate.width, kLineHeight);
        e[row].move(kSumExcl.left, top, kSumExcl.width, kLineHeight);
        a[row].move(kVat.left, top, kVat.width, kLineHeight);
        f[row].move(kSumIncl.left, top, kSumIncl.width, kLineHeight);
        for (forms::TextBox* cell : {&d[row], &c[row], &b[row], &a[row]})
            cell->setAlignment(1);
        for (forms::Label* sum : {&e[row], &f[row]}) {
            sum->setAlignment(1);
            sum->setBorderStyle(1);
            sum->setTransparent(false);
            sum->setBackColor(forms::kWhite);
            sum->setCaption("");
        }
    }

    // The document rebate and the totals.
    placeRightCaption(Label15, 3120, kRebateTop, 1300, "Rabatt i %:");
    placeBox(Text5, kQuantity.left, kRebateTop, kQuantity.width);
    Text5.setAlignment(1);
    placeRightCaption(Label16, 5400, kRebateTop, 1500, "Rabatt i kr:");
    placeAmount(Label19, kSumExcl, kRebateTop);
    placeRightCaption(Label21, 8180, kRebateTop, 860, "Rabatt i kr:");
    placeAmount(Label22, kSumIncl, kRebateTop);
    placeRightCaption(Label25, 3120, kTotalsTop, 1300, "Moms:");
    placeAmount(Label11, Column{kQuantity.left, 1620}, kTotalsTop);
    placeRightCaption(Label18[0], 5400, kTotalsTop, 1500, "Summa exkl.:");
    placeAmount(Label17, kSumExcl, kTotalsTop);
    placeRightCaption(Label18[1], 8180, kTotalsTop, 860, "inkl. moms:");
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
    placeCaption(Label28, 1185, 7700, 3000, "Bläddra mellan offerter");
    Label28.setFont(common::arial(8.25, true));
    const int arrowTop = 7980;
    common::placeButton(Command13, "<<-", 1185, arrowTop, 700, 330);
    common::placeButton(Command11, "<-", 1935, arrowTop, 700, 330);
    common::placeButton(Command10, "->", 2685, arrowTop, 700, 330);
    common::placeButton(Command12, "->>", 3435, arrowTop, 700, 330);
}

// The tab order follows the Enter chain of the header, then the lines row
// by row, then the buttons.
void Form3005::setTabOrder()
{
    int index = 0;
    auto next = [&index](forms::Control& control) { control.setTabIndex(index++); };
    for (forms::Control* control :
         {static_cast<forms::Control*>(&Text1), static_cast<forms::Control*>(&Text16), static_cast<forms::Control*>(&Text2),
          static_cast<forms::Control*>(&Text3), static_cast<forms::Control*>(&Text4), static_cast<forms::Control*>(&Text11),
          static_cast<forms::Control*>(&Text15), static_cast<forms::Control*>(&Text25), static_cast<forms::Control*>(&Text13),
          static_cast<forms::Control*>(&Text6), static_cast<forms::Control*>(&Text7), static_cast<forms::Control*>(&Text22),
          static_cast<forms::Control*>(&Text19), static_cast<forms::Control*>(&Text21), static_cast<forms::Control*>(&Text18),
          static_cast<forms::Control*>(&Text5)})
        next(*control);
    for (int row = 0; row < kLines; ++row) {
        next(g[row]);
        next(d[row]);
        next(c[row]);
        next(b[row]);
        next(a[row]);
    }
    for (forms::Control* control :
         {static_cast<forms::Control*>(&Text8), static_cast<forms::Control*>(&Text9), static_cast<forms::Control*>(&Check1),
          static_cast<forms::Control*>(&Check2), static_cast<forms::Control*>(&Check3), static_cast<forms::Control*>(&Command1),
          static_cast<forms::Control*>(&Command14), static_cast<forms::Control*>(&Command2), static_cast<forms::Control*>(&Command7),
          static_cast<forms::Control*>(&Command4), static_cast<forms::Control*>(&Command5), static_cast<forms::Control*>(&Command6),
          static_cast<forms::Control*>(&Command8), static_cast<forms::Control*>(&Text10), static_cast<forms::Control*>(&Command13),
          static_cast<forms::Control*>(&Command11), static_cast<forms::Control*>(&Command10), static_cast<forms::Control*>(&Command12),
          static_cast<forms::Control*>(&Command9), static_cast<forms::Control*>(&Text20)})
        next(*control);
}

void Form3005::bindFields()
{
    Data1.setDatabaseName("C:\\Tavrino\\Tilbud.MDB");
    Data1.setRecordSource("fakt");
    customers::openPostCodeBook(Data6, customers::PostCodeBook::QuoteEditor);

    struct Bound {
        forms::Control* control;
        const char* field;
    };
    const Bound header[] = {
        {&Text8, "Fakturanr"},   {&Text1, "Navn"},          {&Text2, "Adresse"},      {&Text3, "Adresse2"},
        {&Text4, "Postnr"},      {&Text11, "Sted"},         {&Text15, "Kontakt"},     {&Text13, "vref"},
        {&Text16, "Kundnr"},     {&Text25, "Email"},        {&Text6, "Fakturadato"},  {&Text7, "Forfallsdato"},
        {&Text22, "Levdato"},    {&Text19, "Ladr"},         {&Text21, "Lpostnr"},     {&Text18, "Lsted"},
        {&Text9, "Betalt"},      {&Text5, "Rabatt"},        {&Label19, "Rabatt eks"}, {&Label22, "Rabatt inkl"},
        {&Label17, "Pris eks"},  {&Label11, "Moms"},        {&Label26, "Pris inkl"},
    };
    for (const Bound& bound : header)
        bound.control->bind(Data1, bound.field);
    for (int row = 0; row < kLines; ++row) {
        const std::string j = std::to_string(row);
        g[row].bind(Data1, "i" + j);
        d[row].bind(Data1, "d" + j);
        c[row].bind(Data1, "c" + j);
        b[row].bind(Data1, "b" + j);
        a[row].bind(Data1, "d" + std::to_string(20 + row));
    }

    // The number fields of the lines take no empty text: whatever writes the
    // open quote (a save, a move, the window's close) finds its lines fit
    // for writing first, and the next recalculation empties the zeros again.
    Data1.Validate.set([this](int, int&) { NollAut2(); });
}

void Form3005::Form_Load()
{
    if (settings::customerNumbersUsed(app())) {
        Text16.setVisible(true);
        Label36.setVisible(true);
    }
    centre(250);
}

// ------------------------------------------------------------ check boxes

void Form3005::Check1_Click()
{
    try {
        if (Check1.value() == 1) {
            Text9.setText("Ja");
            Text9.setForeColor(forms::qbColor(0));
        } else {
            Text9.setText("Nej");
            Text9.setForeColor(forms::qbColor(12));
        }
    } catch (const std::exception&) {
    }
}

void Form3005::Check2_Click()
{
    if (Check2.value() != 1)
        return;
    try {
        Text19.setText(Text2.text());
        Text21.setText(Text4.text());
        Text18.setText(Text11.text());
    } catch (const std::exception&) {
    }
}

// Each click toggles the delivery date, whatever the tick shows.
void Form3005::Check3_Click()
{
    if (Text22.text().empty() || Text22.text() == " ")
        Text22.setText(Text6.text());
    else
        Text22.setText(" ");
}

// ------------------------------------------------------------ opening

void Form3005::tomLinjesummer() { common::clearLineSums(lines()); }

void Form3005::visSisteTilbud()
{
    app().showForm(*this);
    data::Recordset& rs = Data1.recordset();
    if (rs.recordCount() == 0 && rs.editMode() != data::EditMode::AddNew)
        return;
    rs.moveLast();
    rs.edit();
    tomLinjesummer();
    regne2();
}

// ------------------------------------------------------------ deleting a line

FormMsgF56a::FormMsgF56a(forms::Application& app) : Form(app, "FormMsgF56a")
{
    messages::lookAsNotice(*this, "Vill du Ta Bort ?", 4200, 1545);
    placeLabel(Label7, 240, 240, 3800, 375, "Vill du ta bort Produkten / Tjänsten ?");
    common::placeButton(Command2, "Ja", 240, 720, 1485, 420);
    common::placeButton(Command1, "Nej", 2280, 720, 1485, 420);
    Command1.setCancel(true);
    placeLabel(Label2, 1680, 840, 615, 375, "");
    Label2.setVisible(false);

    Command2.Click.set([this] { Command2_Click(); });
    Command1.Click.set([this] { unload(); });
}

void FormMsgF56a::Form_Load() { centre(250); }

void FormMsgF56a::Command2_Click()
{
    // An editor closed while the question stayed open is not loaded again.
    if (app().isLoaded<Form3005>()) {
        Form3005& editor = app().form<Form3005>();
        try {
            common::deleteLine(editor.lines(), rt::cint(Label2.caption()));
            editor.regne2();
        } catch (const std::exception&) {
        }
    }
    unload();
}

ZK_WINDOW(Form3005);
ZK_WINDOW(FormMsgF56a);

} // namespace zk::quotes
