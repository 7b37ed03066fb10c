/*
 * Supplies the conversion half of CodePage through Qt's string converters. Each call builds its
 * own converter, so nothing carries over from one text to the next.
 */
#include "code_page.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace k39 {

CodePage CodePage::ansi()
{
    return CodePage("GBK");
}

bool CodePage::isValid() const
{
    return QStringEncoder(name_.constData()).isValid();
}

QString CodePage::decode(const QByteArray& bytes, bool* failed) const
{
    // Stateless treats the bytes as a complete text.
    QStringDecoder decoder(name_.constData(), QStringConverter::Flag::Stateless);
    QString text = decoder.decode(bytes);
    *failed = decoder.hasError() || !decoder.isValid();
    return text;
}

QByteArray CodePage::encode(const QString& text, bool* failed) const
{
    QStringEncoder encoder(name_.constData(), QStringConverter::Flag::Stateless);
    // A U+001A in the text encodes to that same byte, so it is exempt below.
    QByteArray bytes = encoder.encode(text);
    // ICU substitutes an unmappable character with its own byte 0x1A.
    *failed = encoder.hasError() || !encoder.isValid() ||
              (bytes.contains('\x1a') && !text.contains(QChar(0x1a)));
    return bytes;
}

} // namespace k39
