#pragma once

#include "exchange/channel_sets.h"

#include <QObject>

class QMenu;
class QWidget;

namespace k39 {

class CommandHost;
class FileCommands;

// File › New From: the ready-made channel sets shipped with k39 and the user's own (My
// Sets), listed afresh each time the menu opens. A set the radio's band cannot hold is
// disabled, its tooltip naming the band it needs; a set of more than 16 channels goes
// through the list-placement choice of Import CSV.
class SetCommands : public QObject
{
    Q_OBJECT

public:
    // The shipped sets are looked for beside the custom-names file of the program in `appDir`.
    SetCommands(CommandHost& host, FileCommands& files, QWidget& menuParent, const QString& appDir);

    QMenu* menu() const { return menu_; }
    void refreshCaptions();
    // Where the sets are looked for; the program's folders and the user's by default.
    void setFolders(const QStringList& shipped, const QString& own);

    // Offers to save a changed image, then makes the set the channel list (one undo step).
    void startFrom(const ChannelSet& set);

private:
    void fillMenu();
    void refillIfOpen();
    void addSetAction(QMenu* menu, const ChannelSet& set);

    CommandHost& host_;
    FileCommands& files_;
    QMenu* menu_;
    QStringList shippedFolders_;
    QString ownFolder_;
};

} // namespace k39
