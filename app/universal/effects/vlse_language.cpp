/*
 * Builds the sentence for the languages a feature grants: every entry becomes a name or an error
 * text, and the names are joined before the level suffix.
 */
#include "app/universal/effects/vlse_language.h"

#include "app/store/velmora_model.h"
#include "app/universal/effects/stored_name.h"
#include "framework/support/text_helpers.h"

#include <utility>

namespace velmora {

namespace {

std::string nameOf(const UVLLanguage& language) {
  // isCustom alone decides which field is read, so a custom entry without a stored name reads
  // "error - custom language" even if `language` is set.
  if (language.isCustom) return storedNameOr(language.customLanguage, "error - custom language");
  return language.language ? language.language->proper() : "error - standard language";
}

} // namespace

VLSELanguage::VLSELanguage(std::optional<std::int64_t> level, std::vector<UVLLanguage> languages)
    : VLSEProtocol(level), languages(std::move(languages)) {}

std::string VLSELanguage::readable() const {
  if (languages.empty()) return "❌ Please select some languages.";
  std::vector<std::string> names;
  names.reserve(languages.size());
  for (const UVLLanguage& language : languages)
    names.push_back(nameOf(language));
  return "This special effect grants you knowledge of the following languages : " +
         quorin::joinedText(names, ", ") + quorin::levelSuffix(level);
}

} // namespace velmora
