/*
 * Looks up the name, icon and insets of a card action in one constant table indexed by the
 * action's case. Only the text case carries data of its own, a title, which proper() adds to its
 * name. The hash is built from proper(), so the title counts there too.
 */
#include "framework/ui/cards/quorin_card_actions.h"

#include <array>
#include <optional>
#include <string_view>

#include "framework/look/zi_vu_zeri.h"
#include "platform/foundation/assert.h"
#include "platform/foundation/text.h"
#include "platform/ui/bundle.h"

namespace quorin {

namespace {

using platform::graphics::Image;

// Where an action's icon comes from.
enum class IconSource : std::uint8_t { none, framework, program };

// `icon` is read only for rows whose source is `framework`; the other rows hold `add` as a filler.
// For a `program` row `proper` is also the image's name in the main bundle, so renaming it changes
// which image is looked up.
struct ActionRow {
  QuorinCardActions::Case value;
  std::string_view proper;
  IconSource source;
  ZiVUzeri::Case icon;
  double insets;
};

constexpr double kStandardInsets = 5;
// Larger insets leave less room for the icon within the same button; `roll` is the one row with 0.
constexpr double kWideInsets = 8;

// One row per case, in declaration order.
constexpr std::array<ActionRow, 23> kActionRows{{
    {QuorinCardActions::text, "text", IconSource::none, ZiVUzeri::add, kStandardInsets},
    {QuorinCardActions::sword, "sword", IconSource::framework, ZiVUzeri::sword, kWideInsets},
    {QuorinCardActions::armor, "armor", IconSource::framework, ZiVUzeri::armor, kStandardInsets},
    {QuorinCardActions::trash, "trash", IconSource::framework, ZiVUzeri::trash, kStandardInsets},
    {QuorinCardActions::dismiss, "dismiss", IconSource::framework, ZiVUzeri::cancel, kStandardInsets},
    {QuorinCardActions::reset, "reset", IconSource::framework, ZiVUzeri::reset, kStandardInsets},
    {QuorinCardActions::roll, "roll", IconSource::framework, ZiVUzeri::paddedDice, 0},
    {QuorinCardActions::insert, "insert", IconSource::framework, ZiVUzeri::insert, kWideInsets},
    {QuorinCardActions::add, "add", IconSource::framework, ZiVUzeri::add, kStandardInsets},
    {QuorinCardActions::space, "space", IconSource::none, ZiVUzeri::add, kStandardInsets},
    {QuorinCardActions::key, "key", IconSource::framework, ZiVUzeri::key, kWideInsets},
    {QuorinCardActions::pin, "pin", IconSource::program, ZiVUzeri::add, kStandardInsets},
    {QuorinCardActions::spells, "spells", IconSource::framework, ZiVUzeri::lightning, kStandardInsets},
    {QuorinCardActions::equipment, "equipment", IconSource::framework, ZiVUzeri::backpack, kStandardInsets},
    {QuorinCardActions::favorite, "favorite", IconSource::framework, ZiVUzeri::star, kStandardInsets},
    {QuorinCardActions::swap, "swap", IconSource::framework, ZiVUzeri::swap, kStandardInsets},
    {QuorinCardActions::star, "star", IconSource::framework, ZiVUzeri::star, kStandardInsets},
    {QuorinCardActions::fourSquare, "fourSquare", IconSource::framework, ZiVUzeri::fourSquare,
     kStandardInsets},
    {QuorinCardActions::left, "left", IconSource::framework, ZiVUzeri::leftArrow, kStandardInsets},
    {QuorinCardActions::right, "right", IconSource::framework, ZiVUzeri::rightArrow, kStandardInsets},
    {QuorinCardActions::camera, "camera", IconSource::framework, ZiVUzeri::cameraOutline, kStandardInsets},
    {QuorinCardActions::pencil, "pencil", IconSource::framework, ZiVUzeri::pencil, kStandardInsets},
    {QuorinCardActions::money, "money", IconSource::framework, ZiVUzeri::money, kStandardInsets},
}};

// Row i must hold the case whose value is i, because actionRowOf indexes without searching. Two
// swapped rows, or a row left out while the size stays 23, stop the build. A new case needs both a
// row and a larger size.
static_assert([] {
  for (std::size_t index = 0; index < kActionRows.size(); ++index)
    if (static_cast<std::size_t>(kActionRows[index].value) != index) return false;
  return true;
}());

const ActionRow& actionRowOf(QuorinCardActions::Case value) {
  // There is no range check, so the value must be one of the declared cases.
  return kActionRows[static_cast<std::size_t>(value)];
}

} // namespace

// Starts from the text case, the only one whose proper() reads the title.
QuorinCardActions QuorinCardActions::titled(std::string title) {
  QuorinCardActions action(text);
  action.title_ = std::move(title);
  return action;
}

std::string QuorinCardActions::proper() const {
  // The title "Edit" gives "text (Edit)", which tells text actions with different titles apart.
  if (value_ == text) return "text (" + title_ + ")";
  return std::string(actionRowOf(value_).proper);
}

Image QuorinCardActions::icon() const {
  const ActionRow& row = actionRowOf(value_);
  // The switch has no default, so a compiler that checks enum switches can point out a source
  // added without a branch.
  switch (row.source) {
  case IconSource::none:
    return Image();
  case IconSource::framework:
    return ZiVUzeri(row.icon).template_();
  case IconSource::program:
    // An image that the bundle does not have becomes an empty Image instead of an error, so a
    // caller can test the result with isEmpty().
    return platform::ui::Bundle::main()
        .image(row.proper)
        .value_or(Image())
        .withRenderingMode(platform::graphics::RenderingMode::alwaysTemplate);
  }
  platform::foundation::unreachable("every icon source is handled");
}

double QuorinCardActions::insets() const {
  return actionRowOf(value_).insets;
}

} // namespace quorin

std::size_t std::hash<quorin::QuorinCardActions>::operator()(const quorin::QuorinCardActions& action) const {
  // Case is folded before hashing: the titles "Edit" and "EDIT" both hash as "text (edit)".
  // Actions that compare equal must also give equal text here, or hashed containers would fail to
  // find them. `favorite` and `star` share an icon but hash from different names.
  return std::hash<std::string>{}(
      platform::foundation::lowercased(platform::foundation::trimmingWhitespaceAndNewlines(action.proper())));
}
