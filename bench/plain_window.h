#pragma once

// The launch benchmark's plain window: one label, at the size of the program's first window.

#include <QWidget>

namespace velmora::bench {

void addPlainWindowLabel(QWidget& window);

} // namespace velmora::bench
