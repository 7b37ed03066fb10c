#pragma once

#include "model/frequency.h"
#include "model/frequency_text.h"

#include <QLocale>
#include <QString>

#include <ostream>

// Makes `locale` the system locale the core formats and reads numbers with, for one test.
class LocaleGuard
{
public:
    explicit LocaleGuard(const QLocale& locale) : previous_(QLocale())
    {
        QLocale::setDefault(locale);
    }
    ~LocaleGuard() { QLocale::setDefault(previous_); }
    LocaleGuard(const LocaleGuard&) = delete;
    LocaleGuard& operator=(const LocaleGuard&) = delete;

private:
    QLocale previous_;
};

// A channel's frequency field as the grid shows it; no frequency shows no text.
inline QString gridFrequencyOf(const k39::RadioImage& image, k39::Side side, int channel)
{
    const std::optional<qint64> units = k39::readFrequency(image, side, channel);
    return units ? k39::frequencytext::gridText(*units) : QString();
}

// Failure messages show texts as texts.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
