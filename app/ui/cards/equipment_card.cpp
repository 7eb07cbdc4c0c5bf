/*
 * Fills one card layout for a weapon, armor, item or magic item. fillEquipmentCard resets the
 * layout, writes name, badge and origin icon, and passes the top view to fillLines, which picks
 * the function for the equipment type. Those functions share EquipmentLines, so weight, cost and
 * rarity read the same in whichever slot they land. The result of fillLines decides whether body
 * and footer are written; it is false only for a magic item without its payload.
 */
#include "app/ui/cards/equipment_card.h"

#include "app/ui/cards/content_card_conventions.h"
#include "app/universal/equipment/uvl_equipment.h"
#include "framework/support/text_helpers.h"
#include "platform/foundation/assert.h"
#include "platform/foundation/decimal_text.h"

#include <optional>
#include <string>
#include <vector>

namespace velmora {

using quorin::QuorinCardTopView;
using quorin::QuorinCardView;

namespace {

// The lines every kind shows, in whichever slot its table gives them. Each either sets its label
// or hides it.
struct EquipmentLines {
  // Both members are references, so the struct must not outlive the equipment or the styles.
  // fillEquipmentCard creates it for a single fillLines call while both are still in scope.
  const UVLEquipment& equipment;
  const VLTextStyleGroup& styles;

  void labelled(platform::ui::Label& label, std::string_view title, std::string_view value) const {
    setStyledText(label, labelledLine(title, value), styles);
  }
  void optionalLabelled(platform::ui::Label& label, std::string_view title,
                        const std::optional<std::string>& value) const {
    // The test is for presence, not for content: a value that is present but empty still shows its
    // title.
    if (value)
      labelled(label, title, *value);
    else
      hideLine(label);
  }
  // A line without a label, hidden without a value.
  void unlabelled(platform::ui::Label& label, const std::optional<std::string>& value) const {
    if (value)
      setStyledText(label, *value, styles);
    else
      hideLine(label);
  }
  void weight(platform::ui::Label& label) const {
    const double pounds = equipment.weight();
    // Zero counts as no weight given. The comparison is exact, so a light object of 0.25 pounds
    // still gets its line.
    if (pounds == 0)
      hideLine(label);
    else
      labelled(label, "Weight : ", platform::foundation::decimalText(pounds) + " lbs.");
  }
  void cost(platform::ui::Label& label) const { optionalLabelled(label, "Cost : ", equipment.costText()); }
  void rarity(platform::ui::Label& label) const {
    // Turns an optional rarity into an optional text, which leaves the decision to show or hide to
    // optionalLabelled.
    const auto rarity = equipment.rarity();
    optionalLabelled(label, "Rarity : ", rarity ? std::optional(rarity->proper()) : std::nullopt);
  }
};

void fillWeapon(const UVLEquipment& equipment, QuorinCardTopView& top, const EquipmentLines& lines) {
  // Without a payload only the subtitle is set and the six lines are not touched. fillLines still
  // returns true, so body and footer follow.
  if (!equipment.weapon) {
    top.subtitle->setText("weapon");
    return;
  }
  const UVLWeapon& weapon = *equipment.weapon;
  const auto complexity = weapon.complexity();
  const auto range = weapon.range();
  // The two halves fall back separately: with no complexity but a known range, the subtitle is
  // "error" followed by that range.
  top.subtitle->setText((complexity ? complexity->rawValue() : "error") + " " +
                        (range ? range->rawValue() : "error"));
  lines.unlabelled(*top.leftOne, weapon.damageText());
  lines.weight(*top.leftTwo);
  lines.cost(*top.leftThree);
  lines.labelled(*top.leftFour, "To-Hit : ", weapon.toHitAbilitiesText());
  lines.rarity(*top.leftFive);
  // The layout was reset at the start, so a slot the kind doesn't use has to be hidden explicitly.
  hideLine(*top.leftSix);
}

void fillArmor(const UVLEquipment& equipment, QuorinCardTopView& top, const EquipmentLines& lines) {
  if (!equipment.armor) return;
  const UVLArmor& armor = *equipment.armor;
  const auto armorType = armor.armorType();
  top.subtitle->setText(armorType ? armorType->proper() : "armor");
  // Armor class is shown even when unknown, as "None", while weight, cost and rarity vanish when
  // absent.
  lines.labelled(*top.leftOne, "Armor Class : ", armor.armorClassText().value_or("None"));
  lines.weight(*top.leftTwo);
  lines.cost(*top.leftThree);
  // Rarity moves up to the fourth slot because armor has no to-hit line; weapons and magic items
  // show it in the fifth.
  lines.rarity(*top.leftFour);
  hideLine(*top.leftFive);
  hideLine(*top.leftSix);
}

void fillItem(const UVLEquipment& equipment, QuorinCardTopView& top, const EquipmentLines& lines) {
  if (!equipment.item) {
    top.subtitle->setText("item");
    hideLine(*top.leftOne);
    return;
  }
  const UVLItem& item = *equipment.item;
  top.subtitle->setText(item.isTool() ? "tool" : "item");
  // The damage text carries no title, and an item without one has its first line hidden.
  lines.unlabelled(*top.leftOne, item.damageText());
  lines.weight(*top.leftTwo);
  lines.cost(*top.leftThree);
  lines.rarity(*top.leftFour);
  hideLine(*top.leftFive);
  hideLine(*top.leftSix);
}

// The first two lines of a magic item: what it is made from and what that gives it.
void fillMagicItemBase(const UVLMagicItem& magicItem, QuorinCardTopView& top, const EquipmentLines& lines) {
  const auto baseType = magicItem.baseType();
  // No base type only clears the first two lines; the caller goes on with weight, cost and rarity.
  if (!baseType) {
    hideLine(*top.leftOne);
    hideLine(*top.leftTwo);
    return;
  }
  if (*baseType == quorin::DnDMagicItemType::weapon) {
    // Only the first base weapon is named. When there is none, the line falls back to the general
    // type, "Item Type : Weapon", and the damage line below is written either way. Armor follows
    // the same pattern.
    if (const auto weapon = magicItem.firstBaseWeapon())
      lines.labelled(*top.leftOne, "Weapon : ", weapon->name());
    else
      lines.labelled(*top.leftOne, "Item Type : ", "Weapon");
    lines.unlabelled(*top.leftTwo, magicItem.damageText(std::nullopt));
  } else if (*baseType == quorin::DnDMagicItemType::armor) {
    if (const auto armor = magicItem.firstBaseArmor())
      lines.labelled(*top.leftOne, "Armor : ", armor->name());
    else
      lines.labelled(*top.leftOne, "Item Type : ", "Armor");
    lines.optionalLabelled(*top.leftTwo, "Armor Class : ", magicItem.armorClassText(std::nullopt));
  } else {
    lines.labelled(*top.leftOne, "Item Type : ", baseType->proper());
    hideLine(*top.leftTwo);
  }
}

// False when the item has no payload: then nothing more of the card is written.
bool fillMagicItem(const UVLEquipment& equipment, QuorinCardTopView& top, const EquipmentLines& lines) {
  // Leaves before the subtitle is set, so nothing in the top view changes beyond the name, badge
  // and icon already written.
  if (!equipment.magicItem) return false;
  top.subtitle->setText("magic item");
  fillMagicItemBase(*equipment.magicItem, top, lines);
  // The base takes two slots, so weight, cost and rarity each sit one slot lower than on a weapon
  // card.
  lines.weight(*top.leftThree);
  lines.cost(*top.leftFour);
  lines.rarity(*top.leftFive);
  // Attunement is mentioned only when required; there is no line saying "No".
  if (equipment.requiresAttunement())
    lines.labelled(*top.leftSix, "Requires Attunement : ", "Yes");
  else
    hideLine(*top.leftSix);
  return true;
}

// False when the kind's lines say the rest of the card stays as it is.
bool fillLines(const UVLEquipment& equipment, QuorinCardTopView& top, const EquipmentLines& lines) {
  // Every case returns and there is no default, so an equipment type added without a case of its
  // own ends at the unreachable call below.
  switch (equipment.type.value()) {
  case quorin::DnDEquipmentType::weapon:
    fillWeapon(equipment, top, lines);
    return true;
  case quorin::DnDEquipmentType::armor:
    fillArmor(equipment, top, lines);
    return true;
  case quorin::DnDEquipmentType::item:
    fillItem(equipment, top, lines);
    return true;
  case quorin::DnDEquipmentType::magicItem:
    return fillMagicItem(equipment, top, lines);
  }
  platform::foundation::unreachable("an equipment type without lines");
}

// Collects only the parts that have text and joins them afterwards, so the blank line between them
// appears only when both exist. With information but no properties, the body starts directly with
// the heading; with neither, it is empty and the caller hides the label.
std::string bodyText(const UVLEquipment& equipment) {
  std::vector<std::string> sections;
  std::string properties = equipment.properties();
  if (!properties.empty()) sections.push_back(std::move(properties));
  const std::string information = equipment.additionalInformation();
  if (!information.empty()) sections.push_back("<medium>Additional Information</medium>\r\n" + information);
  return quorin::joinedText(sections, "\r\n\r\n");
}

} // namespace

void fillEquipmentCard(const UVLEquipment& equipment, QuorinCardView& layout) {
  layout.resetHidden();
  // Kept in a named local because EquipmentLines refers to it throughout fillLines.
  const VLTextStyleGroup lineStyles = cardLineStyles();
  const VLTextStyleGroup descriptionStyles = cardDescriptionStyles();
  QuorinCardTopView& top = *layout.topView();
  top.name->setText(equipment.name());
  setBadge(top, equipment.type.short_(), equipment.type.color());
  setOriginIcon(top, equipment.sourceType());
  // Stops here for a magic item without payload, leaving the texts of the bottom view as they
  // were.
  if (!fillLines(equipment, top, EquipmentLines{equipment, lineStyles})) return;

  quorin::QuorinCardBottomView& bottom = *layout.bottomView();
  const std::string body = bodyText(equipment);
  // An empty body hides the label as well as clearing it, so no old text stays behind in it.
  if (body.empty()) {
    bottom.rightOne->setText("");
    bottom.rightOne->setHidden(true);
  } else {
    setStyledText(*bottom.rightOne, body, descriptionStyles);
  }
  // Equipment has no text for this line, so it is cleared and hidden in case an earlier fill used
  // it.
  bottom.rightTwo->setText("");
  bottom.rightTwo->setHidden(true);
  // The raw pointer is used only within this call, while the shared pointer from source() still
  // holds the object.
  setPlainText(*bottom.rightThree, sourceAndTagsText(equipment.source().get(), equipment.tags()));
}

} // namespace velmora
