// The step every upgrade confirmation's "Fortsätt" takes: the windows over
// the files the upgrade replaces are all asked first, so that a value one
// cannot write stops it before anything closes; then the next window is
// shown, the listed windows close (those not loaded are passed over), and
// the confirmation itself closes. A record that still cannot be written as
// they close is told once they are all closed.
//
//     Command1.Click.set([this] {
//         upgrade::continueUpgrade(*this, closedWindows(), [this] { app().show<Form545b>(); });
//     });
#pragma once

#include "platform/forms/application.h"

#include <functional>
#include <string>
#include <vector>

namespace zk::upgrade {

void continueUpgrade(forms::Form& confirmation, const std::vector<std::string>& closed,
                     const std::function<void()>& showNext);

} // namespace zk::upgrade
