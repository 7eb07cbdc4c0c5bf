#pragma once

// The subclass creator: name, description, parent class, features by level, spellcasting with its
// table, the caster classes whose lists it uses or a spell list of its own, source and tags on nine
// pages, reviewed and written with the subclass writer. Opened from the homebrew screens, or by the
// class creator for a subclass of the class it is building, which then gets the new subclass back.
// The frame runs the pages, the name check, the write and the kept state's common part.

#include "app/store/velmora_model.h"
#include "app/ui/creator/child_creator.h"
#include "app/ui/creator/creator_screen.h"
#include "app/ui/creator/custom_creation_delegate.h"
#include "app/ui/creator/page_wrappers/vlo_spellcasting_page_delegate.h"
#include "app/ui/creator/page_wrappers/vlo_spellcasting_page_wrapper.h"
#include "app/universal/classes/uvl_class.h"
#include "app/universal/classes/uvl_subclass.h"
#include "app/universal/creator_pages/cust_sc_page.h"
#include "app/universal/features/uvl_feature_container.h"
#include "app/universal/spells/uvl_spell.h"
#include "pages/vlo_card_pane.h"
#include "pages/vlo_list_pane.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace velmora {

class NewCustomSubclassCreationVC : public CreatorScreenOf<CustomPSubclass>,
                                    public CustomCreationDelegate,
                                    public VLOSpellcastingPageDelegate,
                                    public vlo::VLOListPaneDelegate,
                                    public vlo::VLOCardPaneDelegate {
public:
  static constexpr auto kCreationColor = platform::graphics::Color::fromRgb255(107, 152, 63);

  NewCustomSubclassCreationVC();

  /// The working values; the spellcasting, source and tags live in their page wrappers until the
  /// write.
  std::string tempName;
  std::string tempDescription;
  std::optional<UVLClass> tempClass;
  /// The class still being built in the class creator that opened this one.
  std::optional<ParentInCreation> tempInProcessClass;
  /// Opened by the class creator: the parent is the class in creation and the class page hides.
  bool creatingFromClass = false;
  UVLFeatureContainerList tempFeatures;
  std::vector<UVLSpell> tempCustomSpellList;
  std::shared_ptr<VLOSpellcastingPageWrapper> spellcastingWrapper =
      std::make_shared<VLOSpellcastingPageWrapper>();
  /// What the next child creator edits; none makes a new one.
  UVLObjectPtr targetObject;

  /// The review's parts: the class line, the card's colour and icon, the features' text.
  std::string reviewClassName() const;
  platform::graphics::Color reviewColor() const;
  platform::graphics::Image reviewIcon() const;
  std::string featuresReviewText() const;
  /// Redraws the parent-class card (the review first, when asked).
  void updateParentClassCard(bool updateReview);
  /// The spellcasting of `object` (a class or a home-made subclass with a table), or none.
  void setSpellcasting(const UVLObjectPtr& object);

  // The pickers and templates behind the page buttons and the class card.
  void presentParentClassPicker(const UVLClass::List& classes);
  void presentSubclassTemplatePicker(const UVLSubclass::List& subclasses);
  void presentSpellTableTemplatePicker(const UVLClass::List& classes);
  void presentFeaturePicker(const UVLFeatureContainerList& features);
  void presentSpellListPicker(const std::vector<UVLSpell>& spells);
  void setParentClass(const UVLClass& parent);
  /// Copies the features, description, parent, tags and spellcasting of a subclass (not its name,
  /// source or custom spell list) and says so.
  void applySubclassTemplate(const UVLSubclass& template_);
  /// Copies only a class's spellcasting and says so.
  void applySpellTableTemplate(const UVLClass& template_);
  /// The confirmed choices of the feature and spell pickers, which replace the lists.
  void setFeatures(const UVLObjectList& chosen);
  void setCustomSpellList(const UVLObjectList& chosen);
  /// A leveled feature the quick sheet stored.
  void addQuickFeature(const std::shared_ptr<UVLFeatureContainer>& feature);

  // Child creators.
  void didCreate(const UVLSpell& spell) override;
  void didCreateSpell(const UVLObjectPtr& spell) override;
  void didCreateFeature(const UVLObjectPtr& feature) override;
  void didUpdateChildObject() override;
  void prepare(platform::ui::Segue& transition, const std::any& sender) override;

  // Page wrappers.
  void VLOListSubclassDidUpdate(const std::string& pageName, bool updateReview) override;
  std::vector<UVLSpell> VLOSpellcastingPageCustomSpellList() override { return tempCustomSpellList; }
  std::string VLOSpellcastingPageCreationName() override { return tempName; }

  // Panes.
  void VLOCardPanePressed(vlo::VLOCardPane& pane) override;
  std::optional<std::int64_t> VLOListPaneNumberOfItems(vlo::VLOListPane& pane) override;
  std::optional<vlo::VLOListPaneItem> VLOListPaneItemFor(vlo::VLOListPane& pane, std::int64_t index) override;
  void VLOListPanePressedFor(vlo::VLOListPane& pane, std::int64_t index) override;
  void VLOListPaneDetailPressedFor(vlo::VLOListPane& pane, std::int64_t index) override;

protected:
  std::vector<CreatorPage> makePages() override;
  void viewDidLoad() override;
  void takeRecord(const UVLObject& record) override;
  void takeOpening(const ChildOpening& opening) override;
  std::optional<UVLType> editedKind() const override { return UVLType::subclass; }
  void loadEdited() override;
  std::optional<CreatorProblem> problem() override;
  void fetchNames(std::function<void(std::vector<NameCandidate>)> delivered) override;
  platform::foundation::Expected<platform::store::ManagedObject*> write() override;
  void didStore(platform::store::ManagedObject* stored, bool wasEdit) override;
  void fillReviewCard(vlo::VLOReviewPane& pane) override;
  std::vector<KeptField> keptFields() override;
  void fillOwnPanes() override;
  std::pair<std::vector<std::string>, std::vector<std::string>> reviewRows() override;

private:
  bool isPage(const vlo::VLOPane& pane, CustSCPage page) const;
  template <class Pane>
  Pane* paneOfPage(CustSCPage page) const;
  /// Fetches every class and offers them as the parent (the class card and its page's button).
  void chooseParentClass();
  void refreshList(CustSCPage page, bool updateReview);
  std::string spellsReviewText() const;
  void showCopied(const std::string& name);
  void showEntryCard(CustSCPage page, std::int64_t index);
  void openChildCreator(CustSCPage page, UVLObjectPtr target);
  void confirmSpellReset();
  /// A multiple-choice picker whose options keep what is switched on, then run `option`.
  void presentListPicker(const UVLObjectList& offered, const UVLObjectList& selected,
                         const std::vector<std::string>& options,
                         std::function<void(const UVLObjectList&)> take,
                         std::function<void(std::int64_t)> option);
  void presentSinglePicker(const UVLObjectList& offered, const UVLObjectPtr& selected,
                           const std::optional<std::string>& title,
                           std::function<void(const UVLObjectPtr&)> take);
  void quickCreateFeature();
};

} // namespace velmora
