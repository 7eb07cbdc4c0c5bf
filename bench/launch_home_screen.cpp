// The launch benchmark's started program: the program's own entry, as main.cpp starts it, with a
// delegate that tells the home screen's first drawn frame (first_frame_watch.h). A program of its
// own, so that it loads the program's libraries and no more: not the benchmark library.

#include "app/shell/app_delegate.h"
#include "app/storyboard/main_storyboard.h"
#include "bench/first_frame_watch.h"
#include "platform/foundation/temporary_data_folder.h"
#include "platform/ui/application.h"

#include <cstdlib>
#include <memory>
#include <optional>

#include <QCoreApplication>

namespace {

/// The program's delegate, watching for the first frame once its launch is done.
class WatchedAppDelegate : public velmora::AppDelegate {
public:
  using AppDelegate::AppDelegate;
  bool didFinishLaunching(platform::ui::Application& application) override {
    const bool answer = AppDelegate::didFinishLaunching(application);
    QCoreApplication::instance()->installEventFilter(&watch_);
    return answer;
  }

private:
  velmora::bench::FirstFrameWatch watch_;
};

} // namespace

int main(int argc, char** argv) {
  // Started alone, it gets a fresh data folder as every benchmark does; the launch benchmark hands
  // it the folder it seeded.
  std::optional<platform::foundation::TemporaryDataFolder> dataFolder;
  if (std::getenv("VELMORA_DATA_DIR") == nullptr) dataFolder.emplace();
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  return platform::ui::Application::main(
      argc, argv, [] { return std::make_unique<WatchedAppDelegate>(velmora::mainStoryboard()); });
}
