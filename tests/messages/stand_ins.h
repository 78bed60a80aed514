// Small windows with the names and controls of the windows the notices act
// on: the notices reach a window only by its name and its controls by name
// and index, so these stand in for windows that other parts of the program
// build.
#pragma once

#include "platform/forms/application.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/driver.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace zk::test {

// A window with plain boxes Text1 ... and, where asked, 18-line arrays.
class StandIn : public forms::Form {
public:
    StandIn(forms::Application& app, std::string name) : Form(app, std::move(name)) {}
    forms::TextBox& box(const std::string& name)
    {
        auto* c = control(name);
        return *static_cast<forms::TextBox*>(c);
    }
    forms::TextBox& line(const std::string& array, int row)
    {
        return *static_cast<forms::TextBox*>(control(array, row));
    }
};

// The invoice editor and the quote editor: header boxes, the rebate box,
// the number search, and the line arrays.
template <const char* Name>
class EditorStandIn : public StandIn {
public:
    explicit EditorStandIn(forms::Application& app) : StandIn(app, Name) {}
    forms::TextBox Text1{*this, "Text1"};
    forms::TextBox Text5{*this, "Text5"};
    forms::TextBox Text8{*this, "Text8"};
    forms::TextBox Text10{*this, "Text10"};
    forms::ControlArray<forms::TextBox> g{*this, "g", 18};
    forms::ControlArray<forms::TextBox> a{*this, "a", 18};
    forms::ControlArray<forms::TextBox> b{*this, "b", 18};
    forms::ControlArray<forms::TextBox> c{*this, "c", 18};
    forms::ControlArray<forms::TextBox> d{*this, "d", 18};
};

inline constexpr char kForm5[] = "Form5";
inline constexpr char kForm3005[] = "Form3005";
using InvoiceEditor = EditorStandIn<kForm5>;
using QuoteEditor = EditorStandIn<kForm3005>;

// The time list: the six activity-line arrays.
class TimeList : public StandIn {
public:
    explicit TimeList(forms::Application& app) : StandIn(app, "Form105") {}
    forms::TextBox Text8{*this, "Text8"};
    forms::ControlArray<forms::TextBox> g{*this, "g", 18};
    forms::ControlArray<forms::TextBox> a{*this, "a", 18};
    forms::ControlArray<forms::TextBox> b{*this, "b", 18};
    forms::ControlArray<forms::TextBox> c{*this, "c", 18};
    forms::ControlArray<forms::TextBox> d{*this, "d", 18};
    forms::ControlArray<forms::TextBox> e{*this, "e", 18};
};

// Windows with single boxes.
class Settings : public StandIn {
public:
    explicit Settings(forms::Application& app) : StandIn(app, "Form6") {}
    forms::TextBox Text14{*this, "Text14"};
    forms::TextBox Text4{*this, "Text4"};
};

class FollowUpCard : public StandIn {
public:
    explicit FollowUpCard(forms::Application& app) : StandIn(app, "Form1001") {}
    forms::TextBox Text12{*this, "Text12"};
    forms::MonthView MonthView1{*this, "MonthView1"};
};

class OneBoxWindow : public StandIn {
public:
    OneBoxWindow(forms::Application& app, std::string name, std::string box)
        : StandIn(app, std::move(name)), box_(*this, std::move(box))
    {
    }
    forms::TextBox& theBox() { return box_; }

private:
    forms::TextBox box_;
};

class OrderMailWindow : public OneBoxWindow {
public:
    explicit OrderMailWindow(forms::Application& app) : OneBoxWindow(app, "Form88a", "Text1") {}
};
class QuoteMailWindow : public OneBoxWindow {
public:
    explicit QuoteMailWindow(forms::Application& app) : OneBoxWindow(app, "Form3008", "Text1") {}
};
class ActivityRegister : public OneBoxWindow {
public:
    explicit ActivityRegister(forms::Application& app) : OneBoxWindow(app, "Form113", "Text4") {}
};
class TimeSettings : public OneBoxWindow {
public:
    explicit TimeSettings(forms::Application& app) : OneBoxWindow(app, "Form106", "Text4") {}
};

// A window that stays on the screen while a test hides the one it works
// on: the program ends when the last window shown goes.
class OtherWindow : public StandIn {
public:
    explicit OtherWindow(forms::Application& app) : StandIn(app, "Other") {}
};

// An application with scripted dialogs, a driver, and the wide screen the
// windows are centred on.
class WindowsTest : public ::testing::Test {
protected:
    WindowsTest() { app.setDialogs(dialogs); }

    forms::Application app;
    std::shared_ptr<forms::ScriptedDialogs> dialogs = std::make_shared<forms::ScriptedDialogs>();
    forms::Driver user{app};
};

} // namespace zk::test
