// Renders the content card of every kind (and of a campaign character) with a long record (a rich built-in
// one), a short one (a home-made record with a name alone) and a damaged one (a missing relationship or
// record, numbers out of range), as its card alert shows it over a screen, on the phone and the tablet, light
// and dark, offscreen into PNG files: app_cards_gallery <output folder>.

#include "app/store/core_data_stack.h"
#include "app/store/velmora_model.h"
#include "app/ui/cards/content_card_presenter.h"
#include "app/universal/backgrounds/uvl_background.h"
#include "app/universal/characters/testing/stored_characters.h"
#include "app/universal/classes/uvl_class.h"
#include "app/universal/classes/uvl_subclass.h"
#include "app/universal/features/uvl_feature_container.h"
#include "app/universal/monsters/uvl_monster.h"
#include "app/universal/object/object_payload.h"
#include "app/universal/races/uvl_race.h"
#include "app/universal/races/uvl_subrace.h"
#include "app/universal/selection_groups/uvl_selection_group.h"
#include "platform/foundation/assert.h"
#include "platform/ui/testing/gallery.h"
#include "platform/ui/view_controller.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using namespace velmora;
using platform::graphics::Size;
using platform::ui::testing::Gallery;
using platform::ui::testing::GalleryPass;
using platform::ui::testing::GalleryScreen;

// The setters and the delete below hand their status to this function, so a refused change does
// not go by unnoticed and leave a picture of some other record than the one meant.
void checked(platform::foundation::Status status) {
  platform::foundation::checkSucceeded(std::move(status), "a gallery record");
}

// Asked for on each call and not kept, because GalleryStore exchanges the container behind it.
// Records may be made only while a GalleryStore exists, or they would go into whatever container
// the stack holds otherwise.
platform::store::ObjectContext& context() {
  return CoreDataStack::persistentContainer().viewContext();
}

// A stored record named `name`.
template <class Entity>
Entity* stored(const std::string& name) {
  // The context made the object and keeps it, so callers hold a plain pointer and never free it.
  // Only the name is set here; what a caller does not set afterwards stays as the insert left it.
  auto* entity = context().insert<Entity>();
  checked(entity->setName(name));
  return entity;
}

// A record that was stored and then deleted: the wrapper's link to it is broken.
template <class Entity>
Entity* deleted() {
  // The pointer returned is not null, so the wrapper still appears to have a record. That is
  // another kind of damage than a wrapper with no record at all.
  auto* entity = stored<Entity>("Deleted");
  checked(context().deleteObject(entity));
  return entity;
}

// The wrapper is taken by value, so passing a named local copies it, and a later change to that
// local does not reach the object made from it.
template <class Wrapper>
std::shared_ptr<Wrapper> shared(Wrapper wrapper) {
  return std::make_shared<Wrapper>(std::move(wrapper));
}

// The flag and the record are set together: a home-made class needs both, while the built-in
// classes below set neither.
UVLClass homeClass(CustomPClass* entity) {
  UVLClass wrapper;
  wrapper.isCustom = true;
  wrapper.customClass = entity;
  return wrapper;
}

UVLRace homeRace(CustomPRace* entity) {
  UVLRace wrapper;
  wrapper.isCustom = true;
  wrapper.customRace = entity;
  return wrapper;
}

// Objects of the four kinds of equipment around one payload.
UVLObjectPtr weaponObject(UVLWeapon weapon) {
  UVLEquipment equipment;
  // The type has to name the member filled on the next line. Setting the two side by side in one
  // helper for each kind keeps callers from mixing them up.
  equipment.type = quorin::DnDEquipmentType::weapon;
  equipment.weapon = std::move(weapon);
  return UVLObject::make(equipment);
}

UVLObjectPtr armorObject(UVLArmor armor) {
  UVLEquipment equipment;
  equipment.type = quorin::DnDEquipmentType::armor;
  equipment.armor = std::move(armor);
  return UVLObject::make(equipment);
}

UVLObjectPtr itemObject(UVLItem item) {
  UVLEquipment equipment;
  equipment.type = quorin::DnDEquipmentType::item;
  equipment.item = std::move(item);
  return UVLObject::make(equipment);
}

UVLObjectPtr magicItemObject(UVLMagicItem magicItem) {
  UVLEquipment equipment;
  equipment.type = quorin::DnDEquipmentType::magicItem;
  equipment.magicItem = std::move(magicItem);
  return UVLObject::make(equipment);
}

// The name becomes part of the picture's file name and has to be unique in the list. The object is
// made once and drawn again in every pass.
struct Record {
  std::string name;
  UVLObjectPtr object;
};

// Long, short and damaged records of every kind, in the kinds' order.
std::vector<Record> records() {
  std::vector<Record> list;
  // Turns one kind into three entries: "race" gives "race_long", "race_short" and "race_damaged".
  // The three objects have the same type, so the compiler does not notice when two of them are
  // passed in the wrong order.
  const auto add = [&](const std::string& kind, UVLObjectPtr longOne, UVLObjectPtr shortOne,
                       UVLObjectPtr damaged) {
    list.push_back({kind + "_long", std::move(longOne)});
    list.push_back({kind + "_short", std::move(shortOne)});
    list.push_back({kind + "_damaged", std::move(damaged)});
  };
  // The record itself is whole and still stored; what is damaged is a number, hit dice below zero.
  auto* brokenClass = stored<CustomPClass>("Hollow Warden");
  checked(brokenClass->setHitDice(-4));
  // A built-in class needs only its case from the rules; no record is stored for it.
  UVLClass wizard;
  wizard.classSTD = quorin::DnDClasses::wizard;
  add("class", UVLObject::make(shared(wizard)),
      UVLObject::make(shared(homeClass(stored<CustomPClass>("Tinker")))),
      UVLObject::make(shared(homeClass(brokenClass))));
  UVLRace elf;
  elf.race = quorin::DnDRaces::elf;
  auto* brokenRace = stored<CustomPRace>("Drifting Folk");
  // A negative speed, in a record that is otherwise like the short one.
  checked(brokenRace->setSpeed(-30));
  add("race", UVLObject::make(shared(elf)),
      UVLObject::make(shared(homeRace(stored<CustomPRace>("Mossling")))),
      UVLObject::make(shared(homeRace(brokenRace))));
  UVLBackground acolyte;
  acolyte.background = quorin::DnDBackgrounds::acolyte;
  UVLBackground homeBackground;
  homeBackground.isCustom = true;
  homeBackground.customBackground = stored<CustomPBackground>("Lamplighter");
  // The flag still says home-made, but the record it leads to has been deleted, so the card has no
  // stored background to draw from.
  UVLBackground lostBackground;
  lostBackground.isCustom = true;
  lostBackground.customBackground = deleted<CustomPBackground>();
  add("background", UVLObject::make(shared(acolyte)), UVLObject::make(shared(homeBackground)),
      UVLObject::make(shared(lostBackground)));

  // Two numbers are below zero here, the weight and the cost, so one picture shows how the card
  // writes both.
  auto* heavyWeapon = stored<CustomPWeapon>("Broken Maul");
  checked(heavyWeapon->setWeight(-3));
  checked(heavyWeapon->setCostValue(-10));
  // The braces give the home-made flag, the built-in case and the stored record, in that order. A
  // built-in weapon has false and a null record, a home-made one has true and no case.
  add("weapon", weaponObject(UVLWeapon{false, quorin::DnDEquipment::longsword, nullptr}),
      weaponObject(UVLWeapon{true, std::nullopt, stored<CustomPWeapon>("Stick")}),
      weaponObject(UVLWeapon{true, std::nullopt, heavyWeapon}));
  auto* oddArmor = stored<CustomPArmor>("Paper Plate");
  checked(oddArmor->setAc(-2));
  add("armor", armorObject(UVLArmor{false, quorin::DnDEquipment::chainMail, nullptr}),
      armorObject(UVLArmor{true, std::nullopt, stored<CustomPArmor>("Quilt")}),
      armorObject(UVLArmor{true, std::nullopt, oddArmor}));
  add("item", itemObject(UVLItem{false, quorin::DnDEquipment::backpack, nullptr}),
      itemObject(UVLItem{true, std::nullopt, stored<CustomPItem>("Pebble")}),
      itemObject(UVLItem{true, std::nullopt, deleted<CustomPItem>()}));
  auto* wildSpell = stored<CustomPSpell>("Wild Surge");
  // Level 42 lies far above 9, the game's highest spell level, and the school set next is a word
  // outside the game's eight schools.
  checked(wildSpell->setLevel(42));
  checked(wildSpell->setSchool("chronomancy"));
  add("spell", UVLSpell{false, quorin::DnDSpells::fireball, nullptr}.asObject(),
      UVLSpell{true, std::nullopt, stored<CustomPSpell>("Spark")}.asObject(),
      UVLSpell{true, std::nullopt, wildSpell}.asObject());
  // The same function wraps a built-in case and a stored record, so no flag is set by hand for
  // features.
  add("feature", UVLObject::make(convert(quorin::DnDFeatures::actionSurge)),
      UVLObject::make(convert(stored<CustomPFeature>("Quick Hands"))),
      UVLObject::make(convert(deleted<CustomPFeature>())));
  UVLSubclass champion;
  champion.subclass = quorin::DnDSubclasses::champion;
  UVLSubclass homeSubclass;
  homeSubclass.isCustom = true;
  homeSubclass.customSubclass = stored<CustomPSubclass>("Path of Ash");
  UVLSubclass orphanSubclass;
  orphanSubclass.isCustom = true;
  orphanSubclass.customSubclass = stored<CustomPSubclass>("Orphaned Oath");
  add("subclass", UVLObject::make(shared(champion)), UVLObject::make(shared(homeSubclass)),
      UVLObject::make(shared(orphanSubclass)));
  UVLSubrace hillDwarf;
  hillDwarf.subrace = quorin::DnDSubraces::hillDwarf;
  UVLSubrace homeSubrace;
  homeSubrace.isCustom = true;
  homeSubrace.customSubrace = stored<CustomPSubrace>("Reed Halfling");
  UVLSubrace orphanSubrace;
  orphanSubrace.isCustom = true;
  orphanSubrace.customSubrace = stored<CustomPSubrace>("Raceless Kin");
  add("subrace", UVLObject::make(shared(hillDwarf)), UVLObject::make(shared(homeSubrace)),
      UVLObject::make(shared(orphanSubrace)));
  UVLSelectionGroup styles;
  styles.selectionGroup = quorin::DnDSelectionGroup::rangerFightingStyles;
  UVLSelectionGroup homeGroup;
  homeGroup.isCustom = true;
  homeGroup.customSelectionGroup = stored<CustomPSelectionGroup>("Boons");
  UVLSelectionGroup lostGroup;
  lostGroup.isCustom = true;
  lostGroup.customSelectionGroup = deleted<CustomPSelectionGroup>();
  // The member to fill is a template argument and the kind is an ordinary one, so nothing ties
  // them together: both have to name the same kind, here and for the monsters below.
  add("selection_group", objectWith<&UVLObject::selectionGroup>(UVLType::selectionGroup, shared(styles)),
      objectWith<&UVLObject::selectionGroup>(UVLType::selectionGroup, shared(homeGroup)),
      objectWith<&UVLObject::selectionGroup>(UVLType::selectionGroup, shared(lostGroup)));
  add("magic_item", magicItemObject(UVLMagicItem{false, quorin::DnDEquipment::flameTongue, nullptr}),
      magicItemObject(UVLMagicItem{true, std::nullopt, stored<CustomPMagicItem>("Lucky Coin")}),
      magicItemObject(UVLMagicItem{true, std::nullopt, deleted<CustomPMagicItem>()}));
  auto* farInvocation = stored<CustomPEldritchInvocation>("Distant Whisper");
  // The level is the only thing set besides the name, and 999 is far beyond the 20 levels a
  // character can reach.
  checked(farInvocation->setLevel(999));
  add("invocation",
      UVLEldritchInvocation{false, quorin::DnDEldritchInvocations::agonizingBlast, nullptr}.asObject(),
      UVLEldritchInvocation{true, std::nullopt, stored<CustomPEldritchInvocation>("Faint Glow")}.asObject(),
      UVLEldritchInvocation{true, std::nullopt, farInvocation}.asObject());
  auto* wildMonster = stored<CustomPMonster>("Impossible Beast");
  // One number is too high and one too low: the game's ratings end at 30, and hit points do not
  // start below zero.
  checked(wildMonster->setChallengeRating(999));
  checked(wildMonster->setHp(-5));
  UVLMonster dragon;
  dragon.monster = quorin::DnDMonster::adultRedDragon;
  UVLMonster homeMonster;
  homeMonster.isCustom = true;
  homeMonster.customMonster = stored<CustomPMonster>("Mud Sprite");
  UVLMonster brokenMonster;
  brokenMonster.isCustom = true;
  brokenMonster.customMonster = wildMonster;
  add("monster", objectWith<&UVLObject::monster>(UVLType::monster, shared(dragon)),
      objectWith<&UVLObject::monster>(UVLType::monster, shared(homeMonster)),
      objectWith<&UVLObject::monster>(UVLType::monster, shared(brokenMonster)));
  add("language", UVLLanguage{false, quorin::DnDLanguages::elvish, nullptr}.asObject(),
      UVLLanguage{true, std::nullopt, stored<CustomPLanguage>("Whistle Speech")}.asObject(),
      UVLLanguage{true, std::nullopt, deleted<CustomPLanguage>()}.asObject());
  auto* oddDeity = stored<CustomPDeity>("The Unlit");
  checked(oddDeity->setColor(9999));
  add("deity", UVLDeity{false, quorin::DnDDeity::zeus, nullptr}.asObject(),
      UVLDeity{true, std::nullopt, stored<CustomPDeity>("Hearth Mother")}.asObject(),
      UVLDeity{true, std::nullopt, oddDeity}.asObject());
  // Sixteen kinds with three records each make 48 entries.
  return list;
}

// The card alert of `object` over a screen of `size`, at rest.
void renderCard(Gallery& gallery, Size size, const UVLObjectPtr& object, const std::string& name) {
  // A screen of its own for each card keeps the card before it out of the picture.
  GalleryScreen screen(size);
  platform::ui::ViewController& controller = *screen.controller;
  auto card = presentContentDetail(object, screen.controller, true);
  // The layout follows the screen's shape and is chosen before the card is shown. The comparison
  // is strict, so a square screen would get the horizontal layout.
  if (size.width < size.height)
    card->view->switchToVertical();
  else
    card->view->switchToHorizontal();
  card->showUsing(&controller);
  // The card and the screen are locals that live until the function returns, so both still exist
  // while the window is saved.
  gallery.save(screen.window, name);
}

// Characters have their own list because their card is made from the stored character itself and
// not from a UVLObject. The pointer is borrowed from the store.
struct CharacterRecord {
  std::string name;
  const CampaignCharacter* character;
};

// A campaign character's card: long, short and damaged.
std::vector<CharacterRecord> characterRecords() {
  CampaignCharacter* full = testing::insertCharacter(testing::fullCharacterDraft());
  // The slots are set on the character after it has been inserted, since the call works on the
  // stored object and not on the draft.
  testing::setSpellSlots(*full, 1, 1, 4, 0, 0);
  return {{"character_long", full},
          {"character_short", testing::insertCharacter(testing::bareCharacterDraft())},
          {"character_damaged", testing::insertCharacter(testing::damagedCharacterDraft())}};
}

// Follows the same steps as renderCard, except that the alert comes from makeCardAlert; a change
// to the order of the steps there belongs here too.
void renderCharacterCard(Gallery& gallery, Size size, const CampaignCharacter& character,
                         const std::string& name) {
  GalleryScreen screen(size);
  auto card = makeCardAlert(character);
  if (size.width < size.height)
    card->view->switchToVertical();
  else
    card->view->switchToHorizontal();
  card->showUsing(screen.controller.get());
  gallery.save(screen.window, name);
}

// A store of its own in a fresh folder, the program's shared store while the gallery runs.
class GalleryStore {
public:
  GalleryStore() {
    // The process id keeps two galleries that run at once in separate folders. Ids are used again
    // in time, so a folder left under the same name is removed before the new one is made.
    folder_ = std::filesystem::temp_directory_path() / ("app_cards_gallery_" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    auto container = openVelmoraStore((folder_ / "VelmoraDM.sqlite").string());
    // There is nothing to draw without a store, and the program stops here before the shared
    // container has been exchanged.
    if (!container) std::abort();
    // The container that was in place is kept, so that the destructor can put it back.
    previous_ = CoreDataStack::replacePersistentContainer(std::move(*container));
  }
  ~GalleryStore() {
    // Putting the old container back hands out the gallery's own, which is dropped at the end of
    // this statement. The folder is deleted only afterwards, when that container no longer uses
    // the file in it.
    CoreDataStack::replacePersistentContainer(std::move(previous_));
    std::filesystem::remove_all(folder_);
  }
  // A copy would put the container back and delete the folder a second time.
  GalleryStore(const GalleryStore&) = delete;
  GalleryStore& operator=(const GalleryStore&) = delete;

private:
  std::filesystem::path folder_;
  std::unique_ptr<platform::store::PersistentContainer> previous_;
};

} // namespace

int main(int argc, char** argv) {
  const auto gallery = Gallery::open(argc, argv, "app_cards_gallery");
  if (!gallery) return 2;
  // Declared before the lists so that it is destroyed after them: they hold plain pointers into
  // this store, and these are used until the last pass is drawn.
  GalleryStore store;
  // The records are made once, before the passes, so every device and appearance shows the same
  // data.
  const std::vector<Record> cards = records();
  const std::vector<CharacterRecord> characters = characterRecords();
  return gallery->renderEach("content cards", [&](const GalleryPass& pass) {
    // The suffix tells the passes apart: "race_long" on a device named "phone" in an appearance
    // named "light" would give "card_race_long_phone_light". Each pass saves 48 content cards and
    // 3 character cards, 51 pictures in all.
    const std::string suffix = std::string("_") + pass.device.name + "_" + pass.appearance.name;
    for (const Record& record : cards)
      renderCard(*gallery, pass.screen, record.object, "card_" + record.name + suffix);
    for (const CharacterRecord& record : characters)
      renderCharacterCard(*gallery, pass.screen, *record.character, "card_" + record.name + suffix);
  });
}
