#pragma once

// The known tags read once for work of many records, a batch's save, rather than at each record:
// a fetch of every stored tag reads every row of the kind tags share with the references to
// built-in content, which grow with the records, so a fetch once a record made the work's time
// grow with the square of its records. While one lives, `allTags`, `getTagsFrom` and
// `createMissingCustomTags` take the tags it keeps, and the tags `createMissingCustomTags` stores
// are added to them. The owner marks its own work (its records' writes), whose changes to that
// kind store tags only through `createMissingCustomTags`; any other change to the kind (a tag made
// or deleted from a screen between the work's turns, another store put in place) has the tags
// read again. Main thread only.

#include "app/universal/tags/uvl_tag.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace velmora {

class KeptTags {
public:
  KeptTags();
  ~KeptTags();
  KeptTags(const KeptTags&) = delete;
  KeptTags& operator=(const KeptTags&) = delete;

  /// The innermost one alive; none outside such work.
  static KeptTags* current();

  /// Whether tags are kept and still in step; drops them when they may not be.
  bool inStep();
  /// Keeps `tags`, read now in `allTags` order, with the key each matches by.
  void keep(const std::vector<UVLTag>& tags, const std::vector<std::string>& keys);
  /// The kept tags in `allTags` order.
  const std::vector<UVLTag>& all();
  /// The kept tags whose key is among `keys`, in `allTags` order.
  std::vector<UVLTag> matching(const std::unordered_set<std::string>& keys) const;
  bool knows(const std::string& key) const;
  /// A tag `createMissingCustomTags` has just stored, under its key.
  void add(const UVLTag& tag, const std::string& key);

  /// The owner's own work while it lives: its changes keep the tags in step. Spans may nest.
  class OwnWork {
  public:
    explicit OwnWork(KeptTags& kept);
    ~OwnWork();
    OwnWork(const OwnWork&) = delete;
    OwnWork& operator=(const OwnWork&) = delete;

  private:
    KeptTags& kept_;
  };

private:
  struct Entry {
    UVLTag tag;
    std::string key;
  };
  struct Known {
    std::vector<Entry> entries;
    std::unordered_map<std::string, std::vector<std::size_t>> byKey;
    /// `entries` in order as `all` gives them; none while tags added since are not in place.
    std::optional<std::vector<UVLTag>> sorted;
  };

  /// The change stamp of the kind tags are stored in.
  static std::uint64_t stampNow();

  KeptTags* enclosing_;
  std::optional<Known> known_;
  /// The kind's stamp when the kept tags were last known to be in step.
  std::uint64_t inStepAt_ = 0;
  int ownWork_ = 0;
};

} // namespace velmora
