// Entry in the 18 quote lines, by the line rules both editors share
// (common/document_lines.h), with the quote's own codes for the notices and
// its own delete question.
#include "quotes/quote_editor.h"

namespace zk::quotes {

void Form3005::wireLines()
{
    common::wireLineEntry(lines(), {.codePrefix = "3005-",
                                    .textCode = "3005-G",
                                    .shortcuts = &ctrlKeys_,
                                    .recalculate = [this] { regne2(); },
                                    .askDelete = [this](int row) {
                                        FormMsgF56a& question = app().show<FormMsgF56a>();
                                        question.Label2.setCaption(std::to_string(row));
                                    }});
}

} // namespace zk::quotes
