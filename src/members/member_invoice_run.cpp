// The member invoice run behind "Spara och Skriv ut" (member_invoicing.h
// shows its steps). The run keeps to the invoice it saved last by its
// number: step 7 finds it again by the number, and the next member's copy
// is made of it, so a template that is not the last document never leads
// a member onto another customer's document.
#include "members/member_invoicing.h"

#include "common/document_numbers.h"
#include "customers/customer_register.h"
#include "customers/document_registration.h"
#include "customers/owed_customers.h"
#include "invoicing/editor/invoice_editor.h"
#include "invoicing/output/output_steps.h"
#include "members/mail_run_marks.h"
#include "messages/field_too_long_notice.h"
#include "messages/message_windows.h"
#include "messages/storage_failure.h"
#include "platform/data/database.h"
#include "platform/data/recordset.h"
#include "platform/data/statements.h"
#include "platform/forms/hourglass.h"
#include "platform/printing/printer.h"
#include "platform/system/errors.h"
#include "platform/system/kill_points.h"
#include "platform/system/runtime.h"
#include "platform/system/shell.h"
#include "platform/system/text.h"
#include "settings/company_settings.h"
#include "settings/number_series.h"
#include "settings/settings_window.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <iterator>
#include <memory>
#include <optional>
#include <string_view>

namespace zk::members {

namespace {

// The statuses under which the first member's invoice is the template
// itself: an order not yet invoiced.
constexpr std::string_view kTemplateStatuses[] = {"O", "AO", "OB", "FS", "PS"};

constexpr const char* kCriterionCaption = "Fyll in sökkriterium";

// The run as a start names it when it registers the customers the run owed.
constexpr const char* kRunName = "Medlemsfaktureringen";

constexpr const char* kCustomerFile = "C:\\Tavrino\\kunder.mdb";

// The empty-criterion texts, by option 2 to 8.
constexpr const char* kEmptyCriterion[] = {
    "Fältet Nästa Kontakt datum =   verkar vara blankt. Vänligen korrigera detta.",
    "Fältet Nästa Faktura datum =   verkar vara blankt. Vänligen korrigera detta.",
    "Fältet Medlemstyp =   verkar vara blankt. Vänligen korrigera detta.",
    "Fältet Val 1 =   verkar vara blankt. Vänligen korrigera detta.",
    "Fältet Val 2 =   verkar vara blankt. Vänligen korrigera detta.",
    "Fältet Val 3 =   verkar vara blankt. Vänligen korrigera detta.",
    "Fältet Val 4 =   verkar vara blankt. Vänligen korrigera detta.",
};

// The documents of the run named by number and file: the e-mail window
// names each; the name is withdrawn when the run ends.
class DocumentNames {
public:
    explicit DocumentNames(bool on) : on_(on) {}
    ~DocumentNames()
    {
        if (on_)
            printing::printer().nameDocuments({});
    }
    void name(const std::string& number)
    {
        if (on_)
            printing::printer().nameDocuments("Faktura " + number);
    }
    DocumentNames(const DocumentNames&) = delete;
    DocumentNames& operator=(const DocumentNames&) = delete;

private:
    bool on_;
};

// A list of the report: its heading and at most 20 rows.
void addList(std::string& text, const char* heading, const std::vector<std::string>& rows)
{
    constexpr std::size_t kListed = 20;
    if (rows.empty())
        return;
    text += std::string("\n\n") + heading;
    for (std::size_t i = 0; i < rows.size() && i < kListed; ++i)
        text += "\n" + rows[i];
    if (rows.size() > kListed)
        text += "\n... och " + std::to_string(rows.size() - kListed) + " till.";
}

// The folder a PDF file of the printer's current choice goes to: the
// folder of the file chosen, else the printer's own PDF folder.
std::filesystem::path pdfFolder()
{
    printing::Printer& p = printing::printer();
    const std::filesystem::path chosen = std::filesystem::path(p.currentPrinter().pdfFile).parent_path();
    if (chosen.is_absolute())
        return chosen;
    const std::filesystem::path usual = std::filesystem::path(p.sink().proposedPdfFile()).parent_path();
    return chosen.empty() ? usual : usual / chosen;
}

// The file of one invoice of the e-mail run, as the printer names it.
std::string invoiceFileName(const std::string& number) { return "Faktura " + number + ".pdf"; }

// What failed, in the user's words.
std::string failureText(const std::exception& e)
{
    const std::string storage = messages::storageFailureText(e);
    if (!storage.empty())
        return storage;
    if (const auto* r = dynamic_cast<const RuntimeError*>(&e))
        return errorText(r->number());
    return errorText(0);
}

} // namespace

// One run over the members: the member steps and what the report names.
class MemberRun {
public:
    MemberRun(MemberInvoicing& window, invoicing::Form5& editor, bool overAll)
        : w_(window), editor_(editor), overAll_(overAll), names_(window.variant_.email)
    {
    }

    // The walk by the criterion, or over every member.
    void walk(const std::optional<data::Criteria>& criterion)
    {
        data::Recordset& rs = w_.Data1.recordset();
        // Every member the register held when the run began, each once.
        const int held = rs.recordCount();
        // The next member: false at the end, or when it cannot be reached.
        auto next = [&](bool first) {
            try {
                if (criterion) {
                    first ? rs.findFirst(*criterion) : rs.findNext(*criterion);
                    return !rs.noMatch();
                }
                first ? rs.moveFirst() : rs.moveNext();
                return !rs.eof();
            } catch (const std::exception& e) {
                stop(current.empty() ? "den första medlemmen" : "medlemmen efter " + current, failureText(e));
                return false;
            }
        };
        if (!next(true) || !memberSteps())
            return;
        for (int visited = 1; visited < held; ++visited)
            if (!next(false) || !memberSteps())
                return;
    }

    // The steps for the member Data1 stands on; false when the run stops.
    bool memberSteps()
    {
        invoicing::Form5& e = editor_;
        std::string who = "medlem " + std::to_string(count + 1) + " av körningen";
        try {
            who = w_.Data1.recordset().text("Navn");
        } catch (const std::exception&) {
        }
        current = who;
        const Shown before = shown();
        // By e-mail each member is a unit of its own in kunder.mdb and
        // fakt.mdb, from the number its invoice is given to its invoice
        // stored (on paper the run is one), so that no other program gives
        // its number or uses the template meanwhile. The files are taken in
        // the order the paper run takes them, the customer register first,
        // and fakt.mdb is not asked for again until the register is stored,
        // so that of two runs one waits for the other, never each for the
        // other.
        std::optional<data::Transaction> customer, unit;
        if (w_.variant_.email) {
            if (!customerFile_)
                customerFile_ = data::openWindowsPath(kCustomerFile);
            customer.emplace(*customerFile_);
            readCustomersAnew();   // with the customers other programs stored
            unit.emplace(e.Data1.recordset().database());
        }
        // 1: the template for the first member while it is an order that no
        // other program has used since this editor read it, else a copy of
        // the invoice saved before (of the template as this editor shows it,
        // for the first).
        if (!(first_ && invoicing::statusIn(e.Text17.text(), kTemplateStatuses) && templateAsRead())) {
            const std::string source = e.Text8.text();
            const bool made = overAll_ ? e.kopier() : e.kopierMedlem();
            if (!made || e.Text8.text() == source || e.Text8.text().empty()) {
                if (e.Text8.text() != source) {
                    try {
                        e.forkastEndringer();   // a copy left half made
                    } catch (const std::exception&) {
                    }
                }
                return stop(who, "fakturan kunde inte kopieras från faktura " + source + ".");
            }
            e.lagreForm6();
        }
        first_ = false;
        // 2: the member into the invoice; a member that cannot be read
        // leaves no invoice with one member's name and another's address.
        try {
            w_.kundeover();
        } catch (const std::exception& ex) {
            try {
                e.forkastEndringer();
            } catch (const std::exception&) {
            }
            return stop(who, "medlemmen kunde inte läsas in i fakturan. " + failureText(ex));
        }
        const std::string number = e.Text8.text();
        // 3 to 5
        e.regne();
        e.regne2();
        // By e-mail each member's invoice, its PDF file and its customer are
        // one unit: the customer is registered in a transaction of
        // kunder.mdb that is committed only once the invoice is stored
        // (storeInvoice), and the invoice's print is a job of its own whose
        // file takes its name as the invoice is stored; the member's
        // message is opened after that. A program cut off before leaves
        // none of them (the transaction goes with the program, the start
        // removes the file); cut off after, the start names the file,
        // registers the customer and names the member whose message may
        // have gone out (mail_run_marks.h). A failure on the way undoes the
        // registration, drops the invoice and its print, the editor shows
        // the invoice it was made from again, and the run stops. On paper
        // the run's own transactions and its one job hold everything.
        std::optional<printing::PrintJob> job;
        bool owes = false;
        bool filed = false;   // its PDF file written
        try {
            const std::optional<customers::Registration> registration = w_.lagre();
            owes = registration && *registration != customers::Registration::AlreadyListed;
            if (registration)
                registered.push_back(number);
            if (registration == customers::Registration::ListFull &&
                std::find(fullLists.begin(), fullLists.end(), e.Text1.text()) == fullLists.end())
                fullLists.push_back(e.Text1.text());
            sys::killPoint("medlemskund-registrerad");
            e.lagreForm6();
            // 6
            names_.name(number);
            if (customer)
                job.emplace();
            const bool printed = w_.utskrift();
            if (!printed)
                notPrinted.push_back(number + " (" + who + ")");
            const bool mails = printed && w_.variant_.email;
            filed = mails && w_.printsDocuments() && printing::printer().currentPrinter().printer == "PDF";
            // 7: saved, and found again by its number
            if (customer)
                storeInvoice(owes, *job, mails, *unit);
            else
                e.lagreDokument();
            // the mail, once the invoice and its file are stored
            if (mails) {
                const std::string& address = w_.member_.email;
                if (!text::trim(address).empty() && !sys::isPlainMailAddress(address))
                    noAddress.push_back(who + ": " + address);
                if (!w_.mailStep(address))
                    mailRefused = true;
            }
        } catch (const std::exception&) {
            if (job)
                job->discard();
            if (w_.variant_.email) {
                unit.reset();
                customer.reset();
                readCustomersAnew();
                backTo(before);
            }
            throw;
        }
        if (customer)
            registerCustomer(*customer, owes);
        if (filed)
            files.push_back(invoiceFileName(number));
        ++count;
        return true;
    }

    // The number the run's first invoice is to carry: the template's own
    // when the first member takes the template itself, else the next of
    // the company's series, as the copy for the first member is numbered.
    // "" when it cannot be told.
    std::string firstNumber()
    {
        invoicing::Form5& e = editor_;
        try {
            if (invoicing::statusIn(e.Text17.text(), kTemplateStatuses) && templateAsRead())
                return e.Text8.text();
            data::Database& db = e.Data1.recordset().database();
            const auto last = db.query("SELECT Fakturanr FROM fakt ORDER BY rowid DESC LIMIT 1");
            std::int64_t lastNumber = 0;
            if (!last.empty())
                lastNumber = rt::clng(data::displayText(last.front().front()));
            const settings::Form6& company = w_.app().form<settings::Form6>();
            const settings::NewDocumentNumber next =
                settings::nextDocumentNumber({company.Text42.text(), company.Text43.text()}, lastNumber);
            return std::to_string(common::freeDocumentNumber(db, "fakt", "Fakturanr", next.number));
        } catch (const std::exception&) {
            return {};
        }
    }

    // The customer register shows what its file holds (once a transaction
    // of it was undone, or begun where another program may have written).
    void readCustomersAnew()
    {
        forms::Application& app = w_.app();
        if (!app.isLoaded<customers::Form8>())
            return;
        try {
            data::DataControl& data = app.form<customers::Form8>().Data1;
            if (data.recordset().editMode() != data::EditMode::None)
                data.recordset().cancelUpdate();
            data.refresh();
        } catch (const std::exception&) {
        }
    }

    bool stop(const std::string& who, const std::string& why)
    {
        stoppedAt = who + ": " + why;
        return false;
    }

    // The report, "" when there is nothing to tell beyond the count.
    std::string report(const std::string& jobFailure) const
    {
        if (stoppedAt.empty() && jobFailure.empty() && notPrinted.empty() && fullLists.empty() &&
            noAddress.empty() && !mailRefused && files.empty())
            return {};
        const std::string made = std::to_string(count) + (count == 1 ? " faktura skapades" : " fakturor skapades");
        std::string text;
        if (!stoppedAt.empty())
            text = "Körningen stoppades vid " + stoppedAt + "\n\n" + made + " före dess; de är sparade.";
        else
            text = made + ".";
        addList(text, "Dessa fakturor kunde inte skrivas ut. De är sparade men inte utskrivna:", notPrinted);
        addList(text,
                "Dessa kunders lista över dokument är full (100 nummer), så fakturans nummer kunde inte läggas "
                "till:",
                fullLists);
        addList(text,
                "Dessa medlemmar har ingen giltig e-postadress (som namn@firma.se). Mailet öppnades utan "
                "mottagare:",
                noAddress);
        if (mailRefused)
            text += "\n\nMailprogrammet kunde inte öppnas. Vänligen skicka fakturorna från ert mailprogram.";
        const std::string folder = pdfFolder().string();
        addList(text,
                (folder.empty() ? std::string("Fakturorna är sparade som pdf-filer:")
                                : "Fakturorna är sparade som pdf-filer i mappen " + folder + ":")
                    .c_str(),
                files);
        if (!jobFailure.empty())
            text = "Utskriften kunde inte slutföras: " + jobFailure +
                   "\n\nIngenting av körningen har sparats: fakturorna och kundregistret är som före körningen.";
        return text;
    }

    int count = 0;
    std::vector<std::string> notPrinted;   // "10003 (Anna Berg)"
    std::vector<std::string> fullLists;    // customers
    std::vector<std::string> noAddress;    // members and their address
    bool mailRefused = false;
    std::vector<std::string> files;        // the PDF files of the e-mail run, "Faktura 10006.pdf"
    std::vector<std::string> registered;   // the invoices whose customers the register took
    std::string stoppedAt;                 // where a stopped run stopped
    std::string customerFailure;           // why the register could not take the invoices' customers
    std::string current;                   // the member whose steps run

private:
    // Whether the template may be the first member's invoice: it is stored
    // as this editor read it. Another program's run that used it meanwhile
    // wrote its member and "F" into it (or its run removed it); a run that
    // holds it has fakt.mdb in a transaction until it is stored, and this
    // check waits for it (the run's, on paper, or the member's, by e-mail).
    bool templateAsRead()
    {
        invoicing::Form5& e = editor_;
        std::int64_t number = 0;
        try {
            number = rt::clng(e.Text8.text());
        } catch (const std::exception&) {
            return false;
        }
        const auto stored = e.Data1.recordset().database().query(
            "SELECT Status, Navn, Adresse, Adresse2, Postnr, Sted, Kontakt, Email FROM fakt WHERE Fakturanr = ?",
            {number});
        const forms::TextBox* read[] = {&e.Text17, &e.Text1, &e.Text2,  &e.Text3,
                                        &e.Text4,  &e.Text11, &e.Text15, &e.Text25};
        if (stored.size() != 1)
            return false;
        for (std::size_t i = 0; i < std::size(read); ++i)
            if (data::displayText(stored[0].at(i)) != read[i]->text())
                return false;
        return true;
    }

    // The e-mail run's invoice stored in the member's transaction of
    // fakt.mdb together with the mark of the customer it owes the register,
    // so that a start after a stop before the customer is stored registers
    // it, and the mark of the message about to be opened; the transaction is
    // committed with the completion of the invoice's print job, whose PDF
    // file then takes its name.
    void storeInvoice(bool owes, printing::PrintJob& job, bool mails, data::Transaction& unit)
    {
        invoicing::Form5& e = editor_;
        data::Database& documents = e.Data1.recordset().database();
        e.lagreDokument();
        if (owes)
            customers::markOwedCustomers(documents, {e.Text8.text()}, kRunName);
        if (mails)
            markMailUnderWay(documents, e.Text8.text(), current, w_.member_.email);
        mailMarked_ = mails;
        job.finish(unit);
        sys::killPoint("medlemsfaktura-sparad");
    }

    // Then its customer stored, and the mark removed, with the mark of the
    // message: the member's unit is done. A register that cannot take the
    // customer leaves its mark for the next start, and the report says so.
    void registerCustomer(data::Transaction& customer, bool owes)
    {
        invoicing::Form5& e = editor_;
        bool stored = true;
        try {
            customer.commit();
        } catch (const std::exception& ex) {
            if (customerFailure.empty())
                customerFailure = failureText(ex);
            readCustomersAnew();
            stored = false;
        }
        sys::killPoint("medlemskund-sparad");
        if (!(owes && stored) && !mailMarked_)
            return;
        try {
            data::Database& documents = e.Data1.recordset().database();
            data::Transaction marks(documents);
            if (owes && stored)
                customers::clearOwedCustomers(documents, {e.Text8.text()});
            if (mailMarked_)
                clearMailUnderWay(documents, e.Text8.text());
            marks.commit();
        } catch (const std::exception&) {
            // The next start finds the customer registered, and names the
            // member whose message may have gone out.
        }
    }

    // What the editor showed before a member's steps, and the number series.
    struct Shown {
        std::string invoice;
        std::string series[2];
    };
    Shown shown() const
    {
        settings::Form6& company = w_.app().form<settings::Form6>();
        return {editor_.Text8.text(), {company.Text42.text(), company.Text43.text()}};
    }
    // The member's invoice that was not stored dropped.
    void backTo(const Shown& before)
    {
        invoicing::Form5& e = editor_;
        settings::Form6& company = w_.app().form<settings::Form6>();
        company.Text42.setText(before.series[0]);
        company.Text43.setText(before.series[1]);
        try {
            e.forkastEndringer();
            e.hentDokument(rt::clng(before.invoice));
        } catch (const std::exception&) {
        }
    }

    MemberInvoicing& w_;
    invoicing::Form5& editor_;
    bool overAll_;
    bool first_ = true;
    bool mailMarked_ = false;   // the member's message marked as under way
    DocumentNames names_;
    std::shared_ptr<data::Database> customerFile_;   // kunder.mdb, by e-mail
};

void MemberInvoicing::Command1_Click()
{
    if (!rt::isDate(Text14.text()) || !rt::isDate(Text1.text())) {
        messages::reportNoDate(app(), {}, messages::kNoDateCaption);
        app().setMousePointer(forms::kPointerDefault);
        return;
    }
    const int option = chosenOption();
    if (option <= 1) {
        if (!app().isLoaded<invoicing::Form5>() || !refusesTemplate(app().form<invoicing::Form5>()))
            showConfirmation();
        return;
    }
    forms::TextBox* box = criterionBox(option);
    if (box->text().empty()) {
        messages::showMsgF55(app(), kCriterionCaption, kEmptyCriterion[option - 2]);
        return;
    }
    run(data::Criteria(criterionField(option), "=", box->text()));
}

bool MemberInvoicing::runOverAll() { return run(std::nullopt); }

bool MemberInvoicing::run(const std::optional<data::Criteria>& criterion)
{
    invoicing::Form5* editor = invoicing::editorOrClose(*this);
    if (!editor || refusesTemplate(*editor))
        return false;
    // The template is written as it stands; a value its file refuses stops
    // the run before it starts, with the editor showing the field.
    if (!editor->Data1.writeBeforeLeaving())
        return false;
    // So is what was typed into the customer register, in which the run
    // registers each invoice's customer: a new customer being entered there
    // is stored by the register's own "Spara", another program's change is
    // asked about over the register before the run starts, and a new
    // customer refused, or the typing kept, stops it.
    if (app().isLoaded<customers::Form8>() && !app().form<customers::Form8>().Data1.writeBeforeStep())
        return false;
    MemberRun run(*this, *editor, !criterion);
    // By e-mail each invoice becomes a PDF file of its own, named by its
    // number in the folder chosen: the dialog offers the first of them.
    if (variant_.email) {
        const std::string first = run.firstNumber();
        if (!first.empty())
            printing::printer().proposePdfFile((pdfFolder() / invoiceFileName(first)).string());
    }
    int copies = 0;
    try {
        copies = printing::printer().showDialog(app()).copies;
    } catch (const RuntimeError& e) {
        if (e.number() != err::CancelPressed)
            app().msgBox("Utskriften kunde inte startas.\n\n" + e.message());
        return false;
    }
    Text2.setText(std::to_string(copies));

    forms::Hourglass hourglass(app());
    const bool onPaper = !variant_.email;
    settings::Form6& company = app().form<settings::Form6>();
    const std::string seriesBefore[] = {company.Text42.text(), company.Text43.text()};
    const std::string templateNumber = editor->Text8.text();
    std::string jobFailure;
    {
        // On paper, what the run writes is stored with the completion of its
        // printer job.
        std::shared_ptr<data::Database> customerFile;
        std::optional<data::Transaction> documents, customers;
        std::optional<printing::PrintJob> job;
        try {
            Data1.refresh();
            if (onPaper) {
                // The customer register first, as each member by e-mail.
                customerFile = data::openWindowsPath(kCustomerFile);
                customers.emplace(*customerFile);
                run.readCustomersAnew();   // with the customers other programs stored
                documents.emplace(editor->Data1.recordset().database());
                job.emplace();
            }
            run.walk(criterion);
        } catch (const std::exception& e) {
            run.stop(run.current.empty() ? "den första medlemmen" : run.current, failureText(e));
        }
        if (job) {
            if (!documents->active() || !customers->active()) {
                // A failure of the file undid what the run wrote there.
                job->discard();
                jobFailure = run.stoppedAt.empty() ? errorText(err::Database) : run.stoppedAt;
            } else {
                // The invoices are stored with the mark of the customers
                // they owe the register: once they are stored (and printed,
                // the PDF named) the run cannot be undone, and a start
                // after a stop before the register is stored registers them.
                bool marked = false;
                try {
                    customers::markOwedCustomers(documents->database(), run.registered, kRunName);
                    marked = true;
                } catch (const std::exception& e) {
                    job->discard();
                    jobFailure = userMessage(e);
                }
                if (marked) {
                    try {
                        job->finish(*documents);
                    } catch (const std::exception& e) {
                        jobFailure = userMessage(e);
                    }
                }
                if (jobFailure.empty()) {
                    try {
                        customers->commit();
                    } catch (const std::exception& e) {
                        run.customerFailure = failureText(e);
                    }
                    if (run.customerFailure.empty()) {
                        try {
                            customers::clearOwedCustomers(documents->database(), run.registered);
                        } catch (const std::exception&) {
                            // The next start finds the customers registered.
                        }
                    }
                }
            }
        }
    }
    if (!jobFailure.empty()) {
        // Nothing of the run was stored: the editor goes back to the
        // template as it is stored, the number series to where it stood.
        company.Text42.setText(seriesBefore[0]);
        company.Text43.setText(seriesBefore[1]);
        try {
            data::Recordset& rs = editor->Data1.recordset();
            if (rs.editMode() != data::EditMode::None)
                rs.cancelUpdate();
            editor->Data1.refresh();
            editor->hentDokument(rt::clng(templateNumber));
            if (app().isLoaded<customers::Form8>())
                app().form<customers::Form8>().Data1.refresh();
        } catch (const std::exception&) {
        }
        run.count = 0;
        run.stoppedAt.clear();
    }
    if (run.stoppedAt.empty()) {
        // The closing steps: the zeros of the lines blanked, the count shown.
        editor->NollBort();
        editor->regne();
        editor->regne2();
        Text5.setText(rt::format(static_cast<double>(run.count), "######0"));
        Text5.setVisible(true);
        Label8.setVisible(true);
    }
    std::string report = run.report(jobFailure);
    if (!run.customerFailure.empty())
        report += std::string(report.empty() ? "" : "\n\n") +
                  "Fakturorna är sparade, men kundregistret kunde inte uppdateras med deras nummer: " +
                  run.customerFailure + "\n\nKunderna läggs in i kundregistret nästa gång programmet startas.";
    app().setMousePointer(forms::kPointerDefault);
    if (!report.empty())
        app().msgBox(report, forms::mb::Exclamation);
    return run.stoppedAt.empty() && jobFailure.empty();
}

bool MemberInvoicing::refusesTemplate(const invoicing::Form5& editor)
{
    const std::string& status = editor.Text17.text();
    if (status != invoicing::status::CreditNoteNew && status != invoicing::status::CreditNotePrinted)
        return false;
    messages::showMsgF52(app(), "Mallen är en kreditfaktura",
                         "Dokument " + editor.Text8.text() +
                             ", som är mall för fakturorna, är en kreditfaktura. Inga fakturor har skapats. Välj "
                             "Tillbaka och ta fram eller skapa en faktura att använda som mall.");
    app().setMousePointer(forms::kPointerDefault);
    return true;
}

void MemberInvoicing::kundeover()
{
    data::Recordset& rs = Data1.recordset();
    Member m;
    m.name = rs.text("Navn");
    m.address = rs.text("Adresse");
    m.address2 = rs.text("Adresse2");
    m.postCode = rs.text("Postnr");
    m.town = rs.text("Sted");
    m.contact = rs.text("Kontakt");
    m.email = rs.text("Over");
    member_ = m;
    invoicing::Form5& e = app().form<invoicing::Form5>();
    e.Text1.setText(m.name);
    e.Text2.setText(m.address);
    e.Text3.setText(m.address2);
    e.Text4.setText(m.postCode);
    e.Text11.setText(m.town);
    e.Text15.setText(m.contact);
    e.Text25.setText(m.email);
    // The member's invoice is the member's own: no customer number and no
    // delivery address of the invoice it was made from (lagre gives the
    // number of the member's customer).
    e.Text16.setText("");
    e.Text19.setText("");
    e.Text21.setText("");
    e.Text18.setText("");
    e.Text6.setText(Text14.text());
    e.Text12.setText(Text12.text());
    e.Text7.setText(Text1.text());
}

std::optional<customers::Registration> MemberInvoicing::lagre()
{
    invoicing::Form5& e = app().form<invoicing::Form5>();
    if (e.Text1.text().empty())
        return std::nullopt;
    const customers::Registration registration =
        customers::registerDocument(app(), customers::documentCustomer(e.target()), e.Text8.text());
    // The invoice carries its customer's number: a known customer's own; a
    // new one, where customer numbers are used, gets the first free number
    // as "Finn 1:a lediga nr" gives it, written with the customer, so that
    // the next new customer of the run finds it taken.
    customers::Form8& reg = app().form<customers::Form8>();
    if (registration == customers::Registration::Added && settings::customerNumbersUsed(app())) {
        customers::giveFirstFreeNumber(reg);
        reg.Data1.recordset().update();
        reg.Data1.recordset().edit();
    }
    e.Text16.setText(reg.Text11.text());
    return registration;
}

bool MemberInvoicing::printsDocuments()
{
    const double layout = rt::val(app().form<settings::Form6>().Text18.text());
    return (layout == 1 || layout == 2 || layout == 3) && rt::val(Text2.text()) >= 1;
}

bool MemberInvoicing::utskrift()
{
    invoicing::Form5& e = app().form<invoicing::Form5>();
    int copies = 0;
    try {
        copies = rt::cint(rt::val(Text2.text()));
    } catch (const std::exception&) {
        return false;
    }
    for (int copy = 0; copy < copies && printsDocuments(); ++copy) {
        e.Label30.setCaption("1");
        if (e.faktdeskjet() != invoicing::PrintOutcome::Printed)
            return false;
    }
    e.Text17.setText(invoicing::status::Invoice);
    return true;
}

void MemberInvoicing::nyfakt()
{
    invoicing::Form5& e = app().form<invoicing::Form5>();
    settings::Form6& company = app().form<settings::Form6>();
    e.tildelFakturanr();
    e.Text13.setText(company.Text7.text());
    const std::string noDays = company.Text20.text();
    constexpr std::string_view kNo[] = {"NO", "no", "No", "NEI", "Nei", "nei", "n", "N"};
    if (std::find(std::begin(kNo), std::end(kNo), noDays) == std::end(kNo))
        e.Text12.setText(company.Text21.text());
    e.tomLinjesummer();
    e.Text9.setText("Nej");
}

} // namespace zk::members
