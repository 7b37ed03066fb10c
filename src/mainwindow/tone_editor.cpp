/*
 * Edits a tone cell through an editable drop-down, with its text making a round trip.
 * setEditorData turns the cell's Tone into grid text, filterKey judges keys before the line edit
 * acts on them, and setModelData turns the final text back into a Tone. The drop-downs share one
 * string list model owned by the delegate.
 */
#include "tone_editor.h"

#include "channel_grid_rules.h"

#include "model/tones.h"
#include "model/words.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStringListModel>

namespace k39 {

namespace {
constexpr int kOverhangTwips = 20; // the drop-down stands out above and right of the cell
} // namespace

ToneEditorDelegate::ToneEditorDelegate(const QStringList& toneList, QObject* parent)
    : CellEditorDelegate(parent), tones_(new QStringListModel(toneList, this))
{}

QWidget* ToneEditorDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                          const QModelIndex&) const
{
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QStringLiteral("toneEditor"));
    combo->setEditable(true);
    combo->setFont(editorFont());
    combo->setModel(tones_);
    // The key rules see exactly what was typed: no completion, no list growing on Enter,
    // no pasting or dropping.
    combo->setCompleter(nullptr);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->lineEdit()->setContextMenuPolicy(Qt::NoContextMenu);
    combo->lineEdit()->setAcceptDrops(false);
    // Text composed by an input method arrives outside the key events, so it would get past
    // filterKey.
    combo->setAttribute(Qt::WA_InputMethodEnabled, false);
    combo->lineEdit()->setAttribute(Qt::WA_InputMethodEnabled, false);
    return combo;
}

void ToneEditorDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* combo = static_cast<QComboBox*>(editor);
    // Must come before findText below, or a no-tone cell would be looked up against a label in an
    // earlier language.
    tones_->setData(tones_->index(0), words::off());
    const QVariant tone = index.data(Qt::EditRole);
    const QString text = tone.isValid() ? tonetext::gridText(tone.value<Tone>()) : QString();
    combo->setCurrentIndex(combo->findText(text));
    // A text missing from the list gives index -1, which leaves the edit line empty, so the text
    // is set again here.
    combo->setEditText(text);
    combo->lineEdit()->selectAll();
}

void ToneEditorDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                      const QModelIndex& index) const
{
    const QString typed = static_cast<QComboBox*>(editor)->currentText();
    const Tone tone = tonetext::fromGridText(tonetext::fromTypedText(typed));
    model->setData(index, QVariant::fromValue(tone), Qt::EditRole);
}

void ToneEditorDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                              const QModelIndex&) const
{
    const int overhang = twips(editor, kOverhangTwips);
    QRect rect = option.rect;
    rect.adjust(0, -overhang, overhang, 0);
    editor->setGeometry(rect);
}

// True means the key is used up here; false passes it on to the line edit.
bool ToneEditorDelegate::filterKey(QWidget* editor, QKeyEvent* event)
{
    auto* combo = static_cast<QComboBox*>(editor);
    QLineEdit* line = combo->lineEdit();
    if (isEnter(event)) {
        commitWithEnter(editor);
        return true;
    }
    switch (event->key()) {
    case Qt::Key_Escape:
        // Only empties the text; the editor stays open.
        line->clear();
        return true;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        commit(editor);
        return true;
    default:
        break;
    }
    const QChar typed = typedCharacter(event);
    if (typed.isNull())
        return false; // caret keys, Delete, the list keys
    // The selection's length is passed along because a typed character replaces the selected text.
    const gridRules::ToneKey verdict =
        gridRules::toneEditorKey(typed, line->text(), int(line->selectedText().size()));
    if (!verdict.accepted)
        return true;
    if (verdict.typed == typed)
        return false;
    // insert also replaces the selection, just as the key itself would have done.
    line->insert(QString(verdict.typed)); // a lower-case letter typed in upper case
    return true;
}

} // namespace k39
