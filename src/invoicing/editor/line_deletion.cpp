/*
 * Deletes a row of the open invoice through the shared line rules, then recalculates it.
 */
#include "invoicing/editor/line_deletion.h"

#include "invoicing/editor/invoice_editor.h"
#include "messages/notice_look.h"
#include "platform/forms/window_registry.h"

namespace zk::invoicing {

FormMsgF56::FormMsgF56(forms::Application& app) : LineDeleteQuestion(app, "FormMsgF56")
{
    messages::placeLabel(Label3, 120, 1680, 1335, 375, "");
    Label3.setVisible(false);
}

void FormMsgF56::deleteLine(int row)
{
    // Touching a closed editor would load it on the first record and delete that document's row.
    if (!app().isLoaded<Form5>())
        return;
    Form5& editor = app().form<Form5>();
    common::deleteLine(editor.lines(), row);
    // lines() carries no document totals, so they are recomputed here.
    editor.regne();
}

ZK_WINDOW(FormMsgF56);

} // namespace zk::invoicing
