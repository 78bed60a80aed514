/*
 * Shows the model's message, input, printer and file dialogs with Qt widgets and translates the
 * answers back into the model's types. Each dialog method of QtDialogs builds a dialog under
 * owner(), runs it with exec, which returns once the dialog is closed, and converts the result.
 * PrinterDialog keeps its state in its widgets, and choice() reads them once the dialog has been
 * accepted.
 */
#include "gui/qt_dialogs.h"

#include "gui/conversions.h"
#include "platform/forms/types.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QSpacerItem>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrinterInfo>
#include <QPushButton>
#include <QSpinBox>

namespace zk::gui {

namespace mb = forms::mb;

namespace {

// The icon sits in bits 4 to 6 of buttons, apart from the button set in the low three bits, so one
// number carries both.
QMessageBox::Icon iconFor(int buttons)
{
    switch (buttons & 0x70) {
    case mb::Critical: return QMessageBox::Critical;
    case mb::Question: return QMessageBox::Question;
    case mb::Exclamation: return QMessageBox::Warning;
    case mb::Information: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

} // namespace

// The owner is asked for anew at each dialog, so it can follow the window in use; a null answer
// falls back to the active window, which may be null too.
QWidget* QtDialogs::owner() const
{
    QWidget* w = owner_ ? owner_() : nullptr;
    return w ? w : QApplication::activeWindow();
}

int QtDialogs::messageBox(const std::string& prompt, int buttons, const std::string& title)
{
    QMessageBox box(owner());
    box.setWindowTitle(qs(title));
    box.setTextFormat(Qt::PlainText);
    box.setText(displayText(prompt));
    box.setIcon(iconFor(buttons));
    box.setWindowModality(Qt::ApplicationModal);

    // Pairs each button with the model's answer, because exec gives no usable code for buttons
    // added with their own text; clickedButton is compared with these afterwards.
    struct Choice { QPushButton* button; int answer; };
    std::vector<Choice> choices;
    auto add = [&](const char* text, QMessageBox::ButtonRole role, int answer) {
        choices.push_back({box.addButton(QString::fromUtf8(text), role), answer});
    };
    switch (buttons & 7) {
    case mb::OKCancel:
        add("OK", QMessageBox::AcceptRole, mb::OK);
        add("Avbryt", QMessageBox::RejectRole, mb::Cancel);
        break;
    case mb::YesNoCancel:
        add("Ja", QMessageBox::YesRole, mb::Yes);
        add("Nej", QMessageBox::NoRole, mb::No);
        add("Avbryt", QMessageBox::RejectRole, mb::Cancel);
        break;
    case mb::YesNo:
        add("Ja", QMessageBox::YesRole, mb::Yes);
        add("Nej", QMessageBox::NoRole, mb::No);
        break;
    default:
        add("OK", QMessageBox::AcceptRole, mb::OK);
        break;
    }
    // With mb::YesNo and DefaultButton2, index 1 makes Nej the default. A box with one button
    // ignores the flag, so the index stays in range.
    std::size_t preferred = (buttons & mb::DefaultButton2) && choices.size() > 1 ? 1 : 0;
    box.setDefaultButton(choices[preferred].button);
    if (choices.size() == 1)
        box.setEscapeButton(choices[0].button);
    else if ((buttons & 7) != mb::YesNo)
        box.setEscapeButton(choices.back().button);     // Cancel

    // The box is at least as wide as its title, as the system's boxes are.
    if (auto* grid = dynamic_cast<QGridLayout*>(box.layout())) {
        int titleWidth = box.fontMetrics().horizontalAdvance(box.windowTitle()) + 120;
        // A spacer without height, in a new row across all columns, forces the width: a title 200
        // pixels wide asks for at least 320.
        grid->addItem(new QSpacerItem(titleWidth, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0,
                      1, grid->columnCount());
    }
    box.exec();
    for (const Choice& c : choices) {
        if (box.clickedButton() == c.button)
            return c.answer;
    }
    // Closed without a button: what Esc would have answered.
    return (buttons & 7) == mb::YesNo ? mb::No : choices.back().answer;
}

// Cancel returns an empty string, the same as accepting an empty field, so a caller cannot tell
// the two apart.
std::string QtDialogs::inputBox(const std::string& prompt, const std::string& title, const std::string& defaultText)
{
    QInputDialog dialog(owner());
    dialog.setWindowTitle(qs(title));
    dialog.setLabelText(displayText(prompt));
    dialog.setTextValue(qs(defaultText));
    dialog.setOkButtonText(QStringLiteral("OK"));
    dialog.setCancelButtonText(QStringLiteral("Avbryt"));
    dialog.setWindowModality(Qt::ApplicationModal);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return utf8(dialog.textValue());
}

forms::PrinterChoice QtDialogs::showPrinter(const forms::PrinterChoice& current)
{
    PrinterDialog dialog(current, QPrinterInfo::availablePrinterNames(), owner());
    if (dialog.exec() != QDialog::Accepted) {
        // Cancelling keeps the printer, copies and PDF file of current and changes the flag alone.
        forms::PrinterChoice cancelled = current;
        cancelled.cancelled = true;
        return cancelled;
    }
    return dialog.choice();
}

std::unique_ptr<QFileDialog> openDialog(const std::string& filter, QWidget* parent)
{
    auto dialog = std::make_unique<QFileDialog>(parent, QStringLiteral("Öppna"), QDir::homePath(),
                                                fileDialogFilter(filter));
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setWindowModality(Qt::ApplicationModal);
    return dialog;
}

// Cancelling returns nothing. The dialog lets the user pick one existing file, so the first
// selected entry is the answer.
std::optional<std::string> QtDialogs::showOpen(const std::string& filter)
{
    auto dialog = openDialog(filter, owner());
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return std::nullopt;
    return utf8(dialog->selectedFiles().constFirst());
}

// ------------------------------------------------------------- printer dialog

PrinterDialog::PrinterDialog(const forms::PrinterChoice& current, const QStringList& printers, QWidget* parent)
    : QDialog(parent), printer_(new QComboBox(this)), copies_(new QSpinBox(this)), pdfFile_(new QLineEdit(this))
{
    setWindowTitle(QStringLiteral("Skriv ut"));
    setWindowModality(Qt::ApplicationModal);

    printer_->addItem(pdfDestination());
    printer_->addItems(printers);
    int index = printer_->findText(qs(current.printer));
    // The PDF entry was added first, so index 0 exists even without printers; a name that is not
    // in the list selects it.
    printer_->setCurrentIndex(index >= 0 ? index : 0);

    // Wide enough for the whole path of the PDF file that will be written.
    setMinimumWidth(560);
    // The range comes before the value, since a QSpinBox starts with a maximum of 99 and would cut
    // a larger count. A count of 0 becomes 1, and 1500 becomes 999.
    copies_->setRange(1, 999);
    copies_->setValue(std::max(1, current.copies));
    pdfFile_->setText(qs(current.pdfFile));
    // Shows the start of a long path instead of its end.
    pdfFile_->setCursorPosition(0);

    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QStringLiteral("Avbryt"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* form = new QFormLayout(this);
    form->addRow(QStringLiteral("Skrivare:"), printer_);
    form->addRow(QStringLiteral("PDF-filens namn:"), pdfFile_);
    form->addRow(QStringLiteral("Antal exemplar:"), copies_);
    form->addRow(buttons);

    connect(printer_, &QComboBox::currentIndexChanged, this, [this] { destinationChosen(); });
    // The signal was connected after the initial selection, so the file field's first state is set
    // by this direct call.
    destinationChosen();
}

void PrinterDialog::destinationChosen() { pdfFile_->setEnabled(printer_->currentText() == pdfDestination()); }

// For a system printer pdfFile keeps its default, even though the disabled field may still show a
// path.
forms::PrinterChoice PrinterDialog::choice() const
{
    forms::PrinterChoice c;
    c.printer = utf8(printer_->currentText());
    if (c.printer == utf8(pdfDestination()))
        c.pdfFile = utf8(pdfFile_->text().trimmed());
    c.copies = copies_->value();
    c.cancelled = false;
    return c;
}

} // namespace zk::gui
