// What a window shows that it read by statements of its own rather than
// through a data control (the calculation module's windows keep the rows
// they show and write back, costing/shown_rows.h). When this program has put
// files anew in place (a restore, a takeover) its data controls read them
// again (rereadAll, data_control.h), and such a window reads what it shows
// again too: what it shows and writes back is then the file in place, not
// the rows of the file replaced, which another program's change would
// otherwise seem to have changed.
//
//     class Form515 : public forms::Form {
//         ...
//         data::ShownByStatements shownByStatements_{*this, [this] { visLagradEfterByte(); }};
//     };
#pragma once

#include <functional>

namespace zk::forms {
class Application;
class Form;
} // namespace zk::forms

namespace zk::data {

class ShownByStatements {
public:
    // For as long as it lives (a member of the window), `readAnew` runs
    // when the files were put anew in place while the window is loaded.
    ShownByStatements(forms::Form& window, std::function<void()> readAnew);
    ~ShownByStatements();
    ShownByStatements(const ShownByStatements&) = delete;
    ShownByStatements& operator=(const ShownByStatements&) = delete;

    // Every loaded window's, each apart: one that fails does not keep the
    // others from it.
    static void readAllAnew(forms::Application& app);

private:
    forms::Form* window_;
    std::function<void()> readAnew_;
};

} // namespace zk::data
