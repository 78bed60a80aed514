// Copies of the open document in the editor, each left open as a new
// document that is numbered but not yet stored (the editor's next save
// stores it and moves the number series on):
//
//   kopier               the customer, header and 18 lines, dated today;
//                        an order, or an unprinted credit note when the
//                        source is a credit note
//   kopierMedlem         the same without the delivery address and e-mail
//                        (member invoicing writes the member's own)
//   KreditfakturaKopier  a credit note ("KO") of the invoice: every
//                        quantity with its sign turned, and a text line
//                        "Kredit av faktura N" naming the invoice it
//                        credits (the user is told when no line is free)
//
// The values are taken from the controls as the user sees them, before the
// source is stored, so an empty cell stays empty in the copy. Every copy
// keeps the source's meaning of the line percents (mark-up or rebate) and
// whether its prices include VAT, so that it bills, or a credit note
// credits, what the source did.
//
// Errors: any failure after the name test ends the copy where it stands
// (what was stored stays stored), repairs the lines the editor then shows
// and shows FormMsgF5. kopier and kopierMedlem answer whether the copy was
// made (false after either notice).
#include "invoicing/editor/invoice_editor.h"

#include "messages/message_windows.h"
#include "platform/data/recordset.h"
#include "platform/system/runtime.h"

#include <exception>
#include <utility>
#include <vector>

namespace zk::invoicing {

namespace {

constexpr const char* kBlankDocumentCaption = "En existerande faktura / order verkar vara blank";

// The values a copy carries over, each with the control it goes back into.
struct Captured {
    std::vector<std::pair<forms::TextBox*, std::string>> boxes;
    std::vector<std::pair<forms::Label*, std::string>> labels;

    void take(forms::TextBox& box) { boxes.emplace_back(&box, box.text()); }
    void take(forms::Label& label) { labels.emplace_back(&label, label.caption()); }
    void writeBack() const
    {
        for (const auto& [box, text] : boxes)
            box->setText(text);
        for (const auto& [label, caption] : labels)
            label->setCaption(caption);
    }
};

// The header of a copy: customer, references, payment days, rebate and
// delivery date, and the meaning of its amounts: whether the percents are
// mark-ups and whether the prices include VAT, so that the copy's lines sum
// to what the source's did.
void takeHeader(Form5& e, Captured& values)
{
    for (forms::TextBox* box : {&e.Text1, &e.Text2, &e.Text3, &e.Text4, &e.Text11, &e.Text15, &e.Text16, &e.Text13,
                                &e.Text12, &e.Text5, &e.Text22})
        values.take(*box);
    values.take(e.Label67);
    values.take(e.Label64);
}

void takeDelivery(Form5& e, Captured& values)
{
    for (forms::TextBox* box : {&e.Text19, &e.Text21, &e.Text18, &e.Text25})
        values.take(*box);
}

// The quantity a credit note gets for an invoice line's quantity: a value
// above zero keeps its text behind a "-" (3 gives -3, 2,00 gives -2,00);
// zero and less are turned and written plainly (-1,50 gives 1,5). An empty
// quantity stays empty; one that is no number raises.
std::string creditedQuantity(const std::string& quantity)
{
    if (quantity.empty())
        return quantity;
    const rt::Currency value = rt::ccur(quantity);
    if (value > rt::Currency{})
        return "-" + quantity;
    return rt::cstr(-value);
}

// The line that names the credited invoice goes into the first line below
// the last one in use; when the last line is in use, into the first line
// left wholly empty between them. A line in use has any cell filled. -1:
// no line is free.
int freeLineForCreditText(Form5& e)
{
    auto empty = [&e](int row) {
        for (forms::TextBox* cell : {&e.g[row], &e.d[row], &e.c[row], &e.b[row], &e.a[row]})
            if (!cell->text().empty())
                return false;
        return true;
    };
    int below = kLines;
    while (below > 0 && empty(below - 1))
        --below;
    if (below < kLines)
        return below;
    for (int row = 0; row < kLines; ++row)
        if (empty(row))
            return row;
    return -1;
}

void nameCreditedInvoice(Form5& e, const std::string& invoiceNumber)
{
    const std::string text = "Kredit av faktura " + invoiceNumber;
    const int row = freeLineForCreditText(e);
    if (row >= 0) {
        e.g[row].setText(text);
        return;
    }
    messages::showMsgF52(e.app(), "Ingen ledig rad för fakturans nummer",
                         "Alla 18 rader används, så texten \"" + text +
                             "\" kunde inte skrivas på kreditfakturan. Skriv fakturans nummer på kreditfakturan "
                             "innan den skickas, till exempel i fältet Referens.");
}

bool kopierDokument(Form5& e, bool withDeliveryAndMail)
{
    if (e.Text1.text().empty()) {
        messages::showMsgF52(e.app(), kBlankDocumentCaption,
                             "En existerande faktura/order verkar vara blank. Vänligen korrigera detta innan du "
                             "skapar ny faktura.");
        return false;
    }
    try {
        Captured values;
        takeHeader(e, values);
        if (withDeliveryAndMail)
            takeDelivery(e, values);
        for (int row = 0; row < kLines; ++row)
            for (forms::TextBox* cell : {&e.g[row], &e.d[row], &e.c[row], &e.b[row], &e.a[row]})
                values.take(*cell);
        const std::string source = e.Text17.text();

        // Stored as a new document after another program's change, the
        // copy is made of what the editor showed; read anew or kept, none.
        if (!e.skrivForSteg(Form5::Told::ByNotice))
            return false;
        e.tildelFakturanr();
        e.tomLinjesummer();
        values.writeBack();
        e.Text6.setText("");
        e.Text7.setText("");
        const bool creditNote = source == status::CreditNoteNew || source == status::CreditNotePrinted;
        e.Text17.setText(creditNote ? status::CreditNoteNew : status::Order);
        e.Check2.setValue(0);
        e.regne();
        e.TextPaaslag();
        return true;
    } catch (const std::exception&) {
        e.lagringFeilet();
        return false;
    }
}

} // namespace

bool Form5::kopier() { return kopierDokument(*this, true); }

bool Form5::kopierMedlem() { return kopierDokument(*this, false); }

void Form5::KreditfakturaKopier()
{
    try {
        Captured values;
        takeHeader(*this, values);
        takeDelivery(*this, values);
        for (int row = 0; row < kLines; ++row)
            for (forms::TextBox* cell : {&g[row], &c[row], &b[row], &a[row]})
                values.take(*cell);
        std::vector<std::string> quantities;
        for (int row = 0; row < kLines; ++row)
            quantities.push_back(d[row].text());

        // The invoice is stored (after another program's change, as a new
        // document when the user chose so: the credit note names that one;
        // read anew or kept, no credit note); a credit note follows only a
        // document that has a customer.
        if (!skrivForSteg(Told::ByNotice))
            return;
        const std::string invoiceNumber = Text8.text();
        Data1.refresh();
        data::Recordset& rs = Data1.recordset();
        rs.moveLast();
        if (Text1.text().empty()) {
            rs.edit();
            regne();
            messages::showMsgF52(app(), kBlankDocumentCaption,
                                 "En existerande faktura/order verkar vara blank. Vänligen korrigera detta innan du "
                                 "skapar ny Kreditfaktura.");
            app().unloadByName("Form72");
            return;
        }

        tildelFakturanr();
        tomLinjesummer();
        values.writeBack();
        for (int row = 0; row < kLines; ++row)
            if (!quantities[row].empty())
                d[row].setText(creditedQuantity(quantities[row]));
        Text6.setText("");
        Text7.setText("");
        Text17.setText(status::CreditNoteNew);
        Check2.setValue(0);
        nameCreditedInvoice(*this, invoiceNumber);
        regne();
    } catch (const std::exception&) {
        lagringFeilet();
    }
}

} // namespace zk::invoicing
