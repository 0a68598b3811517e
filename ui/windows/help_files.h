#pragma once

#include <QString>

#include "table/language.h"

namespace ravo {

// Every window that offers help opens it at this topic.
inline constexpr int kHelpContext = 1010;

// The program's help-file setting keeps its old names; the viewer maps them
// to the texts built into the program.
inline QString helpFileFor(Language language)
{
    return language == Language::English ? QStringLiteral("ravoe.HLP") : QStringLiteral("ravo.HLP");
}

}  // namespace ravo
