#pragma once

// The one type through which the program handles any content item, whatever its kind and whether
// it is built in or home-made: a kind and the payload of that kind. Shared by reference
// (`UVLObjectPtr`). Only the payload of the object's own kind is read; objects made from equipment
// carry all four equipment payloads.

#include "app/screens/dm/uvl_dm_screen_option.h"
#include "app/universal/deities/uvl_deity.h"
#include "app/universal/equipment/uvl_armor.h"
#include "app/universal/equipment/uvl_item.h"
#include "app/universal/equipment/uvl_magic_item.h"
#include "app/universal/equipment/uvl_weapon.h"
#include "app/universal/forward.h"
#include "app/universal/invocations/uvl_eldritch_invocation.h"
#include "app/universal/languages/uvl_language.h"
#include "app/universal/object/uvl_type.h"
#include "app/universal/spells/uvl_spell.h"

#include <memory>
#include <optional>
#include <string>

namespace velmora {

class UVLObject {
public:
  explicit UVLObject(UVLType type) : type(type) {}

  /// Set at creation and never changed afterwards.
  const UVLType type;
  std::shared_ptr<UVLClass> uvlClass;
  std::shared_ptr<UVLRace> race;
  std::shared_ptr<UVLBackground> background;
  std::shared_ptr<UVLSubrace> subrace;
  std::shared_ptr<UVLSubclass> subclass;
  std::shared_ptr<UVLFeatureContainer> feature;
  std::optional<UVLWeapon> weapon;
  std::optional<UVLArmor> armor;
  std::optional<UVLItem> item;
  std::optional<UVLMagicItem> magicItem;
  std::optional<UVLSpell> spell;
  std::shared_ptr<UVLMonster> monster;
  std::optional<UVLEldritchInvocation> invocation;
  std::optional<UVLLanguage> language;
  std::shared_ptr<UVLSelectionGroup> selectionGroup;
  std::optional<UVLDeity> deity;
  std::optional<UVLDMScreenOption> dmScreen;

  /// Filled and read by the subtitle operations; none when created.
  std::optional<std::string> cacheSubtitle;
  std::optional<std::string> cacheExpandedSubtitle;
};

} // namespace velmora
