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

namespace ravo {

SaveTexts saveTexts(Language language)
{
    if (language == Language::English)
        return {"Name", "Ravo v2.0", "ERROR: name", "Save OK",
                "The deal could not be saved: save.txt cannot be written in the current folder."};
    return {"Введите название расклада", "Раво v2.0", "Вы не ввели название расклада", "Расклад сохранен",
            "Расклад не сохранен: в текущей папке нельзя записать файл save.txt."};
}

QString refusedDealText(DealTextError error, Language language)
{
    const bool en = language == Language::English;
    QString why;
    switch (error) {
    case DealTextError::WrongCount:
        why = en ? "it does not hold 48 numbers" : "в нём не 48 чисел";
        break;
    case DealTextError::NotANumber:
        why = en ? "it holds something other than numbers" : "в нём есть не только числа";
        break;
    case DealTextError::OutOfRange:
        why = en ? "a number lies outside 1 to 48" : "в нём есть число вне пределов от 1 до 48";
        break;
    case DealTextError::Repeated:
        why = en ? "a place is given to two cards" : "одно место отдано двум картам";
        break;
    case DealTextError::None:
        break;
    }
    return en ? "This layout cannot be laid out: " + why + ". The table stays as it was."
              : "Этот расклад нельзя разложить: " + why + ". Карты остались на месте.";
}

}  // namespace ravo
