#include "platform/foundation/diacritics.h"

#include <algorithm>
#include <cstdlib>

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

namespace platform::foundation {

namespace {

const icu::Normalizer2& normalizer(const icu::Normalizer2* (*instance)(UErrorCode&)) {
  UErrorCode status = U_ZERO_ERROR;
  const icu::Normalizer2* found = instance(status);
  // The normalisation data is built into ICU's common library; its absence is a broken installation.
  if (U_FAILURE(status) || found == nullptr) std::abort();
  return *found;
}

} // namespace

std::string removingDiacritics(std::string_view text) {
  if (std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
    return std::string(text);
  UErrorCode status = U_ZERO_ERROR;
  const icu::UnicodeString decomposed =
      normalizer(&icu::Normalizer2::getNFDInstance)
          .normalize(
              icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size()))),
              status);
  if (U_FAILURE(status)) return std::string(text);
  icu::UnicodeString kept;
  for (std::int32_t index = 0; index < decomposed.length();) {
    const UChar32 codePoint = decomposed.char32At(index);
    if (u_charType(codePoint) != U_NON_SPACING_MARK) kept.append(codePoint);
    index += U16_LENGTH(codePoint);
  }
  const icu::UnicodeString composed = normalizer(&icu::Normalizer2::getNFCInstance).normalize(kept, status);
  std::string result;
  (U_SUCCESS(status) ? composed : kept).toUTF8String(result);
  return result;
}

} // namespace platform::foundation
