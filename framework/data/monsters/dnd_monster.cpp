#include "framework/data/monsters/dnd_monster.h"

#include "framework/data/catalogue_table.h"
#include "framework/support/text_helpers.h"

#include <array>
#include <cstddef>

namespace quorin {

namespace {

struct MonsterRow {
  std::string_view rawValue;
  /// Empty when the name is the readable raw value.
  std::string_view fixedProper;
};

// Indexed by DnDMonster::Case.
constexpr auto kRows = std::to_array<MonsterRow>({
#include "framework/data/monsters/dnd_monster_rows.inc"
});
static_assert(kRows.size() == static_cast<std::size_t>(DnDMonster::triceratops) + 1, "one row per case");

} // namespace

const DnDMonster::Index& DnDMonster::caseIndex() {
  static const Index index(kRows);
  return index;
}

std::string DnDMonster::name() const {
  return displayName();
}

std::optional<DnDMonster> monster(std::string_view text) {
  static const auto namesInOrder =
      catalogue::preparedKeysInOrder<DnDMonster>(MatchRule::caseInsensitive, [](DnDMonster candidate) {
        const std::string raw = candidate.rawValue();
        return std::array<std::string, 3>{raw, candidate.name(), readableFromKey(raw)};
      });
  return catalogue::firstCaseWithPreparedKey<DnDMonster>(namesInOrder,
                                                         preparedForMatch(text, MatchRule::caseInsensitive));
}

} // namespace quorin
