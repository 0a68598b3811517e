#include "ui/toolkit/user_settings.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <optional>

#include "storage/settings_file.h"

namespace ravo {

namespace {

// A folder's name as the toolkit takes it, when that names the same bytes.
std::optional<QString> named(const QByteArray& bytes)
{
    const QString name = QFile::decodeName(bytes);
    if (QFile::encodeName(name) != bytes) return std::nullopt;
    return name;
}

// The standard place, read as the XDG rules say: a relative XDG_CONFIG_HOME
// is passed over, and without a home there is none. (The toolkit would
// fall back on the root folder then, or, for a name that is not UTF-8,
// on another folder.)
std::optional<QString> configPlace()
{
    const QByteArray configHome = qgetenv("XDG_CONFIG_HOME");
    if (configHome.startsWith('/')) return named(configHome);
    const QByteArray home = qgetenv("HOME");
    if (home.startsWith('/')) return named(home + "/.config");
    return std::nullopt;
}

// The file of the QSettings the game always used (organisation and
// application "ravo", the native format), named outright: so the toolkit
// reads this one file, and none of its fallbacks, which are not checked.
std::optional<QString> settingsFile()
{
    const std::optional<QString> place = configPlace();
    if (!place) return std::nullopt;
    return *place + QStringLiteral("/ravo/ravo.conf");
}

bool usable(const QString& file)
{
    // The toolkit takes a lock beside the file while it writes, and reads
    // a lock it finds there.
    return settingsFileUsable(QFile::encodeName(file).toStdString()) &&
           settingsFileUsable(QFile::encodeName(file + QStringLiteral(".lock")).toStdString());
}

// This run's own place. When no private folder can be made, an empty name:
// the toolkit then touches no file at all, and the defaults stand. (Any
// other name would do harm: the toolkit makes the folders it names.)
QString runOnlyFile()
{
    static QTemporaryDir folder;
    return folder.isValid() ? folder.filePath(QStringLiteral("ravo.conf")) : QString();
}

}  // namespace

QSettings userSettings()
{
    const std::optional<QString> file = settingsFile();
    if (file && usable(*file)) return QSettings(*file, QSettings::NativeFormat);
    return QSettings(runOnlyFile(), QSettings::NativeFormat);
}

}  // namespace ravo
