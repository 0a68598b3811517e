#pragma once

#include <QIcon>

namespace ravo {

// The program's icon at the usual sizes, as its vector source draws them.
QIcon programIcon();

}  // namespace ravo
