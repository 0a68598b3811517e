#include "app/start_options.h"

#include <QCommandLineParser>
#include <QStandardPaths>

namespace ravo {

namespace {

const char* const kDataDirOption = "--data-dir";

QString helpText(const QString& defaultDataDir, Language language)
{
    const QString where = defaultDataDir.isEmpty() ? QStringLiteral("$XDG_DATA_HOME/ravo") : defaultDataDir;
    if (language == Language::Russian)
        return QStringLiteral(
                   "Вызов: ravo [--data-dir[=ПАПКА]]\n"
                   "Раво, пасьянс для одного игрока, на русском и английском языках.\n"
                   "\n"
                   "Без ключей игра хранит свои файлы (ini.txt, save.txt, save1.txt,\n"
                   "load.txt) в текущей папке.\n"
                   "\n"
                   "Ключи:\n"
                   "  --data-dir[=ПАПКА]  хранить файлы в ПАПКЕ, создав её при необходимости;\n"
                   "                      без ПАПКИ — в %1\n"
                   "  -h, --help          эта справка\n"
                   "  -v, --version       версия\n")
            .arg(where);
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
        .arg(where);
}

// Each reason in English and Russian; %1 is the culprit where there is one.
struct Reason {
    const char* english;
    const char* russian;
};
const Reason kUnknownOption{"unknown option '%1'", "неизвестный ключ '%1'"};
const Reason kUnexpectedArgument{"unexpected argument '%1'", "лишний аргумент '%1'"};
const Reason kDataDirTwice{"--data-dir given more than once", "ключ --data-dir указан больше одного раза"};
const Reason kDataDirEmpty{"--data-dir= needs a directory", "после --data-dir= нужна папка"};
const Reason kNoHome{"no data directory: neither HOME nor XDG_DATA_HOME is set",
                     "нет папки для данных: не заданы ни HOME, ни XDG_DATA_HOME"};
const Reason kOtherError{"%1", "ключи не разобраны: %1"};

StartOptions refuse(Language language, const Reason& reason, const QString& culprit = {})
{
    const bool russian = language == Language::Russian;
    QString why = QString::fromUtf8(russian ? reason.russian : reason.english);
    if (why.contains(QLatin1String("%1"))) why = why.arg(culprit);
    const QString line = russian ? QStringLiteral("ravo: %1 (см. ravo --help)\n") : QStringLiteral("ravo: %1 (see ravo --help)\n");
    return {StartOptions::Action::Refuse, std::nullopt, line.arg(why)};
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

StartOptions parseStartOptions(const QStringList& arguments, const QString& defaultDataDir, Language language)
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
        if (!parser.unknownOptionNames().isEmpty())
            return refuse(language, kUnknownOption, parser.unknownOptionNames().first());
        const QString error = parser.errorText();
        return refuse(language, kOtherError, error.endsWith(QLatin1Char('.')) ? error.chopped(1) : error);
    }
    if (!parser.positionalArguments().isEmpty())
        return refuse(language, kUnexpectedArgument, parser.positionalArguments().first());
    if (parser.isSet(help)) return {StartOptions::Action::Help, std::nullopt, helpText(defaultDataDir, language)};
    if (parser.isSet(version)) return {StartOptions::Action::Version, std::nullopt, QStringLiteral("ravo " RAVO_VERSION "\n")};
    if (!parser.isSet(dataDir)) return {};
    if (parser.values(dataDir).size() > 1) return refuse(language, kDataDirTwice);
    const QString directory = parser.value(dataDir);
    if (directory.isEmpty()) return refuse(language, defaultDataDir.isEmpty() ? kNoHome : kDataDirEmpty);
    return {StartOptions::Action::Play, directory, {}};
}

QString standardDataDir()
{
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return base.isEmpty() ? QString() : base + QStringLiteral("/ravo");
}

Language terminalLanguage(const QStringList& localeVariables)
{
    for (const QString& value : localeVariables)
        if (!value.isEmpty()) return value.startsWith(QLatin1String("ru")) ? Language::Russian : Language::English;
    return Language::English;
}

}  // namespace ravo
