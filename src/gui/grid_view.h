// The view of a data grid: a table over the grid's data control, row by
// row in the recordset's order, every field a column. The current cell is
// the data control's current record and the grid's Col; the view shows it
// and never moves it itself: a click on a cell, the arrow and page keys go
// through the Driver (selectGridCell), a double click is the grid's
// DblClick, and the Delete key deletes the current row when the grid allows
// it.
//
// Only the rows on screen are read, each once until the grid reports a
// change (DataGrid::refreshView); then they are read again as they are
// drawn.
//
// A cell is edited in Qt's cell editor: typing on the current cell opens it
// with what was typed, as do F2 and a click on the current cell. The value
// is written through Driver::editGridCell once the editor is closed (Enter
// or Tab) or when the user clicks anywhere else, never from inside the
// editor's own input handling, so that a refusal and its message may do
// anything to the table.
#pragma once

#include "gui/control_view.h"

#include <QAbstractTableModel>
#include <QBasicTimer>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QTableView>

#include <optional>
#include <unordered_map>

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

    // Follows the source: its fields, its number of rows (added or removed
    // at the end, the rows on screen read again), and, when reread, every
    // row read again as it is drawn. True when every row is read again.
    bool follow(bool reread);
    // Reads a row again that was read before, and redraws it if it changed.
    void recheck(int row);
    // Marks the current row in the record selectors.
    void setCurrentRow(int row);
    int currentRow() const { return current_; }

private:
    const std::vector<QString>& row(int r) const;

    GridView& view_;
    std::vector<std::string> fields_;
    int rows_ = 0;
    int current_ = -1;
    // The rows read since the last change, for drawing.
    mutable std::unordered_map<int, std::vector<QString>> cache_;
};

// Commits on Enter and Tab alike and never opens the next cell's editor:
// where the current cell goes is the model's.
class GridDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    QWidget* editor() const { return editor_; }

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    mutable QPointer<QWidget> editor_;
};

class GridView : public QTableView, public ControlView {
public:
    GridView(FormWindow& window, forms::DataGrid& grid, QWidget* parent);
    QWidget* widget() override { return this; }
    void keyAction(int keyCode, int shift) override;
    bool takeText(const QString& text) override;
    bool takesOwnKeys(const QWidget* receiver) const override;
    bool finishEdit() override;

    forms::DataGrid* grid() const { return static_cast<forms::DataGrid*>(control_); }
    // The model took an edited value from the cell editor; it is written
    // once the editor is closed.
    void cellEdited(int row, int col, const QString& text);

protected:
    void syncContent() override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void timerEvent(QTimerEvent* e) override;

private:
    struct Edit {
        int row, col;
        std::string text;
    };
    // Shows the model's current cell: selected, marked, scrolled into view
    // when it moved.
    void showCurrent();
    // Writes the edit the cell editor handed over; false when refused.
    bool writeEdit();
    void chooseCell(int row, int col);
    bool editing() const;

    GridModel model_;
    GridDelegate delegate_;
    std::optional<Edit> edit_;
    std::uint64_t refreshesSeen_ = 0, currentRefreshesSeen_ = 0;
    int shownRow_ = -1, shownCol_ = -1;
    bool syncing_ = false;
    // A click on the current cell opens its editor unless it becomes a
    // double click.
    QBasicTimer editOnClick_;
    bool pressedCurrent_ = false;
};

} // namespace zk::gui
