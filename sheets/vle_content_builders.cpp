/*
 * Builds small content dictionaries keyed by the raw texts of VLEKeys, so that `contentValue` can
 * find the entries by key. Texts are copied into owned strings, and the dictionaries outlive the
 * views passed in.
 */
#include "sheets/vle_content_builders.h"

#include <array>

#include "platform/foundation/log.h"
#include "sheets/vle_icons.h"

namespace vle {

namespace {

// Position is index - 1, so index 2 picks `elementTwoAlpha`.
constexpr std::array<VLEKeys, 3> kAlphaKeys{VLEKeys::elementOneAlpha, VLEKeys::elementTwoAlpha,
                                            VLEKeys::elementThreeAlpha};

// The dictionary owns its keys as std::string, so the raw text is copied.
std::string key(VLEKeys key) {
  return std::string(key.rawValue());
}

} // namespace

VLEContent contentDictionary(std::string_view text) {
  return {{key(VLEKeys::content), std::string(text)}};
}

VLEContent titleDictionary(std::string_view text) {
  return {{key(VLEKeys::title), std::string(text)}};
}

// Places its first argument the other way round from `simpleDictContent`: ("Strength", "STR")
// gives title "STR" and content "Strength".
VLEContent simpleDictTitle(std::string_view text, std::string_view title) {
  return {{key(VLEKeys::title), std::string(title)}, {key(VLEKeys::content), std::string(text)}};
}

VLEContent simpleDictContent(std::string_view text, std::string_view content) {
  return {{key(VLEKeys::title), std::string(text)}, {key(VLEKeys::content), std::string(content)}};
}

VLEContent simpleDictSubtitle(std::string_view text, std::string_view subtitle) {
  return {{key(VLEKeys::title), std::string(text)}, {key(VLEKeys::subtitle), std::string(subtitle)}};
}

VLEContent simpleDict(std::string_view text,
                      const platform::foundation::AttributedString& attributedContent) {
  return {{key(VLEKeys::title), std::string(text)}, {key(VLEKeys::attributedContent), attributedContent}};
}

VLEContent titleChevronDictionary(std::string_view text, bool expanded) {
  const VLEIcons chevron = expanded ? VLEIcons::downChevron : VLEIcons::rightChevron;
  return {{key(VLEKeys::title), std::string(text)}, {key(VLEKeys::icon), chevron.templateImage()}};
}

VLEKeyContent keyTitleDictionary(std::string_view text) {
  return {{VLEKeys::title, std::string(text)}};
}

VLEContent dekey(const VLEKeyContent& content) {
  VLEContent converted;
  for (const auto& [name, value] : content)
    converted.emplace(key(name), value);
  return converted;
}

// Changes the caller's dictionary in place and returns a copy of it, so later changes to one don't
// show in the other.
VLEContent elementAlpha(VLEContent& content, std::int64_t index, double alpha) {
  // The size is cast to a signed type so that a negative index compares as negative and is turned
  // away before the subtraction.
  if (index < 1 || index > static_cast<std::int64_t>(kAlphaKeys.size())) {
    platform::foundation::log("failed elementAlpha(index:)");
    return content;
  }
  // Replaces an existing entry of whatever kind; `emplace` would keep the old value.
  content.insert_or_assign(key(kAlphaKeys[static_cast<std::size_t>(index - 1)]), alpha);
  return content;
}

} // namespace vle
