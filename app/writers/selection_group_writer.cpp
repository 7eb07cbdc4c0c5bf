/*
 * Stores a selection group together with its items. The source is checked before any entity is
 * touched; then the group is filled, its item entries are rebuilt from the given list, and
 * `finishWrite` turns the collected results into the answer. Each entry records a name, a type and
 * a home-made mark, with a link to the stored content where there is one to set.
 */
#include "app/writers/selection_group_writer.h"

#include "app/universal/features/uvl_feature_container.h"
#include "app/universal/monsters/uvl_monster.h"
#include "app/writers/content_writer.h"

namespace velmora {

using platform::foundation::Expected;
using quorin::DnDTags;

namespace {

// The feature slot an item's kind uses.
const std::shared_ptr<UVLFeatureContainer>& featureOf(const VLFeatureGroupItem& item) {
  using quorin::DnDFeatureGroupType;
  // Three kinds keep their feature in a slot of their own. Other kinds fall through to `feature`,
  // which may be empty, as for a language item; the caller tests for that.
  if (item.type == DnDFeatureGroupType(DnDFeatureGroupType::pactBoon)) return item.pactBoon;
  if (item.type == DnDFeatureGroupType(DnDFeatureGroupType::metamagicAugment)) return item.metamagicAugment;
  if (item.type == DnDFeatureGroupType(DnDFeatureGroupType::fightingStyle)) return item.fightingStyle;
  return item.feature;
}

// Links the stored content the item stands for; true when it stands for home-made content.
bool linkStoredContent(const VLFeatureGroupItem& item, CustomPSelectionItem& entry, WriteCheck& check) {
  // The first home-made content found decides, and the slots after it are not looked at.
  if (const auto& feature = featureOf(item); feature && feature->isCustom) {
    check.stored(entry.setCustomFeature(feature->customFeature));
    return true;
  }
  if (item.eldritchInvocation && item.eldritchInvocation->isCustom) {
    check.stored(entry.setCustomInvocation(item.eldritchInvocation->customInvocation));
    return true;
  }
  if (item.language && item.language->isCustom) {
    check.stored(entry.setCustomLanguage(item.language->customLanguage));
    return true;
  }
  if (item.monster && item.monster->isCustom) {
    check.stored(entry.setCustomMonster(item.monster->customMonster));
    return true;
  }
  // Equipment is nested: both the equipment and the item inside it must be present before the mark
  // can be read.
  if (item.equipment && item.equipment->item && item.equipment->item->isCustom) {
    check.stored(entry.setCustomTool(item.equipment->item->customItem));
    return true;
  }
  if (item.deity && item.deity->isCustom) {
    check.stored(entry.setCustomDeity(item.deity->customDeity));
    return true;
  }
  // A home-made deity this device does not have, kept by name: marked home-made so that the reader
  // keeps it rather than looking for a built-in deity of that name.
  if (item.type == quorin::DnDFeatureGroupType(quorin::DnDFeatureGroupType::deity) && !item.deity &&
      item.simple)
    return true;
  // A home-made spell is marked but gets no link, so its entry refers to it by name. Built-in
  // content also ends here, with false.
  return item.spell && item.spell->isCustom;
}

} // namespace

Expected<CustomPSelectionGroup*> mastermind(CustomPSelectionGroup* previous,
                                            const SelectionGroupValues& values) {
  // Refusing here, ahead of `entityToWrite`, means that a bad source neither creates a group nor
  // changes the previous one.
  if (auto refused = WriteCheck().source(values.source).status(); !refused) return std::move(refused).error();
  const std::string tags = prepareTags(values.tagNames, DnDTags::typeSelectionGroup);

  WriteCheck check;
  CustomPSelectionGroup* group = entityToWrite(previous);
  check.stored(group->setName(trimmedText(values.name)));
  check.stored(group->setIsEditing(false));
  check.stored(group->setAdditionalInformation(trimmedText(values.additionalInformation)));
  check.stored(group->setType(trimmedText(values.groupType)));
  // The group entity must exist by now, because each new entry is pointed at it.
  setStoredItems(values.items, *group, check);
  check.stored(group->setTags(tags));
  replaceSource(*group, values.source, check);
  return finishWrite(group, check);
}

void setStoredItems(const std::vector<VLFeatureGroupItem>& items, CustomPSelectionGroup& group,
                    WriteCheck& check) {
  // Removes the old entries themselves, not the content they link to: a language that an entry
  // stood for stays in the store.
  deleteAll(group.items(), check);
  for (const VLFeatureGroupItem& item : items) {
    auto* entry = writerContext().insert<CustomPSelectionItem>();
    // A plain item brings its own name and content. Anything else is stored under the name of what
    // it stands for, with empty content.
    check.stored(entry->setName(item.simple ? item.simple->name : item.name()));
    check.stored(entry->setContent(item.simple ? item.simple->content : std::string()));
    check.stored(entry->setType(std::string(item.type.rawValue())));
    // The argument does two jobs: it sets the link on the entry and returns the mark, so link and
    // mark come from the same decision.
    check.stored(entry->setIsCustom(linkStoredContent(item, *entry, check)));
    check.stored(entry->setGroup(&group));
  }
}

} // namespace velmora
