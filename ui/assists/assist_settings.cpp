#include "ui/assists/assist_settings.h"

namespace ravo {

QSettings userSettings() { return QSettings(QSettings::NativeFormat, QSettings::UserScope, "ravo", "ravo"); }

bool indicatorSwitchedOn() { return userSettings().value(kIndicatorKey, false).toBool(); }

void rememberIndicatorSwitch(bool on) { userSettings().setValue(kIndicatorKey, on); }

}  // namespace ravo
