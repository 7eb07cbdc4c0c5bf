#pragma once

// Six ability scores in a content file, with their modifiers where the writer gave them. `int`
// is a C++ word, so its member is `int_`.

#include <cstdint>
#include <optional>

namespace velmora {

struct DnDImportAbilityScores {
  std::int64_t str = 0;
  std::int64_t dex = 0;
  std::int64_t con = 0;
  std::int64_t int_ = 0;
  std::int64_t wis = 0;
  std::int64_t chr = 0;
  std::optional<std::int64_t> strMod;
  std::optional<std::int64_t> dexMod;
  std::optional<std::int64_t> conMod;
  std::optional<std::int64_t> intMod;
  std::optional<std::int64_t> wisMod;
  std::optional<std::int64_t> chrMod;

  friend bool operator==(const DnDImportAbilityScores&, const DnDImportAbilityScores&) = default;
};

} // namespace velmora
