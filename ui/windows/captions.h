#pragma once

#include <QString>
#include <vector>

#include "storage/data_files.h"
#include "table/deal_text.h"
#include "table/language.h"
#include "ui/windows/help_files.h"

namespace ravo {

// The main window's texts as its code uses them, taken from the catalogue.

// Captions of the main window's menu items, by object name.
struct MenuCaptions {
    QString igra, ig1, ig5, ig2, ig3, ig7, ig8, ig4, leg, leg1, leg3, vix;
};

// As the window is built: Russian, but for two items that the Russian
// language command words differently ("Запомнить расклад", the F1 hint).
const MenuCaptions& builtCaptions();
const MenuCaptions& captionsFor(Language language);

// The main window's message texts.
struct MessageTexts {
    QString msgTitle, msgQuit, msgWrongStep, msgNewGame, msgNoSelect;
};
MessageTexts messagesFor(Language language);
MessageTexts messrus();
MessageTexts messeng();

QString mainTitle(Language language);

// Said once per file: each data file that cannot be used, why, and what
// that means for the player.
QString storageProblemText(const std::vector<StorageProblem>& problems, Language language);

// The Save and Load commands' texts. Save speaks the language of ig7's check.
struct SaveTexts {
    QString prompt, title, missingName, saved;
};
SaveTexts saveTexts(Language language);
// Why a save failed; save.txt then holds what it held before.
QString saveFailedText(FileFault fault, Language language);

// Why a layout handed back by the load dialog was not laid out.
QString refusedDealText(DealTextError error, Language language);

}  // namespace ravo
