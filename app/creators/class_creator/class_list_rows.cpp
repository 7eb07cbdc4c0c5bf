/*
 * Turns features and spells into list rows and review text. Both row builders start from one
 * shared removable row and then fill in its title and subtitle, while the review text is joined
 * from the features' own strings. Nothing is kept between calls.
 */
#include "app/creators/class_creator/class_list_rows.h"

#include "app/ui/creator/creator_panes.h"
#include "framework/look/zi_vu_zeri.h"
#include "framework/support/text_helpers.h"

#include <string>
#include <utility>
#include <vector>

namespace velmora {

namespace {

vlo::VLOListPaneItem removableClassRow() {
  vlo::VLOListPaneItem row = creatorListRow();
  row.icon = quorin::ZiVUzeri(quorin::ZiVUzeri::cancel).template_();
  return row;
}

} // namespace

vlo::VLOListPaneItem classFeatureRow(const std::shared_ptr<UVLFeatureContainer>& feature) {
  vlo::VLOListPaneItem row = removableClassRow();
  row.title = feature ? feature->name() : "error";
  // A null feature and a feature without a level both end as an empty optional here, so `*level`
  // is read only when it holds a value.
  const auto level = feature ? feature->level() : std::nullopt;
  row.subtitle = level ? "at class level " + std::to_string(*level) : "";
  return row;
}

vlo::VLOListPaneItem classSpellRow(const UVLSpell& spell) {
  vlo::VLOListPaneItem row = removableClassRow();
  row.title = spell.name();
  row.subtitle = spell.level() == 0 ? "Cantrip" : "Level " + std::to_string(spell.level());
  return row;
}

std::string classFeaturesReviewText(const UVLFeatureContainerList& features) {
  std::vector<std::string> entries;
  for (const auto& feature : features) {
    // Null entries are skipped, so a list holding nothing else still gives "None".
    if (!feature) continue;
    std::string entry = feature->name();
    // The type decides before the level does: a feature of another type gets no level line here,
    // even where its row would show one.
    if (feature->type == quorin::DnDFeatureType::leveledFeature)
      if (const auto level = feature->level()) entry += "\r\nClass Level " + std::to_string(*level);
    entry += "\r\n" + feature->description(true, true);
    entries.push_back(std::move(entry));
  }
  return entries.empty() ? "None" : quorin::joinedText(entries, "\r\n\r\n");
}

} // namespace velmora
