#include "app/week/store_comparison.h"

#include "app/store/velmora_model.h"
#include "platform/store/fetch_request.h"
#include "platform/store/managed_object.h"
#include "platform/store/persistent_container.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>

namespace velmora::week {
namespace {

using platform::store::ManagedObject;
using platform::store::ModelEntity;
using platform::store::ModelProperty;
using platform::store::ObjectContext;
using platform::store::SqlValue;

// What belongs to this device rather than to the shared content, and no file carries: the
// compendium's saved filters (each launch makes its own), the library's documents and the
// PDF-location tiles on them (a batch has no list for them).
constexpr std::array<std::string_view, 2> kDeviceEntities{"VLCDFile", "CDMSPDFLocation"};

bool isLeftAside(const ModelEntity& entity) {
  return entity.name.starts_with("VLCDFilter") ||
         std::ranges::find(kDeviceEntities, entity.name) != kDeviceEntities.end();
}

const ManagedObject* relatedBy(const ManagedObject& object, std::string_view relationship) {
  const auto index = object.entity().propertyIndex(relationship);
  return index && object.entity().properties[*index].description.isToOne() ? object.toOne(*index) : nullptr;
}

// The device's own DM screen (made when the DM screen first opens) with its folders and options:
// a campaign file carries its campaign's screen and its sessions' alone.
bool isDeviceScreenPart(const ManagedObject& object) {
  const std::string& entity = object.entity().name;
  const ManagedObject* screen = nullptr;
  if (entity == "Screen") {
    screen = &object;
  } else if (entity == "ScreenFolder") {
    screen = relatedBy(object, "screen");
  } else if (entity == "ScreenOption") {
    screen = relatedBy(object, "mainScreen");
    if (const ManagedObject* folder = relatedBy(object, "folder"); screen == nullptr && folder != nullptr)
      screen = relatedBy(*folder, "screen");
  } else {
    return false;
  }
  return screen == nullptr ||
         (relatedBy(*screen, "campaign") == nullptr && relatedBy(*screen, "session") == nullptr);
}

// The settings of a screen (its order, filters and shown kinds) and a folder's hidden flag stay on
// the device: a file carries a screen's options and folders alone.
bool isCarried(const ModelEntity& entity, const ModelProperty& property) {
  if (!property.description.isAttribute()) return true;
  if (entity.name == "Screen") return false;
  return entity.name != "ScreenFolder" || property.name() != "isHidden";
}

// A character's scores, skills, saving throws and spell slots: a file always carries them (zeros
// for a character that has none stored), so one with nothing in it is the same as none.
constexpr std::array<std::string_view, 4> kCharacterParts{"CampaignCharacterStats", "VLCDStats", "VLCDSkills",
                                                          "CampaignCharacterSpellSlots"};

bool isEmptyValue(const SqlValue& value) {
  struct Empty {
    bool operator()(std::monostate) const { return true; }
    bool operator()(std::int64_t number) const { return number == 0; }
    bool operator()(double number) const { return number == 0; }
    bool operator()(const std::string& text) const { return text.empty(); }
    bool operator()(const platform::foundation::Data& data) const { return data.empty(); }
  };
  return std::visit(Empty{}, value);
}

bool isEmptyCharacterPart(const ManagedObject& object) {
  if (std::ranges::find(kCharacterParts, object.entity().name) == kCharacterParts.end()) return false;
  const auto& properties = object.entity().properties;
  for (std::size_t index = 0; index < properties.size(); ++index)
    if (properties[index].description.isAttribute() && !isEmptyValue(object.columnValue(index))) return false;
  return true;
}

// A row only the device's own objects link to (a filter's alignment choice) belongs to them.
bool belongsToLeftAside(const ManagedObject& object) {
  if (isLeftAside(object.entity()) || isDeviceScreenPart(object) || isEmptyCharacterPart(object)) return true;
  bool linked = false;
  const auto& properties = object.entity().properties;
  for (std::size_t index = 0; index < properties.size(); ++index) {
    if (!properties[index].description.isToOne()) continue;
    const ManagedObject* related = object.toOne(index);
    if (related == nullptr) continue;
    if (!isLeftAside(related->entity())) return false;
    linked = true;
  }
  return linked;
}

// The attributes that name an object to the reader, first found first.
constexpr std::array<std::string_view, 4> kLabelAttributes{"name", "userDefinedName", "title", "text"};

std::string valueText(const SqlValue& value) {
  struct Text {
    std::string operator()(std::monostate) const { return "nothing"; }
    std::string operator()(std::int64_t number) const { return std::to_string(number); }
    std::string operator()(double number) const {
      std::array<char, 32> buffer{};
      const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), number);
      return std::string(buffer.data(), written.ptr);
    }
    // A file writes a missing text as an empty one: the two are the same content.
    std::string operator()(const std::string& text) const {
      return text.empty() ? "nothing" : "\"" + text + "\"";
    }
    std::string operator()(const platform::foundation::Data& data) const {
      return std::to_string(data.size()) + " bytes of " +
             std::to_string(std::hash<std::string_view>{}(
                 std::string_view(reinterpret_cast<const char*>(data.data()), data.size())));
    }
  };
  return std::visit(Text{}, value);
}

// An object's attributes, each as "name=value", in the model's order.
std::vector<std::string> attributesOf(const ManagedObject& object) {
  std::vector<std::string> attributes;
  const auto& properties = object.entity().properties;
  for (std::size_t index = 0; index < properties.size(); ++index)
    if (properties[index].description.isAttribute() && isCarried(object.entity(), properties[index]))
      attributes.push_back(properties[index].name() + "=" + valueText(object.columnValue(index)));
  return attributes;
}

std::string joined(const std::vector<std::string>& parts, std::string_view between) {
  std::string text;
  for (const std::string& part : parts)
    text += (text.empty() ? "" : std::string(between)) + part;
  return text;
}

// An object as its entity and attributes, keys aside: the label of an object without a name.
std::string shallowText(const ManagedObject& object) {
  return object.entity().name + "{" + joined(attributesOf(object), ", ") + "}";
}

// An empty text names nothing, as no text does.
bool isNamedBy(const SqlValue& value) {
  const auto* text = std::get_if<std::string>(&value);
  return text != nullptr && !text->empty();
}

std::string label(const ManagedObject& object) {
  const ModelEntity& entity = object.entity();
  for (std::string_view name : kLabelAttributes)
    if (const auto index = entity.propertyIndex(name);
        index && entity.properties[*index].description.isAttribute() && isNamedBy(object.columnValue(*index)))
      return entity.name + " " + valueText(object.columnValue(*index));
  return shallowText(object);
}

// What one relationship of an object reaches, as the labels of its members (in order for an
// ordered one, sorted otherwise). A member whose attributes differ is told of on its own.
std::string relatedText(const ManagedObject& object, std::size_t property) {
  const ModelProperty& description = object.entity().properties[property];
  if (description.description.isToOne()) {
    const ManagedObject* related = object.toOne(property);
    return related != nullptr && !belongsToLeftAside(*related) ? label(*related) : "nothing";
  }
  std::vector<std::string> members;
  for (const ManagedObject* member : object.toMany(property))
    if (!belongsToLeftAside(*member)) members.push_back(label(*member));
  if (description.description.relationshipKind != platform::store::RelationshipKind::orderedToMany)
    std::ranges::sort(members);
  return "[" + joined(members, "; ") + "]";
}

// Everything compared of an object: its attributes, then each relationship by what it reaches.
struct Described {
  const ManagedObject* object;
  std::string label;
  std::vector<std::pair<std::string, std::string>> parts;
  std::string whole;
};

Described describe(const ManagedObject& object, Compared compared) {
  Described described{.object = &object, .label = label(object), .parts = {}, .whole = {}};
  const auto& properties = object.entity().properties;
  for (std::size_t index = 0; index < properties.size(); ++index) {
    const ModelProperty& property = properties[index];
    if (compared == Compared::attributes && !property.description.isAttribute()) continue;
    if (!isCarried(object.entity(), property)) continue;
    described.parts.emplace_back(property.name(), property.description.isAttribute()
                                                      ? valueText(object.columnValue(index))
                                                      : relatedText(object, index));
  }
  for (const auto& [name, value] : described.parts)
    described.whole += name + "=" + value + "\n";
  return described;
}

std::vector<Described> describedObjects(ObjectContext& context, const ModelEntity& entity, Compared compared,
                                        std::vector<std::string>& problems, const char* side) {
  auto fetched = context.fetch(platform::store::FetchRequest(entity.name));
  if (!fetched) {
    problems.push_back("the " + std::string(side) + " store's " + entity.name +
                       " objects could not be read: " + fetched.error().message);
    return {};
  }
  std::vector<Described> described;
  for (const ManagedObject* object : *fetched)
    if (!belongsToLeftAside(*object)) described.push_back(describe(*object, compared));
  std::ranges::sort(described, {}, &Described::whole);
  return described;
}

std::string firstDifference(const Described& first, const Described& second) {
  for (std::size_t index = 0; index < first.parts.size() && index < second.parts.size(); ++index)
    if (first.parts[index].second != second.parts[index].second)
      return "the " + first.label + " has " + first.parts[index].first + " " + first.parts[index].second +
             " in the first store and " + second.parts[index].second + " in the second";
  return "the " + first.label + " differs";
}

// The objects of one entity on both sides without their equal, paired by label where they can be.
void compareEntity(const ModelEntity& entity, ObjectContext& first, ObjectContext& second, Compared compared,
                   std::vector<std::string>& differences) {
  std::vector<Described> left = describedObjects(first, entity, compared, differences, "first");
  std::vector<Described> right = describedObjects(second, entity, compared, differences, "second");
  std::vector<Described> onlyLeft;
  std::vector<Described> onlyRight;
  std::ranges::set_difference(left, right, std::back_inserter(onlyLeft), {}, &Described::whole,
                              &Described::whole);
  std::ranges::set_difference(right, left, std::back_inserter(onlyRight), {}, &Described::whole,
                              &Described::whole);
  std::multimap<std::string, const Described*> unpaired;
  for (const Described& described : onlyRight)
    unpaired.emplace(described.label, &described);
  for (const Described& described : onlyLeft) {
    const auto partner = unpaired.find(described.label);
    if (partner == unpaired.end()) {
      differences.push_back("the second store has no " + described.label);
      continue;
    }
    differences.push_back(firstDifference(described, *partner->second));
    unpaired.erase(partner);
  }
  for (const auto& [name, described] : unpaired)
    differences.push_back("the second store has a " + name + " that the first has not");
}

} // namespace

std::vector<std::string> storeDifferences(ObjectContext& first, ObjectContext& second, Compared compared) {
  std::vector<std::string> differences;
  for (const ModelEntity& entity : first.model().entities())
    if (!isLeftAside(entity)) compareEntity(entity, first, second, compared, differences);
  return differences;
}

std::vector<std::string> storeFileDifferences(const std::filesystem::path& first,
                                              const std::filesystem::path& second, Compared compared) {
  auto left = openVelmoraStore(first.string());
  if (!left) return {"the first store could not be opened: " + left.error().message};
  auto right = openVelmoraStore(second.string());
  if (!right) return {"the second store could not be opened: " + right.error().message};
  return storeDifferences((*left)->viewContext(), (*right)->viewContext(), compared);
}

} // namespace velmora::week
