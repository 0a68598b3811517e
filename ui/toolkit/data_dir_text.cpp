/*
 * Builds the messages about an unusable data folder, in the game's language, for a message box or
 * for standard error. The fault picks a reason text, which is filled with the culprit's name, and
 * the result is set into a sentence naming the folder. NameRoom travels down to shownName, so that
 * both names are treated alike: shortened for a box, whole for a line.
 */
#include "ui/toolkit/data_dir_text.h"

#include <QFile>

#include "ui/toolkit/texts.h"

namespace ravo {

namespace {

enum class NameRoom { Line, Box };

// In a box, a name of bytes that are not all UTF-8 is shown with
// replacement marks; standard error takes the bytes as they are, as ls
// would print them.
std::string shownName(const std::string& name, NameRoom room)
{
    if (room == NameRoom::Line) return name;
    QString shown = QFile::decodeName(QByteArray::fromStdString(name));
    constexpr qsizetype kLongest = 80;
    // Keeps 39 characters from each end around an ellipsis: a name of 100 becomes 79 long, while
    // one of exactly 80 stays whole. Only the name is cut, before it goes into the sentence, so
    // the wording around it survives.
    if (shown.size() > kLongest) shown = shown.left(kLongest / 2 - 1) + QChar(0x2026) + shown.right(kLongest / 2 - 1);
    return shown.toStdString();
}

TextId reasonOf(DataDirFault fault)
{
    switch (fault) {
    case DataDirFault::NotAFolder: return TextId::DataDirNotAFolder;
    case DataDirFault::LinkToNothing: return TextId::DataDirLinkToNothing;
    case DataDirFault::NameTooLong: return TextId::DataDirNameTooLong;
    case DataDirFault::PathTooLong: return TextId::DataDirPathTooLong;
    case DataDirFault::NoPermission: return TextId::DataDirNoPermission;
    case DataDirFault::NoEntry: return TextId::DataDirNoEntry;
    case DataDirFault::ReadOnly: return TextId::DataDirReadOnly;
    case DataDirFault::TakesNoFiles: return TextId::DataDirTakesNoFiles;
    case DataDirFault::CannotCreate:
    case DataDirFault::None: break;
    }
    // None has no reason of its own and gets the general one, as does a value the switch doesn't
    // list.
    return TextId::DataDirCannotCreate;
}

std::string problemText(const std::string& directory, const DataDirResult& why, Language language, NameRoom room)
{
    const std::string reason = filled(reasonOf(why.fault), language, {shownName(why.culprit.native(), room)});
    return filled(TextId::DataDirUnusable, language, {shownName(directory, room), reason});
}

}  // namespace

QString dataDirProblemText(const std::string& directory, const DataDirResult& why, Language language)
{
    return QString::fromStdString(problemText(directory, why, language, NameRoom::Box));
}

std::string dataDirProblemLine(const std::string& directory, const DataDirResult& why, Language language)
{
    // The finished problem text becomes the single argument of the outer line.
    return filled(TextId::DataDirOnStandardError, language, {problemText(directory, why, language, NameRoom::Line)});
}

QString saveFailedNoDataDirText(const std::string& directory, Language language)
{
    return uiText(TextId::SaveFailedNoDataDir, language, {shownName(directory, NameRoom::Box)});
}

}  // namespace ravo
