/*
 * Walks from the home screen through the compendium list into the feature creator and brings it to
 * the state a stop asks for. The creator is reached by following segues and checking which screen
 * came up, so a step that leads elsewhere ends the stop with false. Most stops then fill in the
 * same sample feature and go to a page; the feat's review and the two table stops bring their own
 * content.
 */
#include "app/tour/feature_creator_tour_stops.h"

#include "app/compendium/list/custom_creator_table_vc.h"
#include "app/creators/feature/n_custom_feature_creation_vc.h"
#include "app/creators/table/custom_table_creation_vc.h"
#include "app/shell/main_table_vc.h"
#include "app/ui/dnd_segue.h"
#include "app/universal/pasted_tables/information_table_text.h"
#include "framework/models/vl_entry.h"
#include "platform/ui/navigation_controller.h"

#include <memory>

namespace velmora {

namespace {

using Kind = quorin::DnDSpecialEffectType;

// The list is expected on top of home's own navigation stack, while the creator is expected inside
// a second navigation controller presented over it. Each cast checks one of these steps and gives
// null when another screen is there. The screens opened up to that point stay open.
NCustomFeatureCreationVC* openFeatureCreatorVia(MainTableVC& home, DnDSegue segue) {
  platform::ui::NavigationController* root = home.navigationController();
  if (root == nullptr) return nullptr;
  home.performSegue(segue::toCreatorFromMain);
  auto* list = dynamic_cast<CustomCreatorTableVC*>(root->topViewController());
  if (list == nullptr) return nullptr;
  list->performDeclaredSegue(segue);
  auto* navigation = dynamic_cast<platform::ui::NavigationController*>(root->presentedViewController());
  return navigation != nullptr ? dynamic_cast<NCustomFeatureCreationVC*>(navigation->topViewController())
                               : nullptr;
}

// The creator takes a position in its list of offered kinds, not the kind itself: the third kind
// offered is passed as 2. The kind has to be in that list, as a missing one would yield the list's
// size, one past its last position.
void chooseTourKind(NCustomFeatureCreationVC& creator, CFPages kind) {
  const auto& offered = NCustomFeatureCreationVC::offeredKinds();
  creator.chooseSpecialEffectKind(std::find(offered.begin(), offered.end(), kind) - offered.begin());
}

std::shared_ptr<quorin::VLSESkill> tourSkill(Kind type, std::int64_t level) {
  auto skill = std::make_shared<quorin::VLSESkill>(type);
  skill->level = level;
  return skill;
}

void fillTourFeature(NCustomFeatureCreationVC& creator) {
  creator.values.name = "Battle Trance";
  creator.values.content = "You sink into a calm fury: your strikes land truer and your wounds close faster.";
  creator.values.level = 3;
  for (const CFPages kind : {CFPages::skills, CFPages::charges, CFPages::hitpoints, CFPages::toggle})
    chooseTourKind(creator, kind);
  // Two effects of the same type that differ only in level, 3 and 7, so the skills page has more
  // than one entry to list.
  creator.addSkillEffect(tourSkill(Kind::jackOfAllTrades, 3));
  creator.addSkillEffect(tourSkill(Kind::jackOfAllTrades, 7));
  creator.addChargesEffect(std::make_shared<quorin::VLSECharges>(3));
  creator.addHitpointsEffect(std::make_shared<quorin::VLSEHitpoints>(3));
  // Comes after the values and effects are in place, and callers change page only after this, so
  // the panes are filled from the finished feature.
  creator.fillPanes();
}

/// The table creator over the feature creator, its rows typed cell by cell or pasted as text.
bool openTourTable(NCustomFeatureCreationVC& feature, bool pasted) {
  // For the table kind, adding an effect presents the table creator in a navigation controller of
  // its own, which is looked up below.
  chooseTourKind(feature, CFPages::table);
  feature.addSpecialEffect(CFPages::table);
  auto* navigation = dynamic_cast<platform::ui::NavigationController*>(feature.presentedViewController());
  auto* table =
      navigation != nullptr ? dynamic_cast<CustomTableCreationVC*>(navigation->topViewController()) : nullptr;
  if (table == nullptr) return false;
  table->tempName = "Wild Surge";
  if (pasted) {
    table->tempRows = parseInformationTableText(
        "d4###Surge\n3@@@9\nbold&&&1###You turn blue for a minute.\n3@@@9&&&2###A fireball centred on you."
        "\n3@@@9&&&3###You grow a beard of feathers.\n3@@@9&&&4###You regain 2d10 hit points.\n3@@@9");
  } else {
    // The rows have to exist before they are replaced by index 0 to 2 below. The pasted branch
    // needs no such step, as it assigns the parser's whole result.
    table->addEmptyRows(3);
    const auto cell = [](const std::string& text, quorin::VLTableSize width) {
      return std::make_shared<quorin::VLEntry>(text, width);
    };
    table->tempRows[0] = quorin::VLRow(
        {cell("Level", quorin::VLTableSize::VL4), cell("Bonus", quorin::VLTableSize::VL8)}, true);
    table->tempRows[1] =
        quorin::VLRow({cell("1st", quorin::VLTableSize::VL4), cell("+1", quorin::VLTableSize::VL8)}, false);
    table->tempRows[2] =
        quorin::VLRow({cell("5th", quorin::VLTableSize::VL4), cell("+2", quorin::VLTableSize::VL8)}, false);
  }
  table->fillPanes();
  table->goToPage("tableCreation");
  return true;
}

} // namespace

bool openFeatureCreatorStop(MainTableVC& home, FeatureTourStop stop) {
  const bool feat = stop == FeatureTourStop::featReview;
  auto* creator = openFeatureCreatorVia(home, feat ? DnDSegue::toCreateFeatFromCreator
                                                   : DnDSegue::toCreateFeatureFromCreator);
  if (creator == nullptr) return false;
  switch (stop) {
  case FeatureTourStop::firstPage:
    return true;
  case FeatureTourStop::effectKinds:
    fillTourFeature(*creator);
    creator->goToPage("specialEffects");
    return true;
  case FeatureTourStop::kindMenu:
    fillTourFeature(*creator);
    creator->goToPage("skills");
    // Called once the skills page is up, so that the menu of variants opens over it; effectList is
    // the same stop without this call.
    creator->addSpecialEffect(CFPages::skills);
    return true;
  case FeatureTourStop::effectList:
    fillTourFeature(*creator);
    creator->goToPage("skills");
    return true;
  case FeatureTourStop::featureReview:
    fillTourFeature(*creator);
    creator->goToPage("review");
    return true;
  case FeatureTourStop::featReview:
    creator->values.name = "Keen Mind";
    creator->values.content =
        "You have a mind that can track time, direction and detail with uncanny precision.";
    chooseTourKind(*creator, CFPages::prerequisite);
    creator->addPrerequisiteEffect(std::make_shared<VLSEPrerequisite>(Kind::unarmed));
    creator->fillPanes();
    creator->goToPage("review");
    return true;
  case FeatureTourStop::tableRowByRow:
    return openTourTable(*creator, false);
  case FeatureTourStop::tablePasted:
    return openTourTable(*creator, true);
  // Both stops share the way to the spells page and part only in the last step, so `stop` is
  // tested again inside the case.
  case FeatureTourStop::spellTemplateMenu:
  case FeatureTourStop::spellTemplateApplied:
    fillTourFeature(*creator);
    chooseTourKind(*creator, CFPages::spells);
    creator->goToPage("spells");
    if (stop == FeatureTourStop::spellTemplateMenu) creator->showSpellTemplateMenu();
    if (stop == FeatureTourStop::spellTemplateApplied) creator->applySpellTemplate(2);
    return true;
  }
  return false;
}

} // namespace velmora
