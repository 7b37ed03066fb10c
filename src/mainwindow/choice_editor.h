#pragma once

#include "widgets/cell_editor_delegate.h"

namespace k39 {

// The choice editor of the power, lockout, bandwidth, scan and scrambler columns: a
// drop-down list of the column's words in the current language, choose-only. It opens
// on the entry that equals the cell (none when no entry does).
class ChoiceEditorDelegate : public CellEditorDelegate
{
    Q_OBJECT

public:
    using CellEditorDelegate::CellEditorDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;

protected:
    bool filterKey(QWidget* editor, QKeyEvent* event) override;
};

} // namespace k39
