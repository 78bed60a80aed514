#include "customers/changed_customer.h"

#include "messages/storage_failure.h"
#include "platform/system/errors.h"

namespace zk::customers {

namespace {

// A failure of carrying out the answer, told as what it is; the typing
// stays in the window.
void tellUnanswered(forms::Application& app, data::DataControl& data, const RuntimeError& e)
{
    if (isRefusedValue(e.number()))
        data.reportRefused(e);
    else if (!messages::reportStorageFailure(app, e, messages::kChangesNotSaved, messages::kChangedElsewhereKept))
        app.msgBox(data::DataControl::messageFor(e), forms::mb::Exclamation);
}

} // namespace

void storeShownAsNewCustomer(data::DataControl& data, const std::string& shownName)
{
    // The name as typed: storing refills the boxes it may be read from.
    const std::string name = shownName;
    data::Recordset& rs = data.recordset();
    if (!rs.database().query("SELECT 1 FROM Kunde WHERE Navn = ? LIMIT 1", {name}).empty()) {
        RuntimeError taken(err::DuplicateValue, "A customer named " + name + " is in the register already.");
        taken.setField("Navn");
        throw taken;
    }
    data.storeShownAsNew();
    // In its place by name, as the register presents its customers.
    data.refresh();
    data.findFirst(data::Criteria("Navn", "=", name));
    if (rs.hasCurrent() && rs.editMode() == data::EditMode::None)
        rs.edit();
}

data::WayOn answerChangedCustomer(forms::Application& app, data::DataControl& data, const std::string& shownName,
                                  const std::exception& e)
{
    const data::WayOn way = data::askChangedElsewhere(app, e, true);
    try {
        if (way == data::WayOn::ReadAnew) {
            data.readAnew();
            if (removedElsewhere(e)) {
                data.refresh();
                data::Recordset& rs = data.recordset();
                if (rs.hasCurrent() && rs.editMode() == data::EditMode::None)
                    rs.edit();
            }
        } else if (way == data::WayOn::StoredAsNew) {
            storeShownAsNewCustomer(data, shownName);
        }
    } catch (const RuntimeError& again) {
        tellUnanswered(app, data, again);
        return data::WayOn::Kept;
    }
    return way;
}

bool stepOverChangedCustomer(forms::Application& app, data::DataControl& data, const forms::TextBox& name,
                             const std::function<bool()>& step, const std::function<void(const std::exception&)>& otherFailure)
{
    for (;;) {
        try {
            return step();
        } catch (const std::exception& e) {
            const data::WayOn way = answerChangedCustomer(app, data, name.text(), e);
            if (way == data::WayOn::OtherFailure) {
                if (otherFailure)
                    otherFailure(e);
                return false;
            }
            if (way == data::WayOn::Kept)
                return false;
            // Read anew or stored as new: the step goes on from there.
        }
    }
}

bool toldAsItIs(forms::Application& app, int errorNumber)
{
    return errorNumber == err::DuplicateValue || messages::reportSaveFailure(app, errorNumber);
}

bool toldAsItIs(forms::Application& app, data::DataControl& data)
{
    const std::exception_ptr handled = std::current_exception();
    if (!handled)
        return false;
    try {
        std::rethrow_exception(handled);
    } catch (const RuntimeError& e) {
        if (e.number() == err::DuplicateValue) {
            data.reportRefused(e);
            return true;
        }
    } catch (...) {
    }
    return messages::reportSaveFailure(app);
}

} // namespace zk::customers
