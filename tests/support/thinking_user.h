// Scripted dialogs that answer a message box as a user does: after a
// moment, not within the same millisecond. The data layer looks for other
// programs' writes at most once a millisecond between reads; a question
// about another program's change, answered at once by a script, would
// otherwise be carried out on what was read before that change.
#pragma once

#include "platform/data/changed_elsewhere.h"
#include "platform/data/data_control.h"
#include "platform/forms/application.h"
#include "platform/forms/dialogs.h"
#include "platform/system/errors.h"

#include <chrono>
#include <deque>
#include <functional>
#include <string>
#include <thread>
#include <type_traits>
#include <utility>

namespace zk::test {

class ThinkingDialogs : public forms::ScriptedDialogs {
public:
    int messageBox(const std::string& prompt, int buttons, const std::string& title) override
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(3));
        const bool changedElsewhere = prompt.rfind(kChangedElsewhereText, 0) == 0 ||
                                      prompt.rfind(kRemovedElsewhereText, 0) == 0;
        if (changedElsewhere && whileAsked)
            std::exchange(whileAsked, {})();
        if (!ways.empty() && messageAnswers.empty()) {
            // The question of another program's change, answered by the way
            // on, whichever buttons the window offers it with.
            const bool threeWays = (buttons & 7) == forms::mb::YesNoCancel;
            const data::WayOn way = ways.front();
            ways.pop_front();
            messageAnswers.push_back(way == data::WayOn::StoredAsNew ? forms::mb::Yes
                                     : way == data::WayOn::Kept      ? (threeWays ? forms::mb::Cancel : forms::mb::No)
                                     : threeWays                     ? forms::mb::No
                                                                     : forms::mb::Yes);
        }
        return ScriptedDialogs::messageBox(prompt, buttons, title);
    }
    // The ways the next questions are answered by, when no answer is
    // scripted.
    std::deque<data::WayOn> ways;
    // What happens on the drive while the user thinks over the next
    // question of another program's change (the other program takes the
    // file, the disk fills): run once, before the question is answered.
    std::function<void()> whileAsked;
};

// Whether a bound window's data control asks the one question itself at a
// move and at the close box (its tellChangedElsewhere answers by the way
// on), so that its windows' tests of those can run.
inline constexpr bool kDataControlAsks =
    std::is_same_v<decltype(std::declval<data::DataControl&>().tellChangedElsewhere(std::declval<std::exception&>())),
                   data::WayOn>;

} // namespace zk::test
