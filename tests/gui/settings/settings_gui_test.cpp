// The company settings in the real Qt front end, offscreen: opened from the
// main menu, a name typed and a switch set, browsing and "Tillbaka" saving to
// Varedata.mdb, the hover help, and the logo preview drawn on screen.
#include "gui/control_view.h"
#include "gui/form_window.h"
#include "gui/front_end.h"
#include "gui/program.h"
#include "gui/program_on_screen.h"
#include "gui/qt_test_app.h"
#include "platform/data/database.h"
#include "platform/forms/application.h"
#include "settings/logo_preview_window.h"
#include "settings/settings_window.h"
#include "support/pictures.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace zk;
using namespace zk::test;

namespace {

// Edits the company settings through the real widgets and follows the changes into the form model
// and on to Varedata.mdb. It is one long run in which later steps need the earlier ones: browsing
// saves the first company and moves to the second, the way back saves the second, and the reopened
// window stands on it before the logo preview is tried. storedName reads a name afresh from the
// database; records count from 1 in rowid order, so record 1 is rows.at(0), and at() throws if the
// row is missing.
std::string storedName(int record)
{
    auto rows = data::openWindowsPath("C:\\Tavrino\\Varedata.mdb")->query("SELECT Navn FROM vardat ORDER BY rowid");
    return data::displayText(rows.at(static_cast<std::size_t>(record - 1)).at(0));
}

} // namespace

using SettingsOnScreen = test::ProgramOnScreen;

TEST_F(SettingsOnScreen, EditedBrowsedAndSavedFromTheMainMenu)
{
    auto& app = program.application();
    auto dialogs = std::make_shared<forms::ScriptedDialogs>();
    app.setDialogs(dialogs);

    QWidget* menu = openMainMenu(acceptTerms());
    ASSERT_NE(menu, nullptr);
    QWidget* window = openWindow(menu, "Mitt Företag", "Mitt Företag");
    ASSERT_NE(window, nullptr);

    auto& model = app.form<settings::Form6>();
    gui::FormWindow* view = program.frontEnd().windowFor(model);
    ASSERT_NE(view, nullptr);
    // Leads from a control of the model to the Qt widget that shows it. The view it uses is
    // fetched once and used again after the window was closed and reopened, so it must outlast the
    // closing.
    auto widget = [&](forms::Control& c) { return view->viewFor(&c)->widget(); };

    auto* name = qobject_cast<QLineEdit*>(widget(model.Text14));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->text(), QString::fromUtf8("Ditt Företag AB"));
    QTest::mouseClick(name, Qt::LeftButton);
    // Selects the old name so that the typing replaces it instead of adding to it.
    QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
    // (QTest types no "ä" or "ö"; "å" it does.)
    QTest::keyClicks(name, QString::fromUtf8("Nytt Bolag på Åland"));
    EXPECT_EQ(model.Text14.text(), "Nytt Bolag på Åland");

    // The option buttons sit inside their group's box.
    auto* av = qobject_cast<QRadioButton*>(widget(model.Option2));
    ASSERT_NE(av, nullptr);
    EXPECT_EQ(av->parentWidget(), widget(model.Picture1));
    EXPECT_TRUE(qobject_cast<QRadioButton*>(widget(model.Option1))->isChecked());
    // Clicked at its left end, on the round mark: the middle of a wide button may lie beyond the
    // part that takes clicks.
    QTest::mouseClick(av, Qt::LeftButton, Qt::NoModifier, QPoint(5, av->height() / 2));
    EXPECT_EQ(model.Text34.text(), "Nei");
    QCoreApplication::processEvents();
    EXPECT_TRUE(av->isChecked());
    EXPECT_FALSE(qobject_cast<QRadioButton*>(widget(model.Option1))->isChecked());

    // Browsing saves; the next company has help on, so its browse help shows.
    click(window, "->");
    EXPECT_EQ(storedName(1), "Nytt Bolag på Åland");
    // The same widget now shows the second record; the form is not opened anew for it.
    EXPECT_EQ(name->text(), QString::fromUtf8("Företag 2"));
    auto* help = qobject_cast<QPlainTextEdit*>(widget(model.Text41));
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_TRUE(help->toPlainText().startsWith(QStringLiteral("Som en bonus")));

    moveMouseOver(widget(model.Label14));
    QCoreApplication::processEvents();
    EXPECT_TRUE(help->toPlainText().startsWith(QStringLiteral("Om du vill uppge priser inkl. moms")));

    auto* city = qobject_cast<QLineEdit*>(widget(model.Text10));
    QTest::mouseClick(city, Qt::LeftButton);
    QTest::keyClick(city, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(city, QString::fromUtf8("Åmål"));
    click(window, "Tillbaka");
    EXPECT_EQ(shownWindow(QStringLiteral("Mitt Företag")), nullptr);
    auto rows = data::openWindowsPath("C:\\Tavrino\\Varedata.mdb")->query("SELECT Sted FROM vardat ORDER BY rowid");
    // Row index 1 is the second company, the one on show when the city was typed.
    EXPECT_EQ(data::displayText(rows.at(1).at(0)), "Åmål");

    // Opened again, it stands on the company chosen.
    click(menu, "Mitt Företag");
    window = shownWindow(QStringLiteral("Mitt Företag"));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(qobject_cast<QLineEdit*>(widget(model.Text14))->text(), QString::fromUtf8("Företag 2"));

    // The logo preview of a chosen picture, drawn at its print sizes.
    const auto picture = drive.root() / "bilder" / "firma.bmp";
    test::writePicture(picture, test::PictureKind::Bmp, 300, 60, 300);
    QWidget* logo = openWindow(window, "Välj Logga", "Logga");
    ASSERT_NE(logo, nullptr);
    // The scripted answer is queued before the click, since the file dialog is asked for while the
    // click is handled.
    dialogs->openAnswers.push_back(picture.string());
    click(logo, "Välj Logga");
    QWidget* preview = openWindow(logo, "Förhandsvisning", "Förhandsvisning av Logga");
    ASSERT_NE(preview, nullptr);
    auto& previewModel = app.form<settings::Form62>();
    gui::FormWindow* previewView = program.frontEnd().windowFor(previewModel);
    ASSERT_NE(previewView, nullptr);
    QWidget* screenSize = previewView->viewFor(&previewModel.Picture1)->widget();
    // px() turns the form's units into screen pixels, so the check holds at the scale in use.
    EXPECT_EQ(screenSize->width(), previewView->px(4572));
    // The box is rendered to an image and one pixel near its corner is read; an empty box would
    // show its background there instead.
    QImage drawn = screenSize->grab().toImage();
    EXPECT_EQ(drawn.pixelColor(2, 2), QColor(200, 30, 30));
    click(preview, "Tillbaka");
    EXPECT_EQ(shownWindow(QString::fromUtf8("Förhandsvisning av Logga")), nullptr);
}
