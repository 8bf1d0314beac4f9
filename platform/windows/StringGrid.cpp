/*
 * Shows a flat, row-major table of strings in a table view: row 0 is the header, and every later
 * grid row is the view row one lower. The setters for cells, row count and current row call
 * Changed, which queues a single SyncView however many changes come before it runs. SetColCount
 * and CellArea sync at once instead. SyncView publishes the counts to GridModel, which reads each
 * text from the grid while the view paints, and moves the view's current row to row_. A row picked
 * in the view comes back through RowChosenInView, except while SyncView itself is setting it.
 */
#include "platform/windows/StringGrid.h"

#include <QAbstractTableModel>
#include <QEvent>
#include <QHeaderView>
#include <QPainter>
#include <QProxyStyle>
#include <QScrollBar>
#include <QTableView>
#include <algorithm>

#include "platform/windows/Application.h"
#include "platform/windows/EventHook.h"
#include "platform/windows/SharedStyle.h"

namespace {
// Cells returns this by reference for any cell outside the stored ones, so it must live as long as
// any caller holds the reference.
const std::wstring kSinTexto;

// The class library's DefaultRowHeight: every row, the fixed one too, whatever the font.
constexpr int kDefaultRowHeight = 24;

// The class library's fixed row is drawn like the other rows: each title on the button face,
// parted from the next and from the rows below by the grid's own lines, and the rest of the
// row beyond the last column in the grid's window colour, as below the last row.
class FixedRowStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    // Only the section's face and the header's empty area are drawn here; the titles and every
    // other element go to the base style.
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        if (element == CE_HeaderEmptyArea) {
            // The area right of the last column takes the view's base colour, as the space below
            // the last row does.
            painter->fillRect(option->rect, option->palette.base());
            return;
        }
        if (element != CE_HeaderSection) {
            QProxyStyle::drawControl(element, option, painter, widget);
            return;
        }
        const QRect& rect = option->rect;
        painter->fillRect(rect, option->palette.button());
        // The style hint gives the colour as an integer, and the cast to QRgb keeps its alpha for
        // fromRgba.
        const auto line = static_cast<QRgb>(proxy()->styleHint(SH_Table_GridLineColor, option, widget));
        // The pen is saved and restored so that the header drawing that follows keeps its own pen.
        painter->save();
        painter->setPen(QColor::fromRgba(line));
        // Only the right and bottom edges are drawn, because each section's left edge is the right
        // edge of the section before it.
        painter->drawLine(rect.topRight(), rect.bottomRight());
        painter->drawLine(rect.bottomLeft(), rect.bottomRight());
        painter->restore();
    }
};

// What the view shows: the rows below the header as the grid last published them, the
// header row as the column titles. Texts are read from the grid when the view paints.
class GridModel : public QAbstractTableModel {
public:
    // Holds the grid by reference, so the grid must outlive the model.
    GridModel(const TStringGrid& grid, QObject* parent) : QAbstractTableModel(parent), grid_(grid) {}

    // These are the last published counts, not the grid's own, so the view learns of size changes
    // only through Publish.
    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : shownRows_; }
    int columnCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : shownCols_; }

    QVariant data(const QModelIndex& index, int role) const override {
        if (role != Qt::DisplayRole || !index.isValid()) return {};
        // View row r is grid row r + 1: view row 0 shows grid row 1, the first row below the
        // header.
        return QString::fromStdWString(grid_.Cells(index.column(), index.row() + 1));
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (role != Qt::DisplayRole || orientation != Qt::Horizontal) return {};
        // The titles are grid row 0, one per column section.
        return QString::fromStdWString(grid_.Cells(section, 0));
    }

    // Tells the view of the grid's present size and that every text may have changed.
    void Publish(int rows, int cols) {
        // A new column count resets the whole model, which also drops the view's current index;
        // SyncView sets it again afterwards.
        if (cols != shownCols_) {
            beginResetModel();
            shownRows_ = rows;
            shownCols_ = cols;
            endResetModel();
            return;
        }
        // With the same column count, rows are added or removed at the end. For example, 3 shown
        // rows becoming 5 inserts view rows 3 and 4.
        if (rows > shownRows_) {
            beginInsertRows(QModelIndex(), shownRows_, rows - 1);
            shownRows_ = rows;
            endInsertRows();
        } else if (rows < shownRows_) {
            beginRemoveRows(QModelIndex(), rows, shownRows_ - 1);
            shownRows_ = rows;
            endRemoveRows();
        }
        // Every shown text is then marked as changed, because Publish is also the only signal the
        // view gets for cell edits.
        if (shownRows_ > 0 && shownCols_ > 0) emit dataChanged(index(0, 0), index(shownRows_ - 1, shownCols_ - 1));
        if (shownCols_ > 0) emit headerDataChanged(Qt::Horizontal, 0, shownCols_ - 1);
    }

private:
    const TStringGrid& grid_;
    // The shown row count leaves out the header: it is the grid's RowCount less one.
    int shownRows_ = 0;
    int shownCols_ = 0;
};

}  // namespace

struct TStringGrid::Private {
    QTableView* view = nullptr;
    GridModel* model = nullptr;
    // True from Changed until the queued SyncView runs, so later changes queue no second call.
    bool pending = false;
    // True while SyncView moves the view's current row, so the view's signal is not taken as the
    // user's choice.
    bool syncing = false;
};

TStringGrid::TStringGrid(TComponent* owner) : TWinControl(owner, new QTableView), g_(std::make_unique<Private>()) {
    g_->view = static_cast<QTableView*>(Widget());
    // Parented to the view, so the model is destroyed along with it.
    g_->model = new GridModel(*this, g_->view);
    g_->view->setModel(g_->model);
    g_->view->verticalHeader()->hide();
    // Rows keep the class library's fixed height instead of one that follows the font.
    g_->view->verticalHeader()->setDefaultSectionSize(kDefaultRowHeight);
    QHeaderView* fixedRow = g_->view->horizontalHeader();
    fixedRow->setStyle(SharedStyle<FixedRowStyle>());
    fixedRow->setFixedHeight(kDefaultRowHeight);
    // The titles keep the grid's font while a row is selected, never turning bold.
    fixedRow->setHighlightSections(false);
    // Columns start 64 wide until SetColWidths changes them.
    fixedRow->setDefaultSectionSize(64);
    fixedRow->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    fixedRow->setStretchLastSection(false);
    g_->view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g_->view->setSelectionMode(QAbstractItemView::SingleSelection);
    g_->view->setWordWrap(false);
    // Without goTabs the grid keeps no Tab for its cells: Tab and Shift+Tab leave it.
    g_->view->setTabKeyNavigation(false);
    // Cells are stored row-major, header row included, at row * cols_ + col, and the storage
    // always holds a whole number of rows.
    cells_.resize(static_cast<std::size_t>(rows_ * cols_));
    QObject::connect(g_->view->selectionModel(), &QItemSelectionModel::currentChanged, g_->view,
                     [this](const QModelIndex& current) {
                         // The view's row plus one is the grid row, the same mapping
                         // GridModel::data uses.
                         if (!g_->syncing && current.isValid()) RowChosenInView(current.row() + 1);
                     });
    // A double click posts OnDblClick through Dispatch, then asks the form whether a modal result
    // now ends its run.
    OnEvent(g_->view->viewport(), QEvent::MouseButtonDblClick, [this](const QEvent&) {
        Dispatch([this] {
            if (OnDblClick) OnDblClick(this);
        });
        // A handler that set a modal result ends the modal run, as a button's does.
        if (TForm* form = ParentForm()) form->CheckModalEnd();
    });
    // Applies the starting options to the view, then publishes the starting size.
    SetOptions(options_);
    SyncView();
}

TStringGrid::~TStringGrid() = default;

void TStringGrid::Changed() {
    if (g_->pending) return;
    g_->pending = true;
    // Queued with the model as context, so every change made before control returns to the event
    // loop is published in one SyncView.
    QMetaObject::invokeMethod(g_->model, [this] { SyncView(); }, Qt::QueuedConnection);
}

void TStringGrid::SyncView() {
    g_->pending = false;
    g_->model->Publish(rows_ - 1, cols_);
    // row_ is a grid row, so its view row is one lower. A row_ past the shown rows gives an
    // invalid index, and the view's current row then stays as it is.
    const QModelIndex current = g_->model->index(row_ - 1, 0);
    if (current.isValid() && g_->view->currentIndex().row() != current.row()) {
        g_->syncing = true;
        g_->view->selectionModel()->setCurrentIndex(
            current, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        g_->syncing = false;
    }
}

// Keeps row_ within the body rows 1 to RowCount - 1. With a RowCount of 1 there are no body rows,
// and row_ still becomes 1.
void TStringGrid::RowChosenInView(int row) { row_ = std::clamp(row, 1, std::max(rows_ - 1, 1)); }

void TStringGrid::SetColCount(int count) {
    count = std::max(count, 1);
    // The new storage keeps every stored row. For example, 2 rows of 3 columns (6 cells) at 2
    // columns need 4 cells, and columns 0 and 1 are moved into them.
    std::vector<std::wstring> cells(cells_.size() / static_cast<std::size_t>(cols_) * static_cast<std::size_t>(count));
    const int stored = static_cast<int>(cells_.size()) / cols_;
    for (int r = 0; r < stored; ++r) {
        for (int c = 0; c < std::min(cols_, count); ++c) cells[r * count + c] = std::move(cells_[r * cols_ + c]);
    }
    cells_ = std::move(cells);
    cols_ = count;
    // Publishes at once rather than through Changed; a sync already queued still runs after this
    // one.
    SyncView();
}

void TStringGrid::SetRowCount(int count) {
    count = std::max(count, 1);
    if (count == rows_) return;
    // Storage only shrinks here; rows are stored only once SetCells writes to them, and unstored
    // cells read as empty.
    const auto kept = static_cast<std::size_t>(count) * static_cast<std::size_t>(cols_);
    if (cells_.size() > kept) cells_.resize(kept);
    rows_ = count;
    // A current row that was cut off moves to the last body row, or to 1 when none is left.
    if (row_ >= rows_) row_ = std::max(rows_ - 1, 1);
    Changed();
}

int TStringGrid::ColWidths(int col) const { return g_->view->columnWidth(col); }
void TStringGrid::SetColWidths(int col, int width) { g_->view->setColumnWidth(col, width); }

const std::wstring& TStringGrid::Cells(int col, int row) const {
    const auto at = static_cast<std::size_t>(row) * static_cast<std::size_t>(cols_) + static_cast<std::size_t>(col);
    // The column is checked on its own, because a col past cols_ would otherwise land in the next
    // row's cells.
    if (col < 0 || col >= cols_ || row < 0 || at >= cells_.size()) return kSinTexto;
    return cells_[at];
}

void TStringGrid::SetCells(int col, int row, std::wstring text) {
    if (col < 0 || col >= cols_ || row < 0) return;
    const auto at = static_cast<std::size_t>(row) * static_cast<std::size_t>(cols_) + static_cast<std::size_t>(col);
    // Writing past the stored rows grows the storage to the end of that row. A row at or past
    // RowCount is stored all the same and shows once RowCount reaches it.
    if (at >= cells_.size()) cells_.resize((static_cast<std::size_t>(row) + 1) * static_cast<std::size_t>(cols_));
    cells_[at] = std::move(text);
    Changed();
}

void TStringGrid::SetRow(int row) {
    // Clamped as in RowChosenInView; Changed later moves the view's selection to this row.
    row_ = std::clamp(row, 1, std::max(rows_ - 1, 1));
    Changed();
}

void TStringGrid::SetOptions(TGridOptions options) {
    options_ = options;
    // The view draws both kinds of grid line or neither, so either option turns all lines on.
    g_->view->setShowGrid((options & (goVertLine | goHorzLine)) != 0);
    g_->view->setSelectionBehavior((options & goRowSelect) ? QAbstractItemView::SelectRows
                                                           : QAbstractItemView::SelectItems);
    g_->view->horizontalHeader()->setSectionResizeMode((options & goColSizing) ? QHeaderView::Interactive
                                                                               : QHeaderView::Fixed);
    // Without goThumbTracking, the rows move only when the scroll thumb is released.
    g_->view->verticalScrollBar()->setTracking((options & goThumbTracking) != 0);
}

void TStringGrid::SetScrollBars(TScrollStyle style) {
    scrollBars_ = style;
    // The horizontal bar appears only for ssBoth, and the vertical bar for any style except
    // ssNone.
    g_->view->setHorizontalScrollBarPolicy(style == TScrollStyle::ssBoth ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    g_->view->setVerticalScrollBarPolicy(style == TScrollStyle::ssNone ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
}

void TStringGrid::CellArea(int col, int row, int& x, int& y, int& width, int& height) {
    // Publishes any pending changes first, so a newly added row or column already has a valid
    // model index.
    SyncView();
    const QModelIndex index = g_->model->index(row - 1, col);
    // Scrolls the cell into view before measuring, so the rectangle is in the viewport's current
    // coordinates.
    g_->view->scrollTo(index);
    const QRect area = g_->view->visualRect(index);
    x = area.x();
    y = area.y();
    width = area.width();
    height = area.height();
}
