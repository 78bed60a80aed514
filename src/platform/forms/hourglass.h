// The hourglass pointer while a piece of work runs in one handler: set when
// the Hourglass is made, the default pointer back when it ends, also when an
// error ends the work.
//
//     forms::Hourglass hourglass(app());
//     ...the run...
#pragma once

#include "platform/forms/application.h"

namespace zk::forms {

class Hourglass {
public:
    explicit Hourglass(Application& app) : app_(app) { app_.setMousePointer(kPointerHourglass); }
    ~Hourglass() { app_.setMousePointer(kPointerDefault); }
    Hourglass(const Hourglass&) = delete;
    Hourglass& operator=(const Hourglass&) = delete;

private:
    Application& app_;
};

} // namespace zk::forms
