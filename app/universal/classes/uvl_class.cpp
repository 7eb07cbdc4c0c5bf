/*
 * Answers the basic questions about a class from one of two sources, chosen by `isCustom`. Readers
 * of the home-made branch go through `liveCustomClass`, so a null or deleted entity leads to the
 * fallback value instead of being read. Equality and `contains` rest on the normalized name alone,
 * not on the source.
 */
#include "app/universal/classes/uvl_class.h"

#include "app/store/velmora_model.h"
#include "app/universal/stored/stored_spell_table.h"
#include "framework/look/du_di_vozar.h"
#include "platform/foundation/text.h"

#include <algorithm>

namespace velmora {

namespace {

constexpr auto kErrorName = "error";
constexpr platform::graphics::Color kDefaultColor = platform::graphics::Color::fromRgb255(240, 240, 240);

} // namespace

// The null test must come before `isDeleted`, which reads the entity. A built-in wrapper gets null
// even when `customClass` is set.
CustomPClass* UVLClass::liveCustomClass() const {
  if (!isCustom || customClass == nullptr || customClass->isDeleted()) return nullptr;
  return customClass;
}

std::string UVLClass::name() const {
  if (isCustom) {
    const auto* stored = liveCustomClass();
    return stored ? stored->name().value_or(kErrorName) : kErrorName;
  }
  return classSTD ? classSTD->proper() : kErrorName;
}

std::string UVLClass::normalizedName() const {
  return platform::foundation::lowercasedTrimmingWhitespaceAndNewlines(name());
}

platform::graphics::Color UVLClass::color() const {
  if (isCustom) {
    const auto* stored = liveCustomClass();
    return stored ? quorin::DuDIvozar::actions().colorFrom(stored->colorIndex()) : kDefaultColor;
  }
  return classSTD ? classSTD->color() : kDefaultColor;
}

std::shared_ptr<quorin::VLSpellTable> UVLClass::spellTable() const {
  if (isCustom) {
    const auto* stored = liveCustomClass();
    return stored ? convert(stored->spellTable()) : nullptr;
  }
  return classSTD ? classSTD->spellTable() : nullptr;
}

std::vector<UVLTag> UVLClass::tags() const {
  std::vector<UVLTag> tags;
  if (isCustom) {
    const auto* stored = liveCustomClass();
    // Returning here keeps the class kind tag off a wrapper without a source; its list is empty.
    if (!stored) return {};
    tags = tagsFrom(stored->tags());
  } else {
    if (!classSTD) return {};
    tags = makeTags(classSTD->tags());
    tags.push_back(UVLTag{false, quorin::DnDTags::hardcodedContent, nullptr});
  }
  tags.push_back(UVLTag{false, quorin::DnDTags::typeClass, nullptr});
  return tags;
}

// A stored " wizard " equals the built-in Wizard, and two wrappers without a source are equal too,
// both being named "error".
bool operator==(const UVLClass& lhs, const UVLClass& rhs) {
  return lhs.normalizedName() == rhs.normalizedName();
}

// Null entries are skipped, not dereferenced.
bool contains(const std::vector<std::shared_ptr<UVLClass>>& classes, const UVLClass& uvlClass) {
  return std::any_of(classes.begin(), classes.end(),
                     [&](const auto& candidate) { return candidate && *candidate == uvlClass; });
}

} // namespace velmora
