/*
 * Sorts a failed cell write into typing that waits for another try and typing given up for what is
 * stored.
 */
#include "costing/kept_typing.h"

#include "costing/store.h"

namespace zk::costing {

bool KeptTyping::failed(forms::Application& app, const std::exception& e, std::function<void()> again,
                        data::WayOn* way)
{
    bool storage = false;
    const data::WayOn answer = tellWriteFailure(app, e, &storage);
    if (way)
        *way = answer;
    told(answer != data::WayOn::OtherFailure || storage);
    // OtherFailure alone does not decide: with storage set the typing waits.
    if (answer == data::WayOn::ReadAnew || (answer == data::WayOn::OtherFailure && !storage))
        return false;
    keep(std::move(again));
    return true;
}

} // namespace zk::costing
