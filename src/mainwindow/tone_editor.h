#pragma once

#include "widgets/cell_editor_delegate.h"

class QStringListModel;

namespace k39 {

// The tone editor of the rx and tx tone columns: an editable drop-down over the tone
// list. Typing follows the tone key rules; Escape empties the text; the committed text
// is normalised to a tone text by the core.
class ToneEditorDelegate : public CellEditorDelegate
{
    Q_OBJECT

public:
    // The list is filled once; its entry 0 is relabelled as the no-tone text of the
    // language in force whenever the editor opens.
    ToneEditorDelegate(const QStringList& toneList, QObject* parent = nullptr);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;

protected:
    bool filterKey(QWidget* editor, QKeyEvent* event) override;

private:
    QStringListModel* tones_;
};

} // namespace k39
