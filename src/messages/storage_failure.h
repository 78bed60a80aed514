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

// The storage failure's text ("Disken är full."; a file that cannot be
// opened, written or read named: "Databasfilen … kan inte öppnas."), or ""
// when e is no such failure.
std::string storageFailureText(const std::exception& e);

// Shows FormMsgF54 with the caption, the failure's text and then line2;
// false, and nothing shown, when e is no storage failure.
bool reportStorageFailure(forms::Application& app, const std::exception& e, const std::string& caption,
                          const std::string& line2);

// The words of a save that a storage failure stopped: nothing of what was
// typed is lost, and the next try saves it.
inline constexpr const char* kChangesNotSaved = "Ändringar kan inte sparas";
inline constexpr const char* kChangesKept = "Ändringarna finns kvar i fönstret och sparas när du försöker igen.";
// The same for a record another program changed or deleted since the window
// read it (err::ChangedElsewhere, told with its own text): trying again
// does not store it.
inline constexpr const char* kChangedElsewhereKept = "Det du har skrivit finns kvar i fönstret men är inte sparat.";

// A save's failure told as what it is, for the windows whose usual notice
// of a failed save blames the length of the fields: the failure being
// handled (call it inside the catch block), or an error number (a data
// control's Error event, whose message, naming the file, it shows). True,
// and FormMsgF54 shown with the words
// above, for a storage failure; false, and nothing shown, otherwise.
//
//     } catch (const std::exception&) {
//         if (!messages::reportSaveFailure(app()))
//             app().show<messages::FormMsgF5>();
//     }
bool reportSaveFailure(forms::Application& app);
bool reportSaveFailure(forms::Application& app, int errorNumber);
// The notice of a failed document save: the failure being handled as it
// is when it is a storage failure, else FormMsgF5.
void showSaveFailure(forms::Application& app);

} // namespace zk::messages
