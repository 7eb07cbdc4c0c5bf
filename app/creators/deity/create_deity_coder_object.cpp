/*
 * Turns a deity's two text lists into JSON bytes and back, accepting a record only when both lists
 * are present and hold nothing but strings.
 */
#include "app/creators/deity/create_deity_coder_object.h"

#include "platform/foundation/log.h"

#include <nlohmann/json.hpp>

namespace velmora {

namespace {

// One bad element rejects the whole list: ["Sky", 3] gives nullopt. An empty array is valid and
// gives an empty list, which differs from a missing member.
std::optional<std::vector<std::string>> deityTextList(const nlohmann::json& record, const char* member) {
  const auto found = record.find(member);
  if (found == record.end() || !found->is_array()) return std::nullopt;
  std::vector<std::string> texts;
  for (const auto& text : *found) {
    if (!text.is_string()) return std::nullopt;
    texts.push_back(text.get<std::string>());
  }
  return texts;
}

} // namespace

platform::foundation::Data CreateDeityCoderObject::restorationData() const {
  const std::string text = nlohmann::json{{"godOf", godOf}, {"domains", domains}}.dump();
  return {text.begin(), text.end()};
}

std::optional<CreateDeityCoderObject> CreateDeityCoderObject::parse(const platform::foundation::Data& data) {
  // With exceptions turned off, malformed bytes give a discarded value, which is not an object, so
  // they end in the same failure branch as a wrong shape.
  const auto record = nlohmann::json::parse(data.begin(), data.end(), nullptr, false);
  auto godOf = record.is_object() ? deityTextList(record, "godOf") : std::nullopt;
  auto domains = record.is_object() ? deityTextList(record, "domains") : std::nullopt;
  if (!godOf || !domains) {
    platform::foundation::log("parseCreateDeityCoderObject : the record is not a deity's lists");
    return std::nullopt;
  }
  // Both lists have the same type, so swapping them here would compile unnoticed.
  return CreateDeityCoderObject{std::move(*godOf), std::move(*domains)};
}

} // namespace velmora
