/*
 * Holds the parts of the shared writing steps that do not depend on the entity's type: the number
 * checks, tag and text preparation, references, deletion and the save. `WriteCheck` keeps one
 * refusal for a whole write; its number checks run before any change, and afterwards it gathers
 * the results of the store changes. Insertions, deletions and the save all go through the view
 * context that `writerContext` returns, so changes made by separate helpers end up in the same
 * save.
 */
#include "app/writers/content_writer.h"

#include "app/store/core_data_stack.h"
#include "app/store/store_edit.h"
#include "app/universal/stored/stored_source.h"
#include "app/universal/tags/uvl_tag.h"
#include "framework/models/vl_spell_table.h"
#include "framework/support/text_helpers.h"
#include "platform/foundation/decimal_text.h"
#include "platform/foundation/text.h"

#include <array>
#include <limits>

namespace velmora {

using platform::foundation::Error;
using platform::foundation::Status;

namespace {

// The rows of a spell table and the spell levels of a row's slots, as a content file names them.
constexpr std::array<std::string_view, 20> kSpellTableRowKeys{
    "one",     "two",     "three",     "four",     "five",     "six",      "seven",
    "eight",   "nine",    "ten",       "eleven",   "twelve",   "thirteen", "fourteen",
    "fifteen", "sixteen", "seventeen", "eighteen", "nineteen", "twenty"};

} // namespace

WriteCheck& WriteCheck::int16(std::string_view field, std::int64_t value) {
  return range(field, value, std::numeric_limits<std::int16_t>::min(),
               std::numeric_limits<std::int16_t>::max());
}

WriteCheck& WriteCheck::optionalInt16(std::string_view field, std::optional<std::int64_t> value) {
  return value ? int16(field, *value) : *this;
}

WriteCheck& WriteCheck::int32(std::string_view field, std::int64_t value) {
  return range(field, value, std::numeric_limits<std::int32_t>::min(),
               std::numeric_limits<std::int32_t>::max());
}

// The parts are named under the field, so a roll called "damage" reports "damage.num". Number and
// type must not be negative; the base may be.
WriteCheck& WriteCheck::dice(std::string_view field, const quorin::VLDice& dice) {
  const std::string name(field);
  return count(name + ".num", dice.num)
      .count(name + ".type", dice.type)
      .optionalInt16(name + ".base", dice.base);
}

// A roll without dice still has its levels and colour checked. The dice use the same prefix, so
// "damage.type" and "damage.level" stand side by side.
WriteCheck& WriteCheck::diceRoll(std::string_view field, const quorin::VLDiceRoll& roll) {
  const std::string name(field);
  if (roll.dice) dice(field, *roll.dice);
  return optionalInt16(name + ".spellLevel", roll.spellLevel)
      .optionalInt16(name + ".level", roll.level)
      .optionalInt16(name + ".slotLevel", roll.slotLevel)
      .optionalInt16(name + ".classLevel", roll.classLevel)
      .optionalInt16(name + ".colorIndex", roll.colorIndex);
}

WriteCheck& WriteCheck::source(const quorin::VLSource* source) {
  if (source && source->page) return count("page", *source->page);
  return *this;
}

// Walks the rows by position and names each by it: the third row reports as "spellTable.three"
// whatever its `level` says. Absent cantrips, known spells or slots are passed over.
WriteCheck& WriteCheck::spellTable(const quorin::VLSpellTable* table) {
  if (table == nullptr) return *this;
  const auto rows = table->levels();
  // The second bound keeps the lookup of the row's word inside the twenty entries; rows after the
  // twentieth are not looked at.
  for (std::size_t index = 0; index < rows.size() && index < kSpellTableRowKeys.size(); ++index) {
    const quorin::VLSpellLevel& row = *rows[index];
    const std::string name = "spellTable." + std::string(kSpellTableRowKeys[index]);
    int16(name + ".level", row.level);
    if (row.cantrips) count(name + ".cantrips", *row.cantrips);
    if (row.known) count(name + ".known", *row.known);
    if (!row.slots) continue;
    // Slots borrow the same words as the rows, counted from the first: the slot at index 2 of the
    // fifth row is "spellTable.five.slots.three".
    const auto slots = row.slots->array();
    for (std::size_t level = 0; level < slots.size(); ++level)
      count(name + ".slots." + std::string(kSpellTableRowKeys[level]), slots[level]);
  }
  return *this;
}

// Both ends belong to the range. Once a refusal is held, later values are no longer compared, so
// the message names the first misfit in call order. For a count of 40000 in "hitDice" it gives the
// range 0 to 32767.
WriteCheck& WriteCheck::range(std::string_view field, std::int64_t value, std::int64_t lowest,
                              std::int64_t highest) {
  if (!refusal_ && (value < lowest || value > highest))
    refusal_ =
        Error{"The value " + std::to_string(value) + " does not fit the field \"" + std::string(field) +
              "\" (" + std::to_string(lowest) + " to " + std::to_string(highest) + "); nothing was saved."};
  return *this;
}

WriteCheck& WriteCheck::decimal(std::string_view field, double value, std::int64_t lowest,
                                std::int64_t highest) {
  // The test asks whether the value lies inside and negates that. A NaN fails both comparisons and
  // is therefore refused; asking whether it is below or above the range would let it through.
  if (!refusal_ && !(value >= static_cast<double>(lowest) && value <= static_cast<double>(highest)))
    refusal_ = Error{"The value " + platform::foundation::decimalText(value) + " does not fit the field \"" +
                     std::string(field) + "\" (" + std::to_string(lowest) + " to " + std::to_string(highest) +
                     "); nothing was saved."};
  return *this;
}

WriteCheck& WriteCheck::count(std::string_view field, std::int64_t value) {
  return range(field, value, 0, std::numeric_limits<std::int16_t>::max());
}

// Notes a failure without stopping the caller, whose later steps still run. After the first
// refusal further failures are dropped, so the message tells what went wrong first and not what
// followed from it.
WriteCheck& WriteCheck::stored(Status status) {
  if (!refusal_ && !status) refusal_ = std::move(status).error();
  return *this;
}

// Hands out a copy of the refusal, so the check can be asked again, as `finishWrite` does after
// the steps are done.
Status WriteCheck::status() const {
  if (refusal_) return *refusal_;
  return {};
}

// Absent names count as an empty list. The kind's tag is dropped by exact comparison: "Type:
// Class" and "Craft" leave "Craft". Duplicates are not removed.
std::string prepareTags(const std::optional<std::vector<std::string>>& names, quorin::DnDTags kindTag) {
  const std::string kindName = kindTag.proper();
  std::vector<std::string> kept;
  for (const std::string& name : names.value_or(std::vector<std::string>{}))
    if (name != kindName) kept.push_back(name);
  // Gets the filtered names, so the kind's own tag is never created as a home-made one.
  createMissingCustomTags(kept);
  return quorin::joinedText(kept, tagSeparator);
}

std::string trimmedText(std::string_view text) {
  return platform::foundation::trimmingWhitespaceAndNewlines(text);
}

// Chosen for temporaries and moved strings; a named string such as `values.description` goes to
// the overload above and keeps its white space.
std::string trimmedText(std::string&& text) {
  platform::foundation::trimWhitespaceAndNewlines(text);
  return std::move(text);
}

// The new record belongs to no owner yet: the caller must link it, as the feature and language
// replacements do with `addReference` and `addToStdLanguages`.
QuorinObject* makeReference(const std::string& displayName, const std::string& rawValue,
                            std::string_view type) {
  auto* reference = writerContext().insert<QuorinObject>();
  // Texts on a new record: nothing to refuse.
  platform::foundation::checkSucceeded(reference->setName(displayName), "a new reference's name");
  platform::foundation::checkSucceeded(reference->setRecoveryName(rawValue), "a new reference's raw value");
  platform::foundation::checkSucceeded(reference->setType(std::string(type)), "a new reference's kind");
  return reference;
}

// Accepts null so that callers can pass an owner's link without asking whether it is set.
void deleteRecord(platform::store::ManagedObject* record, WriteCheck& check) {
  if (record) check.stored(writerContext().deleteObject(record));
}

platform::store::ObjectContext& writerContext() {
  return CoreDataStack::persistentContainer().viewContext();
}

VLCDSource* makeSourceRecord(const quorin::VLSource& source) {
  return createCDSource(source);
}

platform::foundation::Status saveWrite() {
  // Inside an open edit (a record saved with its children) the write is part of that edit's one
  // save; on its own it saves now.
  StoreEdit edit("writing home-made content");
  // The three ways out keep a failed commit from passing as success: even when the edit gives no
  // reason, an error with a general text is returned.
  if (edit.commit()) return {};
  if (const auto& failure = edit.failure()) return *failure;
  return Error{"the store did not take the changes."};
}

Error unsavedWrite(std::string_view entityName) {
  return Error{"The " + std::string(entityName) +
               " could not be saved; the changes are kept for the next save."};
}

} // namespace velmora
