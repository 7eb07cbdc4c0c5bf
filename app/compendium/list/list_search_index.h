#pragma once

// The list's search, kept fast while the user types: each object's texts are cleaned for search
// once and kept (the list has them made as it loads, so that the first letter only compares), and
// a term that holds the previous one is looked for only among the previous matches (a text that
// holds the longer term holds the shorter one too). The found objects are ordered by kept name ranks
// when every one of them has one.

#include "app/universal/forward.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace velmora {

class ListSearchIndex {
public:
  /// What `rankedSearch(term, pool)` finds, in the same order.
  UVLObjectList search(std::string_view term, const UVLObjectList& pool);
  /// Makes and keeps the texts of every object of the pool that has none yet.
  void prepare(const UVLObjectList& pool);
  /// Forgets the kept texts and matches; called whenever the loaded objects change.
  void reset();
  /// Forgets the previous matches only; called whenever a pool is filled anew with loaded objects.
  void forgetMatches();

private:
  struct Keys {
    UVLObjectPtr object; // keeps the object, so its address is not reused by another
    std::string name;
    std::string sortName;
    std::string kind;
    std::optional<std::string> subtitle; // made by `prepare`, or the first time the name does not match
    // The place of `sortName` among the kept names (equal names share one), given by `prepare`:
    // results are ordered by it rather than by comparing the names again on every keystroke.
    std::uint32_t nameRank = kUnranked;
  };
  struct Match {
    const std::string* sortName;
    std::uint32_t nameRank;
    std::size_t position;
  };
  static constexpr std::uint32_t kUnranked = UINT32_MAX;
  // Where a term was found, best first: the ranked search scores these 1, 0.75 and 0.5.
  enum class Tier : std::uint8_t { name, subtitle, kind };
  static constexpr std::size_t kTiers = 3;

  void rankNames();

  Keys& keysOf(const UVLObjectPtr& object);
  const std::string& kindKey(const UVLObject& object);
  std::optional<Tier> tierOf(const std::string& wanted, Keys& keys);
  static void order(std::vector<Match>& matches, bool ranked);

  std::unordered_map<const UVLObject*, Keys> keys_;
  std::unordered_map<std::size_t, std::string> kindKeys_; // by kind; the same for every object of one
  // The previous search: its pool, cleaned term and the pool positions it matched.
  const UVLObjectPtr* lastPool_ = nullptr;
  std::size_t lastPoolSize_ = 0;
  std::string lastWanted_;
  std::vector<std::size_t> lastMatches_;
};

} // namespace velmora
