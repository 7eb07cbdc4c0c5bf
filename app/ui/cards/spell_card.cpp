/*
 * Turns a spell into a card in two stages. The first reads the stored entity or the built-in
 * record into one plain set of texts, so the drawing code need not know which of the two it came
 * from. The second writes those texts into a layout, and the card is handed it as a callback to
 * run on its layouts. The accent colour is worked out once, before the callback is made, so the
 * action buttons and the level badge agree.
 */
#include "app/ui/cards/spell_card.h"

#include "app/store/live_entity.h"
#include "app/store/velmora_model.h"
#include "app/ui/cards/content_card_conventions.h"
#include "app/universal/classes/uvl_class.h"
#include "app/universal/spells/uvl_spell.h"
#include "app/universal/stored/stored_source.h"
#include "framework/models/vl_source.h"
#include "framework/models/vl_spell.h"
#include "framework/support/text_helpers.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

using platform::graphics::Color;
using quorin::DnDSpellSchools;

namespace {

// The spell's texts, read once from the stored spell or the built-in record, with the fallbacks
// of a missing one already in place.
struct SpellFacts {
  std::string name = "error";
  // Empty when the stored text matches no school; the subtitle and the card's colour both branch
  // on that.
  std::optional<DnDSpellSchools> school;
  bool ritual = false;
  std::string castingTime;
  std::string range;
  std::string duration;
  std::string components;
  std::string description = "None";
  std::string additionalInformation;
  // Shared, so the copy of the facts captured by the card's callback keeps the source alive.
  std::shared_ptr<quorin::VLSource> source;
};

// The creator stores a field left untouched as an empty text: shown as a missing one is.
std::string storedText(const std::optional<std::string>& text) {
  return text && !text->empty() ? *text : "None";
}

// A null entity still gives a usable result: the name "error", no school, no source and "None" for
// the labelled texts.
SpellFacts storedFacts(const CustomPSpell* stored) {
  SpellFacts facts;
  // Set before the null check so that a missing entity also shows "None" on these four lines.
  facts.castingTime = facts.range = facts.duration = facts.components = "None";
  if (stored == nullptr) return facts;
  facts.name = stored->name().value_or("error");
  facts.school = DnDSpellSchools::actions{}.getSpellSchoolFrom(stored->school());
  facts.ritual = stored->isRitual();
  facts.castingTime = storedText(stored->castingTime());
  facts.range = storedText(stored->range());
  facts.duration = storedText(stored->duration());
  facts.components = storedText(stored->components());
  facts.description = storedText(stored->officialDescription());
  // Falls back to an empty text, not "None", so a spell without extra information leaves that part
  // of the card blank.
  facts.additionalInformation = stored->additionalInformation().value_or("");
  facts.source = getSourceFrom(stored->source());
  return facts;
}

SpellFacts builtInFacts(std::optional<quorin::DnDSpells> builtIn) {
  SpellFacts facts;
  if (!builtIn) return facts;
  const quorin::VLSpell record = builtIn->object();
  facts.name = record.name();
  facts.school = record.school();
  facts.ritual = record.isRitual();
  facts.castingTime = record.castingTime();
  facts.range = record.range();
  facts.duration = record.duration();
  facts.components = record.components();
  facts.description = record.officialDescription();
  facts.additionalInformation = record.additionalInfo();
  facts.source = record.source();
  return facts;
}

// The flag alone decides which member is read; the other one is ignored even if it is set.
SpellFacts factsOf(const UVLSpell& spell) {
  return spell.isCustom ? storedFacts(liveEntity(spell.customSpell)) : builtInFacts(spell.spell);
}

// A null caster keeps its place as "error", so Wizard followed by a null gives "Wizard, error"; an
// empty list gives "Any".
std::string spellCardCasterNames(const UVLSpell& spell) {
  std::vector<std::string> names;
  for (const auto& caster : spell.casterClasses())
    names.push_back(caster ? caster->name() : "error");
  return names.empty() ? "Any" : quorin::joinedText(names, ", ");
}

void spellCardFillLayout(quorin::QuorinCardView& layout, const UVLSpell& spell, const SpellFacts& facts,
                         Color color) {
  // Has to come before the lines are filled, because the damage line may be hidden again below.
  layout.resetHidden();
  const VLTextStyleGroup styles = cardLineStyles();
  quorin::QuorinCardTopView& top = *layout.topView();
  top.name->setText(facts.name);
  // The two parts are independent: a ritual of divination reads "Divination - Ritual", and a
  // ritual with no known school reads "error - Ritual".
  top.subtitle->setText((facts.school ? facts.school->proper() : "error") +
                        (facts.ritual ? " - Ritual" : ""));
  setBadge(top, spell.levelText(), color);
  // A built-in spell is marked canon whatever its record's source says; a home-made one without a
  // source passes no type.
  setOriginIcon(top, spell.isCustom ? (facts.source ? facts.source->sourceType : std::nullopt)
                                    : std::optional(quorin::DnDSourceType(quorin::DnDSourceType::canon)));
  if (const auto damage = spell.damageText())
    setStyledText(*top.leftOne, *damage, styles);
  else
    hideLine(*top.leftOne);
  setStyledText(*top.leftTwo, labelledLine("Casting Time : ", facts.castingTime), styles);
  setStyledText(*top.leftThree, labelledLine("Range : ", facts.range), styles);
  setStyledText(*top.leftFour, labelledLine("Duration : ", facts.duration), styles);
  setStyledText(*top.leftFive, labelledLine("Components : ", facts.components), styles);
  setStyledText(*top.leftSix, labelledLine("Classes that Know : ", spellCardCasterNames(spell)), styles);

  quorin::QuorinCardBottomView& bottom = *layout.bottomView();
  setPlainText(*bottom.rightOne, facts.description);
  setPlainText(*bottom.rightTwo, facts.additionalInformation);
  // The raw pointer is only lent for this call and is null when the spell has no source.
  setPlainText(*bottom.rightThree, sourceAndTagsText(facts.source.get(), spell.tags()));
}

} // namespace

void fillSpellCard(quorin::QuorinCardAlertView& card, const UVLSpell& spell) {
  const SpellFacts facts = factsOf(spell);
  const Color color = facts.school ? facts.school->color() : Color::fromRgb255(241, 90, 37);
  card.setActionButtons(color);
  resetCardExtras(card);
  // Captures copies, not references, so the callback does not depend on this function's locals
  // still existing when it runs.
  card.changeForms([spell, facts, color](quorin::QuorinCardView& layout) {
    spellCardFillLayout(layout, spell, facts, color);
  });
}

} // namespace velmora
