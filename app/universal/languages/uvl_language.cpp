/*
 * Turns built-in language cases and stored language entities into one value type, then lists,
 * sorts and looks them up by name. The lists start from a fetch of the stored languages, which is
 * merged with the standard ones and sorted. The synchronous lookup scans that list at once, while
 * the asynchronous ones wait for it on the main queue and then post their own matching as a
 * further job. Names are read from the entity at the moment of use, so equality, hashing and
 * sorting all follow its current state.
 */
#include "app/universal/languages/uvl_language.h"

#include "app/store/fetches/stored_content_fetches.h"
#include "app/store/live_entity.h"
#include "app/store/name_order.h"
#include "app/universal/tags/uvl_tag.h"
#include "framework/rules/dnd_tags.h"
#include "framework/support/text_helpers.h"
#include "platform/foundation/log.h"
#include "platform/foundation/text.h"
#include "platform/services/main_queue.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace velmora {

using platform::foundation::lowercased;
using platform::foundation::nfcEquals;
using platform::foundation::trimmingWhitespaceAndNewlines;
using quorin::DnDTags;

namespace {

// The key of the asynchronous lookups: " elvish " and "Elvish" both become "elvish". It doesn't
// normalise Unicode, so keys must be compared with nfcEquals and not with ==.
std::string languageMatchingName(std::string_view name) {
  return lowercased(trimmingWhitespaceAndNewlines(name));
}

// Works on any owner that offers customLanguages() and stdLanguages(), which lets races and
// classes share it. The result keeps the owner's order and isn't sorted. Built-in languages are
// stored as references by name, so each is resolved back to its case here.
template <class Owner>
std::vector<UVLLanguage> languagesOf(const Owner& owner) {
  std::vector<UVLLanguage> languages;
  for (CustomPLanguage* language : owner.customLanguages())
    languages.push_back(UVLLanguage{true, std::nullopt, language});
  for (const QuorinObject* reference : owner.stdLanguages())
    if (auto language = quorin::DnDLanguages::actions().getLanguageFrom(reference->name()))
      languages.push_back(UVLLanguage{false, *language, nullptr});
  return languages;
}

std::vector<UVLLanguage> languagesWith(const std::vector<CustomPLanguage*>& stored) {
  std::vector<UVLLanguage> languages;
  // Built-in languages go in before the stored ones because the stable sort below keeps this order
  // among equal names. Swapping the two loops would put a stored "Elvish" ahead of the built-in
  // one, and languageNamed would then return the stored one.
  for (quorin::DnDLanguages language : quorin::DnDLanguages::constants::standard())
    languages.push_back(UVLLanguage{false, language, nullptr});
  for (CustomPLanguage* entity : stored)
    languages.push_back(UVLLanguage{true, std::nullopt, entity});
  stableSortByName(languages, [](const UVLLanguage& language) { return language.name(); });
  return languages;
}

} // namespace

// Readers go through here and not through the raw pointer, so that a deleted entity gives null
// just as a missing one does.
const CustomPLanguage* UVLLanguage::storedLanguage() const {
  return liveEntity(customLanguage);
}

std::string UVLLanguage::name() const {
  // The flag alone picks the side: with isCustom set and no entity, a filled-in built-in case is
  // still ignored and the error text comes back.
  if (isCustom) {
    const CustomPLanguage* stored = storedLanguage();
    // Two absences end in the same text: no live entity, and a live entity whose name was never
    // set.
    return (stored ? stored->name() : std::nullopt).value_or("error - custom language");
  }
  return language ? language->proper() : "error - standard language";
}

std::vector<UVLTag> UVLLanguage::tags() const {
  if (isCustom) {
    const CustomPLanguage* stored = storedLanguage();
    // A language without its payload gets no tags at all, not even the language kind tag.
    if (!stored) return {};
    std::vector<UVLTag> tags = tagsFrom(stored->tags());
    tags.push_back(UVLTag{false, DnDTags::typeLanguage, nullptr});
    return tags;
  }
  if (!language) return {};
  std::vector<UVLTag> tags = makeTags(language->tags());
  // The kind tag must stay last on both sides, with the hard-coded marker just before it on this
  // one.
  tags.push_back(UVLTag{false, DnDTags::hardcodedContent, nullptr});
  tags.push_back(UVLTag{false, DnDTags::typeLanguage, nullptr});
  return tags;
}

std::vector<UVLLanguage> UVLLanguage::grantedBy(const CustomPRace& race) {
  return languagesOf(race);
}

std::vector<UVLLanguage> UVLLanguage::grantedBy(const CustomPClass& customClass) {
  return languagesOf(customClass);
}

std::optional<std::string> UVLLanguage::languageNamesText(const std::vector<UVLLanguage>& languages) {
  if (languages.empty()) return std::nullopt;
  std::vector<std::string> names;
  for (const UVLLanguage& language : languages)
    names.push_back(language.name());
  // Sorts the plain names and not the languages, so the caller's vector keeps its order. Orc and
  // Common give "Common, Orc".
  std::stable_sort(names.begin(), names.end(), platform::foundation::NfcLess{});
  return quorin::joinedText(names, ", ");
}

std::vector<UVLLanguage> UVLLanguage::allLanguages() {
  return languagesWith(getCustomLanguages());
}

void UVLLanguage::getAllLanguages(std::function<void(std::vector<UVLLanguage>)> completion) {
  // The fetch happens during the call and only the merging waits. A language stored in between is
  // therefore absent from the delivered list, while one deleted in between keeps an entry under
  // its error name.
  std::vector<CustomPLanguage*> stored = getCustomLanguages();
  platform::services::MainQueue::main().async(
      [stored = std::move(stored), completion = std::move(completion)] {
        completion(languagesWith(stored));
      });
}

// Scans a freshly fetched list on each call, so for many names the asynchronous getLanguages,
// which fetches once, does less work.
std::optional<UVLLanguage> UVLLanguage::languageNamed(const std::optional<std::string>& name) {
  if (!name || name->empty()) return std::nullopt;
  const std::string wanted = lowercased(*name);
  for (const UVLLanguage& language : allLanguages())
    if (nfcEquals(lowercased(language.name()), wanted)) return language;
  // Logs the text as it was given, not lower-cased, so stray blanks stay visible in the line.
  platform::foundation::log("no language match for " + *name);
  return std::nullopt;
}

void UVLLanguage::getLanguage(const std::string& name,
                              std::function<void(std::optional<UVLLanguage>)> completion) {
  // The lambda is mutable so that the completion can be moved on into the second job; in a const
  // lambda std::move would quietly copy it.
  getAllLanguages([name, completion = std::move(completion)](std::vector<UVLLanguage> languages) mutable {
    platform::services::MainQueue::main().async(
        [name, languages = std::move(languages), completion = std::move(completion)] {
          const std::string wanted = languageMatchingName(name);
          for (const UVLLanguage& language : languages)
            if (nfcEquals(languageMatchingName(language.name()), wanted)) return completion(language);
          completion(std::nullopt);
        });
  });
}

void UVLLanguage::getLanguages(const std::vector<std::string>& names,
                               std::function<void(std::vector<UVLLanguage>)> completion) {
  getAllLanguages([names, completion = std::move(completion)](std::vector<UVLLanguage> languages) mutable {
    platform::services::MainQueue::main().async(
        [names, languages = std::move(languages), completion = std::move(completion)] {
          std::vector<std::string> wanted;
          for (const std::string& name : names)
            wanted.push_back(languageMatchingName(name));
          std::vector<UVLLanguage> found;
          // The outer loop runs over the languages and not over the names, which gives list order
          // and no duplicates. For "orc", "Common " and "ORC" the result is Common, Orc. With no
          // names the completion still runs, with an empty list.
          for (const UVLLanguage& language : languages) {
            const std::string key = languageMatchingName(language.name());
            if (std::any_of(wanted.begin(), wanted.end(),
                            [&](const std::string& name) { return nfcEquals(name, key); }))
              found.push_back(language);
          }
          completion(std::move(found));
        });
  });
}

// Compares names only, so a stored "elvish" equals the built-in Elvish although their sources
// differ.
bool operator==(const UVLLanguage& lhs, const UVLLanguage& rhs) {
  return nfcEquals(lowercased(lhs.name()), lowercased(rhs.name()));
}

} // namespace velmora

std::size_t std::hash<velmora::UVLLanguage>::operator()(const velmora::UVLLanguage& language) const {
  using namespace platform::foundation;
  // Trimming makes the hash coarser than equality, which is allowed: " Elvish" and "Elvish" hash
  // alike yet stay unequal. The nfc step is needed because equality ignores differences in Unicode
  // composition, and equal languages must hash alike. Renaming or deleting a stored language
  // changes its hash, so don't do so while it is a key in a hashed container.
  return std::hash<std::string>{}(nfc(lowercased(trimmingWhitespaceAndNewlines(language.name()))));
}
