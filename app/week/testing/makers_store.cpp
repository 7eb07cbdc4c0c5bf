#include "app/week/testing/makers_store.h"

#include "app/content-codec/codec.h"
#include "app/content-file/import/campaign_import.h"
#include "app/content-file/records/dnd_import_batch.h"
#include "app/content-file/records/dnd_import_campaign.h"
#include "app/content-file/save/batch_save_chain.h"

#include <nlohmann/json.hpp>

#include <optional>

namespace velmora::week::testing {

namespace {

using Json = nlohmann::ordered_json;

// A PNG of one pixel, as a file carries a picture.
constexpr const char* kOnePixelPicture =
    "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAIAAACQd1PeAAAADElEQVR4nGNQSFgAAAHEASFiX4r9AAAAAElFTkSuQmCC";

// Every "source" anywhere in `value` made a home-made one.
void homebrewSources(Json& value) {
  if (value.is_object() && value.contains("source") && value["source"].is_object())
    value["source"]["sourceType"] = "homebrew";
  if (value.is_structured())
    for (Json& member : value)
      homebrewSources(member);
}

// The campaign file with its placeholder pictures made real ones, which an import keeps.
std::string withRealPictures(const std::string& campaign) {
  Json file = Json::parse(campaign);
  const auto picture = [&file](const char* list, const char* key) {
    if (!file.contains(list)) return;
    for (Json& record : file[list])
      if (record.contains(key)) record[key] = kOnePixelPicture;
  };
  picture("characters", "picture");
  picture("sessions", "imageData");
  return file.dump();
}

} // namespace

std::string weekOfHomebrew(const std::string& fullBatch) {
  Json batch = Json::parse(fullBatch);
  for (auto& [kind, records] : batch.items())
    for (Json& record : records)
      if (record.contains("name")) record["name"] = "Tidewater " + kind;
  homebrewSources(batch);
  // The spell is cast by the week's own class too, which the batch saves after its spells.
  for (Json& spell : batch["spells"]) {
    spell["school"] = "Evocation";
    spell["allCasterNames"].push_back("Tidewater classes");
  }
  // The classes the class casts from choose no skills: they list none to choose from.
  for (Json& record : batch["classes"])
    for (Json& caster : record["customSpellCasterClasses"])
      caster["numSelectionSkills"] = 0;
  for (Json& feat : batch["feats"])
    feat["type"] = "feat";
  for (const char* kind : {"races", "subraces"})
    for (Json& race : batch[kind])
      race["freePoints"] = Json::array({2, 0, 0, 0, 1, 0});
  // The subrace has a record of its own.
  for (Json& race : batch["races"])
    race["subraces"] = Json::array();
  for (Json& item : batch["magicItems"]) {
    item["type"] = item["itemType"] = "magical";
    item["currency"] = "Gold";
    item["rarity"] = "Rare";
  }
  for (Json& image : batch["scrollableImages"])
    image["image"] = kOnePixelPicture;
  for (Json& group : batch["compendiumGroups"])
    group["items"] = Json::array({{{"isCustom", false}, {"name", "Fireball"}, {"type", "spell"}}});
  // The group offers the home-made language, stored before it.
  for (Json& group : batch["selectionGroup"]) {
    group["type"] = "language";
    group["items"] =
        Json::array({{{"isCustom", true}, {"name", "Tidewater languages"}, {"type", "language"}}});
  }
  return batch.dump();
}

platform::foundation::Status fillMakersStore(evening::EveningProgram& program, const std::string& fullBatch,
                                             const std::string& campaign) {
  auto batch = record::decodeFile<DnDImportBatch>(weekOfHomebrew(fullBatch));
  if (!batch) return batch.error();
  std::optional<ImportResult> saved;
  runBatchImport(*batch, {}, [&saved](ImportResult result) { saved = std::move(result); });
  for (int turn = 0; turn < 100 && !saved; ++turn)
    program.settle(0.2);
  if (!saved) return platform::foundation::Error{"the week's batch was not saved"};
  if (saved->reason) return platform::foundation::Error{saved->errorDescription.value_or(*saved->reason)};
  auto record = record::decodeFile<DnDImportCampaign>(withRealPictures(campaign));
  if (!record) return record.error();
  if (auto stored = createCampaign(*record); !stored) return stored.error();
  program.settle();
  return {};
}

} // namespace velmora::week::testing
