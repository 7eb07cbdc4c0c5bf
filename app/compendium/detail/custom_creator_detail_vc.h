#pragma once

// The detail screen of one piece of home-made content (or a DM-screen tile): its name in the bar,
// its review (a tile and titled boxes), the strip of content tied to it, and a menu to export,
// edit or delete it, with the administrator's self-test and data dumps. A creator that saves an
// edit asks it to rebuild; leaving tells the list whether an edit was started.

#include "alert/quorin_alert_button.h"
#include "app/compendium/detail/creator_detail_connections_view.h"
#include "app/ui/compendium_delegate.h"
#include "app/ui/creation_receiver.h"
#include "app/ui/screen.h"
#include "app/universal/object/uvl_object.h"
#include "pages/vlo_review_pane.h"
#include "platform/ui/bar_button_item.h"
#include "platform/ui/view_controller.h"

#include <any>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quorin {
class VLLoading;
}

namespace velmora {

class CustomCreatorDetailVC : public ScreenController<platform::ui::ViewController>,
                              public vlo::VLOReviewPaneDelegate,
                              public CreatorDetailConnectionsViewDelegate,
                              public CompendiumDelegate,
                              public CreationReceiver {
public:
  /// Writes the object as a content file and hands its path to the completion, none when no file
  /// was made.
  using Exporter = std::function<void(const UVLObjectPtr& object,
                                      std::function<void(std::optional<std::filesystem::path>)> completion)>;

  CustomCreatorDetailVC();

  /// The list hands over the object to show and itself as the opener.
  void receive(std::weak_ptr<CompendiumDelegate> opener, UVLObjectPtr record) override;

  /// The object shown; set by the list before the screen shows, replaced by a connection switch.
  UVLObjectPtr customObject;
  /// The connections listed, in the strip's order.
  UVLObjectList tempConnections;
  /// The list that opened the screen. Held weakly: the list holds this screen while it shows.
  std::weak_ptr<CompendiumDelegate> delegate;
  quorin::VLLoading* loader = nullptr;
  CreatorDetailConnectionsView* connections = nullptr;
  std::shared_ptr<platform::ui::BarButtonItem> menuButton;
  std::shared_ptr<platform::ui::BarButtonItem> backButton;
  vlo::VLOReviewPane* pane = nullptr;
  /// The raw value of the class creator's page that the next class edit opens ("description"
  /// after the description prompt); the class creator reads it when it is wired.
  std::optional<std::string> jumpToClassPage;
  /// Becomes true when an edit starts; reported to the list on leaving.
  bool didEditCreation = false;
  /// The content-file exporter: the creation's own file, which is then offered to share.
  Exporter exporter;

  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  /// The creator that an edit opens gets the object and this screen as its opener.
  void prepare(platform::ui::Segue& transition, const std::any& sender) override;

  /// Reports `didEditCreation` to the list and goes back to it.
  void returnToList();
  void applyBarAppearance();
  /// Title, review and connections of `customObject`'s kind; nothing without an object.
  void createViews();
  void loadConnections(UVLType kind);

  /// The menu's rows: export, edit for home-made content only, delete, and the tests for the
  /// administrator.
  std::vector<std::string> menuEntries() const;
  void showDetailMenu();
  void detailMenuChosen(const std::string& entry);

  /// Opens the creator of the shown kind on its stored entity; built-in content has none to edit.
  void editCreation();
  /// The segue `editCreation` performs for the shown object; none without one.
  std::optional<DnDSegue> editSegue() const;
  void exportCreation();
  void confirmDelete(const UVLObjectPtr& object);
  /// Deletes after "Yes"; a deletion the store did not keep is reported and the screen stays.
  void deleteCreation(quorin_alert::QuorinAlertButton button, const UVLObjectPtr& object);

  // The administrator's entries.
  void showTestReport();
  void dumpFeatureData();
  void dumpSubData();
  void showSpecialEffectCount();

  void startLoading();
  void stopLoading();

  void compendiumRefresh() override;
  void VLOReviewPaneContentBoxPressed(vlo::VLOReviewPane& pane, std::int64_t index) override;
  void connectionSelected(std::int64_t index) override;
  void contentBoxPressed(std::int64_t index);

private:
  void setUpScreen();
  void buildLayout();
  void setTitleAndReview();
  void switchTo(const UVLObjectPtr& connection);
  void showCard(const UVLObjectPtr& object);
  void showMessage(const std::string& title, const std::string& subtitle);
  void classBoxPressed(std::int64_t index);
  void showDescriptionPrompt();
  void showSpellTable(const std::string& title, const std::shared_ptr<quorin::VLSpellTable>& table);
};

} // namespace velmora
