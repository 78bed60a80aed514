// The editor's design, its load and activation, its three check boxes, and
// the ways other windows open a document in it. The recalculation, the
// numbering, saving and browsing, the commands, line entry, header fields
// and hover help each have a file of their own beside this one.
#include "invoicing/editor/invoice_editor.h"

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

namespace zk::invoicing {

namespace {

using messages::placeLabel;

// The header: three columns of captions and fields.
constexpr int kRow = 330;
constexpr int rowTop(int row) { return 120 + row * kRow; }
// The line table: a caption row, then 18 rows.
constexpr int kLinesCaptionTop = 3180;
constexpr int kFirstLineTop = 3450;
constexpr int kLineStep = 270;
constexpr int kLineHeight = 270;
using Column = common::LineColumn;
constexpr Column kText{120, 4300};
constexpr Column kQuantity{4440, 900};
constexpr Column kPrice{5360, 1200};
constexpr Column kPercent{6580, 900};
constexpr Column kSumExcl{7500, 1500};
constexpr Column kVat{9020, 800};
constexpr Column kSumIncl{9840, 1500};

// The totals beneath the lines.
constexpr int kTotalsTop = kFirstLineTop + kLines * kLineStep + 120;

// The buttons stand in one column on the right.
constexpr int kButtonLeft = 12000;
constexpr int kButtonWidth = 2700;
constexpr int kButtonHeight = 420;
constexpr int kButtonStep = 480;

void placeButton(forms::CommandButton& button, const std::string& caption, int left, int top, int width,
                 int height = kButtonHeight)
{
    button.move(left, top, width, height);
    button.setCaption(caption);
    button.setBackColor(common::kLightBlue);
}

} // namespace

bool isPrinted(const std::string& statusText)
{
    return statusText == "F" || statusText == "P" || statusText == "I" || statusText == "KF";
}

Form5* editorOrClose(forms::Form& window) { return common::editorOrClose<Form5>(window); }

Form5::Form5(forms::Application& app) : Form(app, "Form5")
{
    setCaption("Order och Faktura");
    setClientSize(14880, 10320);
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

void Form5::layOut()
{
    // Postal address and references.
    const int captionLeft = 120, fieldLeft = 1320, fieldWidth = 3300;
    common::placeFieldCaption(Label4, captionLeft, rowTop(0), 1150, "Namn:");
    common::placeField(Text1, fieldLeft, rowTop(0), fieldWidth);
    common::placeFieldCaption(Label36, captionLeft, rowTop(1), 1150, "Kundnr:");
    common::placeField(Text16, fieldLeft, rowTop(1), 1500);
    Label36.setVisible(false);
    Text16.setVisible(false);
    common::placeFieldCaption(Label5, captionLeft, rowTop(2), 1150, "Adress:");
    common::placeField(Text2, fieldLeft, rowTop(2), fieldWidth);
    common::placeFieldCaption(Label6, captionLeft, rowTop(3), 1150, "Adress 2:");
    common::placeField(Text3, fieldLeft, rowTop(3), fieldWidth);
    common::placeFieldCaption(Label7, captionLeft, rowTop(4), 1150, "Postnr:");
    common::placeField(Text4, fieldLeft, rowTop(4), 1000);
    common::placeFieldCaption(Label8, 2400, rowTop(4), 400, "Ort:");
    common::placeField(Text11, 2820, rowTop(4), 1800);
    common::placeFieldCaption(Label9, captionLeft, rowTop(5), 1150, "Referens:");
    common::placeField(Text15, fieldLeft, rowTop(5), fieldWidth);
    common::placeFieldCaption(Label10, captionLeft, rowTop(6), 1150, "Email:");
    common::placeField(Text25, fieldLeft, rowTop(6), fieldWidth);
    common::placeFieldCaption(Label12, captionLeft, rowTop(7), 1150, "Vår ref.:");
    common::placeField(Text13, fieldLeft, rowTop(7), fieldWidth);

    // Delivery.
    const int deliveryCaption = 4860, deliveryField = 6240, deliveryWidth = 2700;
    common::placeFieldCaption(Label48, deliveryCaption, rowTop(0), 1300, "Leverans:");
    Label48.setFont(common::arial(8.25, true));
    Check2.move(deliveryCaption, rowTop(1) + 30, 255, 255);
    placeLabel(Label49, deliveryCaption + 300, rowTop(1), 3800, 420,
               "Klicka här för samma adress som postadressen.");
    common::placeFieldCaption(Label46, deliveryCaption, rowTop(2), 1300, "Adress:");
    common::placeField(Text19, deliveryField, rowTop(2), deliveryWidth);
    common::placeFieldCaption(Label47, deliveryCaption, rowTop(3), 1300, "Postnr:");
    common::placeField(Text21, deliveryField, rowTop(3), 1000);
    common::placeFieldCaption(Label55, deliveryCaption, rowTop(4), 1300, "Ort:");
    common::placeField(Text18, deliveryField, rowTop(4), deliveryWidth);
    common::placeFieldCaption(Label56, deliveryCaption, rowTop(5), 1300, "Leveransdatum:");
    common::placeField(Text22, deliveryField, rowTop(5), 1300);
    Check3.move(deliveryCaption, rowTop(6) + 30, 255, 255);
    placeLabel(Label58, deliveryCaption + 300, rowTop(6), 3000, 255, "Klicka här för lev. datum");

    // Number, status, payment and dates.
    const int dateCaption = 9120, dateField = 10560;
    common::placeFieldCaption(Label1, dateCaption, rowTop(0), 1400, "Faktura nr:");
    common::placeField(Text8, dateField, rowTop(0), 1200);
    Text8.setFont(common::arial(8.25, true));
    common::placeFieldCaption(Label2, dateCaption, rowTop(1), 1400, "Status:");
    common::placeField(Text17, dateField, rowTop(1), 600);
    Text17.setLocked(true);
    common::placeFieldCaption(Label3, dateCaption, rowTop(2), 1400, "Betalad:");
    common::placeField(Text9, dateField, rowTop(2), 500);
    Check1.move(dateField + 540, rowTop(2) + 30, 255, 255);
    common::placeField(Text24, dateField, rowTop(3), 1200);
    Text24.setVisible(false);
    common::placeFieldCaption(Label14, dateCaption, rowTop(4), 1400, "Faktura datum:");
    common::placeField(Text6, dateField, rowTop(4), 1200);
    common::placeFieldCaption(Label16, dateCaption, rowTop(5), 1400, "Förfallodatum:");
    common::placeField(Text7, dateField, rowTop(5), 1200);
    common::placeFieldCaption(Label18, dateCaption, rowTop(6), 1400, "Betalningstid:");
    common::placeField(Text12, dateField, rowTop(6), 600);
    common::placeFieldCaption(Label35, dateCaption, rowTop(7), 1400, "Påmin. datum:");
    common::placeField(Text14, dateField, rowTop(7), 1200);
    Text14.setLocked(true);
    common::placeFieldCaption(Label60, dateCaption, rowTop(8), 1400, "Förfall Påmin.:");
    common::placeField(Text23, dateField, rowTop(8), 1200);
    Text23.setLocked(true);

    // The line table.
    const forms::Font heading = common::arial(8.25, true);
    auto columnCaption = [&](forms::Label& label, const Column& column, const std::string& text) {
        placeLabel(label, column.left, kLinesCaptionTop, column.width, 255, text);
        label.setFont(heading);
    };
    columnCaption(Label27[1], kText, "Produkt / Tjänst");
    columnCaption(Label27[0], kQuantity, "Antal");
    columnCaption(Label20, kPrice, "Enhetspris");
    columnCaption(Label37, kPercent, "Rabatt %");
    columnCaption(Label21, kSumExcl, "Totalt exkl. moms");
    columnCaption(Label23, kVat, "Moms");
    columnCaption(Label25, kSumIncl, "Totalt inkl. moms");
    common::layOutLines(lines(), {kText, kQuantity, kPrice, kPercent, kSumExcl, kVat, kSumIncl, kFirstLineTop,
                                  kLineStep, kLineHeight});

    // The document rebate and the totals.
    common::placeFieldCaption(Label15, 120, kTotalsTop, 1150, "Rabatt i %:");
    common::placeField(Text5, 1320, kTotalsTop, 900);
    Text5.setAlignment(1);
    auto amount = [](forms::Label& label, const Column& column, int top) {
        label.move(column.left, top, column.width, 285);
        label.setAlignment(1);
        label.setCaption("");
    };
    placeLabel(Label28, 5400, kTotalsTop + 30, 2000, 255, "Rabatt i kr:");
    Label28.setAlignment(1);
    amount(Label19, kSumExcl, kTotalsTop);
    amount(Label22, kSumIncl, kTotalsTop);
    placeLabel(Label29, 5400, kTotalsTop + kRow + 30, 2000, 255, "Summa exkl.:");
    Label29.setAlignment(1);
    amount(Label17, kSumExcl, kTotalsTop + kRow);
    // The total including VAT keeps to the right of its column, so that its
    // caption has room beside it.
    placeLabel(Label32, kVat.left, kTotalsTop + kRow + 30, 1100, 255, "inkl. moms:");
    amount(Label26, kSumIncl, kTotalsTop + kRow);
    Label26.setLeft(kVat.left + 1100);
    Label26.setWidth(kSumIncl.left + kSumIncl.width - Label26.left());
    placeLabel(Label34, 5400, kTotalsTop + 2 * kRow + 30, 2000, 255, "Moms:");
    Label34.setAlignment(1);
    amount(Label11, kSumExcl, kTotalsTop + 2 * kRow);
    for (forms::Label* total : {&Label17, &Label26, &Label11})
        total->setFont(common::arial(8.25, true));

    // Browsing.
    const int arrowTop = kTotalsTop + 3 * kRow + 120;
    placeButton(Command13, "<<-", 120, arrowTop, 900);
    placeButton(Command11, "<-", 1080, arrowTop, 900);
    placeButton(Command10, "->", 2040, arrowTop, 900);
    placeButton(Command12, "->>", 3000, arrowTop, 900);

    // The command column.
    int top = 120;
    for (auto [button, caption] : {std::pair{&Command1, "Ny"}, {&Command14, "Kopiera"},
                                   {&Command15, "Kreditfaktura"}, {&Command7, "Skriv Ut - Faktura"},
                                   {&Command2, "Skriv Ut - Mer"}, {&Command4, "Hämta in Kund"},
                                   {&Command5, "Lägg till Produkt"}, {&Command6, "Gå till Kund"},
                                   {&Command8, "Sök"}}) {
        placeButton(*button, caption, kButtonLeft, top, kButtonWidth);
        top += kButtonStep;
    }
    placeLabel(Label13, kButtonLeft, top + 60, kButtonWidth, 255, "Sök Faktura");
    Label13.setFont(common::arial(8.25, true));
    common::placeField(Text10, kButtonLeft, top + 330, 1300);
    placeButton(Command3, "Sök Faktura", kButtonLeft + 1380, top + 270, kButtonWidth - 1380);
    for (forms::Control* search : {static_cast<forms::Control*>(&Label13), static_cast<forms::Control*>(&Text10),
                                   static_cast<forms::Control*>(&Command3)})
        search->setVisible(false);
    placeButton(Command9, "Tillbaka", kButtonLeft, arrowTop, kButtonWidth);

    // Hidden labels: flags, the amount to pay, the page layouts' work fields
    // and the post-code book's record.
    for (forms::Label* hidden : {&Label64, &Label67, &Label31, &Label33, &Label44, &Label66, &Label24, &Label30,
                                 &Label59, &Label62, &Label63, &Label38, &Label39, &Label40, &Label41, &Label42,
                                 &Label43, &Label45, &Label50, &Label51, &Label52, &Label53, &Label54, &Label57}) {
        hidden->move(0, 0, 600, 255);
        hidden->setVisible(false);
    }
    Data1.setVisible(false);
    Data6.setVisible(false);
    Data1.setCaption("Bla med knappene");
    Data6.setCaption("Data5");

    // The tab order follows the Enter chain of the header, then the lines
    // row by row, then the buttons.
    int index = common::setTabOrder({&Text22, &Text1, &Text16, &Text2, &Text3, &Text4, &Text11, &Text15,
                                     &Text25, &Text13, &Text19, &Text21, &Text18, &Text5});
    index = common::setLinesTabOrder(lines(), index);
    common::setTabOrder({&Text12, &Text6, &Text7, &Text8, &Text9, &Check1, &Text24, &Check2, &Check3, &Text14,
                         &Text23, &Command2, &Command1, &Command14, &Command15, &Command7, &Command4,
                         &Command5, &Command6, &Command8, &Text10, &Command3, &Command13, &Command11,
                         &Command10, &Command12, &Command9, &Text17, &Text20}, index);
}

void Form5::bindFields()
{
    Data1.setDatabaseName("C:\\Tavrino\\FAKT.MDB");
    Data1.setRecordSource("fakt");
    customers::openPostCodeBook(Data6, customers::PostCodeBook::InvoiceEditor);

    common::bindFields(Data1, {
        {&Text8, "Fakturanr"},    {&Text17, "Status"},       {&Text9, "Betalt"},     {&Text24, "Betdato"},
        {&Text1, "Navn"},         {&Text16, "Kundnr"},       {&Text2, "Adresse"},    {&Text3, "Adresse2"},
        {&Text4, "Postnr"},       {&Text11, "Sted"},         {&Text15, "Kontakt"},   {&Text25, "Email"},
        {&Text13, "vref"},        {&Text19, "Ladr"},         {&Text21, "Lpostnr"},   {&Text18, "Lsted"},
        {&Text22, "Levdato"},     {&Text6, "Fakturadato"},   {&Text7, "Forfallsdato"}, {&Text12, "Betbet"},
        {&Text14, "Purredato"},   {&Text23, "Ladr2"},        {&Text5, "Rabatt"},     {&Label17, "Pris eks"},
        {&Label26, "Pris inkl"},  {&Label11, "Moms"},        {&Label64, "Rabatt inkl"}, {&Label67, "Rabatt eks"},
    });
    common::bindLines(lines(), Data1);
    Label54.bind(Data6, "Postnr");
    Label57.bind(Data6, "Sted");

    // The number fields of the lines take no empty text, and the
    // recalculation empties the zeros that a save wrote. Whatever writes the
    // open document (a save, a move, a find, another window, the window's
    // close) therefore finds its lines fit for writing first.
    // Totals beyond the money range are never stored: the write is refused
    // and the user brought to the line.
    // The number is checked and the document stored in one step, so that
    // two programs on one drive never store one number twice.
    Data1.setValidatedWithWrite(true);
    // Another program's change met where other windows' code writes the
    // document before it takes the editor elsewhere is told as the
    // editor's saves tell it.
    Data1.setChangedElsewhereWords(common::changedDocumentWays(apenPost()));
    Data1.Validate.set([this](int, int& save) {
        if (save == 0)
            return;
        common::refuseAmountTooLarge(lines(), linePriceBasis(), linePercentMode(), Text5.text(), Text5, "5-");
        NollAut();
        common::refuseNoDate(Text6, "Fakturadato");
        common::refuseNoDate(Text7, "Forfallsdato");
        common::refuseNoDate(Text22, "Levdato", common::OneBlank::Passes);
        common::refuseTakenNumber(Data1, Text8, "Fakturanr");
    });
    // A write the user set off (the close box) that was refused for a taken
    // number says so as every save does. A date box holding no date is told
    // by its own notices: once one of them stands (a key it refused, Enter
    // or the box left), the control's message would tell it again.
    Data1.Error.set([this](int dataError, int& response) {
        if (dataError == err::DuplicateValue) {
            visUpptagetNummer();
            response = 0;
        } else if (Data1.errorMessage() == kNoDateText && datoMeldingVises()) {
            response = 0;
        }
    });
}

void Form5::Form_Load()
{
    common::showCustomerNumber(app(), Text16, Label36);
    centre(250);
}

void Form5::Form_Activate() { TextPaaslag(); }

// ------------------------------------------------------------ check boxes

void Form5::Check1_Click()
{
    try {
        common::showYesNo(Text9, Check1.value() == 1);
        if (Check1.value() == 1) {
            Text24.setVisible(true);
            if (Text24.text().empty())
                Text24.setText(rt::shortDate(rt::today()));
        } else {
            Text24.setVisible(false);
            Text24.setText("");
        }
    } catch (const std::exception&) {
    }
}

void Form5::Check2_Click()
{
    if (Check2.value() != 1)
        return;
    try {
        customers::copyPostalToDelivery(target());
    } catch (const std::exception&) {
    }
}

void Form5::Check3_Click()
{
    try {
        common::toggleDeliveryDate(Text22, Text6);
    } catch (const std::exception&) {
    }
}

// ------------------------------------------------------------ opening a document

customers::DocumentTarget Form5::target()
{
    return {&Text1,  &Text2,  &Text3,  &Text4,  &Text11, &Text15, &Text19, &Text21, &Text18,
            &Text25, &Text16, &Text12, &g,      &d,      &c,      &a,      [this] { regne(); },
            [this] { regne2(); }};
}

void Form5::tomLinjesummer() { common::clearLineSums(lines()); }

void Form5::visSisteDokument() { common::showLastDocument(*this, Data1, lines(), [this] { regne(); }); }

bool Form5::hentDokument(std::int32_t number)
{
    data::Recordset& rs = Data1.recordset();
    // A number that no document carries leaves the editor on the document
    // it showed (a new one is written by the re-read and is the last).
    const bool wasNew = rs.editMode() == data::EditMode::AddNew;
    const data::Recordset::Bookmark shown = !wasNew && rs.hasCurrent() ? rs.bookmark() : 0;
    Data1.refresh();
    rs.findFirst(data::Criteria("Fakturanr", "=", data::Value(std::int64_t{number})));
    const bool found = !rs.noMatch();
    if (!found) {
        if (shown != 0)
            rs.setBookmark(shown);
        else if (wasNew && rs.recordCount() > 0)
            rs.moveLast();
    }
    rs.edit();
    tomLinjesummer();
    regne();
    TextPaaslag();
    return found;
}

ZK_WINDOW(Form5);

} // namespace zk::invoicing
