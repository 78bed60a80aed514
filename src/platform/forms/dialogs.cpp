/*
 * Each dialog records what it was asked, then takes the front answer off its own queue. With an
 * empty queue it falls back to a fixed reply, so a script need only list the answers that matter.
 */
#include "platform/forms/dialogs.h"

#include "platform/forms/types.h"

namespace zk::forms {

int ScriptedDialogs::messageBox(const std::string& prompt, int buttons, const std::string& title)
{
    messages.push_back({prompt, buttons, title});
    if (!messageAnswers.empty()) {
        int a = messageAnswers.front();
        messageAnswers.pop_front();
        return a;
    }
    // The low three bits carry the button set; the default-button flag is tested apart from them.
    // YesNo with DefaultButton2 answers No, without it Yes.
    int kind = buttons & 7;
    bool second = (buttons & mb::DefaultButton2) != 0;
    switch (kind) {
    case mb::YesNo:
    case mb::YesNoCancel:
        return second ? mb::No : mb::Yes;
    case mb::OKCancel:
        return second ? mb::Cancel : mb::OK;
    default:
        return mb::OK;
    }
}

std::string ScriptedDialogs::inputBox(const std::string& prompt, const std::string&, const std::string&)
{
    inputPrompts.push_back(prompt);
    if (inputAnswers.empty())
        return {};
    std::string a = inputAnswers.front();
    inputAnswers.pop_front();
    return a;
}

PrinterChoice ScriptedDialogs::showPrinter(const PrinterChoice& current)
{
    ++printerDialogs;
    printerOffers.push_back(current);
    if (printerAnswers.empty()) {
        // Unscripted, the offer is accepted as it stands, copies and pdfFile included; only an
        // empty printer name is filled in.
        PrinterChoice c = current;
        if (c.printer.empty())
            c.printer = "PDF";
        c.cancelled = false;
        return c;
    }
    PrinterChoice c = printerAnswers.front();
    printerAnswers.pop_front();
    return c;
}

std::optional<std::string> ScriptedDialogs::showOpen(const std::string& filter)
{
    openFilters.push_back(filter);
    if (openAnswers.empty())
        return std::nullopt;
    // An entry may itself be nullopt, which scripts a Cancel.
    auto a = openAnswers.front();
    openAnswers.pop_front();
    return a;
}

} // namespace zk::forms
