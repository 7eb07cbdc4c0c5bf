#pragma once

// How a creator keeps its source and tags in the state it writes for the next launch: the source's
// fields under "<key>_type", "<key>_book", "<key>_name", "<key>_page" and "<key>_link" (each only
// when set), the tag names as one JSON list of texts, so that no name can split another.

#include "framework/models/vl_source.h"
#include "platform/ui/keyed_coder.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

void encodeSource(platform::ui::KeyedCoder& coder, const std::string& key, const quorin::VLSource& source);
/// None when the state holds no source under `key`.
std::shared_ptr<quorin::VLSource> decodeSource(const platform::ui::KeyedCoder& coder, const std::string& key);

void encodeTags(platform::ui::KeyedCoder& coder, const std::string& key,
                const std::vector<std::string>& names);
/// None when the state holds no list of texts under `key`.
std::optional<std::vector<std::string>> decodeTags(const platform::ui::KeyedCoder& coder,
                                                   const std::string& key);

} // namespace velmora
