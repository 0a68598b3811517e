#pragma once

#include <QSettings>

namespace ravo {

// The player's own settings (~/.config/ravo/ravo.conf), where the assists
// keep the switch of the "can I still win?" mark; the game's data files
// stay as they are.
QSettings userSettings();

inline constexpr char kIndicatorKey[] = "assists/canIStillWin";

// Off until the player turns it on.
bool indicatorSwitchedOn();
void rememberIndicatorSwitch(bool on);

}  // namespace ravo
