// The blocking system dialogs: message box, input box, printer dialog and
// file-open dialog. The program installs Qt dialogs; tests install
// ScriptedDialogs, which answers from a script and records every prompt.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace zk::forms {

// What the printer dialog returns.
struct PrinterChoice {
    std::string printer;      // a system printer's name, or "PDF"
    std::string pdfFile;      // file name for the PDF destination
    int copies = 1;
    bool cancelled = false;
};

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // Buttons and answers as in namespace mb. The title is never empty here:
    // the Application puts its own title in when the caller gives none.
    virtual int messageBox(const std::string& prompt, int buttons, const std::string& title) = 0;
    // The typed text, or "" on Cancel.
    virtual std::string inputBox(const std::string& prompt, const std::string& title,
                                 const std::string& defaultText) = 0;
    virtual PrinterChoice showPrinter(const PrinterChoice& current) = 0;
    // A chosen file's full path, or nothing on Cancel.
    virtual std::optional<std::string> showOpen(const std::string& filter) = 0;
};

// Scripted answers for tests. An unscripted message box answers OK (or the
// default button); an unscripted printer dialog answers one copy to "PDF".
class ScriptedDialogs : public Dialogs {
public:
    struct Shown {
        std::string prompt;
        int buttons;
        std::string title;
    };
    int messageBox(const std::string& prompt, int buttons, const std::string& title) override;
    std::string inputBox(const std::string& prompt, const std::string& title,
                         const std::string& defaultText) override;
    PrinterChoice showPrinter(const PrinterChoice& current) override;
    std::optional<std::string> showOpen(const std::string& filter) override;

    std::deque<int> messageAnswers;
    std::deque<std::string> inputAnswers;
    std::deque<PrinterChoice> printerAnswers;
    std::deque<std::optional<std::string>> openAnswers;

    std::vector<Shown> messages;
    std::vector<std::string> inputPrompts;
    int printerDialogs = 0;
    std::vector<PrinterChoice> printerOffers;   // what each printer dialog offered
    std::vector<std::string> openFilters;
};

} // namespace zk::forms
