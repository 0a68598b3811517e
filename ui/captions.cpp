/*
 * Gathers the program's translated words into the sets that the menus, message boxes and the save
 * prompt ask for. Each text is looked up through uiText by its TextId and a language, so no
 * wording stands here. The menu sets are built once and handed out by reference, the others anew
 * on each call.
 */
#include "ui/captions.h"

#include "ui/texts.h"

namespace ravo {

namespace {

MenuCaptions menuCaptions(Language language, TextId save, TextId howToPlay)
{
    auto t = [language](TextId id) { return uiText(id, language); };
    // Filled by position: the order must follow the fields of MenuCaptions, or captions land on
    // the wrong items without a compile error.
    return {
        t(TextId::MenuGame),    t(TextId::MenuNewGame), t(TextId::MenuDealAnew), t(save),
        t(TextId::MenuLoad),    t(TextId::MenuRussian), t(TextId::MenuEnglish),  t(TextId::MenuMessages),
        t(TextId::MenuService), t(howToPlay),           t(TextId::MenuAbout),    t(TextId::MenuQuit),
    };
}

}  // namespace

const MenuCaptions& builtCaptions()
{
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    static const MenuCaptions built =
        menuCaptions(Language::Russian, TextId::MenuSaveBuilt, TextId::MenuHowToPlayBuilt);
    return built;
}

const MenuCaptions& captionsFor(Language language)
{
    static const MenuCaptions russian = menuCaptions(Language::Russian, TextId::MenuSave, TextId::MenuHowToPlay);
    static const MenuCaptions english = menuCaptions(Language::English, TextId::MenuSave, TextId::MenuHowToPlay);
    // Anything but English gets the Russian set.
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

QString storageProblemText(Language language) { return uiText(TextId::StorageProblem, language); }

SaveTexts saveTexts(Language language)
{
    auto t = [language](TextId id) { return uiText(id, language); };
    return {t(TextId::SavePrompt), t(TextId::ProgramTitle), t(TextId::SaveMissingName), t(TextId::SaveDone),
            t(TextId::SaveCannotWrite)};
}

QString refusedDealText(DealTextError error, Language language)
{
    // The reason is itself a text, put into the RefusedDeal sentence: NotANumber gives that
    // sentence with RefusedNotANumber's words inside. None has no reason and leaves the place
    // empty.
    TextId why = TextId::RefusedWrongCount;
    switch (error) {
    case DealTextError::WrongCount: why = TextId::RefusedWrongCount; break;
    case DealTextError::NotANumber: why = TextId::RefusedNotANumber; break;
    case DealTextError::OutOfRange: why = TextId::RefusedOutOfRange; break;
    case DealTextError::Repeated: why = TextId::RefusedRepeated; break;
    case DealTextError::None: return uiText(TextId::RefusedDeal, language, {""});
    }
    return uiText(TextId::RefusedDeal, language, {textOf(why, language)});
}

}  // namespace ravo
