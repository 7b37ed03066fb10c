#pragma once

#include <QString>

#include <memory>

class QSettings;

namespace k39 {

// The per-user preference store. Value names match without regard to letter case, so
// "Language" and "language" name one value. Values are texts.
class PreferenceStore
{
public:
    // The user's own store (on Windows HKEY_CURRENT_USER\SoftWare\ \K39).
    static PreferenceStore forCurrentUser();
    // A store in an INI file, for tests and portable use. The file is read and written only
    // while it is a regular file (or a link to one) of at most kMaxFileSize bytes: a
    // device, a pipe or a directory in its place is never opened (it could hang start-up
    // or never end) nor replaced; the store then reads as empty and stores nothing.
    static PreferenceStore inFile(const QString& path);

    static constexpr qint64 kMaxFileSize = 64 * 1024;

    PreferenceStore(PreferenceStore&&) noexcept;
    PreferenceStore& operator=(PreferenceStore&&) noexcept;
    ~PreferenceStore();

    // Empty text when the value is missing, unreadable, too long or of another type.
    QString value(const QString& valueName) const;
    // True when the value was stored.
    bool setValue(const QString& valueName, const QString& text);
    // Where the values are kept (a file or a registry path), for messages.
    QString location() const;

private:
    explicit PreferenceStore(std::unique_ptr<QSettings> settings, QString group,
                             QString filePath = QString());
    QString storedName(const QString& valueName) const;
    bool fileUsable() const;

    std::unique_ptr<QSettings> settings_; // none when the file may not be touched
    QString group_;
    QString filePath_; // empty for the registry
};

} // namespace k39
