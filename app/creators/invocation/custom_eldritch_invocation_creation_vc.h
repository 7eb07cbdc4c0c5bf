#pragma once

// The eldritch invocation creator: name, description, whether it needs Eldritch Blast, a pact
// boon, a warlock level, how often it can be cast, the spells it grants, source and tags on ten
// pages, reviewed and written with the invocation writer. A spell can be made or edited on the
// way in the spell creator, which hands it back. The page plumbing, the name check, the write and
// the kept state are the creator frame's.

#include "app/store/velmora_model.h"
#include "app/ui/creator/creator_screen.h"
#include "app/ui/creator/custom_creation_delegate.h"
#include "app/universal/creator_pages/cei_pages.h"
#include "app/universal/features/uvl_feature_container.h"
#include "app/universal/spells/uvl_spell.h"
#include "pages/vlo_list_pane.h"
#include "pages/vlo_picker_pane.h"

#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

class CustomEldritchInvocationCreationVC : public CreatorScreenOf<CustomPEldritchInvocation>,
                                           public CustomCreationDelegate,
                                           public vlo::VLOPickerPaneDelegate,
                                           public vlo::VLOListPaneDelegate {
public:
  static constexpr auto kCreationColor = platform::graphics::Color::fromRgb255(112, 45, 158);

  CustomEldritchInvocationCreationVC();

  // The working values; the source and tags live in the page wrappers until the write.
  std::string tempName;
  std::string tempContent;
  bool requiresEldritchBlast = false;
  std::vector<UVLSpell> tempSpells;
  bool requiresLongRest = false;
  bool requiresShortRest = false;
  std::shared_ptr<UVLFeatureContainer> tempPact;
  /// The warlock level required; none: no level.
  std::optional<std::int64_t> tempLevel;
  /// What the next child creator edits; none: it makes a new one.
  UVLObjectPtr targetObject;
  /// The pact boons offered, built-in then home-made; filled at the first appearance.
  UVLFeatureContainerList allPacts;

  void viewDidAppear(bool animated) override;
  void prepare(platform::ui::Segue& transition, const std::any& sender) override;

  /// Copies `invocation` into the working values, keeping the name and the source.
  void useTemplate(const UVLEldritchInvocation& invocation);
  /// The spell picker over every spell, the chosen ones on, with "Create New".
  void presentSpellPicker();

  // A spell made or edited in the spell creator, a pact boon made in the pact boon creator.
  void didCreate(const UVLSpell& spell) override;
  void didCreateFeature(const UVLObjectPtr& feature) override;
  void didUpdateChildObject() override;

  std::unique_ptr<vlo::VLOPage> VLOPagesPageFor(std::int64_t pageIndex) override;
  void VLOPagesButtonPressed(std::int64_t page, vlo::VLOPageButton type) override;

  std::int64_t VLOPickerPaneNumberOfRows(vlo::VLOPickerPane& pane) override;
  std::optional<std::string> VLOPickerPaneTitleFor(vlo::VLOPickerPane& pane, std::int64_t row) override;
  void VLOPickerPaneDidSelect(vlo::VLOPickerPane& pane, std::int64_t row) override;
  std::optional<platform::graphics::Color> VLOPickerPaneTextColorFor(vlo::VLOPickerPane& pane) override;
  double VLOPickerPaneFontSize(vlo::VLOPickerPane& pane) override;

  std::optional<std::int64_t> VLOListPaneNumberOfItems(vlo::VLOListPane& pane) override;
  std::optional<vlo::VLOListPaneItem> VLOListPaneItemFor(vlo::VLOListPane& pane, std::int64_t index) override;
  void VLOListPanePressedFor(vlo::VLOListPane& pane, std::int64_t index) override;
  void VLOListPaneDetailPressedFor(vlo::VLOListPane& pane, std::int64_t index) override;

protected:
  std::vector<CreatorPage> makePages() override;
  void takeRecord(const UVLObject& record) override;
  std::optional<UVLType> editedKind() const override { return UVLType::eldritchInvocation; }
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
  std::optional<CEIPages> pageOf(const platform::ui::View& pane) const;
  template <class Pane>
  Pane* paneOf(CEIPages page) const;
  void reloadList(CEIPages page, bool refresh);
  void setPicker(CEIPages page);
  std::vector<std::string> pickerRows(CEIPages page) const;
  void showTemplatePicker();
  void showPactCard(const std::shared_ptr<UVLFeatureContainer>& pact);
  void showSpellCard(const UVLSpell& spell);
  void openSpellCreator(UVLObjectPtr spell);
  bool isChosenPact(const UVLFeatureContainer& pact) const;
  void loadPacts();
};

} // namespace velmora
