// The entries of a selection group: stored entries and built-in options made into items by the
// group's kind, the items as content objects, and the stored content they point to.

#include "app/universal/selection_groups/uvl_selection_group.h"

#include "app/store/velmora_model.h"
#include "app/universal/features/uvl_feature_container.h"
#include "app/universal/monsters/uvl_monster.h"
#include "platform/foundation/log.h"

#include <utility>
#include <variant>

namespace velmora {

using quorin::DnDFeatureGroupType;
using quorin::DnDFeatures;
using quorin::DnDFeatureType;
using GroupItemsKind = DnDFeatureGroupType::Case;
using ContainerPtr = std::shared_ptr<UVLFeatureContainer>;

namespace {

std::optional<std::string> entryName(const CustomPSelectionItem& entry) {
  return entry.name();
}

// The caller supplies the type because the same DnDFeatures values serve several group kinds:
// builtInItems labels them fighting style, metamagic augment or pact boon to suit the group.
ContainerPtr groupItemsBuiltInFeature(DnDFeatures feature, DnDFeatureType type) {
  return std::make_shared<UVLFeatureContainer>(type, false, nullptr, feature, std::nullopt);
}

// The feat goes into the last argument and the feature stays empty, so a reader can tell the two
// apart inside the shared `feature` slot.
ContainerPtr builtInFeat(quorin::DnDFeats feat) {
  return std::make_shared<UVLFeatureContainer>(DnDFeatureType::feat, false, nullptr, std::nullopt, feat);
}

// The payload field that holds the container of an item of this kind: custom, feat and free
// features share `feature`.
ContainerPtr* containerSlot(VLFeatureGroupItem& item) {
  // The returned pointer leads into the item itself, so it must be used before the item is moved
  // or destroyed.
  if (item.type == GroupItemsKind::fightingStyle) return &item.fightingStyle;
  if (item.type == GroupItemsKind::metamagicAugment) return &item.metamagicAugment;
  if (item.type == GroupItemsKind::pactBoon) return &item.pactBoon;
  return &item.feature;
}

// Fills the one slot that matches the kind and leaves the other payloads empty. A null container
// is stored as it is, so an entry linked to a feature that does not convert still counts as an
// item.
VLFeatureGroupItem withContainer(DnDFeatureGroupType type, ContainerPtr container) {
  VLFeatureGroupItem item{type};
  *containerSlot(item) = std::move(container);
  return item;
}

// Stored entries.

std::optional<VLFeatureGroupItem> customEntry(DnDFeatureGroupType type, const CustomPSelectionItem& entry) {
  // The link wins over the name: a linked entry never reaches the look-ups below, whatever it is
  // called.
  if (CustomPFeature* feature = entry.customFeature()) return withContainer(type, convert(feature));
  const auto name = entryName(entry);
  // Features are tried before feats, so a name known to both gives the feature. "grappler" is
  // found only among the feats and lands in the same `feature` slot.
  if (auto feature = DnDFeatures::actions{}.getFeatureFrom(name))
    return withContainer(type, convert(*feature));
  if (auto feat = quorin::DnDFeats::actions{}.getFeatFrom(name))
    return withContainer(type, builtInFeat(*feat));
  return std::nullopt;
}

// Fighting styles, metamagic augments and pact boons: a linked feature, else a built-in feature.
std::optional<VLFeatureGroupItem> featureEntry(DnDFeatureGroupType type, const CustomPSelectionItem& entry) {
  if (CustomPFeature* feature = entry.customFeature()) return withContainer(type, convert(feature));
  if (auto feature = DnDFeatures::actions{}.getFeatureFrom(entryName(entry)))
    return withContainer(type, convert(*feature));
  // Only fighting styles report a failed look-up; the other two kinds drop the entry silently. The
  // word in brackets is the entry's isCustom flag, and a nameless entry is logged as "ERR".
  if (type == GroupItemsKind::fightingStyle)
    platform::foundation::log(
        "failed to convert VLFeatureGroupItem(fightingStyle:) : " + entryName(entry).value_or("ERR") + " (" +
        (entry.isCustom() ? "true" : "false") + ")");
  return std::nullopt;
}

// Searches the feats alone, so a feature name that customEntry would accept gives nothing here.
std::optional<VLFeatureGroupItem> featEntry(DnDFeatureGroupType type, const CustomPSelectionItem& entry) {
  if (CustomPFeature* feature = entry.customFeature()) return withContainer(type, convert(feature));
  if (auto feat = quorin::DnDFeats::actions{}.getFeatFrom(entryName(entry)))
    return withContainer(type, builtInFeat(*feat));
  return std::nullopt;
}

// A wrapper of the linked stored entity, else of the built-in case, else none.
template <class Wrapper, class Stored, class Case>
std::optional<Wrapper> wrapperOf(Stored* stored, std::optional<Case> builtIn, Stored* Wrapper::*storedField,
                                 std::optional<Case> Wrapper::*caseField) {
  // The member pointers let one body serve invocations, languages, deities and tools, whose
  // wrappers name these two fields differently.
  Wrapper wrapper;
  // Both sources are worked out before the call, so the stored entity must be tested first to win
  // over a built-in case that happens to have the same name.
  if (stored) {
    wrapper.isCustom = true;
    wrapper.*storedField = stored;
  } else if (builtIn) {
    wrapper.*caseField = *builtIn;
  } else {
    // Neither source resolved; groupItemsItemWith turns this into no item and the entry is left
    // out.
    return std::nullopt;
  }
  return wrapper;
}

// Puts the payload into the field that the caller names. The caller must pair kind and field
// correctly, since nothing here compares them.
template <class Payload>
std::optional<VLFeatureGroupItem> groupItemsItemWith(DnDFeatureGroupType type, std::optional<Payload> payload,
                                                     std::optional<Payload> VLFeatureGroupItem::*field) {
  // Without this test an entry that failed its look-up would come out as an item with a kind but
  // no payload.
  if (!payload) return std::nullopt;
  VLFeatureGroupItem item{type};
  item.*field = std::move(payload);
  return item;
}

// The look-up by name runs even for a linked entry; wrapperOf then ignores what it found.
std::optional<VLFeatureGroupItem> invocationEntry(DnDFeatureGroupType type,
                                                  const CustomPSelectionItem& entry) {
  return groupItemsItemWith(
      type,
      wrapperOf(entry.customInvocation(),
                quorin::DnDEldritchInvocations::actions{}.getInvocationFrom(entryName(entry)),
                &UVLEldritchInvocation::customInvocation, &UVLEldritchInvocation::invocation),
      &VLFeatureGroupItem::eldritchInvocation);
}

// Terrains resolve by name only: no stored link is read, so an unknown name leaves the entry out.
std::optional<VLFeatureGroupItem> terrainEntry(DnDFeatureGroupType type, const CustomPSelectionItem& entry) {
  return groupItemsItemWith(type, quorin::DnDTerrain::actions{}.getTerrainFrom(entryName(entry)),
                            &VLFeatureGroupItem::terrain);
}

// As with terrains, the name is the only way to a result.
std::optional<VLFeatureGroupItem> favoredEnemyEntry(DnDFeatureGroupType type,
                                                    const CustomPSelectionItem& entry) {
  return groupItemsItemWith(type, quorin::DnDFavoredEnemies::actions{}.getFavoredEnemyFrom(entryName(entry)),
                            &VLFeatureGroupItem::favoredEnemy);
}

std::optional<VLFeatureGroupItem> languageEntry(DnDFeatureGroupType type, const CustomPSelectionItem& entry) {
  return groupItemsItemWith(type,
                            wrapperOf(entry.customLanguage(),
                                      quorin::DnDLanguages::actions{}.getLanguageFrom(entryName(entry)),
                                      &UVLLanguage::customLanguage, &UVLLanguage::language),
                            &VLFeatureGroupItem::language);
}

// A home-made entry without its deity names one that this device does not have: it keeps its name.
std::optional<VLFeatureGroupItem> deityEntry(DnDFeatureGroupType type, const CustomPSelectionItem& entry) {
  const auto name = entryName(entry);
  // Must come before the built-in look-up, or a home-made name could be taken for a built-in
  // deity. A custom entry "Mine" without a link becomes a simple item, while the same entry not
  // marked custom has to match a built-in deity or is left out.
  if (entry.isCustom() && !entry.customDeity() && name) {
    // The item keeps the deity kind although its payload is in `simple`, so readers must test the
    // payload and not trust the kind alone.
    VLFeatureGroupItem item{type};
    item.simple = quorin::VLSimpleSelectionGroupItem(*name);
    return item;
  }
  return groupItemsItemWith(type,
                            wrapperOf(entry.customDeity(), quorin::DnDDeity::actions{}.getDeityFrom(name),
                                      &UVLDeity::customDeity, &UVLDeity::deity),
                            &VLFeatureGroupItem::deity);
}

std::optional<VLFeatureGroupItem> monsterEntry(DnDFeatureGroupType type, const CustomPSelectionItem& entry) {
  VLFeatureGroupItem item{type};
  if (CustomPMonster* stored = entry.customMonster()) {
    // The three values are the custom flag, the built-in monster and the stored one; the flag
    // tells which of the other two is set.
    item.monster = std::make_shared<UVLMonster>(UVLMonster{true, std::nullopt, stored});
    return item;
  }
  const auto name = entryName(entry);
  // The look-up takes a plain string, so a nameless entry has to be stopped before the
  // dereference.
  const auto builtIn = name ? quorin::monster(*name) : std::nullopt;
  if (!builtIn) return std::nullopt;
  item.monster = std::make_shared<UVLMonster>(UVLMonster{false, builtIn, nullptr});
  return item;
}

// Stored and built-in tools both pass through here, which gives them one shape: equipment of type
// item. customItemContent relies on it when it reads the tool back through `equipment->item`.
UVLEquipment toolEquipment(UVLItem tool) {
  UVLEquipment equipment;
  equipment.type = quorin::DnDEquipmentType::item;
  equipment.item = std::move(tool);
  return equipment;
}

std::optional<VLFeatureGroupItem> groupItemsToolEntry(DnDFeatureGroupType type,
                                                      const CustomPSelectionItem& entry) {
  const auto name = entryName(entry);
  // A nameless entry skips the look-up but can still resolve, because wrapperOf takes the linked
  // tool when there is one.
  const auto builtIn = name ? quorin::DnDEquipment::actions{}.getEquipmentFrom(name) : std::nullopt;
  const auto tool = wrapperOf(entry.customTool(), builtIn, &UVLItem::customItem, &UVLItem::item);
  return groupItemsItemWith(type, tool ? std::optional(toolEquipment(*tool)) : std::nullopt,
                            &VLFeatureGroupItem::equipment);
}

std::optional<VLFeatureGroupItem> groupItemsSimpleEntry(DnDFeatureGroupType type,
                                                        const CustomPSelectionItem& entry) {
  const auto name = entryName(entry);
  // The name is the one requirement. Missing content becomes empty text, so "Black" with "Acid"
  // reads "Black: Acid" and without content just "Black".
  if (!name) return std::nullopt;
  VLFeatureGroupItem item{type};
  item.simple = quorin::VLSimpleSelectionGroupItem(*name, entry.content().value_or(""));
  return item;
}

// Gives kinds without entries a converter too, so items() can call the pointer without a null
// test.
std::optional<VLFeatureGroupItem> noEntry(DnDFeatureGroupType, const CustomPSelectionItem&) {
  return std::nullopt;
}

using EntryConverter = std::optional<VLFeatureGroupItem> (*)(DnDFeatureGroupType,
                                                             const CustomPSelectionItem&);

// Every entry of a group shares the group's kind, so items() picks the converter once and uses it
// for the whole list. With no default label, a compiler can warn when a new kind is not handled.
EntryConverter entryConverter(DnDFeatureGroupType type) {
  switch (type.value()) {
  case GroupItemsKind::custom:
    return customEntry;
  case GroupItemsKind::fightingStyle:
  case GroupItemsKind::metamagicAugment:
  case GroupItemsKind::pactBoon:
    return featureEntry;
  case GroupItemsKind::feat:
    return featEntry;
  case GroupItemsKind::eldritchInvocation:
    return invocationEntry;
  case GroupItemsKind::terrain:
    return terrainEntry;
  case GroupItemsKind::favoredEnemy:
    return favoredEnemyEntry;
  case GroupItemsKind::language:
    return languageEntry;
  case GroupItemsKind::monster:
    return monsterEntry;
  case GroupItemsKind::toolProficiency:
    return groupItemsToolEntry;
  case GroupItemsKind::simple:
    return groupItemsSimpleEntry;
  case GroupItemsKind::deity:
    return deityEntry;
  // A stored group of one of these kinds lists no items, even when it has entries.
  case GroupItemsKind::spell:
  case GroupItemsKind::abilityScore:
  case GroupItemsKind::skillProficiency:
  case GroupItemsKind::skillHalfProficiency:
  case GroupItemsKind::skillExpertise:
  case GroupItemsKind::variant:
  case GroupItemsKind::freeFeature:
  case GroupItemsKind::savingThrowProficiency:
    return noEntry;
  }
  // Reached only by a value outside the listed cases; the caller still gets a function it can
  // call.
  return noEntry;
}

// Built-in options: every option must be of the kind's element type, or the group has no items.

template <typename Option, typename Make>
std::vector<VLFeatureGroupItem> optionItems(const std::vector<quorin::DnDSelectionGroupOption>& options,
                                            Make make) {
  std::vector<VLFeatureGroupItem> items;
  for (const auto& option : options) {
    const Option* value = std::get_if<Option>(&option);
    // One option of another type throws away the items made so far, so the result has one item for
    // each option or none at all. Two features followed by a monster give an empty list.
    if (!value) return {};
    items.push_back(make(*value));
  }
  return items;
}

std::vector<VLFeatureGroupItem> builtInItems(DnDFeatureGroupType type,
                                             const std::vector<quorin::DnDSelectionGroupOption>& options) {
  // The outer call fixes the feature type and the inner lambda runs once per option. Both capture
  // by value, so the inner one can outlive the outer call.
  const auto featureOfKind = [type](DnDFeatureType kind) {
    return [type, kind](DnDFeatures feature) {
      return withContainer(type, groupItemsBuiltInFeature(feature, kind));
    };
  };
  switch (type.value()) {
  case GroupItemsKind::custom:
    // A custom group may mix feature types, so the type is derived from each feature instead of
    // being fixed for the group.
    return optionItems<DnDFeatures>(options, [type](DnDFeatures feature) {
      return withContainer(type, groupItemsBuiltInFeature(feature, builtInFeatureType(feature)));
    });
  case GroupItemsKind::fightingStyle:
    return optionItems<DnDFeatures>(options, featureOfKind(DnDFeatureType::fightingStyle));
  case GroupItemsKind::metamagicAugment:
    return optionItems<DnDFeatures>(options, featureOfKind(DnDFeatureType::metamagicAugment));
  case GroupItemsKind::pactBoon:
    return optionItems<DnDFeatures>(options, featureOfKind(DnDFeatureType::pactBoon));
  case GroupItemsKind::favoredEnemy:
    return optionItems<quorin::DnDFavoredEnemies>(options, [type](quorin::DnDFavoredEnemies enemy) {
      VLFeatureGroupItem item{type};
      item.favoredEnemy = enemy;
      return item;
    });
  case GroupItemsKind::monster:
    return optionItems<quorin::DnDMonster>(options, [type](quorin::DnDMonster monster) {
      VLFeatureGroupItem item{type};
      item.monster = std::make_shared<UVLMonster>(UVLMonster{false, monster, nullptr});
      return item;
    });
  case GroupItemsKind::toolProficiency:
    // The option is wrapped as an item first, so that it takes the same route through
    // toolEquipment as a stored tool.
    return optionItems<quorin::DnDEquipment>(options, [type](quorin::DnDEquipment equipment) {
      VLFeatureGroupItem item{type};
      UVLItem tool;
      tool.item = equipment;
      item.equipment = toolEquipment(std::move(tool));
      return item;
    });
  case GroupItemsKind::simple:
    return optionItems<quorin::VLSimpleSelectionGroupItem>(
        options, [type](const quorin::VLSimpleSelectionGroupItem& simple) {
          VLFeatureGroupItem item{type};
          item.simple = simple;
          return item;
        });
  // Kinds whose element type no built-in option holds (feats, invocations, terrains, languages,
  // deities) and kinds without items.
  case GroupItemsKind::feat:
  case GroupItemsKind::eldritchInvocation:
  case GroupItemsKind::terrain:
  case GroupItemsKind::language:
  case GroupItemsKind::deity:
  case GroupItemsKind::spell:
  case GroupItemsKind::abilityScore:
  case GroupItemsKind::skillProficiency:
  case GroupItemsKind::skillHalfProficiency:
  case GroupItemsKind::skillExpertise:
  case GroupItemsKind::variant:
  case GroupItemsKind::freeFeature:
  case GroupItemsKind::savingThrowProficiency:
    return {};
  }
  return {};
}

// Must name the same kinds as the loop in customItemContent; a kind added in only one of the two
// places is never gathered.
bool hasStoredContentKind(DnDFeatureGroupType type) {
  return type == GroupItemsKind::custom || type == GroupItemsKind::eldritchInvocation ||
         type == GroupItemsKind::toolProficiency || type == GroupItemsKind::deity;
}

} // namespace

std::vector<VLFeatureGroupItem> UVLSelectionGroup::items() const {
  const auto type = groupType();
  // Without a kind there is no converter to choose, so a stored group with entries but an unknown
  // type text gives no items.
  if (!type) return {};
  if (!isCustom)
    return selectionGroup ? builtInItems(*type, selectionGroup->options())
                          : std::vector<VLFeatureGroupItem>{};
  std::vector<VLFeatureGroupItem> items;
  const EntryConverter convertEntry = entryConverter(*type);
  // The order is kept and an entry that does not resolve leaves no gap, so the result can be
  // shorter than customItems().
  for (const CustomPSelectionItem* entry : customItems())
    if (auto item = convertEntry(*type, *entry)) items.push_back(std::move(*item));
  return items;
}

std::optional<SelectionGroupContent> UVLSelectionGroup::customItemContent() const {
  const auto type = groupType();
  // Testing the kind first spares other groups the conversion, and with it the log lines that
  // failed fighting styles would write.
  if (!isCustom || !type || !hasStoredContentKind(*type)) return std::nullopt;
  SelectionGroupContent content;
  for (const VLFeatureGroupItem& item : items()) {
    // The container may be null after a failed conversion, and built-in features have no stored
    // one, so both steps are tested before the pointer is taken.
    if (item.type == GroupItemsKind::custom && item.feature && item.feature->customFeature)
      content.features.push_back(item.feature->customFeature);
    if (item.type == GroupItemsKind::eldritchInvocation && item.eldritchInvocation &&
        item.eldritchInvocation->customInvocation)
      content.invocations.push_back(item.eldritchInvocation->customInvocation);
    if (item.type == GroupItemsKind::toolProficiency && item.equipment && item.equipment->item &&
        item.equipment->item->customItem)
      content.items.push_back(item.equipment->item->customItem);
    // A deity entry that only kept its name has its payload in `simple` and is passed over here.
    if (item.type == GroupItemsKind::deity && item.deity && item.deity->customDeity)
      content.deities.push_back(item.deity->customDeity);
  }
  // Four empty lists become none, so a caller who gets a value can count on at least one stored
  // object.
  if (content.features.empty() && content.invocations.empty() && content.items.empty() &&
      content.deities.empty())
    return std::nullopt;
  return content;
}

} // namespace velmora
