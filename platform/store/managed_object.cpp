/*
 * Reads and writes one stored object by property index. A value on its way in passes conversion,
 * the checks of kind and range and, for text, normalisation, and ends in keepColumnValue, the one
 * place here that writes into `columns_` and tells the context of it. Relationship calls screen
 * their arguments and leave the loading and linking to the context. A deleted object has no
 * columns left, so it is turned away before they are touched: reads answer the model's default or
 * nothing, and writes report success without effect.
 */
#include "platform/store/managed_object.h"

#include "platform/foundation/assert.h"
#include "platform/foundation/decimal_text.h"
#include "platform/foundation/log.h"
#include "platform/foundation/text.h"
#include "platform/store/object_context.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <type_traits>

namespace platform::store {

SqlValue ManagedObject::columnValue(std::size_t property) const {
  // An index outside the entity answers an empty value instead of reading past the end of the
  // columns.
  if (!foundation::check(property < entity_->properties.size(),
                         "columnValue of a property the entity does not have"))
    return {};
  if (deleted_) return entity_->properties[property].description.defaultValue;
  return columns_[property].sqlValue();
}

std::optional<std::string_view> ManagedObject::textView(std::size_t property) const {
  // A bad index, a deleted object and a missing text all give the same answer, so a caller cannot
  // tell them apart.
  if (deleted_ ||
      !foundation::check(property < entity_->properties.size(), "a text the entity does not have"))
    return std::nullopt;
  return columns_[property].text();
}

namespace {

bool fits(const IntegerRange& range, const SqlValue& value) {
  // Only whole numbers are measured. Null and every other kind pass, because setColumnValue has
  // settled the kind before it asks for the range.
  const auto* integer = std::get_if<std::int64_t>(&value);
  return !integer || (*integer >= range.lowest && *integer <= range.highest);
}

// Booleans count as whole numbers, so 1.0 set on one becomes the integer 1.
bool isWholeNumberType(AttributeType type) {
  return type == AttributeType::boolean || type == AttributeType::int16 || type == AttributeType::int32 ||
         type == AttributeType::int64;
}

/// A real number without a fraction, for a whole-number attribute, becomes the whole number; every
/// other value stays as it is. In place: a setter's value is not moved about on its way in.
void makeWholeNumber(AttributeType type, SqlValue& value) {
  const auto* real = std::get_if<double>(&value);
  // 2^63 is exact as a double, but the highest 64-bit integer, 2^63 - 1, is not. So the bound is
  // exclusive above and inclusive below, where -2^63 itself fits.
  constexpr double kTwoToThe63 = 9223372036854775808.0;
  // 3.0 passes and becomes 3. 3.5 stays real because its trunc is 3, NaN because it equals
  // nothing, and infinity because the bounds stop it. Without the bounds the cast below would be
  // undefined for reals too large for 64 bits.
  if (!isWholeNumberType(type) || !real || std::trunc(*real) != *real || *real >= kTwoToThe63 ||
      *real < -kTwoToThe63)
    return;
  value = static_cast<std::int64_t>(*real);
}

/// Equal values, real numbers compared bit for bit: -0.0 is a change from 0.0, and NaN is no
/// change from the same NaN.
bool sameValue(const StoredValue& stored, const StoredValue& value) {
  const auto storedReal = stored.real();
  const auto real = value.real();
  if (storedReal && real)
    return std::bit_cast<std::uint64_t>(*storedReal) == std::bit_cast<std::uint64_t>(*real);
  return stored == value;
}

// The subject of a refusal's message. Numbers are spelled out; of a text or data only the kind is
// told, so its content reaches neither the error nor the log.
std::string valueText(const SqlValue& value) {
  if (const auto* integer = std::get_if<std::int64_t>(&value)) return "The value " + std::to_string(*integer);
  if (const auto* real = std::get_if<double>(&value)) return "The value " + foundation::decimalText(*real);
  if (std::holds_alternative<std::string>(value)) return "A text";
  return "A value of data";
}

} // namespace

foundation::Status ManagedObject::setColumnValue(std::size_t property, SqlValue value) {
  if (deleted_) return {};
  // at() throws std::out_of_range for an index the entity does not have, unlike the reads above,
  // which answer an empty value.
  const PropertyDescription& description = entity_->properties.at(property).description;
  if (!foundation::check(description.isAttribute(), "setColumnValue on a relationship")) return {};
  const AttributeType type = description.attributeType;
  // Must come before the checks: 40000.0 for a 16-bit attribute becomes 40000 here and is then
  // refused for its range, not for being a real number.
  makeWholeNumber(type, value);
  std::string refusal;
  auto range = narrowRange(type);
  if (!acceptsKind(type, value)) {
    refusal = expectedKind(type);
  } else if (range && !fits(*range, value)) {
    refusal = std::to_string(range->lowest) + " to " + std::to_string(range->highest);
  }
  // An empty refusal means the value was accepted. A refused one returns here, before the stored
  // value or the context is touched.
  if (!refusal.empty()) {
    foundation::Error error{valueText(value) + " does not fit the " + entity_->name + "'s \"" +
                            description.name + "\" (" + refusal + ")"};
    foundation::log(error.message);
    return error;
  }
  // Normalised before the comparison in keepColumnValue, so that setting "e" with a combining
  // accent over a stored "é" is no change. Text held by other attribute types keeps its own form.
  if (auto* text = std::get_if<std::string>(&value);
      text && type == AttributeType::string && !foundation::isAscii(*text)) // ASCII is its own NFC form
    *text = foundation::nfc(*text);
  return keepColumnValue(property, StoredValue(value));
}

foundation::Status ManagedObject::setText(std::size_t property, const std::optional<std::string>& text) {
  // The general path ignores a deleted object and handles a missing text, which has no characters
  // to normalise.
  if (deleted_ || !text) return setColumnValue(property, attribute_types::String::write(text));
  const PropertyDescription& description = entity_->properties.at(property).description;
  // A property that is no text attribute also takes the general path, which holds the checks and
  // words the refusal.
  if (!description.isAttribute() || description.attributeType != AttributeType::string)
    return setColumnValue(property, attribute_types::String::write(text));
  // Kept straight from the setter's text: a long text (a name from a file) is copied once, and
  // plain ASCII is its own NFC form.
  if (foundation::isAscii(*text)) return keepColumnValue(property, StoredValue::ofText(*text));
  return keepColumnValue(property, StoredValue::ofText(foundation::nfc(*text)));
}

foundation::Status ManagedObject::keepColumnValue(std::size_t property, StoredValue kept) {
  StoredValue& stored = columns_[property];
  // Setting an equal value ends here: no save is settled and the column is not marked, so it adds
  // nothing to the next save.
  if (sameValue(stored, kept)) return {};
  context_->settleSave();
  // Asked before the first change, so a refusal leaves both the value and the context's record of
  // changes as they were.
  if (foundation::Status refused = context_->refusedForSeparateWork(this, property); !refused) {
    foundation::log(refused.error().message);
    return refused;
  }
  // The context hears of the change while the old value is still in place, and learns which column
  // changed only once the new one is kept. Keep this order.
  context_->willChange(*this);
  stored = std::move(kept);
  context_->markColumnChanged(*this, property);
  return {};
}

// Each tag turns a stored value into its own C++ type. A bad index reads as an empty value, in
// whatever way the tag presents one.
template <class Tag>
typename Tag::Value ManagedObject::attribute(std::size_t property) const {
  // Read where the value lies, not from a copy: lists read the names and numbers of thousands.
  if (!foundation::check(property < entity_->properties.size(), "an attribute the entity does not have"))
    return Tag::read(SqlValue{});
  if (deleted_) return Tag::read(entity_->properties[property].description.defaultValue);
  return Tag::read(columns_[property]);
}

template <class Tag>
foundation::Status ManagedObject::setAttribute(std::size_t property, const typename Tag::Input& value) {
  if constexpr (std::is_same_v<Tag, attribute_types::String>) return setText(property, value);
  return setColumnValue(property, Tag::write(value));
}

// The templates are defined in this file only, so other files link against the instances listed
// here. A new tag needs its line below, or its accessors compile but fail to link.
#define VELMORA_INSTANTIATE_ATTRIBUTE_ACCESS(Tag)                                                            \
  template attribute_types::Tag::Value ManagedObject::attribute<attribute_types::Tag>(std::size_t) const;    \
  template foundation::Status ManagedObject::setAttribute<attribute_types::Tag>(                             \
      std::size_t, const attribute_types::Tag::Input&);
VELMORA_INSTANTIATE_ATTRIBUTE_ACCESS(String)
VELMORA_INSTANTIATE_ATTRIBUTE_ACCESS(Bool)
VELMORA_INSTANTIATE_ATTRIBUTE_ACCESS(Int16)
VELMORA_INSTANTIATE_ATTRIBUTE_ACCESS(Int32)
VELMORA_INSTANTIATE_ATTRIBUTE_ACCESS(Int64)
VELMORA_INSTANTIATE_ATTRIBUTE_ACCESS(Double)
VELMORA_INSTANTIATE_ATTRIBUTE_ACCESS(Date)
VELMORA_INSTANTIATE_ATTRIBUTE_ACCESS(Data)
VELMORA_INSTANTIATE_ATTRIBUTE_ACCESS(RichText)
#undef VELMORA_INSTANTIATE_ATTRIBUTE_ACCESS

ManagedObject* ManagedObject::toOne(std::size_t property) const {
  if (deleted_) return nullptr;
  if (!foundation::check(entity_->properties.at(property).description.isToOne(),
                         "toOne on another kind of property"))
    return nullptr;
  // Two layers: the outer result tells whether the relationship could be read, the pointer inside
  // may still be null for no related object.
  auto related = context_->relatedObject(*this, property);
  if (related) return *related;
  foundation::log(related.error().message);
  return nullptr;
}

foundation::Status ManagedObject::setToOne(std::size_t property, ManagedObject* destination) {
  // A null destination is let through to the context; a deleted one is ignored.
  if (deleted_ || (destination && destination->deleted_)) return {};
  if (!foundation::check(entity_->properties.at(property).description.isToOne(),
                         "setToOne on another kind of property"))
    return {};
  return context_->setToOne(*this, property, destination);
}

std::vector<ManagedObject*> ManagedObject::toMany(std::size_t property) const {
  if (deleted_) return {};
  if (!foundation::check(entity_->properties.at(property).description.isToMany(),
                         "toMany on another kind of property"))
    return {};
  // Reading may load the set into `toMany_` first, which changes the object behind a const call.
  // The answer is a copy, so callers may change the relationship while they walk it.
  auto members = context_->loadedMembers(const_cast<ManagedObject&>(*this), property);
  if (members) return (*members)->members;
  foundation::log(members.error().message);
  return {};
}

foundation::Status ManagedObject::addToMany(std::size_t property, ManagedObject* member) {
  if (deleted_ || !member || member->deleted_) return {};
  if (!foundation::check(entity_->properties.at(property).description.isToMany(),
                         "addToMany on another kind of property"))
    return {};
  return context_->addToMany(*this, property, *member);
}

foundation::Status ManagedObject::removeFromMany(std::size_t property, ManagedObject* member) {
  // An ignored call reports success, so the status alone does not show that a member was removed.
  if (deleted_ || !member || member->deleted_) return {};
  if (!foundation::check(entity_->properties.at(property).description.isToMany(),
                         "removeFromMany on another kind of property"))
    return {};
  return context_->removeFromMany(*this, property, *member);
}

foundation::Status ManagedObject::setToMany(std::size_t property,
                                            const std::vector<ManagedObject*>& members) {
  // Only the owner and the kind of property are screened here; the list goes to the context as
  // given.
  if (deleted_) return {};
  if (!foundation::check(entity_->properties.at(property).description.isToMany(),
                         "setToMany on another kind of property"))
    return {};
  return context_->setToMany(*this, property, members);
}

} // namespace platform::store
