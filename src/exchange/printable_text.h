#pragma once

#include <QString>

namespace k39 {

// Text from a file as a terminal may safely show it: control and format characters
// (escape sequences, bidirectional overrides) become \uXXXX, as in JSON; everything else
// stays as it is.
QString printableText(const QString& text);
// True for the characters printableText() escapes (C0 and C1 controls, DEL, format).
bool isUnprintable(QChar c);

// A piece of a field for a message: printable, and cut after `limit` characters with "…",
// so a hostile file cannot fill the screen through an error message.
QString quotedPiece(const QString& text, int limit = 40);

} // namespace k39
