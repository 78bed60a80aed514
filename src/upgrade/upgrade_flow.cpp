/*
 * Runs the step in order: ask, show, close, report; a refusal returns before showNext or any close
 * runs.
 */
#include "upgrade/upgrade_flow.h"

#include "app/menu_actions.h"

namespace zk::upgrade {

void continueUpgrade(forms::Form& confirmation, const std::vector<std::string>& closed,
                     const std::function<void()>& showNext)
{
    forms::Application& program = confirmation.app();
    if (!program.mayUnloadAll(closed))
        return;
    showNext();
    app::WindowCloser closing(program);
    for (const std::string& name : closed)
        closing.close(name);
    // Closed apart from the list, after showNext has used it.
    closing.close(confirmation);
    closing.reportFirstFailure();
}

} // namespace zk::upgrade
