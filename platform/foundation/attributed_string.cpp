/*
 * Edits styled text by keeping the bytes and a sorted, gapless list of runs in step. An edit in
 * the middle checks its range, splits runs so that the range begins and ends on run boundaries,
 * changes whole runs and then merges equal neighbours again. Both splits use offsets of the old
 * text, so they come before any run is shifted. Appending only looks at the last run.
 */
#include "platform/foundation/attributed_string.h"

#include "platform/foundation/assert.h"

#include <algorithm>

namespace platform::foundation {

namespace {

bool isContinuationByte(char byte) {
  return (static_cast<unsigned char>(byte) & 0xC0U) == 0x80U;
}

constexpr std::string_view kBrokenRange = "attributed string range outside the text or inside a code point";

} // namespace

AttributedString::AttributedString(std::string text, TextAttributes attributes) : text_(std::move(text)) {
  if (!text_.empty()) runs_.push_back({0, text_.size(), std::move(attributes)});
}

bool AttributedString::isWholeRange(std::size_t location, std::size_t length) const {
  // Comparing with the rest of the text, not with location + length, keeps a huge length from
  // wrapping around.
  if (location > text_.size() || length > text_.size() - location) return false;
  for (const std::size_t edge : {location, location + length})
    if (edge < text_.size() && isContinuationByte(text_[edge])) return false;
  return true;
}

// The location must not exceed the text size. A run of 10 bytes at 0 split at 4 becomes 0 to 4 and
// 4 to 10, and the result is 1; the end of the text gives runs_.size(). The reference run is not
// used after the insert, which may move the runs.
std::size_t AttributedString::splitAt(std::size_t location) {
  for (std::size_t index = 0; index < runs_.size(); ++index) {
    AttributeRun& run = runs_[index];
    if (run.location == location) return index;
    if (location < run.location + run.length) {
      AttributeRun tail{location, run.location + run.length - location, run.attributes};
      run.length = location - run.location;
      runs_.insert(runs_.begin() + static_cast<std::ptrdiff_t>(index) + 1, std::move(tail));
      return index + 1;
    }
  }
  return runs_.size();
}

void AttributedString::normalize() {
  std::vector<AttributeRun> merged;
  for (AttributeRun& run : runs_) {
    if (run.length == 0) continue;
    if (!merged.empty() && merged.back().attributes == run.attributes)
      merged.back().length += run.length;
    else
      merged.push_back(std::move(run));
  }
  runs_ = std::move(merged);
}

// Appending skips the general split-and-merge, so building a long text piece by piece stays linear.
void AttributedString::append(const AttributedString& other) {
  // New runs start at the old text size plus their own location, so text_ grows only after the
  // loop.
  for (const AttributeRun& run : other.runs_) {
    if (!runs_.empty() && runs_.back().attributes == run.attributes)
      runs_.back().length += run.length;
    else
      runs_.push_back({text_.size() + run.location, run.length, run.attributes});
  }
  text_ += other.text_;
}

void AttributedString::append(std::string_view text, const TextAttributes& attributes) {
  // In place: a text read piece by piece (a long note's thousands of runs) makes no copy a piece.
  if (text.empty()) return;
  if (!runs_.empty() && runs_.back().attributes == attributes)
    runs_.back().length += text.size();
  else
    runs_.push_back({text_.size(), text.size(), attributes});
  text_ += text;
}

void AttributedString::insert(std::size_t location, const AttributedString& other) {
  replace(location, 0, other);
}

void AttributedString::replace(std::size_t location, std::size_t length, const AttributedString& other) {
  if (!check(isWholeRange(location, length), kBrokenRange)) return;
  const std::size_t first = splitAt(location);
  // The second split lies at or after the first, so the index in first stays valid.
  const std::size_t last = splitAt(location + length);
  runs_.erase(runs_.begin() + static_cast<std::ptrdiff_t>(first),
              runs_.begin() + static_cast<std::ptrdiff_t>(last));
  // Later runs move by the difference: 2 bytes replaced by 5 shift them by 3. Subtracting first
  // cannot wrap, as they start at or after location + length.
  for (std::size_t index = first; index < runs_.size(); ++index)
    runs_[index].location = runs_[index].location - length + other.length();
  std::vector<AttributeRun> inserted = other.runs_;
  for (AttributeRun& run : inserted)
    run.location += location;
  runs_.insert(runs_.begin() + static_cast<std::ptrdiff_t>(first), inserted.begin(), inserted.end());
  text_.replace(location, length, other.text_);
  normalize();
}

void AttributedString::setAttributes(std::size_t location, std::size_t length,
                                     const TextAttributes& attributes) {
  if (!check(isWholeRange(location, length), kBrokenRange)) return;
  const std::size_t first = splitAt(location);
  const std::size_t last = splitAt(location + length);
  for (std::size_t index = first; index < last; ++index)
    runs_[index].attributes = attributes;
  normalize();
}

const TextAttributes& AttributedString::attributes(std::size_t location) const {
  // Runs are sorted and gapless, so the first that ends after the location holds it.
  const auto run = std::find_if(runs_.begin(), runs_.end(), [location](const AttributeRun& candidate) {
    return location < candidate.location + candidate.length;
  });
  // Static, so that the returned reference outlives the call.
  static const TextAttributes kNoAttributes;
  if (!check(run != runs_.end(), "attributed string location past the end")) return kNoAttributes;
  return run->attributes;
}

void AttributedString::enumerateRuns(
    const std::function<void(const AttributeRun&, std::string_view text)>& body) const {
  const std::string_view text = text_;
  for (const AttributeRun& run : runs_)
    body(run, text.substr(run.location, run.length));
}

} // namespace platform::foundation
