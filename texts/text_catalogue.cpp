/*
 * Keeps the program's texts in Russian and English in one constant table and builds finished
 * sentences from them. The number of a TextId is its index in the table, so a lookup is a plain
 * array access, and a check at build time holds the two in step. Sentences go through filled,
 * which takes a pattern by way of textOf and entryOf and puts the arguments in place of %1 to %9.
 * Counts, ranks and suits are reached by stepping from the first id of a run, so the order of ids
 * inside such a run matters as much as the texts. Nothing here changes while the program runs, and
 * the views handed out point into the table itself.
 */
#include "texts/text_catalogue.h"

#include <array>
#include <cstddef>

namespace ravo {

namespace {

using enum TextId;
using enum Shown;

// Count closes the enum, so its value is the number of real ids before it. A new id therefore
// makes the array one entry longer by itself, and the build then stops until a row for it stands
// at the matching index. Too many rows do not fit the array and fail to compile as well.
constexpr std::size_t kCount = static_cast<std::size_t>(TextId::Count);

// The screen warning is the same text in either language, Russian lines and
// then English ones under a title of its own ("Ravo v1.0"), so that any player
// can read it. It is shown exactly as written here, spelling included: four
// lines joined by a bare CR, the "х" of 800х600 Cyrillic in both languages.
constexpr std::string_view kScreenWarning =
    "Внимание!!! Для работы данной программы необходимо установить \r"
    "разрешение на вашем мониторе не менее 800\u0445"
    "600 пикселов\r"
    "Attention!!! For the given program activity it is necessary\r"
    "to install permition on our screen not less 800\u0445"
    "600 pixels";

// Each row gives the id, where the text is shown, the Russian and the English; the closing true
// stands on rows whose two texts are the same. Three groups are reached by stepping and must keep
// their inner order: the ranks, ace to king, once for each of three cases; the suits, hearts,
// spades, diamonds, clubs; and the count forms One, Few, Many. A per cent sign followed by a
// blank, as in "95 %", is printed as it stands, while one followed by a digit from 1 to 9 is a
// slot for an argument. Both languages must give a slot number the same meaning.
constexpr std::array<TextEntry, kCount> kTexts{{
    // main window: menus
    {MenuGame, MenuBar, "Игра", "Game"},
    {MenuNewGame, MenuItem, "Новая игра", "New game"},
    {MenuDealAnew, MenuItem, "Расклад заново", "Discard anew"},
    {MenuSaveBuilt, MenuItem, "Запомнить расклад", "Save discard"},
    {MenuSave, MenuItem, "Сохранить расклад", "Save discard"},
    {MenuLoad, MenuItem, "Загрузить расклад", "Load discard"},
    {MenuRussian, MenuItem, "Русский", "Russian"},
    // The English item keeps its own name in both languages.
    {MenuEnglish, MenuItem, "English", "English", true},
    {MenuMessages, MenuItem, "Сообщения", "Messages"},
    {MenuService, MenuBar, "Сервис", "Servis"},
    {MenuHowToPlayBuilt, MenuItem, "Как играть?     F1", "How to play?"},
    {MenuHowToPlay, MenuItem, "Как играть?", "How to play?"},
    {MenuAbout, MenuItem, "О программе", "About..."},
    {MenuQuit, MenuBar, "Выход", "Quit"},

    // main window: titles and messages
    {ProgramTitle, WindowTitle, "Раво v2.0", "Ravo v2.0"},
    {QuitQuestion, BoxText, "Выйти из программы ?", "Quit ?"},
    {WrongStep, BoxText, "Неправильний ход.", "Wrong step."},
    {NewGameFirst, BoxText, "Выберите пункт меню [Новая игра]", "Select the menu item [New game]."},
    {NoSelect, BoxText, "Эту карту нельзя выбрать.", "This card cannot be selected."},

    // main window: save and load
    {SavePrompt, BoxText, "Введите название расклада", "Name"},
    {SaveMissingName, BoxText, "Вы не ввели название расклада", "ERROR: name"},
    {SaveDone, BoxText, "Расклад сохранен", "Save OK"},
    {SaveCannotWrite, BoxText, "Расклад не сохранен: в текущей папке нельзя записать файл save.txt.",
     "The deal could not be saved: save.txt cannot be written in the current folder."},
    {RefusedDeal, BoxText, "Этот расклад нельзя разложить: %1. Карты остались на месте.",
     "This layout cannot be laid out: %1. The table stays as it was."},
    {RefusedWrongCount, Words, "в нём не 48 чисел", "it does not hold 48 numbers"},
    {RefusedNotANumber, Words, "в нём есть не только числа", "it holds something other than numbers"},
    {RefusedOutOfRange, Words, "в нём есть число вне пределов от 1 до 48", "a number lies outside 1 to 48"},
    {RefusedRepeated, Words, "одно место отдано двум картам", "a place is given to two cards"},

    // cards
    {RankAce, Words, "туз", "ace"},
    {RankTwo, Words, "двойка", "2"},
    {RankThree, Words, "тройка", "3"},
    {RankFour, Words, "четвёрка", "4"},
    {RankFive, Words, "пятёрка", "5"},
    {RankSix, Words, "шестёрка", "6"},
    {RankSeven, Words, "семёрка", "7"},
    {RankEight, Words, "восьмёрка", "8"},
    {RankNine, Words, "девятка", "9"},
    {RankTen, Words, "десятка", "10"},
    {RankJack, Words, "валет", "jack"},
    {RankQueen, Words, "дама", "queen"},
    {RankKing, Words, "король", "king"},
    {RankAceAccusative, Words, "туза", "ace"},
    {RankTwoAccusative, Words, "двойку", "2"},
    {RankThreeAccusative, Words, "тройку", "3"},
    {RankFourAccusative, Words, "четвёрку", "4"},
    {RankFiveAccusative, Words, "пятёрку", "5"},
    {RankSixAccusative, Words, "шестёрку", "6"},
    {RankSevenAccusative, Words, "семёрку", "7"},
    {RankEightAccusative, Words, "восьмёрку", "8"},
    {RankNineAccusative, Words, "девятку", "9"},
    {RankTenAccusative, Words, "десятку", "10"},
    {RankJackAccusative, Words, "валета", "jack"},
    {RankQueenAccusative, Words, "даму", "queen"},
    {RankKingAccusative, Words, "короля", "king"},
    {RankAceGenitive, Words, "туза", "ace"},
    {RankTwoGenitive, Words, "двойки", "2"},
    {RankThreeGenitive, Words, "тройки", "3"},
    {RankFourGenitive, Words, "четвёрки", "4"},
    {RankFiveGenitive, Words, "пятёрки", "5"},
    {RankSixGenitive, Words, "шестёрки", "6"},
    {RankSevenGenitive, Words, "семёрки", "7"},
    {RankEightGenitive, Words, "восьмёрки", "8"},
    {RankNineGenitive, Words, "девятки", "9"},
    {RankTenGenitive, Words, "десятки", "10"},
    {RankJackGenitive, Words, "валета", "jack"},
    {RankQueenGenitive, Words, "дамы", "queen"},
    {RankKingGenitive, Words, "короля", "king"},
    {SuitHearts, Words, "червей", "hearts"},
    {SuitSpades, Words, "пик", "spades"},
    {SuitDiamonds, Words, "бубен", "diamonds"},
    {SuitClubs, Words, "треф", "clubs"},
    {CardOfSuit, Words, "%1 %2", "%1 of %2"},

    // move words
    {MoveOnto, Words, "%1 %2", "%1 %2", true},
    {MoveWithStack, Words, "%1 со своей стопкой", "%1 with its stack"},
    {MoveWithoutStack, Words, "%1 без своей стопки", "%1 without its stack"},
    {OntoCard, Words, "на %1", "onto %1"},
    {OntoItsAce, Words, "на своего туза", "onto its ace"},
    {ToCentreCell, Words, "в центральную клетку", "to the centre cell"},
    {ToLeftFreeCell, Words, "в левую свободную клетку ряда %1", "to the free cell left of row %1"},
    {ToRightFreeCell, Words, "в правую свободную клетку ряда %1", "to the free cell right of row %1"},

    // the other windows
    {WindowOfProgram, WindowTitle, "%1 - %2", "%1 - %2", true},
    {ScreenWarning, BoxText, kScreenWarning, kScreenWarning, true},
    {ScreenWarningTitle, BoxTitle, "Ravo v1.0", "Ravo v1.0", true},
    {AboutName, WindowTitle, "О программе", "About Ravo"},
    {AboutKind, Label, "Пасьянс для одного игрока", "A patience for one player"},
    {AboutVersion, Label, "версия 2.0", "version 2.0"},
    {AboutLanguages, Label, "на двух языках", "in two languages"},
    {AboutMadeWith, Label, "Создана на C++ и Qt 6", "Made with C++ and Qt 6"},
    {AboutRunsOn, Label, "и работает в среде WINDOWS 9X/Me/NT/2000/XP",
     "and works under the control of 9X/Me/NT/2000/XP"},
    // Latin letters in both windows, unlike the boxes' Russian "ОК".
    {AboutOk, Button, "OK", "OK", true},
    {LoadName, WindowTitle, "Загрузить расклад", "Load"},
    {LoadNext, Button, "Следующий", "Next"},
    {LoadPrevious, Button, "Предыдущий", "Previous"},
    {LoadLoad, Button, "Загрузить", "Load"},
    {LoadQuit, Button, "Выход", "Quit"},
    {LoadEndOfList, BoxText, "Достигнут конец файла", "This is top"},
    {LoadStartOfList, BoxText, "Достигнуто начало файла", "This is bottom"},
    {LoadNothingOnShow, BoxText, "Нет расклада", "ERROR"},
    {HelpName, WindowTitle, "Справка", "Help"},
    {HelpNotFound, Words, "Файл справки «%1» не найден.", "Help file “%1” not found."},
    // Qt's own captions stay English without its translations; the Russian
    // "ОК" is written in Cyrillic letters.
    {ButtonOk, Button, "\u041E\u041A", "OK"},
    {ButtonCancel, Button, "Отмена", "Cancel"},
    {ButtonYes, Button, "Да", "Yes"},
    {ButtonNo, Button, "Нет", "No"},

    // ravo-solve
    {SolveHelp, Console, R"(Вызов: ravo-solve [КЛЮЧИ] [РАСКЛАД | ФАЙЛ | -]
Находит ходы, которыми выигрывается расклад игры Раво, или доказывает, что
выиграть его нельзя.

Откуда берётся расклад:
  РАСКЛАД        сам текст расклада: 48 номеров мест (1..48, каждый по разу)
                 карт от двойки червей до короля треф через запятую,
                 например " 5, 48, 17, ..." (в кавычках). Годится и целая
                 строка save.txt (расклад, имя, ).
  ФАЙЛ           первая строка файла, например save1.txt или load.txt
  -              стандартный ввод (также когда не дан ни РАСКЛАД, ни ФАЙЛ)
  --name ИМЯ     расклад, сохранённый под именем ИМЯ в ФАЙЛЕ или, если ФАЙЛ
                 не дан, в save.txt текущего каталога
  --seed S       расклад, который собственная раздача игры даёт из зерна S

Ключи:
  --lang en|ru   английский (по умолчанию) или русский язык
  --json         вердикт и ходы в виде JSON для других программ
  --nodes N      остановиться без решения после N позиций
                 (по умолчанию 20000000)
  --seconds T    остановиться без решения через T секунд (по умолчанию 60)
  --stats N      раздать N случайных раскладов из зёрен S, S+1, ... (S из
                 --seed, по умолчанию 1) и сообщить, сколько из них
                 выигрываются, сколько выиграть нельзя и сколько не решены,
                 с 95-процентным доверительным интервалом, временем решения
                 и десятью самыми трудными раскладами
  --jobs J       с --stats: решать расклады в J потоков (по умолчанию по
                 числу ядер)
  --difficulty   с --stats: измерить и трудность каждого выигрышного расклада
                 и сообщить долю лёгких, средних и трудных (примерно в сто раз
                 дольше)
  --record ФАЙЛ  статистика записи сыгранных игр (games.sqlite)
  --shard K/N    с --stats: решить только K-ю из N идущих подряд частей
                 зёрен; каждую часть можно решить где угодно с --json, а
                 потом соединить их
  --merge ФАЙЛ...  соединить результаты --stats --json частей одного
                 диапазона в то, что напечатал бы один прогон по всему
                 диапазону (с --json: его JSON, который снова соединяется);
                 части, пропускающие зёрна или повторяющие их, отвергаются
  -h, --help     эта справка

Вердикт честный: «выиграть нельзя» значит, что просмотрены все позиции,
достижимые из расклада; поиск, остановленный пределом, так и говорит.
Трудность выигрышного расклада — доля ходов на пути к выигрышу, после которых
расклад ещё можно выиграть: лёгкий от 0,887, средний от 0,8375, ниже — трудный.

Код выхода: 0 выигрывается, 1 выиграть нельзя, 2 неверный ввод, 3 остановлен
пределом (с --stats: 0 или 3, если какой-то расклад не решён).
)",
     R"(Usage: ravo-solve [OPTIONS] [DEAL | FILE | -]
Finds the moves that win a deal of Ravo, or proves that it cannot be won.

Where the deal comes from:
  DEAL           the deal text itself: the 48 slot numbers (1..48, each once)
                 of the cards from the 2 of hearts to the king of clubs,
                 separated by commas, e.g. " 5, 48, 17, ..." (quote it).
                 A whole save.txt line (deal, name, ) will do as well.
  FILE           the first line of a file, such as save1.txt or load.txt
  -              standard input (also when no DEAL or FILE is given)
  --name NAME    the layout saved under NAME in FILE, or in save.txt of the
                 current directory when no FILE is given
  --seed S       the deal that the game's own draw makes from seed S

Options:
  --lang en|ru   English (the default) or Russian words
  --json         the verdict and the moves as JSON, for other programs
  --nodes N      stop undecided after searching N positions (default 20000000)
  --seconds T    stop undecided after T seconds (default 60)
  --stats N      deal N random deals from seeds S, S+1, ... (S from --seed,
                 1 by default) and tell how many can be won, cannot be won
                 or were left undecided, with a 95 % confidence interval, the
                 solve times and the ten hardest deals
  --jobs J       with --stats: decide the deals on J threads (default: every
                 core)
  --difficulty   with --stats: measure each won deal's difficulty too and tell
                 the share of easy, medium and hard ones (about a hundred
                 times longer)
  --record FILE  the statistics of the record of games played (games.sqlite)
  --shard K/N    with --stats: decide only part K of N of the seeds; the
                 parts follow each other in order and differ in size by one
                 deal at most; run each part anywhere with --json, then merge
  --merge FILE...  combine the --stats --json results of the parts of one
                 range into what one run over the whole range prints (with
                 --json: its JSON, which merges again); parts that leave
                 seeds out, or hold a seed twice, are refused
  -h, --help     this help

The verdict is honest: "cannot be won" means that every position reachable
from the deal was searched; a search stopped by a limit says so. A won deal's
difficulty is the share of the moves along the win after which the deal can
still be won: easy from 0.887, medium from 0.8375, hard below.

Moves read like "7 of hearts onto 8 of hearts", "2 of spades onto its ace",
"king of clubs to the free cell left of row 3", "5 of diamonds with its
stack onto 4 of diamonds".

JSON: {"deal", "verdict": "won" | "lost" | "undecided", "nodes", "positions",
"seconds", "limits", "moves": [...]}. Each move gives "first": the card to
click first {"row", "col"}, and "second": the target, either {"card": {"row",
"col"}} (an ace has col 1) or {"place": 1..11} for the place image ImageN.
Both carry a point that reaches them, in "twips" and in "pixels" of the
table. Rows are suits (1 hearts, 2 spades, 3 diamonds, 4 clubs), cols ranks.

Exit status: 0 won, 1 cannot be won, 2 bad input, 3 stopped by a limit
(with --stats: 0, or 3 when some deal was left undecided).
)"},
    {SolveLangValue, Console, "После --lang нужно en или ru.", "--lang takes en or ru."},
    {SolveNameValue, Console, "После --name нужно имя.", "--name needs a name."},
    {SolveWholeNumber, Console, "После %1 нужно целое число.", "%1 takes a whole number."},
    {SolveNumberAboveZero, Console, "После %1 нужно целое число больше 0.", "%1 takes a whole number above 0."},
    {SolveJobsAtMost, Console, "После --jobs можно не больше 1024 потоков.", "--jobs takes at most 1024 threads."},
    {SolveStatsAtMost, Console, "После --stats можно не больше 100000000 раскладов.", "--stats takes at most 100000000 deals."},
    {SolveSecondsValue, Console, "После --seconds нужно число секунд больше 0.", "--seconds takes a number of seconds above 0."},
    {SolveUnknownOption, Console, "Неизвестный ключ %1 (см. --help).", "Unknown option %1 (see --help)."},
    {SolveOneDealOnly, Console, "Дайте только один расклад; текст расклада с пробелами нужно взять в кавычки.", "Give one deal only; a deal text with blanks must be quoted."},
    {SolveLineTooLong, Console, "Строка %1 в %2 длиннее %3 байт; таких раскладов не бывает.", "Line %1 of %2 is longer than %3 bytes; no deal is that long."},
    {SolveStdinTooLarge, Console, "В стандартном вводе больше %1 МиБ; расклад и save.txt гораздо меньше.", "Standard input holds more than %1 MiB; a deal or a save.txt is far smaller."},
    {SolveCannotRead, Console, "Не удаётся прочитать %1.", "Cannot read %1."},
    {SolveNoSuchName, Console, "В %2 нет расклада под именем «%1».", "No layout is saved under the name \"%1\" in %2."},
    {SolveNoDeal, Console, "В %1 нет расклада.", "No deal in %1."},
    {SolveStandardInput, Words, "стандартном вводе", "standard input"},
    {SolveSeedAndDeal, Console, "--seed сам задаёт расклад; не давайте вместе с ним другого.", "--seed names a deal of its own; give no other deal with it."},
    {SolveNameNeedsFile, Console, "--name выбирает строку файла; дайте файл, а не расклад.", "--name picks a line of a file; give the file, not a deal."},
    {SolveCannotReadFile, Console, "Не удаётся прочитать файл %1%2.", "Cannot read the file %1%2."},
    {SolveNotAFile, Words, ": это не обычный файл", ": it is not a regular file"},
    {SolveNoAccess, Words, ": нет прав на чтение", ": permission denied"},
    {SolveDealIntro, Console, "Расклад — это 48 чисел от 1 до 48, каждое по разу, через запятую. ", "A deal is 48 numbers from 1 to 48, each once, separated by commas. "},
    {SolveDealCount, Console, "%1Здесь их %2.", "%1This one has %2."},
    {SolveDealSaveLine, Console, " Строка save.txt — это расклад, «, », имя и «, ».", " A save.txt line is the deal, \", \", the name and \", \"."},
    {SolveDealNotANumber, Console, "%1Число %2 («%3») — не число.", "%1Number %2 (\"%3\") is not a number."},
    {SolveDealOutOfRange, Console, "%1Число %2 (%3) не лежит между 1 и 48.", "%1Number %2 (%3) is not between 1 and 48."},
    {SolveDealRepeated, Console, "%1Число %2 (%3) встречается дважды. Число %4 даёт то же место.", "%1Number %2 (%3) comes twice. Number %4 gives the same slot."},
    {SolveJobsWithoutStats, Console, "--jobs бывает только вместе с --stats.", "--jobs goes with --stats."},
    {SolveStatsWithDeal, Console, "--stats сам раздаёт расклады; не давайте вместе с ним расклад.", "--stats deals its own deals; give no deal with it."},
    {SolveSeedsPastEnd, Console, "--stats %1 с зерна %2 заходит за последнее зерно, 18446744073709551615; начните не дальше %3.", "--stats %1 from seed %2 runs past the last seed, 18446744073709551615; start at %3 at most."},
    {SolveShardValue, Console, "После --shard нужно K/N, где 1 <= K <= N <= числа раскладов --stats.", "--shard takes K/N with 1 <= K <= N <= the deals of --stats."},
    {SolveShardWithoutStats, Console, "--shard бывает только вместе с --stats.", "--shard goes with --stats."},
    {SolveMergeAlone, Console, "С --merge даются только файлы результатов, --json и --lang.", "--merge takes only result files, --json and --lang."},
    {SolveMergeNoFiles, Console, "--merge нужны файлы, записанные ravo-solve --stats --json.", "--merge needs the files that ravo-solve --stats --json wrote."},
    {SolveMergeNotAResult, Console, "%1 — не результат ravo-solve --stats --json.", "%1 is not a result of ravo-solve --stats --json."},
    {SolveMergeOtherRun, Console, "%1 и %2 — части разных прогонов: у них разные зёрна, пределы или --difficulty.", "%1 and %2 are parts of different runs: their seeds, limits or --difficulty differ."},
    {SolveMergeOverlap, Console, "Зёрна %1..%2 есть и в %3, и в %4; каждый расклад считается один раз.", "Seeds %1..%2 are in both %3 and %4; each deal counts once."},
    {SolveMergeGap, Console, "Зёрен %1..%2 нет ни в одном файле; вместе файлы должны охватить зёрна %3..%4.", "Seeds %1..%2 are in none of the files; together the files must cover seeds %3..%4."},
    {StartHelp, Console, R"(Вызов: ravo [--data-dir[=ПАПКА]] [--deal N]
Раво, пасьянс для одного игрока, на русском и английском языках.

Без ключей игра хранит свои файлы (ini.txt, save.txt, save1.txt,
load.txt) в текущей папке.

Ключи:
  --data-dir[=ПАПКА]  хранить файлы в ПАПКЕ, создав её при необходимости;
                      без ПАПКИ — в %1
  --deal N            начать с расклада номер N (от 1 до 4 294 967 295),
                      того же, что даёт ravo-solve --seed N
  -h, --help          эта справка
  -v, --version       версия
)", R"(Usage: ravo [--data-dir[=DIR]] [--deal N]
Ravo, a patience for one player, in English and Russian.

Without options the game keeps its files (ini.txt, save.txt, save1.txt,
load.txt) in the current directory.

Options:
  --data-dir[=DIR]  keep the files in DIR instead, creating it if needed;
                    without DIR in %1
  --deal N          start with deal number N (1 to 4 294 967 295), the
                    same deal as ravo-solve --seed N
  -h, --help        this help
  -v, --version     the version
)"},
    {StartRefusal, Console, "ravo: %1 (см. ravo --help)\n", "ravo: %1 (see ravo --help)\n"},
    {StartUnknownOption, Console, "неизвестный ключ '%1'", "unknown option '%1'"},
    {StartUnexpectedArgument, Console, "лишний аргумент '%1'", "unexpected argument '%1'"},
    {StartDataDirTwice, Console, "ключ --data-dir указан больше одного раза", "--data-dir given more than once"},
    {StartBadDeal, Console, "после --deal нужен номер расклада от 1 до 4 294 967 295, а не '%1'", "--deal takes a deal number from 1 to 4 294 967 295, not '%1'"},
    {StartDealTwice, Console, "ключ --deal указан больше одного раза", "--deal given more than once"},
    {StartDataDirEmpty, Console, "после --data-dir= нужна папка", "--data-dir= needs a directory"},
    {StartNoHome, Console, "нет папки для данных: ни XDG_DATA_HOME, ни HOME не задают полный путь", "no data directory: neither XDG_DATA_HOME nor HOME is set to a full path"},
    {StartOtherError, Console, "ключи не разобраны: %1", "%1"},
    {ReportDeal, Console, "Расклад:%1", "Deal:%1"},
    {ReportWonIn, Console, "Выигрывается за %1:", "Won in %1:"},
    {ReportSearched, Console, "Просмотрено %1 за %2.", "Searched %1 in %2."},
    {ReportLost, Console, "Выиграть нельзя: просмотрены все позиции, достижимые из расклада (%1 за %2).", "Cannot be won: every position reachable from the deal was searched (%1 in %2)."},
    {ReportDifficulty, Console, "Трудность: %1 (на пути к выигрышу выигрыш сохраняют %2 ходов).",
     "Difficulty: %1 (along the win, %2 of the moves keep the deal winnable)."},
    {ReportDifficultyUnmeasured, Console, "Трудность не измерена: её поиск вышел за свой предел.",
     "Difficulty not measured: its search went past its limit."},
    {ReportUndecided, Console, "Не решено в пределах %1: просмотрено %2 за %3.", "Not decided within the limit of %1: searched %2 in %3."},
    {ReportLimitOr, Words, "%1 или %2", "%1 or %2"},
    {PositionsOne, Words, "%1 позиция", "%1 position"},
    {PositionsFew, Words, "%1 позиции", "%1 positions"},
    {PositionsMany, Words, "%1 позиций", "%1 positions"},
    {LimitPositionsOne, Words, "%1 позиции", "%1 positions"},
    {LimitPositionsFew, Words, "%1 позиций", "%1 positions"},
    {LimitPositionsMany, Words, "%1 позиций", "%1 positions"},
    {Milliseconds, Words, "%1 мс", "%1 ms"},
    {Seconds, Words, "%1 с", "%1 s"},
    {StatsDeals, Console, "Расклады: %1, зёрна %2..%3, потоков %4", "Deals: %1, seeds %2..%3, threads %4"},
    {StatsWon, Console, "  выигрываются:     %1", "  can be won:     %1"},
    {StatsLost, Console, "  выиграть нельзя:  %1", "  cannot be won:  %1"},
    {StatsUndecided, Console, "  не решены:        %1", "  undecided:      %1"},
    {StatsWinnable, Console, "Выигрывается %1 % решённых раскладов, 95-процентный доверительный интервал (Уилсона) %2 – %3 %", "Winnable: %1 % of the decided deals, 95 % confidence interval (Wilson) %2 – %3 %"},
    {StatsTime, Console, "Время решения: медиана %1, среднее %2, 99-й процентиль %3, наибольшее %4 (зерно %5), всего %6, по часам %7", "Solve time: median %1, mean %2, 99th percentile %3, worst %4 (seed %5), total %6, wall clock %7"},
    {StatsPositions, Console, "Просмотрено позиций: медиана %1, наибольшее %2, всего %3", "Positions searched: median %1, worst %2, total %3"},
    {StatsBands, Console, "Трудность выигрышных: лёгких %1, средних %2, трудных %3; не измерено %4.",
     "Difficulty of the won deals: easy %1, medium %2, hard %3; not measured %4."},
    {StatsHardest, Console, "Самые трудные расклады (больше всего позиций):", "Hardest deals (most positions searched):"},
    {StatsHardDeal, Console, "  зерно %1: %2 позиций, %3, %4", "  seed %1: %2 positions, %3, %4"},
    {VerdictWon, Words, "выигрывается", "won"},
    {VerdictLost, Words, "выиграть нельзя", "cannot be won"},
    {VerdictUndecided, Words, "не решён", "undecided"},

    // storage
    {StorageFileProblem, BoxText, "%1: %2; %3.", "%1: %2; %3.", true},
    {StorageStillPlayable, BoxText, "Играть можно как обычно.", "The game can still be played."},
    {StorageCannotOpen, Words, "его нельзя записать в текущей папке", "it cannot be written in the current folder"},
    {StorageNoAccess, Words, "нет прав на его запись", "there is no permission to write it"},
    {StorageNotAFile, Words, "это не обычный файл, и игра его не трогает",
     "it is not a regular file, so the game leaves it alone"},
    {StorageDiskFull, Words, "диск заполнен", "the disk is full"},
    {StorageWriteFailed, Words, "запись не удалась", "writing it failed"},
    {StorageLanguageForgotten, Words, "выбор языка не запомнится", "the language chosen will not be remembered"},
    {StorageLastDealNotKept, Words, "последний новый расклад в нём не сохранится",
     "the last new deal is not kept in it"},
    {StorageLoadStillLaysOut, Words, "выбранный для загрузки расклад всё равно раскладывается",
     "a layout chosen in the load dialog is laid out all the same"},
    {StorageSavesLost, Words, "расклады не будут сохраняться", "layouts will not be saved"},
    {StorageSavesAndLoadsLost, Words, "расклады нельзя ни сохранить, ни загрузить",
     "layouts can be neither saved nor loaded"},
    {SaveFailedDiskFull, BoxText, "Расклад не сохранен: диск заполнен. В save.txt осталось то, что было.",
     "The deal could not be saved: the disk is full. save.txt holds what it held before."},
    {SaveFailedNoAccess, BoxText, "Расклад не сохранен: нет прав на запись файла save.txt в текущей папке.",
     "The deal could not be saved: there is no permission to write save.txt in the current folder."},
    {SaveFailedNotAFile, BoxText, "Расклад не сохранен: save.txt в текущей папке — не обычный файл.",
     "The deal could not be saved: save.txt in the current folder is not a regular file."},
    {SaveFailedWrite, BoxText, "Расклад не сохранен: запись в save.txt не удалась. В save.txt осталось то, что было.",
     "The deal could not be saved: writing save.txt failed. save.txt holds what it held before."},
    {DataDirUnusable, BoxText, "Папка %1 не годится для файлов игры: %2. Язык и расклады не сохранятся; играть можно как обычно.",
     "The folder %1 cannot hold the game's files: %2. Neither the language nor the layouts will be kept; the game can still be played."},
    {DataDirNotAFolder, Words, "%1 — не папка", "%1 is not a folder"},
    {DataDirLinkToNothing, Words, "%1 — ссылка, которая не ведёт к папке", "%1 is a link that leads to no folder"},
    {DataDirNameTooLong, Words, "часть её имени длиннее, чем допускает система",
     "a part of its name is longer than the system allows"},
    {DataDirPathTooLong, Words, "её имя длиннее, чем допускает система", "its name is longer than the system allows"},
    {DataDirNoPermission, Words, "нет прав на запись в %1", "there is no permission to write in %1"},
    {DataDirNoEntry, Words, "нет прав на вход в %1", "there is no permission to enter %1"},
    {DataDirReadOnly, Words, "%1 — на файловой системе только для чтения", "%1 is on a read-only file system"},
    {DataDirTakesNoFiles, Words, "в %1 нельзя создавать файлы", "no files can be made in %1"},
    {DataDirCannotCreate, Words, "папку %1 не удалось создать", "%1 could not be made"},
    {SaveFailedNoDataDir, BoxText, "Расклад не сохранен: папка %1 не годится для файлов игры.",
     "The deal could not be saved: the folder %1 cannot hold the game's files."},
    {DataDirOnStandardError, Console, "ravo: %1\n", "ravo: %1\n", true},

    // assists
    {AssistUndo, MenuItem, "Отменить ход", "Undo move"},
    {AssistRedo, MenuItem, "Вернуть ход", "Redo move"},
    {AssistHint, MenuItem, "Подсказка", "Hint"},
    {AssistBackToWinnable, MenuItem, "Назад, где ещё можно выиграть", "Back to where it can be won"},
    {AssistIndicatorSwitch, MenuItem, "Показывать, можно ли выиграть", "Show whether it can be won"},
    {IndicatorCanBeWon, Label, "можно выиграть", "can be won"},
    {IndicatorCannotBeWon, Label, "выиграть уже нельзя", "cannot be won any more"},
    {IndicatorDeciding, Label, "решаю…", "deciding…"},
    {IndicatorNotDecided, Label, "не решено", "not decided"},
    {IndicatorTip, Words,
     "Можно ли ещё выиграть этот расклад. Решатель перебирает все ходы, которые принимает игра, и "
     "говорит «нельзя», только проверив их все.",
     "Whether this deal can still be won. The solver tries every move the game accepts and says "
     "\"cannot\" only after trying them all."},
    {IndicatorName, Words, "Можно ли выиграть: %1", "Can I still win: %1"},
    {HintSearchStopped, BoxText,
     "Поиск остановился на своём пределе: неизвестно, можно ли ещё выиграть этот расклад.",
     "The search stopped at its limit: it is not known whether this deal can still be won."},
    {HintLostFromDeal, BoxText, "Этот расклад нельзя выиграть даже с самого начала.",
     "This deal cannot be won, not even from its start."},
    {HintStillWinnable, BoxText, "Из этой позиции ещё можно выиграть.", "This position can still be won."},
    {HintGoBack, BoxText,
     "Этот расклад уже нельзя выиграть. Последняя позиция, из которой ещё можно выиграть, — %1 "
     "назад. Вернуться туда?",
     "This deal cannot be won any more. The last position from which it can still be won lies %1 "
     "back. Go back there?"},
    {MovesOne, Words, "%1 ход", "%1 move"},
    {MovesFew, Words, "%1 хода", "%1 moves"},
    {MovesMany, Words, "%1 ходов", "%1 moves"},

    // access
    {AccessTable, Words, "карточный стол", "card table"},
    {AccessCovered, Words, "%1, под другими картами", "%1, covered"},
    {AccessBuiltUpTo, Words, "%1, собрано до %2", "%1, built up to %2"},
    {AccessLeftFreeCell, Words, "пустая свободная клетка слева от ряда %1", "empty free cell left of row %1"},
    {AccessRightFreeCell, Words, "пустая свободная клетка справа от ряда %1", "empty free cell right of row %1"},
    {AccessCentreCell, Words, "центральная клетка", "centre cell"},
    {AccessSelected, Words, "выбрана карта: %1", "%1 selected"},
    {AccessDropped, Words, "выбор снят: %1", "%1 put back"},
    {AccessVictory, Words, "Все четыре масти собраны. Победа!", "All four suits are built. You have won!"},
    {AccessUndone, Words, "Ход отменён: %1", "Undone: %1"},
    {AccessRedone, Words, "Ход возвращён: %1", "Redone: %1"},
    {AccessHint, Words, "Подсказка: %1", "Hint: %1"},
    {AccessNothingToUndo, Words, "Отменять нечего", "Nothing to undo"},
    {AccessNothingToRedo, Words, "Возвращать нечего", "Nothing to redo"},
    {AccessRowLeft, Words, "ряд %1, слева от тузов", "row %1, left of the aces"},
    {AccessRowRight, Words, "ряд %1, справа от тузов", "row %1, right of the aces"},
    {AccessRowAces, Words, "ряд %1, столбец тузов", "row %1, the ace column"},
    {AccessLiesOn, Words, "лежит на: %1", "lies on %1"},
    {AccessLiesUnder, Words, "на ней: %1", "under %1"},
    {AccessAFreeCell, Words, "свободная клетка", "a free cell"},
    {AccessNewDeal, Words, "Новый расклад, 52 карты", "New deal, 52 cards"},
    {AccessDealAnew, Words, "Расклад сначала, 52 карты", "The deal laid out anew, 52 cards"},
    {AccessLayoutLoaded, Words, "Загружен расклад «%1», 52 карты", "Layout \"%1\" loaded, 52 cards"},

    // deals
    {DealNumbered, MenuItem, "Расклад № %1", "Deal No. %1"},
    {DealNumberedOfBand, MenuItem, "Расклад № %1 — %2", "Deal No. %1 — %2"},
    {DealWithoutNumber, MenuItem, "Расклад без номера", "Deal without a number"},
    // Shown only after a load, one state of the caption line at a time.
    {DealLoadedByName, Label, "Расклад загружен по имени, без номера", "Deal loaded by name: no number"},
    {DealEasy, Words, "лёгкий", "easy"},
    {DealMedium, Words, "средний", "medium"},
    {DealHard, Words, "трудный", "hard"},
    {DealCopyNumber, MenuItem, "Копировать номер расклада", "Copy the deal number"},
    {DealPlayNumber, MenuItem, "Сыграть расклад номер…", "Play deal number…"},
    {DealNumberPrompt, BoxText, "Номер расклада, от 1 до 4 294 967 295:", "Deal number, 1 to 4 294 967 295:"},
    {DealNumberTitle, BoxTitle, "Расклад по номеру", "Deal by number"},
    {DealNumberRefused, BoxText, "«%1» — не номер расклада. Номер — целое число от 1 до 4 294 967 295.",
     "\"%1\" is not a deal number. A deal number is a whole number from 1 to 4 294 967 295."},
    {DealWinnableOnly, MenuItem, "Только выигрышные расклады", "Only deals that can be won"},
    {DealDifficultyMenu, MenuItem, "Трудность раскладов", "Difficulty"},
    {DealDifficultyAny, MenuItem, "Любая", "Any"},
    {DealDifficultyEasy, MenuItem, "Лёгкие", "Easy"},
    {DealDifficultyMedium, MenuItem, "Средние", "Medium"},
    {DealDifficultyHard, MenuItem, "Трудные", "Hard"},

    // the record of play
    {RecordCannotUse, BoxText, "Записывать сыгранные игры в файл %1 нельзя (%2). Игра идёт дальше без записи.",
     "The games played cannot be recorded in the file %1 (%2). Play goes on without the record."},
    {RecordContinue, MenuItem, "Продолжить прошлую игру", "Continue the last game"},
    {RecordContinueOffer, Label, "Прошлую игру можно продолжить: Ctrl+L", "The last game can be continued: Ctrl+L"},
    {RecordContinueRefused, BoxText,
     "Прошлую игру продолжить нельзя: её запись не ведёт к верному столу (шаг %1).",
     "The last game cannot be continued: its record does not lead to a valid table (step %1)."},
    {RecordContinueTaken, BoxText, "Прошлую игру уже продолжает другая запущенная копия игры.",
     "Another running copy of the game is already continuing the last game."},
    {RecordStatistics, MenuItem, "Статистика игр", "Game statistics"},
    {RecordTitle, WindowTitle, "Статистика игр", "Game statistics"},
    {RecordPlayed, Label, "Сыграно", "Played"},
    {RecordWon, Label, "Выиграно", "Won"},
    {RecordShareWon, Label, "Доля побед", "Share won"},
    {RecordFewestMoves, Label, "Меньше всего ходов", "Fewest moves"},
    {RecordShortestWin, Label, "Быстрее всего", "Shortest win"},
    {RecordAllDeals, Label, "Все расклады", "All deals"},
    {RecordWinnableShare, Label, "Из раскладов, которые можно было выиграть, выиграно %1 (%2 из %3)",
     "Of the deals that could be won, won %1 (%2 of %3)"},
    {RecordStreaks, Label, "Побед подряд: сейчас %1, лучшая серия %2", "Wins in a row: now %1, best %2"},
    {RecordNone, Label, "—", "—", true},
    {RecordMinutes, Label, "%1 мин %2 с", "%1 min %2 s"},
    {RecordLastGames, Label, "Последние игры (слева направо — от старых к новым):",
     "The last games (left to right, oldest to newest):"},
    {RecordLastGamesName, Words, "Последние игры, от старых к новым: %1", "The last games, oldest first: %1"},
    {RecordNoGames, Label, "Сыгранных игр пока нет", "No games played yet"},
    {RecordRecentGames, Label, "Недавние игры:", "Recent games:"},
    {RecordColumnDeal, Label, "Расклад", "Deal"},
    {RecordColumnResult, Label, "Итог", "Result"},
    {RecordColumnDate, Label, "Начата (UTC)", "Started (UTC)"},
    {RecordDealNumber, Words, "№ %1", "No. %1"},
    {RecordLoadedLayout, Words, "загруженный расклад", "loaded layout"},
    {RecordPlayAgain, Button, "Сыграть этот расклад ещё раз", "Play this deal again"},
    {RecordReset, Button, "Сбросить статистику", "Reset statistics"},
    {RecordClose, Button, "Закрыть", "Close"},
    {RecordResetQuestion, BoxText,
     "Сбросить статистику? Все записанные игры уйдут в копию рядом с файлом %1.",
     "Reset the statistics? Every game recorded goes to a copy beside the file %1."},
    {RecordResetFailed, BoxText, "Сбросить статистику не удалось: файл %1 остался как был.",
     "The statistics could not be reset: the file %1 is as it was."},
    {ResultInPlay, Words, "идёт", "in play"},
    {ResultUnfinished, Words, "не окончена", "unfinished"},
    {ResultWon, Words, "победа", "won"},
    {ResultWonByDemo, Words, "выиграна показом", "won by the demo"},
    {ResultGivenUpWinnable, Words, "брошена, хотя выигрывалась", "given up, could be won"},
    {ResultGivenUpLost, Words, "брошена, проиграна", "given up, lost"},
    {ResultGivenUpUnknown, Words, "брошена", "given up"},

    // ravo-solve --record
    {SolveRecordValue, Console, "После --record нужен файл записи игр (games.sqlite).",
     "--record needs the file of the record of play (games.sqlite)."},
    {SolveRecordAlone, Console, "С --record не даётся ни расклад, ни другие ключи, кроме --lang.",
     "--record takes no deal and no other option but --lang."},
    {SolveRecordCannotRead, Console, "Запись игр %1 нельзя прочесть: %2", "The record of play %1 cannot be read: %2"},
    {RecordSummary, Console, R"(Запись игр: %1
Сыграно партий: %2, выиграно игроком: %3
Выиграно из выигрышных раскладов: %4
Выигрыши подряд: сейчас %5, больше всего %6
Меньше всего ходов до выигрыша: %7; самый быстрый выигрыш: %8
)",
     R"(Record of play: %1
Games played: %2, won by the player: %3
Won of the winnable deals: %4
Wins in a row: %5 now, %6 at best
Fewest moves to a win: %7; quickest win: %8
)"},
    {RecordShare, Words, "%1 из %2 (%3 %)", "%1 of %2 (%3 %)"},
    {RecordBand, Console, "  %1: сыграно %2, выиграно %3, из выигрышных %4, меньше всего ходов %5, быстрее всего %6",
     "  %1: played %2, won %3, of the winnable %4, fewest moves %5, quickest %6"},
    {RecordPicture, Console, R"(Последние партии, от старых к новым: %1
  (+ выиграна, * выиграна показом, - брошена выигрышной, x брошена проигранной,
  ? брошена нерешённой)
)",
     R"(Last games, oldest first: %1
  (+ won, * won by the demo, - given up winnable, x given up lost,
  ? given up undecided)
)"},
    {LookMenu, MenuItem, "Вид стола", "Table view"},
    {LookZoomIn, MenuItem, "Крупнее", "Zoom in"},
    {LookZoomOut, MenuItem, "Мельче", "Zoom out"},
    {LookActualSize, MenuItem, "Обычный размер", "Actual size"},
    {LookFourColours, MenuItem, "Четырёхцветная колода", "Four-colour deck"},

    // the solver plays
    {PlayDemo, MenuItem, "Показать, как выиграть", "Show me how"},
    {PlaySendHome, MenuItem, "Отправить карты домой", "Send cards home"},
    {PlayAutoFinish, MenuItem, "Доигрывать самому", "Finish by itself"},
    {PlayAnimate, MenuItem, "Показывать ход карт", "Animate moves"},
    {PlayPaceMenu, MenuItem, "Скорость показа", "Demo speed"},
    {PlayPaceSlow, MenuItem, "Медленно", "Slow"},
    {PlayPaceNormal, MenuItem, "Обычно", "Normal"},
    {PlayPaceFast, MenuItem, "Быстро", "Fast"},
    {PlayDemoGoBack, BoxText,
     "Из этой позиции выиграть уже нельзя, показывать нечего. Последняя позиция, из которой ещё можно "
     "выиграть, — %1 назад. Вернуться туда?",
     "This position cannot be won any more, so there is nothing to show. The last position from which it "
     "can still be won lies %1 back. Go back there?"},
    {PlayDemoSearchStopped, BoxText,
     "Поиск остановился на своём пределе, не найдя пути к победе: показать нечего, и неизвестно, можно ли "
     "ещё выиграть этот расклад.",
     "The search stopped at its limit before it found a way to win: there is nothing to show, and it is not "
     "known whether this deal can still be won."},
    {AccessDemoStarts, Words, "Показ: %1 до победы", "Demo: %1 to the victory"},
    {AccessDemoStopped, Words, "Показ остановлен", "Demo stopped"},
    {AccessNothingGoesHome, Words, "Домой сейчас не может пойти ни одна карта", "No card can go home now"},
}};

// Holds when the entry at each index k carries the id whose number is k, which is what entryOf
// relies on when it indexes without a search. Being constexpr, it can be run by the compiler, so
// the check costs nothing when the program starts.
constexpr bool inIdOrder()
{
    // Comparing index with id finds a swap, a repeat and a gap alike. If the first two rows
    // changed places, index 0 would hold MenuNewGame, whose number is 1, and the check would fail
    // at once. A row left out shifts those after it down by one, so the first of them no longer
    // matches.
    for (std::size_t k = 0; k < kTexts.size(); ++k)
        if (static_cast<std::size_t>(kTexts[k].id) != k) return false;
    // Reached only after every index has matched. Since the array has exactly one entry for each
    // id below Count, no id can then be absent or listed twice.
    return true;
}
// A missing or misplaced entry fails the build, not a player's window.
static_assert(inIdOrder(), "the table must list every TextId once, in enum order");

// Steps through neighbouring ids by number: RankAce and 12 give RankKing, MovesOne and 1 give
// MovesFew. Nothing here knows where a run ends. RankAce and 13 would give RankAceAccusative, a
// valid id with the wrong word, and the build check on the table would not notice. Callers
// therefore have to keep `by` inside the run, and a new id must not be put in the middle of one.
TextId offset(TextId first, int by) { return static_cast<TextId>(static_cast<int>(first) + by); }

}  // namespace

// The span looks straight into the constant array, so it copies nothing and stays valid for the
// whole run. Its entries come in the order of the enum, and the position of an entry in the span
// is the number of its id.
std::span<const TextEntry> allTexts() { return kTexts; }

// The id is used as an index with no bounds check, so it must be a real entry. Count is one past
// the last and must not be passed. The order check above is what makes the entry found here the
// one asked for. The reference is to constant data and may be kept as long as the caller likes.
const TextEntry& entryOf(TextId id) { return kTexts[static_cast<std::size_t>(id)]; }

// Returns the text as it stands in the table, slots included: OntoCard in English gives "onto %1",
// not a finished phrase. Texts without slots can be shown directly, the others belong to filled.
// The view points at text that lives as long as the program, so a caller may keep it without a
// copy.
std::string_view textOf(TextId id, Language language)
{
    const TextEntry& e = entryOf(id);
    // Only English is asked for by name; any other value of Language reads the Russian column. A
    // third language would need a column of its own and a choice here, or it would come out in
    // Russian without any error.
    return language == Language::English ? e.english : e.russian;
}

// Puts the arguments into the slots of a pattern by number, not by the order in which the slots
// appear. That lets the languages arrange a sentence differently with one call: in SolveNoSuchName
// the Russian names %2 first and then %1, the English the other way round. With CardOfSuit,
// English and the arguments "7" and "hearts", the result is "7 of hearts". The arguments are
// copied into the result, so they need to live only until the call returns.
std::string filled(TextId id, Language language, std::initializer_list<std::string_view> args)
{
    // Chosen once, before the walk. An argument that is itself a sentence must already be in the
    // same language, since only the pattern is looked up here; moveWords, for one, passes its
    // `language` on to each part it builds.
    const std::string_view pattern = textOf(id, language);
    std::string out;
    // Room for the pattern and 32 bytes more, to spare the string from growing piece by piece
    // while it is filled. It is no limit: longer arguments, such as a whole move inside a hint,
    // make the string grow as usual. The slot marks are counted in although they vanish, so the
    // figure is only an estimate.
    out.reserve(pattern.size() + 32);
    // The walk goes by bytes, not letters. That suits UTF-8, where the bytes of a Cyrillic letter
    // all lie above the ASCII range, so none of them can look like a per cent sign or a digit.
    for (std::size_t k = 0; k < pattern.size(); ++k) {
        // Looks one byte ahead. At the last byte there is nothing to look at, and the zero put in
        // its place is no digit, so a per cent sign that ends a pattern is copied like any other
        // character and nothing is read past the end of the view.
        const char next = k + 1 < pattern.size() ? pattern[k + 1] : '\0';
        // Slots count from 1 and arguments from 0, so '1' gives 0 and '3' gives 2. The value means
        // something only when `next` is a digit from 1 to 9. For other characters the subtraction
        // can go below zero and wrap to a huge number, which is why the condition below tests the
        // character as well as n.
        const std::size_t n = static_cast<std::size_t>(next - '1');
        // Three things must hold: a per cent sign, a digit from 1 to 9 after it, and an argument
        // with that number. With two arguments given, "%3" stays in the text as written, which
        // shows the mismatch instead of reading past the list. One digit is all a slot can have,
        // so "%10" means the first argument followed by a "0", and nine arguments are the most a
        // pattern can use. In "%1 % of the decided deals" the second sign has a blank after it and
        // is kept.
        if (pattern[k] == '%' && next >= '1' && next <= '9' && n < args.size()) {
            // The argument goes to the output and is not looked at again, because the walk is over
            // the pattern. A layout that the player saved under the name "%1" is thus told with
            // exactly that name, and words already filled by an earlier call can be passed on as
            // an argument.
            out += *(args.begin() + n);
            // Steps over the digit; the loop's own step then passes on to what follows the slot.
            // In "onto %1" the sign is at index 5 and the digit at 6: this makes k 6, the loop
            // makes it 7, and the pattern ends. Without it the digit would be printed after the
            // argument, as in "onto 8 of hearts1".
            ++k;
        } else {
            // Copies a single byte. A letter of two or three bytes takes as many rounds and
            // arrives whole, as its bytes follow one another in the pattern and no slot can begin
            // between them.
            out += pattern[k];
        }
    }
    // An argument whose number does not occur in the pattern leaves no trace in the result and
    // raises no error, so a slot forgotten in one language shows only as missing words in that
    // language.
    return out;
}

// Words a number with the noun form that goes with it. `one` must be the first id of three that
// stand together in the order One, Few, Many, as MovesOne, MovesFew and MovesMany do. English
// gives "1 move" and "3 moves"; Russian needs all three forms: "1 ход", "3 хода", "5 ходов". The
// number is written in plain digits without grouping, so a million is "1000000".
std::string counted(long long n, TextId one, Language language)
{
    // The form is the distance from `one`: 0 for One, 1 for Few, 2 for Many. Many is the starting
    // value because in Russian it covers whatever the tests below do not claim, such as 0, 5 to 20
    // and 25 to 30.
    int form = 2;
    if (language == Language::English) {
        // English uses the first and the last entry of the run; 0 takes the plural as well, "0
        // moves". The Few row is not picked for English, yet it must be there, since both
        // languages share the same ids and Russian needs it.
        form = n == 1 ? 0 : 2;
    } else {
        // This is the number made by the last two digits, from 0 to 99, not the tens digit alone:
        // 112 gives 12, and 305 gives 5.
        const long long tens = n % 100;
        const long long units = n % 10;
        // The numbers 11 to 14 take Many although they end in 1 to 4: "11 ходов", "12 ходов".
        // Looking at the last two digits extends this to 111 and 212, while 21 and 101 pass on to
        // the test of the last digit.
        if (tens < 11 || tens > 14) {
            // Outside the teens the last digit decides. 21 ends in 1 and gives "21 ход", 22 ends
            // in 2 and gives "22 хода". 20 and 25 match neither test and keep Many: "20 ходов",
            // "25 ходов".
            if (units == 1)
                form = 0;
            else if (units >= 2 && units <= 4)
                form = 1;
        }
    }
    // For 22 in Russian, form 1 leads from MovesOne to MovesFew, whose pattern "%1 хода" becomes
    // "22 хода". The string made from the number is a temporary, but it lives until the whole
    // expression has been worked out, so the view passed to filled stays valid for the call.
    return filled(offset(one, form), language, {std::to_string(n)});
}

// Gives the word for a rank in the case the sentence needs: the king is "король" by itself and
// "короля" when a card is put onto it or a foundation is built up to it. English keeps the same
// word in all three cases, so callers can pass the case that Russian needs without asking for the
// language. The view points into the table and needs no copy. In Russian the number ranks come as
// words here; digits are the business of cardText.
std::string_view rankName(Rank rank, GrammarCase grammarCase, Language language)
{
    // Picks the run of thirteen ranks to step into. The nominative is the fallback, so a further
    // value of GrammarCase would read as nominative until it got a run in the table and a branch
    // here.
    const TextId first = grammarCase == GrammarCase::Accusative ? RankAceAccusative
                         : grammarCase == GrammarCase::Genitive ? RankAceGenitive
                                                                 : RankAce;
    // Ranks count from 1 for the ace, while the step from the first id counts from 0. The seven in
    // the genitive is therefore 7 - 1 = 6 steps from RankAceGenitive, which is RankSevenGenitive,
    // "семёрки". The king, 13, takes 12 steps and reaches the last id of the run; one more would
    // already be in the next.
    return textOf(offset(first, number(rank) - 1), language);
}

// Takes no case because none is needed: the Russian suits are stored in the genitive plural, which
// follows the rank unchanged. "туз червей" and "туза червей" differ only in the rank. The form is
// made for use after a rank and does not serve as the name of a suit standing alone.
std::string_view suitName(Suit suit, Language language)
{
    // Suits count from 1 like ranks, in the order hearts, spades, diamonds, clubs. Diamonds,
    // number 3, are two steps from SuitHearts. The Suit numbers and the four rows of the table
    // must keep this same order, or cards would be told with another suit.
    return textOf(offset(SuitHearts, number(suit) - 1), language);
}

// Names a card by rank and suit. The numerals matter only for 2 to 10, and in these texts only for
// Russian: the 7 of hearts is "семёрка червей" in words and "7 червей" in digits. The English rows
// for those ranks hold digits already, so both ways give "7 of hearts". The case reaches only
// ranks that are written as words.
std::string cardText(CardId card, GrammarCase grammarCase, Language language, Numerals numerals)
{
    // Both comparisons are strict, so this holds for 2 to 10. Ace, jack, queen and king keep their
    // names even when digits are asked for; otherwise a jack would be told as 11 and an ace as 1.
    // The test relies on the values of Rank rising from ace to king.
    const bool numbered = card.rank() > Rank::Ace && card.rank() < Rank::Jack;
    // Kept in a named string because `rank` below may be a view of it; a temporary there would be
    // gone before filled read it. The column of a card is its rank number, so the ten gives "10".
    // The string is made in either case and left unused when the rank is told by its name.
    const std::string digits = std::to_string(card.col);
    // With digits the case has no effect, as a numeral is written without an ending. A Russian
    // move thus reads "на 8 червей", but "на короля червей" with the accusative word, and with
    // Numerals other than Digits the first would be "на восьмёрку червей". Both branches give a
    // view, so the rank is not copied before the final text is built.
    const std::string_view rank = numbered && numerals == Numerals::Digits
                                      ? std::string_view(digits)
                                      : rankName(card.rank(), grammarCase, language);
    // The pattern sets the order and the joining word: "%1 %2" in Russian, "%1 of %2" in English,
    // with the rank as the first argument and the suit as the second. The result is a string of
    // its own, so it stays valid after the local digits are gone.
    return filled(CardOfSuit, language, {rank, suitName(card.suit(), language)});
}

}  // namespace ravo
