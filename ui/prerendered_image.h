#pragma once

#include <QImage>
#include <QString>

namespace ravo {

// A picture drawn at build time, shown from the program's resources without
// a copy or a decoder; null when the resource is missing or not of `pixels`.
QImage prerenderedImage(const QString& resource, QSize pixels);

}  // namespace ravo
