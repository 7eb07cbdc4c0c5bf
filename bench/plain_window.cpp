#include "bench/plain_window.h"

#include <QLabel>
#include <QVBoxLayout>

namespace velmora::bench {

void addPlainWindowLabel(QWidget& window) {
  // The program's first window is the tablet's: both sides draw as many pixels.
  window.resize(1180, 820);
  auto* layout = new QVBoxLayout(&window); // owned by the window
  layout->addWidget(new QLabel(QStringLiteral("Campaigns"), &window));
}

} // namespace velmora::bench
