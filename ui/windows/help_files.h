#pragma once

#include <QString>

#include "table/language.h"

namespace ravo {

// Every window that offers help opens it at this topic.
inline constexpr int kHelpContext = 1010;

// The windows name the help of a language by a file name and pass it on (the
// about and victory windows open the one the main window gives them); the
// help viewer maps the name to the help texts built into the program, so
// that no file has to be found beside it.
inline QString helpFileFor(Language language)
{
    return language == Language::English ? QStringLiteral("ravoe.HLP") : QStringLiteral("ravo.HLP");
}

}  // namespace ravo
