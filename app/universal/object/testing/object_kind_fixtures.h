#pragma once

// Every content kind of the universal object made for tests: built in, home-made over a stored
// entity (inserted into the test store), and the fallbacks each kind answers without its payload
// or entity.

#include "app/store/testing/scoped_store.h"
#include "app/store/velmora_model.h"
#include "app/universal/object/uvl_object.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace velmora::testing {

// A stored entity of the kind, named, with a homebrew source.
template <class Entity>
Entity* storeNamed(ScopedStore& store, const std::string& name) {
  auto* entity = store.context().insert<Entity>();
  EXPECT_TRUE(entity->setName(name).ok());
  auto* source = store.context().insert<VLCDSource>();
  EXPECT_TRUE(source->setSourceType("homebrew").ok());
  EXPECT_TRUE(entity->setSource(source).ok());
  return entity;
}

// Wrappers made field by field: the reference wrappers carry more fields than these two.
template <class Wrapper, class Case>
Wrapper builtInWrapper(Case builtIn) {
  Wrapper wrapper{};
  if constexpr (requires { wrapper.classSTD = builtIn; })
    wrapper.classSTD = builtIn;
  else if constexpr (requires { wrapper.race = builtIn; })
    wrapper.race = builtIn;
  else if constexpr (requires { wrapper.background = builtIn; })
    wrapper.background = builtIn;
  else if constexpr (requires { wrapper.subclass = builtIn; })
    wrapper.subclass = builtIn;
  else if constexpr (requires { wrapper.subrace = builtIn; })
    wrapper.subrace = builtIn;
  else if constexpr (requires { wrapper.selectionGroup = builtIn; })
    wrapper.selectionGroup = builtIn;
  else
    wrapper.monster = builtIn;
  return wrapper;
}

template <class Wrapper, class Entity>
Wrapper homeMadeWrapper(Entity* entity) {
  Wrapper wrapper{};
  wrapper.isCustom = true;
  if constexpr (requires { wrapper.customClass = entity; })
    wrapper.customClass = entity;
  else if constexpr (requires { wrapper.customRace = entity; })
    wrapper.customRace = entity;
  else if constexpr (requires { wrapper.customBackground = entity; })
    wrapper.customBackground = entity;
  else if constexpr (requires { wrapper.customSubclass = entity; })
    wrapper.customSubclass = entity;
  else if constexpr (requires { wrapper.customSubrace = entity; })
    wrapper.customSubrace = entity;
  else if constexpr (requires { wrapper.customSelectionGroup = entity; })
    wrapper.customSelectionGroup = entity;
  else
    wrapper.customMonster = entity;
  return wrapper;
}

template <auto Field, class Wrapper>
UVLObjectPtr objectOf(UVLType kind, Wrapper wrapper) {
  auto object = std::make_shared<UVLObject>(kind);
  if constexpr (requires { (*object).*Field = std::make_shared<Wrapper>(wrapper); })
    (*object).*Field = std::make_shared<Wrapper>(std::move(wrapper));
  else
    (*object).*Field = std::move(wrapper);
  return object;
}

// How one kind is made: built in, and home-made over a given stored entity (null for none).
struct KindFixture {
  UVLType kind;
  std::function<UVLObjectPtr()> builtIn;
  std::function<platform::store::ManagedObject*(ScopedStore&, const std::string&)> storeEntity;
  std::function<UVLObjectPtr(platform::store::ManagedObject*)> homeMade;
  /// The name of a home-made object whose entity is missing or deleted.
  std::string missingEntityName;
  /// The colour without a payload.
  std::string absentColor;
  /// The badge without a payload.
  std::string absentBadge;
};

/// One row per content kind, in the kinds' order.
const std::vector<KindFixture>& kindFixtures();

/// Two of every kind the gathering reads, with the rows it reads with them: a spell's casters, a
/// class's subclasses, a race's subraces, a monster's size and alignment records.
void insertTwoOfEveryGatheredKind(platform::store::ObjectContext& context);

} // namespace velmora::testing
