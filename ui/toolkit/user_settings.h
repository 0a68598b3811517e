#pragma once

#include <QSettings>

namespace ravo {

// The player's own settings, ravo.conf in the game's folder of the standard
// configuration place ($XDG_CONFIG_HOME/ravo, ~/.config/ravo by default).
// Asked afresh for each reading or change, as a QSettings is meant to be.
//
// Where that file is something else than a regular file or a link to one
// (a FIFO, which would hold the game in open() for ever; a link to a
// device, which the toolkit would replace by a regular file), or there is
// no home to keep it in, the settings live in a private temporary folder
// of this run instead: they start from the defaults, hold what the player
// changes while the game runs, and are gone at exit. The file in the way is
// never opened.
QSettings userSettings();

}  // namespace ravo
