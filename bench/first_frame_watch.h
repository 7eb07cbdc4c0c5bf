#pragma once

// In a started child of the launch benchmark: tells the parent, once, that a window has been
// painted, after Qt finished the paint, by writing `kFrameDrawn` to the standard output and
// leaving the event loop. Installed last on the application object, it hears of the paint first,
// so that its word goes before any work that the program put off until its first frame.

#include <string_view>

#include <QObject>

namespace velmora::bench {

inline constexpr std::string_view kFrameDrawn = "frame drawn\n";

class FirstFrameWatch : public QObject {
public:
  bool eventFilter(QObject* object, QEvent* event) override;

private:
  bool told_ = false;
};

} // namespace velmora::bench
