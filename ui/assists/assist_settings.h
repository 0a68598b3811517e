#pragma once

namespace ravo {

// The assists keep the switch of the "can I still win?" mark in the
// player's own settings (userSettings()); the game's data files stay as
// they are.
inline constexpr char kIndicatorKey[] = "assists/canIStillWin";

// Off until the player turns it on.
bool indicatorSwitchedOn();
void rememberIndicatorSwitch(bool on);

}  // namespace ravo
