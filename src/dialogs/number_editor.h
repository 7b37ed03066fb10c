#pragma once

#include "widgets/cell_editor_delegate.h"

#include <functional>

class QAbstractItemModel;

namespace k39 {

// The borderless number editor of the tuning window's grids, opened in a cell by the
// grid. It takes digits only, at most three unless they replace a selection. Enter
// commits it (the grid moves on), Escape leaves the cell as it was, and the focus
// leaving it commits it. What a commit writes is up to the grid. Keys a text box has no
// use for (Up, Down, Page Up/Down) go on to the grid, whose cursor moves beneath the
// open editor (InPlaceGrid).
class NumberEditorDelegate : public CellEditorDelegate
{
    Q_OBJECT

public:
    struct Look {
        const char* objectName;
        double points;
        int maxLength; // 0: no limit beyond the typed digits
        // The editor sits this far below the cell's top and is this much narrower and
        // lower than the cell.
        int topTwips;
        int widthShrinkTwips;
        int heightShrinkTwips;
    };
    // Writes a committed text into its cell; the cell still holds what it held when the
    // editor opened.
    using CommitText = std::function<void(QAbstractItemModel& model, const QModelIndex& cell,
                                          const QString& typed)>;

    NumberEditorDelegate(const Look& look, CommitText commitText, QObject* parent);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;

    // An editor opened by a typed digit shows that digit alone, caret after it.
    static void startWith(QWidget* editor, QChar typed);

protected:
    bool filterKey(QWidget* editor, QKeyEvent* event) override;
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    Look look_;
    CommitText commitText_;
};

} // namespace k39
