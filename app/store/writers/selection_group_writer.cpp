#include "app/store/writers/selection_group_writer.h"

#include "app/store/writers/content_writer.h"
#include "app/universal/features/uvl_feature_container.h"
#include "app/universal/monsters/uvl_monster.h"

namespace velmora {

using platform::foundation::Expected;
using quorin::DnDTags;

namespace {

// The feature slot an item's kind uses.
const std::shared_ptr<UVLFeatureContainer>& featureOf(const VLFeatureGroupItem& item) {
  using quorin::DnDFeatureGroupType;
  if (item.type == DnDFeatureGroupType(DnDFeatureGroupType::pactBoon)) return item.pactBoon;
  if (item.type == DnDFeatureGroupType(DnDFeatureGroupType::metamagicAugment)) return item.metamagicAugment;
  if (item.type == DnDFeatureGroupType(DnDFeatureGroupType::fightingStyle)) return item.fightingStyle;
  return item.feature;
}

// Links the stored content the item stands for; true when it stands for home-made content.
bool linkStoredContent(const VLFeatureGroupItem& item, CustomPSelectionItem& entry) {
  if (const auto& feature = featureOf(item); feature && feature->isCustom) {
    entry.setCustomFeature(feature->customFeature);
    return true;
  }
  if (item.eldritchInvocation && item.eldritchInvocation->isCustom) {
    entry.setCustomInvocation(item.eldritchInvocation->customInvocation);
    return true;
  }
  if (item.language && item.language->isCustom) {
    entry.setCustomLanguage(item.language->customLanguage);
    return true;
  }
  if (item.monster && item.monster->isCustom) {
    entry.setCustomMonster(item.monster->customMonster);
    return true;
  }
  if (item.equipment && item.equipment->item && item.equipment->item->isCustom) {
    entry.setCustomTool(item.equipment->item->customItem);
    return true;
  }
  if (item.deity && item.deity->isCustom) {
    entry.setCustomDeity(item.deity->customDeity);
    return true;
  }
  // A home-made deity this device does not have, kept by name: marked home-made so that the reader
  // keeps it rather than looking for a built-in deity of that name.
  if (item.type == quorin::DnDFeatureGroupType(quorin::DnDFeatureGroupType::deity) && !item.deity &&
      item.simple)
    return true;
  return item.spell && item.spell->isCustom;
}

} // namespace

Expected<CustomPSelectionGroup*> mastermind(CustomPSelectionGroup* previous,
                                            const SelectionGroupValues& values) {
  if (auto refused = WriteCheck().source(values.source).status(); !refused) return std::move(refused).error();
  const std::string tags = prepareTags(values.tagNames, DnDTags::typeSelectionGroup);

  CustomPSelectionGroup* group = entityToWrite(previous);
  group->setName(trimmedText(values.name));
  group->setIsEditing(false);
  group->setAdditionalInformation(trimmedText(values.additionalInformation));
  group->setType(trimmedText(values.groupType));
  setStoredItems(values.items, *group);
  group->setTags(tags);
  replaceSource(*group, values.source);
  return finishWrite(group);
}

void setStoredItems(const std::vector<VLFeatureGroupItem>& items, CustomPSelectionGroup& group) {
  deleteAll(group.items());
  for (const VLFeatureGroupItem& item : items) {
    auto* entry = writerContext().insert<CustomPSelectionItem>();
    entry->setName(item.simple ? item.simple->name : item.name());
    entry->setContent(item.simple ? item.simple->content : std::string());
    entry->setType(std::string(item.type.rawValue()));
    entry->setIsCustom(linkStoredContent(item, *entry));
    entry->setGroup(&group);
  }
}

} // namespace velmora
