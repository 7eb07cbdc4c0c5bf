#pragma once

// What the compendium list loaded, kept while the store says nothing it depends on changed, so
// that switching back to a kind or narrowing the list again fetches and builds no object anew (and
// the search keeps the texts it made for those very objects):
//  - every object of the whole compendium, unfiltered, while no content changed: a change to the
//    saved filters alone keeps it, so applying a filter only filters it again;
//  - each kind's filtered list, while nothing at all changed (content or that kind's filter).
// Objects are kept by reference: a kept list hands back the very objects it was given.

#include "app/universal/forward.h"
#include "app/universal/object/dnd_compendium_types.h"

#include <cstdint>
#include <optional>
#include <unordered_map>

namespace platform::store {
class ObjectContext;
} // namespace platform::store

namespace velmora {

class KeptKindLists {
public:
  KeptKindLists() = default;
  /// The kept lists go a part at a time on the main queue's idle turns: the whole compendium's is large.
  ~KeptKindLists();
  KeptKindLists(const KeptKindLists&) = delete;
  KeptKindLists& operator=(const KeptKindLists&) = delete;

  /// The stamps of the program's store as of now, to be handed to `keep…` when a load starts.
  struct Stamps {
    std::uint64_t store = 0;   // any change
    std::uint64_t content = 0; // any change but to the saved filters
  };
  static Stamps stampsNow();
  /// The same for `context`.
  static Stamps stampsOf(const platform::store::ObjectContext& context);

  /// Every object of the compendium as kept by `keepEverything`; none once content changed.
  const UVLObjectList* everything() const;
  /// Keeps `objects`, loaded at `stamps`.
  void keepEverything(const UVLObjectList& objects, Stamps stamps);

  /// The filtered list of `kind` as kept by `keepKind`; none once anything in the store changed.
  const UVLObjectList* kind(DnDCompendiumTypes kind) const;
  void keepKind(DnDCompendiumTypes kind, const UVLObjectList& objects, Stamps stamps);

private:
  struct Kept {
    UVLObjectList objects;
    std::uint64_t stamp = 0;
  };

  std::optional<Kept> everything_;
  std::unordered_map<DnDCompendiumTypes, Kept> kinds_;
};

} // namespace velmora
