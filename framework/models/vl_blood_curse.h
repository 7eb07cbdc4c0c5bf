#pragma once

// One blood curse of the blood hunter: its names and the texts of its plain and amplified
// effects. The built-in curses build these on demand.

#include "framework/data/classes/dnd_blood_curses.h"

#include <string>

namespace quorin {

/// A plain value; every field is fixed at creation.
class VLBloodCurse {
public:
  struct Fields {
    /// "Blood Curse of the Marked".
    std::string name;
    std::string description;
    /// What changes when the curse is amplified.
    std::string amplifyDescription;
    /// A fixed identifier ("bloodCurseOfTheMarked").
    std::string recoveryName;
    DnDBloodCurses option;
    /// "Marked".
    std::string shortProper;
  };

  explicit VLBloodCurse(Fields fields);

  const std::string& name() const { return fields_.name; }
  const std::string& description() const { return fields_.description; }
  const std::string& amplifyDescription() const { return fields_.amplifyDescription; }
  const std::string& recoveryName() const { return fields_.recoveryName; }
  /// The built-in curse the record was made from.
  DnDBloodCurses option() const { return fields_.option; }
  const std::string& shortProper() const { return fields_.shortProper; }

private:
  Fields fields_;
};

} // namespace quorin
