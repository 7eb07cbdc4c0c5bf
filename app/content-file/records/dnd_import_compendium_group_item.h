#pragma once

// The content-file record of one item of a compendium-group tile: the content it names, by name,
// kind (a content kind's raw value) and whether it is home-made.

#include <string>

namespace velmora {

struct DnDImportCompendiumGroupItem {
  std::string name{};
  std::string type{};
  bool isCustom = false;

  friend bool operator==(const DnDImportCompendiumGroupItem&, const DnDImportCompendiumGroupItem&) = default;
};

} // namespace velmora
