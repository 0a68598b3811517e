#include "app/start_options.h"

#include <QCommandLineParser>
#include <QStandardPaths>

namespace ravo {

namespace {

const char* const kDataDirOption = "--data-dir";

QString helpText(const QString& defaultDataDir)
{
    return QStringLiteral(
               "Usage: ravo [--data-dir[=DIR]]\n"
               "Ravo, a patience for one player, in English and Russian.\n"
               "\n"
               "Without options the game keeps its files (ini.txt, save.txt, save1.txt,\n"
               "load.txt) in the current directory.\n"
               "\n"
               "Options:\n"
               "  --data-dir[=DIR]  keep the files in DIR instead, creating it if needed;\n"
               "                    without DIR in %1\n"
               "  -h, --help        this help\n"
               "  -v, --version     the version\n")
        .arg(defaultDataDir.isEmpty() ? QStringLiteral("$XDG_DATA_HOME/ravo") : defaultDataDir);
}

StartOptions refuse(const QString& why)
{
    return {StartOptions::Action::Refuse, std::nullopt, QStringLiteral("ravo: %1 (see ravo --help)\n").arg(why)};
}

// QCommandLineParser has no optional values: a bare --data-dir gets the
// default spelled out, while "--data-dir DIR" keeps working as usual.
QStringList withDataDirSpelledOut(QStringList arguments, const QString& defaultDataDir)
{
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const bool valueFollows = i + 1 < arguments.size() && !arguments[i + 1].startsWith('-');
        if (arguments[i] == QLatin1String(kDataDirOption) && !valueFollows)
            arguments[i] = QStringLiteral("%1=%2").arg(QLatin1String(kDataDirOption), defaultDataDir);
    }
    return arguments;
}

}  // namespace

StartOptions parseStartOptions(const QStringList& arguments, const QString& defaultDataDir)
{
    QCommandLineParser parser;
    // Qt's own -platform and the like would otherwise read as bundles of
    // one-letter options; the game takes none of them.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help({"h", "help"}, {});
    const QCommandLineOption version({"v", "version"}, {});
    const QCommandLineOption dataDir("data-dir", {}, "DIR");
    parser.addOptions({help, version, dataDir});

    if (!parser.parse(withDataDirSpelledOut(arguments, defaultDataDir))) {
        const QString error = parser.errorText();
        QString why = error.endsWith(QLatin1Char('.')) ? error.chopped(1) : error;
        if (!why.isEmpty()) why[0] = why[0].toLower();
        return refuse(why);
    }
    if (!parser.positionalArguments().isEmpty())
        return refuse(QStringLiteral("unexpected argument '%1'").arg(parser.positionalArguments().first()));
    if (parser.isSet(help)) return {StartOptions::Action::Help, std::nullopt, helpText(defaultDataDir)};
    if (parser.isSet(version)) return {StartOptions::Action::Version, std::nullopt, QStringLiteral("ravo " RAVO_VERSION "\n")};
    if (!parser.isSet(dataDir)) return {};
    if (parser.values(dataDir).size() > 1) return refuse(QStringLiteral("--data-dir given more than once"));
    const QString directory = parser.value(dataDir);
    if (directory.isEmpty())
        return refuse(defaultDataDir.isEmpty() ? QStringLiteral("no data directory: neither HOME nor XDG_DATA_HOME is set")
                                               : QStringLiteral("--data-dir= needs a directory"));
    return {StartOptions::Action::Play, directory, {}};
}

QString standardDataDir()
{
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return base.isEmpty() ? QString() : base + QStringLiteral("/ravo");
}

}  // namespace ravo
