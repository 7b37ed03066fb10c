#include "preferences.h"

#include <QDir>
#include <QSettings>
#include <QVariant>

#ifdef Q_OS_WIN
#include "registry_value_type.h"
#endif

namespace k39 {

namespace {
// The preference key path: "SoftWare", a key named by one space, then "K39".
const QString kKeyPath = QStringLiteral("SoftWare/ /K39");
constexpr int kMaxValueBytes = 1024;
} // namespace

PreferenceStore::PreferenceStore(std::unique_ptr<QSettings> settings, QString group)
    : settings_(std::move(settings)), group_(std::move(group))
{
}

PreferenceStore::PreferenceStore(PreferenceStore&&) noexcept = default;
PreferenceStore& PreferenceStore::operator=(PreferenceStore&&) noexcept = default;
PreferenceStore::~PreferenceStore() = default;

PreferenceStore PreferenceStore::forCurrentUser()
{
#ifdef Q_OS_WIN
    return PreferenceStore(std::make_unique<QSettings>(
                               QStringLiteral("HKEY_CURRENT_USER\\SoftWare\\ \\K39"),
                               QSettings::NativeFormat),
                           QString());
#else
    return PreferenceStore(std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                                       QStringLiteral("k39"),
                                                       QStringLiteral("k39")),
                           kKeyPath);
#endif
}

PreferenceStore PreferenceStore::inFile(const QString& path)
{
    return PreferenceStore(std::make_unique<QSettings>(path, QSettings::IniFormat), kKeyPath);
}

QString PreferenceStore::storedName(const QString& valueName) const
{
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
    return QDir::toNativeSeparators(settings_->fileName());
}

bool PreferenceStore::setValue(const QString& valueName, const QString& text)
{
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
