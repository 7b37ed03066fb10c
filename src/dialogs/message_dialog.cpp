/*
 * Shows the message slots of the document's image as text boxes and encodes the boxes back into
 * the image. Text is decoded into the boxes by refreshData and goes back through saveMessage, when
 * a box loses the focus or when the window closes. In between, filterKey refuses keys that would
 * not fit and cutToSlot trims what got in another way. Decoding, encoding and both limits use the
 * same code page, so the box and its slot agree on how many bytes a text takes.
 */
#include "message_dialog.h"

#include "widgets/window_look.h"
#include "model/document.h"
#include "model/image_layout.h"
#include "model/messages.h"
#include "model/words.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace k39 {

namespace {

// Layout in twips: the designed outer size of 4965 x 2505 less a fixed dialog frame.
constexpr QSize kClientTwips{4875, 2070};
// The boxes differ only in their top edge. The first ends at 360 + 320 = 680, which leaves 70
// twips before the second at 750.
constexpr std::array<QRect, MessageDialog::kSlots> kBoxTwips{
    {QRect(142, 360, 4500, 320), QRect(142, 750, 4500, 320)}};
constexpr QRect kCloseButtonTwips{1845, 1320, 1095, 375};
constexpr double kBoxPoints = 9.75;

} // namespace

MessageDialog::MessageDialog(Document& document, QWidget* parent, CodePage codePage)
    : QDialog(parent), document_(document), codePage_(std::move(codePage))
{
    setObjectName(QStringLiteral("messageDialog"));
    // With CustomizeWindowHint the window gets only the title bar parts named here, a title and a
    // close box.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFont(look::songti(9));
    // Converts position and size separately. A twip is 1/1440 inch, so at 96 dots per inch a width
    // of 4500 twips is 300 pixels.
    auto pxRect = [this](const QRect& r) {
        return QRect(look::twipsToPixels(this, r.x()), look::twipsToPixels(this, r.y()),
                     look::twipsToPixels(this, r.width()), look::twipsToPixels(this, r.height()));
    };

    const char* names[kSlots] = {"firstMessageBox", "secondMessageBox"};
    for (int slot = 0; slot < kSlots; ++slot) {
        auto* box = new QLineEdit(this);
        box->setObjectName(QLatin1String(names[slot]));
        box->setFont(look::songti(kBoxPoints));
        box->setGeometry(pxRect(kBoxTwips.at(std::size_t(slot))));
        box->installEventFilter(this);
        // textEdited is emitted for the user's changes only, not for setText, so neither
        // refreshData nor cutToSlot itself sets this off.
        connect(box, &QLineEdit::textEdited, this, [this, box] { cutToSlot(*box); });
        boxes_.at(std::size_t(slot)) = box;
    }
    closeButton_ = new QPushButton(this);
    closeButton_->setObjectName(QStringLiteral("closeButton"));
    closeButton_->setGeometry(pxRect(kCloseButtonTwips));
    connect(closeButton_, &QPushButton::clicked, this, &QDialog::accept);

    setFixedSize(look::twipsToPixels(this, kClientTwips.width()),
                 look::twipsToPixels(this, kClientTwips.height()));
    // Comes last because it writes into the boxes and the button created above.
    refreshMessages();
}

void MessageDialog::refreshMessages()
{
    refreshFace();
    refreshData();
}

void MessageDialog::refreshFace()
{
    setWindowTitle(words::resource(words::ResourceId::EmbeddedMessage));
    closeButton_->setText(words::resource(words::ResourceId::Close));
}

void MessageDialog::refreshData()
{
    // Replaces whatever the boxes hold, including typed text that has not been stored yet.
    for (int slot = 0; slot < kSlots; ++slot)
        messageBox(slot).setText(decodeMessageSlot(document_.image, slot, codePage_));
}

void MessageDialog::saveMessage(int slot)
{
    encodeMessageSlot(document_.image, slot, messageBox(slot).text(), codePage_);
}

void MessageDialog::saveData()
{
    for (int slot = 0; slot < kSlots; ++slot)
        saveMessage(slot);
}

void MessageDialog::done(int result)
{
    // Closing by the button, Escape or the close box all keep what was typed.
    saveData();
    // QDialog::done hides the window and emits finished, so the boxes are stored first and a
    // listener to that signal finds the image up to date.
    QDialog::done(result);
}

bool MessageDialog::eventFilter(QObject* watched, QEvent* event)
{
    for (int slot = 0; slot < kSlots; ++slot) {
        QLineEdit& box = messageBox(slot);
        if (watched != &box)
            continue;
        switch (event->type()) {
        case QEvent::KeyPress:
            return filterKey(box, *static_cast<QKeyEvent*>(event));
        case QEvent::FocusIn:
            // Focus events are only observed: the break leads to the base filter, and the box
            // still handles them itself.
            box.selectAll();
            break;
        case QEvent::FocusOut:
            saveMessage(slot);
            break;
        default:
            break;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Returns true for a key the box must not see.
bool MessageDialog::filterKey(QLineEdit& box, QKeyEvent& event)
{
    // Consumed here, Enter moves to the next control instead of reaching the dialog, where it
    // could press Close. The box loses the focus by this and is stored through FocusOut.
    if (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) {
        focusNextChild();
        return true;
    }
    const QString typed = event.text();
    const bool character = !typed.isEmpty() && typed.at(0).isPrint() &&
                           !(event.modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (!character)
        return false; // Backspace, caret keys and shortcuts such as paste
    // The selection matters because a character typed over it replaces text and may fit into a box
    // that is otherwise full.
    return !messageKeyAccepted(box.text(), typed, box.hasSelectedText(), codePage_);
}

// Pasted text, or a character typed over a selection, can make the text longer than a
// slot: keep what the slot keeps, so the box shows what is stored.
void MessageDialog::cutToSlot(QLineEdit& box)
{
    const QString text = box.text();
    // The limit counts bytes, not characters: where the code page uses two bytes for a character,
    // a 32-byte slot holds 16 of them.
    const QString kept = fitTextToBytes(text, layout::kMessageSlotSize, codePage_);
    if (kept.size() == text.size())
        return;
    // setText moves the caret to the end, so its place is noted first and limited to the shorter
    // text. A caret at 40 in a text cut to 32 characters goes to 32.
    const int caret = std::min<int>(box.cursorPosition(), int(kept.size()));
    box.setText(kept);
    box.setCursorPosition(caret);
}

} // namespace k39
