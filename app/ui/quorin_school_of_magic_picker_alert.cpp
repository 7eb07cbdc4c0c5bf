/*
 * Builds a multi-choice list in which each button stands for the option at the same position.
 * Names, colours and starting flags are gathered in one pass over the options, so the three lists
 * stay aligned. The alert answers with positions, and the completion turns these back into schools
 * through its own copy of the options.
 */
#include "app/ui/quorin_school_of_magic_picker_alert.h"

#include "app/ui/picker_alert_support.h"

#include <algorithm>

namespace velmora {

using quorin::DnDSpellSchools;

QuorinSchoolOfMagicPickerAlert::QuorinSchoolOfMagicPickerAlert()
    : QuorinAlert("School of Magic", "What school of magic would you like?",
                  quorin_alert::QuorinAlertType::buttonList, quorin_alert::QuorinAlertShape::square,
                  quorin_alert::QuorinAlertTheme::light, std::nullopt) {
  for (DnDSpellSchools school : DnDSpellSchools::allCases()) {
    schoolNames.push_back(school.proper());
    schoolColors.push_back(school.color());
  }
}

std::unique_ptr<QuorinSchoolOfMagicPickerAlert>
QuorinSchoolOfMagicPickerAlert::make(const std::vector<DnDSpellSchools>& selected,
                                     const std::vector<DnDSpellSchools>& options, Completion completion) {
  std::vector<std::string> names;
  std::vector<platform::graphics::Color> colors;
  std::vector<bool> active;
  for (DnDSpellSchools option : options) {
    names.push_back(option.proper());
    colors.push_back(option.color());
    // A selected school that is not among the options gets no button, so it cannot come back in
    // the answer.
    active.push_back(std::ranges::find(selected, option) != selected.end());
  }
  auto alert = std::make_unique<QuorinSchoolOfMagicPickerAlert>();
  alert->setButtonList(names, std::nullopt);
  if (options.size() >= 4) alert->set(quorin_alert::QuorinAlertShape::padded);
  picker_alerts::allowTogglingEach(*alert, static_cast<std::int64_t>(options.size()));
  alert->setButtonList(colors, std::nullopt);
  alert->setButtonList(active);
  alert->setButtonList(std::function<void(std::optional<std::vector<std::int64_t>>)>(
      [options, completion = std::move(completion)](std::optional<std::vector<std::int64_t>> counts) {
        picker_alerts::onMainQueue([options, completion, counts] {
          // A null answer calls nothing, while an empty list of positions still reaches the
          // completion.
          if (counts && completion) completion(picker_alerts::chosen(options, *counts));
        });
      }));
  picker_alerts::confirmWithCloseButton(*alert);
  return alert;
}

} // namespace velmora
