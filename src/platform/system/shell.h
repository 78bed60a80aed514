// Handing things to the desktop: mail links and starting programs. The
// program installs the real desktop backend; tests install a recorder.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace zk::sys {

class Shell {
public:
    virtual ~Shell() = default;
    // Opens a URL (mailto:, https:) with the desktop's handler; false when
    // none took it.
    virtual bool openUrl(const std::string& url) = 0;
    // Starts a program with an argument vector (no shell), not waited for;
    // false when it could not start.
    virtual bool startProgram(const std::string& program, const std::vector<std::string>& args) = 0;
};

Shell& shell();
void setShell(std::shared_ptr<Shell> s);

// Records every call; used by tests and as the default until the front end
// installs the desktop backend.
class RecordingShell : public Shell {
public:
    bool openUrl(const std::string& url) override { urls.push_back(url); return answer; }
    bool startProgram(const std::string& program, const std::vector<std::string>& args) override
    {
        programs.push_back(program);
        arguments.push_back(args);
        return answer;
    }
    std::vector<std::string> urls;
    std::vector<std::string> programs;
    std::vector<std::vector<std::string>> arguments;
    bool answer = true;
};

// "mailto:" address "?subject=" subject "&body=" body, with address, subject
// and body percent-encoded as UTF-8, so no text can add recipients or
// headers. A CR LF in the body becomes "%0D%0A".
// An address that is not one plain address (see isPlainMailAddress) is left
// out, so the mail program opens without a recipient.
std::string mailtoLink(const std::string& address, const std::string& subject, const std::string& body);

// One plain address such as "namn@firma.se" (blanks around allowed): one
// "@" with text on both sides, and no blank, control character or sign that
// could name a second address or a display name (, ; < > " ( ) [ ] \ :).
bool isPlainMailAddress(const std::string& address);

} // namespace zk::sys
