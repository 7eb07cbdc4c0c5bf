#pragma once

// The steps every writer of home-made content shares. A writer first checks every number against
// its stored width (`WriteCheck`), so that a refused write changes nothing; then it stores the tags
// (`prepareTags` creates the unknown ones before the entity is touched), writes the entity, replaces
// its source and saves once at the end (`finishWrite`). Every store change of the write reports to
// the same `WriteCheck`: after the numbers were checked only a store that cannot read a relationship
// refuses one, and then the write is refused as a whole and nothing of it is saved.

#include "app/store/stored_dice.h"
#include "app/store/velmora_model.h"
#include "app/universal/features/uvl_feature_container.h"
#include "app/universal/languages/uvl_language.h"
#include "app/universal/stored/stored_source.h"
#include "framework/models/vl_dice.h"
#include "framework/models/vl_dice_roll.h"
#include "framework/models/vl_source.h"
#include "framework/rules/dnd_tags.h"
#include "platform/foundation/expected.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorin {
class VLSpellTable;
}

namespace velmora {

/// Collects the first refusal of one write: a number that does not fit its stored field, checked
/// before anything changes, or a store change the store refused.
class WriteCheck {
public:
  /// A number the record's kind gives a range (a spell's level): outside it the write is refused,
  /// naming the field, as a number too wide for its field is.
  WriteCheck& range(std::string_view field, std::int64_t value, std::int64_t lowest, std::int64_t highest);
  /// A decimal number the kind gives a range (a challenge rating); one not finite is outside it.
  WriteCheck& decimal(std::string_view field, double value, std::int64_t lowest, std::int64_t highest);
  /// A count (how many skills, dice, coins) in a 16-bit field: 0 up to the field's largest.
  WriteCheck& count(std::string_view field, std::int64_t value);
  WriteCheck& int16(std::string_view field, std::int64_t value);
  /// An absent value is stored as a marker and always fits.
  WriteCheck& optionalInt16(std::string_view field, std::optional<std::int64_t> value);
  WriteCheck& int32(std::string_view field, std::int64_t value);
  /// Count, faces (both counts) and base of the dice.
  WriteCheck& dice(std::string_view field, const quorin::VLDice& dice);
  /// The dice and every level and colour number the roll keeps.
  WriteCheck& diceRoll(std::string_view field, const quorin::VLDiceRoll& roll);
  /// The source's page is a page number (0 for none) in its 16-bit field; no source always fits.
  WriteCheck& source(const quorin::VLSource* source);
  /// Every row's cantrips, spells known and slots are counts, and its level fits its field; each is
  /// named by the row's key in a content file ("spellTable.three.cantrips"). No table always fits.
  WriteCheck& spellTable(const quorin::VLSpellTable* table);

  /// Keeps the result of one store change of the write.
  WriteCheck& stored(platform::foundation::Status status);

  bool ok() const { return !refusal_; }
  /// The first refusal (naming the field that did not fit), or success.
  platform::foundation::Status status() const;

private:
  std::optional<platform::foundation::Error> refusal_;
};

/// The given tag names without the kind's own type tag, in their order; every kept name that is no
/// known tag becomes a stored tag now. Gives the text to store in `tags`.
std::string prepareTags(const std::optional<std::vector<std::string>>& names, quorin::DnDTags kindTag);

/// Text without white space and line breaks at both ends.
std::string trimmedText(std::string_view text);
/// The same, trimmed in its own buffer: a long text (a name from a file) is not copied.
std::string trimmedText(std::string&& text);

/// A new reference to a built-in item: its display name, raw value and kind word.
QuorinObject* makeReference(const std::string& displayName, const std::string& rawValue,
                            std::string_view type);
/// Deletes every record of the list from the view context.
template <class Record>
void deleteAll(const std::vector<Record*>& records, WriteCheck& check);
/// Deletes the record when there is one.
void deleteRecord(platform::store::ManagedObject* record, WriteCheck& check);

/// One dice record per roll in place of the owner's old ones (a spell's, weapon's or item's);
/// callers check the numbers first.
template <class Owner>
void setStoredDamageDice(const std::vector<std::shared_ptr<quorin::VLDiceRoll>>& rolls, Owner& owner,
                         WriteCheck& check);

/// The owner's feature links replaced: home-made features unlinked and linked again, references to
/// built-in features deleted and made again as "feature"; containers without their feature are
/// skipped.
template <class Owner>
struct FeatureLinks {
  std::vector<CustomPFeature*> (Owner::*linked)() const;
  platform::foundation::Status (Owner::*unlink)(CustomPFeature*);
  platform::foundation::Status (Owner::*link)(CustomPFeature*);
  std::vector<QuorinObject*> (Owner::*references)() const;
  platform::foundation::Status (Owner::*addReference)(QuorinObject*);
};
template <class Owner>
void replaceFeatureLinks(Owner& owner, const UVLFeatureContainerList& features, FeatureLinks<Owner> links,
                         WriteCheck& check);
/// The links of an owner whose list is its `features` (a class, subclass, race or subrace).
template <class Owner>
FeatureLinks<Owner> ownFeatureLinks() {
  return {&Owner::features, &Owner::removeFromFeatures, &Owner::addToFeatures, &Owner::stdFeatures,
          &Owner::addToStdFeatures};
}

/// The replacement `replaceFeatureLinks` makes, a few links at a time: a file's record may list
/// thousands of features, too many to link in one turn. Each change is one link: a stored feature
/// unlinked, a reference deleted, then a feature of the list linked or referenced, in that order.
/// What it undoes is read when it is made.
template <class Owner>
class FeatureRelinking {
public:
  FeatureRelinking(Owner& owner, UVLFeatureContainerList features, FeatureLinks<Owner> links)
      : owner_(&owner), links_(links), unlinked_((owner.*links.linked)()),
        references_((owner.*links.references)()), features_(std::move(features)) {}

  /// How many changes it makes in all.
  std::size_t size() const { return unlinked_.size() + references_.size() + features_.size(); }
  /// Makes the next `most` changes, fewer at the end.
  void relink(std::size_t most, WriteCheck& check);

private:
  Owner* owner_;
  FeatureLinks<Owner> links_;
  std::vector<CustomPFeature*> unlinked_;
  std::vector<QuorinObject*> references_;
  UVLFeatureContainerList features_;
  std::size_t made_ = 0;
};

/// The owner's language links replaced (a class's or a race's): home-made languages unlinked and
/// linked again, references to built-in languages deleted and made again as "language".
template <class Owner>
void replaceLanguageLinks(Owner& owner, const std::vector<UVLLanguage>& languages, WriteCheck& check);

/// Saves the view context once, unless a store change of the write was refused: then nothing is
/// saved and the refusal is the result. A failed save keeps the changes for a later save and is
/// refused here too, so that the caller never takes it for a stored write.
template <class Entity>
platform::foundation::Expected<Entity*> finishWrite(Entity* entity, const WriteCheck& check);

/// The previous entity, or a new one in the view context.
template <class Entity>
Entity* entityToWrite(Entity* previous);

/// Deletes the entity's source record and attaches a new one made from `source` (none when absent);
/// a record that holds `source` already is kept.
template <class Entity>
void replaceSource(Entity& entity, const quorin::VLSource* source, WriteCheck& check);

// Definitions of the templates.

platform::store::ObjectContext& writerContext();
VLCDSource* makeSourceRecord(const quorin::VLSource& source);
/// The store's reason when the save fails.
platform::foundation::Status saveWrite();
platform::foundation::Error unsavedWrite(std::string_view entityName);

template <class Record>
void deleteAll(const std::vector<Record*>& records, WriteCheck& check) {
  for (Record* record : records)
    check.stored(writerContext().deleteObject(record));
}

template <class Owner>
void setStoredDamageDice(const std::vector<std::shared_ptr<quorin::VLDiceRoll>>& rolls, Owner& owner,
                         WriteCheck& check) {
  deleteAll(owner.damageDice(), check);
  for (const auto& roll : rolls)
    if (roll && roll->dice) check.stored(owner.addToDamageDice(createCDDice(*roll)));
}

template <class Owner>
void replaceFeatureLinks(Owner& owner, const UVLFeatureContainerList& features, FeatureLinks<Owner> links,
                         WriteCheck& check) {
  FeatureRelinking<Owner> relinking(owner, features, links);
  relinking.relink(relinking.size(), check);
}

template <class Owner>
void FeatureRelinking<Owner>::relink(std::size_t most, WriteCheck& check) {
  for (const std::size_t end = std::min(size(), made_ + most); made_ < end; ++made_) {
    if (made_ < unlinked_.size()) {
      check.stored((owner_->*links_.unlink)(unlinked_[made_]));
      continue;
    }
    if (const std::size_t reference = made_ - unlinked_.size(); reference < references_.size()) {
      check.stored(writerContext().deleteObject(references_[reference]));
      continue;
    }
    const auto& container = features_[made_ - unlinked_.size() - references_.size()];
    if (!container) continue;
    if (container->isCustom && container->customFeature) {
      check.stored((owner_->*links_.link)(container->customFeature));
    } else if (!container->isCustom && container->feature) {
      check.stored((owner_->*links_.addReference)(
          makeReference(container->feature->proper(), container->feature->rawValue(), "feature")));
    }
  }
}

template <class Owner>
void replaceLanguageLinks(Owner& owner, const std::vector<UVLLanguage>& languages, WriteCheck& check) {
  for (CustomPLanguage* linked : owner.customLanguages())
    check.stored(owner.removeFromCustomLanguages(linked));
  deleteAll(owner.stdLanguages(), check);
  for (const UVLLanguage& language : languages) {
    if (language.isCustom && language.customLanguage) {
      check.stored(owner.addToCustomLanguages(language.customLanguage));
    } else if (!language.isCustom && language.language) {
      check.stored(owner.addToStdLanguages(makeReference(
          language.language->proper(), std::string(language.language->rawValue()), "language")));
    }
  }
}

template <class Entity>
platform::foundation::Expected<Entity*> finishWrite(Entity* entity, const WriteCheck& check) {
  if (!check.ok()) return check.status().error();
  // The creator that asked for the write names the kind; the store says why.
  if (auto saved = saveWrite(); !saved) return std::move(saved).error();
  return entity;
}

template <class Entity>
Entity* entityToWrite(Entity* previous) {
  return previous ? previous : writerContext().template insert<Entity>();
}

template <class Entity>
void replaceSource(Entity& entity, const quorin::VLSource* source, WriteCheck& check) {
  // An update that changes nothing writes nothing: a new record would rewrite the entity's row.
  if (source && entity.source() && holdsSource(*entity.source(), *source)) return;
  deleteRecord(entity.source(), check);
  check.stored(entity.setSource(source ? makeSourceRecord(*source) : nullptr));
}

} // namespace velmora
