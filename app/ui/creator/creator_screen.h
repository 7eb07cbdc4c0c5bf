#pragma once

// The frame every paged creator stands on. A creator is mostly data: its kind (word, colour,
// icon), its page table (each page's title, question and pane, the working text a text page edits,
// when the page shows, its review line), its checks and its writer call. The frame owns the paged
// form and answers all of it: pages and panes, colours, the "Jump to..." list, the leave question
// (also on Esc), Clear and Paste on text boxes, the source and tags pages, the review card, the
// name check against every item of the kind, one write per creation, a failed save that keeps the
// creator open with every value, the edit mark of the stored object being edited, and the state
// kept across quitting the program (working values and the text being typed, the page on view, the
// edited object, the parent a child was opened over), which the first appearance never overwrites.

#include "app/store/view_context.h"
#include "app/ui/compendium_delegate.h"
#include "app/ui/creation_receiver.h"
#include "app/ui/creator/child_creator.h"
#include "app/ui/creator/creator_kept_fields.h"
#include "app/ui/creator/creator_name_check.h"
#include "app/ui/creator/page_wrappers/vlo_list_subclass_delegate.h"
#include "app/ui/creator/page_wrappers/vlo_source_page_wrapper.h"
#include "app/ui/creator/page_wrappers/vlo_tags_page_wrapper.h"
#include "app/ui/screen.h"
#include "app/universal/content_kind/uvl_type.h"
#include "app/universal/creator_pages/creator_pane.h"
#include "app/universal/object/editing_object.h"
#include "framework/look/zi_vu_zeri.h"
#include "pages/vlo_pages.h"
#include "pages/vlo_pages_delegate.h"
#include "pages/vlo_textbox_pane.h"
#include "pages/vlo_textfield_pane.h"
#include "platform/foundation/expected.h"
#include "platform/graphics/color.h"
#include "platform/ui/view_controller.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace quorin {
class VLLoading;
}

namespace vlo {
class VLOReviewPane;
}

namespace velmora {

/// What a creator makes.
struct CreatorKind {
  /// The kind word of messages and of the keys of the kept state ("language").
  std::string creationName;
  platform::graphics::Color creationColor;
  quorin::ZiVUzeri icon = quorin::ZiVUzeri::defaultCharacter;
  /// The review card's first subtitle.
  std::string cardSubtitle = "Custom";
  /// The review card's title while the name is blank.
  std::string unnamedTitle = "None";
  /// The review card's second subtitle; none: `creationName` in capitalised words.
  std::optional<std::string> cardKindText;
  /// The Save button's background; none: the creation colour.
  std::optional<platform::graphics::Color> saveColor;
  /// The review page's button.
  std::string saveTitle = "Save";
  /// Whether the opener hears `compendiumContentChanged` after a write and on "Exit"; it is asked
  /// to refresh after a write either way.
  bool tellsContentChanged = true;
};

/// One page of a creator.
struct CreatorPage {
  /// The raw value of the page's case.
  std::string key;
  std::string title;
  std::string question;
  CreatorPane pane = CreatorPane::own;
  /// Text pages: the working text the pane edits.
  std::string* text = nullptr;
  /// Text pages: the field under which the kept state holds the text ("create_<kind>_<field>").
  std::string restorationField;
  /// The review row of the page; empty: none. Text pages show their text, the source and tags
  /// pages theirs, other pages `reviewText`.
  std::string reviewTitle;
  std::function<std::string()> reviewText;
  /// Whether the page shows now; none: always.
  std::function<bool()> isShown;
  /// Shown white (dark grey in dark mode) with dark text, as the review page is.
  bool light = false;
  /// Pages of kind `own`: the pane. Own and text-field pages: their bottom buttons (none, one or two
  /// titles) and their presses.
  std::function<vlo::VLOPaneRequest()> makePane;
  std::vector<std::string> buttons;
  std::function<void(vlo::VLOPageButton)> pressed;
};

/// One of two ways out of a refusal: its button's title and what its press does.
struct CreatorFix {
  std::string title;
  std::function<void()> pressed;
};

/// A check that refuses the save: its alert and the page to fix. A refusal with two ways out names
/// them in `fixes` instead: the alert then shows their two buttons and nothing is done before one
/// is pressed.
struct CreatorProblem {
  std::string title;
  std::string message;
  std::string pageKey;
  std::optional<std::pair<CreatorFix, CreatorFix>> fixes = std::nullopt;
};

class CreatorScreen : public ScreenController<platform::ui::ViewController>,
                      public CreationReceiver,
                      public ChildCreator,
                      public vlo::VLOPagesDelegate,
                      public vlo::VLOTextfieldPaneDelegate,
                      public vlo::VLOTextboxPaneDelegate,
                      public VLOListSubclassDelegate {
public:
  explicit CreatorScreen(CreatorKind kind);
  ~CreatorScreen() override;

  const CreatorKind& kind() const { return kind_; }
  /// The screen that opened the creator (the homebrew list or detail screen), told after a write
  /// or an exit.
  std::weak_ptr<CompendiumDelegate> compendiumDelegate;
  /// The parent creator this one was opened over, told of what it makes; none elsewhere.
  std::weak_ptr<CustomCreationDelegate> delegate;
  vlo::VLOPages* vloPages = nullptr;
  std::shared_ptr<VLOSourcePageWrapper> sourceWrapper = std::make_shared<VLOSourcePageWrapper>();
  std::shared_ptr<VLOTagsPageWrapper> tagsWrapper = std::make_shared<VLOTagsPageWrapper>();
  bool canUpdateVisibility = false;
  bool isInitialLoad = true;
  /// True while a save runs (from the press to the write or its refusal): a second one is ignored.
  bool isSaving() const { return isSaving_; }

  void receive(std::weak_ptr<CompendiumDelegate> opener, UVLObjectPtr record) override;
  /// Only a creator opened on a stored object starts on another page than its first.
  void openOnPage(const std::string& pageKey) override;
  void openAsChild(std::weak_ptr<CustomCreationDelegate> parent, const ChildOpening& opening) override;

  void viewDidLoad() override;
  void viewDidAppear(bool animated) override;
  void encodeRestorableState(platform::ui::KeyedCoder& coder) override;
  void decodeRestorableState(const platform::ui::KeyedCoder& coder) override;
  void applicationFinishedRestoringState() override;

  /// The page table, built once when the view loads.
  const std::vector<CreatorPage>& pages() const { return pages_; }
  /// The page's index in the table; none for a key the creator does not have.
  std::optional<std::int64_t> pageIndex(const std::string& key) const;
  /// The page's position among the shown pages; none when it is hidden or unknown.
  std::optional<std::int64_t> visibleIndex(const std::string& key) const;
  /// Shows the page (at the first appearance when asked before it).
  void goToPage(const std::string& key);

  void refreshReview();
  /// Writes every working value into its pane and reloads the lists.
  void fillPanes();
  void reloadListPane(const std::string& key, bool refreshReview);
  void updateVisibility();
  void showJumpMenu();
  /// "Exiting": "Exit" leaves without writing, "Save" saves.
  virtual void confirmLeave();
  /// The checks, then the name check on the main queue, then the write.
  void validateCreation();

  // The paged form.
  platform::ui::NavigationController* VLOPagesNavigationController() override;
  void VLOPagesMenuPressed() override { showJumpMenu(); }
  void VLOPagesButtonPressed(std::int64_t page, vlo::VLOPageButton type) override;
  std::int64_t VLOPagesNumberOfPages() override { return std::ssize(pages_); }
  vlo::VLOPaneRequest VLOPagesPaneFor(std::int64_t pageIndex) override;
  std::unique_ptr<vlo::VLOPage> VLOPagesPageFor(std::int64_t pageIndex) override;
  void VLOPagesRefresh() override { updateVisibility(); }
  platform::graphics::Color VLOPagesBackgroundColorFor(std::int64_t pageIndex) override;
  platform::graphics::Color VLOPagesTitleColorFor(std::int64_t pageIndex) override;
  std::pair<platform::graphics::Color, platform::graphics::Color>
  VLOPagePageControlHighlightColorFor(std::int64_t pageIndex) override;
  platform::graphics::Color VLOPagePageControlColorFor(std::int64_t pageIndex) override;
  std::pair<platform::graphics::Color, platform::graphics::Color>
  VLOPagesButtonColorsFor(std::int64_t pageIndex) override;
  void VLOPagesBackPressed() override { confirmLeave(); }
  /// A page made when first reached takes the working values the filled panes took.
  void VLOPagesDidBuildPage(std::int64_t pageIndex) override;
  bool VLOPagesBuildsAhead(std::int64_t pageIndex) override;
  /// Esc asks to leave, as the back button does.
  bool escapePressed() override;

  // The text panes and the page wrappers.
  void VLOTextfieldPaneDidEndEditing(vlo::VLOTextfieldPane& pane, const std::string& text) override;
  void VLOTextboxPaneDidEndEditing(vlo::VLOTextboxPane& pane, const std::string& text) override;
  void VLOListSubclassDidUpdate(const std::string& pageName, bool updateReview) override;
  platform::ui::NavigationController* VLOListSubclassNavigationController() override;
  void VLOListSubclassUpdateStatus(const std::string&) override {}
  void VLOListSubclassUpdatePageVisibility() override { updateVisibility(); }

protected:
  /// The page table; text pages point into the creator's working values.
  virtual std::vector<CreatorPage> makePages() = 0;
  /// The stored object being edited; null for a new creation.
  virtual platform::store::ManagedObject* editedObject() const = 0;
  /// Takes the object the opener handed over (the item to edit).
  virtual void takeRecord(const UVLObject&) {}
  /// Takes what a parent creator asks beyond the object to edit (a tool only, its own class).
  virtual void takeOpening(const ChildOpening&) {}
  /// Takes `object` as the object being edited when it is of the creator's kind; false otherwise.
  virtual bool adoptEdited(platform::store::ManagedObject* object) = 0;
  /// The kind whose edited object survives a restart; none: the creator keeps no edit mark.
  virtual std::optional<UVLType> editedKind() const { return std::nullopt; }
  /// Copies the edited object into the working values (at the first appearance).
  virtual void loadEdited() {}
  /// The first refusal of the save, in the creator's order of checks; the frame's own: a name
  /// without characters.
  virtual std::optional<CreatorProblem> problem();
  /// A way out of a refusal that leads to the page `pageKey`.
  CreatorFix fixOnPage(std::string title, std::string pageKey);
  /// Every item of the kind, built-in and home-made, for the name check; none: no check.
  virtual void fetchNames(std::function<void(std::vector<NameCandidate>)> delivered);
  /// Stores the creation with `editedObject()` as the object to update.
  virtual platform::foundation::Expected<platform::store::ManagedObject*> write() = 0;
  /// After a write: the notices of the kind (to a parent creator).
  virtual void didStore(platform::store::ManagedObject* stored, bool wasEdit);
  /// Closes the screen after a write or an exit.
  virtual void leave();
  /// The review card; the frame's shows the name, the kind and the source badge.
  virtual void fillReviewCard(vlo::VLOReviewPane& pane);
  /// The review rows; the frame's come from the pages in order.
  virtual std::pair<std::vector<std::string>, std::vector<std::string>> reviewRows();
  /// The creator's own kept values, beside the texts, source and tags the frame keeps: read back
  /// in this order.
  virtual std::vector<KeptField> keptFields() { return {}; }
  /// The own panes write their values back (after a restore or the load of an edited object).
  virtual void fillOwnPanes() {}
  /// Tells the user, once a child creator over this one has gone (what is shown over a screen
  /// leaves with it), or at once when none is.
  void informWhenShown(std::string title, std::string message);
  /// "Copied": the creation now starts from `templateName`, an item of the creator's own kind.
  void tellUsingTemplate(const std::string& templateName);
  /// A creator whose colour follows a choice (the spell's school) sets it here; the pages take it
  /// at their next recolouring.
  void setCreationColor(platform::graphics::Color color) { kind_.creationColor = color; }
  /// Leaves without writing: clears the edit mark and tells the opener nothing changed.
  void exitWithoutSaving();
  /// "create_<kind>_<field>".
  std::string restorationKey(const std::string& field) const;
  /// Whether the creator came back from the state kept at quitting.
  bool wasRestored() const { return restored_; }
  /// False while the form builds its panes and before the first appearance has filled them: a
  /// picker's report then is its build, not the user's choice.
  bool takesPaneReports() const {
    return !isInitialLoad && (vloPages == nullptr || !vloPages->isBuildingPage());
  }

private:
  const CreatorPage* pageAt(std::int64_t index) const;
  const CreatorPage* pageWithPane(CreatorPane pane) const;
  void setUpPrevious();
  void showLoader();
  void hideLoader();
  void pressedTextButton(const CreatorPage& page, vlo::VLOPageButton type);
  void clearText(const CreatorPage& page);
  void pasteText(const CreatorPage& page);
  void setText(const CreatorPage& page, const std::string& text);
  void showProblem(const CreatorProblem& refused);
  void finishValidation(bool nameTaken);
  /// Runs `fill` with the form handing out only the pages `reach` allows.
  void withReach(vlo::VLOPages::Reach reach, const std::function<void()>& fill);
  void fillFramePane(const CreatorPage& page, std::int64_t index);
  /// Puts `text` into the page's text pane, if it is made, and notes it as the text shown there.
  void showText(const CreatorPage& page, std::int64_t index, const std::string& text);
  /// Writes a text pane's text into its page's working text, unless it is the text the screen
  /// last showed there: then the user did not edit it, and the working text may have been set
  /// meanwhile (a parent creator, a template) without the pane.
  void takeEditedText(const vlo::VLOPane& pane, CreatorPane kind, const std::string& text);
  void storeCreation();
  /// `write()` as one save that drops its changes when the store refuses them: the store is then as
  /// before the save, and only the creator tells the user.
  platform::foundation::Expected<platform::store::ManagedObject*> writeInOneSave();
  void claimEdited(std::int64_t primaryKey);
  /// Shows `pendingPage_` on the next turn: a kept page at once, one asked for scrolled to.
  void showPendingPage();

  CreatorKind kind_;
  std::vector<CreatorPage> pages_;
  quorin::VLLoading* loader_ = nullptr;
  bool isSaving_ = false;
  bool restored_ = false;
  /// The panes have been filled (and the review rebuilt) once: a page made later is filled as
  /// it is made.
  bool filled_ = false;
  bool reviewShown_ = false;
  /// By page key, the text each text pane was last given by the screen (none: empty).
  std::map<std::string, std::string, std::less<>> shownTexts_;
  /// The page to show once the form has appeared (a kept page, or one asked for before).
  std::optional<std::string> pendingPage_;
  std::optional<platform::foundation::ObserverToken> escapeObserver_;
  /// What the parent asked when the creator was opened as a child, kept across quitting.
  std::optional<ChildOpening> opening_;
  /// The title and message `informWhenShown` keeps for the next appearance.
  std::optional<std::pair<std::string, std::string>> pendingNotice_;
};

/// The frame for a creator of stored entities `Entity`: the object being edited is `previous`.
template <class Entity>
class CreatorScreenOf : public CreatorScreen {
public:
  using CreatorScreen::CreatorScreen;

  /// The stored object being edited; none for a new creation.
  Entity* previous = nullptr;

protected:
  platform::store::ManagedObject* editedObject() const override { return previous; }
  bool adoptEdited(platform::store::ManagedObject* object) override {
    Entity* entity = asEntity<Entity>(object);
    if (entity != nullptr) previous = entity;
    return entity != nullptr;
  }
  /// What the writer updates: `previous`, or a new object, which a refused save takes out again.
  Entity* writeTarget() { return previous != nullptr ? previous : viewContext().template insert<Entity>(); }
};

} // namespace velmora
