#pragma once

// What was worked out from the stored objects of a few kinds alone, kept while none of them
// changes in the program's store: an insert, a value, a link or a deletion of any object of those
// kinds, saved or not, or another store put in its place, has it worked out again on the next ask.
// A look-up asked once a record, as the import's writers ask theirs, then costs what it looks up
// rather than every object of the kinds.

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace velmora {

/// The change stamps of some kinds (entities of the program's model) as of one moment.
class KindStamps {
public:
  explicit KindStamps(std::vector<std::string_view> entityNames);
  /// Whether no object of the kinds changed since `take`; false before the first `take`.
  bool unchanged() const;
  /// Takes the kinds' stamps as of now.
  void take();

private:
  std::vector<std::uint64_t> stampsNow() const;

  std::vector<std::string_view> entityNames_;
  std::optional<std::vector<std::uint64_t>> taken_;
};

template <class Value>
class KeptWhileKindsUnchanged {
public:
  KeptWhileKindsUnchanged(std::vector<std::string_view> entityNames, std::function<Value()> workOut)
      : stamps_(std::move(entityNames)), workOut_(std::move(workOut)) {}

  /// The value worked out from the kinds as they are now.
  const Value& current() {
    if (!value_ || !stamps_.unchanged()) {
      value_.reset();
      // Taken first: a change made while the value is worked out is not mistaken for included.
      stamps_.take();
      value_ = workOut_();
    }
    return *value_;
  }

private:
  KindStamps stamps_;
  std::function<Value()> workOut_;
  std::optional<Value> value_;
};

} // namespace velmora
