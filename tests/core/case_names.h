#pragma once

#include <QString>

#include <string>

// Names of parameterised cases, so that a case reads as what it is and `ctest -R` can pick
// it. GoogleTest allows letters, digits and '_' only: spaces and punctuation become '_',
// a comma "_comma_", other characters their code point ("U5173"); an empty text "empty".
inline std::string caseName(const QString& text)
{
    if (text.isEmpty())
        return "empty";
    std::string name;
    for (const QChar c : text) {
        if (c.unicode() < 128 && c.isLetterOrNumber())
            name += char(c.unicode());
        else if (c == QLatin1Char(','))
            name += "_comma_";
        else if (c == QLatin1Char('"'))
            continue;
        else if (c.unicode() < 128)
            name += '_';
        else
            name += "U" + QString::number(c.unicode(), 16).toUpper().toStdString();
    }
    return name;
}

inline std::string caseName(const char* text)
{
    return caseName(QString::fromUtf8(text));
}

// For case tables whose rows carry a `name`.
struct NamedCase {
    template <class Info> std::string operator()(const Info& info) const
    {
        return caseName(info.param.name);
    }
};
