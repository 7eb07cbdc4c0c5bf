#include "app/content-file/records/dnd_import_custom_spell.h"

#include "app/content-file/records/record_fields.h"
#include "app/store/kept_while_kinds_unchanged.h"
#include "app/store/velmora_model.h"
#include "app/universal/spells/uvl_spell.h"
#include "app/universal/tags/uvl_tag.h"
#include "framework/rules/dnd_spell_schools.h"
#include "framework/support/match_rule.h"
#include "framework/support/text_helpers.h"
#include "platform/foundation/text.h"

#include <algorithm>
#include <deque>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace velmora {
namespace {

using platform::foundation::trimmingWhitespaceAndNewlines;

std::string orNone(const std::optional<std::string>& text) {
  return text.value_or("None");
}

std::string trimmedOrEmpty(const std::optional<std::string>& text) {
  return trimmingWhitespaceAndNewlines(text.value_or(""));
}

// A school the file gave that names none of the eight is stored as read, and travels on as stored.
std::string schoolText(const std::optional<std::string>& stored) {
  const auto school = quorin::DnDSpellSchools::actions{}.getSpellSchoolFrom(stored);
  return school ? school->proper() : trimmedOrEmpty(stored);
}

bool durationSaysConcentration(const std::optional<std::string>& duration) {
  return platform::foundation::lowercased(trimmingWhitespaceAndNewlines(orNone(duration))).find("conc") !=
         std::string::npos;
}

std::string tagText(const std::vector<UVLTag>& tags) {
  std::vector<std::string> names;
  for (const UVLTag& tag : tags)
    names.push_back(tag.name());
  return quorin::joinedText(names, tagSeparator);
}

std::string casterKey(const std::string& name) {
  return platform::foundation::lowercasedTrimmingWhitespaceAndNewlines(name);
}

/// Every class, built-in and home-made, under its name: the first of the name in list order.
using ClassesByName = std::unordered_map<std::string, UVLClass>;

ClassesByName everyClassByName() {
  ClassesByName byName;
  for (const auto& uvlClass : UVLClass::allClasses(true, true, false))
    byName.try_emplace(uvlClass->normalizedName(), *uvlClass);
  return byName;
}

/// For each name in order, the first class with that name, as a value of its own; unknown names are
/// dropped. A class's name is its own entity's value alone.
UVLClass::List classesNamed(const std::vector<std::string>& names) {
  static KeptWhileKindsUnchanged<ClassesByName> kept({CustomPClass::entityName()}, everyClassByName);
  const ClassesByName& byName = kept.current();
  UVLClass::List found;
  for (const std::string& name : names)
    if (const auto match = byName.find(casterKey(name)); match != byName.end())
      found.push_back(std::make_shared<UVLClass>(match->second));
  return found;
}

/// The built-in class whose name is `key` trimmed and lower-cased; none when no built-in class has it.
std::optional<UVLClass> builtInClassNamed(std::string_view key) {
  for (const quorin::DnDClasses builtIn : quorin::DnDClasses::constants::ogl()) {
    UVLClass uvlClass{false, builtIn, nullptr, {}};
    if (uvlClass.normalizedName() == key) return uvlClass;
  }
  return std::nullopt;
}

/// The names the classes compare by (`UVLClass::normalizedName`), each held once. A name that is
/// the key a class was found by is held as a view of that key, not copied: it may be long.
class ComparedNames {
public:
  /// Whether `name` was not held yet; it must outlive this.
  bool addView(std::string_view name) { return names_.insert(name).second; }
  bool add(std::string name) {
    if (names_.contains(name)) return false;
    return names_.insert(owned_.emplace_back(std::move(name))).second;
  }

private:
  std::deque<std::string> owned_; // its strings stay where they are as it grows
  std::unordered_set<std::string_view> names_;
};

/// A caster's name as the import compares it: the look-up key (`preparedForMatch`, trimmed) of a
/// plain-ASCII name, which is also its class's compared name; trimmed and lower-cased otherwise.
struct CasterKey {
  std::string key;
  bool ascii = false;
};

std::vector<CasterKey> casterKeys(const std::vector<std::string>& names) {
  std::vector<CasterKey> keys;
  keys.reserve(names.size());
  for (const std::string& name : names) {
    const bool ascii = platform::foundation::isAscii(name);
    keys.push_back(
        {ascii ? quorin::preparedForMatch(name, quorin::MatchRule::trimmed) : casterKey(name), ascii});
  }
  return keys;
}

/// `casters` joined by the classes each name finds that `compared` does not hold yet, as
/// `classesNamed` finds them, the home-made classes of a plain-ASCII name found by `storedNamed`:
/// for such a name the import's rule and the table's agree, and a stored class of a plain-ASCII
/// name compares by the key that found it. A name the rule would normalise, or one that both a
/// built-in and a home-made class have, is left to the table, whose list order decides between
/// them.
void joinClassesNamed(UVLClass::List& casters, const std::vector<std::string>& names,
                      const std::vector<CasterKey>& keys,
                      const DnDImportCustomSpell::StoredClassLookUp& storedNamed, ComparedNames& compared) {
  const auto join = [&](std::shared_ptr<UVLClass> uvlClass, bool added) {
    if (added) casters.push_back(std::move(uvlClass));
  };
  for (std::size_t index = 0; index < names.size(); ++index) {
    const auto& [key, ascii] = keys[index];
    if (ascii) {
      std::optional<UVLClass> builtIn = builtInClassNamed(key);
      CustomPClass* stored = storedNamed(key);
      if (!builtIn || !stored) {
        if (builtIn) join(std::make_shared<UVLClass>(std::move(*builtIn)), compared.addView(key));
        if (stored) {
          auto found = std::make_shared<UVLClass>(UVLClass{true, std::nullopt, stored, {}});
          const auto own = stored->textView(static_cast<std::size_t>(CustomPClass::Key::name));
          join(found, own && platform::foundation::isAscii(*own) ? compared.addView(key)
                                                                 : compared.add(found->normalizedName()));
        }
        continue;
      }
    }
    for (auto& uvlClass : classesNamed({names[index]}))
      join(uvlClass, compared.add(uvlClass->normalizedName()));
  }
}

} // namespace

DnDImportCustomSpell DnDImportCustomSpell::fromStored(CustomPSpell& spell) {
  const UVLSpell uvlSpell{true, std::nullopt, &spell};
  DnDImportCustomSpell record;
  record.name = spell.name().value_or("error");
  record.school = schoolText(spell.school());
  record.level = spell.level();
  record.castingTime = orNone(spell.castingTime());
  record.range = orNone(spell.range());
  record.components = orNone(spell.components());
  record.duration = orNone(spell.duration());
  record.isRitual = spell.isRitual();
  // Each caster's name read once for its flags and its names: a home-made class's may be long.
  std::vector<std::string> casterNames;
  for (const auto& caster : uvlSpell.casterClasses())
    casterNames.push_back(caster->name());
  record.casters = DnDImportSpellCasterClasses::fromNames(casterNames);
  record.officialDescription = orNone(spell.officialDescription());
  record.additionalInfo = spell.additionalInformation().value_or("");
  record.damageDice = diceRecords(spell.damageDice());
  std::ranges::sort(casterNames); // plain byte order: capitals first
  record.allCasterNames = std::move(casterNames);
  record.source = DnDImportSource::fromStored(spell.source());
  record.appliedDamageIndex = spell.appliedDamageIndex();
  record.isConcentration = spell.isConcentration() || durationSaysConcentration(spell.duration());
  record.isStandard = false;
  record.tags = tagText(uvlSpell.tags());
  return record;
}

SpellValues DnDImportCustomSpell::toSpellValues(const UVLClass::List& casters) const {
  SpellValues values;
  values.name = trimmingWhitespaceAndNewlines(name);
  values.school =
      school ? trimmingWhitespaceAndNewlines(*school) : quorin::DnDSpellSchools::allCases().front().proper();
  values.level = level;
  values.castingTime = trimmedOrEmpty(castingTime);
  values.range = trimmedOrEmpty(range);
  values.components = trimmedOrEmpty(components);
  values.duration = trimmedOrEmpty(duration);
  values.isConcentration = isConcentration.value_or(false);
  values.isRitual = isRitual;
  for (const auto& caster : casters)
    values.casterClasses.push_back(*caster);
  values.appliedDamageIndex = appliedDamageIndex.value_or(0);
  values.damageDice = diceRolls(damageDice);
  values.officialDescription = trimmedOrEmpty(officialDescription);
  values.additionalInformation = trimmedOrEmpty(additionalInfo);
  values.tagNames = tagNamesOf(tags);
  return values;
}

std::shared_ptr<quorin::VLSource> DnDImportCustomSpell::sourceModel() const {
  return source ? source->toSource() : std::make_shared<quorin::VLSource>();
}

UVLClass::List DnDImportCustomSpell::importCasterClasses() const {
  UVLClass::List casters = this->casters.toClasses();
  const std::vector<std::string> names = allCasterNames.value_or(std::vector<std::string>{});
  if (names.empty()) return casters;
  return mergedCasterClasses(std::move(casters), classesNamed(names));
}

DnDImportCustomSpell::ImportedCasters
DnDImportCustomSpell::importCasterClasses(const StoredClassLookUp& storedNamed) const {
  UVLClass::List casters = this->casters.toClasses();
  if (!allCasterNames || allCasterNames->empty()) return {std::move(casters), {}};
  // Each name prepared once for its look-up, the merge and the names left: a home-made class's
  // name may be long.
  const std::vector<CasterKey> keys = casterKeys(*allCasterNames);
  ComparedNames compared;
  for (const auto& uvlClass : casters)
    if (uvlClass) (void)compared.add(uvlClass->normalizedName());
  joinClassesNamed(casters, *allCasterNames, keys, storedNamed, compared);
  ImportedCasters imported{std::move(casters), {}};
  for (std::size_t index = 0; index < keys.size(); ++index)
    if (compared.addView(keys[index].key)) imported.namesNotAmong.push_back((*allCasterNames)[index]);
  return imported;
}

} // namespace velmora
