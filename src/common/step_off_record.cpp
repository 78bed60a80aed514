/*
 * Turns the data control's write before a step into a yes or no: the caller steps on only after
 * true.
 */
#include "common/step_off_record.h"

namespace zk::common {

bool shownRecordWritten(data::DataControl& data, const std::function<void(const std::exception&)>& tellFailure)
{
    try {
        return data.writeBeforeStep(data::AfterReadAnew::Stop);
    } catch (const std::exception& e) {
        tellFailure(e);
        return false;
    }
}

} // namespace zk::common
