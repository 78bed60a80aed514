// The crossings between the model and Qt: caret positions of texts with
// CR LF and characters beyond 16 bits, file-dialog filters, keys.
#include "gui/conversions.h"
#include "gui/key_input.h"
#include "platform/forms/types.h"

#include <gtest/gtest.h>

using namespace zk;
using namespace zk::gui;

// Worked values go through the conversion functions, mostly as tables of cases with a trace that
// names the failing row. The caret table runs in both directions, so its rows must be pairs that
// lead back to each other; positions that cannot do so, past the end or inside a line break, are
// checked one way below it. Dates, fonts and colours are checked with single values.
TEST(Conversions, CaretPositionsCrossBetweenModelAndWidget)
{
    struct Case { const char* text; int model; int qt; const char* why; };
    const Case cases[] = {
        {"abc", 2, 2, "plain"},
        {"a\r\nb", 3, 2, "after a line break"},
        {"a\r\nb", 4, 3, "end after a line break"},
        {"\u00e5\u00e4\u00f6x", 3, 3, "Swedish letters are one character each"},
        {"\U0001F600x", 1, 2, "a character beyond 16 bits is two units in Qt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // In "a\r\nb" the model counts four characters and Qt three, so model 3 is Qt 2. With a
        // character beyond 16 bits it turns round: model 1 is Qt 2.
        EXPECT_EQ(qtPosition(c.text, c.model), c.qt);
        EXPECT_EQ(modelPosition(c.text, c.qt), c.model);
    }
    // Past the end clamps; between CR and LF is before the break.
    EXPECT_EQ(qtPosition("ab", 9), 2);
    EXPECT_EQ(modelPosition("ab", 9), 2);
    EXPECT_EQ(qtPosition("a\r\nb", 2), 1);
    EXPECT_EQ(displayText("a\r\nb"), QStringLiteral("a\nb"));
    // A lone LF gains its CR, while a CR LF already there is kept and not doubled.
    EXPECT_EQ(modelText(QStringLiteral("a\nb\r\nc")), "a\r\nb\r\nc");
}

TEST(Conversions, FileDialogFiltersAreWrittenAsQtReadsThem)
{
    // The model's form alternates description and patterns, split by bars. Qt wants the patterns
    // in brackets, spaces for semicolons, and two semicolons between entries. In the first case
    // the description already carries its patterns, which must not appear twice.
    struct Case { const char* original; const char* qt; };
    const Case cases[] = {
        {"Pictures (*.bmp;*.jpg;*.gif;*.png)|*.bmp;*.jpg;*.gif;*.png", "Pictures (*.bmp *.jpg *.gif *.png)"},
        {"Bilder|*.jpg|Alla filer|*.*", "Bilder (*.jpg);;Alla filer (*.*)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.original);
        EXPECT_EQ(fileDialogFilter(c.original), QString::fromUtf8(c.qt));
    }
}

TEST(Conversions, DateSerialsCountDaysFromTheEndOf1899)
{
    // Day 2 is 1 January 1900, which puts day 0 at 30 December 1899.
    EXPECT_EQ(dateFromSerial(2), QDate(1900, 1, 1));
    EXPECT_EQ(serialFromDate(QDate(2024, 2, 29)), 45351.0);
    // The fraction is the time of day, .75 being 18:00, and is dropped rather than rounded up to 1
    // March.
    EXPECT_EQ(dateFromSerial(45351.75), QDate(2024, 2, 29));
}

TEST(Conversions, OriginalFontsShowInTheInstalledFreeFonts)
{
    EXPECT_EQ(screenFontFamily("Arial"), QStringLiteral("Liberation Sans"));
    EXPECT_EQ(screenFontFamily("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    // Written in small letters to show that the case of the name does not matter.
    EXPECT_EQ(screenFontFamily("times new roman"), QStringLiteral("Liberation Serif"));
    QFont f = qfont({"Arial", 9.75, true, false, false});
    // Read as a fraction, since Qt's whole-number point size could not show that 9.75 was kept.
    EXPECT_DOUBLE_EQ(f.pointSizeF(), 9.75);
    EXPECT_TRUE(f.bold());
    EXPECT_EQ(qcolor(forms::rgb(168, 190, 255)), QColor(168, 190, 255));
}

TEST(KeyInput, KeysBecomeTextOrKeyCodes)
{
    namespace key = forms::key;
    using Kind = KeyInput::Kind;
    // Text cases fill typed and leave code and shift at 0, even for a capital letter; key cases do
    // the reverse. Ctrl with Alt and a printable "@" is still text, as AltGr gives it, but Ctrl+V
    // is a key although Qt supplies a control character. Backtab becomes Tab with the shift mask.
    struct Case { int qtKey; Qt::KeyboardModifiers mods; const char* text; Kind kind; int code; int shift; const char* typed; };
    const Case cases[] = {
        {Qt::Key_A, Qt::NoModifier, "a", Kind::Text, 0, 0, "a"},
        {Qt::Key_A, Qt::ShiftModifier, "A", Kind::Text, 0, 0, "A"},
        {Qt::Key_Aring, Qt::NoModifier, "\u00e5", Kind::Text, 0, 0, "\u00e5"},
        {Qt::Key_Space, Qt::NoModifier, " ", Kind::Text, 0, 0, " "},
        {Qt::Key_At, Qt::ControlModifier | Qt::AltModifier, "@", Kind::Text, 0, 0, "@"},
        {Qt::Key_Return, Qt::NoModifier, "\r", Kind::Key, key::Return, 0, ""},
        {Qt::Key_Enter, Qt::KeypadModifier, "\r", Kind::Key, key::Return, 0, ""},
        {Qt::Key_Escape, Qt::NoModifier, "\x1b", Kind::Key, key::Escape, 0, ""},
        {Qt::Key_Backspace, Qt::NoModifier, "\b", Kind::Key, key::Back, 0, ""},
        {Qt::Key_Tab, Qt::NoModifier, "\t", Kind::Key, key::Tab, 0, ""},
        {Qt::Key_Backtab, Qt::ShiftModifier, "", Kind::Key, key::Tab, key::ShiftMask, ""},
        {Qt::Key_Delete, Qt::NoModifier, "\x7f", Kind::Key, key::Delete, 0, ""},
        {Qt::Key_PageDown, Qt::NoModifier, "", Kind::Key, key::PageDown, 0, ""},
        {Qt::Key_F12, Qt::NoModifier, "", Kind::Key, key::F12, 0, ""},
        {Qt::Key_V, Qt::ControlModifier, "\x16", Kind::Key, key::V, key::CtrlMask, ""},
        {Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier, "\x03", Kind::Key, key::C, key::CtrlMask | key::ShiftMask, ""},
        {Qt::Key_Shift, Qt::ShiftModifier, "", Kind::Modifier, 0, 0, ""},
        {Qt::Key_Print, Qt::NoModifier, "", Kind::None, 0, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.qtKey);
        KeyInput in = keyInputFor(c.qtKey, c.mods, QString::fromUtf8(c.text));
        EXPECT_EQ(in.kind, c.kind);
        EXPECT_EQ(in.keyCode, c.code);
        EXPECT_EQ(in.shift, c.shift);
        EXPECT_EQ(in.text, c.typed);
    }
}
