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
  std::string_view fixedName;
};

// Indexed by DnDMonster::Case.
constexpr auto kRows = std::to_array<MonsterRow>({
#include "framework/data/monsters/dnd_monster_rows.inc"
});
static_assert(kRows.size() == static_cast<std::size_t>(DnDMonster::triceratops) + 1, "one row per case");

const MonsterRow& rowOf(DnDMonster monster) {
  return kRows[static_cast<std::size_t>(monster.value())];
}

} // namespace

std::string DnDMonster::rawValue() const {
  return std::string(rowOf(*this).rawValue);
}

std::optional<DnDMonster> DnDMonster::fromRawValue(std::string_view raw) {
  return catalogue::caseWithRawValue<DnDMonster>(kRows, raw);
}

const std::vector<DnDMonster>& DnDMonster::allCases() {
  return catalogue::allCasesInOrder<DnDMonster, kRows.size()>();
}

std::string DnDMonster::name() const {
  return catalogue::displayName(rowOf(*this).rawValue, rowOf(*this).fixedName);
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
