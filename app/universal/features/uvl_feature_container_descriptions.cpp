// A feature's detail sections, and the home-made spells and sub-features its effects lead to.

#include "app/universal/features/uvl_feature_container.h"

#include "app/universal/effects/vlse_features.h"
#include "app/universal/effects/vlse_spells.h"
#include "framework/look/dnd_font_tag.h"
#include "framework/models/vl_feat.h"
#include "framework/support/text_helpers.h"

namespace velmora {

namespace {

// Plain text leaves out the font tags but keeps the line break, so both forms have the same
// layout.
std::string boldSection(const std::string& heading, const std::string& body, bool plain) {
  if (plain) return heading + "\r\n" + body;
  return quorin::DnDFontTag::boldS + heading + quorin::DnDFontTag::boldE + "\r\n" + body;
}

} // namespace

// Feats return at once with the benefits of the built-in feat, whatever the flags say; without a
// built-in feat the text is empty. Other kinds get a heading with the description, followed by one
// section for each effect if asked for.
std::string UVLFeatureContainer::descriptionSections(bool includeName, bool includeLevel, bool includeEffects,
                                                     bool plain) const {
  if (type == quorin::DnDFeatureType::feat) return feat ? feat->object().benefits() : std::string();
  std::string heading = includeName ? name() : std::string();
  // The local variable hides the method of the same name, so this-> is needed. A name "Aura" at
  // level 5 gives "Aura - Level 5", or "Level 5" when the name is left out.
  if (const std::optional<std::int64_t> level = this->level(); includeLevel && level) {
    const std::string levelText = "Level " + std::to_string(*level);
    heading = includeName ? heading + " - " + levelText : levelText;
  }
  // With no heading the description stands alone, without an empty bold line above it.
  std::vector<std::string> sections{heading.empty() ? featureDescription()
                                                    : boldSection(heading, featureDescription(), plain)};
  if (includeEffects)
    if (const std::optional<EffectSections> effects = specialEffectSections())
      for (std::size_t index = 0; index < effects->first.size() && index < effects->second.size(); ++index)
        sections.push_back(boldSection(effects->first[index], effects->second[index], plain));
  return quorin::joinedText(sections, "\r\n\r\n");
}

// Returns nothing, rather than an empty list, both for built-in features and when no home-made
// spell is found. The pointers are not owned by the result, and a spell used by two effects
// appears twice.
std::optional<std::vector<CustomPSpell*>> UVLFeatureContainer::customSpellsOfEffects() const {
  if (!isCustom) return std::nullopt;
  std::vector<CustomPSpell*> spells;
  for (const auto& effect : getSpellEffects())
    for (const UVLSpell& spell : effect->customSpells)
      if (spell.isCustom && spell.customSpell) spells.push_back(spell.customSpell);
  if (spells.empty()) return std::nullopt;
  return spells;
}

// Lists home-made variants first, then home-made features granted by effects, without removing
// repeats. As in customSpellsOfEffects, an empty result is returned as nothing.
std::optional<UVLFeatureContainerList> UVLFeatureContainer::customSubFeatures() {
  if (!isCustom) return std::nullopt;
  UVLFeatureContainerList features;
  for (auto& variant : variants())
    if (variant->isCustom) features.push_back(variant);
  // The feature of an effect can be unset, so it is checked before its isCustom is read.
  for (const auto& effect : getFreeFeatureEffects())
    if (effect->feature && effect->feature->isCustom) features.push_back(effect->feature);
  if (features.empty()) return std::nullopt;
  return features;
}

} // namespace velmora
