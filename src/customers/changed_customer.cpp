/*
 * Lets a customer window carry on when another program changed or removed the record it shows.
 * changedCustomerWays supplies the two ways out, storing the shown values as a new customer or
 * reading anew, and stepOverChangedCustomer repeats a step after the user's answer.
 */
#include "customers/changed_customer.h"

#include "messages/storage_failure.h"
#include "platform/system/errors.h"

namespace zk::customers {

void storeShownAsNewCustomer(data::DataControl& data, const std::string& shownName)
{
    // The name as typed: storing refills the boxes it may be read from.
    const std::string name = shownName;
    data::Recordset& rs = data.recordset();
    // Checked before storing, so a taken name raises with nothing written and the error names its
    // field.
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

// The returned functions hold references to data and name, so both must outlive them.
data::ChangedElsewhereWays changedCustomerWays(data::DataControl& data, const forms::TextBox& name)
{
    return {.storeAsNew = [&data, &name] { storeShownAsNewCustomer(data, name.text()); },
            .readAnew =
                [&data](bool removed) {
                    data.readAnew();
                    if (!removed)
                        return;
                    // The removed record is gone from the register, so the records are fetched
                    // again and the current one, if there is one, is opened for editing.
                    data.refresh();
                    data::Recordset& rs = data.recordset();
                    if (rs.hasCurrent() && rs.editMode() == data::EditMode::None)
                        rs.edit();
                }};
}

bool stepOverChangedCustomer(data::DataControl& data, const std::function<bool()>& step,
                             const std::function<void(const std::exception&)>& otherFailure,
                             data::AfterReadAnew afterReadAnew)
{
    // Each pass runs the whole step again, so the step must bear repeating.
    for (;;) {
        try {
            return step();
        } catch (const std::exception& e) {
            const data::WayOn way = data.tellChangedElsewhere(e);
            if (way == data::WayOn::OtherFailure) {
                if (otherFailure)
                    otherFailure(e);
                return false;
            }
            if (!data::stepGoesOn(way, afterReadAnew))
                return false;
            // Stored as new, or read anew on the way out: the step goes on.
        }
    }
}

bool toldAsItIs(forms::Application& app, int errorNumber)
{
    // A duplicate name counts as told and skips reportSaveFailure.
    return errorNumber == err::DuplicateValue || messages::reportSaveFailure(app, errorNumber);
}

} // namespace zk::customers
