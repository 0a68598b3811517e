#include "ui/window_icon.h"

#include <QPixmap>

#include "ui/prerendered_image.h"

namespace ravo {

// Drawn from the vector source at build time, so that the splash's icon
// does not need the vector renderer.
QIcon programIcon()
{
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        const QString resource = QStringLiteral(":/prerendered/icon_%1.argb").arg(size);
        icon.addPixmap(QPixmap::fromImage(prerenderedImage(resource, {size, size})));
    }
    return icon;
}

}  // namespace ravo
