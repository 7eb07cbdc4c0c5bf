/*
 * Sorts the options of a selection group into lists of names and turns those lists into JSON bytes
 * and back. One table pairs eleven lists with their JSON member names, and both the writer and the
 * reader loop over it, so a list added there is written and required alike. The plain options hold
 * a name and a content and so have code of their own. Reading is all or nothing: one missing or
 * malformed list gives no record. `namesFor` then picks the list that belongs to a group type.
 */
#include "app/creators/selection_group/create_selection_group_coder_object.h"

#include "app/universal/features/uvl_feature_container.h"
#include "platform/foundation/log.h"

#include <nlohmann/json.hpp>

#include <array>
#include <utility>

namespace velmora {

namespace {

using quorin::DnDFeatureGroupType;
using NameList = std::vector<std::string> CreateSelectionGroupCoderObject::*;

// The eleven lists of names by member, in declaration order; the twelfth, "simple", holds records.
constexpr std::array<std::pair<const char*, NameList>, 11> kSelectionGroupNameLists{{
    {"features", &CreateSelectionGroupCoderObject::features},
    {"fightingStyles", &CreateSelectionGroupCoderObject::fightingStyles},
    {"metamagicAugments", &CreateSelectionGroupCoderObject::metamagicAugments},
    {"pactBoons", &CreateSelectionGroupCoderObject::pactBoons},
    {"eldritchInvocations", &CreateSelectionGroupCoderObject::eldritchInvocations},
    {"favoredEnemies", &CreateSelectionGroupCoderObject::favoredEnemies},
    {"languages", &CreateSelectionGroupCoderObject::languages},
    {"monsters", &CreateSelectionGroupCoderObject::monsters},
    {"terrain", &CreateSelectionGroupCoderObject::terrain},
    {"equipment", &CreateSelectionGroupCoderObject::equipment},
    {"deities", &CreateSelectionGroupCoderObject::deities},
}};

// An empty array gives an empty list, which is a good answer; none means that the member is
// absent, is not an array or holds something other than strings.
std::optional<std::vector<std::string>> selectionGroupNames(const nlohmann::json& record,
                                                            const char* member) {
  const auto found = record.find(member);
  if (found == record.end() || !found->is_array()) return std::nullopt;
  std::vector<std::string> names;
  for (const auto& name : *found) {
    // One wrong entry refuses the whole list instead of being skipped, so a damaged record is not
    // half read.
    if (!name.is_string()) return std::nullopt;
    names.push_back(name.get<std::string>());
  }
  return names;
}

std::optional<std::vector<quorin::VLSimpleSelectionGroupItem>>
selectionGroupPlainOptions(const nlohmann::json& record) {
  const auto found = record.find("simple");
  if (found == record.end() || !found->is_array()) return std::nullopt;
  std::vector<quorin::VLSimpleSelectionGroupItem> options;
  for (const auto& option : *found) {
    // Membership is tested before `[]`, because on a const JSON object `[]` with a missing key is
    // undefined behaviour. Further members of an option are ignored.
    if (!option.is_object() || !option.contains("name") || !option["name"].is_string() ||
        !option.contains("content") || !option["content"].is_string())
      return std::nullopt;
    options.emplace_back(option["name"].get<std::string>(), option["content"].get<std::string>());
  }
  return options;
}

} // namespace

CreateSelectionGroupCoderObject
CreateSelectionGroupCoderObject::from(const std::vector<VLFeatureGroupItem>& options) {
  CreateSelectionGroupCoderObject record;
  for (const VLFeatureGroupItem& option : options) {
    // The payload tests are independent, not a chain of alternatives: an option goes under each
    // slot it fills, and one that fills none leaves no trace.
    if (option.feature) record.features.push_back(option.feature->name());
    if (option.fightingStyle) record.fightingStyles.push_back(option.fightingStyle->name());
    if (option.metamagicAugment) record.metamagicAugments.push_back(option.metamagicAugment->name());
    if (option.pactBoon) record.pactBoons.push_back(option.pactBoon->name());
    if (option.eldritchInvocation) record.eldritchInvocations.push_back(option.name());
    if (option.favoredEnemy) record.favoredEnemies.push_back(option.name());
    if (option.language) record.languages.push_back(option.name());
    if (option.monster) record.monsters.push_back(option.name());
    if (option.simple) record.simple.push_back(*option.simple);
    // The text stored here is what the reader must later turn back into a terrain.
    if (option.terrain) record.terrain.push_back(option.terrain->proper());
    if (option.equipment) record.equipment.push_back(option.equipment->name());
    if (option.deity) record.deities.push_back(option.name());
  }
  return record;
}

// The pointer leads into this record, so it must not be used after the record is gone. Null means
// that the type has no list of names, while an empty list is still returned as a pointer.
const std::vector<std::string>* CreateSelectionGroupCoderObject::namesFor(DnDFeatureGroupType type) const {
  switch (type.value()) {
  // These types share one list, so the names alone do not tell which of them the group was; the
  // type has to be kept separately.
  case DnDFeatureGroupType::custom:
  case DnDFeatureGroupType::feat:
  case DnDFeatureGroupType::freeFeature:
    return &features;
  case DnDFeatureGroupType::fightingStyle:
    return &fightingStyles;
  case DnDFeatureGroupType::metamagicAugment:
    return &metamagicAugments;
  case DnDFeatureGroupType::pactBoon:
    return &pactBoons;
  case DnDFeatureGroupType::eldritchInvocation:
    return &eldritchInvocations;
  case DnDFeatureGroupType::language:
    return &languages;
  case DnDFeatureGroupType::monster:
    return &monsters;
  case DnDFeatureGroupType::toolProficiency:
    return &equipment;
  case DnDFeatureGroupType::deity:
    return &deities;
  case DnDFeatureGroupType::terrain:
    return &terrain;
  case DnDFeatureGroupType::favoredEnemy:
    return &favoredEnemies;
  case DnDFeatureGroupType::simple:
  case DnDFeatureGroupType::spell:
  case DnDFeatureGroupType::abilityScore:
  case DnDFeatureGroupType::skillProficiency:
  case DnDFeatureGroupType::skillHalfProficiency:
  case DnDFeatureGroupType::skillExpertise:
  case DnDFeatureGroupType::variant:
  case DnDFeatureGroupType::savingThrowProficiency:
    return nullptr;
  }
  // The switch has no default label, so the compiler can warn when a new type is left out; this
  // line serves values outside the named cases.
  return nullptr;
}

platform::foundation::Data CreateSelectionGroupCoderObject::restorationData() const {
  nlohmann::json record = nlohmann::json::object();
  // The table holds pointers to members, so `this->*list` reads that list from this very record.
  for (const auto& [member, list] : kSelectionGroupNameLists)
    record[member] = this->*list;
  nlohmann::json plain = nlohmann::json::array();
  for (const quorin::VLSimpleSelectionGroupItem& option : simple)
    plain.push_back({{"name", option.name}, {"content", option.content}});
  record["simple"] = std::move(plain);
  const std::string text = record.dump();
  return {text.begin(), text.end()};
}

std::optional<CreateSelectionGroupCoderObject>
CreateSelectionGroupCoderObject::parse(const platform::foundation::Data& data) {
  // The last argument turns exceptions off: text that is not JSON gives a discarded value, which
  // fails the `is_object` test below.
  const auto record = nlohmann::json::parse(data.begin(), data.end(), nullptr, false);
  CreateSelectionGroupCoderObject parsed;
  bool complete = record.is_object();
  for (const auto& [member, list] : kSelectionGroupNameLists) {
    // After the first failure no more lists are read, and the flag carries that failure past the
    // loop.
    if (!complete) break;
    auto names = selectionGroupNames(record, member);
    complete = names.has_value();
    if (names) parsed.*list = std::move(*names);
  }
  // Read last and only after the eleven name lists succeeded, so the single check below catches
  // every kind of failure and logs it once.
  auto plain = complete ? selectionGroupPlainOptions(record) : std::nullopt;
  if (!plain) {
    platform::foundation::log("parseCreateSelectionGroupCoderObject : the record is not a selection group's "
                              "twelve lists");
    return std::nullopt;
  }
  parsed.simple = std::move(*plain);
  return parsed;
}

} // namespace velmora
