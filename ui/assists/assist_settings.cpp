/*
 * Stores the mark's switch under kIndicatorKey; a missing entry reads as false.
 */
#include "ui/assists/assist_settings.h"

#include "ui/toolkit/user_settings.h"

namespace ravo {

bool indicatorSwitchedOn() { return userSettings().value(kIndicatorKey, false).toBool(); }

void rememberIndicatorSwitch(bool on) { userSettings().setValue(kIndicatorKey, on); }

}  // namespace ravo
