#pragma once

// Where a record reader stands in a content file, so that a refusal names the first failing key:
// "features[2].name: expected a text".

#include "framework/models/decoding_error.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace velmora::record {

class Path {
public:
  /// One step down, taken back when it ends.
  class [[nodiscard]] Step {
  public:
    Step(const Step&) = delete;
    Step& operator=(const Step&) = delete;
    ~Step() { path_.steps_.pop_back(); }

  private:
    friend Path;
    explicit Step(Path& path) : path_(path) {}
    Path& path_;
  };

  /// `key` is kept as given, not copied: it outlives the step (a key table's name, or the text
  /// of the call that takes the step).
  Step enter(std::string_view key);
  Step enter(std::size_t index);

  /// "features[2].name"; empty at the top of the file.
  std::string text() const;
  /// Throws the `quorin::DecodingError` of a content file that does not hold the record asked for,
  /// keyed by this path: "<path>: <problem>".
  [[noreturn]] void fail(std::string_view problem) const;

private:
  std::vector<std::variant<std::string_view, std::size_t>> steps_;
};

} // namespace velmora::record
