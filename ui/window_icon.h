#pragma once

#include <QIcon>

namespace ravo {

// The program's icon, drawn from its vector source at the usual sizes.
QIcon programIcon();

}  // namespace ravo
