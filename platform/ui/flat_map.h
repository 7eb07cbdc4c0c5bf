#pragma once

// A map kept as a vector sorted by key: for the small maps of the constraint solver, which are
// searched and walked far more often than they change, this beats node-based maps by keeping
// the entries next to each other in memory.

#include <algorithm>
#include <utility>
#include <vector>

namespace platform::ui {

template <typename Key, typename Value>
class FlatMap {
public:
  using Entry = std::pair<Key, Value>;
  using iterator = typename std::vector<Entry>::iterator;
  using const_iterator = typename std::vector<Entry>::const_iterator;

  iterator begin() { return entries_.begin(); }
  iterator end() { return entries_.end(); }
  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }
  bool empty() const { return entries_.empty(); }
  std::size_t size() const { return entries_.size(); }

  iterator find(const Key& key) {
    auto it = lowerBound(key);
    return it != entries_.end() && it->first == key ? it : entries_.end();
  }
  const_iterator find(const Key& key) const {
    auto it = std::lower_bound(entries_.begin(), entries_.end(), key,
                               [](const Entry& entry, const Key& k) { return entry.first < k; });
    return it != entries_.end() && it->first == key ? it : entries_.end();
  }
  bool contains(const Key& key) const { return find(key) != end(); }

  /// The entry for `key`, made with `value` when missing; true when it was made.
  std::pair<iterator, bool> tryEmplace(const Key& key, Value value) {
    auto it = lowerBound(key);
    if (it != entries_.end() && it->first == key) return {it, false};
    return {entries_.insert(it, Entry{key, std::move(value)}), true};
  }
  void erase(iterator it) { entries_.erase(it); }
  void erase(const Key& key) {
    if (auto it = find(key); it != entries_.end()) entries_.erase(it);
  }
  void clear() { entries_.clear(); }
  /// The sorted entries, for algorithms that walk two maps side by side.
  std::vector<Entry>& entries() { return entries_; }
  const std::vector<Entry>& entries() const { return entries_; }

private:
  iterator lowerBound(const Key& key) {
    return std::lower_bound(entries_.begin(), entries_.end(), key,
                            [](const Entry& entry, const Key& k) { return entry.first < k; });
  }

  std::vector<Entry> entries_;
};

} // namespace platform::ui
