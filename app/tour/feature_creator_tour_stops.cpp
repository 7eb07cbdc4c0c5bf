#include "app/tour/feature_creator_tour_stops.h"

#include "app/compendium/list/custom_creator_table_vc.h"
#include "app/creators/feature/n_custom_feature_creation_vc.h"
#include "app/shell/main_table_vc.h"
#include "app/ui/dnd_segue.h"
#include "platform/ui/navigation_controller.h"

#include <memory>

namespace velmora {

namespace {

using Kind = quorin::DnDSpecialEffectType;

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
  creator.addSkillEffect(tourSkill(Kind::jackOfAllTrades, 3));
  creator.addSkillEffect(tourSkill(Kind::jackOfAllTrades, 7));
  creator.addChargesEffect(std::make_shared<quorin::VLSECharges>(3));
  creator.addHitpointsEffect(std::make_shared<quorin::VLSEHitpoints>(3));
  creator.fillPanes();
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
  }
  return false;
}

} // namespace velmora
