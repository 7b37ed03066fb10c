/*
 * Edits a grid cell through a drop-down list, where the value kept in the model is the entry's
 * number and not its word. setEditorData fills the list for the cell's column and selects that
 * number, and setModelData writes the selected number back. Both cast the editor without a check
 * because it is the combo box made by createEditor. filterKey decides which keys commit the cell
 * and which stay with the list.
 */
#include "choice_editor.h"

#include "model/channel_choices.h"

#include <QComboBox>
#include <QKeyEvent>

namespace k39 {

namespace {
constexpr int kOverhangTwips = 20; // the list stands out left, above and right of the cell
} // namespace

QWidget* ChoiceEditorDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                            const QModelIndex&) const
{
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QStringLiteral("choiceEditor"));
    combo->setEditable(false);
    combo->setFont(editorFont());
    return combo;
}

void ChoiceEditorDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* combo = static_cast<QComboBox*>(editor);
    combo->clear();
    combo->addItems(cellChoices(index.column()));
    const QVariant entry = index.data(Qt::EditRole);
    // Filling an empty combo box selects its first entry by itself, so a cell without a value
    // needs the explicit -1.
    combo->setCurrentIndex(entry.isValid() ? entry.toInt() : -1);
}

void ChoiceEditorDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                        const QModelIndex& index) const
{
    const int entry = static_cast<QComboBox*>(editor)->currentIndex();
    // No selection goes back as an invalid QVariant, the same form setEditorData reads as -1.
    model->setData(index, entry >= 0 ? QVariant(entry) : QVariant(), Qt::EditRole);
}

void ChoiceEditorDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                                const QModelIndex&) const
{
    const int overhang = twips(editor, kOverhangTwips);
    QRect rect = option.rect;
    rect.adjust(-overhang, -overhang, 0, 0);
    editor->setGeometry(rect);
}

bool ChoiceEditorDelegate::filterKey(QWidget* editor, QKeyEvent* event)
{
    if (isEnter(event)) {
        commitWithEnter(editor);
        return true;
    }
    switch (event->key()) {
    case Qt::Key_Escape:
        return true; // a drop-down list has nothing to cancel
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        commit(editor);
        return true;
    default:
        return false; // the list's own keys: arrows, first letters, F4
    }
}

} // namespace k39
