#pragma once

#include <QObject>
#include <QStringList>

#include <functional>

class QMenu;

namespace k39 {

class PreferenceStore;

// The data files opened or saved last, newest first, without repeats, at most `limit`.
QStringList withRecentFile(QStringList files, const QString& path, int limit);

// File > Recent Files: the last data files, kept in the user's preference store; choosing
// one opens it through `open`.
class RecentFiles : public QObject
{
    Q_OBJECT

public:
    static constexpr int kLimit = 8;

    RecentFiles(PreferenceStore& preferences, QMenu& menu, std::function<void(QString)> open,
                QObject* parent = nullptr);

    QStringList files() const { return files_; }
    // `path` was opened or saved: it moves to the top and is stored.
    void add(const QString& path);
    // A file that could not be opened is left out.
    void remove(const QString& path);
    void refreshCaptions();

private:
    void store();
    void rebuildMenu();

    PreferenceStore& preferences_;
    QMenu& menu_;
    std::function<void(QString)> open_;
    QStringList files_;
};

} // namespace k39
