#include "app/content-file/records/dnd_import_spell_caster_classes.h"

#include "app/content-file/records/flag_set.h"
#include "platform/foundation/text.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <ranges>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

namespace velmora {

namespace {

std::shared_ptr<UVLClass> builtInClass(quorin::DnDClasses classSTD) {
  auto uvlClass = std::make_shared<UVLClass>();
  uvlClass->classSTD = classSTD;
  return uvlClass;
}

/// Whether `name` may prepare to a built-in class's name, none longer than `longest`: plain ASCII
/// keeps its length when lower-cased, so a name longer once trimmed names none.
bool mayBeNamedLikeABuiltIn(std::string_view name, std::size_t longest) {
  if (!platform::foundation::isAscii(name)) return true;
  const auto blank = [](char c) {
    return platform::foundation::isWhitespaceOrNewline(static_cast<char32_t>(c));
  };
  const auto first = std::ranges::find_if_not(name, blank);
  const auto last = std::ranges::find_if_not(name | std::views::reverse, blank).base();
  return first >= last || static_cast<std::size_t>(last - first) <= longest;
}

} // namespace

UVLClass::List DnDImportSpellCasterClasses::toClasses() const {
  UVLClass::List classes;
  for (const auto classSTD : record::setCases<quorin::DnDClasses>(*this))
    classes.push_back(builtInClass(classSTD));
  return classes;
}

DnDImportSpellCasterClasses DnDImportSpellCasterClasses::fromClasses(const UVLClass::List& classes) {
  std::vector<std::string> names;
  for (const std::shared_ptr<UVLClass>& uvlClass : classes)
    if (uvlClass) names.push_back(uvlClass->name());
  return fromNames(names);
}

DnDImportSpellCasterClasses
DnDImportSpellCasterClasses::fromNames(const std::vector<std::string>& classNames) {
  DnDImportSpellCasterClasses record;
  std::vector<std::pair<std::optional<bool> DnDImportSpellCasterClasses::*, std::string>> flags;
  std::size_t longest = 0;
  const auto addFlag = [&](const auto& key) {
    const auto classSTD = quorin::DnDClasses::fromRawValue(key.name);
    if (!platform::foundation::check(classSTD.has_value(), "a caster flag that names no built-in class"))
      return;
    record.*key.member = false;
    flags.emplace_back(key.member, builtInClass(*classSTD)->normalizedName());
    longest = std::max(longest, flags.back().second.size());
  };
  record::keysOf<DnDImportSpellCasterClasses>.apply([&](const auto&... keys) { (addFlag(keys), ...); });
  // Each class's name prepared once for every flag, and only when it may name a built-in class: a
  // home-made class's name may be long.
  std::unordered_set<std::string> names;
  for (const std::string& name : classNames)
    if (mayBeNamedLikeABuiltIn(name, longest))
      names.insert(platform::foundation::lowercasedTrimmingWhitespaceAndNewlines(name));
  for (const auto& [member, name] : flags)
    record.*member = names.contains(name);
  return record;
}

} // namespace velmora
