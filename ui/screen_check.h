#pragma once

#include <QStringView>

namespace ravo {

// The game needs 800 x 600 pixels; a screen short in one direction only is
// still accepted, as it always was.
bool screenLargeEnough(int widthPx, int heightPx);

// The warning keeps its old wording, title and version number on purpose:
// four lines joined by a bare CR, and the "х" of 800х600 is Cyrillic in
// both languages.
inline constexpr QStringView kScreenWarningText =
    u"Внимание!!! Для работы данной программы необходимо установить \r"
    u"разрешение на вашем мониторе не менее 800\u0445" u"600 пикселов\r"
    u"Attention!!! For the given program activity it is necessary\r"
    u"to install permition on our screen not less 800\u0445" u"600 pixels";
inline constexpr QStringView kScreenWarningTitle = u"Ravo v1.0";

}  // namespace ravo
