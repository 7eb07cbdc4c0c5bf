/*
 * Keeps the create menu as a fixed table and turns it, on first use, into the list of choices that
 * callers share. A plain row gets its segue from a second table generated from uvl_type.def, while
 * a feature variant carries its own. The choice made last survives as one stored string:
 * rememberCreation writes a name, and lastCreationKind turns that name back into a choice by
 * trying the kinds first and the variants after them.
 */
#include "app/compendium/list/creation_menu.h"

#include "app/universal/settings/settings_key.h"

#include <algorithm>
#include <array>

namespace velmora {

namespace {

// Generated from uvl_type.def, so a kind added there gets its creator segue here without further
// edits.
struct CreationMenuKindRow {
  UVLType::Case kind;
  DnDSegue::Case segue;
};

// Creator segues in kind order.
constexpr auto kCreatorSegues = std::to_array<CreationMenuKindRow>({
#define UVL_TYPE_CASE(name, raw, display, icon, code, fileKind, creator, firstCreation, colour, toggle)      \
  {UVLType::name, DnDSegue::creator},
#include "app/universal/content_kind/uvl_type.def"
#undef UVL_TYPE_CASE
});

// `variant` and `variantSegue` are set together or not at all: a variant without a segue would
// open the plain creator of its kind.
struct CreationMenuMenuRow {
  const char* emoji;
  UVLType::Case kind;
  const char* variant;                        // null for a plain kind
  std::optional<DnDSegue::Case> variantSegue; // the variants only
};

// Written by hand in the order shown to the user: a kind added to uvl_type.def has no menu row
// until it is listed here.
constexpr auto kCreationMenuMenu = std::to_array<CreationMenuMenuRow>({
    {"👤", UVLType::classObject, nullptr, std::nullopt},
    {"👥", UVLType::subclass, nullptr, std::nullopt},
    {"🐺", UVLType::race, nullptr, std::nullopt},
    {"🐺", UVLType::subrace, nullptr, std::nullopt},
    {"🏰", UVLType::background, nullptr, std::nullopt},
    {"⚔️", UVLType::weapon, nullptr, std::nullopt},
    {"🛡", UVLType::armor, nullptr, std::nullopt},
    {"🎒", UVLType::item, nullptr, std::nullopt},
    {"🔮", UVLType::magicItem, nullptr, std::nullopt},
    {"🔥", UVLType::spell, nullptr, std::nullopt},
    {"⚡️", UVLType::eldritchInvocation, nullptr, std::nullopt},
    {"⭐️", UVLType::feature, nullptr, std::nullopt},
    {"⭐️", UVLType::selectionGroup, nullptr, std::nullopt},
    {"⭐️", UVLType::feature, "Feat", DnDSegue::toCreateFeatFromCreator},
    {"⚔️", UVLType::feature, "Fighting Style", DnDSegue::toCreateFightingStyleFromCreator},
    {"⚡️", UVLType::feature, "Pact Boon", DnDSegue::toCreatePactBoonFromCreator},
    {"🔥", UVLType::feature, "Metamagic Augment", DnDSegue::toCreateMetamagicAugmentFromCreator},
    {"🗣", UVLType::language, nullptr, std::nullopt},
    {"😇", UVLType::deity, nullptr, std::nullopt},
    {"👹", UVLType::monster, nullptr, std::nullopt},
    {"🗺", UVLType::informationTable, nullptr, std::nullopt},
    {"🎲", UVLType::rollTable, nullptr, std::nullopt},
    {"🗺", UVLType::simpleText, nullptr, std::nullopt},
    {"🗺", UVLType::dropdownGlossary, nullptr, std::nullopt},
    {"📷", UVLType::scrollableImage, nullptr, std::nullopt},
    {"🗺", UVLType::pdfLocation, nullptr, std::nullopt},
    {"🗺", UVLType::compendiumGroup, nullptr, std::nullopt},
});

// The menu says "Roll Table" where the kind's own name is "Roll table".
std::string menuName(const CreationMenuMenuRow& row) {
  if (row.variant != nullptr) return row.variant;
  return row.kind == UVLType::rollTable ? "Roll Table" : UVLType(row.kind).proper();
}

std::string_view lastCreationKey() {
  return SettingsKey(SettingsKey::CCDLastCreationType).key();
}

} // namespace

// Storing the variant keeps "Pact Boon" apart from a plain feature, as both have the kind
// `feature`.
std::string CreationChoice::remembered() const {
  return variant ? *variant : kind.proper();
}

const std::vector<CreationChoice>& creationChoices() {
  // Built by the first call and kept until the program ends, so references to the rows stay valid.
  static const std::vector<CreationChoice> choices = [] {
    std::vector<CreationChoice> built;
    for (const CreationMenuMenuRow& row : kCreationMenuMenu) {
      // The variant's segue must win: looked up by kind, all four variants would open the plain
      // feature creator.
      const DnDSegue segue = row.variantSegue ? DnDSegue(*row.variantSegue) : creatorSegue(row.kind);
      built.push_back({std::string(row.emoji) + " " + menuName(row), row.kind,
                       row.variant != nullptr ? std::optional<std::string>(row.variant) : std::nullopt,
                       segue});
    }
    return built;
  }();
  return choices;
}

DnDSegue creatorSegue(UVLType kind) {
  // The result is used without a check for the end, so `kind` must have an entry in uvl_type.def.
  const auto found = std::ranges::find(kCreatorSegues, kind.value(), &CreationMenuKindRow::kind);
  return found->segue;
}

std::optional<CreationChoice> lastCreationKind() {
  const std::optional<std::string> stored = getStringSetting(lastCreationKey(), std::nullopt);
  if (!stored) return std::nullopt;
  // The title is made from the kind, not taken from the menu: "Roll table" comes back with that
  // spelling, though its menu row says "Roll Table".
  if (const std::optional<UVLType> kind = UVLType::getTypeFrom(stored))
    return CreationChoice{kind->icon() + " " + kind->proper(), *kind, std::nullopt, creatorSegue(*kind)};
  // An empty `variant` never equals a string, so plain rows are passed over and only the four
  // variants can match.
  for (const CreationChoice& choice : creationChoices())
    if (choice.variant == *stored) return choice;
  return std::nullopt;
}

std::string lastCreationTitle(const CreationChoice& choice) {
  return "Last: " + choice.title;
}

// Saves the bare name and not the title, whose emoji would keep lastCreationKind from matching a
// variant.
void rememberCreation(const CreationChoice& choice) {
  saveStringSetting(choice.remembered(), lastCreationKey());
}

} // namespace velmora
