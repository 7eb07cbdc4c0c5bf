/*
 * Writes subraces, subclasses, deities and features into one card layout per call. Each fill
 * function starts with fillHeader, which resets the hidden flags. It then sets, hides or blanks
 * the left-hand lines, writes the body into rightOne and ends with fillFooter. The deity helpers
 * take isCustom as the switch between a stored record and the built-in deity, and look the record
 * up through liveEntity each time, so a missing record leads to a fallback text or colour. No
 * state is kept between calls: a layout can be filled again because the fill settles every
 * left-hand line anew.
 */
#include "app/ui/cards/detail_cards.h"

#include "app/store/live_entity.h"
#include "app/store/velmora_model.h"
#include "app/ui/cards/content_card_conventions.h"
#include "app/ui/cards/speed_summary.h"
#include "app/universal/classes/uvl_class.h"
#include "app/universal/classes/uvl_subclass.h"
#include "app/universal/deities/uvl_deity.h"
#include "app/universal/features/uvl_feature_container.h"
#include "app/universal/object/uvl_object.h"
#include "app/universal/races/uvl_race.h"
#include "app/universal/races/uvl_subrace.h"
#include "framework/models/vl_source.h"
#include "framework/rules/dnd_skills.h"
#include "framework/support/text_helpers.h"
#include "platform/foundation/text.h"

#include <optional>
#include <string>
#include <vector>

namespace velmora {

using platform::graphics::Color;
using quorin::QuorinCardTopView;
using quorin::QuorinCardView;

namespace {

const Color kDeityRed = Color::fromRgb255(119, 5, 3);

// Name, kind line, badge and origin icon.
void fillHeader(QuorinCardView& layout, const std::string& name, const std::string& subtitle,
                const std::string& badge, Color color, std::optional<quorin::DnDSourceType> sourceType) {
  // Has to run before the lines are written: the hiding done later in the fill must be what lasts,
  // and lines hidden by an earlier fill must be able to show again.
  layout.resetHidden();
  QuorinCardTopView& top = *layout.topView();
  top.name->setText(name);
  top.subtitle->setText(subtitle);
  setBadge(top, badge, color);
  setOriginIcon(top, sourceType);
}

// Writes only rightTwo and rightThree; the body in rightOne is left to the caller. A null source
// is allowed here and reaches sourceAndTagsText as a null pointer.
void fillFooter(QuorinCardView& layout, const std::string& rightTwo,
                const std::shared_ptr<quorin::VLSource>& source, const std::vector<UVLTag>& tags) {
  quorin::QuorinCardBottomView& bottom = *layout.bottomView();
  setPlainText(*bottom.rightTwo, rightTwo);
  setPlainText(*bottom.rightThree, sourceAndTagsText(source.get(), tags));
}

// A caption line, or the line hidden when `shown` is false.
void captionOrHide(platform::ui::Label& label, bool shown, std::string_view caption, std::string_view value,
                   const VLTextStyleGroup& styles) {
  // The arguments are evaluated even when the line ends up hidden, so a caller holding an optional
  // passes an empty value instead of dereferencing it. The value may also view a temporary string
  // that lasts only for this call.
  if (shown)
    setStyledText(label, labelledLine(caption, value), styles);
  else
    hideLine(label);
}

// Domains of a home-made deity are stored as one string with "#####" between them:
// "Life#####Light" gives {"Life", "Light"}. A missing record and a record without domains both
// give an empty list, on which fillDeityCard hides the line.
std::vector<std::string> deityDomains(const UVLDeity& deity) {
  if (deity.isCustom) {
    const CustomPDeity* stored = liveEntity(deity.customDeity);
    const auto text = stored ? stored->domains() : std::nullopt;
    return text ? quorin::nonBlankComponents(*text, "#####") : std::vector<std::string>{};
  }
  return deity.deity ? deity.deity->domains() : std::vector<std::string>{};
}

std::string deityName(const UVLDeity& deity) {
  if (deity.isCustom) {
    const CustomPDeity* stored = liveEntity(deity.customDeity);
    // Folds two cases into one optional: no live record, and a live record whose name was never
    // set. Both show the same error name.
    return (stored ? stored->name() : std::nullopt).value_or("error - custom deity");
  }
  return deity.deity ? deity.deity->proper() : "error - standard deity";
}

// An empty result means there is no symbol; fillDeityCard then drops the "Symbol : " caption as
// well.
std::string deitySymbol(const UVLDeity& deity) {
  if (deity.isCustom) {
    const CustomPDeity* stored = liveEntity(deity.customDeity);
    return (stored ? stored->symbol() : std::nullopt).value_or("");
  }
  return deity.deity ? deity.deity->symbol() : "";
}

std::string deityInformation(const UVLDeity& deity) {
  constexpr const char* kNone = "No additional information.";
  // Null for built-in deities as well as for a missing record, so both get the fixed sentence. A
  // live record whose information is blank, such as two spaces, gets it too, through nonBlank.
  const CustomPDeity* stored = deity.isCustom ? liveEntity(deity.customDeity) : nullptr;
  if (stored == nullptr) return kNone;
  return quorin::nonBlank(stored->additionalInfo().value_or(""), kNone);
}

std::string subraceSkills(const UVLSubrace& subrace) {
  return quorin::DnDSkills::actions{}.getReadableFrom(subrace.freeSkills(), subrace.numberOfSkillChoices(),
                                                      subrace.skillChoices());
}

} // namespace

// Being home-made is not enough to use the object's own colour; the record must still be live. The
// same colour goes to the badge in fillDeityCard, so badge and card accent agree if both ask here.
Color deityCardColor(const UVLDeity& deity) {
  const CustomPDeity* stored = deity.isCustom ? liveEntity(deity.customDeity) : nullptr;
  return stored ? deity.asObject()->color() : kDeityRed;
}

Color featureCardColor(const UVLFeatureContainer& feature) {
  return feature.type.color();
}

void fillSubraceCard(const UVLSubrace& subrace, QuorinCardView& layout) {
  const UVLObjectPtr object = subrace.asObject();
  fillHeader(layout, subrace.name(), std::string(customOrStandard(subrace.isCustom)) + " subrace", "SR",
             subrace.color(), subrace.sourceType());
  const VLTextStyleGroup lineStyles = cardLineStyles();
  QuorinCardTopView& top = *layout.topView();
  const auto parent = subrace.parentRace();
  setStyledText(*top.leftOne, labelledLine("Race : ", parent ? parent->name() : "error"), lineStyles);
  setStyledText(*top.leftTwo,
                labelledLine("Bonuses : ", quorin::nonBlank(subrace.abilityScoreIncreaseTexts(), "None")),
                lineStyles);
  const auto speeds = subrace.movementValues();
  const std::string speed = speedSummary(speeds);
  captionOrHide(*top.leftThree, !speed.empty(), "Speed : ", speed, lineStyles);
  const std::string skills = subraceSkills(subrace);
  // The readable skills text can be the word "None" as well as empty, and neither should produce a
  // line.
  captionOrHide(*top.leftFour, !skills.empty() && skills != "None", "Skills : ", skills, lineStyles);
  hideLine(*top.leftFive);
  // Blanked, not hidden: the sixth line stays visible with empty text, unlike the fifth. Setting
  // it also overwrites whatever an earlier fill wrote there.
  setPlainText(*top.leftSix, "");
  setStyledText(*layout.bottomView()->rightOne, subrace.descriptionSections(false), cardDescriptionStyles());
  fillFooter(layout, "", object->source(), subrace.tags());
}

void fillSubclassCard(const UVLSubclass& subclass, QuorinCardView& layout) {
  const UVLObjectPtr object = subclass.asObject();
  fillHeader(layout, subclass.name(), std::string(customOrStandard(subclass.isCustom)) + " subclass", "SC",
             subclass.color(), object->sourceType());
  QuorinCardTopView& top = *layout.topView();
  const auto parent = subclass.parentClass();
  setStyledText(*top.leftOne, labelledLine("Class : ", parent ? parent->name() : "error"), cardLineStyles());
  // The range counts from zero and leaves out its end, so 1 to 5 covers leftTwo to leftFive. The
  // sixth line is handled separately below.
  hideLines(top, 1, 5);
  setPlainText(*top.leftSix, "");
  setStyledText(*layout.bottomView()->rightOne, subclass.descriptionSections(false), cardDescriptionStyles());
  fillFooter(layout, "", object->source(), subclass.tags());
}

// Uses three caption lines, each hidden when its value is absent, and hides the other three,
// including leftSix, which the other cards here leave visible but blank.
void fillDeityCard(const UVLDeity& deity, QuorinCardView& layout) {
  const UVLObjectPtr object = deity.asObject();
  fillHeader(layout, deityName(deity), deity.godOfDescription(), "D", deityCardColor(deity),
             object->sourceType());
  const VLTextStyleGroup& styles = VLFonts::medium16Styles();
  QuorinCardTopView& top = *layout.topView();
  const auto alignment = deity.alignment();
  captionOrHide(*top.leftOne, alignment.has_value(), "Alignment : ", alignment ? alignment->proper() : "",
                styles);
  const auto domains = deityDomains(deity);
  captionOrHide(*top.leftTwo, !domains.empty(), "Domains : ", quorin::joinedText(domains, ", "), styles);
  const std::string pantheon = deity.pantheon();
  captionOrHide(*top.leftThree, !pantheon.empty(), "Pantheon : ", pantheon, styles);
  hideLines(top, 3, 6);
  setPlainText(*layout.bottomView()->rightOne, deityInformation(deity));
  const std::string symbol = deitySymbol(deity);
  // The caption is added only to a symbol that exists; otherwise rightTwo gets an empty text and
  // no lone "Symbol : ".
  fillFooter(layout, symbol.empty() ? "" : "Symbol : " + symbol, object->source(), deity.tags());
}

// Reads the container directly, without going through asObject as the other three do. The kind
// supplies the lower-cased subtitle, the badge text and the accent colour.
void fillFeatureCard(const UVLFeatureContainer& feature, QuorinCardView& layout) {
  fillHeader(layout, feature.name(), platform::foundation::lowercased(feature.type.proper()),
             feature.type.short_(), featureCardColor(feature), feature.sourceType());
  QuorinCardTopView& top = *layout.topView();
  const auto level = feature.level();
  // A feat has no level, so its first line is hidden; a feature with level 2 reads "Level : 2".
  captionOrHide(*top.leftOne, level.has_value(), "Level : ", level ? std::to_string(*level) : "",
                VLFonts::medium16Styles());
  hideLines(top, 1, 5);
  setPlainText(*top.leftSix, "");
  setPlainText(*layout.bottomView()->rightOne, feature.description(false, false));
  fillFooter(layout, "", feature.source(), feature.tags());
}

} // namespace velmora
