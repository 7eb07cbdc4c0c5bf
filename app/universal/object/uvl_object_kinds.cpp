// What each kind answers for the questions every object is asked: name, flag, badge, colour,
// tags and source. One row per content kind; the seven tile kinds share one row.

#include "app/universal/object/uvl_object.h"

#include "app/store/live_entity.h"
#include "app/store/velmora_model.h"
#include "app/universal/backgrounds/uvl_background.h"
#include "app/universal/classes/uvl_class.h"
#include "app/universal/classes/uvl_subclass.h"
#include "app/universal/equipment/equipment_sources.h"
#include "app/universal/features/uvl_feature_container.h"
#include "app/universal/monsters/uvl_monster.h"
#include "app/universal/races/uvl_race.h"
#include "app/universal/races/uvl_subrace.h"
#include "app/universal/selection_groups/uvl_selection_group.h"
#include "app/universal/stored/stored_source.h"
#include "framework/data/classes/dnd_eldritch_invocations.h"
#include "framework/data/spells/dnd_spell_records.h"
#include "framework/data/spells/dnd_spells.h"
#include "framework/look/du_di_vozar.h"
#include "framework/models/vl_eldritch_invocation.h"
#include "framework/models/vl_equipment.h"
#include "framework/models/vl_monster.h"
#include "framework/models/vl_source.h"
#include "framework/models/vl_spell.h"
#include "framework/support/text_helpers.h"
#include "platform/foundation/text.h"

#include <array>
#include <string_view>
#include <type_traits>

namespace velmora {

namespace {

using platform::graphics::Color;

// What every content payload answers alike: whether it is there, which source it reads, and the
// stored entity's name and source when that entity is still stored.
struct ContentView {
  // The fields build on each other: isCustom can be true only when present is, and hasStored only
  // when isCustom is. A default view therefore stands for a missing payload, and its isCustom
  // reads false.
  bool present = false;
  bool isCustom = false;
  // Stays false for a home-made payload whose entity is gone. That state, custom without stored,
  // is what leads to the fallback names and to a missing source further down.
  bool hasStored = false;
  // The stored entity, whose name and source are read only when asked: most questions (is it
  // home-made, its colour) read neither, and a name read is a copy.
  const void* entity = nullptr;
  // This pointer and sourceOf are set together with entity and are null otherwise, so call them
  // through storedName() and storedSource(), which test hasStored first.
  std::optional<std::string> (*nameOf)(const void* entity) = nullptr;
  const VLCDSource* (*sourceOf)(const void* entity) = nullptr;

  // None has two causes that callers cannot tell apart: the entity is no longer stored, or it is
  // stored without a name. Both end in the caller's fallback text.
  std::optional<std::string> storedName() const { return hasStored ? nameOf(entity) : std::nullopt; }
  const VLCDSource* storedSource() const { return hasStored ? sourceOf(entity) : nullptr; }
};

// Two overloads give viewOf one way to reach a payload, however the object holds it: this one for
// shared pointers, the next for payloads held as Payload. Both answer null for an empty one.
template <class Wrapper>
const Wrapper* payloadOf(const std::shared_ptr<Wrapper>& payload) {
  return payload.get();
}

template <class Wrapper>
const Wrapper* payloadOf(const UVLObject::Payload<Wrapper>& payload) {
  return payload ? &*payload : nullptr;
}

// Field picks the payload member of the object and Stored the entity member inside that payload.
// As both are template arguments, each instantiation is a plain function that fits the view
// pointer of a row, for example viewOf<&UVLObject::race, &UVLRace::customRace>.
template <auto Field, auto Stored>
ContentView viewOf(const UVLObject& object) {
  const auto* wrapper = payloadOf(object.*Field);
  if (wrapper == nullptr) return {};
  ContentView view;
  view.present = true;
  view.isCustom = wrapper->isCustom;
  // A built-in payload stops here, so its entity member is never looked up and hasStored stays
  // false.
  if (!wrapper->isCustom) return view;
  // The payload may still point at an entity that has been deleted, so the pointer goes through
  // liveEntity before it is used. On null the view stays custom but without a stored entity.
  if (const auto* entity = liveEntity(wrapper->*Stored)) {
    using Entity = std::remove_cvref_t<decltype(*entity)>;
    view.hasStored = true;
    // The type is erased here and restored in the two lambdas, which cast back to the same Entity.
    // They capture nothing, which is what lets them convert to plain function pointers. The view
    // does not own the entity, so it should be used up within the call that made it.
    view.entity = entity;
    view.nameOf = [](const void* stored) -> std::optional<std::string> {
      return static_cast<const Entity*>(stored)->name();
    };
    view.sourceOf = [](const void* stored) -> const VLCDSource* {
      return static_cast<const Entity*>(stored)->source();
    };
  }
  return view;
}

// A DM-screen tile is no content: it has a flag but no source.
ContentView tileView(const UVLObject& object) {
  // No entity is recorded, even for a home-made tile: hasStored stays false, and the tile row
  // takes its name from dmScreen itself instead of from the view.
  if (!object.dmScreen) return {};
  ContentView view;
  view.present = true;
  view.isCustom = object.dmScreen->isCustom;
  return view;
}

/// How one kind answers; the operations below read only the row of the object's kind.
struct ObjectKindsKindRow {
  // Runs before the other functions of the row, which take its result. The name and tags functions
  // dereference the payload unchecked, so they may be called only when the view is present. The
  // colour and badge functions are also called without a payload and must test for it themselves.
  ContentView (*view)(const UVLObject&);
  /// The name of a present payload.
  std::string (*name)(const UVLObject&, const ContentView&);
  /// The colour, also without a payload.
  Color (*color)(const UVLObject&, const ContentView&);
  /// The tags of a present payload.
  std::vector<UVLTag> (*tags)(const UVLObject&);
  /// A badge other than the kind's short code; none for the short code.
  std::optional<std::string> (*badge)(const UVLObject&, const ContentView&) = nullptr;
  /// The source of a present built-in payload; none means the reference document as canon.
  bool builtInHasReferenceSource = true;
};

// Names.

template <std::string_view const& Fallback>
std::string storedOr(const ContentView& view) {
  // Fallback is a reference template argument, so each fallback text makes its own instantiation,
  // chosen where the row is written.
  return view.storedName().value_or(std::string(Fallback));
}

// These constants sit at namespace scope because storedOr takes them by reference as template
// arguments, which requires objects with static storage. A string literal could not be passed
// there.
constexpr std::string_view kError = "error";
constexpr std::string_view kEmpty = "";

// Serves the built-in cases that have a proper() text, here races, subraces and languages. An
// empty optional gives the fallback.
template <class Case>
std::string objectKindsProperOr(const std::optional<Case>& builtIn, std::string_view fallback) {
  return builtIn ? builtIn->proper() : std::string(fallback);
}

// Takes the optional record instead of the object so that weapons, armor and items can share it.
// Home-made equipment falls back to kEmpty, where races, backgrounds and spells fall back to
// kError.
std::string equipmentName(const std::optional<quorin::DnDEquipment>& builtIn, const ContentView& view) {
  if (view.isCustom) return storedOr<kEmpty>(view);
  return recordNameOf(builtIn);
}

// Colours.

Color kindColor(const UVLObject& object, const ContentView&) {
  // Looks only at the object's type, so it works with or without a payload.
  return object.type.color();
}

Color spellColor(const UVLObject& object, const ContentView& view) {
  if (!view.present) return object.type.color();
  // Stays empty when the home-made entity is gone or the payload names no built-in spell. The last
  // line then falls back to the kind's colour.
  std::optional<quorin::DnDSpellSchools> school;
  if (view.isCustom) {
    if (const CustomPSpell* stored = liveEntity(object.spell->customSpell))
      school = quorin::DnDSpellSchools::actions{}.getSpellSchoolFrom(stored->school());
  } else if (object.spell->spell) {
    // From its constant row: a list's rows take their colours on every keystroke and scroll step,
    // and the whole record (its texts, rolls and source) would be built for this alone.
    school = quorin::spellRecordRow(*object.spell->spell).school;
  }
  return school ? school->color() : object.type.color();
}

Color monsterColor(const UVLObject& object, const ContentView& view) {
  if (!view.present) return object.type.color();
  // The rating starts at 0 and keeps that value when the entity is gone or no built-in monster is
  // set. Such a monster gets the colour of rating 0, not the kind's colour; only a missing payload
  // gives the latter.
  double challengeRating = 0;
  if (view.isCustom) {
    if (const CustomPMonster* stored = liveEntity(object.monster->customMonster))
      challengeRating = stored->challengeRating();
  } else if (object.monster->monster) {
    challengeRating = object.monster->monster->challengeRating();
  }
  return quorin::DnDMonster::actions{}.colorFor(challengeRating);
}

Color deityColor(const UVLObject& object, const ContentView& view) {
  // Only a home-made deity that is still stored has a colour of its own. Built-in deities, missing
  // payloads and deleted entities share the kind's colour.
  if (view.present && view.isCustom) {
    if (const CustomPDeity* stored = liveEntity(object.deity->customDeity))
      return quorin::DuDIvozar::actions{}.colorFrom(stored->color());
  }
  return object.type.color();
}

// Badges.

std::optional<std::string> spellBadge(const UVLObject& object, const ContentView& view) {
  if (!view.present) return "S";
  if (view.isCustom) {
    const CustomPSpell* stored = liveEntity(object.spell->customSpell);
    if (stored == nullptr) return "";
    // Level 0 shows as the letter C and other levels as their number, so a stored level of 3 gives
    // "3".
    return stored->level() == 0 ? "C" : std::to_string(stored->level());
  }
  return object.spell->spell ? object.spell->spell->levelString() : "";
}

std::optional<std::string> monsterBadge(const UVLObject& object, const ContentView& view) {
  if (!view.present) return "M";
  // The payload answers for both home-made and built-in monsters, so the view is needed only to
  // tell whether there is one to ask.
  return object.monster->challengeRatingString();
}

// The order of the rows is part of the logic: objectKindsRowOf uses the kind's numeric value as
// the index, so a new content kind needs its row at the matching position and the tile row must
// stay last. The static is built on first use and lives on, so references to its rows stay valid.
const auto& kindRows() {
  static const auto rows = std::to_array<ObjectKindsKindRow>({
      // classObject
      {viewOf<&UVLObject::uvlClass, &UVLClass::customClass>,
       [](const UVLObject& object, const ContentView&) { return object.uvlClass->name(); },
       [](const UVLObject& object, const ContentView&) {
         // Colours are asked for even when the payload is missing, hence the test here and in the
         // other rows that read a payload's colour. The name function above needs none, as name()
         // calls it only for a present payload.
         return object.uvlClass ? object.uvlClass->color() : object.type.color();
       },
       [](const UVLObject& object) { return object.uvlClass->tags(); }},
      // race
      {viewOf<&UVLObject::race, &UVLRace::customRace>,
       [](const UVLObject& object, const ContentView& view) {
         // Both branches can end in kError: a home-made race whose entity or name is missing, and
         // a payload that is marked built-in but names no race.
         return view.isCustom ? storedOr<kError>(view) : objectKindsProperOr(object.race->race, kError);
       },
       [](const UVLObject& object, const ContentView&) {
         return object.race ? object.race->color() : object.type.color();
       },
       [](const UVLObject& object) { return object.race->tags(); }},
      // background
      {viewOf<&UVLObject::background, &UVLBackground::customBackground>,
       [](const UVLObject& object, const ContentView& view) {
         if (view.isCustom) return storedOr<kError>(view);
         const auto& builtIn = object.background->background;
         // The display name is made from the raw value by capitalizing it, so changing a raw value
         // also changes what is shown.
         return builtIn ? platform::foundation::capitalized(builtIn->rawValue()) : std::string(kError);
       },
       kindColor, [](const UVLObject& object) { return object.background->tags(); }},
      // weapon
      {viewOf<&UVLObject::weapon, &UVLWeapon::customWeapon>,
       [](const UVLObject& object, const ContentView& view) {
         return equipmentName(object.weapon->weapon, view);
       },
       kindColor, [](const UVLObject& object) { return object.weapon->tags(); }},
      // armor
      {viewOf<&UVLObject::armor, &UVLArmor::customArmor>,
       [](const UVLObject& object, const ContentView& view) {
         return equipmentName(object.armor->armor, view);
       },
       kindColor, [](const UVLObject& object) { return object.armor->tags(); }},
      // item
      {viewOf<&UVLObject::item, &UVLItem::customItem>,
       [](const UVLObject& object, const ContentView& view) {
         return equipmentName(object.item->item, view);
       },
       kindColor, [](const UVLObject& object) { return object.item->tags(); }},
      // spell
      {viewOf<&UVLObject::spell, &UVLSpell::customSpell>,
       [](const UVLObject& object, const ContentView& view) {
         if (view.isCustom) return storedOr<kError>(view);
         return object.spell->spell ? object.spell->spell->recordName() : std::string(kError);
       },
       spellColor, [](const UVLObject& object) { return object.spell->tags(); }, spellBadge, false},
      // feature
      {viewOf<&UVLObject::feature, &UVLFeatureContainer::customFeature>,
       [](const UVLObject& object, const ContentView&) { return object.feature->name(); },
       [](const UVLObject& object, const ContentView&) {
         // The colour follows the feature's own type, not the object's kind, so features of
         // different types can be told apart in one list.
         return object.feature ? object.feature->type.color() : object.type.color();
       },
       [](const UVLObject& object) { return object.feature->tags(); }},
      // subclass
      {viewOf<&UVLObject::subclass, &UVLSubclass::customSubclass>,
       [](const UVLObject& object, const ContentView&) { return object.subclass->name(); },
       [](const UVLObject& object, const ContentView&) {
         return object.subclass ? object.subclass->color() : object.type.color();
       },
       [](const UVLObject& object) { return object.subclass->tags(); }},
      // subrace
      {viewOf<&UVLObject::subrace, &UVLSubrace::customSubrace>,
       [](const UVLObject& object, const ContentView& view) {
         return view.isCustom ? storedOr<kError>(view) : objectKindsProperOr(object.subrace->subrace, kError);
       },
       [](const UVLObject& object, const ContentView&) {
         return object.subrace ? object.subrace->color() : object.type.color();
       },
       [](const UVLObject& object) { return object.subrace->tags(); }, nullptr, false},
      // selectionGroup
      {viewOf<&UVLObject::selectionGroup, &UVLSelectionGroup::customSelectionGroup>,
       [](const UVLObject& object, const ContentView& view) {
         // The fallback texts of this row differ for the home-made and the built-in case, so the
         // shown name tells which lookup came up empty.
         if (view.isCustom) return view.storedName().value_or("custom selection group - error");
         const auto& builtIn = object.selectionGroup->selectionGroup;
         // The raw key is first turned into readable words and then trimmed, so that blanks or
         // newlines at the ends of that text do not reach the name.
         return builtIn ? platform::foundation::trimmingWhitespaceAndNewlines(
                              quorin::readableFromKey(builtIn->rawValue()))
                        : std::string("std selection group - error");
       },
       kindColor, [](const UVLObject& object) { return object.selectionGroup->tags(); }},
      // magicItem
      {viewOf<&UVLObject::magicItem, &UVLMagicItem::customMagicItem>,
       [](const UVLObject& object, const ContentView&) { return object.magicItem->name(); }, kindColor,
       [](const UVLObject& object) { return object.magicItem->tags(); }},
      // eldritchInvocation
      {viewOf<&UVLObject::invocation, &UVLEldritchInvocation::customInvocation>,
       [](const UVLObject& object, const ContentView& view) {
         if (view.isCustom) return storedOr<kError>(view);
         const auto& builtIn = object.invocation->invocation;
         return builtIn ? builtIn->object().name() : std::string(kError);
       },
       kindColor, [](const UVLObject& object) { return object.invocation->tags(); }},
      // monster
      {viewOf<&UVLObject::monster, &UVLMonster::customMonster>,
       [](const UVLObject& object, const ContentView&) { return object.monster->name(); }, monsterColor,
       [](const UVLObject& object) { return object.monster->tags(); }, monsterBadge},
      // language
      {viewOf<&UVLObject::language, &UVLLanguage::customLanguage>,
       [](const UVLObject& object, const ContentView& view) {
         if (view.isCustom) return view.storedName().value_or("error - custom language");
         return objectKindsProperOr(object.language->language, "error - standard language");
       },
       kindColor, [](const UVLObject& object) { return object.language->tags(); }},
      // deity
      {viewOf<&UVLObject::deity, &UVLDeity::customDeity>,
       [](const UVLObject& object, const ContentView&) { return object.deity->name(); }, deityColor,
       [](const UVLObject& object) { return object.deity->tags(); }},
      // the seven DM-screen tile kinds
      {tileView, [](const UVLObject& object, const ContentView&) { return object.dmScreen->name(); },
       [](const UVLObject& object, const ContentView&) {
         // colors() gives a pair, and the first of the two stands for the tile wherever a single
         // colour is asked for.
         return object.dmScreen ? object.dmScreen->colors().first : object.type.color();
       },
       [](const UVLObject&) { return std::vector<UVLTag>{}; }},
  });
  return rows;
}

const ObjectKindsKindRow& objectKindsRowOf(UVLType kind) {
  const auto position = static_cast<std::size_t>(kind.value());
  // Content kinds are numbered from 0 in row order: spell has the value 6 and gets the seventh
  // row. The other kinds share the last of the 17 rows, index 16, and their own value is never
  // used as an index.
  return kindRows()[kind.isContentKind() ? position : kindRows().size() - 1];
}

} // namespace

std::string UVLObject::name() const {
  const ObjectKindsKindRow& row = objectKindsRowOf(type);
  const ContentView view = row.view(*this);
  // The row's name function would dereference the missing payload, so this test has to come first.
  // The text still names the kind that was expected.
  if (!view.present) return "error " + type.proper();
  return row.name(*this, view);
}

bool UVLObject::isCustom() const {
  // False for a missing payload too, because an empty view is not custom. Deletion and
  // storedEntity() rely on this to turn away objects without a payload.
  return objectKindsRowOf(type).view(*this).isCustom;
}

std::string UVLObject::badgeText() const {
  const ObjectKindsKindRow& row = objectKindsRowOf(type);
  // Most rows set no badge function; for those the short code is returned without making a view.
  if (row.badge == nullptr) return type.shortCode();
  return row.badge(*this, row.view(*this)).value_or(type.shortCode());
}

Color UVLObject::color() const {
  const ObjectKindsKindRow& row = objectKindsRowOf(type);
  // Called without testing for a payload, unlike name() and tags(), because each colour function
  // deals with a missing one itself.
  return row.color(*this, row.view(*this));
}

std::vector<UVLTag> UVLObject::tags() const {
  const ObjectKindsKindRow& row = objectKindsRowOf(type);
  if (!row.view(*this).present) return {};
  return row.tags(*this);
}

std::shared_ptr<quorin::VLSource> UVLObject::source() const {
  if (!type.isContentKind()) return nullptr;
  const ObjectKindsKindRow& row = objectKindsRowOf(type);
  const ContentView view = row.view(*this);
  if (!view.present) return nullptr;
  // A home-made object whose entity is gone has no source; it must not fall through to the
  // reference document, which is for built-in content.
  if (view.isCustom) return view.hasStored ? getSourceFrom(view.storedSource()) : nullptr;
  // Each call makes a new source object, so compare two results by their contents and not by their
  // pointers.
  if (row.builtInHasReferenceSource)
    return std::make_shared<quorin::VLSource>(quorin::DnDBooks::systemReferenceDocument,
                                              quorin::DnDSourceType::canon);
  // Rows that turn the reference document off come here. A built-in spell reads the source from
  // its full record, which is built for this; a built-in subrace has none and gets null.
  if (type == UVLType::spell && spell->spell) return spell->spell->object().source();
  return nullptr;
}

std::optional<quorin::DnDSourceType> UVLObject::sourceType() const {
  if (!type.isContentKind()) return std::nullopt;
  const ContentView view = objectKindsRowOf(type).view(*this);
  if (!view.present) return std::nullopt;
  // Decided without asking source(), so each present built-in object counts as canon, including a
  // subrace, for which source() gives null.
  if (!view.isCustom) return quorin::DnDSourceType::canon;
  // With the entity gone the type is unknown, so none is returned instead of a default.
  if (!view.hasStored) return std::nullopt;
  return getSourceFrom(view.storedSource())->sourceType;
}

} // namespace velmora
