// The readable texts of a feature, and the stored content a home-made feature depends on.

#include "app/universal/features/uvl_feature_container.h"

#include "app/store/velmora_model.h"
#include "app/universal/effects/vlse_features.h"
#include "app/universal/effects/vlse_spells.h"
#include "framework/look/dnd_font_tag.h"
#include "framework/models/vl_feat.h"
#include "framework/support/text_helpers.h"

namespace velmora {

using quorin::DnDFeatureType;

namespace {

const char* const kFeatureContainerLineBreak = "\r\n";
// Twice the line break, which leaves one empty line between sections. Both constants are plain C
// strings, so one of them must be joined to a std::string before another literal can be added.
const char* const kSectionBreak = "\r\n\r\n";

std::string bold(const std::string& text, bool plain) {
  if (plain) return text;
  return quorin::DnDFontTag::boldS + text + quorin::DnDFontTag::boldE;
}

/// One text per special-effect section: its title (bold unless `plain`), a line break, its text.
void appendEffectSections(std::vector<std::string>& parts, const std::optional<EffectSections>& sections,
                          bool plain) {
  if (!sections) return;
  const auto& [titles, texts] = *sections;
  // Titles and texts pair up by index. The loop ends with the shorter list, so an entry without a
  // partner is left out and no index runs past an end.
  for (std::size_t index = 0; index < titles.size() && index < texts.size(); ++index)
    parts.push_back(bold(titles[index], plain) + kFeatureContainerLineBreak + texts[index]);
}

} // namespace

// Built-in features ignore both flags. For a home-made one the level goes in front and the effects
// at the end: level 3 with "Calm." gives "Level 3\r\nCalm.".
std::string UVLFeatureContainer::description(bool includeLevel, bool includeEffects) const {
  if (!isCustom) return featureDescription();
  // The placeholder has to go in before the level line; with that line in front the text would no
  // longer be blank.
  std::string text = quorin::nonBlank(featureDescription(), "❌ None");
  const std::optional<std::int64_t> shownLevel = level();
  if (includeLevel && type == DnDFeatureType::leveledFeature && shownLevel)
    text = "Level " + std::to_string(*shownLevel) + kFeatureContainerLineBreak + text;
  if (includeEffects) {
    if (const std::optional<std::string> effects = specialEffectsText())
      text += std::string(kSectionBreak) + "Special Effects" + kFeatureContainerLineBreak + *effects;
  }
  return text;
}

std::string UVLFeatureContainer::descriptionSections(bool includeName, bool includeLevel, bool includeEffects,
                                                     bool plain) const {
  // Only the built-in payload is read, so a stored feat gives an empty text whatever its
  // description says.
  if (type == DnDFeatureType::feat) return feat ? feat->object().benefits() : "";
  std::string heading = includeName ? name() : "";
  const std::optional<std::int64_t> shownLevel = includeLevel ? level() : std::nullopt;
  if (shownLevel) {
    const std::string levelText = std::to_string(*shownLevel);
    heading = includeName ? heading + " - Level " + levelText : "Level " + levelText;
  }
  std::vector<std::string> sections;
  // An empty heading drops its line break too, so the text does not start with a blank line.
  sections.push_back(heading.empty()
                         ? featureDescription()
                         : bold(heading, plain) + kFeatureContainerLineBreak + featureDescription());
  if (includeEffects) appendEffectSections(sections, specialEffectSections(), plain);
  return quorin::joinedText(sections, kSectionBreak);
}

// Differs from description() in three ways: a blank text gets no placeholder, the level is a
// section of its own ("Level : 3", an empty line, then the text), and the effects follow without a
// common title.
std::string UVLFeatureContainer::formattedDescription(bool includeLevel, bool includeEffects) const {
  if (!isCustom) return featureDescription();
  std::vector<std::string> parts;
  const std::optional<std::int64_t> shownLevel = includeLevel ? level() : std::nullopt;
  if (shownLevel) parts.push_back("Level : " + std::to_string(*shownLevel));
  parts.push_back(featureDescription());
  if (includeEffects) appendEffectSections(parts, specialEffectSections(), true);
  return quorin::joinedText(parts, kSectionBreak);
}

// Absent means there are none; an empty list is not returned. A spell named by two effects appears
// twice.
std::optional<std::vector<CustomPSpell*>> UVLFeatureContainer::customSpellsOfEffects() const {
  if (!isCustom) return std::nullopt;
  std::vector<CustomPSpell*> spells;
  for (const auto& effect : getSpellEffects())
    for (const UVLSpell& spell : effect->customSpells)
      if (spell.isCustom && spell.customSpell) spells.push_back(spell.customSpell);
  if (spells.empty()) return std::nullopt;
  return spells;
}

// Not const because variants() may fill cachedVariants. Variants come first, then the features
// granted by effects, whose `feature` may be null.
std::optional<UVLFeatureContainerList> UVLFeatureContainer::customSubFeatures() {
  if (!isCustom) return std::nullopt;
  UVLFeatureContainerList subFeatures;
  for (const auto& variant : variants())
    if (variant->isCustom) subFeatures.push_back(variant);
  for (const auto& effect : getFreeFeatureEffects())
    if (effect->feature && effect->feature->isCustom) subFeatures.push_back(effect->feature);
  if (subFeatures.empty()) return std::nullopt;
  return subFeatures;
}

} // namespace velmora
