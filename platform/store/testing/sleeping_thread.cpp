#include "platform/store/testing/sleeping_thread.h"

#include <fstream>
#include <string>

namespace platform::store::testing {

bool threadSleeps(pid_t thread) {
  std::ifstream stat("/proc/self/task/" + std::to_string(thread) + "/stat");
  std::string line;
  std::getline(stat, line);
  // The state follows the name, which is in brackets and may hold anything.
  const std::size_t nameEnd = line.rfind(')');
  return nameEnd != std::string::npos && nameEnd + 2 < line.size() && line[nameEnd + 2] == 'S';
}

} // namespace platform::store::testing
