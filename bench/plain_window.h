#pragma once

// The launch benchmark's plain window: one label, at the phone's size.

#include <QWidget>

namespace velmora::bench {

void addPlainWindowLabel(QWidget& window);

} // namespace velmora::bench
