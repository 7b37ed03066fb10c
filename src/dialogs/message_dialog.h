#pragma once

#include "locale/code_page.h"

#include <QDialog>

#include <array>

class QLineEdit;
class QPushButton;

namespace k39 {

class Document;

// The embedded-message window: one box per 32-byte message slot. A box is stored into its
// slot when the focus leaves it, and both are stored when the window closes, whichever
// way it closes; there is no cancel.
class MessageDialog : public QDialog
{
    Q_OBJECT

public:
    static constexpr int kSlots = 2;

    explicit MessageDialog(Document& document, QWidget* parent = nullptr,
                           CodePage codePage = CodePage::radio());

    // Captions, then both boxes from the image.
    void refreshMessages();
    void refreshFace();
    void refreshData();
    // Both boxes into their slots.
    void saveData();

    QLineEdit& messageBox(int slot) const { return *boxes_.at(std::size_t(slot)); }

    void done(int result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void saveMessage(int slot);
    bool filterKey(QLineEdit& box, QKeyEvent& event);
    void cutToSlot(QLineEdit& box);

    Document& document_;
    CodePage codePage_;
    std::array<QLineEdit*, kSlots> boxes_{};
    QPushButton* closeButton_ = nullptr;
};

} // namespace k39
