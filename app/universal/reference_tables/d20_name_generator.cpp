/*
 * Makes the name table and random names from the same three lists of parts. The table shows the
 * parts with their hyphens, while a generated name drops them, joins three independent picks and
 * then sets the capitals.
 */
#include "app/universal/reference_tables/d20_name_generator.h"

#include "app/universal/reference_tables/table_cells.h"

#include <array>
#include <cctype>
#include <string_view>

namespace velmora {

namespace {

using Parts = std::array<std::string_view, 20>;

// The parts as the table shows them; the hyphens only mark where the parts join.
constexpr Parts kBeginnings{"-",   "-",   "-",   "-",   "A-", "Be-", "De-", "El-", "Fa-", "Jo-",
                            "Ki-", "La-", "Ma-", "Na-", "O-", "Pa-", "Re-", "Si-", "Ta-", "Va-"};
// These carry no hyphens, so names use them unstripped.
constexpr Parts kMiddles{"bar", "ched", "dell", "far",  "gran", "hal",  "jen", "kel",  "lim", "mor",
                         "net", "penn", "quil", "rond", "sark", "shen", "tur", "vash", "yor", "zen"};
// Keep twenty in each list: std::array silently fills missing entries with empty views.
constexpr Parts kEnds{"-",   "-a",   "-ac",  "-ai", "-al", "-am", "-an", "-ar", "-ea", "-el",
                      "-er", "-ess", "-ett", "-ic", "-id", "-il", "-in", "-is", "-or", "-us"};

std::string withoutHyphens(std::string_view part) {
  std::string text;
  for (const char character : part) {
    if (character != '-') text += character;
  }
  return text;
}

std::string_view pick(const Parts& parts, platform::foundation::RandomSource& random) {
  // The drawn number must lie below the size, as operator[] does not check it.
  return parts[static_cast<std::size_t>(random.uniform(parts.size()))];
}

} // namespace

std::vector<quorin::VLRow> d20NameGeneratorRows() {
  using quorin::VLTableSize;
  const std::vector<VLTableSize> widths(4, VLTableSize::VL3);
  std::vector<quorin::VLRow> rows;
  for (std::size_t index = 0; index < kBeginnings.size(); ++index) {
    rows.push_back(reference_tables::row({std::to_string(index + 1), std::string(kBeginnings[index]),
                                          std::string(kMiddles[index]), std::string(kEnds[index])},
                                         widths));
  }
  return rows;
}

std::string d20GeneratedName(platform::foundation::RandomSource& random) {
  // A lone hyphen becomes empty, so "-", "ched" and "-ac" give "Chedac".
  std::string name = withoutHyphens(pick(kBeginnings, random));
  name += pick(kMiddles, random);
  name += withoutHyphens(pick(kEnds, random));
  // Runs after joining, because the first letter may come from the middle part.
  for (std::size_t index = 0; index < name.size(); ++index) {
    // std::toupper is undefined for negative values, which a plain char can hold.
    const auto character = static_cast<unsigned char>(name[index]);
    name[index] = static_cast<char>(index == 0 ? std::toupper(character) : std::tolower(character));
  }
  return name;
}

} // namespace velmora
