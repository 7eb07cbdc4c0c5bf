/*
 * Turns a stored home-made class's two language sets into one list, the home-made languages first
 * and the built-in references after them, each set sorted by primary key before it is read.
 */
#include "app/universal/classes/class_languages.h"

#include "app/store/velmora_model.h"

#include <algorithm>

namespace velmora {

namespace {

template <class Stored>
std::vector<Stored*> classLanguagesInStoredOrder(std::vector<Stored*> members) {
  // Nulls go first because the comparator dereferences both sides; the key sort then makes the
  // result independent of the order the set is handed over in.
  std::erase(members, nullptr);
  std::sort(members.begin(), members.end(),
            [](const Stored* lhs, const Stored* rhs) { return lhs->primaryKey() < rhs->primaryKey(); });
  return members;
}

} // namespace

std::vector<UVLLanguage> classLanguages(const UVLClass& uvlClass) {
  const CustomPClass* stored = uvlClass.liveCustomClass();
  if (stored == nullptr) return {};
  std::vector<UVLLanguage> languages;
  for (CustomPLanguage* language : classLanguagesInStoredOrder(stored->customLanguages()))
    languages.push_back(UVLLanguage{true, std::nullopt, language});
  for (const QuorinObject* reference : classLanguagesInStoredOrder(stored->stdLanguages()))
    if (const auto language = quorin::DnDLanguages::actions().getLanguageFrom(reference->name().value_or("")))
      languages.push_back(UVLLanguage{false, language, nullptr});
  return languages;
}

} // namespace velmora
