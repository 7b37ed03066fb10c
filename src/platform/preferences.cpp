#include "preferences.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QVariant>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <sys/stat.h>
#endif
#ifdef Q_OS_WIN
#include "registry_value_type.h"
#endif

namespace k39 {

namespace {
// The preference key path: "SoftWare", a key named by one space, then "K39".
const QString kKeyPath = QStringLiteral("SoftWare/ /K39");
constexpr int kMaxValueBytes = 1024;

// Absent (it will be made), or a regular file, also behind a link, of a sane size.
bool isUsableFile(const QString& path)
{
#ifdef Q_OS_UNIX
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return errno == ENOENT;
    return S_ISREG(status.st_mode) && status.st_size <= PreferenceStore::kMaxFileSize;
#else
    const QFileInfo info(path);
    return !info.exists() || (info.isFile() && info.size() <= PreferenceStore::kMaxFileSize);
#endif
}

std::unique_ptr<QSettings> iniSettings(const QString& path)
{
    // QSettings reads the file as it is made: only a usable one is handed to it.
    if (!isUsableFile(path))
        return nullptr;
    return std::make_unique<QSettings>(path, QSettings::IniFormat);
}

} // namespace

PreferenceStore::PreferenceStore(std::unique_ptr<QSettings> settings, QString group,
                                 QString filePath)
    : settings_(std::move(settings)), group_(std::move(group)), filePath_(std::move(filePath))
{}

PreferenceStore::PreferenceStore(PreferenceStore&&) noexcept = default;
PreferenceStore& PreferenceStore::operator=(PreferenceStore&&) noexcept = default;
PreferenceStore::~PreferenceStore() = default;

PreferenceStore PreferenceStore::forCurrentUser()
{
#ifdef Q_OS_WIN
    return PreferenceStore(
        std::make_unique<QSettings>(QStringLiteral("HKEY_CURRENT_USER\\SoftWare\\ \\K39"),
                                    QSettings::NativeFormat),
        QString());
#else
    // Where QSettings keeps the user's INI file for organisation and program "k39".
    return inFile(QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
                      .filePath(QStringLiteral("k39/k39.ini")));
#endif
}

PreferenceStore PreferenceStore::inFile(const QString& path)
{
    return PreferenceStore(iniSettings(path), kKeyPath, path);
}

bool PreferenceStore::fileUsable() const
{
    return settings_ && (filePath_.isEmpty() || isUsableFile(filePath_));
}

QString PreferenceStore::storedName(const QString& valueName) const
{
    if (!settings_)
        return {};
    settings_->beginGroup(group_);
    const QStringList keys = settings_->childKeys();
    settings_->endGroup();
    for (const QString& key : keys) {
        if (key.compare(valueName, Qt::CaseInsensitive) == 0)
            return key;
    }
    return {};
}

QString PreferenceStore::value(const QString& valueName) const
{
    const QString key = storedName(valueName);
    if (key.isEmpty())
        return {};
#ifdef Q_OS_WIN
    if (settings_->format() == QSettings::NativeFormat &&
        !registryValueIsTextOrNumber(settings_->fileName(), key))
        return {};
#endif
    settings_->beginGroup(group_);
    const QVariant value = settings_->value(key);
    settings_->endGroup();
    switch (value.typeId()) {
    case QMetaType::QString: {
        QString text = value.toString();
        if (text.toLocal8Bit().size() > kMaxValueBytes)
            return {};
        return text.left(text.indexOf(QChar(0)) < 0 ? text.size() : text.indexOf(QChar(0)));
    }
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return QString::number(value.toLongLong());
    default:
        return {};
    }
}

QString PreferenceStore::location() const
{
    return QDir::toNativeSeparators(settings_ ? settings_->fileName() : filePath_);
}

bool PreferenceStore::setValue(const QString& valueName, const QString& text)
{
    // Checked again before every write: something else may have taken the file's place
    // since start-up, and the write would replace it.
    if (!fileUsable())
        return false;
    settings_->beginGroup(group_);
    // Remove other spellings of the same name, so one value remains.
    for (const QString& key : settings_->childKeys()) {
        if (key.compare(valueName, Qt::CaseInsensitive) == 0 && key != valueName)
            settings_->remove(key);
    }
    settings_->setValue(valueName, text);
    settings_->endGroup();
    settings_->sync();
    return settings_->status() == QSettings::NoError;
}

} // namespace k39
