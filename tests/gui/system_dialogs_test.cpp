// The system dialogs as the program shows them: Qt's own texts in Swedish,
// the file-open dialog in the user's home folder, and the printer dialog
// with the whole path of the PDF file that will be written.
#include "gui/program.h"
#include "gui/qt_dialogs.h"
#include "qt_test_app.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTranslator>

#include <gtest/gtest.h>

using namespace zk;

TEST(SystemDialogs, QtsOwnTextsAreSwedish)
{
    test::qtTestApp();
    QTranslator* translator = gui::installSwedishTranslations();
    ASSERT_NE(translator, nullptr);
    QFileDialog dialog;
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    QStringList labels;
    for (auto* label : dialog.findChildren<QLabel*>())
        labels << label->text();
    EXPECT_TRUE(labels.contains(QStringLiteral("Fil&namn:"))) << labels.join("|").toStdString();
    EXPECT_TRUE(labels.contains(QStringLiteral("Filer av typen:"))) << labels.join("|").toStdString();
    QCoreApplication::removeTranslator(translator);
    delete translator;
}

TEST(SystemDialogs, TheFileOpenDialogStartsInTheUsersHomeFolder)
{
    test::qtTestApp();
    auto dialog = gui::openDialog("Bilder|*.jpg;*.bmp");
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Öppna"));
    EXPECT_EQ(dialog->directory().absolutePath(), QDir::home().absolutePath());
    EXPECT_EQ(dialog->fileMode(), QFileDialog::ExistingFile);
}

TEST(SystemDialogs, ThePrinterDialogShowsThePdfFileThatWillBeWritten)
{
    test::qtTestApp();
    forms::PrinterChoice offered{"PDF", "/home/ägare/ZK-utskrifter/2026-01-02_081500.pdf", 1, false};
    gui::PrinterDialog dialog(offered, {QStringLiteral("Kontoret")});
    auto* file = dialog.findChild<QLineEdit*>();
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->text(), QString::fromUtf8(offered.pdfFile.c_str()));
    EXPECT_TRUE(file->isEnabled());
    EXPECT_EQ(dialog.choice().pdfFile, offered.pdfFile);
    // A system printer writes no file.
    dialog.findChild<QComboBox*>()->setCurrentText(QStringLiteral("Kontoret"));
    EXPECT_FALSE(file->isEnabled());
    EXPECT_EQ(dialog.choice().pdfFile, "");
}
