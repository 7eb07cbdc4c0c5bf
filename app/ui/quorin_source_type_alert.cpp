/*
 * Shows one button per source type and turns the pressed position back into a type. The titles,
 * the colours and `DnDSourceType::allCases()` are matched by position alone, so a change of order
 * in one has to be made in all three. The maker's own type takes a separate path: without
 * `isAdmin()` a message goes up and the completion is not called.
 */
#include "app/ui/quorin_source_type_alert.h"

#include "app/universal/settings/settings_key.h"
#include "framework/look/zi_vu_zeri.h"

#include <string>
#include <vector>

namespace velmora {

using platform::graphics::Color;
using quorin::DnDSourceType;

namespace {

// The rows in the order of the source types' cases.
const std::vector<std::string> kTitles{"Official", "Unearthed Arcana", "Homebrew", "Quorin"};

void tellAdminsOnly() {
  auto message = quorin_alert::QuorinAlert::message(QuorinSourceTypeAlert::kPermissionsTitle,
                                                    QuorinSourceTypeAlert::kPermissionsMessage);
  quorin_alert::QuorinAlert::present(std::move(message)); // owned by its host once shown
}

} // namespace

QuorinSourceTypeAlert::QuorinSourceTypeAlert()
    : QuorinAlert("Source Type", "Where is this content from?", quorin_alert::QuorinAlertType::buttonList,
                  quorin_alert::QuorinAlertShape::square, quorin_alert::QuorinAlertTheme::light,
                  std::nullopt) {}

std::unique_ptr<QuorinSourceTypeAlert> QuorinSourceTypeAlert::make(Completion completion) {
  auto alert = std::make_unique<QuorinSourceTypeAlert>();
  alert->setButtonList(kTitles, std::nullopt);
  alert->set(quorin_alert::QuorinAlertShape::padded);
  alert->setButtonList(std::vector<Color>{Color::fromRgb255(195, 62, 55), Color::fromRgb255(51, 119, 204),
                                          Color::fromRgb255(241, 194, 78), Color::fromRgb255(241, 90, 37)},
                       std::nullopt);
  // The flags are sized from the titles and follow a new row by themselves; the colours above are
  // written out and need a new entry by hand.
  alert->setButtonList(std::vector<bool>(kTitles.size(), true));
  alert->setButtonList(NumCompletion([completion = std::move(completion)](std::optional<std::int64_t> index) {
    const auto& types = DnDSourceType::allCases();
    // The bound is the number of types, not of titles, because the types are what is indexed. A
    // missing or out-of-range position ends here without calling the completion.
    if (!index || *index < 0 || static_cast<std::size_t>(*index) >= types.size()) return;
    const DnDSourceType type = types[static_cast<std::size_t>(*index)];
    // `isAdmin` is a local preference that only offers the maker's own source type; it protects no
    // data, and anyone may set it.
    if (type == DnDSourceType::quorin && !isAdmin()) return tellAdminsOnly();
    if (completion) completion(type);
  }));
  alert->setButton(quorin_alert::QuorinAlertButtonStyle::singleIcon, {},
                   {quorin::ZiVUzeri(quorin::ZiVUzeri::cancel).icon()}, {});
  return alert;
}

} // namespace velmora
