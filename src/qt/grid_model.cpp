/*
 * Serves a grid control to Qt's views by reading the live grid at each request: model row r is
 * grid row r + 1, and grid row 0 answers as the horizontal header. The model's own state is the
 * pair of revisions it last announced. sync compares them with the grid's and sends the signals
 * that make the views ask again, so it has to run after the grid changes.
 */
#include "qt/grid_model.h"

#include <QApplication>
#include <QBrush>
#include <QPalette>

#include "books/numbers.h"

namespace qurel::qt {

// The revisions start at the grid's present ones, so the first sync reports what changed after
// construction. The control is held by pointer and must outlive the model.
GridModel::GridModel(const ui::GridControl& control, QObject* parent)
    : QAbstractTableModel(parent),
      control_(&control),
      revisionSeen_(control.grid.revision()),
      shapeSeen_(control.grid.shapeRevision()) {}

int GridModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid()) return 0;
    // A grid of 5 rows gives 4; a grid with the header alone, or with no row at all, gives 0
    // rather than a negative count.
    return grid().rows() > 1 ? grid().rows() - 1 : 0;
}

int GridModel::columnCount(const QModelIndex& parent) const {
    if (parent.isValid()) return 0;
    return grid().cols();
}

namespace {
Qt::Alignment ToQt(ui::Align align, const std::string& text) {
    switch (align) {
    case ui::Align::Left: return Qt::AlignLeft | Qt::AlignVCenter;
    case ui::Align::Center: return Qt::AlignHCenter | Qt::AlignVCenter;
    case ui::Align::Right: return Qt::AlignRight | Qt::AlignVCenter;
    case ui::Align::General: break;
    }
    // General: what reads as a number stands to the right.
    return (books::IsNumber(text) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
}
}  // namespace

QVariant GridModel::data(const QModelIndex& index, int role) const {
    const ui::Grid& g = grid();
    int row = index.row() + 1, col = index.column();
    // The bounds are those of the grid as it is now: it may have shrunk since the view got its
    // index, before sync could say so.
    if (!index.isValid() || row >= g.rows() || col >= g.cols()) return {};
    switch (role) {
    case Qt::DisplayRole: return QString::fromStdString(g.text(row, col));
    case Qt::TextAlignmentRole: return QVariant::fromValue(ToQt(g.colAlignment(col), g.text(row, col)));
    // A column that takes the room left may cut a long text at its edge: the pointer on it reads it whole.
    case Qt::ToolTipRole:
        if (g.colTakesRoomLeft(col) && !g.text(row, col).empty()) return QString::fromStdString(g.text(row, col));
        return {};
    case Qt::BackgroundRole:
        if (col < g.fixedCols() || row < g.fixedRows()) return QApplication::palette().brush(QPalette::Button);
        return {};
    default: return {};
    }
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    const ui::Grid& g = grid();
    if (orientation == Qt::Vertical) {
        if (role == Qt::DisplayRole) return section + 1;
        return {};
    }
    // A grid can have columns and yet no row 0 to take the captions from.
    if (section < 0 || section >= g.cols() || g.rows() == 0) return {};
    switch (role) {
    case Qt::DisplayRole: return QString::fromStdString(g.text(0, section));
    case Qt::TextAlignmentRole: return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
    default: return {};
    }
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

bool GridModel::sync() {
    const ui::Grid& g = grid();
    if (g.shapeRevision() != shapeSeen_) {
        beginResetModel();
        shapeSeen_ = g.shapeRevision();
        // A reset makes the views read the texts again too, so both revisions are taken here;
        // otherwise the next sync would announce the same change a second time.
        revisionSeen_ = g.revision();
        endResetModel();
        return true;
    }
    if (g.revision() != revisionSeen_) {
        revisionSeen_ = g.revision();
        int rows = rowCount(), cols = columnCount();
        // Without body rows there is no corner cell to name, but the header texts may still have
        // changed.
        if (rows > 0 && cols > 0) emit dataChanged(index(0, 0), index(rows - 1, cols - 1));
        if (cols > 0) emit headerDataChanged(Qt::Horizontal, 0, cols - 1);
    }
    return false;
}

}  // namespace qurel::qt
