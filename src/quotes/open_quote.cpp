#include "quotes/open_quote.h"

#include "messages/message_windows.h"
#include "quotes/quote_editor.h"

#include <string>

namespace zk::quotes {

bool visTilbud(forms::Application& app, std::int32_t number)
{
    auto& editor = app.show<Form3005>();
    if (!editor.Data1.writeBeforeLeaving())
        return false;   // the editor shows the field its quote cannot keep
    if (editor.hentTilbud(number))
        return true;
    messages::showMsgF52(app, "Offertnumret finns inte", "Det finns ingen offert med nummer " + std::to_string(number) + ".");
    return false;
}

} // namespace zk::quotes
