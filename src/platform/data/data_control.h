// The data control of a window: a database file, a record source (a table,
// or SQL), a recordset, and the text boxes, labels and check boxes bound to
// its fields. Before the current record is left (any move, find, Refresh,
// AddNew) and when the window unloads, Validate runs and the changed bound
// fields, and only those, are written.
#pragma once

#include "platform/data/recordset.h"
#include "platform/forms/control.h"

#include <memory>
#include <string>
#include <vector>

namespace zk::data {

class DataControl : public forms::Control, public forms::DataSource, public forms::GridSource {
public:
    DataControl(forms::Form& owner, std::string name, int index = -1);
    ~DataControl() override;

    // Design or run-time binding. The database is the original's Windows path
    // ("c:\ZK_Lager\LAGER.MDB"), mapped through the drive mapping.
    const std::string& databaseName() const { return databaseName_; }
    void setDatabaseName(const std::string& windowsPath) { databaseName_ = windowsPath; }
    const std::string& recordSource() const { return recordSource_; }
    void setRecordSource(const std::string& tableOrSql, std::vector<Value> params = {});
    // Presents the table in ascending collated order of a field.
    void setOrderBy(const std::string& field) { orderBy_ = field; }
    const std::string& caption() const { return caption_; }
    void setCaption(const std::string& c) { caption_ = c; changed(); }

    // Opens (or reopens) the recordset: pending changes are written first,
    // then the rows are re-read and the first record becomes current.
    void refresh();
    bool isOpen() const { return static_cast<bool>(rs_); }
    // The recordset; opens it on first use.
    Recordset& recordset();
    // Writes the changed bound fields without moving.
    void updateRecord();
    // Refills the bound controls from the current record.
    void updateControls();

    // Moves and finds that write the record left first (what the browse bar
    // arrows and program code do through the recordset).
    void moveFirst();
    void moveLast();
    void moveNext();
    void movePrevious();
    void findFirst(const Criteria& c);
    void findNext(const Criteria& c);

    // Events: Validate(action, save) before the record is left; Reposition
    // after; Error(dataErr, response) for failures of the control's own
    // actions outside program code (response 1 shows the control's message,
    // 0 suppresses it).
    forms::Event<int /*action*/, int& /*save*/> Validate;
    forms::Event<> Reposition;
    forms::Event<int /*dataErr*/, int& /*response*/> Error;

    // forms::DataSource
    void attach(forms::Control& bound) override;
    void detach(forms::Control& bound) override;
    // forms::GridSource
    std::vector<std::string> gridFields() const override;
    int gridRowCount() const override;
    std::string gridCell(int row, int col) const override;
    int gridCurrentRow() const override;
    void gridMoveTo(int row) override;
    void gridSetCell(int row, int col, const std::string& value) override;
    void gridDeleteRow(int row) override;

    void afterFormLoad() override;
    void beforeFormUnload(bool byUser) override;

    // The control's own message for a data error (one Swedish text per
    // class of failure), shown in the message box with the app title.
    static std::string messageFor(int errorNumber);

private:
    // Writes pending bound changes; inside program code a failure raises.
    void writePending();
    void afterMove();

    std::string databaseName_;
    std::string recordSource_;
    std::vector<Value> params_;
    std::string orderBy_;
    std::string caption_;
    std::unique_ptr<Recordset> rs_;
    std::vector<forms::Control*> bound_;
};

} // namespace zk::data
