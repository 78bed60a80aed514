// One handler per event, as a window wires its controls in its constructor.
#pragma once

#include <functional>
#include <utility>

namespace zk::forms {

template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    void set(Handler h) { handler_ = std::move(h); }
    void clear() { handler_ = nullptr; }
    bool connected() const { return static_cast<bool>(handler_); }
    // The handler set, so that a test can wrap a window's own.
    const Handler& handler() const { return handler_; }

    // Runs the handler, if any. A copy is called so that a handler which
    // replaces itself (or unloads its window) never runs a destroyed closure.
    void operator()(Args... args) const
    {
        if (!handler_)
            return;
        Handler h = handler_;
        h(std::forward<Args>(args)...);
    }

private:
    Handler handler_;
};

} // namespace zk::forms
