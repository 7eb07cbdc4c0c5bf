/*
 * Starts the platform's application loop, passing a factory that builds the app delegate around
 * the main storyboard.
 */
#include <memory>

#include "app/shell/app_delegate.h"
#include "app/storyboard/main_storyboard.h"
#include "platform/ui/application.h"

int main(int argc, char* argv[]) {
  return platform::ui::Application::main(
      argc, argv, [] { return std::make_unique<velmora::AppDelegate>(velmora::mainStoryboard()); });
}
