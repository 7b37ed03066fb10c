/*
 * Supplies the text box in which a frequency is edited inside its grid cell. The view has
 * createEditor build it, setEditorData fill it and setModelData hand the text back under EditRole,
 * without parsing it here. filterKey rules on the keys: true swallows a key, false leaves it to
 * the text box.
 */
#include "frequency_editor.h"

#include "channel_grid_rules.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpressionValidator>

namespace k39 {

namespace {

constexpr int kMaxLength = 9; // "446.25000"
constexpr int kWidthShortfallTwips = 20;
const QColor kEditorBackground{255, 255, 0};

} // namespace

QWidget* FrequencyEditorDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                               const QModelIndex&) const
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QStringLiteral("frequencyEditor"));
    edit->setFrame(false);
    edit->setAlignment(Qt::AlignCenter);
    edit->setFont(editorFont());
    edit->setMaxLength(kMaxLength);
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Base, kEditorBackground);
    palette.setColor(QPalette::Text, Qt::black);
    edit->setPalette(palette);
    edit->setAutoFillBackground(true);
    // Only typed keys reach the text: no pasting or dropping of other characters.
    edit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9.,]*")), edit));
    // The standard context menu would offer Paste.
    edit->setContextMenuPolicy(Qt::NoContextMenu);
    edit->setAcceptDrops(false);
    // Text composed by an input method does not arrive as plain key presses and would get past
    // filterKey.
    edit->setAttribute(Qt::WA_InputMethodEnabled, false);
    return edit;
}

void FrequencyEditorDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* edit = static_cast<QLineEdit*>(editor);
    edit->setText(index.data(Qt::EditRole).toString());
    // With the old value selected, the first typed character replaces it.
    edit->selectAll();
}

void FrequencyEditorDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                           const QModelIndex& index) const
{
    model->setData(index, static_cast<QLineEdit*>(editor)->text(), Qt::EditRole);
}

void FrequencyEditorDelegate::updateEditorGeometry(QWidget* editor,
                                                   const QStyleOptionViewItem& option,
                                                   const QModelIndex&) const
{
    QRect rect = option.rect;
    rect.setWidth(rect.width() - twips(editor, kWidthShortfallTwips));
    editor->setGeometry(rect);
}

void FrequencyEditorDelegate::startWith(QWidget* editor, QChar typed)
{
    auto* edit = qobject_cast<QLineEdit*>(editor);
    if (!edit)
        return;
    // Replaces the cell's value and its selection, so the next key adds to the typed character
    // instead of overwriting it. This text does not pass through filterKey; the caller chooses a
    // fitting character.
    edit->setText(QString(typed));
    edit->setCursorPosition(1);
}

bool FrequencyEditorDelegate::filterKey(QWidget* editor, QKeyEvent* event)
{
    if (isEnter(event)) {
        commitWithEnter(editor);
        return true;
    }
    switch (event->key()) {
    case Qt::Key_Escape:
        cancel(editor);
        return true;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        // Tab is swallowed after the commit, so it does not also move the focus in the usual way.
        commit(editor);
        return true;
    default:
        break;
    }
    const QChar typed = typedCharacter(event);
    if (typed.isNull() || typed == QLatin1Char('\b'))
        return false; // caret keys, Delete and Backspace work as in any text box
    // Inverted, because true means swallowed: "5" gives false and reaches the box, "a" gives true
    // and is dropped.
    return !gridRules::isFrequencyCharacter(typed);
}

} // namespace k39
