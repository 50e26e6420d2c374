#pragma once
// Pictures the size of a window. A fresh buffer of that size costs thousands of
// page faults when first drawn into (tens of milliseconds on a virtual machine);
// asking for huge pages makes it a handful.
#include <QImage>
#include <QSize>

namespace platform {

// A new, uninitialised picture; a large one lies in memory advised for huge pages.
QImage newImage(QSize size, QImage::Format format);

}  // namespace platform
