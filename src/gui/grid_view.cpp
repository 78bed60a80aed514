#include "gui/grid_view.h"

#include "gui/conversions.h"
#include "gui/form_window.h"
#include "platform/forms/driver.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>

namespace zk::gui {

using forms::Driver;

// ------------------------------------------------------------- model

int GridModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int GridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(fields_.size());
}

QVariant GridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    const auto& row = rows_[static_cast<std::size_t>(index.row())];
    auto col = static_cast<std::size_t>(index.column());
    return col < row.size() ? QVariant(qs(row[col])) : QVariant();
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Horizontal)
        return section < static_cast<int>(fields_.size()) ? qs(fields_[static_cast<std::size_t>(section)]) : QString();
    // The record selector marks the current record.
    return section == current_ ? QStringLiteral("\u25B6") : QString();
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    forms::DataGrid* grid = view_.grid();
    if (grid && grid->allowUpdate)
        f |= Qt::ItemIsEditable;
    return f;
}

bool GridModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    forms::DataGrid* grid = view_.grid();
    if (!grid || role != Qt::EditRole || !index.isValid())
        return false;
    int row = index.row(), col = index.column();
    std::string text = utf8(value.toString());
    view_.formWindow().input([grid, row, col, text](Driver& d) { d.editGridCell(*grid, row, col, text); });
    return true;
}

void GridModel::reload()
{
    beginResetModel();
    fields_.clear();
    rows_.clear();
    current_ = -1;
    forms::DataGrid* grid = view_.grid();
    if (grid && grid->source()) {
        forms::GridSource& source = *grid->source();
        fields_ = source.gridFields();
        int n = source.gridRowCount();
        rows_.reserve(static_cast<std::size_t>(std::max(0, n)));
        for (int r = 0; r < n; ++r) {
            std::vector<std::string> row;
            row.reserve(fields_.size());
            for (int c = 0; c < static_cast<int>(fields_.size()); ++c)
                row.push_back(source.gridCell(r, c));
            rows_.push_back(std::move(row));
        }
        current_ = source.gridCurrentRow();
    }
    endResetModel();
}

// ------------------------------------------------------------- view

GridView::GridView(FormWindow& window, forms::DataGrid& grid, QWidget* parent)
    : QTableView(parent), ControlView(window, grid), model_(*this)
{
    setModel(&model_);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setWordWrap(false);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setFixedWidth(16);
    verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
    horizontalHeader()->setMinimumSectionSize(1);
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current, const QModelIndex&) {
                if (!syncing_ && current.isValid())
                    rowChosen(current.row());
            });
}

void GridView::syncContent()
{
    forms::DataGrid& g = *grid();
    setEditTriggers(g.allowUpdate ? QAbstractItemView::SelectedClicked : QAbstractItemView::NoEditTriggers);
    horizontalHeader()->setVisible(g.columnHeaders);
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(std::max(1, px(g.rowHeight)));
    horizontalHeader()->setDefaultSectionSize(std::max(1, px(g.defaultColumnWidth)));
    // ScrollBars as designed: 0 none, 1 horizontal, 2 vertical, 3 both. A grid
    // designed without scroll bars is fitted to its rows by its window.
    Qt::ScrollBarPolicy vertical = Qt::ScrollBarAlwaysOff, horizontal = Qt::ScrollBarAlwaysOff;
    if (g.scrollBars() & 2)
        vertical = Qt::ScrollBarAlwaysOn;
    if (g.scrollBars() & 1)
        horizontal = Qt::ScrollBarAlwaysOn;
    setVerticalScrollBarPolicy(vertical);
    setHorizontalScrollBarPolicy(horizontal);
    setColours(QPalette::Base, QPalette::Text, true);
    if (!reloadPending_) {
        reloadPending_ = true;
        QTimer::singleShot(0, this, [this] { reloadNow(); });
    }
}

void GridView::reloadNow()
{
    reloadPending_ = false;
    if (!grid())
        return;
    syncing_ = true;
    model_.reload();
    int current = grid()->source() ? grid()->source()->gridCurrentRow() : -1;
    if (current >= 0 && current < model_.rowCount()) {
        QModelIndex index = model_.index(current, std::max(0, currentIndex().column()));
        selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        scrollTo(index);
    } else {
        selectionModel()->clearSelection();
    }
    syncing_ = false;
}

void GridView::rowChosen(int row)
{
    forms::DataGrid* g = grid();
    if (g && (!g->source() || g->source()->gridCurrentRow() != row))
        input([g, row](Driver& d) { d.selectGridRow(*g, row); });
}

void GridView::focusInEvent(QFocusEvent* e)
{
    // Qt makes the first row current when the view gets the focus without a
    // current row (after a reload, or while a new record is being added).
    // Which record is current is the data control's: taking the focus moves
    // nothing, or a record the store refuses would be reported again each
    // time the focus comes back from the report.
    bool wasSyncing = syncing_;
    syncing_ = true;
    QTableView::focusInEvent(e);
    int current = grid() && grid()->source() ? grid()->source()->gridCurrentRow() : -1;
    if (currentIndex().isValid() && currentIndex().row() != current) {
        if (current >= 0 && current < model_.rowCount())
            selectionModel()->setCurrentIndex(model_.index(current, currentIndex().column()),
                                              QItemSelectionModel::NoUpdate);
        else
            selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    }
    syncing_ = wasSyncing;
}

void GridView::mousePressEvent(QMouseEvent* e)
{
    if (forms::DataGrid* g = grid())
        input([g](Driver& d) { d.focus(*g); });
    if (grid())
        QTableView::mousePressEvent(e);
}

void GridView::mouseReleaseEvent(QMouseEvent* e)
{
    QTableView::mouseReleaseEvent(e);
    forms::DataGrid* g = grid();
    if (g && e->button() == Qt::LeftButton && viewport()->rect().contains(e->position().toPoint()))
        input([g](Driver& d) { d.click(*g); });
}

void GridView::mouseDoubleClickEvent(QMouseEvent* e)
{
    forms::DataGrid* g = grid();
    int row = rowAt(e->position().toPoint().y());
    if (g && row >= 0 && e->button() == Qt::LeftButton)
        input([g, row](Driver& d) { d.dblClickGridRow(*g, row); });
}

void GridView::keyAction(int keyCode, int shift)
{
    namespace key = forms::key;
    forms::DataGrid* g = grid();
    if (!g || !g->source())
        return;
    int rows = g->source()->gridRowCount();
    int current = g->source()->gridCurrentRow();
    int page = std::max(1, viewport()->height() / std::max(1, verticalHeader()->defaultSectionSize()) - 1);
    int next = current;
    switch (keyCode) {
    case key::Down: next = current + 1; break;
    case key::Up: next = current - 1; break;
    case key::PageDown: next = current + page; break;
    case key::PageUp: next = current - page; break;
    case key::Home: if (shift & key::CtrlMask) next = 0; break;
    case key::End: if (shift & key::CtrlMask) next = rows - 1; break;
    case key::Delete:
        if (g->allowDelete && current >= 0)
            input([g, current](Driver& d) { d.deleteGridRow(*g, current); });
        return;
    case key::F1 + 1:   // F2: the current cell's editor
        if (g->allowUpdate && currentIndex().isValid())
            edit(currentIndex());
        return;
    default: return;
    }
    next = std::clamp(next, 0, rows - 1);
    if (rows > 0 && next != current)
        input([g, next](Driver& d) { d.selectGridRow(*g, next); });
}

bool GridView::takeText(const QString& text)
{
    forms::DataGrid* g = grid();
    if (!g || !g->allowUpdate || !currentIndex().isValid())
        return false;
    // Typing on a cell opens its editor with what was typed. A click on
    // the current cell may have started Qt's wait for a double click, which
    // refuses editing meanwhile; asking as for a change of the current cell
    // ends that wait.
    QModelIndex index = currentIndex();
    edit(index, QAbstractItemView::CurrentChanged, nullptr);
    if (!edit(index, QAbstractItemView::AllEditTriggers, nullptr))
        return false;
    for (QLineEdit* editor : viewport()->findChildren<QLineEdit*>()) {
        if (editor->isVisible() || editor->hasFocus()) {
            editor->setText(text);
            editor->setFocus();
            return true;
        }
    }
    return false;
}

bool GridView::takesOwnKeys(const QWidget* receiver) const
{
    // A cell editor lies on the viewport.
    return receiver != viewport() && viewport()->isAncestorOf(receiver);
}

} // namespace zk::gui
