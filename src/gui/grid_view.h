// The view of a data grid: a table over the grid's data control, row by
// row in the recordset's order, every field a column. Choosing a row moves
// the data control (Driver::selectGridRow), a double click is the grid's
// DblClick, an edited cell is written through Driver::editGridCell, and the
// Delete key deletes the current row when the grid allows it.
//
// The table is read again after the grid reports a change; that happens
// when Qt is back in its event loop, never inside the table's own input
// handling.
#pragma once

#include "gui/control_view.h"

#include <QAbstractTableModel>
#include <QTableView>

namespace zk::gui {

class GridView;

class GridModel : public QAbstractTableModel {
public:
    explicit GridModel(GridView& view) : view_(view) {}
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    void reload();

private:
    GridView& view_;
    // A copy of the cells, so that drawing never reaches into a recordset a
    // handler is busy with.
    std::vector<std::string> fields_;
    std::vector<std::vector<std::string>> rows_;
    int current_ = -1;
};

class GridView : public QTableView, public ControlView {
public:
    GridView(FormWindow& window, forms::DataGrid& grid, QWidget* parent);
    QWidget* widget() override { return this; }
    void keyAction(int keyCode, int shift) override;
    bool takeText(const QString& text) override;
    bool takesOwnKeys(const QWidget* receiver) const override;

    forms::DataGrid* grid() const { return static_cast<forms::DataGrid*>(control_); }

protected:
    void syncContent() override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;

private:
    void reloadNow();
    void rowChosen(int row);

    GridModel model_;
    bool reloadPending_ = false;
    bool syncing_ = false;
};

} // namespace zk::gui
