#pragma once

#include <QImage>
#include <QString>
#include <span>

namespace ravo {

// Pictures drawn at build time are kept in the program's resources as runs
// of premultiplied ARGB pixels (assets/pixel_runs.h).

// The runs a resource holds, read in place; empty when there is none or it
// is packed further.
std::span<const uchar> prerenderedRuns(const QString& resource);
// A fresh image of `pixels` from `runs`; null unless they give exactly that.
QImage unpackedImage(std::span<const uchar> runs, QSize pixels);
// The picture a resource holds, packed further or not.
QImage prerenderedImage(const QString& resource, QSize pixels);

// Where the build keeps its copy of the picture `svgResource` drawn at
// `ratio` (":/cards/card_1_1.svg" at 1: ":/prerendered/cards/card_1_1@1x.runs");
// there may be none.
QString prerenderedResource(const QString& svgResource, qreal ratio);

}  // namespace ravo
