/*
 * Checks how a command line becomes a StartOptions: an action, a text to print, a data directory
 * and a deal number. Many tests go through parse(), which turns readable arguments into the bytes
 * argv would hold; those with names that are not UTF-8 call parseStartOptions directly, as a
 * QString could not carry such bytes unchanged. The standard directory is passed in as an
 * argument, so parsing can be tested apart from standardDataDir(), which reads the environment.
 * Tests of the latter hold an Environment object while they run, since environment variables are
 * shared by the whole process. The last table covers the choice of language from locale variables.
 */
#include "app/start_options.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "case_name.h"

namespace ravo {
namespace {

using Action = StartOptions::Action;
using ravo::testing::PrintTo;

const QString kDefault = QStringLiteral("/home/player/.local/share/ravo");

// The arguments as argv holds them: bytes, here the UTF-8 of each.
StartOptions parse(const QStringList& arguments, const QString& defaultDir = kDefault,
                   Language language = Language::English)
{
    // The first entry is the program's own name, as in argv; the options follow it.
    QList<QByteArray> bytes{"ravo"};
    for (const QString& argument : arguments) bytes << argument.toUtf8();
    // A null defaultDir becomes empty bytes, which is how a machine without a home is expressed.
    return parseStartOptions(bytes, defaultDir.toUtf8(), language);
}

// No dataDir means staying in the current directory, which is a different answer from the standard
// directory.
struct PlayCase {
    const char* name;
    QStringList arguments;
    std::optional<QByteArray> dataDir;
};

class PlayOptions : public ::testing::TestWithParam<PlayCase> {};

TEST_P(PlayOptions, PlayWithTheDataDirectoryAskedFor)
{
    const StartOptions options = parse(GetParam().arguments);
    EXPECT_EQ(options.action, Action::Play);
    EXPECT_EQ(options.dataDir, GetParam().dataDir);
    // A start that goes ahead has nothing to print.
    EXPECT_TRUE(options.text.isEmpty());
}

// The value of --data-dir is optional: with nothing after it the answer is kDefault, while a
// following argument that is no option is taken as the folder. A relative folder comes back as
// "deals", not joined to any other path.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlayOptions,
    ::testing::Values(PlayCase{"NoOptionsKeepTheCurrentDirectory", {}, std::nullopt},
                    PlayCase{"BareDataDirMeansTheStandardOne", {"--data-dir"}, kDefault.toUtf8()},
                    PlayCase{"DataDirWithEquals", {"--data-dir=/tmp/deals"}, "/tmp/deals"},
                    PlayCase{"DataDirWithItsValueNext", {"--data-dir", "/tmp/deals"}, "/tmp/deals"},
                    PlayCase{"RelativeDataDirIsKeptAsGiven", {"--data-dir=deals"}, "deals"},
                    PlayCase{"CyrillicDataDir", {"--data-dir=/tmp/расклады"}, QByteArray("/tmp/расклады")}),
    ravo::testing::CaseName());

// Deal and folder are checked together, so that one option disturbing the other would show.
struct DealCase {
    const char* name;
    QStringList arguments;
    std::optional<DealNumber> deal;
    std::optional<QByteArray> dataDir;
};

class DealOption : public ::testing::TestWithParam<DealCase> {};

TEST_P(DealOption, StartsWithTheNumberedDeal)
{
    const StartOptions options = parse(GetParam().arguments);
    // If the line is refused, the refusal itself becomes the failure message.
    EXPECT_EQ(options.action, Action::Play) << options.text.toStdString();
    EXPECT_EQ(options.deal, GetParam().deal);
    EXPECT_EQ(options.dataDir, GetParam().dataDir);
}

// The range ends at 4294967295, the largest 32-bit unsigned number. In WithADataDir the argument
// after --data-dir is itself an option, so it is not swallowed as a folder: the directory is
// kDefault and the deal is 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, DealOption,
    ::testing::Values(DealCase{"First", {"--deal", "1"}, 1, std::nullopt},
                      DealCase{"WithEquals", {"--deal=48975"}, 48975, std::nullopt},
                      DealCase{"Last", {"--deal", "4294967295"}, 4294967295U, std::nullopt},
                      DealCase{"WithADataDir", {"--data-dir", "--deal", "2"}, 2, kDefault.toUtf8()},
                      DealCase{"AfterADataDir", {"--deal=7", "--data-dir=/tmp/d"}, 7, "/tmp/d"},
                      DealCase{"NoneAsked", {"--data-dir=/tmp/d"}, std::nullopt, "/tmp/d"}),
    ravo::testing::CaseName());

TEST(StartOptions, HelpNamesTheOptionAndTheStandardDirectory)
{
    for (const char* option : {"--help", "-h"}) {
        const StartOptions options = parse({option});
        EXPECT_EQ(options.action, Action::Help) << option;
        EXPECT_TRUE(options.text.startsWith("Usage: ravo")) << option;
        EXPECT_TRUE(options.text.contains("--data-dir[=DIR]")) << option;
        EXPECT_TRUE(options.text.contains("--deal N")) << option;
        // The help shows the actual folder that a bare --data-dir would use.
        EXPECT_TRUE(options.text.contains(kDefault)) << option;
        EXPECT_TRUE(options.text.endsWith('\n')) << option;
    }
}

TEST(StartOptions, HelpWinsOverADataDirectory)
{
    // The option that asks for text stands last in both lines, so the folder read before it must
    // not settle the action.
    EXPECT_EQ(parse({"--data-dir", "--help"}).action, Action::Help);
    EXPECT_EQ(parse({"--data-dir=/tmp/x", "--version"}).action, Action::Version);
}

TEST(StartOptions, VersionIsOneLine)
{
    for (const char* option : {"--version", "-v"}) {
        const StartOptions options = parse({option});
        EXPECT_EQ(options.action, Action::Version) << option;
        // RAVO_VERSION is a string literal joined to its neighbours at compile time. The whole
        // text is compared, so an extra line would fail.
        EXPECT_EQ(options.text, QStringLiteral("ravo " RAVO_VERSION "\n")) << option;
    }
}

struct RefusedCase {
    const char* name;
    QStringList arguments;
    const char* mentioned;  // the culprit, as the refusal names it
};

class RefusedOptions : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedOptions, RefusedInOneLineNamingTheCulprit)
{
    const StartOptions options = parse(GetParam().arguments);
    EXPECT_EQ(options.action, Action::Refuse);
    // This holds even when a good folder came first, as in "--data-dir=/tmp/a extra": a refused
    // line hands over none of its parts.
    EXPECT_FALSE(options.dataDir);
    EXPECT_TRUE(options.text.startsWith("ravo: ")) << options.text.toStdString();
    EXPECT_TRUE(options.text.contains(GetParam().mentioned)) << options.text.toStdString();
    // One newline in all, together with the check that the text ends in one, means exactly one
    // line.
    EXPECT_EQ(options.text.count('\n'), 1) << options.text.toStdString();
    EXPECT_TRUE(options.text.endsWith('\n'));
}

// "-platform" must be read as one long name and not as the letters p, l, a and so on, hence the
// quoted 'platform'. 4294967296 is one past the last deal and would wrap to 0 in 32 bits, so the
// range has to be checked before narrowing. Numbers are quoted back as typed, which is why '-1' is
// expected with its sign.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedOptions,
    ::testing::Values(RefusedCase{"UnknownLongOption", {"--fullscreen"}, "fullscreen"},
                    RefusedCase{"UnknownShortOption", {"-x"}, "'x'"},
                    RefusedCase{"ToolkitOptionIsNotTakenApart", {"-platform", "xcb"}, "'platform'"},
                    RefusedCase{"StrayArgument", {"save.txt"}, "save.txt"},
                    RefusedCase{"StrayArgumentAfterAnOption", {"--data-dir=/tmp/a", "extra"}, "extra"},
                    RefusedCase{"EmptyDataDir", {"--data-dir="}, "--data-dir"},
                    RefusedCase{"DataDirTwice", {"--data-dir=/tmp/a", "--data-dir=/tmp/b"}, "more than once"},
                    RefusedCase{"ValueForHelp", {"--help=all"}, "help"},
                    RefusedCase{"DealZero", {"--deal", "0"}, "'0'"},
                    RefusedCase{"DealBelowOne", {"--deal=-1"}, "'-1'"},
                    RefusedCase{"DealPastTheLast", {"--deal", "4294967296"}, "'4294967296'"},
                    RefusedCase{"DealOfLetters", {"--deal", "abc"}, "'abc'"},
                    RefusedCase{"DealEmpty", {"--deal="}, "--deal"},
                    RefusedCase{"DealWithoutANumber", {"--deal"}, "deal"},
                    RefusedCase{"DealTwice", {"--deal=1", "--deal=2"}, "more than once"}),
    ravo::testing::CaseName());

TEST(StartOptions, BareDataDirWithoutAHomeIsRefused)
{
    // With no standard directory to fall back on, the bare option has no meaning, and the refusal
    // points to the variable that would supply one.
    const StartOptions options = parse({"--data-dir"}, QString());
    EXPECT_EQ(options.action, Action::Refuse);
    EXPECT_TRUE(options.text.contains("HOME")) << options.text.toStdString();
    // Without options such a machine still plays in the current directory.
    EXPECT_EQ(parse({}, QString()).action, Action::Play);
}

TEST(StartOptions, RussianHelpAndRefusals)
{
    const StartOptions help = parse({"--help"}, kDefault, Language::Russian);
    EXPECT_EQ(help.action, Action::Help);
    EXPECT_TRUE(help.text.startsWith("Вызов: ravo [--data-dir[=ПАПКА]]")) << help.text.toStdString();
    EXPECT_TRUE(help.text.contains(kDefault));

    // Four different refusals: an unknown option, a stray argument, an empty value, and a value
    // for an option that takes none.
    for (const QStringList& arguments : {QStringList{"--fullscreen"}, QStringList{"save.txt"}, QStringList{"--data-dir="},
                                         QStringList{"--help=all"}}) {
        const StartOptions refused = parse(arguments, kDefault, Language::Russian);
        EXPECT_EQ(refused.action, Action::Refuse);
        EXPECT_TRUE(refused.text.startsWith("ravo: ")) << refused.text.toStdString();
        // The closing hint is part of the same line, so the newline still comes last.
        EXPECT_TRUE(refused.text.endsWith("(см. ravo --help)\n")) << refused.text.toStdString();
        EXPECT_EQ(refused.text.count('\n'), 1) << refused.text.toStdString();
    }
    EXPECT_TRUE(parse({"--fullscreen"}, kDefault, Language::Russian).text.contains("неизвестный ключ 'fullscreen'"));
    // The version reads the same in both.
    EXPECT_EQ(parse({"--version"}, kDefault, Language::Russian).text, parse({"--version"}).text);
}

// A name that is not UTF-8 is the name of a folder all the same: it is
// taken byte for byte, wherever the option and its value stand.
TEST(StartOptions, ADataDirThatIsNotUtf8KeepsItsBytes)
{
    // Valid and invalid sequences are mixed: ff and fe occur nowhere in UTF-8, and the final e0
    // opens a sequence that does not go on. Decoding and encoding again would replace such bytes
    // and name another folder.
    const QByteArray name("/tmp/\xff\xfe-\xd1\x80\xe0");
    // The value is joined by an equals sign, given as the next argument, and joined to the option
    // written with a single dash.
    for (const QList<QByteArray>& arguments :
         {QList<QByteArray>{"ravo", "--data-dir=" + name}, QList<QByteArray>{"ravo", "--data-dir", name},
          QList<QByteArray>{"ravo", "-data-dir=" + name}}) {
        const StartOptions options = parseStartOptions(arguments, kDefault.toUtf8(), Language::English);
        EXPECT_EQ(options.action, Action::Play) << options.text.toStdString();
        EXPECT_EQ(options.dataDir, name) << arguments.last().toStdString();
    }
    // A bare --data-dir takes the standard one as its bytes too.
    const QByteArray home("/home/\xe9l\xe8ve/.local/share/ravo");
    // The bytes e9 and e8 are not followed by continuation bytes, so this home is not UTF-8 either
    // and must pass through untouched.
    EXPECT_EQ(parseStartOptions({"ravo", "--data-dir"}, home, Language::English).dataDir, home);
    // Refusals still name what was given, as readable text.
    const StartOptions refused = parseStartOptions({"ravo", "--расклад"}, home, Language::English);
    EXPECT_EQ(refused.action, Action::Refuse);
    EXPECT_TRUE(refused.text.contains(QString("'расклад'"))) << refused.text.toStdString();
}

// The environment of one case, put back afterwards.
class Environment {
public:
    // Saves the old value of each variable before changing it. List a name once: a second entry
    // would save the value set by the first, and the destructor would put that one back last. The
    // names are kept as pointers and must outlive the object, as string literals do.
    Environment(std::initializer_list<std::pair<const char*, const char*>> values)
    {
        for (const auto& [name, value] : values) {
            const char* now = std::getenv(name);
            // The value is copied because setenv may overwrite the memory getenv points to. An
            // unset variable is kept as nullopt, apart from one set to an empty string.
            saved_.push_back({name, now != nullptr ? std::optional<std::string>(now) : std::nullopt});
            if (value != nullptr)
                ::setenv(name, value, 1);
            else
                ::unsetenv(name);
        }
    }
    ~Environment()
    {
        for (const auto& [name, value] : saved_) {
            // This asks whether the variable was set at all, so one that was set but empty becomes
            // empty again instead of vanishing.
            if (value)
                ::setenv(name, value->c_str(), 1);
            else
                ::unsetenv(name);
        }
    }

private:
    std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

// For the two variables nullptr and "" are separate inputs, unset and set to nothing, though both
// are expected to count as missing.
struct StandardCase {
    const char* name;
    const char* dataHome;  // nullptr: unset
    const char* home;
    const char* expected;  // "": none
};

class StandardDataDir : public ::testing::TestWithParam<StandardCase> {};

TEST_P(StandardDataDir, FollowsTheXdgRulesAndIsNoneWithoutAHome)
{
    // Both variables are settled in every case, so the values of the machine running the test have
    // no influence. The object has to live until standardDataDir() has read them.
    const Environment environment{{"XDG_DATA_HOME", GetParam().dataHome}, {"HOME", GetParam().home}};
    // QByteArray compares contents, so a null result equals the empty one expected for "none".
    EXPECT_EQ(standardDataDir(), QByteArray(GetParam().expected));
}

// A relative XDG_DATA_HOME does not end the search: "data" is skipped and /home/p gives
// /home/p/.local/share/ravo. With "/" as home the result starts with one slash, not two. If HOME
// is relative too, nothing is left and the result is empty.
INSTANTIATE_TEST_SUITE_P(
    Cases, StandardDataDir,
    ::testing::Values(StandardCase{"DataHomeFirst", "/srv/data", "/home/p", "/srv/data/ravo"},
                      StandardCase{"HomeWithoutDataHome", nullptr, "/home/p", "/home/p/.local/share/ravo"},
                      StandardCase{"EmptyDataHomeIsUnset", "", "/home/p", "/home/p/.local/share/ravo"},
                      StandardCase{"RelativeDataHomeIsPassedOver", "data", "/home/p", "/home/p/.local/share/ravo"},
                      StandardCase{"RootAsHome", nullptr, "/", "/.local/share/ravo"},
                      StandardCase{"HomeNotUtf8", nullptr, "/home/\xe9", "/home/\xe9/.local/share/ravo"},
                      StandardCase{"Neither", nullptr, nullptr, ""},
                      StandardCase{"BothEmpty", "", "", ""},
                      StandardCase{"OnlyRelativeOnes", "data", "home", ""}),
    ravo::testing::CaseName());

// The command line as main() hands it over on a machine with no home.
TEST(StartOptions, WithoutAHomeABareDataDirIsRefusedAndTheHelpNamesNoRootFolder)
{
    // Joins the two halves tested apart above: what standardDataDir() returns without a home must
    // be what the parser takes as having none.
    const Environment environment{{"XDG_DATA_HOME", nullptr}, {"HOME", nullptr}};
    const StartOptions refused = parseStartOptions({"ravo", "--data-dir"}, standardDataDir(), Language::English);
    EXPECT_EQ(refused.action, Action::Refuse);
    EXPECT_FALSE(refused.dataDir);
    EXPECT_TRUE(refused.text.contains("HOME")) << refused.text.toStdString();
    const StartOptions help = parseStartOptions({"ravo", "--help"}, standardDataDir(), Language::English);
    // Appending the usual tail to an empty home would give a folder at the file system's root, and
    // the help must not offer it.
    EXPECT_FALSE(help.text.contains("/.local/share")) << help.text.toStdString();
}

struct LocaleCase {
    const char* name;
    QStringList variables;  // LC_ALL, LC_MESSAGES, LANG
    Language expected;
};

class TerminalLanguage : public ::testing::TestWithParam<LocaleCase> {};

// An empty string counts as not set, so the search moves on to the next variable.
TEST_P(TerminalLanguage, FirstLocaleVariableSetDecides)
{
    EXPECT_EQ(terminalLanguage(GetParam().variables), GetParam().expected);
}

// In MessagesOverLang the second variable is English and wins over a Russian third. In
// AllOverEverything "ru_UA" gives Russian, so the language part decides and not the country.
INSTANTIATE_TEST_SUITE_P(
    Cases, TerminalLanguage,
    ::testing::Values(LocaleCase{"NothingSetIsEnglish", {"", "", ""}, Language::English},
                      LocaleCase{"RussianLang", {"", "", "ru_RU.UTF-8"}, Language::Russian},
                      LocaleCase{"EnglishLang", {"", "", "en_GB.UTF-8"}, Language::English},
                      LocaleCase{"CLocaleIsEnglish", {"", "", "C.UTF-8"}, Language::English},
                      LocaleCase{"MessagesOverLang", {"", "en_US.UTF-8", "ru_RU.UTF-8"}, Language::English},
                      LocaleCase{"AllOverEverything", {"ru_UA.UTF-8", "en_US.UTF-8", "en_US.UTF-8"},
                                 Language::Russian}),
    ravo::testing::CaseName());

}  // namespace
}  // namespace ravo
