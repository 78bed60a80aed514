// Saving the open document, browsing and searching: NollAut, the save
// lagreFaktura with its name test and error path, the line repair NollBort,
// the four arrow buttons, "Sök" and the number search "Sök Faktura".
//
// The editor has no save button. A document is written when the user
// browses, searches, or leaves it through a command or dialog that saves
// first; every one of those runs lagreFaktura here. After a save the
// document is found again by its number and checked to be the one written,
// so that nothing after the save (recalculation, number series, customer
// registration, the caller's next step) works on another document. A
// document another program changed is asked about before the step goes
// elsewhere: stored as a new document, the step goes on; read anew, it
// stops on the document as stored now; kept, it stops with the typing.
#include "invoicing/editor/invoice_editor.h"

#include "common/browse_buttons.h"
#include "common/document_editor.h"
#include "common/document_numbers.h"
#include "customers/document_registration.h"
#include "customers/owed_customers.h"
#include "invoicing/editor/save_dialogs.h"
#include "messages/message_windows.h"
#include "messages/storage_failure.h"
#include "platform/data/recordset.h"
#include "platform/data/statements.h"
#include "platform/system/kill_points.h"
#include "platform/system/runtime.h"

#include <exception>

namespace zk::invoicing {

namespace {

// What the start names when it registers a customer the editor owed.
constexpr const char* kOwedRun = "Sparandet av en faktura i fakturaredigeringen";

} // namespace

void Form5::NollAut() { common::zeroEmptyCells(lines(), &Data1.recordset()); }

void Form5::NollBort() { common::removeSavedZeros(lines()); }

bool Form5::harNavn() const { return !Text1.text().empty(); }

void Form5::visBlanktNavn(NameCaption caption)
{
    auto& notice = app().form<messages::FormMsgF52>();
    notice.Label7.setCaption("Namnet på kunden kan inte vara blankt. Vänligen korrigera detta innan du sparar.");
    notice.setCaption(caption == NameCaption::WithFullStop ? "Namnet på kunden verkar vara blankt."
                                                           : "Namnet på kunden verkar vara blankt");
    notice.makeNarrow();
    app().showForm(notice);
}

data::WayOn Form5::lagringFeilet()
{
    if (visUpptagetNummerVedFeil())
        return data::WayOn::OtherFailure;
    NollBort();
    const data::WayOn way = common::tellChangedDocument(apenPost());
    if (way != data::WayOn::OtherFailure)
        return way;
    // A date field that holds no date: the field's own notice, at the field.
    if (!common::showRefusedDate(Data1, std::current_exception()))
        messages::showSaveFailure(app());
    return way;
}

data::WayOn Form5::stegFeilet()
{
    if (visUpptagetNummerVedFeil())
        return data::WayOn::OtherFailure;
    const data::WayOn way = common::tellChangedDocument(apenPost());
    if (way == data::WayOn::OtherFailure)
        common::showRefusedDate(Data1, std::current_exception());
    return way;
}

bool Form5::skrivForSteg(Told told)
{
    return data::writtenForStep(
        [this] {
            NollAut();
            skrivApenPost();
        },
        [this, told](const std::exception&) { return told == Told::ByNotice ? lagringFeilet() : stegFeilet(); },
        data::AfterReadAnew::Stop);
}

bool Form5::skrivForSok()
{
    return data::writtenForStep([this] { Data1.writeBefore(data::action::Close); },
                                [this](const std::exception&) { return stegFeilet(); }, data::AfterReadAnew::Stop);
}

common::OpenDocument Form5::apenPost()
{
    return {Data1, Text8, [this] { leggTilNummerert(); },
            [this] {
                tomLinjesummer();
                regne();
                TextPaaslag();
            },
            [this] {
                // A save that fails leaves the lines as they were shown.
                try {
                    lagreFaktura();
                } catch (...) {
                    NollBort();
                    throw;
                }
            },
            [this] { lagringFeilet(); }};
}

void Form5::Form_QueryUnload(bool& cancel, bool)
{
    try {
        Data1.updateRecord();
    } catch (const RuntimeError& e) {
        if (common::showRefusedDate(Data1, std::current_exception())) {
            cancel = true;
            return;
        }
        if (e.number() != err::ChangedElsewhere)
            return;
        if (!visible())
            show();
        cancel = !data::stepGoesOn(lagringFeilet(), data::AfterReadAnew::GoOn);
    }
}

bool Form5::visUpptagetNummerVedFeil()
{
    if (!common::isTakenNumber(std::current_exception(), "Fakturanr"))
        return false;
    NollBort();
    visUpptagetNummer();
    return true;
}

void Form5::visUpptagetNummer()
{
    common::showTakenNumber(Text8, "Fakturanumret finns redan", "en faktura eller order");
}

void Form5::skrivApenPost() { common::writeOpenDocument(Data1); }

void Form5::lagreFaktura(Registration registration, common::Next next)
{
    if (registration == Registration::WithoutCustomer || Text1.text().empty()) {
        lagreDokument(next);
        lagreForm6();
        return;
    }
    // The document and its customer are stored in two files. A document
    // written whose customer is not yet registered with its number is
    // stored with a mark that the customer register owes it its customer,
    // so that a program cut off between the two has the customer registered
    // by the next start, which says so. A document only looked at is not
    // written, and the file not held for a mark.
    NollAut();
    data::Database& documents = Data1.recordset().database();
    bool owes = false;
    if (Data1.hasUnwrittenChanges()) {
        data::Transaction withMark(documents);
        lagreDokument();
        owes = !customers::isRegistered(customers::documentCustomer(target()), Text8.text());
        if (owes)
            customers::markOwedCustomers(documents, {Text8.text()}, kOwedRun);
        withMark.commit();
        sys::killPoint("faktura-sparad");
    } else {
        lagreDokument(next);
    }
    lagreForm6();
    lagreKunde();
    if (owes)
        customers::clearOwedCustomers(documents, {Text8.text()});
}

void Form5::lagreDokument(common::Next next)
{
    Label24.setCaption(Text8.text());
    NollAut();
    // Found again by its number (moved on when another program stored a
    // document under it meanwhile); another document with the same number
    // is passed over, and a document not found again stops the save.
    common::writeAndFindAgain(Data1, "Fakturanr", Text8, next);
    Label24.setCaption(Text8.text());
    regne();
}

void Form5::forkastEndringer()
{
    data::Recordset& rs = Data1.recordset();
    if (rs.editMode() != data::EditMode::None)
        rs.cancelUpdate();
    else
        Data1.updateControls();
    if (rs.eof() && rs.recordCount() > 0)
        rs.moveLast();
}

// ------------------------------------------------------------ browsing

void Form5::bla(data::DataControl::Arrow arrow)
{
    if (!harNavn()) {
        visBlanktNavn(arrow == data::DataControl::Arrow::Next ? NameCaption::WithoutFullStop
                                                               : NameCaption::WithFullStop);
        return;
    }
    try {
        if (!data::writtenForStep([&] { lagreFaktura(Registration::WithCustomer, common::Next::Move); },
                                  [this](const std::exception&) { return lagringFeilet(); },
                                  data::AfterReadAnew::Stop))
            return;
        NollAut();
        common::moveAndEdit(Data1, arrow);
        tomLinjesummer();
        regne();
        TextPaaslag();
    } catch (const std::exception&) {
        lagringFeilet();
    }
}

// ------------------------------------------------------------ searching

void Form5::visSok(bool show)
{
    Text10.setVisible(show);
    Label13.setVisible(show);
    Command3.setVisible(show);
}

void Form5::Command8_Click()
{
    if (!erUtskrevet()) {
        app().show<Form76>();
        if (Text10.visible())
            visSok(false);
        return;
    }
    try {
        if (!data::writtenForStep([this] { lagreFaktura(Registration::WithoutCustomer); },
                                  [this](const std::exception&) { return stegFeilet(); }, data::AfterReadAnew::Stop))
            return;
        tomLinjesummer();
        regne();
        visSok(true);
        Text10.setFocus();
    } catch (const std::exception&) {
        stegFeilet();
    }
}

void Form5::sokFaktura(SearchStart start)
{
    try {
        const std::int32_t number = rt::clng(Text10.text());
        if (!skrivForSok())
            return;
        if (hentDokument(number)) {
            visSok(false);
            return;
        }
        // The editor stays on the document it showed; the search box stays
        // for another number.
        auto& notice = app().form<messages::FormMsgF52>();
        const std::string text = "Fakturanumret finns inte. Vänligen prova på nytt genom att skriva in ett annat "
                                 "nummer och tryck Enter.";
        if (start == SearchStart::Button) {
            notice.setCaption("Fakturanumret finns inte.");
            notice.Label7.setCaption(text);
            notice.Label1.setCaption(messages::FormMsgF52::kFocusInvoiceSearch);
        } else {
            notice.setCaption("Fakturanumret finns inte");
            notice.Label7.setCaption(text);
        }
        app().showForm(notice);
    } catch (const std::exception&) {
        // No number, or a failure on the way: nothing more happens.
    }
}

} // namespace zk::invoicing
