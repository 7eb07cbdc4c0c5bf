#pragma once

// The class creator: name, description, recommended stats, hit die, armour, weapon groups and
// weapons, tools, saving throws, skills, starting equipment and gold, ability-score levels,
// features by level, the subclass level and subclasses, spellcasting with its table or a custom
// spell list, icon, colour, source and tags on twenty-three pages, reviewed and written with the
// class writer. The frame runs the pages, the name check, the write and the kept state's common
// part.

#include "app/store/velmora_model.h"
#include "app/ui/creator/creator_screen.h"
#include "app/ui/creator/custom_creation_delegate.h"
#include "app/ui/creator/page_wrappers/vlo_skills_pane_wrapper.h"
#include "app/ui/creator/page_wrappers/vlo_spellcasting_page_delegate.h"
#include "app/ui/creator/page_wrappers/vlo_spellcasting_page_wrapper.h"
#include "app/ui/creator/page_wrappers/vlo_starting_equipment_page_wrapper.h"
#include "app/ui/creator/page_wrappers/vlo_wrapping_list_subclass_delegate.h"
#include "app/universal/classes/uvl_class.h"
#include "app/universal/classes/uvl_subclass.h"
#include "app/universal/creator_pages/cust_c_page.h"
#include "app/universal/equipment/uvl_equipment.h"
#include "app/universal/spells/uvl_spell.h"
#include "app/writers/class_writer.h"
#include "framework/effects/weapon_combinations.h"
#include "pages/vlo_color_picker_pane.h"
#include "pages/vlo_icon_picker_pane.h"
#include "pages/vlo_list_pane.h"
#include "pages/vlo_picker_pane.h"
#include "pages/vlo_wrapping_list_pane.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace velmora {

class CustomClassCreationVC : public CreatorScreenOf<CustomPClass>,
                              public CustomCreationDelegate,
                              public VLOWrappingListSubclassDelegate,
                              public VLOSpellcastingPageDelegate,
                              public vlo::VLOListPaneDelegate,
                              public vlo::VLOPickerPaneDelegate,
                              public vlo::VLOWrappingListPaneDelegate,
                              public vlo::VLOColorPickerPaneDelegate,
                              public vlo::VLOIconPickerPaneDelegate {
public:
  static constexpr auto kCreationColor = platform::graphics::Color::fromRgb255(241, 90, 37);
  /// The hit dice offered, one picker row each.
  static constexpr std::array<std::int64_t, 5> kHitDice{4, 6, 8, 10, 12};

  CustomClassCreationVC();

  /// The working values. The lists of content, the skills, the starting equipment, the
  /// spellcasting, the source and the tags are kept beside them until the write; an edited
  /// class's languages and free skills ride along untouched, as the creator has no page for them.
  ClassValues values;
  std::vector<UVLEquipment> tempWeaponProficiencies;
  std::vector<quorin::VLWeaponCombination> tempWeaponProficiencyCombinations;
  std::vector<UVLEquipment> tempToolProficiencies;
  UVLFeatureContainerList tempFeatures;
  std::vector<UVLSubclass> tempSubclasses;
  std::vector<UVLSpell> tempCustomSpellList;
  std::shared_ptr<VLOSpellcastingPageWrapper> spellcastingWrapper =
      std::make_shared<VLOSpellcastingPageWrapper>();
  std::shared_ptr<VLOSkillsPaneWrapper> skillsWrapper = std::make_shared<VLOSkillsPaneWrapper>();
  std::shared_ptr<VLOStartingEquipmentPageWrapper> startingEquipmentWrapper =
      std::make_shared<VLOStartingEquipmentPageWrapper>();
  /// What the next child creator edits; none makes a new one.
  UVLObjectPtr targetObject;

  /// "Other Proficiencies (2)".
  std::string weaponStatusText() const;
  /// The weapon groups and single weapons in words.
  std::string weaponProficiencyReviewText() const;
  std::string featuresReviewText() const;
  /// Adds a tool unless its name holds a comma, which the stored list cannot keep; false then,
  /// after saying so.
  bool addToolProficiency(const UVLEquipment& tool);
  /// Copies a class's rules into the working values (not its name, stats, icon, subclasses,
  /// custom spell list or source) and says so.
  void applyClassTemplate(const UVLClass& template_);
  /// Copies only a class's ability-score levels, or only its spellcasting.
  void applyLevelTemplate(const UVLClass& template_);
  void applySpellcastingTemplate(const UVLClass& template_);

  // Child creators.
  void didCreate(const UVLSpell& spell) override;
  void didCreateSpell(const UVLObjectPtr& spell) override;
  void didCreateFeature(const UVLObjectPtr& feature) override;
  void didCreateWeapon(const UVLObjectPtr& weapon) override;
  void didCreateSubclass(const UVLObjectPtr& subclass) override;
  void didCreateEquipment(const UVLObjectPtr& equipment) override;
  void didUpdateChildObject() override;
  void prepare(platform::ui::Segue& transition, const std::any& sender) override;

  // Page wrappers.
  void VLOListSubclassDidUpdate(const std::string& pageName, bool updateReview) override;
  void VLOListSubclassUpdateStatus(const std::string& pageName) override;
  void VLOWrappingListSubclassDidUpdate() override { refreshReview(); }
  vlo::VLOPage* VLOWrappingListSubclassPageFor(const std::string& pageName) override;
  platform::ui::NavigationController* VLOWrappingListSubclassNavigationController() override {
    return navigationController();
  }
  std::vector<UVLSpell> VLOSpellcastingPageCustomSpellList() override { return tempCustomSpellList; }
  std::string VLOSpellcastingPageCreationName() override { return values.name; }

  // Panes.
  std::optional<std::int64_t> VLOListPaneNumberOfItems(vlo::VLOListPane& pane) override;
  std::optional<vlo::VLOListPaneItem> VLOListPaneItemFor(vlo::VLOListPane& pane, std::int64_t index) override;
  void VLOListPanePressedFor(vlo::VLOListPane& pane, std::int64_t index) override;
  void VLOListPaneDetailPressedFor(vlo::VLOListPane& pane, std::int64_t index) override;
  void VLOListPaneStatusPressedFor(vlo::VLOListPane& pane) override;
  std::int64_t VLOPickerPaneNumberOfRows(vlo::VLOPickerPane& pane) override;
  std::optional<std::string> VLOPickerPaneTitleFor(vlo::VLOPickerPane& pane, std::int64_t row) override;
  void VLOPickerPaneDidSelect(vlo::VLOPickerPane& pane, std::int64_t row) override;
  std::optional<platform::graphics::Color> VLOPickerPaneTextColorFor(vlo::VLOPickerPane& pane) override;
  double VLOPickerPaneFontSize(vlo::VLOPickerPane& pane) override;
  void VLOWrappingListPanePressed(vlo::VLOWrappingListPane& pane, std::int64_t index) override;
  void VLOColorPickerPaneSelected(vlo::VLOColorPickerPane& pane, std::int64_t index) override;
  void VLOIconPickerPaneSelected(std::int64_t index) override;

protected:
  std::vector<CreatorPage> makePages() override;
  void viewDidLoad() override;
  void takeRecord(const UVLObject& record) override;
  std::optional<UVLType> editedKind() const override { return UVLType::classObject; }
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
  bool isPage(const vlo::VLOPane& pane, CustCPage page) const;
  template <class Pane>
  Pane* paneOf(CustCPage page) const;
  void refreshList(CustCPage page, bool updateReview);
  void updateWeaponStatus();
  void selectPickerRows();
  void selectWrappingLists();
  /// The chosen values of a toggle-button page, by button position.
  void toggleStat(std::vector<quorin::DnDStats>& stats, std::int64_t index, bool on);
  void showTemplates(void (CustomClassCreationVC::*apply)(const UVLClass&), bool spellcastersOnly);
  std::pair<UVLObjectList, UVLObjectList> pickerContent(CustCPage page) const;
  void takePicked(CustCPage page, const UVLObjectList& chosen);
  void presentContentPicker(CustCPage page);
  void showEntryCard(CustCPage page, std::int64_t index);
  void openSubclassCreator(UVLObjectPtr subclass);
  /// Opens the child creator of a list's kind on `edited`, or on a new item.
  void openChildCreator(CustCPage page, UVLObjectPtr edited);
  void quickCreateFeature();
  void confirmSpellReset();
  void restoreContent(struct CreateClassCoderObject record);
};

} // namespace velmora
