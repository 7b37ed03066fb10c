#pragma once

#include "bands.h"
#include "channels.h"
#include "function_settings.h"
#include "radio_image.h"

#include "platform/language.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <array>

namespace k39 {

// The names the custom-names file gives the program, one line each in this order.
struct ProductNames {
    QString brandChinese; // the label beside the band list
    QString brandEnglish;
    QString titleChinese; // the window and About box title
    QString titleEnglish;
    QString version; // the About box's edition
};

// The program-wide state: created once in main() and handed to every window by reference.
struct AppState {
    UiLanguage language = kChinese;
    quint8 bandIndex = 0;
    quint8 confirmedBand = 0;
    BandLimits bandLimits; // of the current band, set by applyBandLimits
    QString comPort; // the serial port's name; see radiolink/port_names.h
    QString filePath = QStringLiteral("Untitled");
    QString appDir;
    ProductNames softNames; // from "K39 Soft Name.txt"
    QStringList toneList;
    RadioImage image;
    RadioImage savedImage;

    // Working copies the main window shows; they hold the user's edits until commitEdits.
    ChannelTable channels;
    FunctionSettings settings;
};

// Image-wide operations.
void buildDefaultImage(AppState& state);
void takeSnapshot(AppState& state);
bool imageChanged(const AppState& state);

// Writes the channel table and the settings into the image; the snapshot stays as it is,
// so the image still counts as changed until it is written somewhere.
// An open grid editor must have been committed into the table by the caller first.
void storeWorkingCopies(AppState& state);
// storeWorkingCopies, then the snapshot.
void commitEdits(AppState& state);
// Whether the (stored) image holds something the last load or save did not, apart from
// the band limits the program itself writes for the current band: right after start-up
// or a load nothing counts as unsaved.
bool hasUnsavedEdits(const AppState& state);

// The product title in the current language.
QString appTitle(const AppState& state);

} // namespace k39
