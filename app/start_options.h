#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "table/language.h"

namespace ravo {

// What the command line asks for. Without options the game plays in the
// current directory, as it always has.
struct StartOptions {
    enum class Action { Play, Help, Version, Refuse };
    Action action = Action::Play;
    // Where the data files go, when the player asked for a data directory.
    std::optional<QString> dataDir;
    // The help or version text for standard output, or the one-line refusal
    // for standard error.
    QString text;
};

// `arguments` includes the program name first, as in argv.
// `defaultDataDir` is what a bare --data-dir means; the help and the
// refusals are written in `language`.
StartOptions parseStartOptions(const QStringList& arguments, const QString& defaultDataDir, Language language);

// The per-user data directory: $XDG_DATA_HOME/ravo, ~/.local/share/ravo by default.
QString standardDataDir();

// The terminal's language, from the locale variables in the order the C
// library reads them for messages (LC_ALL, LC_MESSAGES, LANG): the first
// one set decides, Russian for "ru..." and English otherwise.
Language terminalLanguage(const QStringList& localeVariables);

}  // namespace ravo
