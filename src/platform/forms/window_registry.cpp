#include "platform/forms/window_registry.h"

#include <algorithm>

namespace zk::forms {

namespace {

// Filled while the program's static objects are made, before main().
std::vector<WindowEntry>& entries()
{
    static std::vector<WindowEntry> list;
    return list;
}

} // namespace

namespace detail {

bool addWindow(WindowEntry entry)
{
    auto& list = entries();
    if (std::any_of(list.begin(), list.end(), [&](const WindowEntry& e) { return e.type == entry.type; }))
        return true;
    auto at = std::upper_bound(list.begin(), list.end(), entry.name,
                               [](const std::string& name, const WindowEntry& e) { return name < e.name; });
    list.insert(at, std::move(entry));
    return true;
}

} // namespace detail

const std::vector<WindowEntry>& registeredWindows() { return entries(); }

const WindowEntry* registeredWindow(std::type_index type)
{
    for (const WindowEntry& e : entries())
        if (e.type == type)
            return &e;
    return nullptr;
}

const WindowEntry* registeredWindow(std::string_view name)
{
    for (const WindowEntry& e : entries())
        if (e.name == name)
            return &e;
    return nullptr;
}

} // namespace zk::forms
