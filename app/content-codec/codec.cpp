#include "app/content-codec/codec.h"

#include "app/content-codec/quick_json.h"
#include "app/content-codec/tree_cost.h"
#include "framework/support/text_helpers.h"

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace velmora::record {
namespace {

/// The reader's error ends with the text it read last, which may be most of the file: only its
/// start is told.
std::string withLastReadShortened(std::string_view error) {
  constexpr std::string_view kLastRead = "; last read: '";
  const std::size_t start = error.find(kLastRead);
  if (start == std::string_view::npos || !error.ends_with('\'')) return std::string(error);
  const std::size_t token = start + kLastRead.size();
  return std::string(error.substr(0, token)) +
         quorin::nameInMessage(error.substr(token, error.size() - 1 - token)) + "'";
}

/// Checks syntax, nesting, keys and what the tree would cost without building anything, so that a
/// hostile file never becomes a deep tree of values, nor one larger than the reading bound.
class NestingCheck : public nlohmann::json_sax<nlohmann::json> {
public:
  bool tooDeep() const { return tooDeep_; }
  explicit NestingCheck(std::size_t mostTreeBytes) : mostTreeBytes_(mostTreeBytes) {}
  bool tooLarge() const { return tooLarge_; }
  /// A key written twice in one object, when one is.
  const std::optional<std::string>& repeatedKey() const { return repeatedKey_; }
  const std::string& syntaxError() const { return syntaxError_; }

  bool null() override { return cost(tree_cost::kScalar); }
  bool boolean(bool) override { return cost(tree_cost::kScalar); }
  bool number_integer(number_integer_t) override { return cost(tree_cost::kScalar); }
  bool number_unsigned(number_unsigned_t) override { return cost(tree_cost::kScalar); }
  bool number_float(number_float_t, const string_t&) override { return cost(tree_cost::kScalar); }
  bool string(string_t& text) override { return cost(tree_cost::ofText(text.size())); }
  bool binary(binary_t& bytes) override {
    return cost(tree_cost::kSlotBytes + tree_cost::kTextBytes + bytes.size());
  }
  // A repeated key is refused, whatever its values: which one a reader keeps is not for a file to
  // leave open.
  bool key(string_t& name) override {
    if (!cost(tree_cost::ofKey(name.size()))) return false;
    if (keysOfOpenObjects_.back().insert(name).second) return true;
    repeatedKey_ = name;
    return false;
  }
  bool start_object(std::size_t) override {
    keysOfOpenObjects_.emplace_back();
    return cost(tree_cost::kObject) && open(objects_, maximumNesting);
  }
  bool end_object() override {
    keysOfOpenObjects_.pop_back();
    return close(objects_);
  }
  bool start_array(std::size_t) override {
    return cost(tree_cost::kList) && open(lists_, maximumListNesting);
  }
  bool end_array() override { return close(lists_); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) override {
    syntaxError_ = withLastReadShortened(error.what());
    return false;
  }

private:
  bool cost(std::size_t bytes) {
    treeBytes_ += bytes;
    tooLarge_ = treeBytes_ > mostTreeBytes_;
    return !tooLarge_;
  }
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
  bool tooLarge_ = false;
  std::size_t mostTreeBytes_;
  std::size_t treeBytes_ = 0;
  std::vector<std::set<std::string>> keysOfOpenObjects_;
  std::optional<std::string> repeatedKey_;
  std::string syntaxError_;
};

} // namespace

platform::foundation::Expected<nlohmann::json> parseFile(std::string_view bytes) {
  return parseFile(bytes, maximumReadingBytes);
}

platform::foundation::Expected<nlohmann::json> parseFile(std::string_view bytes, std::size_t mostTreeBytes) {
  using platform::foundation::Error;
  if (bytes.size() > maximumFileSize) return Error{"The file is larger than 64 MiB."};
  // The JSON reader takes a NUL byte for the end of the text and would accept whatever follows it;
  // JSON allows none anywhere, not even inside a text.
  if (bytes.find('\0') != std::string_view::npos)
    return Error{"The file is not valid JSON: it holds a NUL byte."};
  if (auto tree = quickJsonTree(bytes, mostTreeBytes)) return std::move(*tree);
  NestingCheck check(mostTreeBytes);
  if (!nlohmann::json::sax_parse(bytes.begin(), bytes.end(), &check)) {
    if (check.tooDeep()) return Error{"The file nests its content deeper than 32 levels."};
    if (check.tooLarge())
      return Error{"The file holds too many records and values to read at once: reading them would take more "
                   "than " +
                   std::to_string(mostTreeBytes / (1024 * 1024)) + " MiB."};
    if (check.repeatedKey())
      return Error{"The file gives the key \"" + quorin::nameInMessage(*check.repeatedKey()) +
                   "\" twice in one record."};
    return Error{"The file is not valid JSON: " + check.syntaxError()};
  }
  return nlohmann::json::parse(bytes.begin(), bytes.end());
}

std::string fileText(const nlohmann::json& json) {
  return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

} // namespace velmora::record
