/*
 * Builds the settings table when the screen loads, fills it from the stored preferences and writes
 * each change back as it is made. Building the rows also records pointers to their controls, which
 * loading and the change handlers then use to set texts and switch states. Taps on rows of the
 * first section are matched to methods through a small table, while switches and link buttons take
 * their own touches. The font size dialog and the contact mail finish later, in callbacks that run
 * after the method that started them has gone on.
 */
#include "app/shell/settings_vc.h"

#include "alert/quorin_alert.h"
#include "app/shell/news_vc.h"
#include "app/shell/s_page.h"
#include "app/shell/settings_cell.h"
#include "app/shell/shell_scenes.h"
#include "app/ui/device_model_name.h"
#include "app/ui/dnd_segue.h"
#include "app/ui/orientation_lock.h"
#include "app/ui/screen_colors.h"
#include "app/ui/support_mail.h"
#include "app/universal/settings/settings_key.h"
#include "framework/look/zi_vu_zeri.h"
#include "framework/ui/vl_social_media_button.h"
#include "framework/utility/quorin.h"
#include "platform/foundation/log.h"
#include "platform/ui/font_library.h"
#include "platform/ui/label.h"
#include "platform/ui/segue.h"
#include "platform/ui/switch_control.h"
#include "platform/ui/table_view.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace velmora {

namespace {

using platform::foundation::log;
using platform::graphics::Color;
using platform::services::MailComposeOutcome;
using platform::services::MailComposeResult;
using platform::ui::IndexPath;
using platform::ui::SwitchControl;
using quorin::ZiVUzeri;
using quorin_alert::QuorinAlert;
using quorin_alert::QuorinAlertButtonStyle;
using quorin_alert::QuorinAlertShape;
using quorin_alert::QuorinAlertTheme;
using quorin_alert::QuorinAlertType;

constexpr double kHeaderHeight = 40;
constexpr double kHeaderAlpha = 0.875;
constexpr double kHeaderInset = 32;
constexpr double kHeaderTextSize = 18;
constexpr double kSettingsDefaultFontSize = 20;

std::string tileShapeText(bool squares) {
  return squares ? "Show Squares" : "Show Long Rectangles";
}

std::string cardTypeText(bool cards) {
  return cards ? "Show Cards" : "Show Tiles";
}

// The title size of DM-screen tiles as a whole number; a missing size is stored as 20 first.
std::int64_t currentFontSize() {
  // The fraction is cut off, not rounded: a stored 17.8 gives 17. The stored value itself is left
  // as it is.
  if (const std::optional<double> stored = getDoubleSetting(SettingsKey::optionFontSize))
    return std::llround(std::trunc(*stored));
  saveSetting(SettingsKey::optionFontSize, kSettingsDefaultFontSize);
  return std::llround(kSettingsDefaultFontSize);
}

} // namespace

SettingsVC::SettingsVC() : ScreenController(platform::ui::TableView::Style::grouped) {}

void SettingsVC::viewDidLoad() {
  TableViewController::viewDidLoad();
  setTitle("Settings");
  // The action's body is empty: coming back to this screen changes nothing on it.
  addUnwindAction(std::string(segue::unwindToSettings.name), [](platform::ui::Segue&) {});
  // Must come before the lines below, because the control pointers they use are null until the
  // rows exist. It must also run just once, as it appends to `rows_` and `linkButtons`.
  buildRows();
  tableView()->setDataSource(&rows_);
  // With no stored size this writes 20 as well as showing it, so merely opening the screen can
  // change the settings.
  tileFontSize->setText(std::to_string(currentFontSize()));
  const bool squares = getBoolSetting(SettingsKey::isShowingSquareTiles);
  dmScreenTileTypeSwitch->setOn(squares);
  dmScreenTileTypeLabel->setText(tileShapeText(squares));
  const bool cards = getBoolSetting(SettingsKey::isShowingSpellCards);
  compendiumCardTypeSwitch->setOn(cards);
  compendiumCardTypeLabel->setText(cardTypeText(cards));
  versionLabel->setText("Version " + quorin::Quorin::actions().getVersion());
  tableView()->setBackgroundColor(screen_colors::isDark() ? screen_colors::kDarkSurface : Color::white());
}

// Rows are added in the order of `settingsSection`, so a row's number in the table equals what
// `rowIndex` returns for its page. `didSelectRowAt` depends on that match. The colours are chosen
// here once, from the style in force while the rows are built.
void SettingsVC::buildRows() {
  const Color text = screen_colors::isDark() ? Color::white() : Color::black();
  for (std::int64_t section = 0; section < kSettingsSectionCount; ++section) {
    // No title is given to the data source, since `viewForHeaderInSection` supplies the header.
    rows_.addSection(std::nullopt);
    for (const SPage page : settingsSection(section)) {
      SettingsCell& cell = rows_.addRow<SettingsCell>();
      cell.title.setTextColor(text);
      cell.value.setTextColor(text);
      cell.setBackgroundColor(Color::clear());
      // The 13 pages of "Connect" and "Products" are finished here and skip the switch below.
      // `rate` has no link target in that table, so it goes on to the switch although it too shows
      // a link button.
      if (const auto target = linkTarget(page)) {
        linkButtons.push_back(&cell.addLinkButton());
        linkButtons.back()->setPlatform(*target);
        continue;
      }
      switch (page) {
      case SPage::rate:
        // Unlike the two buttons below, this one keeps its user interaction, and `didSelectRowAt`
        // has no entry for its page.
        rateUsButton = &cell.addLinkButton();
        rateUsButton->setPlatform(quorin::VLSocialMediaPlatform::velmoraDM);
        rateUsButton->setTitle("Rate Us");
        break;
      case SPage::contactUs:
      case SPage::patchNotes: {
        // These show the look of a link; the row itself answers the tap.
        quorin::VLSocialMediaButton& button = cell.addLinkButton();
        button.setPlatform(quorin::VLSocialMediaPlatform::velmoraDM);
        button.setTitle(page == SPage::contactUs ? "Contact Us" : "Patch Notes");
        button.setUserInteractionEnabled(false);
        (page == SPage::contactUs ? contactUsButton : patchNotesButton) = &button;
        break;
      }
      case SPage::dmScreenFontSize:
        cell.title.setText("DM Screen Font Size");
        tileFontSize = &cell.value;
        break;
      case SPage::dmScreenTileType:
        // The title is left unset because its text depends on the stored choice; `viewDidLoad` and
        // `dmTileTypeChanged` write it.
        dmScreenTileTypeLabel = &cell.title;
        dmScreenTileTypeSwitch = &cell.addSwitch();
        dmScreenTileTypeSwitch->addTarget(
            this, platform::ui::ControlEvent::valueChanged,
            [this](platform::ui::Control&) { dmTileTypeChanged(*dmScreenTileTypeSwitch); });
        break;
      case SPage::dmScreenVisiblityOptions:
        cell.title.setText("DM Screen Visibility Options");
        cell.setAccessoryType(platform::ui::TableViewCell::AccessoryType::disclosureIndicator);
        break;
      case SPage::compendiumCardType:
        compendiumCardTypeLabel = &cell.title;
        compendiumCardTypeSwitch = &cell.addSwitch();
        compendiumCardTypeSwitch->addTarget(
            this, platform::ui::ControlEvent::valueChanged,
            [this](platform::ui::Control&) { compendiumCardTypeChanged(*compendiumCardTypeSwitch); });
        break;
      case SPage::versionNumber:
        versionLabel = &cell.title;
        break;
      // These pages either have a link target and were dealt with above, or belong to no section.
      // Naming them instead of using a default lets a compiler that checks enum switches point out
      // a newly added page.
      case SPage::banner:
      case SPage::share:
      case SPage::ogl:
      case SPage::spacer:
      case SPage::adminControls:
      case SPage::discord:
      case SPage::youtube:
      case SPage::twitter:
      case SPage::instagram:
      case SPage::facebook:
      case SPage::web:
      case SPage::velmora:
      case SPage::velmoraWeb:
      case SPage::velmoraDice:
      case SPage::velmoraMaps:
      case SPage::velmoraSheets:
      case SPage::velmoraNotes:
      case SPage::velmoraTables:
        break;
      }
    }
  }
}

void SettingsVC::viewDidAppear(bool animated) {
  TableViewController::viewDidAppear(animated);
  // Done at each appearance and not just on load, so that a narrower lock set by another screen is
  // also lifted when the user comes back.
  setOrientationLock(platform::ui::InterfaceOrientationMask::all());
}

std::optional<double> SettingsVC::heightForRowAt(platform::ui::TableView&, IndexPath) {
  return SettingsCell::kHeight;
}

std::optional<double> SettingsVC::heightForHeaderInSection(platform::ui::TableView&, std::int64_t) {
  return kHeaderHeight;
}

std::unique_ptr<platform::ui::View> SettingsVC::viewForHeaderInSection(platform::ui::TableView& table,
                                                                       std::int64_t section) {
  const platform::graphics::Rect frame{0, 0, table.bounds().width(), kHeaderHeight};
  auto header = std::make_unique<platform::ui::View>(frame);
  header->setBackgroundColor(Color::clear());
  // The shade is a view of its own beside the title, so its alpha of 0.875 makes the background
  // translucent and leaves the text at full strength.
  auto& shade = header->add<platform::ui::View>(frame);
  shade.setAlpha(kHeaderAlpha);
  shade.setBackgroundColor(screen_colors::isDark() ? screen_colors::kDarkSurface.lightened(30)
                                                   : Color::white());
  auto& title = header->add<platform::ui::Label>(
      platform::graphics::Rect{kHeaderInset, 0, frame.width(), kHeaderHeight});
  title.setFont(platform::ui::FontLibrary::font("Montserrat-Medium", kHeaderTextSize));
  title.setTextColor(screen_colors::isDark() ? Color::white() : Color::black());
  title.setText(std::string(settingsSectionTitle(section)));
  return header;
}

void SettingsVC::didSelectRowAt(platform::ui::TableView&, IndexPath indexPath) {
  // The other sections have nothing to do here: "Connect" and "Products" hold link buttons, and
  // the version row has no action.
  if (indexPath.section != 0) return;
  struct Action {
    SPage page;
    void (SettingsVC::*run)();
  };
  static constexpr auto kActions = std::to_array<Action>({
      {SPage::contactUs, &SettingsVC::sendContactMail},
      {SPage::patchNotes, &SettingsVC::openPatchNotes},
      {SPage::dmScreenVisiblityOptions, &SettingsVC::openVisibilityOptions},
      {SPage::dmScreenFontSize, &SettingsVC::showFontSizeAlert},
  });
  // The row is compared with the page's place in the section, not with a fixed number, so
  // reordering the section needs no change here. A tap on row 2 matches `patchNotes` and opens the
  // news; row 4, the tile type, matches nothing and the loop simply ends.
  for (const Action& action : kActions) {
    if (indexPath.row == rowIndex(action.page, indexPath.section)) {
      (this->*action.run)();
      return;
    }
  }
}

void SettingsVC::openPatchNotes() {
  performSegue(segue::toNewsFromSettings);
}

void SettingsVC::prepare(platform::ui::Segue& transition, const std::any& sender) {
  TableViewController::prepare(transition, sender);
  // The check keeps the cast to `NewsVC` away from the other segue this screen performs, the one
  // to the visibility options. Setting `conductor` tells the news screen that it was opened from
  // the settings.
  if (transition.is(segue::toNewsFromSettings))
    transition.destinationAs<NewsVC>().conductor = DnDLocation::settings;
}

void SettingsVC::openVisibilityOptions() {
  log("view visibility options");
  performSegue(segue::toScreenVisibilityOptionsFromSettings);
}

// By the time this runs the switch already holds the new state, so the same value is stored and
// named in the label: on gives "Show Squares", off "Show Long Rectangles".
void SettingsVC::dmTileTypeChanged(SwitchControl& toggle) {
  log(std::string("state: ") + (toggle.isOn() ? "true" : "false"));
  saveSetting(SettingsKey::isShowingSquareTiles, toggle.isOn());
  dmScreenTileTypeLabel->setText(tileShapeText(toggle.isOn()));
}

void SettingsVC::compendiumCardTypeChanged(SwitchControl& toggle) {
  saveSetting(SettingsKey::isShowingSpellCards, toggle.isOn());
  compendiumCardTypeLabel->setText(cardTypeText(toggle.isOn()));
}

void SettingsVC::showFontSizeAlert() {
  log("update font size");
  auto& alert = makeAlert<QuorinAlert>(
      "Font Size", "You can adjust the size of the titles in your DM screen here.",
      QuorinAlertType::textfield, QuorinAlertShape::square, QuorinAlertTheme::light, std::nullopt);
  // The dialog starts from the whole number shown in the row, so a stored 17.8 appears as 17.
  alert.setTextfieldPreviousNum(currentFontSize());
  alert.setTextfieldNumCompletion([this](std::optional<std::int64_t> size) {
    // No number means no change: the stored size, with any fraction it has, and the row's text
    // both stay.
    if (!size) return;
    // Saved as a double because `currentFontSize` reads the setting back as one.
    const double points = *size;
    saveSetting(SettingsKey::optionFontSize, points);
    tileFontSize->setText(std::to_string(*size));
  });
  alert.setButton(QuorinAlertButtonStyle::singleIcon, {}, {ZiVUzeri(ZiVUzeri::cancel).icon()});
  alert.performDismissActions = true;
  alert.show();
  // Comes after `show`, so the field is on screen when editing begins and the user can type
  // without tapping it first.
  alert.startEditing();
}

void SettingsVC::sendContactMail() {
  // Asked before anything is composed, so without a mail program no message is prepared and the
  // user gets an explanation instead.
  if (!platform::services::MailComposer::canSendMail()) {
    log("error sending email, canSendMail");
    showMessage("Oops", "It looks like you do not have your email set up with your phone!");
    return;
  }
  // The body opens with the device description, then an empty line and the question, so the user
  // writes below the details.
  const platform::services::MailComposer composer({{kSupportAddress},
                                                   "VelmoraDM - Contact Us",
                                                   deviceDescriptionText() + "\r\n\r\nHow can we help?",
                                                   {}});
  // The outcome is copied into the inner lambda because the callback's reference may not last
  // until `later` runs it. `mailFinished` can then show an alert outside the composer's own
  // callback.
  composer.present(
      [this](const MailComposeOutcome& outcome) { later([this, outcome] { mailFinished(outcome); }); });
}

void SettingsVC::mailFinished(const MailComposeOutcome& outcome) {
  log("dismissing email view controller");
  // Both results end without a message: the mail was handed over, or the user chose to give it up.
  if (outcome.result == MailComposeResult::sent || outcome.result == MailComposeResult::cancelled) return;
  log("error");
  // A message that no mail program took, or that could not be written, has not gone anywhere: the
  // user must know.
  if (outcome.result == MailComposeResult::saved) {
    // The text names the saved file so that the user can find the message and send it by hand.
    showMessage("Mail Not Sent", "No mail program took the message. It was saved as " +
                                     outcome.messageFile.value_or("").string() + " for you to send.");
    return;
  }
  // Whatever is neither sent, cancelled nor saved ends here, with the composer's own error text.
  showMessage("Mail Not Sent", "The message could not be prepared: " + outcome.error);
}

// Used for each plain notice of the contact mail. `makeAlert` hands back a reference, so the alert
// is not owned here and stays up after this method returns.
void SettingsVC::showMessage(const std::string& title, const std::string& subtitle) {
  auto& alert = makeAlert<QuorinAlert>(title, subtitle, QuorinAlertType::message, QuorinAlertShape::square,
                                       QuorinAlertTheme::light, std::nullopt);
  alert.setButton(QuorinAlertButtonStyle::singleIcon, {}, {ZiVUzeri(ZiVUzeri::cancel).icon()});
  alert.dismissOnButtonPressed = true;
  alert.show();
}

} // namespace velmora
