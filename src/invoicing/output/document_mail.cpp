/*
 * Prepares the mail that accompanies a document and hands it to the mail program. A kind picks the
 * database file, fields, subject and opening lines; the constructor binds the caller's text and
 * flag boxes to that file's table. The prepare calls fill in the subject and, while the flag reads
 * "0", the standard text; a user's change sets the flag to "1", and later calls then leave the
 * text alone. handOver reads the boxes as they stand, so preparation comes first, as it does for
 * suggestedPdfFile, which uses the number kept by prepare.
 */
#include "invoicing/output/document_mail.h"

#include "common/length_check.h"
#include "messages/field_codes.h"
#include "platform/forms/application.h"
#include "platform/printing/printer.h"
#include "platform/system/paths.h"
#include "platform/system/shell.h"
#include "platform/system/text.h"
#include "settings/settings_window.h"

#include <exception>
#include <filesystem>

namespace zk::invoicing {

namespace {

constexpr const char* kMailFile = "C:\\Tavrino\\mailut.mdb";

// A document number as part of a file name: whatever the number box holds,
// the name stays one name in the folder.
std::string fileNamePart(std::string text)
{
    // Where char is signed, the bytes of letters such as å are negative; without the cast they
    // would count as below 32 and turn into '-'. A number "12/3" becomes "12-3".
    for (char& c : text)
        if (c == '/' || c == '\\' || static_cast<unsigned char>(c) < 32)
            c = '-';
    return text;
}

} // namespace

// The subject ends in a space because prepare appends the number directly: "Faktura " and "1042"
// give "Faktura 1042".
const MailKind kInvoiceMail{kMailFile, "body", "sjekk", "Faktura ", "Faktura", "88-1",
                            {"Hej.", "Det är trevligt att ha er som kund.", "", "Fakturan är bifogad.", "",
                             "Ha en trevlig dag.", ""}};
const MailKind kOrderConfirmationMail{kMailFile, "body2", "Sjekk2", "Order ", "Orderbekräftelse", "88a-1",
                                      {"Hej.", "Tack för din order.", "", "Orderbekräftelsen är bifogad.", "",
                                       "Ha en trevlig dag.", ""}};
const MailKind kReminderMail{kMailFile, "body3", "sjekk3", "Påminnelse ", "Påminnelse", "83a-1",
                             {"Hej.", "Vi saknar tyvärr betalningen för denna faktura.", "", "Se bifogad påminnelse.",
                              ""}};
const MailKind kCollectionNoticeMail{kMailFile, "body4", "sjekk4", "Inkassovarsel ", "Inkassovarsel", "85a-1",
                                     {"Hej.", "Vi saknar tyvärr betalningen för denna faktura.", "",
                                      "Se bifogat inkassovarsel.", ""}};
const MailKind kCreditNoteMail{kMailFile, "body5", "sjekk5", "Kreditfaktura ", "Kreditfaktura", "88b-1",
                               {"Hej.", "", "Kreditfaktura är bifogad.", "", "Ha en trevlig dag.", ""}};

// Uses the same field names as kInvoiceMail but in its own file, so the two texts stay apart. Its
// subject has no trailing space, which suits prepareSubject, where no number follows.
const MailKind kMemberInvoiceMail{"C:\\Tavrino\\mailut2.mdb",
                                  "body",
                                  "sjekk",
                                  "Faktura medlemsavgift",
                                  "Faktura",
                                  messages::kMemberMailCode,
                                  {"Hej.", "Bifogat är fakturan för medlemsavgiften för nästa period.", "",
                                   "Ha en trevlig dag.", ""},
                                  "Du kan här skriva 1500 tecken inkl. mellanslag."};

// Each opening line gets its own line break, so an empty string in a kind becomes a blank line,
// and the last one separates the opening from the greeting.
std::string standardMailText(forms::Application& app, const MailKind& kind)
{
    settings::Form6& company = app.form<settings::Form6>();
    std::string text;
    for (const std::string& line : kind.opening)
        text += line + "\r\n";
    return text + "Med Vänliga Hälsningar\r\n" + company.Text7.text() + "\r\n" + company.Text14.text();
}

PdfSuggestion::PdfSuggestion(const std::string& file) { printing::printer().proposePdfFile(file); }

// Clears the proposal even when printing throws. It does not restore an earlier one, so nested
// suggestions would leave the outer without its name.
PdfSuggestion::~PdfSuggestion() { printing::printer().proposePdfFile({}); }

DocumentMail::DocumentMail(const MailKind& kind, data::DataControl& data, forms::TextBox& text, forms::TextBox& flag,
                           forms::TextBox& address, forms::TextBox& subject)
    : kind_(kind), text_(text), flag_(flag), address_(address), subject_(subject)
{
    data.setDatabaseName(kind.file);
    data.setRecordSource("mail");
    text.bind(data, kind.textField);
    flag.bind(data, kind.flagField);
    // The handler holds this object's address, so the object must stay in place as long as the
    // text box can raise the event.
    text.UserChange.set([this] { takeOver(); });
    common::lengthOnLeave(text, {kMailTextLimit, kind.tooLong, kind.fieldCode});
}

void DocumentMail::prepare(const std::string& documentNumber, const std::string& address)
{
    number_ = documentNumber;
    subject_.setText(kind_.subject + documentNumber);
    address_.setText(address);
    if (flag_.text() == "0")
        text_.setText(standardMailText(text_.app(), kind_));
}

void DocumentMail::prepareSubject()
{
    subject_.setText(kind_.subject);
    if (flag_.text() == "0")
        text_.setText(standardMailText(text_.app(), kind_));
}

void DocumentMail::takeOver() { flag_.setText("1"); }

std::string DocumentMail::suggestedPdfFile() const
{
    // Falls back to the bare file name when the documents folder is unknown or is no directory;
    // the error code keeps that check from throwing.
    const std::string name = std::string(kind_.pdfName) + " " + fileNamePart(number_) + ".pdf";
    std::error_code ec;
    const std::filesystem::path folder = sys::documentsFolder();
    if (!folder.empty() && std::filesystem::is_directory(folder, ec))
        return (folder / name).string();
    return name;
}

void DocumentMail::handOver()
{
    // The mail program is given one plain address or none; the user is told
    // when the address typed is none, so that it is put in there.
    const std::string& address = address_.text();
    // An address of blanks only counts as none and brings no notice. After the notice the mail is
    // still offered.
    if (!text::trim(address).empty() && !sys::isPlainMailAddress(address))
        address_.app().msgBox("E-postadressen \"" + text::shortened(address, 60) +
                                  "\" är inte en enda vanlig adress (som namn@firma.se) och kan inte lämnas till "
                                  "mailprogrammet. Mailet öppnas utan mottagare: skriv in adressen där.",
                              forms::mb::Exclamation);
    if (!offer())
        text_.app().msgBox("Mailprogrammet kunde inte öppnas. Vänligen skicka dokumentet från ert mailprogram.",
                           forms::mb::Exclamation);
}

// Passes on address, subject and text only, no file. An exception becomes false, so handOver has
// one failure path.
bool DocumentMail::offer()
{
    try {
        return sys::shell().openUrl(sys::mailtoLink(address_.text(), subject_.text(), text_.text()));
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace zk::invoicing
