#pragma once

#include <QCoreApplication>
#include <QString>

#include <stdexcept>

namespace k39 {

// A failed load or save, carrying the message box's text and title, and the reason
// behind it where the message does not already say it (why the decoder refused the
// bytes). The core raises it; whoever ran the command shows it once.
class DataFileError : public std::runtime_error
{
public:
    DataFileError(const QString& message, const QString& title, const QString& detail = {})
        : std::runtime_error(message.toStdString()), message_(message), title_(title),
          detail_(detail)
    {}

    const QString& message() const { return message_; }
    const QString& title() const { return title_; }
    // Empty when the message is the whole story (a failed read or save names the file and
    // the system's description).
    const QString& detail() const { return detail_; }

private:
    QString message_;
    QString title_;
    QString detail_;
};

// The texts of the data-file messages, through the translator.
class DataFileText
{
    Q_DECLARE_TR_FUNCTIONS(k39::DataFile)
};

// The title of the file messages.
inline QString fileMessageTitle()
{
    return DataFileText::tr("K39");
}

} // namespace k39
