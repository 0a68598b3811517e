#include "app/start_options.h"

#include <QCommandLineParser>
#include <QStandardPaths>

#include "texts/text_catalogue.h"

namespace ravo {

namespace {

const char* const kDataDirOption = "--data-dir";

QString helpText(const QString& defaultDataDir, Language language)
{
    const QString where = defaultDataDir.isEmpty() ? QStringLiteral("$XDG_DATA_HOME/ravo") : defaultDataDir;
    return QString::fromStdString(filled(TextId::StartHelp, language, {where.toStdString()}));
}

StartOptions refuse(Language language, TextId reason, const QString& culprit = {})
{
    const std::string why = filled(reason, language, {culprit.toStdString()});
    return {StartOptions::Action::Refuse, std::nullopt,
            QString::fromStdString(filled(TextId::StartRefusal, language, {why}))};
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
            return refuse(language, TextId::StartUnknownOption, parser.unknownOptionNames().first());
        const QString error = parser.errorText();
        return refuse(language, TextId::StartOtherError, error.endsWith(QLatin1Char('.')) ? error.chopped(1) : error);
    }
    if (!parser.positionalArguments().isEmpty())
        return refuse(language, TextId::StartUnexpectedArgument, parser.positionalArguments().first());
    if (parser.isSet(help)) return {StartOptions::Action::Help, std::nullopt, helpText(defaultDataDir, language)};
    if (parser.isSet(version)) return {StartOptions::Action::Version, std::nullopt, QStringLiteral("ravo " RAVO_VERSION "\n")};
    if (!parser.isSet(dataDir)) return {};
    if (parser.values(dataDir).size() > 1) return refuse(language, TextId::StartDataDirTwice);
    const QString directory = parser.value(dataDir);
    if (directory.isEmpty()) return refuse(language, defaultDataDir.isEmpty() ? TextId::StartNoHome : TextId::StartDataDirEmpty);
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
