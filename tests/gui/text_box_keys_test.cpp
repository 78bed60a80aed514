// The editing keys of a text box through real Qt key events, and the click
// that brings the focus into a box whose text the program selected.
#include "common/key_filters.h"
#include "common/text_selection.h"
#include "gui/form_window.h"
#include "gui/front_end.h"
#include "platform/forms/application.h"
#include "qt_test_app.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace zk;
using zk::gui::FormWindow;
using zk::gui::FrontEnd;

namespace {

// Puts a form with a number box, a plain box and a multi-line box on screen and sends it real Qt
// keys and clicks. Boxes is the form; TextBoxOnScreen shows it through the application and finds
// the widgets behind its boxes. The tests then compare the two sides, since text and selection
// exist both in the Qt widget and in the model and must agree. Refused keys are counted in the
// form, so a test can tell a filtered key from one that was let through.
class Boxes : public forms::Form {
public:
    explicit Boxes(forms::Application& a) : Form(a, "Boxes")
    {
        setCaption("Boxes");
        setClientSize(5000, 3000);
        Number.move(100, 100, 3000, 300);
        Number.setTabIndex(0);
        common::applyKeys(Number, {.accepts = common::Accepts::Number, .refused = [this] { ++refusals; }});
        Name.move(100, 600, 3000, 300);
        Name.setTabIndex(1);
        Memo.move(100, 1100, 3000, 900);
        Memo.setMultiLine(true);
        Memo.setTabIndex(2);
    }
    forms::TextBox Number{*this, "Number"};
    forms::TextBox Name{*this, "Name"};
    forms::TextBox Memo{*this, "Memo"};
    int refusals = 0;
};

// The members are built in the order they stand: QApplication, the application, then the front end
// that is built on it. They go in reverse, so the front end is gone before the application.
class TextBoxOnScreen : public ::testing::Test {
protected:
    void SetUp() override
    {
        app.dispatch([&] { app.show<Boxes>(); });
        window = frontEnd.windowFor(boxes());
        ASSERT_NE(window, nullptr);
        number = lineEditOf(boxes().Number);
        name = lineEditOf(boxes().Name);
        memo = window->findChild<QPlainTextEdit*>();
        ASSERT_TRUE(number && name && memo);
    }
    Boxes& boxes() { return app.form<Boxes>(); }
    // The two single-line boxes, as the model places them: top to bottom.
    QLineEdit* lineEditOf(const forms::TextBox& box)
    {
        QList<QLineEdit*> edits = window->findChildren<QLineEdit*>();
        // findChildren does not sort by place, so the boxes are ordered by their height on the
        // form: Number at 100 comes before Name at 600.
        std::sort(edits.begin(), edits.end(), [](QLineEdit* a, QLineEdit* b) { return a->y() < b->y(); });
        // The address picks the widget: Number gives index 0 and any other box index 1, so call it
        // with Number or Name. A count other than two gives null, which SetUp catches.
        return edits.size() == 2 ? edits[&box == &boxes().Number ? 0 : 1] : nullptr;
    }

    QApplication& qt = test::qtTestApp();    // before any widget
    forms::Application app;
    FrontEnd frontEnd{app};
    FormWindow* window = nullptr;
    QLineEdit* number = nullptr;
    QLineEdit* name = nullptr;
    QPlainTextEdit* memo = nullptr;
};

} // namespace

TEST_F(TextBoxOnScreen, ShiftWithTheArrowsSelectsAndCtrlZUndoes)
{
    QTest::mouseClick(name, Qt::LeftButton);
    QTest::keyClicks(name, QStringLiteral("Hej du"));
    QTest::keyClick(name, Qt::Key_Left, Qt::ShiftModifier);
    QTest::keyClick(name, Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(name->selectedText(), QStringLiteral("du"));
    EXPECT_EQ(name->cursorPosition(), 4) << "the caret stands where Shift took it";
    EXPECT_EQ(boxes().Name.selText(), "du");

    QTest::keyClick(name, Qt::Key_Home, Qt::ShiftModifier);
    EXPECT_EQ(name->selectedText(), QStringLiteral("Hej du"));
    EXPECT_EQ(name->cursorPosition(), 0);
    // The next word starts at 4, so with the anchor at 6 the selection is "du"; had the anchor
    // moved to 0 it would be "Hej ".
    QTest::keyClick(name, Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(name->selectedText(), QStringLiteral("du")) << "the anchor stayed at the end";

    QTest::keyClicks(name, QStringLiteral("ni"));
    EXPECT_EQ(boxes().Name.text(), "Hej ni");
    QTest::keyClick(name, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(boxes().Name.text(), "Hej du");
    EXPECT_EQ(name->text(), QStringLiteral("Hej du"));
    EXPECT_EQ(name->selectedText(), QStringLiteral("du"));
    QTest::keyClick(name, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(name->text(), QString());

    // The same in a multi-line box.
    QTest::mouseClick(memo->viewport(), Qt::LeftButton);
    QTest::keyClicks(memo, QStringLiteral("Rad"));
    QTest::keyClick(memo, Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(memo->textCursor().selectedText(), QStringLiteral("d"));
    EXPECT_EQ(memo->textCursor().position(), 2);
    QTest::keyClick(memo, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(memo->toPlainText(), QString());
}

TEST_F(TextBoxOnScreen, ANumberFieldRefusesNoneOfTheEditingKeys)
{
    QTest::mouseClick(number, Qt::LeftButton);
    QTest::keyClicks(number, QStringLiteral("12"));
    for (int k : {Qt::Key_Home, Qt::Key_End, Qt::Key_Left, Qt::Key_Right})
        QTest::keyClick(number, static_cast<Qt::Key>(k), Qt::ShiftModifier);
    for (int k : {Qt::Key_Left, Qt::Key_Right})
        QTest::keyClick(number, static_cast<Qt::Key>(k), Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(number, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(number, Qt::Key_C, Qt::ControlModifier);
    // Drops the selection made by Ctrl+A, so that the paste adds a second "12" to the first.
    // Pasting over the selection would leave "12" and look the same as no paste at all.
    QTest::keyClick(number, Qt::Key_End);
    QTest::keyClick(number, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(number, Qt::Key_Escape);
    QTest::keyClick(number, Qt::Key_Tab);
    EXPECT_EQ(boxes().refusals, 0);
    EXPECT_EQ(boxes().Number.text(), "1212");
    EXPECT_EQ(number->text(), QStringLiteral("1212"));
    QTest::keyClicks(number, QStringLiteral("x"));
    EXPECT_EQ(boxes().refusals, 0) << "the Tab took the focus on";
}

// A box whose text the program selects as the focus comes keeps that
// selection when a click brought the focus: what is typed next replaces it.
// A click into a box that has the focus already places the caret.
TEST_F(TextBoxOnScreen, AClickThatBringsTheFocusKeepsTheSelectionTheProgramMade)
{
    struct Case {
        const char* how;
        std::function<void(Boxes&)> wire;
    };
    const Case cases[] = {
        {"selectAllOnFocus", [](Boxes& b) { common::selectAllOnFocus(b.Number); }},
        {"selectEntryDefault as the box left writes a default",
         [](Boxes& b) {
             b.Name.LostFocus.set([&b] {
                 b.Number.setText("1");
                 common::selectEntryDefault(b.Number);
             });
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        boxes().Number.setText("250");
        // Both handlers go before the next is wired, or the first case would still act during the
        // second.
        boxes().Number.GotFocus.clear();
        boxes().Name.LostFocus.clear();
        c.wire(boxes());
        // Name must have the focus first: the click then really moves it, and Name has a focus to
        // lose.
        app.dispatch([&] { boxes().Name.setFocus(); });
        // To the right of the text, where a plain click would put the caret at the end and leave
        // nothing selected.
        QTest::mouseClick(number, Qt::LeftButton, {}, QPoint(number->width() - 3, number->height() / 2));
        EXPECT_EQ(app.focused(), &boxes().Number);
        // The text is "250" in the first case and "1" in the second; two empty strings would make
        // the checks below pass for nothing.
        ASSERT_FALSE(boxes().Number.text().empty());
        EXPECT_EQ(boxes().Number.selText(), boxes().Number.text());
        EXPECT_EQ(number->selectedText(), QString::fromStdString(boxes().Number.text()));
        QTest::keyClicks(number, QStringLiteral("9"));
        EXPECT_EQ(boxes().Number.text(), "9");

        // After the 9 the caret stands at 1, so a start of 0 shows that this click moved it.
        QTest::mouseClick(number, Qt::LeftButton, {}, QPoint(2, number->height() / 2));
        EXPECT_EQ(boxes().Number.selLength(), 0);
        EXPECT_EQ(boxes().Number.selStart(), 0) << "a click into the focused box places the caret";
    }
    // A press that selected nothing (no handler) places the caret as always.
    boxes().Number.GotFocus.clear();
    // The last case's handler is still in place and would write and select its default again.
    boxes().Name.LostFocus.clear();
    boxes().Number.setText("250");
    app.dispatch([&] { boxes().Name.setFocus(); });
    QTest::mouseClick(number, Qt::LeftButton, {}, QPoint(2, number->height() / 2));
    EXPECT_EQ(boxes().Number.selLength(), 0);
    EXPECT_EQ(boxes().Number.selStart(), 0);
}
