#include "bench/plain_window.h"

#include <QLabel>
#include <QVBoxLayout>

namespace velmora::bench {

void addPlainWindowLabel(QWidget& window) {
  window.resize(390, 844);
  auto* layout = new QVBoxLayout(&window); // owned by the window
  layout->addWidget(new QLabel(QStringLiteral("Campaigns"), &window));
}

} // namespace velmora::bench
