// Scripted dialogs that answer a message box as a user does: after a
// moment, not within the same millisecond. The data layer looks for other
// programs' writes at most once a millisecond between reads; a question
// about another program's change, answered at once by a script, would
// otherwise be carried out on what was read before that change.
#pragma once

#include "platform/forms/dialogs.h"

#include <chrono>
#include <string>
#include <thread>

namespace zk::test {

class ThinkingDialogs : public forms::ScriptedDialogs {
public:
    int messageBox(const std::string& prompt, int buttons, const std::string& title) override
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(3));
        return ScriptedDialogs::messageBox(prompt, buttons, title);
    }
};

} // namespace zk::test
