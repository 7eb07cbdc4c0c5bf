#include "app/content-codec/codec.h"

#include <optional>
#include <set>
#include <vector>

namespace velmora::record {
namespace {

/// Checks syntax, nesting and keys without building anything, so that a hostile file never becomes
/// a deep tree of values.
class NestingCheck : public nlohmann::json_sax<nlohmann::json> {
public:
  bool tooDeep() const { return tooDeep_; }
  /// A key written twice in one object, when one is.
  const std::optional<std::string>& repeatedKey() const { return repeatedKey_; }
  const std::string& syntaxError() const { return syntaxError_; }

  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return true; }
  bool number_unsigned(number_unsigned_t) override { return true; }
  bool number_float(number_float_t, const string_t&) override { return true; }
  bool string(string_t&) override { return true; }
  bool binary(binary_t&) override { return true; }
  // A repeated key is refused, whatever its values: which one a reader keeps is not for a file to
  // leave open.
  bool key(string_t& name) override {
    if (keysOfOpenObjects_.back().insert(name).second) return true;
    repeatedKey_ = name;
    return false;
  }
  bool start_object(std::size_t) override {
    keysOfOpenObjects_.emplace_back();
    return open(objects_, maximumNesting);
  }
  bool end_object() override {
    keysOfOpenObjects_.pop_back();
    return close(objects_);
  }
  bool start_array(std::size_t) override { return open(lists_, maximumListNesting); }
  bool end_array() override { return close(lists_); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) override {
    syntaxError_ = error.what();
    return false;
  }

private:
  bool open(int& depth, int limit) {
    tooDeep_ = ++depth > limit;
    return !tooDeep_;
  }
  static bool close(int& depth) {
    --depth;
    return true;
  }

  int objects_ = 0;
  int lists_ = 0;
  bool tooDeep_ = false;
  std::vector<std::set<std::string>> keysOfOpenObjects_;
  std::optional<std::string> repeatedKey_;
  std::string syntaxError_;
};

} // namespace

platform::foundation::Expected<nlohmann::json> parseFile(std::string_view bytes) {
  using platform::foundation::Error;
  if (bytes.size() > maximumFileSize) return Error{"The file is larger than 64 MiB."};
  // The JSON reader takes a NUL byte for the end of the text and would accept whatever follows it;
  // JSON allows none anywhere, not even inside a text.
  if (bytes.find('\0') != std::string_view::npos)
    return Error{"The file is not valid JSON: it holds a NUL byte."};
  NestingCheck check;
  if (!nlohmann::json::sax_parse(bytes.begin(), bytes.end(), &check)) {
    if (check.tooDeep()) return Error{"The file nests its content deeper than 32 levels."};
    if (check.repeatedKey())
      return Error{"The file gives the key \"" + *check.repeatedKey() + "\" twice in one record."};
    return Error{"The file is not valid JSON: " + check.syntaxError()};
  }
  return nlohmann::json::parse(bytes.begin(), bytes.end());
}

std::string fileText(const nlohmann::json& json) {
  return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

} // namespace velmora::record
