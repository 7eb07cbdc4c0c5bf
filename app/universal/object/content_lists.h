#pragma once

// Every piece of content the program knows, built-in and home-made, as one flat list of objects
// sorted by name, and the user's DM-screen tiles as objects. Nothing is kept between calls.

#include "app/universal/forward.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace velmora {

/// Which kinds of the user's DM-screen tiles a tile list takes.
struct DMScreenTileKinds {
  bool informationTables = false;
  bool rollTables = false;
  bool simpleTexts = false;
  bool glossaries = false;
  bool scrollableImages = false;
  bool pdfLocations = false;
  bool compendiumGroups = false;

  static DMScreenTileKinds all() { return {true, true, true, true, true, true, true}; }
};

using UVLObjectListCompletion = std::function<void(const UVLObjectList& objects)>;

/// The names of a list's objects as they were read and composed (NFC) to sort them, one per object
/// in the list's order, and the view context's change stamp when the reading began: they are the
/// objects' names while the stamp is the same.
struct ComposedNames {
  std::vector<std::string> names;
  std::uint64_t stamp = 0;
};
using NamedObjectsCompletion = std::function<void(const UVLObjectList& objects, ComposedNames names)>;

/// Sorts by display name, plain text order (capitals before lower case), stable.
void sortObjectsByName(UVLObjectList& objects);

/// Every item of every kind, sorted by name; the features are every cached feature container and
/// feat. Returned at once.
UVLObjectList allObjects();
/// Every item of every kind, sorted by name, with feats as the only features; built now and
/// handed to `completion` on a later turn of the main queue.
void getAllObjects(UVLObjectListCompletion completion);
/// How a gathering made in parts goes on: `nextPart` runs the next part on a later turn, and a
/// part takes further steps while `roomLeft` holds for the seconds it has used (a step at least)
/// and those the next step would take, about as long as the last one. Only a part's first step
/// waits for rows the store still reads ahead: a later step that would wait ends the part.
/// A part begins only where `mayBegin` holds for the longest a step of the gathering took so far
/// (none before its first step): else it takes no step and the next part has its turn.
/// By default a part is one step and the next part runs on the next turn.
struct GatheringPace {
  std::function<void(std::function<void()> part)> nextPart;
  std::function<bool(double secondsUsed, double nextStepSeconds)> roomLeft;
  std::function<bool(double stepSeconds)> mayBegin;
};
/// The same list made a part per turn of the main queue, each part beside the user (a tap meanwhile
/// waits for one part at most), and handed to `completion` on the turn after the last part.
void getAllObjectsInTurns(NamedObjectsCompletion completion, GatheringPace pace = {});

/// `allObjects()` a part at a time, for work that leaves the main queue between parts: each step
/// asks the store for one kind list, or makes the list of what was asked. The list is the one
/// `allObjects()` gives, each kind as it was stored when its step ran.
class AllObjectsGathering {
public:
  AllObjectsGathering();
  ~AllObjectsGathering();
  AllObjectsGathering(AllObjectsGathering&&) noexcept;
  AllObjectsGathering& operator=(AllObjectsGathering&&) noexcept;

  /// Does the next part; true once the list is made.
  bool step();
  /// Waits at most `most` while the store still reads ahead rows the next part takes; gives whether
  /// that part would now wait for none.
  bool awaitNextStep(std::chrono::microseconds most);
  /// The list, once `step` said it is made.
  UVLObjectList take();
  /// The names it was sorted by, in its order; once, after `take`.
  ComposedNames takeNames();
  /// Every step left now, then the list.
  UVLObjectList whole();

private:
  friend void getAllObjects(UVLObjectListCompletion completion);
  friend void getAllObjectsInTurns(NamedObjectsCompletion completion, GatheringPace pace);
  /// With `features` as the list's features.
  explicit AllObjectsGathering(std::function<UVLFeatureContainerList()> features);

public:
  struct Steps;

private:
  std::unique_ptr<Steps> steps_;
  std::size_t next_ = 0;
};

/// Has the store read ahead, on a thread of its own, the home-made rows that `getAllObjects` will
/// fetch whole, so that a gathering soon after takes them rather than reading them (a list's load
/// delay). Main thread.
void readAheadAllObjects();

/// The stored tiles of the chosen kinds, grouped by kind in the order of `DMScreenTileKinds`, each
/// kind A to Z; not sorted across kinds.
UVLObjectList allDMScreenTileObjects(const DMScreenTileKinds& kinds);
/// The same list, fetched now (compendium groups when the list is built) and handed to
/// `completion` on a later turn of the main queue.
void getDMScreenTileObjects(const DMScreenTileKinds& kinds, UVLObjectListCompletion completion);

} // namespace velmora
