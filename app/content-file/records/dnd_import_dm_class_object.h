#pragma once

// One class of a campaign character in a content file.

#include <cstdint>
#include <optional>
#include <string>

namespace velmora {

struct DnDImportDMClassObject {
  std::string name;
  std::int64_t level = 0;
  std::optional<std::string> subclass;

  friend bool operator==(const DnDImportDMClassObject&, const DnDImportDMClassObject&) = default;
};

} // namespace velmora
