#pragma once

// Where a record reader stands in a content file, so that a refusal names the first failing key:
// "features[2].name: expected a text".

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace velmora::record {

/// A content file that does not hold the record asked for. The message starts with the path of the
/// first failing key (nothing when the whole value is wrong), then what was wrong there.
class DecodeError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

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

  Step enter(std::string_view key);
  Step enter(std::size_t index);

  /// "features[2].name"; empty at the top of the file.
  std::string text() const;
  /// Throws a DecodeError: "<path>: <problem>".
  [[noreturn]] void fail(std::string_view problem) const;

private:
  std::vector<std::variant<std::string, std::size_t>> steps_;
};

} // namespace velmora::record
