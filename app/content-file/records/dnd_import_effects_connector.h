#pragma once

// A reference to a piece of content by name, kind and home-made flag.

#include <string>

namespace velmora {

struct DnDImportEffectsConnector {
  std::string name;
  std::string type;
  bool isCustom = false;

  friend bool operator==(const DnDImportEffectsConnector&, const DnDImportEffectsConnector&) = default;
};

} // namespace velmora
