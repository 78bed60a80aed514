// Printing from the editor in the real Qt front end, offscreen, with the
// stored page-layout setting 4: "Skriv Ut - Faktura" prints the invoice on
// the older Norwegian page of its per-document procedure, as a PDF file.
#include "gui/program.h"
#include "gui/qt_test_app.h"
#include "invoicing/editor/invoice_editor.h"
#include "platform/forms/application.h"
#include "platform/printing/printer.h"
#include "platform/printing/qt_output.h"
#include "settings/settings_window.h"
#include "support/temp_drive.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>

using namespace zk;
using namespace zk::test;

namespace {

// The program's own PDF output, keeping what it wrote for a look.
class KeepingPdfSink : public printing::QtPrintSink {
public:
    using QtPrintSink::QtPrintSink;
    void deliver(printing::Document document) override
    {
        last = document;
        QtPrintSink::deliver(std::move(document));
    }
    std::optional<printing::Document> last;
};

} // namespace

TEST(PerDocumentPrintOnScreen, LayoutFourPrintsTheInvoiceOnItsOwnPageAsAPdf)
{
    test::qtTestApp();
    test::TempDrive drive;
    gui::Program program(drive.root());
    ASSERT_TRUE(program.start());
    const std::filesystem::path pdf = drive.root() / "Faktura.pdf";
    auto sink = std::make_shared<KeepingPdfSink>(drive.root());
    printing::resetPrinter(sink);
    auto dialogs = std::make_shared<forms::ScriptedDialogs>();
    program.application().setDialogs(dialogs);
    dialogs->printerAnswers.push_back({"PDF", pdf.string(), 1, false});

    click(shownWindow(QString::fromUtf8("Välkommen till Tavrino")), "Ja");
    menuEntry(shownWindow(QStringLiteral("ZK Zazid Erudiziduze")), QStringLiteral("&Moduler"),
              QStringLiteral("&Huvudmeny"))
        ->trigger();
    click(shownWindow(QStringLiteral("Tavrino")), "Fakturor");
    QWidget* editor = shownWindow(QStringLiteral("Order och Faktura"));
    ASSERT_NE(editor, nullptr);
    program.application().form<settings::Form6>().Text18.setText("4");
    auto& model = program.application().form<invoicing::Form5>();

    click(editor, "Skriv Ut - Faktura");
    ASSERT_TRUE(std::filesystem::exists(pdf));
    EXPECT_GT(std::filesystem::file_size(pdf), 1000u);
    ASSERT_TRUE(sink->last);
    const printing::Page& page = sink->last->pages.at(0);
    const printing::TextRun* title = page.findText("FAKTURA");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->font.name, "times new roman");
    EXPECT_NE(page.findText("Faktura nr. " + model.Text8.text()), nullptr);
    EXPECT_EQ(model.Text17.text(), "F");
}
