// The system dialogs of the program as Qt dialogs: message box, input box,
// printer dialog and file-open dialog. Each is application-modal and blocks
// until answered, as the original's did; the windows of the program take
// no input meanwhile. Each is owned by the window the owner function names
// when it opens (the program's: FrontEnd::dialogOwner), so that it opens
// and stays above that window; without one, by Qt's active window.
#pragma once

#include "platform/forms/dialogs.h"

#include <QDialog>

#include <functional>
#include <memory>

class QComboBox;
class QFileDialog;
class QLineEdit;
class QSpinBox;

namespace zk::gui {

class QtDialogs : public forms::Dialogs {
public:
    QtDialogs() = default;
    explicit QtDialogs(std::function<QWidget*()> owner) : owner_(std::move(owner)) {}

    int messageBox(const std::string& prompt, int buttons, const std::string& title) override;
    std::string inputBox(const std::string& prompt, const std::string& title,
                         const std::string& defaultText) override;
    forms::PrinterChoice showPrinter(const forms::PrinterChoice& current) override;
    std::optional<std::string> showOpen(const std::string& filter) override;

private:
    QWidget* owner() const;
    std::function<QWidget*()> owner_;
};

// The file-open dialog: titled "Öppna", opening in the user's home folder.
std::unique_ptr<QFileDialog> openDialog(const std::string& filter, QWidget* parent = nullptr);

// The printer dialog: the PDF destination with the whole path of the file
// that will be written, or one of the system's printers, and the number of
// copies.
class PrinterDialog : public QDialog {
public:
    PrinterDialog(const forms::PrinterChoice& current, const QStringList& printers, QWidget* parent = nullptr);
    forms::PrinterChoice choice() const;

    static QString pdfDestination() { return QStringLiteral("PDF"); }

private:
    void destinationChosen();

    QComboBox* printer_;
    QSpinBox* copies_;
    QLineEdit* pdfFile_;
};

} // namespace zk::gui
