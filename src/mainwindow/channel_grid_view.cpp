/*
 * Runs the cursor, editors and channel selection of the grid on top of QTableView. A key or a
 * click on a cell first moves the cursor to a column that may be edited and then opens that
 * column's delegate. The delegates report Enter back, which moves the cursor on or copies the
 * value to the selected channels. Presses on the row numbers take a separate path that selects
 * channels or drags them, and a drop is announced by a signal. Model rows count from 0 and
 * channels from 1, so the code converts between the two.
 */
#include "channel_grid_view.h"

#include "channel_grid_rules.h"
#include "channel_table_model.h"
#include "choice_editor.h"
#include "frequency_editor.h"
#include "tone_editor.h"
#include "widgets/window_look.h"

#include "app/app_state.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalBlocker>

#include <array>
#include <utility>

namespace k39 {

namespace {

using gridRules::EditorKind;

constexpr int kRowHeightTwips = 350;
// One width for each model column, the channel number first; together 11300 twips.
constexpr std::array<int, ChannelTableModel::kColumns> kColumnWidthsTwips{
    600, 1600, 1000, 1600, 1000, 900, 1000, 1000, 1200, 1400};

// The channel-number column is fixed: drawn like the header, never a cursor cell; the
// number of a selected channel looks pressed.
class RowNumberDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        QStyleOptionHeader header;
        header.initFrom(option.widget);
        header.state = QStyle::State_Enabled | QStyle::State_Raised;
        // The channel selections made here begin at column 1 and leave this cell out, so its look
        // has to come from the state of the whole row.
        const auto* view = qobject_cast<const QAbstractItemView*>(option.widget);
        if (view && view->selectionModel()->isRowSelected(index.row()))
            header.state = QStyle::State_Enabled | QStyle::State_Sunken | QStyle::State_On;
        header.rect = option.rect;
        header.text = index.data().toString();
        header.textAlignment = Qt::AlignCenter;
        header.orientation = Qt::Vertical;
        header.position = QStyleOptionHeader::Middle;
        // The painter is shared with the cells drawn next, so whatever the style changes in it
        // must be undone.
        painter->save();
        option.widget->style()->drawControl(QStyle::CE_Header, &header, painter, option.widget);
        painter->restore();
    }
};

// The grid's header has the fixed height of a row. Qt's own size hint measures every
// caption in the style's font, and the table asks for it again each time the model or the
// captions change; a fixed hint makes setting the model and switching the language cheap.
class FixedHeightHeader : public QHeaderView
{
public:
    FixedHeightHeader(int height, QWidget* parent) : QHeaderView(Qt::Horizontal, parent)
    {
        setFixedHeight(height);
    }

    QSize sizeHint() const override { return {length(), height()}; }
};

} // namespace

ChannelGridView::ChannelGridView(AppState& state, QWidget* parent)
    : QTableView(parent), state_(state), model_(new ChannelTableModel(state.document, this))
{
    setObjectName(QStringLiteral("channelGrid"));
    setHorizontalHeader(new FixedHeightHeader(look::twipsToPixels(this, kRowHeightTwips), this));
    // Hidden before the model arrives, so that nothing measures its 16 row numbers.
    verticalHeader()->hide();
    setModel(model_);
    setItemDelegateForColumn(0, new RowNumberDelegate(this));
    // One delegate serves all columns of its kind. The view does not own delegates set for a
    // column, so they get it as their parent.
    auto* frequency = new FrequencyEditorDelegate(this);
    auto* tone = new ToneEditorDelegate(state_.toneList, this);
    auto* choice = new ChoiceEditorDelegate(this);
    for (int column = 1; column < ChannelTableModel::kColumns; ++column) {
        switch (gridRules::editorFor(column)) {
        case EditorKind::Frequency:
            setItemDelegateForColumn(column, frequency);
            break;
        case EditorKind::Tone:
            setItemDelegateForColumn(column, tone);
            break;
        case EditorKind::Choice:
            setItemDelegateForColumn(column, choice);
            break;
        case EditorKind::None:
            break;
        }
    }
    for (CellEditorDelegate* editor :
         {static_cast<CellEditorDelegate*>(frequency), static_cast<CellEditorDelegate*>(tone),
          static_cast<CellEditorDelegate*>(choice)}) {
        connect(editor, &CellEditorDelegate::committedWithEnter, this,
                &ChannelGridView::moveAfterEnter);
        connect(editor, &CellEditorDelegate::enterToSelection, this,
                &ChannelGridView::applyToSelection);
    }

    // Editors open only as the grid's own click and key rules say.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // This limits what the user's clicks on cells select. Several channels at once are selected
    // through the selection model, which the mode does not restrict.
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    // Needs the model in place, since without it there are no columns to give a width.
    layOut();
    setCurrentIndex(model_->index(cursor_.row - 1, cursor_.column));
}

void ChannelGridView::layOut()
{
    const int rowHeight = look::twipsToPixels(this, kRowHeightTwips);
    // The style's own minimum may be larger than the wanted size and would win over it.
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(rowHeight);

    QHeaderView* header = horizontalHeader();
    header->setMinimumSectionSize(1);
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setSectionsClickable(false);
    header->setHighlightSections(false);
    header->setDefaultAlignment(Qt::AlignCenter);
    int width = 0;
    for (int column = 0; column < ChannelTableModel::kColumns; ++column) {
        const int pixels =
            look::twipsToPixels(this, kColumnWidthsTwips[static_cast<std::size_t>(column)]);
        setColumnWidth(column, pixels);
        // Adds up the converted widths instead of converting the total, so rounding cannot make
        // the view wider or narrower than its columns.
        width += pixels;
    }

    // All 16 channels are always in view: no scrolling.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const int frame = 2 * frameWidth();
    // The extra row is the header, which is as high as a channel row.
    setFixedSize(width + frame, rowHeight * (model_->rowCount() + 1) + frame);
}

void ChannelGridView::commitEditorAndFocusGrid()
{
    // Without an open editor the focus stays where it is, even in another widget.
    if (closeOpenEditor())
        setFocus();
}

void ChannelGridView::commitOpenEditor()
{
    closeOpenEditor();
}

void ChannelGridView::refreshChannels()
{
    model_->channelsChanged();
}

void ChannelGridView::refreshHeader()
{
    model_->headerChanged();
}

QWidget* ChannelGridView::openEditor() const
{
    // The editor is looked up through the current index, so it is found only while the cursor is
    // still on the cell being edited.
    return state() == EditingState ? indexWidget(currentIndex()) : nullptr;
}

bool ChannelGridView::closeOpenEditor()
{
    QWidget* editor = openEditor();
    if (!editor)
        return false;
    // The value must be committed first, because closing gives the editor up together with what it
    // holds. NoHint keeps the view from going on to edit another cell.
    commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
    return true;
}

// Takes a model row, not a channel number, and judges by the text the cell displays.
bool ChannelGridView::cellEmpty(int row, int column) const
{
    return model_->index(row, column).data(Qt::DisplayRole).toString().isEmpty();
}

// Must run before an editor opens. On a channel without an rx frequency, a click in column 7 moves
// the cursor to column 1.
void ChannelGridView::correctColumn()
{
    const QModelIndex cursor = currentIndex();
    if (!cursor.isValid())
        return;
    const int column = gridRules::correctedColumn(
        cursor.column(), cellEmpty(cursor.row(), gridRules::kRxFrequencyColumn),
        cellEmpty(cursor.row(), gridRules::kTxFrequencyColumn));
    if (column != cursor.column())
        setCurrentIndex(cursor.siblingAtColumn(column));
}

QWidget* ChannelGridView::showCellEditor()
{
    const QModelIndex cursor = currentIndex();
    if (!cursor.isValid())
        return nullptr;
    switch (gridRules::editorFor(cursor.column())) {
    case EditorKind::Frequency:
    case EditorKind::Choice:
        break;
    case EditorKind::Tone:
        if (cellEmpty(cursor.row(), cursor.column()))
            return nullptr; // a tone cell without a tone opens nothing
        break;
    case EditorKind::None:
        return nullptr;
    }
    edit(cursor);
    // edit() returns nothing, so the widget is looked up afterwards; the result is null if no
    // editor opened.
    return openEditor();
}

void ChannelGridView::moveAfterEnter()
{
    const QModelIndex cursor = currentIndex();
    if (!cursor.isValid())
        return;
    // The next key has to reach the grid's own key rules and not the editor that was just used.
    setFocus();
    const gridRules::GridCell at{ChannelTableModel::channelOf(cursor), cursor.column()};
    // A frequency steps to the tone beside it, from column 1 to 2 or from 3 to 4. The other kinds
    // ask the rules, which know the jumps and the wrap.
    gridRules::GridCell next{at.row, at.column + 1};
    if (gridRules::editorFor(at.column) != EditorKind::Frequency)
        next = gridRules::cellAfterDropDownEnter(
            at, cellEmpty(cursor.row(), gridRules::kTxFrequencyColumn));
    setCurrentIndex(model_->index(next.row - 1, next.column));
}

void ChannelGridView::applyToSelection(QWidget* editor)
{
    const QModelIndex cursor = currentIndex();
    QAbstractItemDelegate* delegate = itemDelegateForColumn(cursor.column());
    if (!cursor.isValid() || !delegate)
        return;
    {
        // Quietly: the commit of the cursor's cell that follows makes all of it one step.
        const QSignalBlocker quiet(model_);
        // Goes through the delegate for each other selected channel, so the value is written there
        // by the same code as in the cursor's cell.
        for (int channel : selectedChannels()) {
            const QModelIndex cell = model_->index(channel - 1, cursor.column());
            if (cell != cursor)
                delegate->setModelData(editor, model_, cell);
        }
    }
    // The view heard of no change while the model's signals were blocked, so it has to be
    // repainted here.
    viewport()->update();
}

void ChannelGridView::keyPressEvent(QKeyEvent* event)
{
    // Comes first, because the base class would take Shift with an arrow as a move of the cursor.
    if (extendRowsWithKeys(event)) {
        event->accept();
        return;
    }
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const QString text = event->text();
    // Shift is left out, as it belongs to ordinary typing. With the other modifiers a printable
    // key is not text and goes to the base class.
    const bool plain =
        !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    const bool character = enter || event->key() == Qt::Key_Escape ||
                           event->key() == Qt::Key_Backspace ||
                           (plain && text.size() == 1 && text.at(0).isPrint());
    if (!character) {
        QTableView::keyPressEvent(event); // arrows, Home, End, Page Up/Down, Tab
        return;
    }
    event->accept();
    // Runs for each of these keys, even one that opens nothing: Escape on an empty channel also
    // moves the cursor to the rx frequency.
    correctColumn();
    if (enter) {
        showCellEditor();
        return;
    }
    const QChar typed = text.isEmpty() ? QChar() : text.at(0);
    const bool opensFrequency = typed.isDigit() || typed == QLatin1Char('.');
    if (opensFrequency && typed.unicode() < 128 &&
        gridRules::editorFor(currentIndex().column()) == EditorKind::Frequency) {
        // The key that opened the editor is handed on to it, as the editor was not there to
        // receive it.
        if (QWidget* editor = showCellEditor())
            FrequencyEditorDelegate::startWith(editor, typed);
    }
}

QList<int> ChannelGridView::selectedChannels() const
{
    QList<int> channels;
    for (int row = 0; row < model_->rowCount(); ++row) {
        // A row counts only when it is selected across its columns, so the single cell under the
        // cursor does not make its channel a selected one.
        if (selectionModel()->isRowSelected(row))
            channels << row + 1;
    }
    return channels;
}

QList<int> ChannelGridView::chosenChannels() const
{
    QList<int> selected = selectedChannels();
    // Falls back to the cursor's channel, so the list is empty only when there is no cursor
    // either.
    if (!selected.isEmpty() || !currentIndex().isValid())
        return selected;
    return {ChannelTableModel::channelOf(currentIndex())};
}

void ChannelGridView::selectChannels(int first, int last)
{
    // The ends may come in either order and are held within the rows: 5 and 0 select channels 1 to
    // 5.
    const int top = qBound(1, qMin(first, last), model_->rowCount());
    const int bottom = qBound(1, qMax(first, last), model_->rowCount());
    const QItemSelection rows(model_->index(top - 1, gridRules::kRxFrequencyColumn),
                              model_->index(bottom - 1, gridRules::kLastColumn));
    // Replaces the earlier selection but leaves the cursor where it is.
    selectionModel()->select(rows, QItemSelectionModel::ClearAndSelect);
    viewport()->update();
}

void ChannelGridView::selectAll()
{
    // Setting both ends lets the keys carry on from here: Shift+Up then shrinks the selection to
    // channels 1 to 15.
    anchorChannel_ = 1;
    extentChannel_ = model_->rowCount();
    selectChannels(anchorChannel_, extentChannel_);
}

void ChannelGridView::pressRowNumber(int channel, Qt::KeyboardModifiers modifiers)
{
    const bool rowsSelected = !selectedChannels().isEmpty();
    // With no channel selected there is nothing to extend, so Shift then acts like a plain press.
    if (modifiers & Qt::ShiftModifier && rowsSelected) {
        extendRows(channel);
        return;
    }
    // Ctrl moves the anchor too, so a later Shift press selects from this channel and drops the
    // others.
    anchorChannel_ = extentChannel_ = channel;
    if (modifiers & Qt::ControlModifier && rowsSelected) {
        const int row = channel - 1;
        const QItemSelection cells(model_->index(row, gridRules::kRxFrequencyColumn),
                                   model_->index(row, gridRules::kLastColumn));
        selectionModel()->select(cells, selectionModel()->isRowSelected(row)
                                            ? QItemSelectionModel::Deselect
                                            : QItemSelectionModel::Select);
        viewport()->update();
        return;
    }
    selectChannels(channel, channel);
}

void ChannelGridView::extendRows(int channel)
{
    // The anchor stays put: from anchor 5, extending to 8 selects 5 to 8, and then extending to 3
    // selects 3 to 5.
    extentChannel_ = qBound(1, channel, model_->rowCount());
    selectChannels(anchorChannel_, extentChannel_);
}

bool ChannelGridView::extendRowsWithKeys(const QKeyEvent* event)
{
    const int step = event->key() == Qt::Key_Up ? -1 : event->key() == Qt::Key_Down ? 1 : 0;
    if (event->modifiers() != Qt::ShiftModifier || step == 0 || !currentIndex().isValid())
        return false;
    // Starts from the cursor's channel when none is selected, so Shift+Down on channel 4 selects 4
    // and 5.
    if (selectedChannels().isEmpty())
        anchorChannel_ = extentChannel_ = ChannelTableModel::channelOf(currentIndex());
    extendRows(extentChannel_ + step);
    return true;
}

void ChannelGridView::mousePressEvent(QMouseEvent* event)
{
    const QModelIndex pressed = indexAt(event->position().toPoint());
    draggingRows_ = false;
    if (!pressed.isValid() || pressed.column() != 0) {
        QTableView::mousePressEvent(event);
        return;
    }
    // The row numbers select channels; they never move the cursor or open an editor.
    event->accept();
    if (event->button() != Qt::LeftButton)
        return;
    // The base class does not see this press, so an open editor has to be committed here.
    commitEditorAndFocusGrid();
    const int channel = ChannelTableModel::channelOf(pressed);
    movingFrom_ = 0;
    // With Ctrl or Shift the press changes the selection at once, even on a selected channel.
    if (event->modifiers() == Qt::NoModifier && selectedChannels().contains(channel)) {
        movingFrom_ = channel; // a drag moves the selected rows, a click selects this one
        return;
    }
    pressRowNumber(channel, event->modifiers());
    draggingRows_ = true;
}

void ChannelGridView::mouseMoveEvent(QMouseEvent* event)
{
    if (movingFrom_ > 0) {
        event->accept();
        setCursor(Qt::DragMoveCursor);
        return;
    }
    if (!draggingRows_) {
        QTableView::mouseMoveEvent(event);
        return;
    }
    event->accept();
    const int row = rowAt(event->position().toPoint().y());
    // Moves within the row reached last are passed over, so the selection is rebuilt only when the
    // pointer enters another row.
    if (row >= 0 && ChannelTableModel::channelOf(model_->index(row, 0)) != extentChannel_)
        extendRows(row + 1);
}

int ChannelGridView::dropPlace(int pressed, int released) const
{
    // Gives the new channel number of the first selected row. With 3 to 5 selected, a drag from 4
    // to 10 gives 3 + 10 - 4 = 9. A drag to 16 gives 15, which is cut to 14 so that the third row
    // still fits on channel 16.
    const QList<int> rows = selectedChannels();
    const int room = model_->rowCount() - int(rows.size()) + 1;
    return qBound(1, rows.value(0, pressed) + released - pressed, room);
}

void ChannelGridView::mouseReleaseEvent(QMouseEvent* event)
{
    if (movingFrom_ > 0) {
        const int row = rowAt(event->position().toPoint().y());
        const int released = row >= 0 ? row + 1 : movingFrom_;
        // Cleared before the signal goes out, so whatever it sets off finds no drag under way.
        const int from = std::exchange(movingFrom_, 0);
        event->accept();
        if (released == from) {
            pressRowNumber(from, Qt::NoModifier);
            return;
        }
        unsetCursor();
        // The view moves no channels itself; it only passes on the place for the first of them.
        Q_EMIT rowsDropped(dropPlace(from, released));
        return;
    }
    if (draggingRows_) {
        draggingRows_ = false;
        event->accept();
        return;
    }
    QTableView::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    // Only a click on a channel cell opens an editor (the cursor is there by now).
    const QModelIndex clicked = indexAt(event->position().toPoint());
    if (!clicked.isValid() || !(model_->flags(clicked) & Qt::ItemIsEnabled))
        return;
    correctColumn();
    showCellEditor();
}

void ChannelGridView::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableView::currentChanged(current, previous);
    if (!current.isValid())
        return;
    // Kept as a channel number. An invalid index, which returns above, leaves the last position in
    // place.
    cursor_ = {ChannelTableModel::channelOf(current), current.column()};
}

QModelIndex ChannelGridView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    // The cursor never enters the channel-number column.
    const QModelIndex moved = QTableView::moveCursor(action, modifiers);
    // Keeps the row the base class chose and changes only the column.
    if (moved.isValid() && moved.column() == 0)
        return moved.siblingAtColumn(gridRules::kRxFrequencyColumn);
    return moved;
}

} // namespace k39
