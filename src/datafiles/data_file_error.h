#pragma once

#include <QString>

#include <stdexcept>

namespace k39 {

// A failed load or save, carrying the message box's text and title. The core raises
// it; whoever ran the command shows it once.
class DataFileError : public std::runtime_error
{
public:
    DataFileError(const QString& message, const QString& title)
        : std::runtime_error(message.toStdString()), message_(message), title_(title)
    {
    }

    const QString& message() const { return message_; }
    const QString& title() const { return title_; }

private:
    QString message_;
    QString title_;
};

} // namespace k39
