#pragma once

// The settings screen, opened from the home screen's main menu: three display preferences of other
// screens (the title size of DM-screen tiles, their shape, cards or tiles in the compendium), the
// DM-screen visibility options, the patch notes, a contact mail, the program's store page, links
// to the maker's channels and programs, and the version. Every preference lives in the settings;
// the screen reads them when it loads and writes each change at once.

#include "app/ui/screen.h"
#include "platform/services/mail_composer.h"
#include "platform/ui/static_table_data_source.h"
#include "platform/ui/table_view_controller.h"

#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace platform::ui {
class Label;
class SwitchControl;
} // namespace platform::ui
namespace quorin {
class VLSocialMediaButton;
}

namespace velmora {

class SettingsVC : public ScreenController<platform::ui::TableViewController> {
public:
  SettingsVC();

  // The rows' controls, made in `viewDidLoad`; the rows keep them.
  quorin::VLSocialMediaButton* rateUsButton = nullptr;
  quorin::VLSocialMediaButton* contactUsButton = nullptr;
  quorin::VLSocialMediaButton* patchNotesButton = nullptr;
  std::vector<quorin::VLSocialMediaButton*> linkButtons;
  platform::ui::Label* versionLabel = nullptr;
  platform::ui::Label* tileFontSize = nullptr;
  platform::ui::Label* dmScreenTileTypeLabel = nullptr;
  platform::ui::SwitchControl* dmScreenTileTypeSwitch = nullptr;
  platform::ui::SwitchControl* compendiumCardTypeSwitch = nullptr;
  platform::ui::Label* compendiumCardTypeLabel = nullptr;

  void viewDidLoad() override;
  /// The news opened from here comes back here.
  void prepare(platform::ui::Segue& transition, const std::any& sender) override;
  void viewDidAppear(bool animated) override;

  std::optional<double> heightForRowAt(platform::ui::TableView& table,
                                       platform::ui::IndexPath indexPath) override;
  std::optional<double> heightForHeaderInSection(platform::ui::TableView& table,
                                                 std::int64_t section) override;
  std::unique_ptr<platform::ui::View> viewForHeaderInSection(platform::ui::TableView& table,
                                                             std::int64_t section) override;
  void didSelectRowAt(platform::ui::TableView& table, platform::ui::IndexPath indexPath) override;

  void dmTileTypeChanged(platform::ui::SwitchControl& toggle);
  void compendiumCardTypeChanged(platform::ui::SwitchControl& toggle);
  /// Asks for the title size of DM-screen tiles.
  void showFontSizeAlert();
  /// Prepares the contact mail, or says that no mail program is set up.
  void sendContactMail();

private:
  void buildRows();
  void openPatchNotes();
  void openVisibilityOptions();
  void mailFinished(const platform::services::MailComposeOutcome& outcome);
  void showMessage(const std::string& title, const std::string& subtitle);

  platform::ui::StaticTableDataSource rows_;
};

} // namespace velmora
