#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace k39 {

// Text in a double-byte code page. The conversion itself is the system's: Qt's ICU-backed
// converters on Linux, the Windows code-page calls on Windows (Qt for Windows has no ICU).
class CodePage
{
public:
    // The system's ANSI code page: the Windows code page where there is one, GBK elsewhere.
    static CodePage ansi();
    // The radio's own texts (messages, custom information): always GBK, code page 936.
    static CodePage radio();
    // A code page by name: "GBK" or "windows-936" style names.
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
    // The system's conversion; `failed` tells about invalid bytes or missing characters.
    QString decode(const QByteArray& bytes, bool* failed) const;
    QByteArray encode(const QString& text, bool* failed) const;

    QByteArray name_;
};

} // namespace k39
