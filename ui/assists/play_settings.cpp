/*
 * Reads and writes the settings of the solver's play, with a default for a key not yet stored.
 */
#include "ui/assists/play_settings.h"

#include <algorithm>

#include "ui/toolkit/user_settings.h"

namespace ravo {

int demoPace()
{
    bool ok = false;
    const int pace = userSettings().value(kDemoPaceKey, kPaceNormal).toInt(&ok);
    // A stored 1 becomes 2 and 20000 becomes 10000; a value that is no number gives kPaceNormal.
    return ok ? std::clamp(pace, 2, 10'000) : kPaceNormal;
}

void rememberDemoPace(int milliseconds) { userSettings().setValue(kDemoPaceKey, milliseconds); }

bool autoFinishOn() { return userSettings().value(kAutoFinishKey, false).toBool(); }

void rememberAutoFinish(bool on) { userSettings().setValue(kAutoFinishKey, on); }

bool animateOn() { return userSettings().value(kAnimateKey, false).toBool(); }

void rememberAnimate(bool on) { userSettings().setValue(kAnimateKey, on); }

}  // namespace ravo
