#include "app/start_options.h"

#include <QCommandLineParser>
#include <QStringList>

#include "texts/text_catalogue.h"

namespace ravo {

namespace {

const char* const kDataDirOption = "--data-dir";

// The parser is given every byte as one character (Latin-1): it reads only
// the ASCII of the options, and a value comes back byte for byte, where
// decoding would have put replacement marks for bytes that are not UTF-8.
QString asCharacters(const QByteArray& bytes) { return QString::fromLatin1(bytes); }
QByteArray asBytes(const QString& characters) { return characters.toLatin1(); }
// The same characters as the player reads them.
QString shown(const QString& characters) { return QString::fromLocal8Bit(asBytes(characters)); }

QString helpText(const QByteArray& defaultDataDir, Language language)
{
    const QString where =
        defaultDataDir.isEmpty() ? QStringLiteral("$XDG_DATA_HOME/ravo") : QString::fromLocal8Bit(defaultDataDir);
    return QString::fromStdString(filled(TextId::StartHelp, language, {where.toStdString()}));
}

StartOptions refuse(Language language, TextId reason, const QString& culprit = {})
{
    const std::string why = filled(reason, language, {shown(culprit).toStdString()});
    return {StartOptions::Action::Refuse, std::nullopt,
            QString::fromStdString(filled(TextId::StartRefusal, language, {why})), std::nullopt};
}

// QCommandLineParser has no optional values: a bare --data-dir gets the
// default spelled out, while "--data-dir DIR" keeps working as usual.
QStringList withDataDirSpelledOut(QStringList arguments, const QString& defaultDataDir)
{
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        // A word starting with a dash is not taken as the value: "--data-dir -h" becomes
        // "--data-dir=DEFAULT -h" and still shows the help. A directory whose name starts with a
        // dash has to be given as --data-dir=-name.
        const bool valueFollows = i + 1 < arguments.size() && !arguments[i + 1].startsWith('-');
        if (arguments[i] == QLatin1String(kDataDirOption) && !valueFollows)
            arguments[i] = QStringLiteral("%1=%2").arg(QLatin1String(kDataDirOption), defaultDataDir);
    }
    return arguments;
}

}  // namespace

StartOptions parseStartOptions(const QList<QByteArray>& arguments, const QByteArray& defaultDataDir,
                               Language language)
{
    QStringList characters;
    for (const QByteArray& argument : arguments) characters << asCharacters(argument);
    QCommandLineParser parser;
    // Qt's own -platform and the like would otherwise read as bundles of
    // one-letter options; the game takes none of them.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help({"h", "help"}, {});
    const QCommandLineOption version({"v", "version"}, {});
    const QCommandLineOption dataDir("data-dir", {}, "DIR");
    const QCommandLineOption deal("deal", {}, "N");
    parser.addOptions({help, version, dataDir, deal});

    if (!parser.parse(withDataDirSpelledOut(characters, asCharacters(defaultDataDir)))) {
        if (!parser.unknownOptionNames().isEmpty())
            return refuse(language, TextId::StartUnknownOption, parser.unknownOptionNames().first());
        const QString error = parser.errorText();
        return refuse(language, TextId::StartOtherError, error.endsWith(QLatin1Char('.')) ? error.chopped(1) : error);
    }
    if (!parser.positionalArguments().isEmpty())
        return refuse(language, TextId::StartUnexpectedArgument, parser.positionalArguments().first());
    if (parser.isSet(help)) return {StartOptions::Action::Help, std::nullopt, helpText(defaultDataDir, language), std::nullopt};
    if (parser.isSet(version)) return {StartOptions::Action::Version, std::nullopt, QStringLiteral("ravo " RAVO_VERSION "\n"), std::nullopt};
    StartOptions play;
    if (parser.isSet(deal)) {
        if (parser.values(deal).size() > 1) return refuse(language, TextId::StartDealTwice);
        const QString given = parser.value(deal);
        play.deal = parseDealNumber(asBytes(given).toStdString());
        if (!play.deal) return refuse(language, TextId::StartBadDeal, given);
    }
    if (!parser.isSet(dataDir)) return play;
    if (parser.values(dataDir).size() > 1) return refuse(language, TextId::StartDataDirTwice);
    const QByteArray directory = asBytes(parser.value(dataDir));
    if (directory.isEmpty()) return refuse(language, defaultDataDir.isEmpty() ? TextId::StartNoHome : TextId::StartDataDirEmpty);
    play.dataDir = directory;
    return play;
}

QByteArray standardDataDir()
{
    // Read here rather than from the toolkit, which takes the root folder
    // for a home when there is none.
    auto under = [](QByteArray base, const char* rest) {
        while (base.endsWith('/')) base.chop(1);
        return base + rest;
    };
    const QByteArray dataHome = qgetenv("XDG_DATA_HOME");
    if (dataHome.startsWith('/')) return under(dataHome, "/ravo");
    const QByteArray home = qgetenv("HOME");
    if (home.startsWith('/')) return under(home, "/.local/share/ravo");
    return {};
}

Language terminalLanguage(const QStringList& localeVariables)
{
    // LC_ALL=C with LANG=ru_RU.UTF-8 gives English: the later variable is not looked at.
    for (const QString& value : localeVariables)
        if (!value.isEmpty()) return value.startsWith(QLatin1String("ru")) ? Language::Russian : Language::English;
    return Language::English;
}

}  // namespace ravo
