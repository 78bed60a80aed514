/*
 * Gives the two lists with a detail panel their shared ways to delete, search, write and check a
 * record. The check hangs on the data control's Validate: refuseNoNumbers raises there before a
 * bad number is stored, and the window that catches the error passes it to tellRefusedWrite, which
 * picks the message by the error's number.
 */
#include "costing/list_windows.h"

#include "costing/sheet/calculation_sheet.h"
#include "costing/store.h"
#include "messages/storage_failure.h"
#include "platform/system/errors.h"
#include "platform/system/runtime.h"
#include "platform/system/text.h"

#include <algorithm>

namespace zk::costing {

namespace {

// Whether a number typed as text has the stored form of a sheet line.
bool hasStoredForm(const std::string& value)
{
    try {
        // Only whether the conversion raises matters; its result is dropped.
        toStored(rt::ccur(value));
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace

void askAndRemove(forms::Application& app, data::DataControl& data, const std::string& question)
{
    if (app.msgBox(question, forms::mb::YesNo) != forms::mb::Yes)
        return;
    tryEach([&data] {
        auto& rs = data.recordset();
        rs.remove();
        rs.moveNext();
        if (rs.eof())
            rs.moveLast();
    });
}

void selectNameLengthOnFocus(forms::TextBox& search, const forms::TextBox& name)
{
    // With a name of 3 characters and 8 in the search field, 3 are selected; with 7 and 4, 4 are.
    // Both boxes are held by reference and must outlive the handler.
    search.GotFocus.set([&search, &name] {
        search.setSelStart(0);
        search.setSelLength(std::min(text::length(name.text()), text::length(search.text())));
    });
}

void writePanelRecord(data::DataControl& data)
{
    auto& rs = data.recordset();
    // A new record or an edit already begun is kept and written as it is; only an idle recordset
    // needs edit first.
    if (rs.editMode() == data::EditMode::None)
        rs.edit();
    rs.update();
    data.refresh();
}

void refuseNoNumbers(data::DataControl& data, std::vector<NumberField> fields)
{
    data.Validate.set([&data, fields = std::move(fields)](int action, int& save) {
        if (action == data::action::Delete)
            return;
        data::Recordset& rs = data.recordset();
        const bool added = rs.editMode() == data::EditMode::AddNew;
        if ((save == 0 && !rs.hasPendingValues()) || (!added && !rs.hasCurrent()))
            return;
        for (const NumberField& f : fields) {
            // What the write stores: the box's text when the user changed
            // it, else the record's value, a grid's edit included (the box
            // shows the value as stored).
            const forms::Binding* binding = f.box->binding();
            const bool typed = binding && binding->dataChanged;
            const std::string value = typed ? f.box->text() : rs.text(f.field);
            // A box still showing "12" while the record's value is now "abc" means a grid edit,
            // which is checked; an old "abc" that both hold is left alone.
            const bool written = added || typed || value != f.box->text();
            if (!written)
                continue;
            if (!rt::isNumeric(value)) {
                RuntimeError refused(err::DataTypeConversion, std::string("Not a number: ") + f.field);
                refused.setField(f.field);
                throw refused;
            }
            // Comes after the numeric test, since hasStoredForm is false for letters too and would
            // report them as an overflow.
            if (f.stored && !hasStoredForm(value)) {
                RuntimeError refused(err::Overflow, kSheetCannotStore);
                refused.setField(f.field);
                throw refused;
            }
        }
    });
}

void tellRefusedWrite(forms::Application& app, const std::exception& failure, const std::string& otherwise)
{
    if (messages::reportSaveFailure(app))
        return;
    // The cast gives null for other exception types, which then get the caller's text.
    const auto* refused = dynamic_cast<const RuntimeError*>(&failure);
    app.msgBox(refused && refused->number() == err::Overflow ? std::string(kSheetCannotStore) : otherwise);
}

} // namespace zk::costing
