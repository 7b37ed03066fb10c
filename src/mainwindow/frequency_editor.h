#pragma once

#include "widgets/cell_editor_delegate.h"

namespace k39 {

// The frequency editor of the rx and tx frequency columns: a yellow borderless text box
// of at most 9 characters that takes digits, "." and ",". Enter commits it (the core
// normalises the text); Escape closes it and leaves the cell as it was.
class FrequencyEditorDelegate : public CellEditorDelegate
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

    // An editor opened by a typed character shows that character alone, caret after it.
    static void startWith(QWidget* editor, QChar typed);

protected:
    bool filterKey(QWidget* editor, QKeyEvent* event) override;
};

} // namespace k39
