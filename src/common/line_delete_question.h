// "Vill du Ta Bort ?": the question with which a line of an editor's open
// document is deleted, FormMsgF56 for the invoice editor and FormMsgF56a
// for the quote editor. The editor shows it when a line text is
// double-clicked and writes the row (0 to 17) into the hidden Label2; a
// later double click overwrites it, so "Ja" deletes the line clicked last.
//
// "Ja" empties the line, closes up the lines below it (deleteLine in
// common/document_lines.h), recalculates the document and closes; "Nej"
// closes and changes nothing. Nothing is stored here: the change reaches
// the file with the editor's next write of the open document. An editor
// closed while the question stayed open is left alone and not loaded again.
#pragma once

#include "platform/forms/application.h"

#include <string>

namespace zk::common {

class LineDeleteQuestion : public forms::Form {
public:
    forms::Label Label7{*this, "Label7"};               // the question
    forms::CommandButton Command2{*this, "Command2"};   // "Ja"
    forms::CommandButton Command1{*this, "Command1"};   // "Nej"
    forms::Label Label2{*this, "Label2"};               // hidden: the row to delete

protected:
    LineDeleteQuestion(forms::Application& app, std::string name);
    void Form_Load() override;
    // Deletes the line from the editor's document and recalculates it, when
    // the editor is loaded.
    virtual void deleteLine(int row) = 0;

private:
    void Command2_Click();
};

} // namespace zk::common
