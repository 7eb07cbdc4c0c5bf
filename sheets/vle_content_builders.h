#pragma once

// Small builders of content dictionaries over a text, and two operations on dictionaries.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/foundation/attributed_string.h"
#include "sheets/vle_content.h"

namespace vle {

/// "content" = text.
VLEContent contentDictionary(std::string_view text);
/// "title" = text.
VLEContent titleDictionary(std::string_view text);
/// "title" = title, "content" = text (the receiver goes under "content").
VLEContent simpleDictTitle(std::string_view text, std::string_view title);
/// "title" = text, "content" = content.
VLEContent simpleDictContent(std::string_view text, std::string_view content);
/// "title" = text, "subtitle" = subtitle.
VLEContent simpleDictSubtitle(std::string_view text, std::string_view subtitle);
/// "title" = text, "attributedContent" = the attributed text.
VLEContent simpleDict(std::string_view text, const platform::foundation::AttributedString& attributedContent);
/// "title" = text, "icon" = the down chevron when expanded, else the right one, as a template image
/// so that the element tints it.
VLEContent titleChevronDictionary(std::string_view text, bool expanded);
/// `title` = text, keyed by VLEKeys.
VLEKeyContent keyTitleDictionary(std::string_view text);

/// The same entries keyed by the keys' raw values.
VLEContent dekey(const VLEKeyContent& content);
/// Writes the Double `alpha` under "elementOneAlpha", "elementTwoAlpha" or "elementThreeAlpha" for
/// index 1, 2 or 3 and returns the changed dictionary; any other index logs
/// "failed elementAlpha(index:)" and changes nothing.
VLEContent elementAlpha(VLEContent& content, std::int64_t index, double alpha);

} // namespace vle
