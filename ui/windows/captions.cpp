/*
 * Puts together the wording the windows show: menu captions, message texts, and explanations of
 * storage, saving and deal errors. The functions choose TextIds by language, fault or error and
 * fetch the words through uiText, so no wording is kept here. Menu captions are built once and
 * handed out by reference; the other texts are made anew at each call.
 */
#include "ui/windows/captions.h"

#include "ui/toolkit/texts.h"

namespace ravo {

namespace {

// The result is filled by position, so the order here must follow the fields of MenuCaptions. Save
// and how-to-play are parameters because builtCaptions words these two differently.
MenuCaptions menuCaptions(Language language, TextId save, TextId howToPlay)
{
    auto t = [language](TextId id) { return uiText(id, language); };
    return {
        t(TextId::MenuGame),    t(TextId::MenuNewGame), t(TextId::MenuDealAnew), t(save),
        t(TextId::MenuLoad),    t(TextId::MenuRussian), t(TextId::MenuEnglish),  t(TextId::MenuMessages),
        t(TextId::MenuService), t(howToPlay),           t(TextId::MenuAbout),    t(TextId::MenuQuit),
    };
}

}  // namespace

const MenuCaptions& builtCaptions()
{
    // Made at the first call and kept until exit, so callers may hold on to the reference.
    static const MenuCaptions built =
        menuCaptions(Language::Russian, TextId::MenuSaveBuilt, TextId::MenuHowToPlayBuilt);
    return built;
}

const MenuCaptions& captionsFor(Language language)
{
    static const MenuCaptions russian = menuCaptions(Language::Russian, TextId::MenuSave, TextId::MenuHowToPlay);
    static const MenuCaptions english = menuCaptions(Language::English, TextId::MenuSave, TextId::MenuHowToPlay);
    // A language other than English gets the Russian captions.
    return language == Language::English ? english : russian;
}

MessageTexts messagesFor(Language language)
{
    auto t = [language](TextId id) { return uiText(id, language); };
    return {t(TextId::ProgramTitle), t(TextId::QuitQuestion), t(TextId::WrongStep), t(TextId::NewGameFirst),
            t(TextId::NoSelect)};
}

MessageTexts messrus() { return messagesFor(Language::Russian); }

MessageTexts messeng() { return messagesFor(Language::English); }

QString mainTitle(Language language) { return uiText(TextId::ProgramTitle, language); }

namespace {
TextId whyUnusable(FileFault fault)
{
    switch (fault) {
    case FileFault::NoAccess: return TextId::StorageNoAccess;
    case FileFault::NotAFile: return TextId::StorageNotAFile;
    case FileFault::DiskFull: return TextId::StorageDiskFull;
    case FileFault::CannotWrite: return TextId::StorageWriteFailed;
    // These share the general answer after the switch, so None also yields a text.
    case FileFault::CannotOpen:
    case FileFault::None: break;
    }
    return TextId::StorageCannotOpen;
}

TextId consequenceOf(const StorageProblem& problem)
{
    // The file's name decides first; the kind of fault matters only for a file that is none of the
    // three named here.
    const std::string_view file = problem.file;
    if (file == kIniFile) return TextId::StorageLanguageForgotten;
    if (file == kSave1File) return TextId::StorageLastDealNotKept;
    if (file == kLoadFile) return TextId::StorageLoadStillLaysOut;
    return problem.fault == FileFault::NotAFile ? TextId::StorageSavesAndLoadsLost : TextId::StorageSavesLost;
}
}  // namespace

QString storageProblemText(const std::vector<StorageProblem>& problems, Language language)
{
    QString text;
    // One line for each problem, in the order given, then the closing sentence: two problems make
    // three lines, and an empty list leaves the closing sentence alone.
    for (const StorageProblem& problem : problems)
        text += uiText(TextId::StorageFileProblem, language,
                       {problem.file, textOf(whyUnusable(problem.fault), language),
                        textOf(consequenceOf(problem), language)}) +
                "\n";
    return text + uiText(TextId::StorageStillPlayable, language);
}

SaveTexts saveTexts(Language language)
{
    auto t = [language](TextId id) { return uiText(id, language); };
    return {t(TextId::SavePrompt), t(TextId::ProgramTitle), t(TextId::SaveMissingName), t(TextId::SaveDone)};
}

QString saveFailedText(FileFault fault, Language language)
{
    switch (fault) {
    case FileFault::DiskFull: return uiText(TextId::SaveFailedDiskFull, language);
    case FileFault::NoAccess: return uiText(TextId::SaveFailedNoAccess, language);
    case FileFault::NotAFile: return uiText(TextId::SaveFailedNotAFile, language);
    case FileFault::CannotWrite: return uiText(TextId::SaveFailedWrite, language);
    case FileFault::CannotOpen:
    case FileFault::None: break;
    }
    // Reached by CannotOpen and None, which have no more exact wording.
    return uiText(TextId::SaveCannotWrite, language);
}

QString refusedDealText(DealTextError error, Language language)
{
    TextId why = TextId::RefusedWrongCount;
    switch (error) {
    case DealTextError::WrongCount: why = TextId::RefusedWrongCount; break;
    case DealTextError::NotANumber: why = TextId::RefusedNotANumber; break;
    case DealTextError::OutOfRange: why = TextId::RefusedOutOfRange; break;
    case DealTextError::Repeated: why = TextId::RefusedRepeated; break;
    // With no error there is no reason to name, so the refusal is filled with an empty one, and
    // this case returns at once instead of going on to the lookup of why.
    case DealTextError::None: return uiText(TextId::RefusedDeal, language, {""});
    }
    return uiText(TextId::RefusedDeal, language, {textOf(why, language)});
}

}  // namespace ravo
