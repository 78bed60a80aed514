// The real editor on a delivered installation, with an invoice of two lines
// typed in and recalculated, a scripted printer dialog and a recording
// printer: for printing through Form5::Fakt as the print dialogs do.
#pragma once

#include "invoicing/editor/editor_fixture.h"
#include "platform/printing/printer.h"
#include "print_fixture.h"

#include <memory>
#include <string>
#include <vector>

namespace zk::test {

class EditorPrintTest : public EditorTest {
protected:
    EditorPrintTest()
    {
        invoicing::Form5& e = openEditor();
        e.Text1.setText("Kund AB");
        e.Text2.setText("Kundvägen 1");
        e.Text4.setText("123 45");
        e.Text11.setText("Kundby");
        e.Text17.setText("O");
        e.Text5.setText("");
        fillLines({{"Konsulttimmar", "10", "850", "", "25"}, {"Kabel 5 m", "2,5", "149,50", "10", "25"}});
        e.regne();
        e.Label30.setCaption("1");
    }
    void answerPrinter(int copies, bool cancel = false)
    {
        forms::PrinterChoice choice;
        choice.printer = "PDF";
        choice.copies = copies;
        choice.cancelled = cancel;
        dialogs->printerAnswers.push_back(choice);
    }
    std::vector<std::string> messages()
    {
        std::vector<std::string> out;
        for (const auto& m : dialogs->messages)
            out.push_back(m.prompt);
        return out;
    }
    std::shared_ptr<printing::RecordingSink>& sink = printed;
};

} // namespace zk::test
