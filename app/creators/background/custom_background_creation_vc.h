#pragma once

// The background creator: name, description, edition, free skills, a number of skills to choose and
// the pool to choose from, starting equipment and gold, features, the four characteristics tables
// (kept for 2014 backgrounds only), source and tags on fifteen pages, a template taken from any
// background, reviewed and written with the background writer. The frame runs everything else.

#include "app/store/velmora_model.h"
#include "app/ui/creator/creator_screen.h"
#include "app/ui/creator/custom_creation_delegate.h"
#include "app/ui/creator/page_wrappers/vlo_skills_pane_wrapper.h"
#include "app/ui/creator/page_wrappers/vlo_starting_equipment_page_wrapper.h"
#include "app/ui/creator/page_wrappers/vlo_wrapping_list_subclass_delegate.h"
#include "app/universal/creator_pages/cust_b_page.h"
#include "app/writers/simple_content_writers.h"
#include "pages/vlo_list_pane.h"
#include "pages/vlo_picker_pane.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

class UVLBackground;

class CustomBackgroundCreationVC : public CreatorScreenOf<CustomPBackground>,
                                   public vlo::VLOListPaneDelegate,
                                   public vlo::VLOPickerPaneDelegate,
                                   public VLOWrappingListSubclassDelegate,
                                   public CustomCreationDelegate {
public:
  static constexpr auto kCreationColor = platform::graphics::Color::fromRgb255(51, 119, 204);
  /// The rows of the number-of-skills picker: 0 to 18.
  static constexpr std::int64_t kMostSkillChoices = 18;

  CustomBackgroundCreationVC();

  /// The working values: name, description, the characteristics, the number of skills to choose,
  /// the edition and the features. The skills, starting equipment and gold, source and tags live in
  /// the page wrappers until the write.
  BackgroundValues values;
  std::shared_ptr<VLOStartingEquipmentPageWrapper> startingEquipmentWrapper =
      std::make_shared<VLOStartingEquipmentPageWrapper>();
  std::shared_ptr<VLOSkillsPaneWrapper> freeSkillsWrapper = std::make_shared<VLOSkillsPaneWrapper>();
  std::shared_ptr<VLOSkillsPaneWrapper> skillsWrapper = std::make_shared<VLOSkillsPaneWrapper>();
  /// The feature handed to the feature creator to edit; none for a new one.
  UVLObjectPtr targetObject;

  /// The characteristics list of a page; null for any other page.
  std::vector<std::string>* characteristics(CustBPage page);
  /// Appends a typed characteristic; refused (and said so) when it holds the stored separator.
  void addCharacteristic(CustBPage page, const std::string& text);
  /// Replaces the entry at `index`; an empty text keeps it.
  void setCharacteristic(CustBPage page, std::int64_t index, const std::string& text);
  /// Copies a chosen background's equipment, characteristics, skills and tags (not its name,
  /// description, features, source, edition or gold) and says so.
  void applyTemplate(const UVLBackground& background);
  /// Replaces every characteristics table by the background's (`all`), or only that of the page.
  void replaceCharacteristics(std::int64_t pageIndex, const UVLBackground& background, bool all);
  /// The features of the review, one block each; "None" without features.
  std::string featuresReviewText() const;
  /// Takes the features the picker confirmed, by level then name.
  void setFeatures(UVLFeatureContainerList features);

  // The pickers (edition and number of skills).
  std::int64_t VLOPickerPaneNumberOfRows(vlo::VLOPickerPane& pane) override;
  std::optional<std::string> VLOPickerPaneTitleFor(vlo::VLOPickerPane& pane, std::int64_t row) override;
  void VLOPickerPaneDidSelect(vlo::VLOPickerPane& pane, std::int64_t row) override;
  std::optional<platform::graphics::Color> VLOPickerPaneTextColorFor(vlo::VLOPickerPane& pane) override;
  double VLOPickerPaneFontSize(vlo::VLOPickerPane& pane) override;

  // The characteristics and features lists.
  std::optional<std::int64_t> VLOListPaneNumberOfItems(vlo::VLOListPane& pane) override;
  std::optional<vlo::VLOListPaneItem> VLOListPaneItemFor(vlo::VLOListPane& pane, std::int64_t index) override;
  void VLOListPanePressedFor(vlo::VLOListPane& pane, std::int64_t index) override;
  /// Removes the entry at once.
  void VLOListPaneDetailPressedFor(vlo::VLOListPane& pane, std::int64_t index) override;
  /// "Start from...": the characteristics of another background.
  void VLOListPaneStatusPressedFor(vlo::VLOListPane& pane) override;

  // The skills and starting-equipment wrappers.
  void VLOWrappingListSubclassDidUpdate() override { refreshReview(); }
  vlo::VLOPage* VLOWrappingListSubclassPageFor(const std::string& pageName) override;
  platform::ui::NavigationController* VLOWrappingListSubclassNavigationController() override {
    return navigationController();
  }
  void VLOListSubclassDidUpdate(const std::string& pageName, bool updateReview) override;
  void VLOListSubclassUpdateStatus(const std::string& pageName) override;

  // What the feature creator hands back.
  void viewDidLoad() override;
  void prepare(platform::ui::Segue& segue, const std::any& sender) override;
  void didCreateFeature(const UVLObjectPtr& feature) override;
  void didUpdateChildObject() override;

protected:
  std::vector<CreatorPage> makePages() override;
  void takeRecord(const UVLObject& record) override;
  std::optional<UVLType> editedKind() const override { return UVLType::background; }
  void loadEdited() override;
  /// The pool check asks which page to fix: "# Choices" or "Skills".
  std::optional<CreatorProblem> problem() override;
  void fetchNames(std::function<void(std::vector<NameCandidate>)> delivered) override;
  platform::foundation::Expected<platform::store::ManagedObject*> write() override;
  std::pair<std::vector<std::string>, std::vector<std::string>> reviewRows() override;
  std::vector<KeptField> keptFields() override;
  void fillOwnPanes() override;

private:
  std::optional<CustBPage> pageOf(const vlo::VLOPane& pane) const;
  std::int64_t indexOf(CustBPage page) const;
  void refreshList(CustBPage page);
  void showStartingGold();
  void askCharacteristic(CustBPage page);
  void editCharacteristic(CustBPage page, std::int64_t index);
  void confirmClearCharacteristics(CustBPage page);
  void chooseBackground(const std::string& title, std::function<void(std::shared_ptr<UVLBackground>)> chosen);
  void showFeaturePicker();
  void showFeatureCard(std::int64_t index);
  void openQuickCreate();
};

} // namespace velmora
