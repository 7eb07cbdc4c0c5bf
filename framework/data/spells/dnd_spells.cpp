#include "framework/data/spells/dnd_spells.h"

#include "framework/data/catalogue_table.h"

#include <array>
#include <cstddef>
#include <initializer_list>

namespace quorin {

namespace {

struct SpellRow {
  std::string_view rawValue;
  /// Empty when the display name is the readable raw value.
  std::string_view fixedProper;
  /// Empty when the record's name is the readable raw value.
  std::string_view fixedRecordName;
};

// Indexed by DnDSpells::Case.
constexpr auto kSpellRows = std::to_array<SpellRow>({
#include "framework/data/spells/dnd_spells_rows.inc"
});
static_assert(kSpellRows.size() == static_cast<std::size_t>(DnDSpells::zoneOfTruth) + 1, "one row per case");

/// Other names under which users and older files know a spell; they are tried before the
/// catalogue walk, so they win over any other spell's names.
struct SpellAlias {
  DnDSpells::Case spell;
  std::string_view alias;
  std::array<std::string_view, 2> extraTexts{};
};

// "Tenser's Floating Disks" (plural) and "Evards' Black Tentacles" are the spellings files hold.
constexpr auto kAliases = std::to_array<SpellAlias>({
    {DnDSpells::bigbysHand, "Bigby's Hand"},
    {DnDSpells::drawmijsInstantSummons, "Drawmij's Instant Summons"},
    {DnDSpells::evardsBlackTentacles, "Evards' Black Tentacles"},
    {DnDSpells::leomundsSecretChest, "Leomund's Secret Chest"},
    {DnDSpells::tensersFloatingDisk, "Tenser's Floating Disks"},
    {DnDSpells::tashasHideousLaughter, "Tasha's Hideous Laughter"},
    {DnDSpells::rarysTelepathicBond, "Rary's Telepathic Bond"},
    {DnDSpells::ottosIrresistibleDance, "Otto's Irresistible Dance"},
    {DnDSpells::otilukesResilientSphere, "Otiluke's Resilient Sphere"},
    {DnDSpells::otilukesFreezingSphere, "Otiluke's Freezing Sphere"},
    {DnDSpells::nystulsMagicAura, "Nystul's Magic Aura"},
    {DnDSpells::mordenkainensSword, "Mordenkainen's Sword"},
    {DnDSpells::mordenkainensPrivateSanctum, "Mordenkainen's Private Sanctum"},
    {DnDSpells::mordenkainensMagnificentMansion, "Mordenkainen's Magnificent Mansion"},
    {DnDSpells::mordenkainensFaithfulHound, "Mordenkainen's Faithful Hound"},
    {DnDSpells::melfsAcidArrow, "Melf's Acid Arrow", {"acid arrow", "acidarrow"}},
    {DnDSpells::leomundsTinyHut, "Leomund's Tiny Hut"},
});

/// True when any of `texts` equals `prepared` once lower-cased.
bool namedBy(const std::string& prepared, std::initializer_list<std::string_view> texts) {
  for (std::string_view text : texts) {
    if (!text.empty() && preparedForMatch(text, MatchRule::caseInsensitive) == prepared) return true;
  }
  return false;
}

std::optional<DnDSpells> spellByAlias(const std::string& prepared) {
  for (const SpellAlias& row : kAliases) {
    const DnDSpells candidate(row.spell);
    if (namedBy(prepared, {row.alias, candidate.rawValue(), row.extraTexts[0], row.extraTexts[1],
                           candidate.recordName()})) {
      return candidate;
    }
  }
  // Antipathy/Sympathy has no other name, but its display name must win over the walk below.
  const DnDSpells antipathy(DnDSpells::antipathySympathy);
  if (namedBy(prepared, {antipathy.proper(), antipathy.recordName()})) return antipathy;
  return std::nullopt;
}

} // namespace

const DnDSpells::Index& DnDSpells::caseIndex() {
  static const Index index(kSpellRows);
  return index;
}

std::string DnDSpells::proper() const {
  return displayName();
}

std::string DnDSpells::recordName() const {
  return catalogue::displayName(caseRow(kSpellRows, *this).rawValue,
                                caseRow(kSpellRows, *this).fixedRecordName);
}

std::optional<DnDSpells> spell(std::string_view text) {
  const std::string prepared = preparedForMatch(text, MatchRule::caseInsensitive);
  if (auto aliased = spellByAlias(prepared)) return aliased;
  static const auto firstCasesByName =
      catalogue::firstCasesByPreparedKey<DnDSpells>(MatchRule::caseInsensitive, [](DnDSpells candidate) {
        return std::array<std::string, 3>{candidate.recordName(), candidate.proper(), candidate.rawValue()};
      });
  return catalogue::firstCaseWithPreparedKey<DnDSpells>(firstCasesByName, prepared);
}

} // namespace quorin
