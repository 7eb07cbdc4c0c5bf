#pragma once

// The selection-group creator: a named list of options of one group type (fighting styles,
// languages, terrains, plain named options ...) that a feature lets a player choose from, with
// additional information, source and tags on seven pages, reviewed and written with the
// selection-group writer. Options come from a chooser of the group type's content, or are made or
// edited on the way in the creator of their kind, which hands them back. The page plumbing, the
// name check, the write and the kept texts, source and tags are the creator frame's.

#include "app/store/velmora_model.h"
#include "app/ui/creator/creator_screen.h"
#include "app/ui/creator/custom_creation_delegate.h"
#include "app/ui/dnd_segue.h"
#include "app/universal/creator_pages/cfg_pages.h"
#include "app/universal/selection_groups/uvl_selection_group.h"
#include "app/universal/selection_groups/vl_feature_group_item.h"
#include "framework/data/classes/dnd_feature_group_type.h"
#include "pages/vlo_card_pane.h"
#include "pages/vlo_list_pane.h"

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quorin {
class QuorinCardAlert;
}

namespace velmora {

class CustomFeatureGroupCreationVC : public CreatorScreenOf<CustomPSelectionGroup>,
                                     public CustomCreationDelegate,
                                     public vlo::VLOListPaneDelegate,
                                     public vlo::VLOCardPaneDelegate {
public:
  static constexpr auto kCreationColor = platform::graphics::Color::fromRgb255(53, 65, 71);

  CustomFeatureGroupCreationVC();

  // The working values; the source and tags live in the page wrappers until the write.
  std::string tempName;
  std::string tempContent;
  quorin::DnDFeatureGroupType tempGroupType = quorin::DnDFeatureGroupType::custom;
  /// The options, all of `tempGroupType`, in the order shown.
  std::vector<VLFeatureGroupItem> tempGroupItems;
  /// The opener fixed the group type: its page is hidden.
  bool isForcedGroupType = false;
  /// What the next child creator edits; none: it makes a new object.
  UVLObjectPtr targetObject;
  /// Set by every report of a child creator.
  bool didCreateChildObject = false;

  /// The group types offered, in the chooser's order.
  static const std::vector<quorin::DnDFeatureGroupType>& offeredGroupTypes();

  void viewDidLoad() override;
  void prepare(platform::ui::Segue& transition, const std::any& sender) override;

  /// The group-type chooser; a choice empties the options.
  void chooseGroupType();
  void selectGroupType(quorin::DnDFeatureGroupType type);
  /// The chooser of the group type's content, or the prompt for a plain option.
  void chooseItems();
  /// Replaces the options by one per chosen object of the group type's kind.
  void useChosenObjects(const UVLObjectList& chosen);
  /// The template chooser over `groups`.
  void showTemplateChooser(const UVLSelectionGroup::List& groups);
  /// Copies a group's type, options, additional information and tags; the name and source stay.
  void applyTemplate(const UVLSelectionGroup& group);
  /// Plain options: appended unless the name is blank; replaced as given.
  void addSimpleOption(const std::string& name, const std::string& content);
  void replaceSimpleOption(std::size_t index, const std::string& name, const std::string& content);
  /// The card or prompt of the option at `index`.
  void showOption(std::size_t index);
  void removeOption(std::size_t index);
  /// Opens the creator of the option's kind on it.
  void editOption(std::size_t index);
  /// The name of the first option of a custom group whose feature grants a custom selection group.
  std::optional<std::string> circularFeatureName() const;
  /// The review's options, one numbered line each.
  std::string optionsText() const;

  // What a child creator made or edited.
  void didCreateFeature(const UVLObjectPtr& feature) override;
  void didCreateEquipment(const UVLObjectPtr& equipment) override;
  void didCreateLanguage(const UVLObjectPtr& language) override;
  void didCreateMonster(const UVLObjectPtr& monster) override;
  void didCreate(const UVLEldritchInvocation& invocation) override;
  void didCreateDeity(const UVLObjectPtr& deity) override;
  void didUpdateChildObject() override;

  std::optional<std::int64_t> VLOListPaneNumberOfItems(vlo::VLOListPane& pane) override;
  std::optional<vlo::VLOListPaneItem> VLOListPaneItemFor(vlo::VLOListPane& pane, std::int64_t index) override;
  void VLOListPanePressedFor(vlo::VLOListPane& pane, std::int64_t index) override;
  /// Removes the option at once.
  void VLOListPaneDetailPressedFor(vlo::VLOListPane& pane, std::int64_t index) override;
  void VLOCardPanePressed(vlo::VLOCardPane& pane) override;

protected:
  std::vector<CreatorPage> makePages() override;
  void takeRecord(const UVLObject& record) override;
  void takeOpening(const ChildOpening& opening) override;
  std::optional<UVLType> editedKind() const override { return UVLType::selectionGroup; }
  void loadEdited() override;
  std::optional<CreatorProblem> problem() override;
  void fetchNames(std::function<void(std::vector<NameCandidate>)> delivered) override;
  platform::foundation::Expected<platform::store::ManagedObject*> write() override;
  void didStore(platform::store::ManagedObject* stored, bool wasEdit) override;
  std::vector<KeptField> keptFields() override;
  void fillOwnPanes() override;

private:
  std::optional<CFGPages> pageOf(const platform::ui::View& pane) const;
  void reloadOptions();
  void updateGroupTypeCard();
  void fillGroupTypeCard(vlo::VLOCardPane& card) const;
  void updateSelectionButton();
  void showObjectChooser(const UVLObjectList& candidates);
  void showListChooser();
  void askSimpleOption(std::optional<std::size_t> index);
  void showOptionCard(std::size_t index, std::unique_ptr<quorin::QuorinCardAlert> card);
  /// "Yes" removes the option, then runs `removed`.
  void confirmRemoval(std::size_t index, const std::string& question, std::function<void()> removed);
  void appendChildOption(VLFeatureGroupItem option, bool sorted);
  /// Finds the kept names among the content of the group type; the options come on a later turn.
  void rebuildOptions(const std::vector<std::string>& names);
};

} // namespace velmora
