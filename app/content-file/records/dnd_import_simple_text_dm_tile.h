#pragma once

// A DM-screen tile that shows one text, in a content file.

#include <cstdint>
#include <string>

namespace velmora {

struct DnDImportSimpleTextDMTile {
  std::string name{};
  std::string content{};
  std::int64_t icon = 0;
  std::int64_t color = 0;

  friend bool operator==(const DnDImportSimpleTextDMTile&, const DnDImportSimpleTextDMTile&) = default;
};

} // namespace velmora
