#pragma once

namespace ravo {

// The switches of the solver's own play, kept in the player's settings
// (userSettings()) beside the assists'. All off until the player turns
// them on, so that the table plays as it always did.
inline constexpr char kDemoPaceKey[] = "play/demoPace";    // milliseconds per demo move
inline constexpr char kAutoFinishKey[] = "play/autoFinish";
inline constexpr char kAnimateKey[] = "play/animate";

// The speeds the menu offers, one move every so many milliseconds.
inline constexpr int kPaceSlow = 1000;
inline constexpr int kPaceNormal = 500;
inline constexpr int kPaceFast = 250;
// Sending home is the player's own command: it never waits longer than this.
inline constexpr int kSendHomePace = 250;

// A pace set by hand is taken as it is, within a few milliseconds and a few
// seconds a move.
int demoPace();
void rememberDemoPace(int milliseconds);
bool autoFinishOn();
void rememberAutoFinish(bool on);
bool animateOn();
void rememberAnimate(bool on);

}  // namespace ravo
