#pragma once

// In a started child of the launch benchmark: tells the parent, once, that a window has been
// painted, after Qt finished the paint, by writing `kFrameDrawn` to the standard output and
// leaving the event loop. Installed last on the application object, it hears of the paint first,
// so that its word goes before any work that the program put off until its first frame.
// With `kSettleVariable` set to a number of milliseconds, the program instead runs that much longer
// and prints its resident memory then (the screen settled) and its peak, from the kernel's figures:
//   VELMORA_BENCH_SETTLE_MS=1000 build/bench/bench/launch_home_screen

#include <string_view>

#include <QObject>

namespace velmora::bench {

inline constexpr std::string_view kFrameDrawn = "frame drawn\n";
inline constexpr const char* kSettleVariable = "VELMORA_BENCH_SETTLE_MS";

class FirstFrameWatch : public QObject {
public:
  bool eventFilter(QObject* object, QEvent* event) override;

private:
  bool told_ = false;
};

} // namespace velmora::bench
