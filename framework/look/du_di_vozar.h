#pragma once

// The palette: named colours for races, classes, schools of magic, a few neutral greys and the
// product's accents. A colour the user picks or content carries is stored as a colour index, a
// position in `constants::all()`, so that list, its order and its colours are stored data.

#include "framework/support/case_table.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <QColor>

#include "platform/foundation/random_source.h"
#include "platform/graphics/color.h"

namespace quorin {

class DuDIvozar : public CaseTable<DuDIvozar> {
public:
  // Declaration order is not the colour-index order; see `index()`.
  enum Case : std::uint8_t {
#define DU_DI_VOZAR_CASE(name, ...) name,
#include "framework/look/du_di_vozar.def"
  };

  constexpr DuDIvozar(Case value) : value_(value) {}
  constexpr Case value() const {
    return value_;
  }

  friend constexpr bool operator==(DuDIvozar, DuDIvozar) = default;

  /// The opaque colour of the case.
  platform::graphics::Color color() const;
  /// The colour index: the position of `color()` in `constants::all()`. The five whites and greys
  /// are not in that list and give 0, the same as `dwarfBrown`.
  std::int64_t index() const;

  struct actions {
    /// The entry of `constants::all()` at `index`; light grey (240, 240, 240) outside the list.
    platform::graphics::Color colorFrom(std::int64_t index) const;
    /// The position of the first entry of `constants::all()` equal to `color`; none otherwise.
    std::optional<std::int64_t> indexFrom(const std::optional<platform::graphics::Color>& color) const;
    /// A uniformly drawn colour index.
    std::int64_t randomIndex(
        platform::foundation::RandomSource& source = platform::foundation::RandomSource::standard()) const;
    /// The colour at a uniformly drawn colour index.
    platform::graphics::Color
    random(platform::foundation::RandomSource& source = platform::foundation::RandomSource::standard()) const;
    /// The colour of a class or race key ("barbarian", "halfElf"); none when no case names it.
    std::optional<platform::graphics::Color> getColorFrom(const std::optional<std::string>& string) const;
  };

  struct constants {
    /// The 33 colours that colour indices point into.
    static const std::vector<platform::graphics::Color>& all();
    /// The colours of the twelve core classes in alphabetical class order.
    static const std::vector<platform::graphics::Color>& classColors();
  };

private:
  friend CaseTable;
  static const Index& caseIndex();

  Case value_;
};

/// `color` `count` times; empty for a count of 0 or less.
std::vector<platform::graphics::Color> repeated(const platform::graphics::Color& color, std::int64_t count);

/// `count` colours taking `colors` in turn (entry i is colors[i % size]); empty when the count is
/// 0 or less or `colors` is empty.
std::vector<platform::graphics::Color> repeatColors(const std::vector<platform::graphics::Color>& colors,
                                                    std::int64_t count);

/// The drawing layer's form of each colour, in order (for gradients painted directly with Qt).
std::vector<QColor> cgColors(const std::vector<platform::graphics::Color>& colors);

} // namespace quorin
