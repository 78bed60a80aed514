// Conversions between the forms model and Qt: texts, caret positions,
// colours, fonts, dates and file-dialog filters.
//
// The model keeps texts in UTF-8 with CR LF line breaks and counts
// positions in characters, a CR LF as two; Qt counts UTF-16 units and a
// line break as one. Every caret and selection crossing between the two
// goes through qtPosition/modelPosition.
#pragma once

#include "platform/forms/types.h"

#include <QColor>
#include <QDate>
#include <QFont>
#include <QString>

#include <string>
#include <string_view>

namespace zk::gui {

QString qs(std::string_view utf8);
std::string utf8(const QString& s);

// The text as a widget shows it: each CR LF (and a lone CR) becomes "\n".
QString displayText(std::string_view modelText);
// A text from outside (the clipboard) with its line breaks as CR LF.
std::string modelText(const QString& shown);

// A caret position of the model text as a position in displayText, and
// back. A model position between CR and LF counts as before the break;
// positions past either end clamp.
int qtPosition(std::string_view modelText, int modelPosition);
int modelPosition(std::string_view modelText, int qtPosition);

QColor qcolor(forms::Color c);
// Alignment of a text box or label: 0 left, 1 right, 2 centre.
Qt::Alignment horizontalAlignment(int alignment);

// The screen font for a font of the model. The original's fonts map onto
// the free ones installed with the program: Arial, MS Sans Serif and Segoe
// UI onto Liberation Sans, Times New Roman onto Liberation Serif.
QFont qfont(const forms::Font& f);
QString screenFontFamily(const std::string& name);

// A mouse button as the model's mouse events number it: 1 left, 2 right,
// 4 middle.
int mouseButton(Qt::MouseButton b);

// Date serials: whole days since 1899-12-30.
QDate dateFromSerial(double serial);
double serialFromDate(QDate date);

// A file-dialog filter in the original form, "Pictures (*.bmp;*.jpg)|*.bmp;*.jpg",
// pairs of description and patterns separated by "|", as Qt writes it:
// "Pictures (*.bmp *.jpg)", filters separated by ";;".
QString fileDialogFilter(std::string_view filter);

} // namespace zk::gui
