// The desktop hand-over of the program: URLs open with the desktop's
// handler, programs start detached with an argument vector (no shell).
#pragma once

#include "platform/system/shell.h"

namespace zk::gui {

class DesktopShell : public sys::Shell {
public:
    bool openUrl(const std::string& url) override;
    bool startProgram(const std::string& program, const std::vector<std::string>& args) override;
};

} // namespace zk::gui
