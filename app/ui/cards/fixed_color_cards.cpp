/*
 * Fills the cards of backgrounds, eldritch invocations, languages and selection groups. Each
 * public function reads its wrapper and hands fillCard a constant look, the header texts and a
 * callback; fillCard colours the card, resets its extras and passes changeForms a function that
 * writes the shared header of a layout and then runs the callback on it. The callbacks capture
 * wrappers and facts by value, so they do not depend on the caller's arguments staying alive. Each
 * callback settles all six left lines and all three bottom labels, by writing or hiding them, so
 * that no text of an earlier fill remains there.
 */
#include "app/ui/cards/fixed_color_cards.h"

#include "app/store/live_entity.h"
#include "app/store/velmora_model.h"
#include "app/ui/cards/content_card_conventions.h"
#include "app/universal/backgrounds/uvl_background.h"
#include "app/universal/features/uvl_feature_container.h"
#include "app/universal/invocations/uvl_eldritch_invocation.h"
#include "app/universal/languages/uvl_language.h"
#include "app/universal/object/uvl_object.h"
#include "app/universal/selection_groups/uvl_selection_group.h"
#include "framework/data/classes/dnd_eldritch_invocations.h"
#include "framework/models/vl_eldritch_invocation.h"
#include "framework/models/vl_source.h"
#include "framework/support/text_helpers.h"

#include <functional>
#include <optional>
#include <string>

namespace velmora {

using platform::graphics::Color;
using quorin::QuorinCardAlertView;
using quorin::QuorinCardTopView;
using quorin::QuorinCardView;

namespace {

// The fixed look of one kind.
struct KindLook {
  // Goes to setActionButtons for the card as a whole, while the bubble colour is used only for the
  // badge.
  Color card;
  const char* badge;
  Color bubble;
};

// The one look whose two colours differ, 53,115,195 for the card and 51,119,204 for the badge; the
// other kinds use the same value twice.
const KindLook kBackground{Color::fromRgb255(53, 115, 195), "B", Color::fromRgb255(51, 119, 204)};
const KindLook kInvocation{Color::fromRgb255(112, 45, 158), "EI", Color::fromRgb255(112, 45, 158)};
const KindLook kLanguage{Color::fromRgb255(244, 163, 58), "L", Color::fromRgb255(244, 163, 58)};
const KindLook kSelectionGroup{Color::fromRgb255(53, 65, 71), "SG", Color::fromRgb255(53, 65, 71)};

// The card colour and reset, then `fill` on each layout after its header basics.
void fillCard(QuorinCardAlertView& card, const KindLook& look, const std::string& name,
              const std::string& subtitle, std::optional<quorin::DnDSourceType> sourceType,
              std::function<void(QuorinCardView&)> fill) {
  // These two calls concern the whole card and run once; everything inside the lambda runs per
  // layout.
  card.setActionButtons(look.card);
  resetCardExtras(card);
  // Name and subtitle arrive as references, often to temporaries of the calling statement.
  // Capturing copies, and moving the callback in, keeps the function valid however long the card
  // holds it.
  card.changeForms([look, name, subtitle, sourceType, fill = std::move(fill)](QuorinCardView& layout) {
    // Has to come first: the callback hides lines according to the content, and a reset after it
    // would undo that.
    layout.resetHidden();
    QuorinCardTopView& top = *layout.topView();
    top.name->setText(name);
    top.subtitle->setText(subtitle);
    setBadge(top, look.badge, look.bubble);
    setOriginIcon(top, sourceType);
    fill(layout);
  });
}

// Empties the label under the lines as well as hiding it, so old text cannot reappear if a later
// fill shows the label again.
void clearTopExtras(QuorinCardTopView& top) {
  top.shouldShowLeftLowerLabel(false);
  top.leftLowerLabel->setText("");
  top.shouldShowStats(false);
}

// The facts of an invocation's lines, from the stored invocation or the built-in record.
struct InvocationFacts {
  // Empty means that there is no level line. Zero is a real value and is shown as "Prerequisite
  // Level : 0".
  std::optional<std::int64_t> level;
  bool requiresBlast = false;
  bool shortRest = false;
  bool longRest = false;
  // Stays in place when no record can be read, and so becomes the body of the card.
  std::string content = "error";
};

// Brings both origins into one form, so the line code need not know where a fact came from. A
// stored invocation that is gone, or a wrapper without a built-in record, returns the defaults: no
// level, all flags false and "error" as content.
InvocationFacts invocationFacts(const UVLEldritchInvocation& invocation) {
  InvocationFacts facts;
  if (invocation.isCustom) {
    const CustomPEldritchInvocation* stored = liveEntity(invocation.customInvocation);
    if (stored == nullptr) return facts;
    // A stored level of -1 stands for no prerequisite. It is translated into the empty optional
    // here, so that -1 never reaches the card.
    if (stored->level() != -1) facts.level = stored->level();
    facts.requiresBlast = stored->requiresEldritchBlast();
    facts.shortRest = stored->shortRest();
    facts.longRest = stored->longRest();
    // Only unset content turns into "error"; content that is set but empty passes through as it
    // is.
    facts.content = stored->content().value_or("error");
    return facts;
  }
  if (!invocation.invocation) return facts;
  const quorin::VLEldritchInvocation record = invocation.invocation->object();
  facts.level = record.prereqLevel();
  facts.requiresBlast = record.requiresEldritchBlast().value_or(false);
  facts.shortRest = record.shortRest().value_or(false);
  facts.longRest = record.longRest().value_or(false);
  facts.content = record.description();
  return facts;
}

// Each fact has its own slot and a missing one hides it without moving the others. With level -1
// and only the short rest flag set, and neither blast nor pact required, slots one to three are
// hidden and slot four holds the rest line. The styles are taken from VLFonts directly, so a
// change to cardLineStyles does not reach these lines.
void fillInvocationLines(QuorinCardView& layout, const UVLEldritchInvocation& invocation,
                         const InvocationFacts& facts) {
  const VLTextStyleGroup& styles = VLFonts::medium16Styles();
  QuorinCardTopView& top = *layout.topView();
  if (facts.level)
    setStyledText(*top.leftOne, labelledLine("Prerequisite Level : ", std::to_string(*facts.level)), styles);
  else
    hideLine(*top.leftOne);
  if (facts.requiresBlast)
    setStyledText(*top.leftTwo, "Requires Eldritch Blast", styles);
  else
    hideLine(*top.leftTwo);
  if (const auto pact = invocation.pactFeature())
    setStyledText(*top.leftThree, labelledLine("Prerequisite Pact : ", pact->name()), styles);
  else
    hideLine(*top.leftThree);
  // The short rest flag decides the wording: alone or together with the long rest flag it gives
  // "short or long rest". The shorter text appears only when the long rest flag stands alone.
  if (facts.shortRest || facts.longRest)
    setStyledText(*top.leftFour, facts.shortRest ? "Resets on a short or long rest" : "Resets on a long rest",
                  styles);
  else
    hideLine(*top.leftFour);
  // The range counts from zero and excludes its end, so 4 to 6 covers the fifth and sixth lines.
  hideLines(top, 4, 6);
}

} // namespace

void fillBackgroundCard(QuorinCardAlertView& card, const UVLBackground& background) {
  fillCard(card, kBackground, background.name(),
           std::string(customOrStandard(background.isCustom)) + " background", background.sourceType(),
           [background](QuorinCardView& layout) {
             const VLTextStyleGroup lineStyles = cardLineStyles();
             const VLTextStyleGroup descriptionStyles = cardDescriptionStyles();
             QuorinCardTopView& top = *layout.topView();
             // Blank skills become "None", so this line is shown for every background.
             setStyledText(
                 *top.leftOne,
                 labelledLine("Skill Proficiencies : ", quorin::nonBlank(background.skillsText(), "None")),
                 lineStyles);
             hideLines(top, 1, 5);
             // The sixth line is written with empty text instead of being hidden, so it still
             // counts as a visible line; the range above stops before it for that reason.
             setPlainText(*top.leftSix, "");
             quorin::QuorinCardBottomView& bottom = *layout.bottomView();
             setStyledText(*bottom.rightOne, background.descriptionSections(false), descriptionStyles);
             setPlainText(*bottom.rightTwo, "");
             setPlainText(*bottom.rightThree,
                          sourceAndTagsText(background.source().get(), background.tags()));
           });
}

void fillInvocationCard(QuorinCardAlertView& card, const UVLEldritchInvocation& invocation) {
  // The facts are read once, before the layouts are filled, so both layouts show the same values.
  // The pact and the tags are still read from the captured wrapper during each fill.
  const InvocationFacts facts = invocationFacts(invocation);
  const UVLObjectPtr object = invocation.asObject();
  const auto source = object->source();
  fillCard(card, kInvocation, invocation.name(), "eldritch invocation", object->sourceType(),
           [invocation, facts, source](QuorinCardView& layout) {
             clearTopExtras(*layout.topView());
             fillInvocationLines(layout, invocation, facts);
             quorin::QuorinCardBottomView& bottom = *layout.bottomView();
             setPlainText(*bottom.rightOne, facts.content);
             setPlainText(*bottom.rightTwo, "");
             setPlainText(*bottom.rightThree, sourceAndTagsText(source.get(), invocation.tags()));
           });
}

// A language has no detail lines and no body, only the shared header and the footer. The source is
// fetched up front and captured, and the raw pointer from get() is used only during the call that
// builds the footer.
void fillLanguageCard(QuorinCardAlertView& card, const UVLLanguage& language) {
  const UVLObjectPtr object = language.asObject();
  const auto source = object->source();
  fillCard(card, kLanguage, language.name(), "language", object->sourceType(),
           [language, source](QuorinCardView& layout) {
             QuorinCardTopView& top = *layout.topView();
             hideLines(top, 0, 5);
             setPlainText(*top.leftSix, "");
             quorin::QuorinCardBottomView& bottom = *layout.bottomView();
             setPlainText(*bottom.rightOne, "");
             setPlainText(*bottom.rightTwo, "");
             setPlainText(*bottom.rightThree, sourceAndTagsText(source.get(), language.tags()));
           });
}

void fillSelectionGroupCard(QuorinCardAlertView& card, const UVLSelectionGroup& group) {
  // Counted once for both layouts. Four items give "4 item(s)", while an empty group hides the
  // line instead of showing a zero.
  const std::size_t itemCount = group.items().size();
  fillCard(card, kSelectionGroup, group.name(), "selection group", group.sourceType(),
           [group, itemCount](QuorinCardView& layout) {
             const VLTextStyleGroup lineStyles = cardLineStyles();
             const VLTextStyleGroup descriptionStyles = cardDescriptionStyles();
             QuorinCardTopView& top = *layout.topView();
             clearTopExtras(top);
             if (itemCount == 0)
               hideLine(*top.leftOne);
             else
               setStyledText(*top.leftOne, std::to_string(itemCount) + " item(s)", lineStyles);
             hideLines(top, 1, 6);
             quorin::QuorinCardBottomView& bottom = *layout.bottomView();
             setStyledText(*bottom.rightOne, group.itemsText(false), descriptionStyles);
             setPlainText(*bottom.rightTwo, "");
             setPlainText(*bottom.rightThree, sourceAndTagsText(group.source().get(), group.tags()));
           });
}

} // namespace velmora
