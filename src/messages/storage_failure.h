// Failures of the disk and the data files told to the user by what happened:
// the disk is full, a folder cannot be written, a file cannot be read
// (zk::storageFailureText). A window that saves or copies data reports them
// here instead of its usual notice, which would blame what the user typed:
//
//     } catch (const std::exception& e) {
//         if (!messages::reportStorageFailure(app(), e, "Ändringar kan inte sparas", kKeptInWindow))
//             app().show<messages::FormMsg2>();
//     }
#pragma once

#include "messages/message_windows.h"

#include <exception>
#include <string>

namespace zk::messages {

// The storage failure's text ("Disken är full."), or "" when e is no such
// failure.
std::string storageFailureText(const std::exception& e);

// Shows FormMsgF54 with the caption, the failure's text and then line2;
// false, and nothing shown, when e is no storage failure.
bool reportStorageFailure(forms::Application& app, const std::exception& e, const std::string& caption,
                          const std::string& line2);

} // namespace zk::messages
