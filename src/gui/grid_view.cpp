#include "gui/grid_view.h"

#include "gui/conversions.h"
#include "gui/form_window.h"
#include "gui/front_end.h"
#include "platform/forms/driver.h"

#include <QApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScopedValueRollback>

#include <algorithm>

namespace zk::gui {

using forms::Driver;

namespace {

// Rows kept for drawing: a few screens' worth; more are read again.
constexpr std::size_t kCachedRows = 512;

} // namespace

// ------------------------------------------------------------- model

int GridModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_; }

int GridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(fields_.size());
}

namespace {

std::vector<QString> readRow(const GridView& view, int r)
{
    std::vector<QString> cells;
    forms::DataGrid* grid = view.grid();
    if (grid && grid->source()) {
        for (const std::string& cell : grid->source()->gridRow(r))
            cells.push_back(qs(cell));
    }
    return cells;
}

} // namespace

const std::vector<QString>& GridModel::row(int r) const
{
    auto it = cache_.find(r);
    if (it != cache_.end())
        return it->second;
    if (cache_.size() >= kCachedRows)
        cache_.clear();
    return cache_.emplace(r, readRow(view_, r)).first->second;
}

void GridModel::recheck(int r)
{
    auto it = cache_.find(r);
    if (it == cache_.end())
        return;                 // read when it is drawn
    std::vector<QString> cells = readRow(view_, r);
    if (cells == it->second)
        return;
    it->second = std::move(cells);
    if (!fields_.empty())
        emit dataChanged(index(r, 0), index(r, static_cast<int>(fields_.size()) - 1));
}

QVariant GridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    const auto& cells = row(index.row());
    auto col = static_cast<std::size_t>(index.column());
    return col < cells.size() ? QVariant(cells[col]) : QVariant(QString());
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
    if (role != Qt::EditRole || !index.isValid() || !view_.grid())
        return false;
    view_.cellEdited(index.row(), index.column(), value.toString());
    return true;
}

bool GridModel::follow(bool reread)
{
    forms::DataGrid* grid = view_.grid();
    forms::GridSource* source = grid ? grid->source() : nullptr;
    int rows = source ? std::max(0, source->gridRowCount()) : 0;
    if (reread) {
        std::vector<std::string> fields = source ? source->gridFields() : std::vector<std::string>();
        if (fields != fields_) {
            // Another table: nothing shown so far still holds.
            beginResetModel();
            fields_ = std::move(fields);
            rows_ = rows;
            cache_.clear();
            endResetModel();
            return true;
        }
    }
    // Rows come and go at the end; the rows on screen are read again, so
    // that a row removed in the middle shows the rows after it moved up.
    if (rows > rows_) {
        beginInsertRows(QModelIndex(), rows_, rows - 1);
        rows_ = rows;
        endInsertRows();
        reread = true;
    } else if (rows < rows_) {
        beginRemoveRows(QModelIndex(), rows, rows_ - 1);
        rows_ = rows;
        endRemoveRows();
        reread = true;
    }
    if (reread) {
        cache_.clear();
        if (rows_ > 0 && !fields_.empty())
            emit dataChanged(index(0, 0), index(rows_ - 1, static_cast<int>(fields_.size()) - 1));
    }
    return reread;
}

void GridModel::setCurrentRow(int row)
{
    if (row == current_)
        return;
    // The two record selectors are drawn again; telling the table that
    // header data changed would lay out every row again.
    QHeaderView* selectors = view_.verticalHeader();
    for (int r : {current_, row}) {
        if (r >= 0 && r < rows_)
            selectors->viewport()->update(0, selectors->sectionViewportPosition(r), selectors->viewport()->width(),
                                          selectors->sectionSize(r));
    }
    current_ = row;
}

// ------------------------------------------------------------- delegate

QWidget* GridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const
{
    editor_ = QStyledItemDelegate::createEditor(parent, option, index);
    return editor_;
}

bool GridDelegate::eventFilter(QObject* object, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
            auto* editor = qobject_cast<QWidget*>(object);
            emit commitData(editor);
            emit closeEditor(editor, QAbstractItemDelegate::NoHint);
            return true;
        }
    }
    return QStyledItemDelegate::eventFilter(object, event);
}

// ------------------------------------------------------------- view

GridView::GridView(FormWindow& window, forms::DataGrid& grid, QWidget* parent)
    : QTableView(parent), ControlView(window, grid), model_(*this), delegate_(this)
{
    setModel(&model_);
    setItemDelegate(&delegate_);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Editors open on typing, F2 and a click on the current cell only.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setFixedWidth(16);
    verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
    horizontalHeader()->setMinimumSectionSize(1);
    horizontalHeader()->setSectionsClickable(false);
    // A record selector chooses its row through the model, not Qt's
    // selection of the whole row.
    QObject::disconnect(verticalHeader(), SIGNAL(sectionPressed(int)), this, nullptr);
    QObject::disconnect(verticalHeader(), SIGNAL(sectionEntered(int)), this, nullptr);
    connect(verticalHeader(), &QHeaderView::sectionPressed, this, [this](int row) {
        if (forms::DataGrid* g = this->grid())
            chooseCell(row, g->col());
    });
    // Whatever moves Qt's current cell, the model's is shown again.
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this, [this] {
        if (!syncing_)
            QMetaObject::invokeMethod(this, [this] { showCurrent(); }, Qt::QueuedConnection);
    });
}

void GridView::syncContent()
{
    forms::DataGrid& g = *grid();
    // Each setting only when it changed: setting a table's sizes or scroll
    // bars lays out all its rows again.
    if (horizontalHeader()->isVisibleTo(this) != g.columnHeaders)
        horizontalHeader()->setVisible(g.columnHeaders);
    int rowHeight = std::max(1, px(g.rowHeight));
    if (verticalHeader()->defaultSectionSize() != rowHeight)
        verticalHeader()->setDefaultSectionSize(rowHeight);
    int columnWidth = std::max(1, px(g.defaultColumnWidth));
    if (horizontalHeader()->defaultSectionSize() != columnWidth)
        horizontalHeader()->setDefaultSectionSize(columnWidth);
    // ScrollBars as designed: 0 none, 1 horizontal, 2 vertical, 3 both. A grid
    // designed without scroll bars is fitted to its rows by its window.
    Qt::ScrollBarPolicy vertical = g.scrollBars() & 2 ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff;
    Qt::ScrollBarPolicy horizontal = g.scrollBars() & 1 ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff;
    if (verticalScrollBarPolicy() != vertical)
        setVerticalScrollBarPolicy(vertical);
    if (horizontalScrollBarPolicy() != horizontal)
        setHorizontalScrollBarPolicy(horizontal);
    setColours(QPalette::Base, QPalette::Text, true);

    bool reread = g.refreshes() != refreshesSeen_;
    bool currentMoved = g.currentRefreshes() != currentRefreshesSeen_;
    refreshesSeen_ = g.refreshes();
    currentRefreshesSeen_ = g.currentRefreshes();
    {
        QScopedValueRollback<bool> guard(syncing_, true);
        if (!model_.follow(reread) && currentMoved) {
            // The row left may have been written, and the current row
            // shows the record's edits.
            model_.recheck(shownRow_);
            if (g.source())
                model_.recheck(g.source()->gridCurrentRow());
        }
    }
    // Columns of their own widths, once the model has them.
    for (std::size_t c = 0; c < g.columnWidths.size() && static_cast<int>(c) < model_.columnCount(); ++c) {
        const int width = std::max(1, px(g.columnWidths[c]));
        if (horizontalHeader()->sectionSize(static_cast<int>(c)) != width)
            horizontalHeader()->resizeSection(static_cast<int>(c), width);
    }
    showCurrent();
}

void GridView::showCurrent()
{
    forms::DataGrid* g = grid();
    if (!g)
        return;
    int row = g->source() ? g->source()->gridCurrentRow() : -1;
    if (row >= model_.rowCount())
        row = -1;
    int col = std::clamp(g->col(), 0, std::max(0, model_.columnCount() - 1));
    model_.setCurrentRow(row);
    QScopedValueRollback<bool> guard(syncing_, true);
    if (row >= 0 && model_.columnCount() > 0) {
        QModelIndex index = model_.index(row, col);
        if (currentIndex() != index || !selectionModel()->isSelected(index))
            selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
        // Scrolled to only when it moved, so that the user may scroll away.
        if (row != shownRow_ || col != shownCol_)
            scrollTo(index);
    } else if (currentIndex().isValid() || selectionModel()->hasSelection()) {
        selectionModel()->clear();
    }
    shownRow_ = row;
    shownCol_ = col;
}

void GridView::chooseCell(int row, int col)
{
    if (forms::DataGrid* g = grid())
        input([g, row, col](Driver& d) { d.selectGridCell(*g, row, col); });
}

bool GridView::editing() const { return state() == QAbstractItemView::EditingState; }

// ------------------------------------------------------------- editing

void GridView::cellEdited(int row, int col, const QString& text)
{
    // Qt hands the value over while the editor is still open, from inside
    // its own key or focus handling: it is written after that.
    edit_ = Edit{row, col, utf8(text)};
    QMetaObject::invokeMethod(this, [this] { writeEdit(); }, Qt::QueuedConnection);
}

bool GridView::writeEdit()
{
    if (!edit_)
        return true;
    Edit e = *edit_;
    edit_.reset();
    forms::DataGrid* g = grid();
    if (!g || !g->source())
        return true;
    // An editor closed without a change writes nothing.
    if (g->source()->gridCell(e.row, e.col) == e.text)
        return true;
    bool written = true;
    input([&](Driver& d) { written = d.editGridCell(*g, e.row, e.col, e.text); });
    return written;
}

bool GridView::finishEdit()
{
    QWidget* editor = delegate_.editor();
    if (editor && editing()) {
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
    return writeEdit();
}

bool GridView::takeText(const QString& text)
{
    forms::DataGrid* g = grid();
    if (!g || !g->allowUpdate || editing() || !currentIndex().isValid() || model_.currentRow() < 0)
        return false;
    editOnClick_.stop();
    if (!edit(currentIndex(), QAbstractItemView::AllEditTriggers, nullptr))
        return false;
    auto* line = qobject_cast<QLineEdit*>(delegate_.editor());
    if (!line)
        return false;
    // What was typed replaces the cell's text.
    line->setText(text);
    line->setFocus();
    return true;
}

bool GridView::takesOwnKeys(const QWidget* receiver) const
{
    // A cell editor lies on the viewport.
    return receiver != viewport() && viewport()->isAncestorOf(receiver);
}

// ------------------------------------------------------------- mouse and keys

void GridView::focusInEvent(QFocusEvent* e)
{
    // Qt makes the first cell current when the view gets the focus without
    // a current cell (while a new record is being added). Which record is
    // current is the data control's: taking the focus moves nothing, or a
    // record the store refuses would be reported again each time the focus
    // comes back from the report.
    {
        QScopedValueRollback<bool> guard(syncing_, true);
        QTableView::focusInEvent(e);
    }
    showCurrent();
}

void GridView::mousePressEvent(QMouseEvent* e)
{
    forms::DataGrid* g = grid();
    if (!g)
        return;
    editOnClick_.stop();
    QModelIndex at = indexAt(e->position().toPoint());
    // The first click into the grid only gives it the focus.
    bool focused = formWindow().frontEnd().application().focused() == g;
    pressedCurrent_ = focused && at.isValid() && currentIndex() == at && model_.currentRow() == at.row();
    input([g](Driver& d) { d.focus(*g); });
    if (at.isValid() && !pressedCurrent_)
        chooseCell(at.row(), at.column());
}

void GridView::mouseMoveEvent(QMouseEvent* e)
{
    // Dragging selects nothing: the current cell is the model's.
    if (e->buttons() == Qt::NoButton)
        QTableView::mouseMoveEvent(e);
}

void GridView::mouseReleaseEvent(QMouseEvent* e)
{
    forms::DataGrid* g = grid();
    if (!g || e->button() != Qt::LeftButton || !viewport()->rect().contains(e->position().toPoint()))
        return;
    // A click on the current cell opens its editor, unless a double click
    // follows.
    if (pressedCurrent_ && g->allowUpdate && indexAt(e->position().toPoint()) == currentIndex())
        editOnClick_.start(QApplication::doubleClickInterval(), this);
    pressedCurrent_ = false;
    input([g](Driver& d) { d.click(*g); });
}

void GridView::mouseDoubleClickEvent(QMouseEvent* e)
{
    editOnClick_.stop();
    forms::DataGrid* g = grid();
    int row = rowAt(e->position().toPoint().y());
    if (g && row >= 0 && e->button() == Qt::LeftButton)
        input([g, row](Driver& d) { d.dblClickGridRow(*g, row); });
}

void GridView::timerEvent(QTimerEvent* e)
{
    if (e->timerId() != editOnClick_.timerId()) {
        QTableView::timerEvent(e);
        return;
    }
    editOnClick_.stop();
    forms::DataGrid* g = grid();
    if (g && g->allowUpdate && !editing() && currentIndex().isValid() && model_.currentRow() >= 0)
        edit(currentIndex(), QAbstractItemView::AllEditTriggers, nullptr);
}

void GridView::keyAction(int keyCode, int shift)
{
    namespace key = forms::key;
    forms::DataGrid* g = grid();
    if (!g || !g->source())
        return;
    int rows = model_.rowCount();
    int cols = model_.columnCount();
    int current = g->source()->gridCurrentRow();
    int page = std::max(1, viewport()->height() / std::max(1, verticalHeader()->defaultSectionSize()) - 1);
    int next = current;
    int col = std::clamp(g->col(), 0, std::max(0, cols - 1));
    int nextCol = col;
    switch (keyCode) {
    case key::Down: next = current + 1; break;
    case key::Up: next = current - 1; break;
    case key::PageDown: next = current + page; break;
    case key::PageUp: next = current - page; break;
    case key::Right: nextCol = col + 1; break;
    case key::Left: nextCol = col - 1; break;
    case key::Home: if (shift & key::CtrlMask) next = 0; break;
    case key::End: if (shift & key::CtrlMask) next = rows - 1; break;
    case key::Delete:
        if (g->allowDelete && current >= 0)
            input([g, current](Driver& d) { d.deleteGridRow(*g, current); });
        return;
    case key::F1 + 1:   // F2: the current cell's editor
        if (g->allowUpdate && !editing() && currentIndex().isValid() && model_.currentRow() >= 0)
            edit(currentIndex(), QAbstractItemView::AllEditTriggers, nullptr);
        return;
    default: return;
    }
    if (rows <= 0 || cols <= 0)
        return;
    if (next != current)
        next = std::clamp(next, 0, rows - 1);
    nextCol = std::clamp(nextCol, 0, cols - 1);
    if (next != current || nextCol != col)
        chooseCell(next, nextCol);
}

} // namespace zk::gui
