#pragma once

// A choice of schools of magic among the given ones, each button in its school's colour. Tapping
// a school toggles it; the close button (or a tap beside the alert) hands back the schools that
// are on, in option order.

#include "alert/quorin_alert.h"
#include "framework/rules/dnd_spell_schools.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace velmora {

class QuorinSchoolOfMagicPickerAlert : public quorin_alert::QuorinAlert {
public:
  using Completion = std::function<void(const std::vector<quorin::DnDSpellSchools>&)>;

  /// The built alert, not shown; the caller owns it until it is shown.
  static std::unique_ptr<QuorinSchoolOfMagicPickerAlert>
  make(const std::vector<quorin::DnDSpellSchools>& selected,
       const std::vector<quorin::DnDSpellSchools>& options, Completion completion);

  QuorinSchoolOfMagicPickerAlert();

  /// The display name and the colour of every school, in case order.
  std::vector<std::string> schoolNames;
  std::vector<platform::graphics::Color> schoolColors;
};

} // namespace velmora
