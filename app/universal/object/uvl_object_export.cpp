// The conversions between what a screen holds for an item and the content object an export
// writes, and the readable summary of a batch before it is exported.

#include "app/universal/object/uvl_object_export.h"

#include "app/store/velmora_model.h"
#include "app/universal/backgrounds/uvl_background.h"
#include "app/universal/classes/uvl_class.h"
#include "app/universal/classes/uvl_subclass.h"
#include "app/universal/feats/uvl_feat.h"
#include "app/universal/features/uvl_feature_container.h"
#include "app/universal/monsters/uvl_monster.h"
#include "app/universal/object/uvl_object.h"
#include "app/universal/races/uvl_race.h"
#include "app/universal/races/uvl_subrace.h"
#include "app/universal/selection_groups/uvl_selection_group.h"
#include "framework/support/text_helpers.h"
#include "platform/foundation/assert.h"

#include <array>
#include <string_view>

namespace velmora {

namespace {

// The object of `kind` over `payload` in `Field`, when `payload` holds the wrapper itself (by
// value or shared), its stored entity, or none of them.
template <auto Field, class Wrapper, class Entity>
UVLObjectPtr fromWrapperOrEntity(UVLType kind, const std::any& payload, Entity* Wrapper::*stored) {
  // The object is created up front so that the branches below can fill its field, and it is
  // dropped again if the payload matches none of them.
  auto object = std::make_shared<UVLObject>(kind);
  auto set = [&](const Wrapper& wrapper) {
    // Some fields hold a shared pointer to the wrapper and others hold the wrapper by value. The
    // requires test picks the assignment that compiles for this Field, so one template serves both
    // sorts.
    if constexpr (requires { (*object).*Field = std::make_shared<Wrapper>(wrapper); })
      (*object).*Field = std::make_shared<Wrapper>(wrapper);
    else
      (*object).*Field = wrapper;
  };
  // The pointer form of any_cast gives null on a mismatch instead of throwing, which lets the
  // forms be tried in turn. The match is on the exact type held in the payload.
  if (const auto* wrapper = std::any_cast<Wrapper>(&payload)) {
    set(*wrapper);
  } else if (const auto* shared = std::any_cast<std::shared_ptr<Wrapper>>(&payload); shared && *shared) {
    // A shared wrapper is kept shared where the field allows it, so the caller and the new object
    // refer to the same wrapper. A field that holds its value directly gets a copy. A null shared
    // pointer never gets here and ends in the nullptr below.
    if constexpr (requires { (*object).*Field = *shared; })
      (*object).*Field = *shared;
    else
      set(**shared);
  } else if (const auto* entity = std::any_cast<Entity*>(&payload)) {
    // A bare stored entity carries no wrapper, so one is built around it and marked as custom. The
    // other members keep their default values.
    Wrapper wrapper{};
    wrapper.isCustom = true;
    wrapper.*stored = *entity;
    set(wrapper);
  } else {
    // A payload of another type is an ordinary outcome, not an error: a stored spell offered as a
    // race ends here.
    return nullptr;
  }
  return object;
}

// The requested kind isn't passed in, because the equipment carries its own. Armor offered under
// the weapon kind therefore becomes an armor object.
UVLObjectPtr fromEquipment(const std::any& payload) {
  const auto* equipment = std::any_cast<UVLEquipment>(&payload);
  return equipment ? UVLObject::make(*equipment) : nullptr;
}

// Features need their own path because their payload is a UVLFeatureContainer. A feat is put into
// a container of type feat that carries both its stored and its built-in form, a stored feature is
// converted, and a ready container is shared as it is.
UVLObjectPtr fromFeat(const std::any& payload) {
  if (const auto* feat = std::any_cast<UVLFeat>(&payload))
    return UVLObject::make(std::make_shared<UVLFeatureContainer>(quorin::DnDFeatureType::feat, feat->isCustom,
                                                                 feat->customFeat, std::nullopt, feat->feat));
  if (const auto* feature = std::any_cast<CustomPFeature*>(&payload)) {
    auto container = convert(*feature);
    // convert() gives no container when the stored type can't be read, and that must become
    // nullptr here, not an object around an empty payload.
    return container ? UVLObject::make(std::move(container)) : nullptr;
  }
  if (const auto* container = std::any_cast<std::shared_ptr<UVLFeatureContainer>>(&payload);
      container && *container)
    return UVLObject::make(*container);
  return nullptr;
}

UVLObjectPtr fromPayload(UVLType type, const std::any& payload) {
  switch (type.value()) {
  case UVLType::classObject:
    return fromWrapperOrEntity<&UVLObject::uvlClass>(type, payload, &UVLClass::customClass);
  case UVLType::race:
    return fromWrapperOrEntity<&UVLObject::race>(type, payload, &UVLRace::customRace);
  case UVLType::background:
    return fromWrapperOrEntity<&UVLObject::background>(type, payload, &UVLBackground::customBackground);
  case UVLType::weapon:
    // The four equipment kinds try the general equipment value first, and turn to their own
    // wrapper or entity when the payload isn't one.
    if (auto object = fromEquipment(payload)) return object;
    return fromWrapperOrEntity<&UVLObject::weapon>(type, payload, &UVLWeapon::customWeapon);
  case UVLType::armor:
    if (auto object = fromEquipment(payload)) return object;
    return fromWrapperOrEntity<&UVLObject::armor>(type, payload, &UVLArmor::customArmor);
  case UVLType::item:
    if (auto object = fromEquipment(payload)) return object;
    return fromWrapperOrEntity<&UVLObject::item>(type, payload, &UVLItem::customItem);
  case UVLType::magicItem:
    if (auto object = fromEquipment(payload)) return object;
    return fromWrapperOrEntity<&UVLObject::magicItem>(type, payload, &UVLMagicItem::customMagicItem);
  case UVLType::spell:
    return fromWrapperOrEntity<&UVLObject::spell>(type, payload, &UVLSpell::customSpell);
  case UVLType::feature:
    return fromFeat(payload);
  case UVLType::subclass:
    return fromWrapperOrEntity<&UVLObject::subclass>(type, payload, &UVLSubclass::customSubclass);
  case UVLType::subrace:
    return fromWrapperOrEntity<&UVLObject::subrace>(type, payload, &UVLSubrace::customSubrace);
  case UVLType::selectionGroup:
    return fromWrapperOrEntity<&UVLObject::selectionGroup>(type, payload,
                                                           &UVLSelectionGroup::customSelectionGroup);
  case UVLType::eldritchInvocation:
    return fromWrapperOrEntity<&UVLObject::invocation>(type, payload,
                                                       &UVLEldritchInvocation::customInvocation);
  case UVLType::monster:
    return fromWrapperOrEntity<&UVLObject::monster>(type, payload, &UVLMonster::customMonster);
  case UVLType::language:
    return fromWrapperOrEntity<&UVLObject::language>(type, payload, &UVLLanguage::customLanguage);
  case UVLType::deity:
    return fromWrapperOrEntity<&UVLObject::deity>(type, payload, &UVLDeity::customDeity);
  case UVLType::dropdownGlossary:
  case UVLType::rollTable:
  case UVLType::informationTable:
  case UVLType::scrollableImage:
  case UVLType::simpleText:
  case UVLType::pdfLocation:
  case UVLType::compendiumGroup:
    return nullptr; // DM-screen tiles are never exported through here
  }
  platform::foundation::unreachable("a kind of content without its case");
}

std::string sourceCode(const std::optional<quorin::DnDSourceType>& sourceType) {
  // An item without a source and one whose source type isn't in the table get the same text, so a
  // summary line always has something between its brackets.
  if (!sourceType) return "No Source";
  static constexpr std::array<std::pair<quorin::DnDSourceType::Case, std::string_view>, 4> kCodes{{
      {quorin::DnDSourceType::canon, "D&D"},
      {quorin::DnDSourceType::unearthedArcana, "UA"},
      {quorin::DnDSourceType::homebrew, "HB"},
      {quorin::DnDSourceType::quorin, "QRN"},
  }};
  for (const auto& [type, code] : kCodes) {
    if (*sourceType == type) return std::string(code);
  }
  return "No Source";
}

} // namespace

// Returns nullptr when the payload is empty, the kind isn't content, or the payload doesn't suit
// the kind, so callers must check the result.
UVLObjectPtr UVLObject::from(UVLType type, const std::any& payload) {
  // The kind is checked before the payload is looked at, so even a finished object is refused when
  // the requested kind is not a content kind.
  if (!payload.has_value() || !type.isContentKind()) return nullptr;
  // A finished object is handed back as the same pointer, and its own kind wins: a monster object
  // requested as a spell stays a monster.
  if (const auto* object = std::any_cast<UVLObjectPtr>(&payload)) return *object;
  return fromPayload(type, payload);
}

// Walks the whole batch once per kind, which gives sections in the order of allCases() while items
// within a section keep their order in the batch.
std::string exportSummary(const UVLObjectList& objects) {
  std::vector<std::string> sections;
  for (const UVLType kind : UVLType::allCases()) {
    std::vector<std::string> lines;
    for (const UVLObjectPtr& object : objects) {
      if (object->type != kind) continue;
      // The number is taken before the line is added, so it starts at 1 and restarts for each
      // kind.
      lines.push_back(std::to_string(lines.size() + 1) + ". " + object->name() + " (" +
                      sourceCode(object->sourceType()) + ")");
    }
    // A kind with no items gets no section, which also keeps stray blank separators out of the
    // joined text.
    if (lines.empty()) continue;
    // Two spells give the heading "2 Spell" followed by their numbered lines; the kind's name
    // isn't changed for the plural.
    sections.push_back(std::to_string(lines.size()) + " " + kind.proper() + "\r\n" +
                       quorin::joinedText(lines, "\r\n"));
  }
  // An empty batch leaves no sections, so the joined text is empty and "None" takes its place.
  return quorin::nonBlank(quorin::joinedText(sections, "\r\n\r\n"), "None");
}

} // namespace velmora
