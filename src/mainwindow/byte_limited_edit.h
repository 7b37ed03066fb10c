#pragma once

#include <QLineEdit>

namespace k39 {

// A text box for text the radio keeps in a fixed number of bytes of the ANSI code page,
// where a double-byte character takes two. A typed character that would not fit is
// refused; pasted or composed text is cut after the last whole character that fits.
// Gaining the focus selects the whole text, and Enter moves on like Tab.
class ByteLimitedEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit ByteLimitedEdit(int maxBytes, QWidget* parent = nullptr);

    int maxBytes() const { return maxBytes_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int maxBytes_;
    bool selectAllOnRelease_ = false;
};

// The number of bytes `text` takes in the ANSI code page.
int codePageBytes(const QString& text);

} // namespace k39
