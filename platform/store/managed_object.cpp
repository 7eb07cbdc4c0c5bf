#include "platform/store/managed_object.h"

#include "platform/foundation/assert.h"
#include "platform/foundation/decimal_text.h"
#include "platform/foundation/log.h"
#include "platform/foundation/text.h"
#include "platform/store/object_context.h"

namespace platform::store {

const SqlValue& ManagedObject::columnValue(std::size_t property) const {
  static const SqlValue kNull;
  if (!foundation::check(property < entity_->properties.size(),
                         "columnValue of a property the entity does not have"))
    return kNull;
  if (deleted_) return entity_->properties[property].description.defaultValue;
  return columns_[property];
}

namespace {

bool fits(const IntegerRange& range, const SqlValue& value) {
  if (const auto* integer = std::get_if<std::int64_t>(&value))
    return *integer >= range.lowest && *integer <= range.highest;
  if (const auto* real = std::get_if<double>(&value))
    return *real >= static_cast<double>(range.lowest) && *real <= static_cast<double>(range.highest);
  return true;
}

std::string valueText(const SqlValue& value) {
  if (const auto* integer = std::get_if<std::int64_t>(&value)) return std::to_string(*integer);
  if (const auto* real = std::get_if<double>(&value)) return foundation::decimalText(*real);
  return "?";
}

} // namespace

foundation::Status ManagedObject::setColumnValue(std::size_t property, SqlValue value) {
  if (deleted_) return {};
  const PropertyDescription& description = entity_->properties.at(property).description;
  if (!foundation::check(description.isAttribute(), "setColumnValue on a relationship")) return {};
  if (auto range = narrowRange(description.attributeType); range && !fits(*range, value)) {
    return foundation::Error{"The value " + valueText(value) + " does not fit the " + entity_->name +
                             "'s \"" + description.name + "\" (" + std::to_string(range->lowest) + " to " +
                             std::to_string(range->highest) + ")"};
  }
  if (auto* text = std::get_if<std::string>(&value);
      text && description.attributeType == AttributeType::string)
    *text = foundation::nfc(*text);
  if (columns_[property] == value) return {};
  columns_[property] = std::move(value);
  context_->markColumnChanged(*this, property);
  return {};
}

template <class Tag>
typename Tag::Value ManagedObject::attribute(std::size_t property) const {
  return Tag::read(columnValue(property));
}

template <class Tag>
foundation::Status ManagedObject::setAttribute(std::size_t property, const typename Tag::Input& value) {
  return setColumnValue(property, Tag::write(value));
}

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
  auto related = context_->relatedObject(*this, property);
  if (related) return *related;
  foundation::log(related.error().message);
  return nullptr;
}

foundation::Status ManagedObject::setToOne(std::size_t property, ManagedObject* destination) {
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
  if (deleted_ || !member || member->deleted_) return {};
  if (!foundation::check(entity_->properties.at(property).description.isToMany(),
                         "removeFromMany on another kind of property"))
    return {};
  return context_->removeFromMany(*this, property, *member);
}

foundation::Status ManagedObject::setToMany(std::size_t property,
                                            const std::vector<ManagedObject*>& members) {
  if (deleted_) return {};
  if (!foundation::check(entity_->properties.at(property).description.isToMany(),
                         "setToMany on another kind of property"))
    return {};
  return context_->setToMany(*this, property, members);
}

} // namespace platform::store
