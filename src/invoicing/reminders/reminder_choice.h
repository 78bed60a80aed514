// The output choices of a reminder ("Skriv Ut - Påminnelse", Form3b) and a
// collection notice ("Skriv Ut - Inkassovarsel", Form3c), opened by "Skriv
// Ut - Mer": "Vanlig" opens the ordinary window (Form83, Form85), "Email"
// its e-mail twin (Form83a, Form85a) and closes the other e-mail windows of
// the suite, so that one is open at a time.
//
// Either button presets the window it opens from the company settings: the
// payment days when they are more than 14 (with the due date worked out
// again), the page layout, and the company the document is printed from;
// then it places the window above the middle of the screen and closes the
// choice. A window already open comes to the front with what the user typed,
// and only these presets are written again.
#pragma once

#include "invoicing/output/output_choice.h"

namespace zk::invoicing {

class ReminderDialog;

class ReminderChoice : public OutputChoice {
protected:
    ReminderChoice(forms::Application& app, std::string name, const std::string& caption);

    // Presets the window that was shown and closes the choice.
    void preset(ReminderDialog& dialog);
};

class Form3b : public ReminderChoice {
public:
    explicit Form3b(forms::Application& app);
};

class Form3c : public ReminderChoice {
public:
    explicit Form3c(forms::Application& app);
};

} // namespace zk::invoicing
