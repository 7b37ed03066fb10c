#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace k39 {

// Text in the system's ANSI code page: the Windows code page where there is one,
// GBK (code page 936) elsewhere. Conversion is done by Qt's ICU-backed converters.
class CodePage
{
public:
    static CodePage ansi();
    explicit CodePage(QByteArray name);

    const QByteArray& name() const { return name_; }
    bool isValid() const;

    // A character the code page lacks becomes '?'.
    QByteArray fromUnicode(const QString& text) const;
    QString toUnicode(const QByteArray& bytes) const;

    // The bytes of one character (one code point, possibly a surrogate pair).
    QByteArray encodeChar(const QString& character) const;
    // The character formed by a lead and a trail byte, when the pair is one.
    std::optional<QString> doubleByteChar(quint8 lead, quint8 trail) const;

private:
    QByteArray name_;
};

} // namespace k39
