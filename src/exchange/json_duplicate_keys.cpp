/*
 * Finds keys repeated within one JSON object in a single pass over the raw bytes, without building
 * a document. A stack of frames mirrors the open objects and arrays. A string read at a key
 * position is looked up in the key set of the innermost object, and the keys and indexes held in
 * the frames give the path to report. The scan checks no syntax of its own, so its results mean
 * something only for valid JSON.
 */
#include "json_duplicate_keys.h"

#include "json_checks.h"

#include <QSet>

#include <vector>

namespace k39 {

namespace {

// One open object or array, and where in it the scan is.
struct Frame {
    bool isObject = false;
    // True after '{' and after a ',' in an object, false once the key is read. It tells a key from
    // a string value, since both are just quoted text.
    bool expectKey = false;
    QString key;
    int index = 0;
    QSet<QString> keys;
};

QString pathOf(const std::vector<Frame>& frames, std::size_t count)
{
    QString path;
    for (std::size_t i = 0; i < count; ++i) {
        const Frame& frame = frames[i];
        path = frame.isObject ? jsoncheck::member(path, frame.key)
                              : jsoncheck::element(path, frame.index);
    }
    return path;
}

// The text of the JSON string whose opening quote is at `at`; `at` ends after its
// closing quote. Escapes are decoded, so "a\u0062" and "ab" are one key.
QString readString(const QByteArray& json, qsizetype& at)
{
    QString text;
    // Plain bytes gather here and are decoded together, so a UTF-8 character of several bytes is
    // not split.
    QByteArray run;
    for (++at; at < json.size() && json.at(at) != '"'; ++at) {
        if (json.at(at) != '\\') {
            run.append(json.at(at));
            continue;
        }
        text += QString::fromUtf8(run);
        run.clear();
        const char escaped = at + 1 < json.size() ? json.at(++at) : '\\';
        switch (escaped) {
        case 'b':
            text += QChar(0x08);
            break;
        case 'f':
            text += QChar(0x0C);
            break;
        case 'n':
            text += QChar(0x0A);
            break;
        case 'r':
            text += QChar(0x0D);
            break;
        case 't':
            text += QChar(0x09);
            break;
        case 'u':
            // Adds one UTF-16 unit, so a surrogate pair written as two escapes joins up in the
            // string.
            text += QChar(char16_t(json.mid(at + 1, 4).toUShort(nullptr, 16)));
            at += 4;
            break;
        default:
            text += QLatin1Char(escaped);
            break;
        }
    }
    ++at;
    return text + QString::fromUtf8(run);
}

int lineAt(const QByteArray& json, qsizetype offset)
{
    return int(json.left(offset).count('\n')) + 1;
}

} // namespace

QList<DuplicateJsonKey> duplicateJsonKeys(const QByteArray& json)
{
    QList<DuplicateJsonKey> found;
    std::vector<Frame> frames;
    for (qsizetype at = 0; at < json.size();) {
        const char c = json.at(at);
        if (c == '"') {
            const qsizetype start = at;
            const QString text = readString(json, at);
            if (frames.empty() || !frames.back().isObject || !frames.back().expectKey)
                continue;
            Frame& frame = frames.back();
            frame.key = text;
            frame.expectKey = false;
            // The key is already in the frame, so the path ends with it. A third appearance is
            // reported again.
            if (frame.keys.contains(text))
                found.append({pathOf(frames, frames.size()), lineAt(json, start)});
            frame.keys.insert(text);
            continue;
        }
        if (c == '{' || c == '[') {
            Frame frame;
            frame.isObject = c == '{';
            frame.expectKey = frame.isObject;
            frames.push_back(frame);
        } else if ((c == '}' || c == ']') && !frames.empty()) {
            frames.pop_back();
        } else if (c == ',' && !frames.empty()) {
            if (frames.back().isObject)
                frames.back().expectKey = true;
            else
                ++frames.back().index;
        }
        ++at;
    }
    return found;
}

} // namespace k39
