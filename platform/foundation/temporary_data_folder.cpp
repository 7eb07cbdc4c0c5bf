/*
 * Makes a uniquely named folder under the system's temporary one and deletes it with its contents
 * on destruction.
 */
#include "platform/foundation/temporary_data_folder.h"

#include <cstdlib>
#include <string>
#include <system_error>

namespace platform::foundation {

TemporaryDataFolder::TemporaryDataFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "velmora-data-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) return;
  path_ = pattern;
  setenv("VELMORA_DATA_DIR", path_.c_str(), 1);
}

TemporaryDataFolder::~TemporaryDataFolder() {
  // With an error code `remove_all` reports failures there instead of throwing from a destructor.
  std::error_code ignored;
  if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
}

} // namespace platform::foundation
