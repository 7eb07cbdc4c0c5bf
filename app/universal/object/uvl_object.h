#pragma once

// The one type through which the program handles any content item, whatever its kind and whether
// it is built in or home-made: a kind and the payload of that kind. Shared by reference
// (`UVLObjectPtr`). Only the payload of the object's own kind is read; objects made from equipment
// carry all four equipment payloads. Every question is answered for a missing payload or a
// deleted stored entity with a fixed fallback.

#include "app/universal/content_kind/uvl_type.h"
#include "app/universal/deities/uvl_deity.h"
#include "app/universal/dm_tiles/uvl_dm_screen_option.h"
#include "app/universal/equipment/uvl_armor.h"
#include "app/universal/equipment/uvl_equipment.h"
#include "app/universal/equipment/uvl_item.h"
#include "app/universal/equipment/uvl_magic_item.h"
#include "app/universal/equipment/uvl_weapon.h"
#include "app/universal/forward.h"
#include "app/universal/invocations/uvl_eldritch_invocation.h"
#include "app/universal/languages/uvl_language.h"
#include "app/universal/spells/uvl_spell.h"
#include "app/universal/tags/uvl_tag.h"
#include "framework/rules/dnd_source_type.h"
#include "platform/foundation/optional_box.h"
#include "platform/graphics/color.h"

#include <any>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace platform::store {
class ManagedObject;
} // namespace platform::store

namespace quorin {
class VLSource;
class VLSpellTable;
} // namespace quorin

namespace velmora {

class UVLObject {
public:
  /// An object of `type` with no payload; callers set the payload of that kind.
  explicit UVLObject(UVLType type) : type(type) {}

  /// The kind follows the equipment's type; all four equipment payloads are copied.
  static UVLObjectPtr make(const UVLEquipment& equipment);
  /// Objects of one payload: class, race, subrace, subclass, background or feature.
  static UVLObjectPtr make(std::shared_ptr<UVLClass> uvlClass);
  static UVLObjectPtr make(std::shared_ptr<UVLRace> race);
  static UVLObjectPtr make(std::shared_ptr<UVLSubrace> subrace);
  static UVLObjectPtr make(std::shared_ptr<UVLSubclass> subclass);
  static UVLObjectPtr make(std::shared_ptr<UVLBackground> background);
  static UVLObjectPtr make(std::shared_ptr<UVLFeatureContainer> feature);
  /// Objects of a spell, language, eldritch invocation or deity, which they hold by value, and of a
  /// monster or selection group, which they share. Each kind's `asObject()` is one of these.
  static UVLObjectPtr make(UVLSpell spell);
  static UVLObjectPtr make(UVLLanguage language);
  static UVLObjectPtr make(UVLEldritchInvocation invocation);
  static UVLObjectPtr make(UVLDeity deity);
  static UVLObjectPtr make(std::shared_ptr<UVLMonster> monster);
  static UVLObjectPtr make(std::shared_ptr<UVLSelectionGroup> selectionGroup);
  /// A built-in deity as a deity object, equal to its wrapper's `asObject()`.
  static UVLObjectPtr make(quorin::DnDDeity builtInDeity);

  /// The object of a content kind that an export writes, from what a screen holds: the kind's
  /// wrapper (by value or shared), its stored entity (as home-made), an object (returned as it
  /// is, whatever its kind), equipment for the equipment kinds, a feat or a stored feature for
  /// features. None for no value, a value of another type, or a DM-screen tile kind.
  static UVLObjectPtr from(UVLType type, const std::any& payload);

  /// A payload held by value, in a block of its own: an object has one payload at most, and the
  /// lists hold one object for every content item.
  template <class T>
  using Payload = platform::foundation::OptionalBox<T>;

  /// Set at creation and never changed afterwards.
  const UVLType type;
  std::shared_ptr<UVLClass> uvlClass;
  std::shared_ptr<UVLRace> race;
  std::shared_ptr<UVLBackground> background;
  std::shared_ptr<UVLSubrace> subrace;
  std::shared_ptr<UVLSubclass> subclass;
  std::shared_ptr<UVLFeatureContainer> feature;
  Payload<UVLWeapon> weapon;
  Payload<UVLArmor> armor;
  Payload<UVLItem> item;
  Payload<UVLMagicItem> magicItem;
  Payload<UVLSpell> spell;
  std::shared_ptr<UVLMonster> monster;
  Payload<UVLEldritchInvocation> invocation;
  Payload<UVLLanguage> language;
  std::shared_ptr<UVLSelectionGroup> selectionGroup;
  Payload<UVLDeity> deity;
  Payload<UVLDMScreenOption> dmScreen;

  /// Filled and read by the subtitle operations; none when created.
  std::optional<std::string> cacheSubtitle;

  /// The display name; "error " and the kind's name without a payload.
  std::string name() const;
  /// The payload's own flag; false without a payload.
  bool isCustom() const;
  /// The short text of a list tile: a spell's level, a monster's challenge rating, else the kind's
  /// short code.
  std::string badgeText() const;
  /// The kind colour of the item.
  platform::graphics::Color color() const;
  /// The equipment view of a weapon, armor, item or magic item: that one payload under its type.
  std::optional<UVLEquipment> equipment() const;
  /// A class's table, or a home-made subclass's; none for everything else.
  std::shared_ptr<quorin::VLSpellTable> spellTable() const;
  /// The payload's tags; none without a payload and for DM-screen tiles.
  std::vector<UVLTag> tags() const;
  /// Built-in content: the reference document as canon (a built-in spell: its record's source; a
  /// built-in subrace: none); home-made: the stored source. None without a payload and for tiles.
  std::shared_ptr<quorin::VLSource> source() const;
  /// The stored entity behind a home-made object; none for built-in content and without a payload.
  platform::store::ManagedObject* storedEntity() const;
  /// Canon for built-in content, the stored source's type for home-made.
  std::optional<quorin::DnDSourceType> sourceType() const;

  /// The short second line of pickers and lists (a class's subclass count, a spell's casters, …),
  /// the kind's display name when there is nothing to say. Computed on the first call and kept,
  /// even when the content changes.
  const std::string& subtitle();
  /// Deletes the stored entity behind a home-made object and saves; a built-in object or a missing
  /// entity is only reported on the console. Deleting a feature empties the feature cache first.
  void delete_();

  /// The home-made features, spells and invocations that an export of this object must carry
  /// along, as new objects: features first, then spells (a selection group: invocations, then
  /// features). Not theirs in turn, and repeats are kept. Empty for built-in content; none for the
  /// kinds that depend on nothing and without a payload.
  std::optional<UVLObjectList> dependencies() const;
  /// The items a detail screen shows under this one (a class's subclasses and features, a
  /// subclass's parent classes and features, …), as new objects; empty for the kinds without any.
  UVLObjectList connections() const;

  // What the developer content self-tests read of a class, race, background, subclass or subrace;
  // none for every other kind and without a payload.

  /// The number of subclasses or subraces and their names sorted; classes and races only.
  std::optional<std::pair<std::int64_t, std::vector<std::string>>> testSubData() const;
  /// The number of features and (level, name) of each, in feature order.
  std::optional<std::pair<std::int64_t, std::vector<std::pair<std::int64_t, std::string>>>>
  testFeatureData() const;
  /// The stored special effects over all features.
  std::optional<std::int64_t> specialEffectsCount() const;

  /// The name lower-cased and trimmed, "_", the kind's raw value: what equality and hashing use.
  std::string identityKey() const;

  /// Their names in list order, sorted as plain text when `sorted`.
  static std::vector<std::string> names(const UVLObjectList& objects, bool sorted);
};

/// Same name (lower-cased, trimmed) and same kind; built-in or home-made does not count.
bool operator==(const UVLObject& lhs, const UVLObject& rhs);

/// Makes the subtitles of `objects` that have none yet, in order, each as `subtitle()` makes it
/// alone, but reading the rows that many of them read whole (built-in classes', built-in spells')
/// once for all of them.
void makeSubtitles(const UVLObjectList& objects);

struct SharedSubtitleRows;

/// `makeSubtitles` of one long list a part at a time: the rows that many of its objects read are
/// read once, for the whole list, when it is made.
class SubtitlesInParts {
public:
  explicit SubtitlesInParts(const UVLObjectList& objects);
  ~SubtitlesInParts();
  SubtitlesInParts(SubtitlesInParts&&) noexcept;
  SubtitlesInParts& operator=(SubtitlesInParts&&) noexcept;

  /// The subtitles of the part's objects that have none yet, in order.
  void make(std::span<const UVLObjectPtr> part) const;

private:
  std::unique_ptr<SharedSubtitleRows> rows_;
};

} // namespace velmora

template <>
struct std::hash<velmora::UVLObject> {
  std::size_t operator()(const velmora::UVLObject& object) const noexcept {
    return std::hash<std::string>{}(object.identityKey());
  }
};
