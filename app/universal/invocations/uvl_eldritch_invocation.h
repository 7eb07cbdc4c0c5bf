#pragma once

// An eldritch invocation, built-in or home-made.

#include "app/universal/forward.h"
#include "framework/data/classes/dnd_eldritch_invocations.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

/// A plain value: copying it copies the reference to the stored invocation, never the invocation.
/// Equal when the lower-cased names are equal; hashed by the name lower-cased and trimmed, so equal
/// invocations always hash alike.
struct UVLEldritchInvocation {
  /// Which source is read: the stored entity when true, the built-in case when false.
  bool isCustom = false;
  std::optional<quorin::DnDEldritchInvocations> invocation;
  /// Owned by the store's view context; may be null or deleted, and then every reader falls back.
  CustomPEldritchInvocation* customInvocation = nullptr;

  /// The invocation's name; "error" without a source.
  std::string name() const;
  /// The prerequisites joined by ", ": the warlock level, the pact boon, "Eldritch Blast".
  std::string prerequisiteText() const;
  /// The invocation as a content object of kind eldritchInvocation.
  UVLObjectPtr asObject() const;
  /// The pact boon the invocation requires; none without one.
  std::shared_ptr<UVLFeatureContainer> pactFeature() const;
  /// The spells the invocation grants: home-made spells first, then built-in ones.
  std::vector<UVLSpell> spells() const;
  /// The invocation's own tags, then the kind tag.
  std::vector<UVLTag> tags() const;

  friend bool operator==(const UVLEldritchInvocation& lhs, const UVLEldritchInvocation& rhs);
};

/// Every built-in and stored invocation, by name (stable: a built-in invocation before a home-made
/// one of the same name).
std::vector<UVLEldritchInvocation> allEldritchInvocations();
/// The same list, fetched now and handed to `completion` on a later turn of the main queue.
void getCustomEldritchInvocations(std::function<void(std::vector<UVLEldritchInvocation>)> completion);
/// On a later turn of the main queue: the invocations of `invocations` whose name equals one of
/// `names`, both lower-cased and trimmed, each once, in the order of `invocations`.
void selectEldritchInvocations(const std::vector<std::string>& names,
                               const std::vector<UVLEldritchInvocation>& invocations,
                               std::function<void(std::vector<UVLEldritchInvocation>)> completion);

} // namespace velmora

template <>
struct std::hash<velmora::UVLEldritchInvocation> {
  std::size_t operator()(const velmora::UVLEldritchInvocation& invocation) const;
};
