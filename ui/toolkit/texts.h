#pragma once

#include <QString>
#include <initializer_list>

#include "texts/text_catalogue.h"

namespace ravo {

// The catalogue's texts as the windows take them.
inline QString uiText(TextId id, Language language)
{
    const std::string_view text = textOf(id, language);
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline QString uiText(TextId id, Language language, std::initializer_list<std::string_view> args)
{
    return QString::fromStdString(filled(id, language, args));
}

}  // namespace ravo
