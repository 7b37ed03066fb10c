#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>

namespace k39 {

class ChannelTable;
class Document;

// A label and its value, as the sheet prints them side by side.
struct SheetField {
    QString label;
    QString value;
};

// The channel sheet a dealer hands over: everything it prints, as words of the installed
// language, without any layout. The renderer only arranges these texts.
struct ChannelSheet {
    static constexpr int kChannels = 16;
    static constexpr int kColumns = 10; // the channel number, then the grid's nine cells

    QString title;
    QString footer; // the program's title, small at the foot of the page
    QString note; // the user's free text (customer, fleet, notes); may be empty
    QList<SheetField> header; // where the data came from, the date, the band
    std::array<QString, kColumns> columnHeaders;
    // One row per channel knob position; an empty channel has only its number.
    std::array<std::array<QString, kColumns>, kChannels> rows;
    QString settingsHeading;
    QList<SheetField> settings;
    QString textsHeading;
    QList<SheetField> texts; // custom information and the two messages
};

// Where the sheet's data came from and what the user added.
struct SheetOrigin {
    QString source; // a file's name, or readFromRadioText()
    QDate date;
    QString note;
};

QString readFromRadioText();

// The sheet of a document: its channels as the grid shows them (`shownChannels`; the
// document's own decoded channels where no grid shows them), its settings and messages,
// in the installed language.
ChannelSheet channelSheetOf(const Document& document, const ChannelTable& shownChannels,
                            const SheetOrigin& origin, const QString& footer);

} // namespace k39
