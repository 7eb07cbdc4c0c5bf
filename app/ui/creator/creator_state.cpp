/*
 * Writes a source and a list of tags into a keyed coder and reads them back. The source is spread
 * over keys derived from one base key, and the tags sit in a single JSON string. Each decode
 * function mirrors its encode function, so suffixes and formats must change in pairs.
 */
#include "app/ui/creator/creator_state.h"

#include "framework/rules/dnd_books.h"
#include "framework/rules/dnd_source_type.h"

#include <nlohmann/json.hpp>

namespace velmora {

void encodeSource(platform::ui::KeyedCoder& coder, const std::string& key, const quorin::VLSource& source) {
  // Marks that a source exists, so one with no fields set still decodes to an object and not to
  // null.
  coder.encodeBool(key, true);
  if (source.sourceType) coder.encodeString(key + "_type", std::string(source.sourceType->rawValue()));
  if (source.book) coder.encodeString(key + "_book", std::string(source.book->rawValue()));
  if (source.customName) coder.encodeString(key + "_name", *source.customName);
  if (source.page) coder.encodeInteger(key + "_page", *source.page);
  if (source.link) coder.encodeString(key + "_link", *source.link);
}

std::shared_ptr<quorin::VLSource> decodeSource(const platform::ui::KeyedCoder& coder,
                                               const std::string& key) {
  if (!coder.decodeBool(key)) return nullptr;
  auto source = std::make_shared<quorin::VLSource>();
  if (auto type = coder.decodeString(key + "_type"))
    source->sourceType = quorin::DnDSourceType::fromRawValue(*type);
  if (auto book = coder.decodeString(key + "_book")) source->book = quorin::DnDBooks::fromRawValue(*book);
  source->customName = coder.decodeString(key + "_name");
  // The key is checked first so that a page that was not stored stays unset.
  if (coder.containsValue(key + "_page")) source->page = coder.decodeInteger(key + "_page");
  source->link = coder.decodeString(key + "_link");
  return source;
}

void encodeTags(platform::ui::KeyedCoder& coder, const std::string& key,
                const std::vector<std::string>& names) {
  coder.encodeString(key, nlohmann::json(names).dump());
}

std::optional<std::vector<std::string>> decodeTags(const platform::ui::KeyedCoder& coder,
                                                   const std::string& key) {
  const auto text = coder.decodeString(key);
  if (!text) return std::nullopt;
  // With exceptions off, malformed text gives a discarded value, which fails the array test.
  const auto list = nlohmann::json::parse(*text, nullptr, false);
  if (!list.is_array()) return std::nullopt;
  std::vector<std::string> names;
  for (const auto& name : list) {
    // One element that is not text rejects the whole list, while an empty list gives an empty
    // vector.
    if (!name.is_string()) return std::nullopt;
    names.push_back(name.get<std::string>());
  }
  return names;
}

} // namespace velmora
