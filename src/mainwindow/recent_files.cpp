/*
 * Keeps a short list of paths in step across the member list, the numbered preferences and the
 * menu. The constructor fills the list from the preferences; later changes go through add() and
 * remove(), which alter the list, store it and then rebuild the menu.
 */
#include "recent_files.h"

#include "platform/preferences.h"

#include <QDir>
#include <QFileInfo>
#include <QMenu>

namespace k39 {

namespace {

QString preferenceName(int index)
{
    return QStringLiteral("RecentFile%1").arg(index + 1);
}

QString absolute(const QString& path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

} // namespace

QStringList withRecentFile(QStringList files, const QString& path, int limit)
{
    // Paths are compared as text, so "/data/x/../radio.tw" must first become "/data/radio.tw" to
    // replace its earlier entry instead of standing beside it.
    const QString added = absolute(path);
    files.removeAll(added);
    files.prepend(added);
    while (files.size() > limit)
        files.removeLast();
    return files;
}

RecentFiles::RecentFiles(PreferenceStore& preferences, QMenu& menu,
                         std::function<void(QString)> open, QObject* parent)
    : QObject(parent), preferences_(preferences), menu_(menu), open_(std::move(open))
{
    menu_.setObjectName(QStringLiteral("recentFilesMenu"));
    for (int index = 0; index < kLimit; ++index) {
        const QString path = preferences_.value(preferenceName(index));
        // Empty slots and repeats are skipped, so the loaded list has no gaps even when the
        // preferences do.
        if (!path.isEmpty() && !files_.contains(path))
            files_ << path;
    }
    rebuildMenu();
    refreshCaptions();
}

void RecentFiles::add(const QString& path)
{
    files_ = withRecentFile(files_, path, kLimit);
    store();
    rebuildMenu();
}

void RecentFiles::remove(const QString& path)
{
    if (files_.removeAll(absolute(path)) == 0)
        return;
    store();
    rebuildMenu();
}

void RecentFiles::store()
{
    // Writes all the slots, not just the used ones: value() gives an empty text past the end, so
    // with three files left, slots 4 to 8 are emptied and no removed path returns at the next
    // start.
    for (int index = 0; index < kLimit; ++index)
        preferences_.setValue(preferenceName(index), files_.value(index));
}

void RecentFiles::rebuildMenu()
{
    menu_.clear();
    for (int index = 0; index < files_.size(); ++index) {
        const QString path = files_.at(index);
        // "&1 radio.tw": the number is the key; the whole path shows as a tip.
        QAction* action = menu_.addAction(
            QStringLiteral("&%1 %2").arg(index + 1).arg(QFileInfo(path).fileName()));
        action->setToolTip(QDir::toNativeSeparators(path));
        action->setStatusTip(QDir::toNativeSeparators(path));
        connect(action, &QAction::triggered, this, [this, path] { open_(path); });
    }
    menu_.setToolTipsVisible(true);
    menu_.menuAction()->setEnabled(!files_.isEmpty());
}

void RecentFiles::refreshCaptions()
{
    menu_.setTitle(tr("Recent Files(&F)"));
}

} // namespace k39
