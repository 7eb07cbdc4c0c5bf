#include "app/content-file/import_type_name.h"

#include <array>
#include <string_view>

namespace velmora {
namespace {

struct NameRow {
  DnDImportType::Case kind;
  std::string_view name;
};

// In the kinds' declaration order; the test checks that every kind has its row in place.
constexpr auto kNames = std::to_array<NameRow>({
    {DnDImportType::campaign, "Campaign"},
    {DnDImportType::session, "Session"},
    {DnDImportType::customMonster, "Custom Monster"},
    {DnDImportType::batch, "Batch of Custom Content"},
    {DnDImportType::characterInfo, "Character"},
    {DnDImportType::informationTableDMS, "Information Table Tile"},
    {DnDImportType::rollTableDMS, "Roll Table Tile"},
    {DnDImportType::scrollableImageDMS, "Scrollable Image Tile"},
    {DnDImportType::simpleTextDMS, "Simple Text Tile"},
    {DnDImportType::glossaryDropdownDMS, "Glossary Dropdown Tile"},
    {DnDImportType::compendiumGroupDMS, "Compendium Group Tile"},
    {DnDImportType::customClass, "Custom Class"},
    {DnDImportType::customRace, "Custom Race"},
    {DnDImportType::customBackground, "Custom Background"},
    {DnDImportType::customWeapon, "Custom Weapon"},
    {DnDImportType::customArmor, "Custom Armor"},
    {DnDImportType::customItem, "Custom Item"},
    {DnDImportType::customSpell, "Custom Spell"},
    {DnDImportType::customFeature, "Custom Feature"},
    {DnDImportType::customSubrace, "Custom Subrace"},
    {DnDImportType::customSubclass, "Custom Subclass"},
    {DnDImportType::customSelectionGroup, "Custom Selection Group"},
    {DnDImportType::customLanguage, "Custom Language"},
    {DnDImportType::customEldritchInvocation, "Custom Eldritch Invocation"},
    {DnDImportType::customMagicItem, "Custom Magic Item"},
    {DnDImportType::customDeity, "Custom Deity"},
});

constexpr bool inDeclarationOrder() {
  for (std::size_t index = 0; index < kNames.size(); ++index)
    if (static_cast<std::size_t>(kNames[index].kind) != index) return false;
  return true;
}
static_assert(inDeclarationOrder(), "one row per kind, in the kinds' order");

} // namespace

std::string_view importTypeName(DnDImportType kind) {
  const auto position = static_cast<std::size_t>(kind.value());
  return position < kNames.size() ? kNames[position].name : std::string_view{};
}

std::string importTypeNameWithArticle(DnDImportType kind) {
  const std::string_view name = importTypeName(kind);
  const bool vowel = !name.empty() && std::string_view("AEIOU").find(name.front()) != std::string_view::npos;
  return std::string(vowel ? "an " : "a ") + std::string(name);
}

} // namespace velmora
