#pragma once
// The grid as a Qt table model. It reads the form's grid itself, never a copy of its cells: row 0
// (the fixed header row) is the horizontal header and the view's rows are the grid's rows 1 to last.
#include <QAbstractTableModel>

#include <cstdint>

#include "ui/controls.h"

namespace qurel::qt {

class GridModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit GridModel(const ui::GridControl& control, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // Tells the views what changed since the last call: a reset when the shape moved (rows, columns,
    // widths, alignments), one change of the whole range when only texts moved, nothing otherwise.
    // Returns true when the shape moved (the view then applies the widths again).
    bool sync();

    const ui::Grid& grid() const { return control_->grid; }

private:
    const ui::GridControl* control_;
    ui::Grid::Revision revisionSeen_;
    std::uint64_t shapeSeen_;
};

}  // namespace qurel::qt
