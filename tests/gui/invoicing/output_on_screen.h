// The program started in the real Qt front end, offscreen, on a fresh
// drive with the terms accepted and the editor opened from the main menu,
// the program's own printer writing PDF files, scripted printer dialogs and
// a documents folder of the test's own: for sending documents out from the
// editor as a user does.
#pragma once

#include "gui/program.h"
#include "gui/qt_test_app.h"
#include "invoicing/editor/invoice_editor.h"
#include "platform/forms/application.h"
#include "platform/printing/printer.h"
#include "platform/printing/qt_output.h"
#include "platform/system/paths.h"
#include "support/temp_drive.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace zk::test {

namespace fs = std::filesystem;

class DocumentOutputOnScreen : public ::testing::Test {
protected:
    DocumentOutputOnScreen()
    {
        started = program.start();
        printing::resetPrinter(std::make_shared<printing::QtPrintSink>(drive.root()));
        program.application().setDialogs(dialogs);
        fs::create_directories(documents);
        sys::setDocumentsFolder(documents);

        editor = openFromMainMenu("Fakturor", "Order och Faktura");
    }
    ~DocumentOutputOnScreen() override
    {
        sys::setDocumentsFolder({});
        printing::resetPrinter(std::make_shared<printing::RecordingSink>());
    }
    invoicing::Form5& model() { return program.application().form<invoicing::Form5>(); }
    // The next printer dialog answers with this PDF file.
    fs::path printTo(const std::string& name)
    {
        const fs::path pdf = drive.root() / (name + ".pdf");
        dialogs->printerAnswers.push_back({"PDF", pdf.string(), 1, false});
        return pdf;
    }
    // The shown window with that title; a test fails without it.
    QWidget* window(const char* title)
    {
        QWidget* w = shownWindow(QString::fromUtf8(title));
        if (!w) {
            QStringList shown;
            for (QWidget* top : QApplication::topLevelWidgets())
                if (top->isVisible())
                    shown << top->windowTitle();
            ADD_FAILURE() << "no window \"" << title << "\" among: " << shown.join(" | ").toStdString();
        }
        return w;
    }

    QApplication& qt = qtTestApp();
    TempDrive drive;
    gui::Program program{drive.root()};
    bool started = false;
    std::shared_ptr<forms::ScriptedDialogs> dialogs = std::make_shared<forms::ScriptedDialogs>();
    fs::path documents = drive.root() / "Dokument";
    QWidget* editor = nullptr;
};

} // namespace zk::test
