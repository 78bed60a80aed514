#include "messages/storage_failure.h"

#include "platform/system/errors.h"

namespace zk::messages {

std::string storageFailureText(const std::exception& e)
{
    const auto* failure = dynamic_cast<const RuntimeError*>(&e);
    return failure ? zk::storageFailureText(failure->number()) : std::string();
}

bool reportStorageFailure(forms::Application& app, const std::exception& e, const std::string& caption,
                          const std::string& line2)
{
    const std::string text = storageFailureText(e);
    if (text.empty())
        return false;
    showMsgF54(app, caption, text, line2);
    return true;
}

} // namespace zk::messages
