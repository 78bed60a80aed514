// Storing product calculations: lagre_produkt writes the open one's results
// into its Produkt row, nyprodukt makes a new one (empty, or a copy of the
// open one with its lines), kopiere_kost copies the loaded lines under
// another name. Stored forms are made apart from the module values, which
// keep their own scale.
#include "costing/product/product_calculation.h"

#include "costing/module_windows.h"
#include "costing/product/cost_dialogs.h"
#include "costing/store.h"
#include "platform/system/errors.h"
#include "platform/system/text.h"

#include <exception>

namespace zk::costing {

namespace {

const char* const kCannotStore =
    "Ändringar kan inte sparas. Kom ihåg att varje kalkyleringsfält kan ha ett maxvärde av kr 92.000.000.000 Tänk "
    "också på att endast använda siffror i alla fält förutom kostnad och enhet.";
const char* const kNameTooLong = "Kalkylen kan inte skapas med det valda namnet. För många tecken har använts, det kan "
                                 "ha max 30 tecken.";

} // namespace

std::vector<data::Value> Form515::storedRow() const
{
    return {toStored(ant_st),         Text46.text(),           Text47.text(),
            Text48.text(),            toStored(kost_per_st),   toStored(db_belop),
            toStored(db_pst, Scale::Billion), toStored(pris_eks), toStored(pris_inkl),
            toStored(moms_pst),       toStored(avslag_pst),    Text9.text(),
            toStored(svinn_pst)};
}

namespace {

// The columns of Produkt that follow from the lines and the rest of the
// row: what the calculation costs a piece, and the prices and TB amount
// worked out from it.
bool workedOutFromTheLines(const std::string& column)
{
    return column == "Prstk" || column == "Db_kr" || column == "Salgxmva" || column == "salginkmva";
}

} // namespace

ShownRows::Fields Form515::fieldsToStore(const std::vector<data::Value>& values) const
{
    // A value shown as it was read is no change, though the stored form
    // had more decimals than the window shows.
    ShownRows::Fields fields;
    const std::vector<std::string>& columns = produktKolumner();
    for (std::size_t c = 0; c < columns.size(); ++c) {
        const data::Value& read = shown_.value(0, columns[c]);
        data::Value value = values[c];
        if (std::holds_alternative<std::int64_t>(value)) {
            try {
                const Scale scale = columns[c] == "Db_prosent" ? Scale::Billion : Scale::TenThousand;
                if (toStored(fromStored(read, scale), scale) == std::get<std::int64_t>(value))
                    value = read;
            } catch (const std::exception&) {
            }
        }
        fields.emplace_back(columns[c], std::move(value));
    }
    return fields;
}

bool Form515::onlyLinesChanged(const std::vector<data::Value>& values) const
{
    if (values.size() != workedOutAtRead_.size())
        return false;
    const std::vector<std::string>& columns = produktKolumner();
    for (std::size_t c = 0; c < columns.size(); ++c)
        if (!workedOutFromTheLines(columns[c]) && values[c] != workedOutAtRead_[c])
            return false;
    return true;
}

bool Form515::lagre_produkt()
{
    // A cell's typing that could not be stored is tried again first.
    if (!kept_.nothingWaits())
        return false;
    std::vector<data::Value> values;
    try {
        values = storedRow();
    } catch (const std::exception&) {
        app().msgBox(kCannotStore);
        return true;
    }
    // Without a row read for it (none chosen yet, or a name stored
    // shortened) there is nothing to store.
    if (shown_.empty() || shownName_ != current_prod)
        return true;
    // Values the user changed nothing of are only worked out again: they
    // give way to what another program stored meanwhile, unasked.
    const auto over = values == workedOutAtRead_ ? ShownRows::OverOthers::WriteNothing : ShownRows::OverOthers::Raise;
    try {
        shown_.write(0, fieldsToStore(values), over);
        return true;
    } catch (const std::exception& e) {
        if (over == ShownRows::OverOthers::Raise && isChangedElsewhere(e) && !removedElsewhere(e) &&
            onlyLinesChanged(values))
            return storeResultsOfStored();
        // A conflict, or a failed disk or file, keeps the window.
        return leavesAfterWriteFailure(app(), e, [this] { visLagrad(); });
    }
}

// Only the results differ from the row as read: what the user typed went
// into the lines, stored as their cells were left. The row another program
// changed meanwhile is read anew with the lines, theirs and this window's,
// and the results of all that are stored; a change it commits meanwhile is
// asked about as any other.
bool Form515::storeResultsOfStored()
{
    visLagrad();
    if (shown_.empty() || shownName_ != current_prod)
        return true;
    try {
        shown_.write(0, fieldsToStore(storedRow()));
        return true;
    } catch (const std::exception& e) {
        return leavesAfterWriteFailure(app(), e, [this] { visLagrad(); });
    }
}

void Form515::kopiere_kost(const std::string& navn)
{
    for (int j = 0; j < ant_kostnader; ++j)
        mustRun(tmp_query("INSERT INTO Produktsamling VALUES (?, ?, ?)",
                          {navn, kost_navn[j], toStored(kost_antall[j])}));
}

void Form515::nyprodukt()
{
    forms::Application& program = app();
    auto& dialog = program.form<Form521>();
    const std::string name = dialog.Ny_kalkyle.text();
    if (name.empty())
        return;
    // A longer name would be stored cut, and could be another calculation's.
    if (text::length(name) > kNameLength) {
        program.msgBox(kNameTooLong);
        tryEach([&] { dialog.Ny_kalkyle.setFocus(); });
        return;
    }
    std::vector<std::vector<data::Value>> existing;
    try {
        existing = readCalc("SELECT Produkt FROM Produkt WHERE Produkt = ?", {name});
    } catch (const std::exception& e) {
        reportFailure(program, e);
        return;
    }
    if (!existing.empty()) {
        program.msgBox("Namnet finns redan. Använd ett annat namn");
        tryEach([&] { dialog.Ny_kalkyle.setFocus(); });
        return;
    }

    // The open calculation is stored first; a record another program
    // changed meanwhile keeps the dialog open as the user answered.
    if (!lagre_produkt())
        return;
    try {
        CalcScope scope;
        if (dialog.copy_button.value()) {
            std::vector<data::Value> row;
            try {
                row = storedRow();
            } catch (const std::exception&) {
                program.msgBox(kCannotStore);
                return;
            }
            row.insert(row.begin(), name);
            mustWrite(tmp_query("INSERT INTO Produkt VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)", row));
            kopiere_kost(name);
        } else {
            mustWrite(tmp_query("INSERT INTO Produkt VALUES (?, 10000, 0, 0, 0, 0, 0, 0, 0, 0, 250000, 0, '', 0)",
                            {name}));
        }
        scope.commit();
    } catch (const std::exception& e) {
        reportFailure(program, e);
        return;
    }
    lagreProduktSimulering(program);
    lesinn_form();
    current_prod = name;
    lesinn(name);
    tryEach([&] { Produktbox.setText(name); });
    program.unload<Form521>();
}

} // namespace zk::costing
