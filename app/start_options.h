#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

#include "table/deal_number.h"
#include "table/language.h"

namespace ravo {

// What the command line asks for. Without options the game plays in the
// current directory, as it always has.
struct StartOptions {
    enum class Action { Play, Help, Version, Refuse };
    Action action = Action::Play;
    // Where the data files go, when the player asked for a data directory:
    // the very bytes given, be they UTF-8 or not.
    std::optional<QByteArray> dataDir;
    // The help or version text for standard output, or the one-line refusal
    // for standard error.
    QString text;
    // The numbered deal to lay out first, instead of a deal of the clock's.
    std::optional<DealNumber> deal;
};

// `arguments` are argv's bytes, the program name first.
// `defaultDataDir` is what a bare --data-dir means (empty when there is
// none); the help and the refusals are written in `language`.
StartOptions parseStartOptions(const QList<QByteArray>& arguments, const QByteArray& defaultDataDir,
                               Language language);

// The per-user data directory: $XDG_DATA_HOME/ravo, ~/.local/share/ravo by
// default; empty when neither names a full path (a relative one is passed
// over, as the XDG rules say).
QByteArray standardDataDir();

// The terminal's language, from the locale variables in the order the C
// library reads them for messages (LC_ALL, LC_MESSAGES, LANG): the first
// one set decides, Russian for "ru..." and English otherwise.
Language terminalLanguage(const QStringList& localeVariables);

}  // namespace ravo
