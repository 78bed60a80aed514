// New documents and the number series: "Ny", tildelFakturanr (add and
// number a new document), nyFakturaStandard (its presets) and lagreForm6
// (the series moved on after a save).
//
// The number of a new document comes from the current company's series
// (settings/number_series.h) and the number of the last record of fakt in
// the order in which Data1 presents the table, which need not be the
// highest; a number that another document already carries is replaced by
// the next above the highest (common/document_numbers.h). The series in
// Form6 moves on only when the new document is first saved.
#include "invoicing/editor/invoice_editor.h"

#include "common/document_editor.h"
#include "common/document_numbers.h"
#include "invoicing/editor/save_dialogs.h"
#include "platform/data/recordset.h"
#include "platform/system/runtime.h"
#include "settings/company_settings.h"
#include "settings/number_series.h"
#include "settings/settings_window.h"

#include <exception>

namespace zk::invoicing {

namespace {

settings::SeriesState seriesOf(settings::Form6& settings)
{
    return {settings.Text42.text(), settings.Text43.text()};
}


} // namespace

void Form5::tildelFakturanr()
{
    NollAut();
    skrivApenPost();
    leggTilNummerert();
}

void Form5::leggTilNummerert()
{
    common::addNumberedDocument(Data1, Text8, "Fakturanr", [this](const std::optional<std::string>& lastNumber) {
        const std::int64_t last = lastNumber ? rt::ccur(*lastNumber).raw() / 10000 : 0;
        settings::Form6& settings = app().form<settings::Form6>();
        const settings::NewDocumentNumber next = settings::nextDocumentNumber(seriesOf(settings), last);
        if (!next.mark.empty())
            Label62.setCaption(next.mark);
        return next.number;
    });
}

void Form5::nyFakturaStandard(const std::string& statusText)
{
    settings::Form6& settings = app().form<settings::Form6>();
    Text13.setText(settings.Text7.text());
    if (settings::standardPaymentDaysUsed(app()))
        Text12.setText(settings.Text21.text());
    tomLinjesummer();
    Text9.setText("Nej");
    Check1.setValue(0);
    Text17.setText(statusText);
    Check2.setValue(0);
    regne();
}

void Form5::lagreForm6()
{
    settings::Form6& settings = app().form<settings::Form6>();
    const settings::SeriesState moved = settings::afterDocumentSaved(seriesOf(settings), Label62.caption(), Text8.text());
    settings.Text42.setText(moved.res3);
    settings.Text43.setText(moved.res4);
}

// "Ny": a document not yet printed asks first (Form77); a printed one is
// left at once for a new order.
void Form5::Command1_Click()
{
    const bool empty = Data1.recordset().recordCount() == 0 &&
                       Data1.recordset().editMode() != data::EditMode::AddNew;
    if (!erUtskrevet() && !empty) {
        app().show<Form77>();
        return;
    }
    // A date box holding no date stops the write of the document left: its
    // notice, at the box; a document another program changed, the one
    // question.
    if (!skrivForSteg(Told::Quietly))
        return;
    try {
        tildelFakturanr();
        nyFakturaStandard(status::Order);
        TextPaaslag();
    } catch (const std::exception&) {
        stegFeilet();
    }
}

} // namespace zk::invoicing
