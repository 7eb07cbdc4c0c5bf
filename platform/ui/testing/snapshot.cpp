#include "platform/ui/testing/snapshot.h"

#include <cstdlib>
#include <system_error>

#include <QImage>

#include "platform/ui/view.h"

namespace platform::ui::input {

std::filesystem::path saveSnapshot(View& view, std::string_view name) {
  const char* configured = std::getenv("VELMORA_TEST_ARTIFACTS");
  const std::filesystem::path folder = configured && *configured
                                           ? std::filesystem::path(configured)
                                           : std::filesystem::current_path() / "test-artifacts";
  const std::filesystem::path file = folder / (std::string(name) + ".png");
  std::error_code error;
  std::filesystem::create_directories(file.parent_path(), error);
  if (error || !view.renderedImage(2.0).save(QString::fromStdString(file.string()), "PNG")) return {};
  return file;
}

} // namespace platform::ui::input
