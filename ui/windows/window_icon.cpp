#include "ui/windows/window_icon.h"

#include <QDir>
#include <QPixmap>

#include "ui/toolkit/prerendered_image.h"

namespace ravo {

// Drawn from the vector source at build time, so that the splash's icon
// does not need the vector renderer; the sizes are those the build drew.
QIcon programIcon()
{
    QIcon icon;
    const QDir drawn(QStringLiteral(":/prerendered"));
    // Matched by hand: a name filter would load the regular expression engine.
    for (const QString& name : drawn.entryList()) {
        if (!name.startsWith(QLatin1String("icon_")) || !name.endsWith(QLatin1String(".runs"))) continue;
        bool isNumber = false;
        const int size = name.mid(5, name.size() - 5 - 5).toInt(&isNumber);
        if (isNumber) icon.addPixmap(QPixmap::fromImage(prerenderedImage(drawn.filePath(name), {size, size})));
    }
    return icon;
}

}  // namespace ravo
