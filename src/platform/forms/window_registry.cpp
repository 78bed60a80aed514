#include "platform/forms/window_registry.h"

#include <algorithm>
#include <unordered_set>

namespace zk::forms {

namespace {

// Filled while the program's static objects are made, before main(), in
// the order of their making; put in order when first asked for.
std::vector<WindowEntry>& made()
{
    static std::vector<WindowEntry> list;
    return list;
}

// The list in name order, each class once (as it was first registered).
// A start that never asks for it (every start of the program: only the
// walk over all windows does) does not pay for the ordering.
const std::vector<WindowEntry>& entries()
{
    static const bool ordered = [] {
        auto& list = made();
        std::unordered_set<std::type_index> seen;
        list.erase(std::remove_if(list.begin(), list.end(),
                                  [&](const WindowEntry& e) { return !seen.insert(e.type).second; }),
                   list.end());
        std::stable_sort(list.begin(), list.end(),
                         [](const WindowEntry& a, const WindowEntry& b) { return a.name < b.name; });
        return true;
    }();
    (void)ordered;
    return made();
}

} // namespace

namespace detail {

bool addWindow(WindowEntry entry)
{
    made().push_back(std::move(entry));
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
