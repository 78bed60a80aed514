// Entry in the 18 document lines, by the line rules both editors share
// (common/document_lines.h): the invoice editor's codes for the notices
// ("5-d" ... "5-a", "G"), its recalculation, and its delete question.
#include "invoicing/editor/invoice_editor.h"

#include "invoicing/editor/line_deletion.h"

namespace zk::invoicing {

void Form5::wireLines()
{
    common::wireLineEntry(lines(), {.codePrefix = "5-",
                                    .textCode = "G",
                                    .shortcuts = &ctrlKeys_,
                                    .recalculate = [this] { regne(); },
                                    .askDelete = [this](int row) {
                                        FormMsgF56& question = app().show<FormMsgF56>();
                                        question.Label2.setCaption(std::to_string(row));
                                    }});
}

} // namespace zk::invoicing
