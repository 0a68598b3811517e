#include "ui/captions.h"

namespace ravo {

const MenuCaptions& builtCaptions()
{
    static const MenuCaptions built{
        "Игра",    "Новая игра", "Расклад заново",        "Запомнить расклад", "Загрузить расклад", "Русский",
        "English", "Сообщения",  "Сервис", "Как играть?     F1", "О программе",      "Выход",
    };
    return built;
}

const MenuCaptions& captionsFor(Language language)
{
    static const MenuCaptions russian{
        "Игра",    "Новая игра", "Расклад заново", "Сохранить расклад", "Загрузить расклад", "Русский",
        "English", "Сообщения",  "Сервис",         "Как играть?",       "О программе",       "Выход",
    };
    static const MenuCaptions english{
        "Game",    "New game", "Discard anew", "Save discard", "Load discard", "Russian",
        "English", "Messages", "Servis",       "How to play?", "About...",     "Quit",
    };
    return language == Language::English ? english : russian;
}

MessageTexts messrus()
{
    return {"Раво v2.0", "Выйти из программы ?", "Неправильний ход.", "Выберите пункт меню [Новая игра]",
            "Эту карту нельзя выбрать."};
}

MessageTexts messeng()
{
    return {"Ravo v2.0", "Quit ?", "Wrong step.", "Select the menu item [New game].",
            "This card cannot be selected."};
}

QString mainTitle(Language language) { return language == Language::English ? "Ravo v2.0" : "Раво v2.0"; }

QString storageProblemText(Language language)
{
    if (language == Language::English)
        return "The current folder cannot be written: deals cannot be stored, and the language "
               "choice will not be remembered. The game can still be played.";
    return "В текущую папку нельзя записать файлы: расклады не будут сохраняться, а выбор языка "
           "не запомнится. Играть можно как обычно.";
}

}  // namespace ravo
