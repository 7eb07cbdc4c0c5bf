/*
 * Turns the bytes of a content file into a JSON value, and such a value back into text. parseFile
 * goes over its input twice: a first pass through NestingCheck only counts depth and catches
 * syntax errors, and the tree is built once that pass has accepted the whole text. Refusals come
 * back as an Error with a message.
 */
#include "app/content-file/codec/codec.h"

namespace velmora::record {
namespace {

/// Checks syntax and nesting without building anything, so that a hostile file never becomes a
/// deep tree of values.
class NestingCheck : public nlohmann::json_sax<nlohmann::json> {
public:
  bool tooDeep() const { return tooDeep_; }
  const std::string& syntaxError() const { return syntaxError_; }

  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return true; }
  bool number_unsigned(number_unsigned_t) override { return true; }
  bool number_float(number_float_t, const string_t&) override { return true; }
  bool string(string_t&) override { return true; }
  bool binary(binary_t&) override { return true; }
  bool key(string_t&) override { return true; }
  bool start_object(std::size_t) override { return open(objects_, maximumNesting); }
  bool end_object() override { return close(objects_); }
  bool start_array(std::size_t) override { return open(lists_, maximumListNesting); }
  bool end_array() override { return close(lists_); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) override {
    syntaxError_ = error.what();
    return false;
  }

private:
  // The parser stops at the first callback that returns false, so tooDeep_ stays true once set.
  // Objects and lists are counted apart: [{[{ stands at two of each, not at four.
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
  std::string syntaxError_;
};

} // namespace

platform::foundation::Expected<nlohmann::json> parseFile(std::string_view bytes) {
  using platform::foundation::Error;
  if (bytes.size() > maximumFileSize) return Error{"The file is larger than 64 MiB."};
  NestingCheck check;
  if (!nlohmann::json::sax_parse(bytes.begin(), bytes.end(), &check)) {
    // Depth goes first: a parse stopped by open does not reach parse_error, so syntaxError_ is
    // empty then.
    if (check.tooDeep()) return Error{"The file nests its content deeper than 32 levels."};
    return Error{"The file is not valid JSON: " + check.syntaxError()};
  }
  return nlohmann::json::parse(bytes.begin(), bytes.end());
}

std::string fileText(const nlohmann::json& json) {
  // Writes a single line without indentation; invalid UTF-8 becomes the replacement character,
  // where the default handler would throw.
  return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

} // namespace velmora::record
