#include "ui/window_icon.h"

#include "ui/card_pictures.h"

namespace ravo {

QIcon programIcon()
{
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128, 256}) icon.addPixmap(renderSvg(":/icon.svg", QSize(size, size), 1.0));
    return icon;
}

}  // namespace ravo
