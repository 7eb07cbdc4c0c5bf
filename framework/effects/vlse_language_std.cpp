/*
 * Builds one sentence from the languages in list order, followed by the level suffix; with an
 * empty list a fixed prompt is returned and the level is not shown.
 */
#include "framework/effects/vlse_language_std.h"

#include "framework/support/text_helpers.h"

namespace quorin {

std::string VLSELanguageSTD::readable() const {
  if (languages.empty()) return "❌ Please select some languages.";
  std::vector<std::string> names;
  names.reserve(languages.size());
  for (const DnDLanguages& language : languages)
    names.push_back(language.proper());
  return "This special effect grants you knowledge of the following languages : " + joinedText(names, ", ") +
         levelSuffix(level);
}

} // namespace quorin
