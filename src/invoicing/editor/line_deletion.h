// "Vill du Ta Bort ?": the question with which a line of the open document
// is deleted. The editor shows it when a line text is double-clicked and
// writes the row (0 to 17) into the hidden Label2; a later double click
// overwrites it, so "Ja" deletes the line clicked last.
//
// "Ja" empties the line, moves every block of filled lines that has an empty
// line directly above it up by one place (one pass, so a gap between two
// blocks stays), recalculates and closes. "Nej" closes and changes nothing.
// Nothing is stored here: the change reaches fakt with the editor's next
// write of the open document.
#pragma once

#include "platform/forms/application.h"

namespace zk::invoicing {

class FormMsgF56 : public forms::Form {
public:
    explicit FormMsgF56(forms::Application& app);

    forms::Label Label7{*this, "Label7"};     // the question
    forms::CommandButton Command2{*this, "Command2"};   // "Ja"
    forms::CommandButton Command1{*this, "Command1"};   // "Nej"
    forms::Label Label2{*this, "Label2"};     // hidden: the row to delete
    forms::Label Label3{*this, "Label3"};     // hidden, not used

protected:
    void Form_Load() override;

private:
    void Command2_Click();
};

} // namespace zk::invoicing
