#include "messages/storage_failure.h"

#include "platform/data/data_control.h"
#include "platform/system/errors.h"

namespace zk::messages {

namespace {

// A failure of the disk or the files met while the answer to another
// program's change is carried out (data::answerChangedElsewhere), in every
// window, is told by this notice: what was typed stays in the window. A
// store as a new record that failed leaves the typing on the new record,
// which the next try stores; a reading anew that failed leaves it on the
// record the other program changed, which is asked about again.
struct ToldWhileAnswering {
    ToldWhileAnswering()
    {
        data::setStorageNotice([](forms::Application& app, const std::exception& e, data::WayOn tried) {
            return reportStorageFailure(app, e, kChangesNotSaved,
                                        tried == data::WayOn::StoredAsNew ? kChangesKept : kChangedElsewhereKept);
        });
    }
};
[[maybe_unused]] const ToldWhileAnswering toldWhileAnswering;

} // namespace

std::string storageFailureText(const std::exception& e)
{
    const auto* failure = dynamic_cast<const RuntimeError*>(&e);
    if (!failure)
        return {};
    // A file that cannot be opened, written or read is named.
    const int number = failure->number();
    // Not the disk's failure, but told the same way: nothing was written.
    if (number == err::ChangedElsewhere)
        return failure->message();
    if ((number == err::DatabaseOpen || number == err::DeviceIO) && !zk::storageFailureText(number).empty())
        return failure->message();
    return zk::storageFailureText(number);
}

bool reportStorageFailure(forms::Application& app, const std::exception& e, const std::string& caption,
                          const std::string& line2)
{
    const std::string text = storageFailureText(e);
    if (text.empty())
        return false;
    const auto* failure = dynamic_cast<const RuntimeError*>(&e);
    if (failure && failure->number() == err::ChangedElsewhere)
        showMsgF54(app, caption, text, kChangedElsewhereKept);
    else
        showMsgF54(app, caption, text, line2);
    return true;
}

bool reportSaveFailure(forms::Application& app)
{
    const std::exception_ptr handled = std::current_exception();
    if (!handled)
        return false;
    try {
        std::rethrow_exception(handled);
    } catch (const std::exception& e) {
        return reportStorageFailure(app, e, kChangesNotSaved, kChangesKept);
    } catch (...) {
    }
    return false;
}

bool reportSaveFailure(forms::Application& app, int errorNumber)
{
    std::string text = zk::storageFailureText(errorNumber);
    if (text.empty())
        return false;
    // In a data control's Error event: a file that cannot be opened, read
    // or written, or that another program holds, named as the control names
    // it (its message is then not told again).
    if ((errorNumber == err::DatabaseOpen || errorNumber == err::DeviceIO || errorNumber == err::Locked) &&
        !data::DataControl::messageOfErrorUnderWay().empty())
        text = data::DataControl::messageOfErrorUnderWay();
    showMsgF54(app, kChangesNotSaved, text, kChangesKept);
    return true;
}

void showSaveFailure(forms::Application& app)
{
    if (!reportSaveFailure(app))
        app.show<FormMsgF5>();
}

} // namespace zk::messages
