/*
 * Moves the open document between the editor's controls and plain structs, and runs one copy of a
 * page layout on those structs. printOpenDocument takes both snapshots first, hands them to
 * printCopy and then stores the work fields again. The document texts travel one way, out of the
 * editor; the work fields make the round trip, since the layout may change them.
 */
#include "invoicing/print/document_texts.h"

#include "invoicing/editor/invoice_editor.h"
#include "invoicing/print/print_page.h"

namespace zk::invoicing {

DocumentTexts readOpenDocument(Form5& e)
{
    DocumentTexts d;
    d.kind = e.Label30.caption();
    d.giroVariant = e.Label59.caption();
    d.copyStatus = e.Label63.caption();
    d.percentMode = e.Label67.caption();
    d.priceBasis = e.Label64.caption();
    d.number = e.Text8.text();
    d.customerName = e.Text1.text();
    d.address1 = e.Text2.text();
    d.address2 = e.Text3.text();
    d.postCode = e.Text4.text();
    d.town = e.Text11.text();
    d.deliveryAddress = e.Text19.text();
    d.deliveryPostCode = e.Text21.text();
    d.deliveryTown = e.Text18.text();
    d.customerNumber = e.Text16.text();
    d.contact = e.Text15.text();
    d.ourReference = e.Text13.text();
    d.date = e.Text6.text();
    d.dueDate = e.Text7.text();
    d.reminderDate = e.Text14.text();
    d.deliveryDate = e.Text22.text();
    d.newDueDate = e.Text23.text();
    d.rebate = e.Text5.text();
    // The braces fill DocumentLine by position, and its members are all strings, so reordering
    // them in the struct would still compile but put cells in the wrong place. The two line sums
    // are captions, not typed text.
    for (int j = 0; j < kDocumentLines; ++j)
        d.lines[static_cast<std::size_t>(j)] = {e.g[j].text(), e.d[j].text(), e.c[j].text(), e.b[j].text(),
                                                e.a[j].text(), e.e[j].caption(), e.f[j].caption()};
    d.vat = e.Label11.caption();
    d.totalExVat = e.Label17.caption();
    d.totalIncVat = e.Label26.caption();
    d.rebateExVat = e.Label19.caption();
    d.rebateIncVat = e.Label22.caption();
    d.toPayKronor = e.Label31.caption();
    d.toPayOre = e.Label33.caption();
    d.roundingWhenOn = e.Label44.caption();
    d.rounding = e.Label66.caption();
    return d;
}

WorkFields readWorkFields(Form5& e)
{
    // Filled by position too: the order here must stay that of the members of WorkFields, which
    // skips numbers, as from Label43 to Label45.
    return {e.Label38.caption(), e.Label39.caption(), e.Label40.caption(), e.Label41.caption(),
            e.Label42.caption(), e.Label43.caption(), e.Label45.caption(), e.Label50.caption(),
            e.Label51.caption(), e.Label52.caption(), e.Label53.caption()};
}

void writeWorkFields(Form5& e, const WorkFields& w)
{
    e.Label38.setCaption(w.Label38);
    e.Label39.setCaption(w.Label39);
    e.Label40.setCaption(w.Label40);
    e.Label41.setCaption(w.Label41);
    e.Label42.setCaption(w.Label42);
    e.Label43.setCaption(w.Label43);
    e.Label45.setCaption(w.Label45);
    e.Label50.setCaption(w.Label50);
    e.Label51.setCaption(w.Label51);
    e.Label52.setCaption(w.Label52);
    e.Label53.setCaption(w.Label53);
}

CopyResult printOpenDocument(forms::Application& app, const PageLayout& layout)
{
    Form5& editor = app.form<Form5>();
    const DocumentTexts document = readOpenDocument(editor);
    WorkFields work = readWorkFields(editor);
    CopyResult result = printCopy(app, document, work, layout);
    // Runs whatever result printCopy returned, so a copy that did not print also leaves its work
    // fields in the editor. An exception from printCopy would pass this step by.
    writeWorkFields(editor, work);
    return result;
}

} // namespace zk::invoicing
