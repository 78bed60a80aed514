// Which window a box or notice stands over, where a window too large for the
// screen opens, and a notice that opens while the user types, in the real
// front end, offscreen, with the program's own Qt dialogs:
// - a system message box is owned by the window that asked, or by the
//   window shown in its place when that one has just closed, and holds the
//   input above it; the question of another program's change asked by
//   another window's step stands over the window whose typing it is;
// - the program's notices and questions are owned by the window that
//   showed them and come to the front;
// - a window wider than the screen is shown on it, scrolled, its buttons
//   within reach;
// - the post-code book's notice leaves the typing in the field.
#include "customers/customer_register.h"
#include "followup/followup_card.h"
#include "gui/form_window.h"
#include "gui/front_end.h"
#include "gui/program_on_screen.h"
#include "gui/qt_test_app.h"
#include "gui/windows/wide_cards.h"
#include "gui/upgrade/old_invoicing_version.h"
#include "invoicing/editor/invoice_editor.h"
#include "invoicing/editor/save_dialogs.h"
#include "messages/message_windows.h"
#include "platform/data/changed_elsewhere.h"
#include "platform/data/database.h"
#include "platform/forms/driver.h"
#include "platform/system/paths.h"
#include "support/storage_faults.h"
#include "timereg/time_list_editor.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace zk;
using namespace zk::test;

namespace {

// The window that owns w (its transient parent), or null.
QWindow* ownerOf(const QWidget* w)
{
    return w && w->windowHandle() ? w->windowHandle()->transientParent() : nullptr;
}

// Looks at each message box the program shows while it lives: its owner
// and whether it stayed the window holding the input until answered (a few
// turns of the event loop, so that any activation the box's opening set
// going has run), then presses its default button.
class BoxWatch {
public:
    struct Seen {
        QString text;
        QWindow* owner = nullptr;
        bool modal = false;
        bool alwaysOnTop = true;
    };
    BoxWatch()
    {
        // A program that ended in an earlier test has told Qt to leave its
        // event loops; running the loop once undoes that.
        QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
        QCoreApplication::exec();
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) {
                turns_ = 0;
                return;
            }
            if (turns_++ == 0)
                seen.push_back({box->text(), ownerOf(box), box->isModal(), true});
            // From the second turn on: the box's own activation has arrived.
            if (turns_ > 1 && QApplication::activeWindow() != box)
                seen.back().alwaysOnTop = false;
            if (turns_ >= 5) {
                turns_ = 0;
                QTest::keyClick(box, Qt::Key_Return);
            }
        });
        timer_.start(5);
    }
    std::vector<Seen> seen;

private:
    QTimer timer_;
    int turns_ = 0;
};

using WindowOwners = ProgramOnScreen;

} // namespace

TEST_F(WindowOwners, TheTakeoversReportStandsOverTheMainMenuShownInPlaceOfTheWindowThatAsked)
{
    test::layOutOldVersion();
    QWidget* menu = openMainMenu(acceptTerms());
    ASSERT_NE(menu, nullptr);
    click(menu, "Mitt Företag");
    QWidget* settings = shownWindow(QStringLiteral("Mitt Företag"));
    ASSERT_NE(settings, nullptr);
    click(settings, "Uppgradering");
    QWidget* chooser = shownWindow(QStringLiteral("Uppgradering"));
    ASSERT_NE(chooser, nullptr);
    click(chooser, "Uppgradera från Version 4.89");
    QWidget* confirmation = shownWindow(QString::fromUtf8("Uppgradera från Version 4.89"));
    ASSERT_NE(confirmation, nullptr);
    click(confirmation, "Fortsätt");
    QWidget* transfer = shownWindow(QString::fromUtf8("Överföring av Fakturor m.m. från Version 4.89"));
    ASSERT_NE(transfer, nullptr);

    BoxWatch boxes;
    click(transfer, "Starta Överföring");

    menu = shownWindow(QStringLiteral("Tavrino"));
    ASSERT_NE(menu, nullptr) << "the main menu is back";
    ASSERT_EQ(boxes.seen.size(), 1u);
    EXPECT_TRUE(boxes.seen[0].text.contains(QStringLiteral("Fakturor: 1 tillagda")))
        << boxes.seen[0].text.toStdString();
    EXPECT_EQ(boxes.seen[0].owner, menu->windowHandle()) << "owned by the main menu shown again";
    EXPECT_TRUE(boxes.seen[0].modal);
    EXPECT_TRUE(boxes.seen[0].alwaysOnTop) << "the menu never came up over the box";
    EXPECT_EQ(QApplication::activeWindow(), menu) << "the menu holds the input once the box is answered";
}

TEST_F(WindowOwners, ABoxStandsOverTheWindowThatAskedAndANoticeOverTheWindowThatShowedIt)
{
    QWidget* editorWindow = openTimeList();
    ASSERT_NE(editorWindow, nullptr);
    forms::Application& app = program.application();
    auto& editor = app.form<timereg::Form105>();

    // The time list's own question, non-modal, over the list.
    QWidget* cell = program.frontEnd().windowFor(editor)->viewFor(&editor.g[0])->widget();
    QTest::mouseDClick(cell, Qt::LeftButton);
    QWidget* question = shownWindow(QStringLiteral("Vill du Ta Bort ?"));
    ASSERT_NE(question, nullptr);
    QTest::qWait(20);
    EXPECT_EQ(ownerOf(question), editorWindow->windowHandle());
    EXPECT_FALSE(question->isModal()) << "the other windows still take input";
    EXPECT_EQ(QApplication::activeWindow(), question) << "the question in front";
    click(question, "Nej");
    EXPECT_EQ(shownWindow(QStringLiteral("Vill du Ta Bort ?")), nullptr);

    // A system message box asked for by the list.
    BoxWatch boxes;
    app.dispatch([&] { app.msgBox("Listan är sparad.", forms::mb::Information); });
    ASSERT_EQ(boxes.seen.size(), 1u);
    EXPECT_EQ(boxes.seen[0].owner, editorWindow->windowHandle());
    EXPECT_TRUE(boxes.seen[0].modal);
    EXPECT_TRUE(boxes.seen[0].alwaysOnTop);
}

// Another window's step that writes a window's record (the save-before
// dialog's "Spara och Sök" over the invoice editor's typing) asks about
// another program's change over the window whose typing it is, the editor,
// not over the dialog the user clicked in.
TEST_F(WindowOwners, TheQuestionOfAnotherProgramsChangeStandsOverTheWindowWhoseTypingItIs)
{
    const auto invoices = drive.root() / "Tavrino" / "fakt.mdb";
    ASSERT_EQ(OtherProgram(invoices).run("UPDATE fakt SET Status = 'O'"), SQLITE_OK);   // orders not yet printed
    QWidget* menu = openMainMenu(acceptTerms());
    QWidget* editorWindow = openWindow(menu, "Fakturor", QStringLiteral("Order och Faktura"));
    ASSERT_NE(editorWindow, nullptr);
    forms::Application& app = program.application();
    auto& editor = app.form<invoicing::Form5>();
    const std::string number = editor.Text8.text();
    ASSERT_FALSE(number.empty());
    retype(editor, editor.Text15, "Skrivet nu");
    ASSERT_EQ(OtherProgram(invoices).run("UPDATE fakt SET Kontakt = 'Andra programmet' WHERE Fakturanr = " + number),
              SQLITE_OK);
    forms::Driver user{app};
    user.click(editor.Command8);   // "Sök": the save-before dialog
    auto& dialog = app.form<invoicing::Form76>();
    QWidget* dialogWindow = program.frontEnd().windowFor(dialog);
    ASSERT_NE(dialogWindow, nullptr);

    BoxWatch boxes;
    user.click(dialog.Command2);   // "Spara och Sök"
    ASSERT_FALSE(boxes.seen.empty());
    EXPECT_TRUE(boxes.seen[0].text.startsWith(QString::fromUtf8(kChangedElsewhereText)))
        << boxes.seen[0].text.toStdString();
    EXPECT_EQ(boxes.seen[0].owner, editorWindow->windowHandle()) << "over the editor";
    EXPECT_NE(boxes.seen[0].owner, dialogWindow->windowHandle());
    EXPECT_TRUE(boxes.seen[0].modal);
    EXPECT_TRUE(boxes.seen[0].alwaysOnTop);
}

// The follow-up card and the member card are wider than the screen (800
// pixels here): each is shown on the screen with its client area scrolled,
// the model keeping its size, and a click reaches "Tillbaka" once the user
// scrolled to it.
TEST_F(WindowOwners, AWindowWiderThanTheScreenIsShownOnItScrolledWithItsButtonsWithinReach)
{
    QWidget* menu = openMainMenu(acceptTerms());
    for (const WideCard& c : kWideCards) {
        SCOPED_TRACE(c.title);
        ASSERT_NE(menu, nullptr);
        QWidget* card = openWideCard(menu, c);
        ASSERT_NE(card, nullptr);
        const forms::Form* model = program.application().findLoaded(c.form);
        ASSERT_NE(model, nullptr);
        const QRect screen = card->screen()->availableGeometry();
        const int designWidth = model->scaleWidth() / program.application().screen().twipsPerPixel;
        ASSERT_GT(designWidth, screen.width()) << "a card wider than the screen";
        ASSERT_LT(model->left(), 0) << "centred, its left edge lies off the screen";
        EXPECT_TRUE(screen.contains(card->frameGeometry())) << "the window lies on the screen";
        EXPECT_EQ(program.frontEnd().windowFor(*model)->clientArea()->width(), designWidth)
            << "the client area keeps the model's size";

        QPushButton* back = rightmostButton(card, QStringLiteral("Tillbaka"));
        ASSERT_NE(back, nullptr);
        const auto onWindow = [&] { return QRect(back->mapTo(card, QPoint(0, 0)), back->size()); };
        EXPECT_FALSE(card->rect().contains(onWindow())) << "out of sight at first, at the right edge";
        auto* area = card->findChild<QScrollArea*>();
        ASSERT_NE(area, nullptr) << "shown scrolled";
        QScrollBar* bar = area->horizontalScrollBar();
        ASSERT_TRUE(bar->isVisible());
        bar->setValue(bar->maximum());   // the user drags the scroll bar to its end
        QCoreApplication::processEvents();
        ASSERT_TRUE(card->rect().contains(onWindow()));
        QTest::mouseClick(card->windowHandle(), Qt::LeftButton, {}, onWindow().center());
        EXPECT_EQ(shownWindow(QString::fromUtf8(c.title)), nullptr) << "Tillbaka closed the card";
        menu = shownWindow(QStringLiteral("Tavrino"));
    }
}

TEST_F(WindowOwners, TheNotFoundNoticeOfThePostCodeBookTakesNoKeysMeantForTheFields)
{
    QWidget* window = openFromMainMenu("Kundregister", "Kundregister");
    ASSERT_NE(window, nullptr);
    auto& reg = program.application().form<customers::Form8>();
    click(window, "Skapa Ny Kund");
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Nya Kunden"));
    QWidget* postCode = program.frontEnd().windowFor(reg)->viewFor(&reg.Text4)->widget();
    QTest::mouseClick(postCode, Qt::LeftButton);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("999 99"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QWidget* notice = shownWindow(QString::fromUtf8(messages::FormMsgF60::kCaption));
    ASSERT_NE(notice, nullptr) << "no town has that post code";
    EXPECT_EQ(ownerOf(notice), window->windowHandle());

    // The user types on, and waits, and types on.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Ulla"));
    QTest::qWait(30);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral(" "));
    EXPECT_EQ(reg.Text5.text(), "Ulla ");
    EXPECT_EQ(program.application().focused(), &reg.Text5);
    EXPECT_NE(shownWindow(QString::fromUtf8(messages::FormMsgF60::kCaption)), nullptr)
        << "the blank pressed nothing in the notice";

    // The notice closes when the user turns to it.
    click(notice, "Tillbaka");
    EXPECT_EQ(shownWindow(QString::fromUtf8(messages::FormMsgF60::kCaption)), nullptr);
}

// A customer another program changed while the register showed it: the
// question of the close box stands over the register, holding the input
// until answered; "Ja" (a new customer under a name the register has
// already) is refused, told over the register too, and the register stays
// open with the typing, the other program's change stored.
TEST_F(WindowOwners, TheQuestionOfARecordChangedElsewhereStandsOverTheWindowItsCloseBoxKeeps)
{
    const std::filesystem::path file = drive.root() / "Tavrino" / "kunder.mdb";
    {
        test::OtherProgram other(file);
        ASSERT_EQ(other.run("INSERT INTO Kunde (Navn, Adr1) VALUES ('Alm', 'Ekvägen 3')"), SQLITE_OK);
    }
    QWidget* window = openFromMainMenu("Kundregister", "Kundregister");
    ASSERT_NE(window, nullptr);
    auto& reg = program.application().form<customers::Form8>();
    ASSERT_EQ(reg.Text1.text(), "Alm");
    QWidget* address = program.frontEnd().windowFor(reg)->viewFor(&reg.Text2)->widget();
    QTest::mouseClick(address, Qt::LeftButton);
    QTest::keyClick(address, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(address, QStringLiteral("Storgatan 1"));
    test::OtherProgram other(file);
    ASSERT_EQ(other.run("UPDATE Kunde SET Adr1 = 'Annan väg 2' WHERE Navn = 'Alm'"), SQLITE_OK);

    BoxWatch boxes;
    window->close();
    ASSERT_GE(boxes.seen.size(), 1u);
    EXPECT_EQ(boxes.seen[0].text, QString::fromStdString(data::changedElsewhereQuestion(false, true)));
    for (const BoxWatch::Seen& box : boxes.seen) {
        EXPECT_EQ(box.owner, window->windowHandle()) << box.text.toStdString();
        EXPECT_TRUE(box.modal);
        EXPECT_TRUE(box.alwaysOnTop) << box.text.toStdString();
    }
    ASSERT_TRUE(program.application().isLoaded<customers::Form8>()) << "the close box keeps the typing";
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(reg.Text2.text(), "Storgatan 1");
    EXPECT_EQ(other.text("SELECT Adr1 FROM Kunde WHERE Navn = 'Alm'"), "Annan väg 2");
}
