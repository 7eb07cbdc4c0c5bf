#include <memory>

#include "app/shell/main_window.h"
#include "platform/ui/application.h"

namespace {

// Shows the program's window until the app shell brings the program's own delegate.
class ShellDelegate final : public platform::ui::ApplicationDelegate {
public:
  bool didFinishLaunching(platform::ui::Application&) override {
    window_ = std::make_unique<velmora::MainWindow>();
    window_->makeKeyAndVisible();
    return true;
  }
  platform::ui::Window* window() const override { return window_.get(); }

private:
  std::unique_ptr<velmora::MainWindow> window_;
};

} // namespace

int main(int argc, char* argv[]) {
  return platform::ui::Application::main(argc, argv, [] { return std::make_unique<ShellDelegate>(); });
}
