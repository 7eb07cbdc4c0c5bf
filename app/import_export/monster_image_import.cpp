/*
 * Pairs pictures with monsters, shows the pairs as a list and stores the matched ones once the
 * user has agreed. The match is worked out once, in importMonsterImages, and copied into each
 * callback, so the rows, the viewer and the store all go by the same result. What a tap sets off
 * is put off with later, and the list may be gone by then, so it is held by a QPointer and the run
 * is asked whether the menu still exists before anything is stored.
 */
#include "app/import_export/monster_image_import.h"

#include "alert/quorin_alert.h"
#include "app/ui/later.h"
#include "framework/look/zi_vu_zeri.h"
#include "framework/ui/viewers/vl_image_viewer_alert.h"
#include "framework/ui/vl_search_alert.h"
#include "platform/foundation/log.h"
#include "platform/graphics/color.h"

#include <QPointer>

#include <memory>
#include <string>
#include <utility>

namespace velmora {
namespace {

using quorin::ZiVUzeri;
using quorin_alert::QuorinAlert;
using quorin_alert::QuorinAlertButton;
using quorin_alert::QuorinAlertButtonStyle;

constexpr auto kPicturesTint = platform::graphics::Color::fromRgb255(175, 104, 192);

// The index runs through the matched pictures first and on into the unmatched ones, so it has to
// follow the order of the list's rows. With 3 matched and 2 unmatched, index 1 is matched[1],
// index 3 is unmatched[0], and -1 or 5 shows nothing.
void showPicture(const MonsterPictureMatch& match, std::int64_t index, const ImportRun& run) {
  platform::foundation::log("index completion/toggle : " + std::to_string(index));
  // Signed, so that a negative index compares as negative and is not turned into a huge number.
  const auto matched = std::ssize(match.matched);
  std::unique_ptr<quorin::VLImageViewerAlert> viewer;
  if (index >= 0 && index < matched) {
    const auto& [image, monster] = match.matched[static_cast<std::size_t>(index)];
    viewer = std::make_unique<quorin::VLImageViewerAlert>(image, monster->name());
  } else if (index >= matched && index < matched + std::ssize(match.unmatched)) {
    const auto& [image, name] = match.unmatched[static_cast<std::size_t>(index - matched)];
    viewer = std::make_unique<quorin::VLImageViewerAlert>(image, name);
  } else {
    return;
  }
  quorin::VLImageViewerAlert::present(std::move(viewer), run.screen());
}

void showPicturesMessage(const std::string& title, const std::string& subtitle, const ImportRun& run) {
  auto alert = QuorinAlert::message(title, subtitle);
  alert->setButton(QuorinAlertButtonStyle::singleIcon, {}, {ZiVUzeri(ZiVUzeri::cancel).icon()}, {});
  QuorinAlert::present(std::move(alert), run.screen());
}

void storePictures(const MonsterPictureMatch& match, QPointer<quorin::VLSearchAlert> list,
                   const ImportRun& run) {
  if (run.isGone()) return;
  // Nothing matched: nothing to store, and the menu is handed back at once.
  if (match.matched.empty())
    return showPicturesMessage(
        "No Match",
        "None of these pictures is named like a monster, so nothing was stored. Please "
        "rename the pictures after their monsters and retry.",
        run);
  run.send(ImportMenuAction::showLoader);
  const platform::foundation::Status stored = storeMonsterPictures(match);
  // Sent before the outcome is looked at, so that a failed store gives the menu its touches back
  // too.
  run.send(ImportMenuAction::hideLoader);
  // The store's own reason is in the log: the pictures' changes are dropped, not kept for a later save.
  if (!stored)
    return showPicturesMessage(
        "Not Stored", "The pictures could not be stored, so your monsters keep the pictures they had.", run);
  showPicturesMessage("Success", "You have added new images to monsters in your compendium!", run);
  // Reached after a successful store alone: the early returns above do not close the list. The
  // pointer is null if the list has been destroyed meanwhile.
  if (list) list->dismiss();
}

void confirmPictures(const MonsterPictureMatch& match, QPointer<quorin::VLSearchAlert> list,
                     const ImportRun& run) {
  auto alert = QuorinAlert::message(
      "Save",
      "Would you like to import these images?\r\n\r\nThese images will overwrite images that already "
      "exist. \r\n\r\nIf there is a 🛑 next to the name, it means there is no monster with that name and "
      "we could not find a match. Please update the name of the image and retry.");
  alert->setButton(QuorinAlertButtonStyle::doubleText, {"No", "Yes"}, {},
                   [match, list, run](QuorinAlertButton button) {
                     // Any other answer stores nothing. The captures are copies, since
                     // confirmPictures has long returned when the button is tapped.
                     if (button == QuorinAlertButton::doubleTextRight)
                       later([match, list, run] { storePictures(match, list, run); });
                   });
  QuorinAlert::present(std::move(alert), run.screen());
}

} // namespace

void importMonsterImages(const std::vector<NamedPicture>& pictures, const ImportRun& run) {
  if (pictures.empty()) return;
  const MonsterPictureMatch match = matchMonsterPictures(pictures, allMonsters());
  const std::vector<std::string> rows = match.rows();
  auto list =
      std::make_unique<quorin::VLSearchAlert>(rows, quorin::VLSearchAlert::States(rows.size(), true),
                                              std::vector<std::string>(rows.size(), "📸"), std::nullopt);
  list->setBaseColor(kPicturesTint);
  // Taken before the list is moved into present, which leaves the unique_ptr empty; the QPointer
  // goes on following the alert itself.
  QPointer<quorin::VLSearchAlert> shown = list.get();
  list->setIndexCompletion(
      [match, run](std::int64_t index) { later([match, run, index] { showPicture(match, index, run); }); });
  list->setConfirmCompletion(
      [match, shown, run] { later([match, shown, run] { confirmPictures(match, shown, run); }); });
  list->set("Monster\r\nImages");
  list->canChangeState = false;
  list->setCanSelectMultiple(true);
  quorin::VLSearchAlert::present(std::move(list), run.screen());
}

} // namespace velmora
