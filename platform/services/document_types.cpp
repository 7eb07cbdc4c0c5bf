/*
 * Maps type identifiers to rows of a fixed table and builds from them both the name filters a file
 * dialog shows and the check a file must pass. Identifiers are looked up once, when the object is
 * made; unknown ones are dropped, so a list of unknown identifiers leaves no filters and accepts
 * no file.
 */
#include "platform/services/document_types.h"

#include <algorithm>
#include <array>
#include <string_view>

#include <QString>

namespace platform::services {
namespace {

// Identifiers and extensions must be lower case here, since only the text compared with them is
// lowered.
struct TypeRow {
  std::string_view identifier;
  std::string_view description;
  std::string_view extensions; ///< space-separated, lower case; empty for every file
};

// The identifiers the program asks for, and the broader ones they belong to.
constexpr std::array<TypeRow, 11> kTypes{{
    {"public.item", "All files", ""},
    {"public.data", "All files", ""},
    {"public.content", "All files", ""},
    {"public.text", "Text files", "txt text json csv xml html htm md"},
    {"public.plain-text", "Plain text files", "txt text"},
    {"public.json", "JSON files", "json"},
    {"public.pdf", "PDF documents", "pdf"},
    {"public.image", "Images", "png jpg jpeg jpe gif bmp webp tif tiff heic"},
    {"public.jpeg", "JPEG images", "jpg jpeg jpe"},
    {"public.png", "PNG images", "png"},
    {"com.velmora.quorin", "VelmoraDM content files", "quorin"},
}};

// Only A to Z change, so the result does not depend on the locale, and the bytes of other UTF-8
// letters stay as they are.
std::string lowerAscii(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c); });
  return lower;
}

std::string upperAscii(std::string_view text) {
  std::string upper(text);
  std::transform(upper.begin(), upper.end(), upper.begin(),
                 [](unsigned char c) { return static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c); });
  return upper;
}

std::vector<std::string> words(std::string_view text) {
  std::vector<std::string> result;
  std::size_t start = 0;
  while (start < text.size()) {
    // With no space left `find` gives npos, which is cut to the length: "txt text" yields 0 to 3,
    // then 4 to 8, and start 9 ends the loop.
    const std::size_t end = std::min(text.find(' ', start), text.size());
    if (end > start) result.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  return result;
}

const TypeRow* rowFor(std::string_view identifier) {
  const std::string wanted = lowerAscii(identifier);
  const auto found = std::find_if(kTypes.begin(), kTypes.end(),
                                  [&](const TypeRow& row) { return row.identifier == wanted; });
  return found == kTypes.end() ? nullptr : &*found;
}

} // namespace

DocumentTypes::DocumentTypes(const std::vector<std::string>& identifiers) {
  std::vector<const TypeRow*> seen;
  for (const std::string& identifier : identifiers) {
    const TypeRow* row = rowFor(identifier);
    // Repeats are told by row, not by description: public.item and public.data both read "All
    // files" yet give two filters.
    if (row == nullptr || std::find(seen.begin(), seen.end(), row) != seen.end()) continue;
    seen.push_back(row);
    filters_.push_back({std::string(row->description), words(row->extensions)});
  }
}

// For public.plain-text this gives "Plain text files (*.txt *.TXT *.text *.TEXT)"; a row without
// extensions gives "All files (*)".
std::vector<std::string> DocumentTypes::nameFilters() const {
  std::vector<std::string> result;
  for (const Filter& filter : filters_) {
    std::string patterns;
    // Desktop dialogs may match case-sensitively, so both spellings are listed.
    for (const std::string& extension : filter.extensions) {
      patterns += (patterns.empty() ? "*." : " *.") + extension + " *." + upperAscii(extension);
    }
    result.push_back(filter.description + " (" + (patterns.empty() ? "*" : patterns) + ")");
  }
  return result;
}

// Only the last extension counts, without its dot: c.PDF is tested as pdf. A file without one
// passes only a filter that lists no extensions.
bool DocumentTypes::accepts(const std::filesystem::path& file) const {
  std::string extension = file.extension().string();
  if (!extension.empty()) extension = lowerAscii(extension.substr(1));
  return std::any_of(filters_.begin(), filters_.end(), [&](const Filter& filter) {
    return filter.extensions.empty() || std::find(filter.extensions.begin(), filter.extensions.end(),
                                                  extension) != filter.extensions.end();
  });
}

} // namespace platform::services
