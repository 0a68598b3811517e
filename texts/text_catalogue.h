#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "table/card.h"
#include "table/language.h"

// Every text the player reads, in both languages. No toolkit here: the
// command-line solver prints the move words too. The windows take their
// QStrings through ui/texts.h.
namespace ravo {

// Where a text appears, which decides how much room it has.
enum class Shown {
    MenuBar,      // a menu's title on the bar, or the bar's own command
    MenuItem,     // an item in a drop-down menu
    WindowTitle,  // the title of one of our windows
    BoxTitle,     // the title of a message box or the input box
    BoxText,      // the text of a message box or the input box's prompt
    Button,       // on a push button of a fixed size
    Label,        // a label or a read-only line of a fixed size
    Words,        // part of a sentence: card names, move words, a refusal's reason
    Console,      // printed by ravo-solve
};

// One text's name. Each section keeps its own entries together; add new
// ones at the end of the section that owns them, here and in the table of
// text_catalogue.cpp in the same order.
enum class TextId {
    // main window: menus, as built and as the language commands set them
    MenuGame,
    MenuNewGame,
    MenuDealAnew,
    MenuSaveBuilt,  // as the window is built
    MenuSave,       // as the language command words it
    MenuLoad,
    MenuRussian,
    MenuEnglish,
    MenuMessages,
    MenuService,
    MenuHowToPlayBuilt,
    MenuHowToPlay,
    MenuAbout,
    MenuQuit,

    // main window: titles and messages
    ProgramTitle,
    QuitQuestion,
    WrongStep,
    NewGameFirst,
    NoSelect,

    // main window: save and load
    SavePrompt,
    SaveMissingName,
    SaveDone,
    SaveCannotWrite,
    RefusedDeal,  // %1: one of the reasons below
    RefusedWrongCount,
    RefusedNotANumber,
    RefusedOutOfRange,
    RefusedRepeated,

    // cards: ranks ace to king in three cases, then the suits
    RankAce,
    RankTwo,
    RankThree,
    RankFour,
    RankFive,
    RankSix,
    RankSeven,
    RankEight,
    RankNine,
    RankTen,
    RankJack,
    RankQueen,
    RankKing,
    RankAceAccusative,
    RankTwoAccusative,
    RankThreeAccusative,
    RankFourAccusative,
    RankFiveAccusative,
    RankSixAccusative,
    RankSevenAccusative,
    RankEightAccusative,
    RankNineAccusative,
    RankTenAccusative,
    RankJackAccusative,
    RankQueenAccusative,
    RankKingAccusative,
    RankAceGenitive,
    RankTwoGenitive,
    RankThreeGenitive,
    RankFourGenitive,
    RankFiveGenitive,
    RankSixGenitive,
    RankSevenGenitive,
    RankEightGenitive,
    RankNineGenitive,
    RankTenGenitive,
    RankJackGenitive,
    RankQueenGenitive,
    RankKingGenitive,
    SuitHearts,
    SuitSpades,
    SuitDiamonds,
    SuitClubs,
    CardOfSuit,  // %1 rank, %2 suit

    // move words
    MoveOnto,          // %1 the moving card, %2 where it goes
    MoveWithStack,     // %1 the moving card
    MoveWithoutStack,  // %1 the moving card
    OntoCard,          // %1 the card it lands on
    OntoItsAce,
    ToCentreCell,
    ToLeftFreeCell,   // %1 the row
    ToRightFreeCell,  // %1 the row

    // the other windows: splash, about, load dialog, help, standard buttons
    WindowOfProgram,  // %1 the program's title, %2 the window's own name
    ScreenWarning,
    ScreenWarningTitle,
    AboutName,
    AboutKind,
    AboutVersion,
    AboutLanguages,
    AboutMadeWith,
    AboutRunsOn,
    AboutOk,
    LoadName,
    LoadNext,
    LoadPrevious,
    LoadLoad,
    LoadQuit,
    LoadEndOfList,
    LoadStartOfList,
    LoadNothingOnShow,
    HelpName,
    HelpNotFound,  // %1 the help file's name
    ButtonOk,
    ButtonCancel,
    ButtonYes,
    ButtonNo,

    // ravo-solve
    SolveHelp,
    SolveLangValue,
    SolveNameValue,
    SolveWholeNumber,
    SolveNumberAboveZero,
    SolveJobsAtMost,
    SolveStatsAtMost,
    SolveSecondsValue,
    SolveUnknownOption,
    SolveOneDealOnly,
    SolveLineTooLong,
    SolveStdinTooLarge,
    SolveCannotRead,
    SolveNoSuchName,
    SolveNoDeal,
    SolveStandardInput,
    SolveSeedAndDeal,
    SolveNameNeedsFile,
    SolveCannotReadFile,
    SolveNotAFile,
    SolveNoAccess,
    SolveDealIntro,
    SolveDealCount,
    SolveDealSaveLine,
    SolveDealNotANumber,
    SolveDealOutOfRange,
    SolveDealRepeated,
    SolveJobsWithoutStats,
    SolveStatsWithDeal,
    SolveSeedsPastEnd,
    SolveShardValue,
    SolveShardWithoutStats,
    SolveMergeAlone,
    SolveMergeNoFiles,
    SolveMergeNotAResult,
    SolveMergeOtherRun,
    SolveMergeOverlap,  // %1..%2 the seeds, %3 and %4 the files
    SolveMergeGap,      // %1..%2 the seeds missing, %3..%4 the whole range

    // ravo's own command line
    StartHelp,  // %1 where a bare --data-dir keeps the files
    StartRefusal,  // %1 one of the reasons below
    StartUnknownOption,  // %1 the option
    StartUnexpectedArgument,  // %1 the argument
    StartDataDirTwice,
    StartBadDeal,  // %1 what was given
    StartDealTwice,
    StartDataDirEmpty,
    StartNoHome,
    StartOtherError,  // %1 the parser's own words
    ReportDeal,
    ReportWonIn,
    ReportSearched,
    ReportLost,
    ReportDifficulty,  // %1 the band's word, %2 the share as a percentage
    ReportDifficultyUnmeasured,
    ReportUndecided,
    ReportLimitOr,
    PositionsOne,
    PositionsFew,
    PositionsMany,
    LimitPositionsOne,
    LimitPositionsFew,
    LimitPositionsMany,
    Milliseconds,
    Seconds,
    StatsDeals,
    StatsWon,
    StatsLost,
    StatsUndecided,
    StatsWinnable,
    StatsTime,
    StatsPositions,
    StatsBands,  // %1 easy, %2 medium, %3 hard (counts with shares), %4 not measured
    StatsHardest,
    StatsHardDeal,
    VerdictWon,
    VerdictLost,
    VerdictUndecided,

    // storage
    StorageFileProblem,  // %1 the file, %2 why, %3 what it means
    StorageStillPlayable,
    StorageCannotOpen,
    StorageNoAccess,
    StorageNotAFile,
    StorageDiskFull,
    StorageWriteFailed,
    StorageLanguageForgotten,
    StorageLastDealNotKept,
    StorageLoadStillLaysOut,
    StorageSavesLost,
    StorageSavesAndLoadsLost,
    SaveFailedDiskFull,
    SaveFailedNoAccess,
    SaveFailedNotAFile,
    SaveFailedWrite,
    DataDirUnusable,  // %1 the folder asked for, %2 why: one of the reasons below
    DataDirNotAFolder,      // %1 the part at fault
    DataDirLinkToNothing,   // %1 the part at fault
    DataDirNameTooLong,
    DataDirPathTooLong,
    DataDirNoPermission,    // %1 the part at fault
    DataDirNoEntry,         // %1 the part at fault
    DataDirReadOnly,        // %1 the part at fault
    DataDirTakesNoFiles,    // %1 the folder
    DataDirCannotCreate,    // %1 the part at fault
    SaveFailedNoDataDir,    // %1 the folder asked for
    DataDirOnStandardError, // %1 the text of DataDirUnusable

    // assists
    AssistUndo,
    AssistRedo,
    AssistHint,
    AssistBackToWinnable,
    AssistIndicatorSwitch,
    IndicatorCanBeWon,
    IndicatorCannotBeWon,
    IndicatorDeciding,
    IndicatorNotDecided,
    IndicatorTip,
    IndicatorName,  // %1 what the mark says
    HintSearchStopped,
    HintLostFromDeal,
    HintStillWinnable,
    HintGoBack,  // %1 how many moves back, in words from the three below
    MovesOne,    // %1 a number: 1, 21, 31 ...
    MovesFew,    // 2 to 4, 22 to 24 ...
    MovesMany,   // the rest, 11 to 14 among them

    // access
    AccessTable,
    AccessCovered,    // %1 the card
    AccessBuiltUpTo,  // %1 the ace, %2 the rank built last (genitive)
    AccessLeftFreeCell,   // %1 the row
    AccessRightFreeCell,  // %1 the row
    AccessCentreCell,
    AccessSelected,  // %1 the card
    AccessDropped,   // %1 the card
    AccessVictory,
    AccessUndone,       // %1 the move taken back, or how many moves
    AccessRedone,       // %1 the move played again
    AccessHint,         // %1 the move the hint names
    AccessNothingToUndo,
    AccessNothingToRedo,
    AccessRowLeft,    // %1 the row
    AccessRowRight,   // %1 the row
    AccessRowAces,    // %1 the row
    AccessLiesOn,     // %1 the card or place under it
    AccessLiesUnder,  // %1 the card on it
    AccessAFreeCell,
    AccessNewDeal,
    AccessDealAnew,
    AccessLayoutLoaded,  // %1 the layout's name

    // deals: numbered, winnable, of a difficulty
    DealNumbered,            // %1 the number, in groups of three
    DealNumberedOfBand,      // %1 the number, %2 the band (DealEasy, ...)
    DealWithoutNumber,
    DealLoadedByName,
    DealEasy,
    DealMedium,
    DealHard,
    DealCopyNumber,
    DealPlayNumber,
    DealNumberPrompt,
    DealNumberTitle,
    DealNumberRefused,       // %1 what was typed
    DealWinnableOnly,
    DealDifficultyMenu,
    DealDifficultyAny,
    DealDifficultyEasy,
    DealDifficultyMedium,
    DealDifficultyHard,

    // the record of play: the games kept, the unfinished one, the statistics
    RecordCannotUse,        // %1 the file, %2 the system's words
    RecordContinue,
    RecordContinueOffer,    // on the menu bar's corner
    RecordContinueRefused,  // %1 the step at fault
    RecordContinueTaken,
    RecordStatistics,
    RecordTitle,
    RecordPlayed,
    RecordWon,
    RecordShareWon,
    RecordFewestMoves,
    RecordShortestWin,
    RecordAllDeals,
    RecordWinnableShare,     // %1 the share, %2 won, %3 played
    RecordStreaks,           // %1 the current streak, %2 the best
    RecordNone,
    RecordMinutes,           // %1 minutes, %2 seconds
    RecordLastGames,
    RecordLastGamesName,     // %1 the results, oldest first
    RecordNoGames,
    RecordRecentGames,
    RecordColumnDeal,
    RecordColumnResult,
    RecordColumnDate,
    RecordDealNumber,        // %1 the number
    RecordLoadedLayout,
    RecordPlayAgain,
    RecordReset,
    RecordClose,
    RecordResetQuestion,     // %1 the file
    RecordResetFailed,       // %1 the file
    ResultInPlay,
    ResultUnfinished,
    ResultWon,
    ResultWonByDemo,
    ResultGivenUpWinnable,
    ResultGivenUpLost,
    ResultGivenUpUnknown,

    // ravo-solve --record: the statistics of the record of play
    SolveRecordValue,
    SolveRecordAlone,
    SolveRecordCannotRead,  // %1 the file, %2 why
    RecordSummary,          // %1 the file, %2 played, %3 won, %4 share, %5 %6 streaks, %7 fewest moves, %8 shortest
    RecordShare,            // %1 won of %2 played, %3 per cent
    RecordBand,             // %1 the band, %2 played, %3 won, %4 share, %5 fewest moves, %6 shortest
    RecordPicture,          // %1 the last results, oldest first
    // the table's size and deck
    LookMenu,
    LookZoomIn,
    LookZoomOut,
    LookActualSize,
    LookFourColours,
    // the solver plays: the demo, sending home, finishing, moves that travel
    PlayDemo,
    PlaySendHome,
    PlayAutoFinish,
    PlayAnimate,
    PlayPaceMenu,
    PlayPaceSlow,
    PlayPaceNormal,
    PlayPaceFast,
    PlayDemoGoBack,        // %1 how many moves back, in words from MovesOne on
    PlayDemoSearchStopped,
    AccessDemoStarts,      // %1 how many moves, in words from MovesOne on
    AccessDemoStopped,
    AccessNothingGoesHome,

    Count  // not a text: the number of them
};

struct TextEntry {
    TextId id;
    Shown shown;
    std::string_view russian;
    std::string_view english;
    bool sameInBoth = false;  // one wording serves both languages on purpose
};

// Every entry, in TextId order.
std::span<const TextEntry> allTexts();
const TextEntry& entryOf(TextId id);
std::string_view textOf(TextId id, Language language);

// The text with %1, %2, ... replaced by the arguments in turn.
std::string filled(TextId id, Language language, std::initializer_list<std::string_view> args);

// "1 ход", "3 хода", "5 ходов" / "1 move", "5 moves": `one` names the
// first of three entries in a row, for one, a few and many.
std::string counted(long long n, TextId one, Language language);

// Card names, for move words and for a screen reader.
enum class GrammarCase { Nominative, Accusative, Genitive };
enum class Numerals { Words, Digits };  // "семёрка" or "7" for ranks 2 to 10

std::string_view rankName(Rank rank, GrammarCase grammarCase, Language language);
// "червей" / "hearts".
std::string_view suitName(Suit suit, Language language);
// "семёрка червей" / "7 of hearts"; "на короля бубен" takes the accusative.
std::string cardText(CardId card, GrammarCase grammarCase, Language language, Numerals numerals = Numerals::Words);

}  // namespace ravo
