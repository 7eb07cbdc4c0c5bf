#include "platform/store/managed_object.h"

#include "platform/foundation/log.h"
#include "platform/store/object_context.h"

#include <cassert>

namespace platform::store {

const SqlValue& ManagedObject::columnValue(std::size_t property) const {
  assert(property < entity_->properties.size() && "columnValue of a property the entity does not have");
  if (deleted_) return entity_->properties[property].description.defaultValue;
  return columns_[property];
}

void ManagedObject::setColumnValue(std::size_t property, SqlValue value) {
  if (deleted_) return;
  assert(entity_->properties.at(property).description.isAttribute() && "setColumnValue on a relationship");
  if (columns_[property] == value) return;
  columns_[property] = std::move(value);
  context_->markChanged(*this);
}

ManagedObject* ManagedObject::toOne(std::size_t property) const {
  if (deleted_) return nullptr;
  assert(entity_->properties.at(property).description.isToOne() && "toOne on another kind of property");
  auto related = context_->relatedObject(*this, property);
  if (related) return *related;
  foundation::log(related.error().message);
  return nullptr;
}

foundation::Status ManagedObject::setToOne(std::size_t property, ManagedObject* destination) {
  if (deleted_ || (destination && destination->deleted_)) return {};
  assert(entity_->properties.at(property).description.isToOne() && "setToOne on another kind of property");
  return context_->setToOne(*this, property, destination);
}

std::vector<ManagedObject*> ManagedObject::toMany(std::size_t property) const {
  if (deleted_) return {};
  assert(entity_->properties.at(property).description.isToMany() && "toMany on another kind of property");
  auto members = context_->loadedMembers(const_cast<ManagedObject&>(*this), property);
  if (members) return (*members)->members;
  foundation::log(members.error().message);
  return {};
}

foundation::Status ManagedObject::addToMany(std::size_t property, ManagedObject* member) {
  if (deleted_ || !member || member->deleted_) return {};
  assert(entity_->properties.at(property).description.isToMany() && "addToMany on another kind of property");
  return context_->addToMany(*this, property, *member);
}

foundation::Status ManagedObject::removeFromMany(std::size_t property, ManagedObject* member) {
  if (deleted_ || !member || member->deleted_) return {};
  assert(entity_->properties.at(property).description.isToMany() &&
         "removeFromMany on another kind of property");
  return context_->removeFromMany(*this, property, *member);
}

foundation::Status ManagedObject::setToMany(std::size_t property,
                                            const std::vector<ManagedObject*>& members) {
  if (deleted_) return {};
  assert(entity_->properties.at(property).description.isToMany() && "setToMany on another kind of property");
  return context_->setToMany(*this, property, members);
}

} // namespace platform::store
