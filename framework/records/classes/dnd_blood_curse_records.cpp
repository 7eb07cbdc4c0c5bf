// The records of the blood hunter's blood curses; their texts are the project's own words.

#include "framework/data/classes/dnd_blood_curses.h"

#include "framework/models/vl_blood_curse.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace quorin {

namespace {

// The macro below fills the fields by position, so their order must match the arguments after raw
// in the .def file.
struct CurseFacts {
  std::string_view name;
  std::string_view shortProper;
  std::string_view recoveryName;
  std::string_view description;
  std::string_view amplifyDescription;
};

// Each entry of the .def file becomes one row; the name and raw arguments are dropped.
constexpr auto kCurseFacts = std::to_array<CurseFacts>({
#define DND_BLOOD_CURSES_CASE(name, raw, ...) {__VA_ARGS__},
#include "framework/data/classes/dnd_blood_curses.def"
});

} // namespace

VLBloodCurse DnDBloodCurses::object() const {
  // The enum value is the row number, so the rows must keep the order of the cases.
  const CurseFacts& facts = kCurseFacts[static_cast<std::size_t>(value())];
  return VLBloodCurse({
      .name = std::string(facts.name),
      .description = std::string(facts.description),
      .amplifyDescription = std::string(facts.amplifyDescription),
      .recoveryName = std::string(facts.recoveryName),
      .option = *this,
      .shortProper = std::string(facts.shortProper),
  });
}

} // namespace quorin
