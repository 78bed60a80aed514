/*
 * Turns the outcome of a synchronisation run into a notice and clears up a half-made record after
 * a failed action. tellUnfinished() picks sentences from the RunWords it is given, lets reasonOf()
 * turn the stored exception into text, and has filled() put the values in. dropUnwritten() stands
 * apart from this and works on the data control alone.
 */
#include "followup/sync_notices.h"

#include "messages/message_windows.h"
#include "platform/system/errors.h"

#include <initializer_list>
#include <string_view>
#include <utility>

namespace zk::followup {

// The marks must be spelled as tellUnfinished() passes them: `failedAt` gets {name} and {reason},
// `failedAtStart` and `lost` get {reason}, `doneBefore` gets {n}. Other marks would be shown as
// they stand.
const RunWords kSwedishFetch{
    .failedCaption = "Överföringen avbröts",
    .failedAt = "Överföringen avbröts vid företaget {name}: {reason}",
    .failedAtStart = "Överföringen kunde inte göras: {reason}",
    .doneBefore = "{n} företag gicks igenom före det, och de som saknades i kundregistret har hämtats in. "
                  "Övriga har inte hämtats in.",
    .lost = "Ingenting av överföringen kunde sparas: {reason}",
    .nothingChanged = "Kundregistret är oförändrat.",
};

const RunWords kSwedishUpdateRegister{
    .failedCaption = "Uppdateringen avbröts",
    .failedAt = "Uppdateringen avbröts vid företaget {name}: {reason}",
    .failedAtStart = "Uppdateringen kunde inte göras: {reason}",
    .doneBefore = "{n} företag gicks igenom före det och har uppdaterats. Övriga är oförändrade.",
    .lost = "Ingenting av uppdateringen kunde sparas: {reason}",
    .nothingChanged = "Kundregistret är oförändrat.",
};

const RunWords kSwedishUpdateCards{
    .failedCaption = "Uppdateringen avbröts",
    .failedAt = "Uppdateringen avbröts vid företaget {name}: {reason}",
    .failedAtStart = "Uppdateringen kunde inte göras: {reason}",
    .doneBefore = "{n} företag gicks igenom före det och har uppdaterats. Övriga är oförändrade.",
    .lost = "Ingenting av uppdateringen kunde sparas: {reason}",
    .nothingChanged = "Kund Uppföljning är oförändrad.",
};

const RunWords kNorwegianUpdate{
    .failedCaption = "Oppdateringen ble avbrutt",
    .failedAt = "Oppdateringen ble avbrutt ved kunden {name}: {reason}",
    .failedAtStart = "Oppdateringen kunne ikke gjøres: {reason}",
    .doneBefore = "{n} kunder ble gjennomgått før det og er oppdatert. De øvrige er uendret.",
    .lost = "Ingenting av oppdateringen kunne lagres: {reason}",
    .nothingChanged = "Kunderegisteret er uendret.",
};

// Walks the text once and copies to `out`: "{n} kunder" with {n} = 3 gives "3 kunder". The index
// moves on only in `text`, so an inserted value is not searched for marks. At one place the first
// matching pair wins. A mark must not be empty, as it would match without moving the index.
std::string filled(const std::string& text, std::initializer_list<std::pair<const char*, std::string>> values)
{
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        bool replaced = false;
        for (const auto& [mark, value] : values) {
            const std::string_view m(mark);
            if (text.compare(i, m.size(), m) == 0) {
                out += value;
                i += m.size();
                replaced = true;
                break;
            }
        }
        if (!replaced)
            out += text[i++];
    }
    return out;
}

// The pointer must hold an exception, since rethrowing a null one is undefined; tellUnfinished()
// tests it first. Anything not derived from std::exception gets the text of error 0.
std::string reasonOf(const std::exception_ptr& failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        return userMessage(e);
    } catch (...) {
        return errorText(0);
    }
}

bool tellUnfinished(forms::Application& app, const StoredWalk& run, const RunWords& w)
{
    if (!run.failure)
        return false;
    const std::string n = std::to_string(run.walk.handled);
    const std::string reason = reasonOf(run.failure);
    // Tested before the counts: when the writes were lost, `handled` may be above 0 although
    // nothing was stored.
    if (run.lost) {
        messages::showMsgF54(app, w.failedCaption, filled(w.lost, {{"{reason}", reason}}), w.nothingChanged);
        return true;
    }
    if (run.failedAt.empty() && run.walk.handled == 0) {
        messages::showMsgF54(app, w.failedCaption, filled(w.failedAtStart, {{"{reason}", reason}}), w.nothingChanged);
        return true;
    }
    // With handled = 12 the second sentence says that 12 were gone through; with 0 it says that
    // the register is unchanged, as the run ended on its first record.
    messages::showMsgF54(app, w.failedCaption,
                         filled(w.failedAt, {{"{name}", run.failedAt}, {"{reason}", reason}}),
                         run.walk.handled == 0 ? std::string(w.nothingChanged) : filled(w.doneBefore, {{"{n}", n}}));
    return true;
}

void dropUnwritten(data::DataControl& target)
{
    if (!target.isOpen())
        return;
    // The pending edit is cancelled first, so that updateControls() fills the controls from the
    // stored record.
    tryEach(
        [&] {
            if (target.recordset().editMode() != data::EditMode::None)
                target.recordset().cancelUpdate();
        },
        [&] { target.updateControls(); });
}

} // namespace zk::followup
