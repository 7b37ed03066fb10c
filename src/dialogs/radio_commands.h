#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace k39 {

struct AppState;
class UserDialogs;

// The Read, Write and port-picker commands, for the menus and the toolbar. The caller
// commits an open grid editor first, and for Write the grid and the panel into the image.
//
// Read: the exchange window in the read direction. After a read the blocks are in the
// image and `showReadImage` adopts its band and shows it (the main window's
// showReadImage), told where the read's backup went (empty when none was kept).
void readFromRadio(QWidget* parent, AppState& state, UserDialogs& dialogs,
                   const std::function<void(const QString& backupPath)>& showReadImage);
// Write: the exchange window in the write direction, over the image as it is.
void writeToRadio(QWidget* parent, AppState& state, UserDialogs& dialogs);
// Program Many Radios: the image as it is, to the radios on several cables at once.
void programManyRadios(QWidget* parent, AppState& state, UserDialogs& dialogs);
// The port picker.
void chooseSerialPort(QWidget* parent, AppState& state, UserDialogs& dialogs);

} // namespace k39
