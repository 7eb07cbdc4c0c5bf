#pragma once

// The subrace creator: a home-made subrace on twelve pages (name, description, parent race, fixed
// and choosable ability bonuses, movement, free and choosable skills, features, source and tags),
// reviewed and written with the subrace writer in one save. It opens from the homebrew screens or
// from the race creator, which takes the new subrace back into the race it is making; it can start
// from any subrace, hands new features to the feature creator and keeps its unfinished work across
// quitting the program. The frame does the rest.

#include "app/creators/race/race_ability_bonus_list.h"
#include "app/store/velmora_model.h"
#include "app/ui/creator/creator_screen.h"
#include "app/ui/creator/custom_creation_delegate.h"
#include "app/ui/creator/page_wrappers/vlo_movement_page_wrapper.h"
#include "app/ui/creator/page_wrappers/vlo_skills_pane_wrapper.h"
#include "app/ui/creator/page_wrappers/vlo_wrapping_list_subclass_delegate.h"
#include "app/universal/creator_pages/cust_sr_page.h"
#include "app/universal/forward.h"
#include "app/universal/races/uvl_race.h"
#include "app/universal/races/vl_ability_boost.h"
#include "pages/vlo_card_pane.h"
#include "pages/vlo_list_pane.h"
#include "pages/vlo_picker_pane.h"
#include "platform/ui/subview_search.h"

#include <any>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform::ui {
class Segue;
}

namespace velmora {

class NCustomSubraceCreationVC : public CreatorScreenOf<CustomPSubrace>,
                                 public vlo::VLOPickerPaneDelegate,
                                 public vlo::VLOListPaneDelegate,
                                 public vlo::VLOCardPaneDelegate,
                                 public VLOWrappingListSubclassDelegate,
                                 public CustomCreationDelegate {
public:
  static constexpr auto kCreationColor = platform::graphics::Color::fromRgb255(107, 152, 63);
  /// The rows of the number-of-skills picker: 0 to 18.
  static constexpr std::int64_t kMostSkillChoices = 18;

  NCustomSubraceCreationVC();

  std::string tempName;
  std::string tempDescription;
  std::int64_t tempNumSkills = 0;
  /// Strength, dexterity, constitution, intelligence, wisdom, charisma.
  std::array<std::int64_t, 6> tempFreeAbilityBonuses{};
  /// The feature the feature creator edits next; none for a new one.
  UVLObjectPtr targetObject;
  UVLFeatureContainerList tempFeatures;
  std::optional<UVLRace> tempRace;
  /// The name and colour index of the race the race creator is making, when it opened this one.
  std::optional<std::pair<std::string, std::int64_t>> tempInProcessRace;
  std::vector<VLAbilityBoost> tempAbilityBonuses;
  /// The list page of both kinds of bonus.
  RaceAbilityBonusList abilityBonuses{tempFreeAbilityBonuses, tempAbilityBonuses};
  bool creatingFromRace = false;

  std::shared_ptr<VLOSkillsPaneWrapper> freeSkillsWrapper = std::make_shared<VLOSkillsPaneWrapper>();
  std::shared_ptr<VLOSkillsPaneWrapper> skillsWrapper = std::make_shared<VLOSkillsPaneWrapper>();
  std::shared_ptr<VLOMovementPageWrapper> movementWrapper = std::make_shared<VLOMovementPageWrapper>();

  /// The built page; none before the form has built it.
  vlo::VLOPage* page(CustSRPage page) const;
  template <class Pane>
  Pane* paneOf(CustSRPage page) const;

  void updateReview() { refreshReview(); }
  void reloadList(CustSRPage page, bool updateReview);
  void reloadAllPanes() { fillPanes(); }
  void updatePageVisibility() { updateVisibility(); }
  /// Redraws the parent-race card.
  void reloadCard(bool updateReview);

  // Review texts.
  /// The speeds; "❌ None" without any.
  std::string movementText() const;
  std::string featuresReviewText() const;
  /// The parent race as the review card names it.
  std::string parentRaceText() const;

  // The parent race and features.
  void chooseParentRace();
  void showRacePicker(const std::vector<std::shared_ptr<UVLRace>>& races);
  void takeParentRace(const UVLObjectPtr& chosen);
  void selectFeatures();
  void takeFeatures(const UVLObjectList& chosen);
  void quickCreateFeature();
  void showFeatureCard(std::int64_t row);
  void openFeatureCreator(UVLObjectPtr edited);

  // Template.
  void startFromTemplate();
  void showTemplatePicker(const std::vector<std::shared_ptr<UVLSubrace>>& subraces);
  void applyTemplate(const UVLObjectPtr& chosen);

  // The feature creator.
  void viewDidLoad() override;
  void prepare(platform::ui::Segue& segue, const std::any& sender) override;
  void didCreateFeature(const UVLObjectPtr& feature) override;
  void didUpdateChildObject() override;

  // The paged form and the panes.
  std::unique_ptr<vlo::VLOPage> VLOPagesPageFor(std::int64_t pageIndex) override;
  std::int64_t VLOPickerPaneNumberOfRows(vlo::VLOPickerPane& pane) override;
  std::optional<std::string> VLOPickerPaneTitleFor(vlo::VLOPickerPane& pane, std::int64_t row) override;
  void VLOPickerPaneDidSelect(vlo::VLOPickerPane& pane, std::int64_t row) override;
  std::optional<platform::graphics::Color> VLOPickerPaneTextColorFor(vlo::VLOPickerPane& pane) override;
  double VLOPickerPaneFontSize(vlo::VLOPickerPane& pane) override;
  void VLOCardPanePressed(vlo::VLOCardPane& pane) override;
  std::optional<std::int64_t> VLOListPaneNumberOfItems(vlo::VLOListPane& pane) override;
  std::optional<vlo::VLOListPaneItem> VLOListPaneItemFor(vlo::VLOListPane& pane, std::int64_t index) override;
  void VLOListPanePressedFor(vlo::VLOListPane& pane, std::int64_t index) override;
  /// Removes the row at once (a fixed bonus goes back to 0).
  void VLOListPaneDetailPressedFor(vlo::VLOListPane& pane, std::int64_t index) override;

  // The page wrappers.
  void VLOListSubclassDidUpdate(const std::string& pageName, bool updateReview) override;
  void VLOWrappingListSubclassDidUpdate() override { updateReview(); }
  vlo::VLOPage* VLOWrappingListSubclassPageFor(const std::string& pageName) override;
  platform::ui::NavigationController* VLOWrappingListSubclassNavigationController() override {
    return navigationController();
  }

protected:
  std::vector<CreatorPage> makePages() override;
  void takeRecord(const UVLObject& record) override;
  void takeOpening(const ChildOpening& opening) override;
  std::optional<UVLType> editedKind() const override { return UVLType::subrace; }
  void loadEdited() override;
  std::optional<CreatorProblem> problem() override;
  void fetchNames(std::function<void(std::vector<NameCandidate>)> delivered) override;
  platform::foundation::Expected<platform::store::ManagedObject*> write() override;
  void didStore(platform::store::ManagedObject* stored, bool wasEdit) override;
  void fillReviewCard(vlo::VLOReviewPane& pane) override;
  std::pair<std::vector<std::string>, std::vector<std::string>> reviewRows() override;
  std::vector<KeptField> keptFields() override;
  void fillOwnPanes() override;

private:
  vlo::VLOPaneRequest makePane(CustSRPage page);
  void pressed(CustSRPage page, vlo::VLOPageButton button);
  std::optional<CustSRPage> pageOf(const vlo::VLOPane& pane) const;
  void restoreWrappingList(CustSRPage page);
  /// The review's and the card's colour: the parent race's (the race being made's), or the creator's.
  platform::graphics::Color parentColor() const;
  void fillParentCard(vlo::VLOCardPane& card) const;
  void restoreLookups(const std::string& race, const std::vector<std::string>& features);
};

template <class Pane>
Pane* NCustomSubraceCreationVC::paneOf(CustSRPage shown) const {
  vlo::VLOPage* built = page(shown);
  return built != nullptr ? platform::ui::findSubview<Pane>(*built) : nullptr;
}

} // namespace velmora
