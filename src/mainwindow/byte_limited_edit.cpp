#include "byte_limited_edit.h"

#include "locale/code_page.h"

#include <QKeyEvent>
#include <QValidator>

#include <algorithm>

namespace k39 {

namespace {

// The longest start of `text` made of whole characters that fits into `maxBytes`.
QString fittingStart(const QString& text, int maxBytes)
{
    const CodePage codePage = CodePage::radio();
    int bytes = 0;
    int end = 0;
    while (end < text.size()) {
        const bool pair = text.at(end).isHighSurrogate() && end + 1 < text.size() &&
                          text.at(end + 1).isLowSurrogate();
        const int length = pair ? 2 : 1;
        bytes += int(codePage.encodeChar(text.mid(end, length)).size());
        if (bytes > maxBytes)
            break;
        end += length;
    }
    return text.left(end);
}

// Cuts text that arrives other than by a single key (paste, drop, input method) to the
// byte limit.
class ByteLimitValidator : public QValidator
{
public:
    ByteLimitValidator(int maxBytes, QObject* parent) : QValidator(parent), maxBytes_(maxBytes) {}

    State validate(QString& input, int& pos) const override
    {
        if (codePageBytes(input) > maxBytes_) {
            input = fittingStart(input, maxBytes_);
            pos = std::min(pos, int(input.size()));
        }
        return Acceptable;
    }

private:
    int maxBytes_;
};

bool isTypedText(const QKeyEvent* event)
{
    const QString text = event->text();
    return !text.isEmpty() && text.at(0).isPrint();
}

} // namespace

int codePageBytes(const QString& text)
{
    return int(CodePage::radio().fromUnicode(text).size());
}

ByteLimitedEdit::ByteLimitedEdit(int maxBytes, QWidget* parent)
    : QLineEdit(parent), maxBytes_(maxBytes)
{
    setValidator(new ByteLimitValidator(maxBytes, this));
}

void ByteLimitedEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        focusNextChild();
        event->accept();
        return;
    }
    if (isTypedText(event)) {
        QString after = text();
        if (hasSelectedText())
            after.replace(selectionStart(), selectedText().size(), event->text());
        else
            after.insert(cursorPosition(), event->text());
        if (codePageBytes(after) > maxBytes_) {
            event->accept(); // dropped: the character does not fit
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}

void ByteLimitedEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    // A click places the cursor after the focus arrived; select on its release instead.
    selectAllOnRelease_ = event->reason() == Qt::MouseFocusReason;
    selectAll();
}

void ByteLimitedEdit::mouseReleaseEvent(QMouseEvent* event)
{
    QLineEdit::mouseReleaseEvent(event);
    if (selectAllOnRelease_ && !hasSelectedText())
        selectAll();
    selectAllOnRelease_ = false;
}

} // namespace k39
