// The list of the program's windows: a window joins with one line, is found
// by its class and by its name, and the list shows it.
#include "platform/forms/driver.h"
#include "platform/forms/window_registry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <typeindex>

using namespace zk::forms;

namespace {

class Listed : public Form {
public:
    explicit Listed(Application& a) : Form(a, "Listed") {}
};

class Hidden : public Form {
public:
    explicit Hidden(Application& a) : Form(a, "Hidden") {}
};

class NotListed : public Form {
public:
    explicit NotListed(Application& a) : Form(a, "NotListed") {}
};

ZK_WINDOW(Listed);
ZK_WINDOW(Hidden, Reach::Registry);
// A second line for the same class changes nothing.
ZK_WINDOW(Hidden);

TEST(WindowRegistry, AWindowJoinsWithOneLineAndIsFoundByClassAndName)
{
    const WindowEntry* listed = registeredWindow(std::type_index(typeid(Listed)));
    ASSERT_NE(listed, nullptr);
    EXPECT_EQ(listed->name, "Listed");
    EXPECT_EQ(listed->reach, Reach::Menus);
    EXPECT_EQ(registeredWindow("Listed"), listed);

    const WindowEntry* hidden = registeredWindow("Hidden");
    ASSERT_NE(hidden, nullptr);
    EXPECT_EQ(hidden->reach, Reach::Registry) << "the first registration holds";

    EXPECT_EQ(registeredWindow(std::type_index(typeid(NotListed))), nullptr);
    EXPECT_EQ(registeredWindow("NotListed"), nullptr);

    const auto& all = registeredWindows();
    EXPECT_TRUE(std::is_sorted(all.begin(), all.end(),
                               [](const WindowEntry& a, const WindowEntry& b) { return a.name < b.name; }));
    EXPECT_EQ(std::count_if(all.begin(), all.end(), [](const WindowEntry& e) { return e.name == "Hidden"; }), 1);
}

TEST(WindowRegistry, AnEntryShowsItsWindow)
{
    Application app;
    Form* shown = nullptr;
    app.dispatch([&] { shown = &registeredWindow("Listed")->show(app); });
    ASSERT_TRUE(app.isLoaded<Listed>());
    EXPECT_EQ(shown, &app.form<Listed>());
    EXPECT_TRUE(shown->visible());
}

} // namespace
