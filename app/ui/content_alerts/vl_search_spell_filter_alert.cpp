/*
 * Turns the answer of the spell filter modal into new picker rows. The answer's shape is checked
 * first; then its blocks are saved as the stored spell filter, the whole starting pool is
 * filtered, and a block on the main queue passes the result to refresh(), which rebuilds the pool
 * and the row columns together.
 */
#include "app/ui/content_alerts/vl_search_spell_filter_alert.h"

#include "app/services/filters/flag_lists.h"
#include "app/services/filters/vl_filter_spells.h"
#include "app/store/live_entity.h"
#include "app/store/velmora_model.h"
#include "app/universal/classes/uvl_class.h"
#include "app/universal/object/uvl_object.h"
#include "framework/models/vl_spell.h"
#include "platform/foundation/text.h"
#include "platform/services/main_queue.h"

#include <QPointer>
#include <algorithm>
#include <utility>

namespace velmora {

using platform::graphics::Color;

namespace {

const Color kSpellFilterOrange = Color::fromRgb255(241, 90, 37);

// The modal's nine blocks in order: alphabetical direction, level direction, letters, levels,
// schools, spellcaster names (texts), damage kinds, ritual, origins.
enum SpellFilterBlock : std::size_t {
  // The values serve as indices into the modal's answer, so their order must follow its blocks.
  // `spellcasters` is 5 and indexes the table of strings; the block of flags at that position is
  // not read.
  alphabeticalForward,
  levelForward,
  letters,
  levels,
  schools,
  spellcasters,
  damage,
  ritual,
  sources,
  count
};

// The sizes are tested before any indexing, and the three blocks read with front() must not be
// empty. Nine blocks and six string lists are the least that passes.
bool isSpellFilterAnswer(const std::vector<std::vector<bool>>& states,
                         const std::vector<std::vector<std::string>>& strings) {
  return states.size() >= SpellFilterBlock::count && !states[alphabeticalForward].empty() &&
         !states[levelForward].empty() && !states[ritual].empty() &&
         strings.size() > SpellFilterBlock::spellcasters;
}

SpellFilterChoices choicesOf(const std::vector<std::vector<bool>>& states,
                             const std::vector<std::vector<std::string>>& strings) {
  return {.alphabeticalForward = states[alphabeticalForward].front(),
          .levelForward = states[levelForward].front(),
          .alphabetical = states[letters],
          .levels = states[levels],
          .schools = states[schools],
          .spellcasters = strings[spellcasters],
          .damage = states[damage],
          .ritual = states[ritual].front(),
          .sources = states[sources]};
}

// Orange is the fallback for a built-in spell without a value, a custom one whose entity is no
// longer live, and a stored school name that matches no school.
Color spellFilterColorOf(const UVLSpell& spell) {
  if (!spell.isCustom) return spell.spell ? spell.spell->object().school().color() : kSpellFilterOrange;
  const CustomPSpell* stored = liveEntity(spell.customSpell);
  if (stored == nullptr) return kSpellFilterOrange;
  const auto school = quorin::DnDSpellSchools::actions{}.getSpellSchoolFrom(stored->school());
  return school ? school->color() : kSpellFilterOrange;
}

std::string casterText(const UVLClass& caster) {
  if (caster.isCustom) return caster.name();
  return caster.classSTD ? caster.classSTD->short_() : "";
}

// Short names "Wiz" and "Sor" would give "WIZ, SOR"; a spell without caster classes gives an empty
// text.
std::string castersOf(const UVLSpell& spell) {
  std::string text;
  for (const auto& caster : spell.casterClasses()) {
    const std::string part = platform::foundation::uppercased(casterText(*caster));
    text = text.empty() ? part : text + ", " + part;
  }
  return text;
}

bool wasChosen(const UVLSpell& spell, const std::vector<UVLSpell>& previous) {
  return std::find(previous.begin(), previous.end(), spell) != previous.end();
}

} // namespace

VLSearchSpellFilterAlert::VLSearchSpellFilterAlert() : VLSearchAlert() {}

VLSearchSpellFilterAlert::VLSearchSpellFilterAlert(platform::graphics::Rect frame) : VLSearchAlert(frame) {}

void VLSearchSpellFilterAlert::VLFilterAlertFinishedWith(
    std::int64_t /*index*/, const std::vector<std::vector<bool>>& selectedStates,
    const std::vector<std::vector<std::string>>& selectedStrings) {
  // Built from the starting pool and not from the rows on view, so a wider filter can bring back
  // spells that an earlier one removed.
  UVLObjectList objects;
  for (const UVLSpell& spell : startingPool)
    objects.push_back(spell.asObject());
  // A fresh filter per answer, bound to the one stored spell filter (made with the main manager
  // when there is none yet).
  VLFilterSpells filter;
  filter.bind();
  // Nothing has been saved at this point, so a refused answer leaves the stored choices and the
  // rows as they were.
  if (!isSpellFilterAnswer(selectedStates, selectedStrings)) return;
  filter.saveSpellFilter(choicesOf(selectedStates, selectedStrings));
  filter.bind();
  // The picker may close before the queued block runs, hence the weak pointer. The block holds its
  // own copy of the filtered list.
  QPointer<VLSearchSpellFilterAlert> picker = this;
  filter.filterSpellObjects(objects, [picker](const UVLObjectList& filtered) {
    platform::services::MainQueue::main().async([picker, filtered] {
      if (picker) picker->refresh(filtered);
    });
  });
}

void VLSearchSpellFilterAlert::refresh(const UVLObjectList& filtered) {
  currentPool.clear();
  // Null entries and objects that aren't spells are dropped before any column is built, so row i
  // of each column belongs to currentPool[i].
  for (const auto& object : filtered)
    if (object && object->spell) currentPool.push_back(*object->spell);
  std::vector<std::string> values;
  std::vector<bool> on;
  std::vector<std::string> badges;
  std::vector<Color> rowColors;
  std::vector<std::string> casters;
  for (const UVLSpell& spell : currentPool) {
    values.push_back(spell.name());
    // With one choice wanted every row is on, whatever was chosen before; otherwise a row is on if
    // its spell equals one in `previous`.
    on.push_back(numberOfChoices == 1 || wasChosen(spell, previous));
    badges.push_back(spell.levelText());
    rowColors.push_back(spellFilterColorOf(spell));
    casters.push_back(castersOf(spell));
  }
  updateSearchContentWith(std::move(values), optionals(on), std::move(badges), std::move(rowColors),
                          std::move(casters), std::nullopt);
}

} // namespace velmora
