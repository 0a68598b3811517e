#pragma once

#include <QString>

#include "table/language.h"

class QInputDialog;
class QMessageBox;

namespace ravo {

// Qt's own button captions stay English without its translations, so the
// boxes of the game name their buttons themselves.
QString okText(Language language);
QString cancelText(Language language);
QString yesText(Language language);
QString noText(Language language);

// Renames whichever of OK, Cancel, Yes and No the box has; call it after
// the buttons are set.
void applyButtonTexts(QMessageBox& box, Language language);
void applyButtonTexts(QInputDialog& dialog, Language language);

}  // namespace ravo
