#pragma once

// What a parent creator hears from a child creator it opened: the new object, as its universal
// object, or that an object it already holds was updated. Every requirement does nothing unless
// the parent answers it.

#include "app/universal/forward.h"

namespace velmora {

class CustomCreationDelegate {
public:
  virtual ~CustomCreationDelegate() = default;
  virtual void didCreateLanguage(const UVLObjectPtr&) {}
  virtual void didCreateFeature(const UVLObjectPtr&) {}
  virtual void didCreateWeapon(const UVLObjectPtr&) {}
  virtual void didCreateArmor(const UVLObjectPtr&) {}
  virtual void didCreateSelectionGroup(const UVLObjectPtr&) {}
  virtual void didCreateSpell(const UVLObjectPtr&) {}
  virtual void didCreateClassObject(const UVLObjectPtr&) {}
  virtual void didCreateSubclass(const UVLObjectPtr&) {}
  virtual void didCreateEquipment(const UVLObjectPtr&) {}
  virtual void didCreateRace(const UVLObjectPtr&) {}
  virtual void didCreateSubrace(const UVLObjectPtr&) {}
  virtual void didCreateMonster(const UVLObjectPtr&) {}
  virtual void didCreateEldritchInvocation(const UVLObjectPtr&) {}
  virtual void didCreateDeity(const UVLObjectPtr&) {}
  virtual void didCreateScreenOption(const UVLObjectPtr&) {}
  /// The stored spell or invocation itself, for a parent that keeps it as such.
  virtual void didCreate(const UVLSpell& /*spell*/) {}
  virtual void didCreate(const UVLEldritchInvocation& /*invocation*/) {}
  /// A child finished with an object the parent already holds (an edit), or without a new one.
  virtual void didUpdateChildObject() {}
};

} // namespace velmora
