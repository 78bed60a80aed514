/*
 * Converts between the model's values and Qt's: text, caret positions, colours, fonts, mouse
 * buttons, day serials and file filters. The functions keep no changing state and can be called in
 * any order. The text functions belong together: displayText turns each CR LF into one LF, and the
 * two position functions count that pair as one break, so carets match the shown text.
 */
#include "gui/conversions.h"

#include "platform/system/text.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace zk::gui {

QString qs(std::string_view utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }

std::string utf8(const QString& s) { return s.toStdString(); }

QString displayText(std::string_view modelText)
{
    QString out = qs(modelText);
    // Pairs go first; replacing single CRs before them would turn one CR LF into two breaks.
    out.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    out.replace(QChar('\r'), QChar('\n'));
    return out;
}

std::string modelText(const QString& shown)
{
    QString s = shown;
    // Everything is brought to LF before LF becomes CR LF, or a pair already there would end up as
    // CR CR LF.
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.replace(QChar('\r'), QChar('\n'));
    s.replace(QChar('\n'), QStringLiteral("\r\n"));
    return utf8(s);
}

namespace {

// Qt units taken by one model character.
int unitsOf(char32_t c) { return c > 0xFFFF ? 2 : 1; }

} // namespace

// Counts the UTF-16 units before a model position, which is clamped to the text. In "a\r\nb"
// position 3 gives 2, and position 2, between CR and LF, gives 1, just before the break. A
// character above 0xFFFF adds 2.
int qtPosition(std::string_view modelText, int modelPosition)
{
    std::u32string chars = text::toU32(modelText);
    int n = static_cast<int>(chars.size());
    int target = std::clamp(modelPosition, 0, n);
    int qt = 0;
    for (int i = 0; i < target; ++i) {
        bool crBeforeLf = chars[i] == U'\r' && i + 1 < n && chars[i + 1] == U'\n';
        if (crBeforeLf)
            continue;       // the pair is one break; it counts at its LF
        qt += unitsOf(chars[i]);
    }
    return qt;
}

// Walks forward until enough Qt units are passed, stepping over CR LF as a whole: in "a\r\nb" Qt
// position 2 gives 3. A position inside a surrogate pair ends after that character, and one past
// the end gives the text's length.
int modelPosition(std::string_view modelText, int qtPosition)
{
    std::u32string chars = text::toU32(modelText);
    int n = static_cast<int>(chars.size());
    int qt = 0, i = 0;
    while (i < n && qt < qtPosition) {
        bool pair = chars[i] == U'\r' && i + 1 < n && chars[i + 1] == U'\n';
        qt += unitsOf(chars[i]);
        i += pair ? 2 : 1;
    }
    return i;
}

QColor qcolor(forms::Color c) { return QColor(forms::red(c), forms::green(c), forms::blue(c)); }

Qt::Alignment horizontalAlignment(int alignment)
{
    switch (alignment) {
    case 1: return Qt::AlignRight;
    case 2: return Qt::AlignHCenter;
    default: return Qt::AlignLeft;
    }
}

QString screenFontFamily(const std::string& name)
{
    // The trimmed, lower-case key serves only the comparison; a name not listed is passed on as it
    // was given.
    std::string key = text::lower(text::trim(name));
    if (key == "times new roman" || key == "times")
        return QStringLiteral("Liberation Serif");
    if (key == "courier new" || key == "courier")
        return QStringLiteral("Liberation Mono");
    if (key.empty() || key == "arial" || key == "ms sans serif" || key == "segoe ui" ||
        key == "tahoma" || key == "verdana")
        return QStringLiteral("Liberation Sans");
    return qs(name);
}

QFont qfont(const forms::Font& f)
{
    QFont font(screenFontFamily(f.name));
    font.setStyleHint(QFont::SansSerif);
    // Qt needs a point size above zero, so a missing or negative size falls back to 8.25.
    font.setPointSizeF(f.size > 0 ? f.size : 8.25);
    font.setBold(f.bold);
    font.setItalic(f.italic);
    font.setUnderline(f.underline);
    return font;
}

namespace {
// Day 0 of the serials, so serial 2 is 1 January 1900.
const QDate kDayZero(1899, 12, 30);
}

int mouseButton(Qt::MouseButton b)
{
    switch (b) {
    case Qt::RightButton: return 2;
    case Qt::MiddleButton: return 4;
    // The left button and any button not listed count as 1.
    default: return 1;
    }
}

// The fraction, a time of day, is dropped: 2.75 gives the same date as 2.
QDate dateFromSerial(double serial) { return kDayZero.addDays(static_cast<qint64>(std::floor(serial))); }

// An invalid date gives 0, because daysTo returns 0 for it.
double serialFromDate(QDate date) { return static_cast<double>(kDayZero.daysTo(date)); }

// Turns "Text (*.txt)|*.txt;*.log|All|*.*" into "Text (*.txt *.log);;All (*.*)", reading
// descriptions and patterns in pairs.
QString fileDialogFilter(std::string_view filter)
{
    QStringList parts = qs(filter).split(QChar('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts[i].trimmed();
        // The description may name the patterns itself; Qt reads the last
        // parenthesised group as the patterns, so it is written anew.
        qsizetype open = description.lastIndexOf(QChar('('));
        // A description that is nothing but a parenthesised group is kept, as cutting it would
        // leave no text.
        if (open > 0 && description.endsWith(QChar(')')))
            description = description.left(open).trimmed();
        QStringList patterns = parts[i + 1].split(QChar(';'), Qt::SkipEmptyParts);
        for (QString& p : patterns)
            p = p.trimmed();
        filters << description + QStringLiteral(" (") + patterns.join(QChar(' ')) + QChar(')');
    }
    // An odd count leaves one part without a partner; it is added as it stands unless blank, so a
    // trailing "|" adds no filter.
    if (parts.size() % 2 == 1 && !parts.back().trimmed().isEmpty())
        filters << parts.back().trimmed();      // a lone pattern list
    return filters.join(QStringLiteral(";;"));
}

} // namespace zk::gui
