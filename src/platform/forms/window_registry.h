// The list of every window the program has. A window joins it with one line
// in its own .cpp, after its handlers, inside its namespace:
//
//     ZK_WINDOW(Form53);                                    // the user reaches it
//     ZK_WINDOW(FormMsgF58, forms::Reach::Registry);        // nothing opens it
//
// The program's own random test walks every window of this list: it reaches
// most of them through the windows and menus as a user would, and opens the
// ones marked Reach::Registry itself, because no window of the program leads
// there. A window shown during the walk that is not in the list fails the
// test, so a new window cannot be left out by mistake.
//
// The list is built before main() runs, and put in order when first asked
// for; it never changes afterwards.
#pragma once

#include "platform/forms/application.h"

#include <functional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace zk::forms {

// How a user comes to a window.
enum class Reach {
    Menus,      // through the program's own windows and menus
    Registry,   // no window opens it; the walk opens it from this list
};

struct WindowEntry {
    std::string name;   // the class's name as registered: "Form53"
    std::type_index type;
    Reach reach;
    // Shows the window in the application, loading it first when needed.
    std::function<Form&(Application&)> show;
};

// Every registered window, ordered by name.
const std::vector<WindowEntry>& registeredWindows();
// The entry of a window's class, or null when it is not registered.
const WindowEntry* registeredWindow(std::type_index type);
const WindowEntry* registeredWindow(std::string_view name);

namespace detail {
bool addWindow(WindowEntry entry);
} // namespace detail

template <typename T>
bool registerWindow(const char* name, Reach reach = Reach::Menus)
{
    return detail::addWindow(
        {name, std::type_index(typeid(T)), reach, [](Application& app) -> Form& { return app.show<T>(); }});
}

} // namespace zk::forms

#define ZK_WINDOW_JOIN_(a, b) a##b
#define ZK_WINDOW_JOIN(a, b) ZK_WINDOW_JOIN_(a, b)
// Registers the window class Type (see the top of this file).
#define ZK_WINDOW(Type, ...)                                                    \
    [[maybe_unused]] static const bool ZK_WINDOW_JOIN(zkWindowRegistered_, __COUNTER__) = \
        ::zk::forms::registerWindow<Type>(#Type __VA_OPT__(, ) __VA_ARGS__)
