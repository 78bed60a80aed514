// The run-time error number a call raises, or 0 when it raises none.
#pragma once

#include "platform/system/errors.h"

namespace zk::test {

template <typename F>
int errorNumberOf(F&& call)
{
    try {
        call();
    } catch (const RuntimeError& e) {
        return e.number();
    }
    return 0;
}

} // namespace zk::test
