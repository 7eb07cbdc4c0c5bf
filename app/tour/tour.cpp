/*
 * Drives the program through a long list of screen states, for a phone and a tablet in light and
 * in dark, and reports which states came up, with pictures and an accessibility check on request.
 * Each stop pairs a function that leads from the home screen to a state with a text that must then
 * be found in the window. runTour seeds the store once, then visit launches a fresh application
 * for each look and returns to the home screen before each stop. The open helpers reach a screen;
 * the fill helpers also set a creator's values, refresh its panes and turn to a page. Stored
 * records outlive a look, and the texts in stops() depend on the seeded and filled values, so both
 * sides have to change together.
 */
#include "app/tour/tour.h"

#include "alert/quorin_alert.h"
#include "app/campaigns/creator/new_create_campaign_vc.h"
#include "app/campaigns/encounters/encounter_builder.h"
#include "app/campaigns/encounters/encounter_runner.h"
#include "app/campaigns/hub/campaign_menu_vc.h"
#include "app/campaigns/journal/vl_search_journal_alert.h"
#include "app/campaigns/session/session_menu_vc.h"
#include "app/compendium/compendium_scenes.h"
#include "app/compendium/list/custom_creator_table_vc.h"
#include "app/creators/armor/custom_armor_creation_vc.h"
#include "app/creators/class_creator/custom_class_creation_vc.h"
#include "app/creators/deity/custom_deity_creation_vc.h"
#include "app/creators/invocation/custom_eldritch_invocation_creation_vc.h"
#include "app/creators/item/custom_item_creation_vc.h"
#include "app/creators/language/custom_language_creation_vc.h"
#include "app/creators/magic_item/custom_magic_item_creation_vc.h"
#include "app/creators/monster/new_vlo_monster_creator_vc.h"
#include "app/creators/race/custom_race_creation_vc.h"
#include "app/creators/roll_tables/vl_search_create_roll_table_alert.h"
#include "app/creators/selection_group/custom_feature_group_creation_vc.h"
#include "app/creators/special_effects/special_effect_kinds.h"
#include "app/creators/special_effects/special_effects_creation_vc.h"
#include "app/creators/spell/n_custom_spell_creation_vc.h"
#include "app/creators/weapon/custom_weapon_creation_vc.h"
#include "app/dice/calculator_vc.h"
#include "app/dm_screens/dm_screen_main_collection_vc.h"
#include "app/dm_screens/tiles/ndm_screen_info_table_alert.h"
#include "app/driving/program_driving.h"
#include "app/library/maps/map_cover_vc.h"
#include "app/services/dm_screens/built_in_screen_options.h"
#include "app/services/dm_screens/dm_screen_store.h"
#include "app/services/filters/filter_option_lists.h"
#include "app/services/initiative/initiative_participant.h"
#include "app/services/initiative/participant_store.h"
#include "app/shell/app_delegate.h"
#include "app/shell/main_table_vc.h"
#include "app/shell/settings_vc.h"
#include "app/shell/shell_scenes.h"
#include "app/store/core_data_manager.h"
#include "app/store/core_data_stack.h"
#include "app/store/stored_monster_parts.h"
#include "app/store/velmora_model.h"
#include "app/storyboard/main_storyboard.h"
#include "app/tour/background_creator_tour_stops.h"
#include "app/tour/character_editor_tour_stops.h"
#include "app/tour/creation_tour_stops.h"
#include "app/tour/feature_creator_tour_stops.h"
#include "app/tour/focus_tour_stops.h"
#include "app/tour/import_tour_stops.h"
#include "app/tour/library_tour_stops.h"
#include "app/tour/subclass_creator_tour_stops.h"
#include "app/tour/subrace_creator_tour_stops.h"
#include "app/tour/tile_creator_tour_stops.h"
#include "app/tour/web_tour_stops.h"
#include "app/ui/creator/creator_scenes.h"
#include "app/ui/nvl_monster_action_alert.h"
#include "app/ui/quick_rolls/testing/sample_longsword_roll.h"
#include "app/ui/quick_rolls/vl_quick_roll_alert.h"
#include "app/ui/quick_rolls/vl_quick_roll_alert_view.h"
#include "app/universal/deities/uvl_deity.h"
#include "app/universal/equipment/uvl_item.h"
#include "app/universal/equipment/uvl_weapon.h"
#include "app/universal/features/dnd_cache.h"
#include "app/universal/features/uvl_feature_container.h"
#include "app/universal/languages/uvl_language.h"
#include "app/universal/roll_tables/testing/scripted_faces.h"
#include "app/universal/settings/settings_key.h"
#include "app/universal/spells/spell_lists.h"
#include "app/writers/dm_screen_tile_writers.h"
#include "app/writers/feature_writer.h"
#include "framework/data/monsters/dnd_monster.h"
#include "framework/models/vl_monster_action.h"
#include "framework/rules/dnd_stats.h"
#include "framework/ui/tiles/vl_tile_cell.h"
#include "pages/vlo_list_pane.h"
#include "pages/vlo_page.h"
#include "pages/vlo_page_button.h"
#include "platform/foundation/user_defaults.h"
#include "platform/services/open_url_dispatcher.h"
#include "platform/ui/appearance.h"
#include "platform/ui/application.h"
#include "platform/ui/bar_button_item.h"
#include "platform/ui/button.h"
#include "platform/ui/device.h"
#include "platform/ui/focus_ring.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/state_restoration.h"
#include "platform/ui/storyboard.h"
#include "platform/ui/subview_search.h"
#include "platform/ui/table_view.h"
#include "platform/ui/testing/accessibility_audit.h"
#include "platform/ui/testing/snapshot.h"
#include "platform/ui/testing/touch_helpers.h"
#include "platform/ui/testing/view_finder.h"
#include "platform/ui/testing/virtual_time.h"
#include "platform/ui/window.h"

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QWidget>
#include <cstdint>
#include <deque>
#include <fstream>
#include <functional>
#include <optional>

namespace velmora {

namespace {

using platform::ui::View;

// One kind of device a look can run on. The device is kept as a function to call and not as a
// ready object, so it is built when runTour starts a look on it and not when the table of devices
// is set up.
struct TourDevice {
  const char* name;
  platform::ui::Device (*make)();
};

// One interface style with the word that stands for it in a look's name. The word is joined to the
// device's name by lookName, so changing it renames the look, its entries in the report and its
// picture files.
struct TourAppearance {
  const char* name;
  platform::ui::InterfaceStyle style;
};

// One screen state: how to get there from the home screen with nothing over it, then (when
// named) the text to tap on what that opened, and a text that shows the state is there.
struct Stop {
  // Joined to the look's prefix, this names the stop in the report and also names its picture
  // file, as in phone-light-home.png. Two stops with the same name would write their pictures to
  // the same file, so a new stop needs a name of its own.
  const char* name;
  // Returns false when the way to the state is barred, for instance when a list is empty or a cast
  // to the expected controller gives null. visit then records the stop as unreachable and goes on,
  // so a helper reports a missing step this way instead of touching a null pointer.
  std::function<bool(MainTableVC&)> reach;
  // Searched for in the whole window after the settling, the tap and the keys. It has to be a text
  // that the previous screen does not show as well, or the stop would count as reached although
  // nothing opened.
  const char* shows;
  // Null means that there is nothing to tap. A text that is given must already be in the window
  // when the stop's own settling time is over, since visit looks for it once and reports the stop
  // as unreachable when it is missing.
  const char* thenTap = nullptr;
  // How long the stop settles before its picture: longer where a page turn still scrolls.
  double settle = kSettle;
  // The stop's own picture, where the window's does not hold what the user sees (a desktop
  // dialog); none means that the stop did not reach it.
  std::function<std::optional<QImage>()> picture = nullptr;
  // The keys pressed then, as the keyboard hands them to the window; false when they did not
  // bring the focus where the stop shows it.
  std::function<bool(platform::ui::Window&, platform::ui::input::VirtualTime&)> thenKeys = nullptr;
};

// Performs a bar button's action directly, without a touch. A missing button gives false, so a
// stop written as press(home.menuButton) ends up in the report as unreachable when the button is
// not there.
bool press(const std::shared_ptr<platform::ui::BarButtonItem>& item) {
  if (!item) return false;
  item->perform();
  return true;
}

// Taps a row of the home screen's table by its position in section 0. The campaigns fill the rows
// from 0, so passing the number of campaigns picks the row after the last of them: with three
// campaigns, rows 0 to 2 are theirs and row 3 is the one to add another.
bool tapRow(MainTableVC& home, std::int64_t row) {
  platform::ui::TableViewCell* cell = home.tableView()->cellForRow({.section = 0, .row = row});
  if (!cell) return false;
  platform::ui::input::tap(*cell);
  return true;
}

// The detail button of the first campaign's tile.
bool tapFirstTileMenu(MainTableVC& home) {
  // The checks go from the outside in: the row must have a cell, the cell must be a tile with a
  // card, and the card's detail button must be visible. A tap on a hidden button would not be
  // something a user could do, so that case fails the stop.
  auto* cell = dynamic_cast<quorin::VLTileCell*>(home.tableView()->cellForRow({.section = 0, .row = 0}));
  if (!cell || !cell->card || cell->card->detailCover->isHidden()) return false;
  platform::ui::input::tap(*cell->card->detailCover);
  return true;
}

// A home-made monster's file, as the file manager would hand it to the program.
constexpr const char* kMonsterFile =
    R"({"ac":13,"actions":[],"challengeRating":1.0,"hp":21,"legendaryActions":[],"monsterDescription":"",)"
    R"("monsterTraits":[],"movement":{"burrow":0,"climb":0,"fly":0,"hover":0,"speed":30,"swim":0},)"
    R"("name":"Goblin Boss","race":"Goblin","reactions":[],"skills":{},)"
    R"("stats":{"chr":10,"con":10,"dex":14,"int":10,"str":10,"wis":8}})";

// Writes the monster to a real file and opens it through its URL, so the stop goes through the
// application's own file opening and not straight to the import screen.
bool openMonsterFile() {
  // Static, so the folder and the file in it last until the program ends. The import is shown
  // after this function has returned, while the clock runs on, and a local folder would already be
  // deleted by then.
  static const QTemporaryDir folder;
  const std::filesystem::path path =
      std::filesystem::path(folder.path().toStdString()) / "Goblin Boss.quorin";
  // The stream is a temporary that is destroyed at the end of this statement, which flushes and
  // closes the file before its URL is opened. Each look writes the file again, replacing the
  // earlier content.
  std::ofstream(path, std::ios::binary) << kMonsterFile;
  const std::optional<std::string> url = platform::services::fileUrlForArgument(path.string(), "/");
  platform::ui::Application* application = platform::ui::Application::shared();
  return url && application && application->openUrl(*url, {true});
}

bool openNews(MainTableVC& home) {
  home.performSegue(segue::toNewsFromMain);
  return true;
}

// The hub of the first campaign, opened as choosing its tile opens it.
CampaignMenuVC* openFirstHub(MainTableVC& home) {
  // Without a campaign there is nothing to open, and without a navigation controller the screen
  // that the segue opened could not be found. Both give null, which the helpers built on this one
  // pass on as a failed stop.
  if (home.campaigns.empty() || home.navigationController() == nullptr) return nullptr;
  // The segue takes no argument, so the campaign has to be put in this field before it is
  // performed. The same pattern returns below with targetSession, targetNote and targetMap.
  home.targetCampaign = home.campaigns.front();
  home.performSegue(segue::toCampaignMenuFromMain);
  // The segue returns nothing, so the hub is picked up as the controller now on top of the stack.
  // The cast gives null if something else is there, which keeps a failed segue from being taken
  // for an open hub.
  return dynamic_cast<CampaignMenuVC*>(home.navigationController()->topViewController());
}

// The first session of the first campaign, opened from its hub.
SessionMenuVC* openFirstSession(MainTableVC& home) {
  // Builds on openFirstHub, so the session screen lies on the hub, which lies on the home screen.
  // Popping to the root in visit clears both before the next stop.
  CampaignMenuVC* hub = openFirstHub(home);
  if (hub == nullptr || hub->campaign == nullptr || hub->navigationController() == nullptr) return nullptr;
  // The sessions come from the store and not from the hub's own list. The fixture gives each
  // campaign two of them, and the first one carries the combat, the character, the notes and the
  // encounter that the session stops show.
  const auto sessions = CoreDataManager::getSessions(*hub->campaign);
  if (sessions.empty()) return nullptr;
  hub->targetSession = sessions.front();
  hub->performSegue(segue::toSessionFromCampaignMenu);
  return dynamic_cast<SessionMenuVC*>(hub->navigationController()->topViewController());
}

bool openSessionNotes(MainTableVC& home) {
  SessionMenuVC* session = openFirstSession(home);
  if (session == nullptr) return false;
  // The stop looks for the text "During", so this choice of note and the text in stops() belong
  // together.
  session->targetNote = SessionNoteType::during;
  session->performSegue(segue::toSessionNotesFromSession);
  return true;
}

// The picture tiles a map of the first session can be made from.
bool openMapTiles(MainTableVC& home) {
  SessionMenuVC* session = openFirstSession(home);
  if (session == nullptr) return false;
  session->showScrollableImageTiles();
  return true;
}

// The first campaign's map under its cover, with the map options open.
bool openFirstMap(MainTableVC& home) {
  SessionMenuVC* session = openFirstSession(home);
  // The map comes from the one record that seedTourFixture attaches to the first campaign. Without
  // it the session has no maps and front() must not be called, so the stop fails here.
  if (session == nullptr || session->maps.empty()) return false;
  session->targetMap = session->maps.front();
  session->performSegue(segue::toMapFromSession);
  auto* navigation = session->navigationController();
  auto* screen = navigation != nullptr ? dynamic_cast<MapCoverVC*>(navigation->topViewController()) : nullptr;
  if (screen == nullptr) return false;
  // The map opens with its cover, and this call brings up the options for it, where the stop finds
  // "Re-Black Out". It needs the cover screen itself, hence the cast to MapCoverVC above.
  screen->refreshBlackOut();
  return true;
}

// The new-campaign creator's alert for a player added by hand.
bool openNewPlayer(MainTableVC& home) {
  home.performSegue(segue::toNewCampaignCreation);
  // Opened from inside the navigation controller, the creator is pushed onto it.
  auto* navigation = home.navigationController();
  // The creator is looked up on top of the navigation stack because it is pushed there. The
  // creators opened from the compendium are presented over the stack instead, and are found
  // through presentedViewController.
  auto* creator =
      navigation != nullptr ? dynamic_cast<NewCreateCampaignVC*>(navigation->topViewController()) : nullptr;
  if (creator == nullptr) return false;
  creator->showNewPlayerAlert();
  return true;
}

// The new-campaign creator's review of a filled campaign.
bool openNewCampaignReview(MainTableVC& home) {
  home.performSegue(segue::toNewCampaignCreation);
  auto* navigation = home.navigationController();
  auto* creator =
      navigation != nullptr ? dynamic_cast<NewCreateCampaignVC*>(navigation->topViewController()) : nullptr;
  if (creator == nullptr) return false;
  // The draft is written directly, past the pages where a user would type it. The panes show the
  // draft only after fillPanes, and the review is turned to last, so it is drawn from the finished
  // values.
  creator->draft.tempName = "Barovia Nights";
  creator->draft.tempAdventure = DnDCampaign::curseOfStrahd;
  creator->draft.tempPlayers.push_back({"Vex", 2, 3, false, std::nullopt});
  // Entry 5 is the day that the review prints as Friday. The time's 7, its text "30" and its true
  // flag together read as 7:30 PM, which gives the "Friday at 7:30 PM" that the
  // new-campaign-review stop waits for.
  creator->draft.tempDates[5] = CampaignPlayDay{true, CampaignPlayDay::Time{5, 7, "30", true}};
  creator->fillPanes();
  creator->goToPage(CCampaignPages::key(CCampaignPages::review));
  return true;
}

bool openJournal(MainTableVC& home) {
  CampaignMenuVC* hub = openFirstHub(home);
  // The journal belongs to a campaign, so the hub must hold one before the alert can be made from
  // it.
  if (hub == nullptr || hub->campaign == nullptr) return false;
  quorin::VLSearchAlert::present(VLSearchJournalAlert::make(*hub->campaign));
  return true;
}

bool openEncounterBuilder(MainTableVC& home) {
  SessionMenuVC* session = openFirstSession(home);
  if (session == nullptr) return false;
  // Null in place of an encounter opens the builder with no stored encounter to edit. The summary
  // stop below uses a stored one instead, the ambush that seedTourFixture adds to each campaign's
  // first session.
  session->encounterBuilder->editEncounter(nullptr);
  return true;
}

bool openEncounterSummary(MainTableVC& home) {
  SessionMenuVC* session = openFirstSession(home);
  // The first session has its encounter from seedTourFixture. The empty check keeps front() from
  // being called on a session without one.
  if (session == nullptr || session->encounters.empty()) return false;
  session->encounterRunner->showEncounterSummary(session->encounters.front());
  return true;
}

// The initiative screen of the first session, opened from the session's own bar.
bool openInitiative(MainTableVC& home) {
  SessionMenuVC* session = openFirstSession(home);
  if (session == nullptr) return false;
  session->performSegue(segue::toInitiativeTrackerFromSession);
  return true;
}

// The first session's character card, as choosing the character's row opens it.
bool openSessionCharacterCard(MainTableVC& home) {
  SessionMenuVC* session = openFirstSession(home);
  // Row 0 is the character from seedPartyCharacter, whose player name "Mara" is part of the text
  // the stop looks for. The check comes before the index is used.
  if (session == nullptr || session->characters.empty()) return false;
  session->showCharacterCardAt(0);
  return true;
}

// A player of the first campaign, in its first session: two classes, a race, spells, equipment and
// an attack, so that the card shows every part.
void seedPartyCharacter(Campaign& campaign, Session& session) {
  // All objects are inserted into the one shared context and linked to each other there. Nothing
  // is saved here: seedTourFixture saves the context after all its own records are in place, so
  // this has to run before that save.
  auto& context = CoreDataStack::persistentContainer().viewContext();
  auto* hero = context.insert<CampaignCharacter>();
  platform::foundation::checkSucceeded(hero->setName(std::string("Ilsabet Thorn")), "a tour fixture");
  platform::foundation::checkSucceeded(hero->setPlayerName(std::string("Mara")), "a tour fixture");
  platform::foundation::checkSucceeded(hero->setRace(std::string("Elf")), "a tour fixture");
  platform::foundation::checkSucceeded(hero->setSubrace(std::string("High Elf")), "a tour fixture");
  platform::foundation::checkSucceeded(hero->setBackground(std::string("Acolyte")), "a tour fixture");
  platform::foundation::checkSucceeded(hero->setAlignment(std::string("Chaotic Good")), "a tour fixture");
  platform::foundation::checkSucceeded(
      hero->setAdditionalNotes(std::string("Owes the harbour master a favour.")), "a tour fixture");
  platform::foundation::checkSucceeded(hero->setHp(38), "a tour fixture");
  platform::foundation::checkSucceeded(hero->setAc(15), "a tour fixture");
  platform::foundation::checkSucceeded(hero->setInitiative(3), "a tour fixture");
  platform::foundation::checkSucceeded(hero->setPassivePerception(13), "a tour fixture");
  platform::foundation::checkSucceeded(hero->setColorIndex(4), "a tour fixture");
  // A character's classes are records of their own that point back to the character through
  // setMainCharacter. Two entries make a Wizard of level 5 who is also a Fighter of level 2, a
  // total level of 7.
  for (const auto& [name, level] : {std::pair<const char*, std::int16_t>{"Wizard", 5}, {"Fighter", 2}}) {
    auto* entry = context.insert<CampaignCharacterClass>();
    platform::foundation::checkSucceeded(entry->setName(std::string(name)), "a tour fixture");
    platform::foundation::checkSucceeded(entry->setLevel(level), "a tour fixture");
    platform::foundation::checkSucceeded(entry->setMainCharacter(hero), "a tour fixture");
  }
  auto* stats = context.insert<CampaignCharacterStats>();
  // Runs through pointers to the two setters, so dexterity and intelligence both become 16. The
  // other scores are not set here and keep whatever a new stats record starts with.
  for (const auto setter : {&CampaignCharacterStats::setDex, &CampaignCharacterStats::setInt})
    (void)(stats->*setter)(16);
  platform::foundation::checkSucceeded(hero->setStats(stats), "a tour fixture");
  // Makes a stored reference from a name and a type, and not a copy of the spell or item itself.
  // It returns the raw pointer from the context, which owns the object, so the caller has only to
  // attach it to the hero.
  const auto reference = [&context](const char* name, const char* type) {
    auto* object = context.insert<QuorinObject>();
    platform::foundation::checkSucceeded(object->setName(std::string(name)), "a tour fixture");
    platform::foundation::checkSucceeded(object->setType(std::string(type)), "a tour fixture");
    return object;
  };
  for (const char* spell : {"Fire Bolt", "Magic Missile", "Shield", "Fireball"})
    platform::foundation::checkSucceeded(hero->addToSpells(reference(spell, "spell")), "a tour fixture");
  for (const char* piece : {"Longsword", "Chain Mail", "Backpack"})
    platform::foundation::checkSucceeded(hero->addToEquipment(reference(piece, "equipment")),
                                         "a tour fixture");
  // The attack is parsed from the wording of a monster's stat block and then turned into a stored
  // record. If either step gives nothing, the hero is simply left without the action. The numbers
  // in the text agree: 1d8 + 3 averages 7.5, written as 7.
  if (const auto attack =
          quorin::VLMonsterAction::fromString("Longsword. Melee Weapon Attack: +5 to hit, reach 5 ft., one "
                                              "target. Hit: 7 (1d8 + 3) slashing damage."))
    if (const auto stored = makeStoredAction(*attack))
      platform::foundation::checkSucceeded(hero->addToActions(*stored), "a tour fixture");
  // The hero is added to the campaign and also to the session. The card stop reads the session's
  // characters, so the link to the campaign alone would leave that stop with an empty list.
  platform::foundation::checkSucceeded(campaign.addToCharacters(hero), "a tour fixture");
  platform::foundation::checkSucceeded(session.addToCharacters(hero), "a tour fixture");
}

// A combat of twelve in the middle of its third round: some have acted, some are hurt, one is down.
void seedCombat(Session& session) {
  using Conditions = quorin::DnDConditions;
  // Wraps a built-in monster in a fresh shared object for one participant. The three goblins
  // therefore have three separate objects, and changing one of them would not touch the others.
  const auto monster = [](quorin::DnDMonster::Case monster) {
    auto npc = std::make_shared<UVLMonster>();
    npc->monster = monster;
    return npc;
  };
  // The participants are listed by kind and not by initiative: 21, 17, 14 and 9 are followed by 16
  // and 13. The bugbear and the orc have an empty name and a monster, and the initiative stop
  // still looks for "Bugbear", so that text has to come from the monster. The list also covers odd
  // cases: hit points below zero, temporary hit points, cover, several conditions at once and a
  // participant without a monster or hit points.
  const std::vector<InitiativeParticipant::Fields> combat{
      {.name = "Seraphine", .initiative = 21, .colorIndex = 20, .hitpoints = 31, .armorClass = 16},
      {.name = "Brother Aldous",
       .initiative = 17,
       .colorIndex = 15,
       .hitpoints = 24,
       .armorClass = 18,
       .cover = 1},
      {.name = "Kestrel",
       .initiative = 14,
       .colorIndex = 12,
       .state = true,
       .hitpoints = 19,
       .armorClass = 15},
      {.name = "Dorn Ironvein",
       .initiative = 9,
       .colorIndex = 25,
       .state = true,
       .conditions = {Conditions::prone, Conditions::poisoned},
       .hitpoints = 6,
       .armorClass = 17,
       .tempHitpoints = 4},
      {.name = "",
       .initiative = 16,
       .npc = monster(quorin::DnDMonster::bugbear),
       .colorIndex = 9,
       .state = true,
       .hitpoints = 27,
       .armorClass = 16,
       .totalHitpoints = 27},
      {.name = "Goblin 1",
       .initiative = 13,
       .npc = monster(quorin::DnDMonster::goblin),
       .colorIndex = 3,
       .hitpoints = -2,
       .armorClass = 15,
       .totalHitpoints = 7},
      {.name = "Goblin 2",
       .initiative = 13,
       .npc = monster(quorin::DnDMonster::goblin),
       .colorIndex = 3,
       .state = true,
       .conditions = {Conditions::frightened},
       .hitpoints = 7,
       .armorClass = 15,
       .totalHitpoints = 7},
      {.name = "Goblin 3",
       .initiative = 8,
       .npc = monster(quorin::DnDMonster::goblin),
       .colorIndex = 3,
       .state = true,
       .hitpoints = 4,
       .armorClass = 15,
       .totalHitpoints = 7,
       .cover = 2},
      {.name = "(4) Wolf",
       .initiative = 12,
       .npc = monster(quorin::DnDMonster::wolf),
       .colorIndex = 7,
       .state = true,
       .hitpoints = 11,
       .isGrouped = true,
       .groupCount = 4,
       .armorClass = 13,
       .totalHitpoints = 11},
      {.name = "",
       .initiative = 6,
       .npc = monster(quorin::DnDMonster::orc),
       .colorIndex = 22,
       .state = true,
       .conditions = {Conditions::blinded, Conditions::grappled, Conditions::restrained},
       .hitpoints = 15,
       .armorClass = 13,
       .totalHitpoints = 15},
      {.name = "Cult Fanatic Vess",
       .initiative = 11,
       .npc = monster(quorin::DnDMonster::cultist),
       .colorIndex = 28,
       .hitpoints = 9,
       .armorClass = 12,
       .totalHitpoints = 9},
      {.name = "Falling Portcullis", .initiative = 10, .colorIndex = 1, .state = true, .armorClass = 19},
  };
  // The object is built for what its constructor does with the session, and is gone again at the
  // end of each pass. Whatever the initiative screen shows later has to come from what the
  // constructor left in the session.
  for (const InitiativeParticipant::Fields& fields : combat)
    InitiativeParticipant participant(fields, &session);
  platform::foundation::checkSucceeded(session.setTime(12), "a tour fixture");
}

// The DM screen on top of the navigation stack, once a trip opened it.
DMScreenMainCollectionVC* topDMScreen(MainTableVC& home) {
  // Looks only at the top of the stack, so it has to be called right after the step that should
  // open the screen. It serves the main screen and also the one opened from a campaign's hub.
  if (home.navigationController() == nullptr) return nullptr;
  return dynamic_cast<DMScreenMainCollectionVC*>(home.navigationController()->topViewController());
}

DMScreenMainCollectionVC* openMainDMScreen(MainTableVC& home) {
  // Each call performs the segue again, even when a DM screen is already open. The caller then
  // works with the screen on top, and popping to the root before the next stop removes them all.
  home.performSegue(segue::toScreenFromMain);
  return topDMScreen(home);
}

// Opens the main DM screen's entry called `name` as a tap on its tile would.
bool openDMScreenEntry(MainTableVC& home, const std::string& name) {
  // Fails when no entry has exactly this name, so a tile that was renamed or hidden shows up in
  // the report as a stop that nothing leads to.
  DMScreenMainCollectionVC* screen = openMainDMScreen(home);
  if (screen == nullptr) return false;
  // The entries are read again before the search. openDMScreenFolder and openUserDMScreenTile may
  // have stored a new tile a moment ago, and it can be found only in a list that was loaded after
  // that.
  screen->reloadOptions();
  const auto& entries = screen->uvlOptions;
  const auto found =
      std::ranges::find_if(entries, [&name](const UVLDMScreenObject& entry) { return entry.name() == name; });
  if (found == entries.end()) return false;
  // The distance from the start of the list is the entry's item number in section 0, so the third
  // entry gets item 2. This holds as long as the collection view shows uvlOptions in the same
  // order.
  const platform::ui::IndexPath path{0, found - entries.begin()};
  // The scroll is not animated and the layout is forced right after it, so the tile has its final
  // place before it is selected. Some entries grow out of their tile, and an animated scroll would
  // still be under way at that moment.
  screen->collectionView->scrollToItem(path, platform::ui::CollectionView::ScrollPosition::centeredVertically,
                                       false);
  screen->collectionView->layoutIfNeeded();
  screen->didSelectItemAt(*screen->collectionView, path);
  return true;
}

bool searchDMScreen(MainTableVC& home, const std::string& text) {
  DMScreenMainCollectionVC* screen = openMainDMScreen(home);
  if (screen == nullptr) return false;
  // The text is set first and the handler is then called by hand with the same text, so that the
  // list is filtered before the stop taps or looks for an entry.
  screen->searchBar->setText(text);
  screen->textDidChange(*screen->searchBar, text);
  return true;
}

// A folder of rules tiles on the main screen, made once.
bool openDMScreenFolder(MainTableVC& home) {
  DMScreenMainCollectionVC* screen = openMainDMScreen(home);
  if (screen == nullptr) return false;
  Screen& main = screen->currentScreen();
  // The store is shared by the looks, so the folder from the first look is still there in the
  // next. Only a screen without folders gets one, which keeps a second "Table Rules" from
  // appearing.
  if (main.folders().empty()) {
    auto* folder = CoreDataStack::persistentContainer().viewContext().insert<ScreenFolder>();
    // The flag gathers the results of all the steps. In the loop below, addToOptions stands before
    // the && so that it runs for each matching tile even after an earlier one failed; turned
    // round, a failure would skip the rest.
    bool stored = folder->setName(std::string("Table Rules")).ok() && folder->setColor(4).ok();
    for (ScreenOption* option : main.options())
      if (option->name() == "Falling" || option->name() == "Surprise" || option->name() == "Cover")
        stored = folder->addToOptions(option).ok() && stored;
    if (!stored || !main.addToFolders(folder).ok()) return false;
    // Saved before the entry is opened, and reached only when the name, the color, the tiles and
    // the link to the main screen were all accepted.
    CoreDataStack::saveContext();
  }
  // This opens the main screen once more and reloads its entries there, so the folder made above
  // is found by its name like any built-in tile.
  return openDMScreenEntry(home, "Table Rules");
}

// The first roll of a built-in roll table, shown in its "Roll!" alert.
bool rollOnDMScreenTable(MainTableVC& home) {
  if (!openDMScreenEntry(home, "Something Happens!")) return false;
  // The alert that the entry opened lies somewhere in the navigation controller's view, so it is
  // searched for by type below that view. A missing controller gives an empty list, which fails
  // the stop in the same way as a missing alert.
  View* root = home.navigationController() == nullptr ? nullptr : home.navigationController()->view();
  const auto alerts = root == nullptr ? std::vector<NDMScreenInfoTableAlert*>{}
                                      : platform::ui::subviewsOf<NDMScreenInfoTableAlert>(*root);
  if (alerts.empty()) return false;
  // With more than one alert in the tree, the last one found is used. The 0 picks the first roll,
  // whose result opens the "Roll!" alert that the stop waits for.
  alerts.back()->rollPressed(0);
  return true;
}

// A simple text of the user's on the main screen, made once, and opened.
bool openUserDMScreenTile(MainTableVC& home) {
  const std::string name = "Table Etiquette";
  DMScreenMainCollectionVC* screen = openMainDMScreen(home);
  if (screen == nullptr) return false;
  // Looks for the tile by name among the stored options before making it. In the first look it is
  // missing and gets made; later looks find it in the same store and go straight on to opening it.
  const bool made = std::ranges::any_of(screen->currentScreen().options(),
                                        [&name](ScreenOption* option) { return option->name() == name; });
  if (!made) {
    // As a tile creator does: save the tile, then top the main screen up with it.
    if (!saveSimpleTextTile(nullptr, {name, "Every player rolls their own dice in the open.", 7, 0}))
      return false;
    (void)hasAllContentBeenCreatedFor(screen->currentScreen());
  }
  return openDMScreenEntry(home, name);
}

bool openRollTableEditor(MainTableVC& home) {
  // The alert is presented over the home screen and needs no navigation, so popping to the root
  // does not remove it. That is why its stop stands at the end of the list.
  quorin::VLSearchAlert::present(VLSearchCreateRollTableAlert::make(&home, nullptr, {}), &home);
  return true;
}

// The detail screen of the fixture's home-made object of `kind`.
Stop webStop(WebTourStop stop) {
  // The row's name, text and tap text go into the stop as plain pointers, and the list of stops
  // lasts as long as the program. The rows must therefore last as long, and must not be built for
  // this call alone.
  const WebStopRow& row = webStopRow(stop);
  // The web's cards come on screen in steps that take over a second.
  return {row.name, [stop](MainTableVC& home) { return openWebStop(home, stop); }, row.shows, row.thenTap,
          4 * kSettle};
}

// Makes the stop for one kind of content from the shared table of rows, so the names and texts are
// not repeated here. The lambda holds its own copy of kind, since it runs long after this call has
// returned.
Stop creationStop(UVLType kind) {
  const CreationStopRow& row = creationStopRow(kind);
  return {row.name, [kind](MainTableVC& home) { return openCreationDetail(home, kind); }, row.shows};
}

// Declared ahead of its body further down, because the creator helpers from here on call it.
CustomCreatorTableVC* openCompendium(MainTableVC& home);

// The language creator as the compendium's create menu opens it.
CustomLanguageCreationVC* openLanguageCreator(MainTableVC& home) {
  CustomCreatorTableVC* list = openCompendium(home);
  if (list == nullptr) return nullptr;
  // The creator comes up in a navigation controller of its own, presented over the home screen's.
  // It is therefore reached in two steps, first the presented controller and then the top of its
  // stack, and either cast gives null if something else came up.
  list->performDeclaredSegue(DnDSegue::toCreateLanguageFromCreator);
  auto* navigation = dynamic_cast<platform::ui::NavigationController*>(
      home.navigationController()->presentedViewController());
  return navigation != nullptr ? dynamic_cast<CustomLanguageCreationVC*>(navigation->topViewController())
                               : nullptr;
}

// The language creator filled as a user would, on `page`.
CustomLanguageCreationVC* fillLanguageCreator(MainTableVC& home, const std::string& name,
                                              const std::string& page) {
  // Sets the name and a fixed description, then refreshes the panes and turns the page, in that
  // order. The name is a parameter because the stops use both an acceptable one and one that the
  // creator refuses.
  CustomLanguageCreationVC* creator = openLanguageCreator(home);
  if (creator == nullptr) return nullptr;
  creator->values.name = name;
  creator->values.additionalInformation = "Spoken in the tunnels under the mountain, in clicks and whistles.";
  creator->fillPanes();
  creator->goToPage(page);
  return creator;
}

// A creator as the compendium's create menu opens it.
template <class Creator>
Creator* openCreatorVia(MainTableVC& home, DnDSegue segue) {
  // The same path for any creator that the list opens by a segue. Creator and segue have to match:
  // with a segue that opens another class, the last cast gives null and the stop fails. The list
  // screen stays open underneath the presented creator.
  CustomCreatorTableVC* list = openCompendium(home);
  if (list == nullptr) return nullptr;
  list->performDeclaredSegue(segue);
  auto* navigation = dynamic_cast<platform::ui::NavigationController*>(
      home.navigationController()->presentedViewController());
  return navigation != nullptr ? dynamic_cast<Creator*>(navigation->topViewController()) : nullptr;
}

// A goddess of the sea with every page filled, on `page`.
CustomDeityCreationVC* fillDeityCreator(MainTableVC& home, const std::string& page) {
  auto* creator = openCreatorVia<CustomDeityCreationVC>(home, DnDSegue::toCreateDeityFromCreator);
  if (creator == nullptr) return nullptr;
  // The review stop waits for a sentence built from several of these values: isGoddess gives
  // "goddess", the three entries of godOf give "of the moon, tides, and drowned sailors", and
  // isRuler gives "ruler of the gods". Changing one of them means changing that text too.
  creator->values.name = "Lunara";
  creator->values.isGoddess = creator->values.isRuler = true;
  creator->values.godOf = {"the moon", "tides", "drowned sailors"};
  creator->values.domains = {"Tempest", "Trickery"};
  creator->values.symbol = "A silver shell on a black cord";
  creator->values.color = 12;
  creator->values.pantheon = "The Sea Court";
  creator->values.additionalInformation = "Her temples stand below the high-water mark.";
  // The alignment sits on the creator itself and not in its values, so both places have to be
  // filled before fillPanes. The item and weapon creators do the same with currency and rarity.
  creator->alignment = quorin::DnDAlignment::chaoticNeutral;
  creator->fillPanes();
  creator->goToPage(page);
  return creator;
}

// A lantern with a cost, dice and every page filled, on `page`.
CustomItemCreationVC* fillItemCreator(MainTableVC& home, const std::string& page) {
  auto* creator = openCreatorVia<CustomItemCreationVC>(home, DnDSegue::toCreateItemFromCreator);
  if (creator == nullptr) return nullptr;
  // The amount and the currency are kept apart, 12 in the values and electrum on the creator.
  // Together they give the "12 Electrum Piece(s)" that the item-creator-cost stop looks for.
  creator->values.name = "Lantern of Ash";
  creator->values.weight = 2.5;
  creator->values.cost = 12;
  creator->currency = quorin::DnDCurrency::electrum;
  creator->rarity = quorin::DnDRarity::veryRare;
  creator->values.isContainer = true;
  // One roll of two six-sided dice of fire damage, with no third value for the roll. The dice and
  // the roll are shared objects, so the creator keeps them alive after this function returns.
  creator->values.damageDice = {std::make_shared<quorin::VLDiceRoll>(
      std::make_shared<quorin::VLDice>(2, 6), quorin::DnDDamageTypes::fire, std::nullopt)};
  creator->values.propertiesText = "Its flame burns grey and gives no heat.";
  creator->fillPanes();
  creator->goToPage(page);
  return creator;
}

// A lance with every page filled and a property of each kind of detail, on `page`.
CustomWeaponCreationVC* fillWeaponCreator(MainTableVC& home, const std::string& page) {
  auto* creator = openCreatorVia<CustomWeaponCreationVC>(home, DnDSegue::toCreateWeaponFromCreator);
  if (creator == nullptr) return nullptr;
  creator->values.name = "Thunder Lance";
  creator->values.weight = 6;
  creator->values.cost = 40;
  creator->currency = quorin::DnDCurrency::gold;
  creator->rarity = quorin::DnDRarity::rare;
  creator->values.toHitAbilities = {quorin::DnDStats::strength};
  creator->values.damageDice = {std::make_shared<quorin::VLDiceRoll>(
      std::make_shared<quorin::VLDice>(1, 12), quorin::DnDDamageTypes::piercing, std::nullopt)};
  // A reference and not a copy, so the lines below write into the creator's own values. A copy
  // would leave the properties page empty without any error.
  StandardWeaponProperties& standard = creator->values.standardProperties;
  // Three of the five properties come with details of their own: range uses the distances 20 and
  // 60, special uses its description, and versatile is the one whose text the properties stop
  // looks for.
  standard.properties = {quorin::DnDWeaponProperties::heavy, quorin::DnDWeaponProperties::range,
                         quorin::DnDWeaponProperties::reach, quorin::DnDWeaponProperties::special,
                         quorin::DnDWeaponProperties::versatile};
  standard.normalRange = 20;
  standard.maxRange = 60;
  standard.specialDescription = "Thunder rolls from the tip when it strikes.";
  creator->values.propertiesText = "Forged in the storm-temple of the northern cliffs.";
  creator->fillPanes();
  creator->goToPage(page);
  return creator;
}

// A mithral coat with every page filled, of the base kind or (as a shield) the bonus kind, on `page`.
CustomArmorCreationVC* fillArmorCreator(MainTableVC& home, bool base, const std::string& page) {
  // The flag picks one of two items. With true it is a medium armor with a base class of 14, with
  // false a shield with a bonus of 3. Both numbers are set either way, and hasBaseAC says which of
  // them applies.
  auto* creator = openCreatorVia<CustomArmorCreationVC>(home, DnDSegue::toCreateArmorFromCreator);
  if (creator == nullptr) return nullptr;
  creator->name = base ? "Mithral Coat" : "Tower of Oak";
  creator->armorType = base ? quorin::DnDArmorType::medium : quorin::DnDArmorType::shield;
  creator->hasBaseAC = base;
  creator->baseAC = 14;
  creator->bonusAC = 3;
  // The base page shows this as "+ DEX Modifier (MAX +2)", the text that the armor-creator-base-ac
  // stop waits for.
  creator->dexBonusIndex = 2;
  creator->weight = 20;
  creator->cost = 800;
  creator->currency = quorin::DnDCurrency::gold;
  creator->rarity = quorin::DnDRarity::uncommon;
  creator->strengthRequirement = 13;
  creator->notes = "Light as silk, cold as a mountain stream.";
  creator->fillPanes();
  creator->goToPage(page);
  return creator;
}

// A magic item of each kind with every page filled, on `page`; `baseItems` of the weapon kind.
CustomMagicItemCreationVC* fillMagicItemCreator(MainTableVC& home, quorin::DnDMagicItemType type,
                                                std::size_t baseItems, const std::string& page) {
  // The kind and the number of base items vary because the base page looks different for each:
  // none, one or several weapons, or a wondrous item without a base. The remaining values are the
  // same for all of them.
  auto* creator = openCreatorVia<CustomMagicItemCreationVC>(home, DnDSegue::toCreateMagicItemFromCreator);
  if (creator == nullptr) return nullptr;
  creator->name = "Emberfang";
  creator->type = type;
  const auto weapons = UVLWeapon::allWeapons();
  // The loop stops at the number asked for or at the end of the known weapons, whichever comes
  // first. With 0 it adds nothing, and with 3 it takes the first three, which the base page sums
  // up as "3 different weapons".
  for (std::size_t index = 0; index < baseItems && index < weapons.size(); ++index) {
    UVLEquipment piece;
    piece.type = quorin::DnDEquipmentType::weapon;
    piece.weapon = weapons[index];
    creator->baseWeapons.push_back(piece);
  }
  creator->magicBonus = 2;
  creator->cost = 500;
  creator->currency = quorin::DnDCurrency::gold;
  creator->rarity = quorin::DnDRarity::rare;
  creator->requiresAttunement = true;
  creator->notes = "The blade glows like a coal when orcs are near.";
  creator->fillPanes();
  creator->goToPage(page);
  return creator;
}

// The magic item's properties page holding a home-made feature, as its feature creator hands it
// back; the feature is stored once for every look of the tour.
CustomMagicItemCreationVC* magicItemWithHomeMadeProperty(MainTableVC& home) {
  // The creator is opened first, on the page that will hold the property. The feature is then
  // looked up or made, and handed over through the same call that a feature creator uses when it
  // is done.
  auto* creator = fillMagicItemCreator(home, quorin::DnDMagicItemType::weapon, 1, "properties");
  if (creator == nullptr) return nullptr;
  std::shared_ptr<UVLFeatureContainer> property;
  // Both the custom flag and the name have to match, so a built-in feature with the same name is
  // not taken. In later looks this finds the feature stored in the first one, and the block below
  // is skipped.
  for (const auto& feature : UVLFeatureContainer::allFeatures(false))
    if (feature && feature->isCustom && feature->name() == "Moonlit Edge") property = feature;
  if (property == nullptr) {
    FeatureValues values;
    values.name = "Moonlit Edge";
    values.description = "Its edge sheds dim light under the moon.";
    values.featureType =
        std::string(quorin::DnDFeatureType(quorin::DnDFeatureType::leveledFeature).rawValue());
    // Stores the feature, with null as there is no earlier record to change. The feature cache is
    // cleared after the storing and before the record is converted, so a list from before the new
    // feature is not used again.
    auto stored = mastermind(nullptr, values);
    if (!stored) return nullptr;
    DnDCache::shared().clearFeatureCache("tour feature");
    property = convert(*stored);
  }
  if (property == nullptr) return nullptr;
  // The feature may have been found or just stored; the creator is told in the same way in both
  // cases, so each look shows the same page.
  creator->didCreateFeature(property->asObject());
  return creator;
}

// A full caster class with every page filled, on `page`.
CustomClassCreationVC* fillClassCreator(MainTableVC& home, const std::string& page) {
  auto* creator = openCreatorVia<CustomClassCreationVC>(home, DnDSegue::toCreateClassFromCreator);
  if (creator == nullptr) return nullptr;
  creator->values.name = "Runesmith";
  creator->values.description = "Carves power into stone and steel.";
  creator->values.hitDie = 8;
  creator->values.numberOfSkillProficiencies = 2;
  creator->values.subclassLevel = 3;
  creator->values.savingThrows = {quorin::DnDStats::constitution, quorin::DnDStats::intelligence};
  creator->values.primaryAbilities = {quorin::DnDStats::intelligence};
  creator->values.secondaryAbilities = {quorin::DnDStats::constitution};
  creator->values.armorProficiencies = {quorin::DnDArmorType::light, quorin::DnDArmorType::medium};
  creator->values.abilityScoreImprovementLevels = {quorin::DnDLevels::four, quorin::DnDLevels::eight};
  creator->values.iconIndex = 3;
  creator->values.colorIndex = 6;
  creator->skillsWrapper->skills = {quorin::DnDSkills::arcana, quorin::DnDSkills::history,
                                    quorin::DnDSkills::investigation};
  // Three groups out of complexity and range: simple melee, simple ranged and martial melee. The
  // weapon stop waits for "Martial Melee Weapons", so the last pair must stay.
  creator->tempWeaponProficiencyCombinations = {
      {quorin::DnDWeaponComplexity::simple, quorin::DnDWeaponRange::melee},
      {quorin::DnDWeaponComplexity::simple, quorin::DnDWeaponRange::ranged},
      {quorin::DnDWeaponComplexity::martial, quorin::DnDWeaponRange::melee}};
  // Takes the first four features that have a level, passing over empty entries and those without
  // one. With fewer than four in the store, the page simply shows fewer.
  for (const auto& feature : UVLFeatureContainer::allFeatures(false))
    if (feature && feature->level() && creator->tempFeatures.size() < 4)
      creator->tempFeatures.push_back(feature);
  // Again a reference into the creator's wrapper. The caster flag, the ability and the caster type
  // come first, and the single cells for cantrips and slots are written after them, so the cells
  // below are the last word on the table.
  auto& spells = *creator->spellcastingWrapper;
  spells.isCaster = true;
  spells.spellTable->castingAbility = quorin::DnDStats::intelligence;
  spells.setCasterType(3);
  spells.spellTable->setCantrips(1, 2);
  spells.spellTable->setCantrips(10, 4);
  spells.spellTable->setSlotLevel(1, 1, 2);
  spells.spellTable->setSlotLevel(3, 2, 2);
  spells.spellTable->setSlotLevel(5, 3, 2);
  // Adds the built-in Wizard as a class whose spells this one can use. The entry is copied out of
  // the list, and if no class has that name the list of spell classes stays as it was.
  for (const auto& caster : UVLClass::allClasses(true, false, false))
    if (caster && caster->name() == "Wizard") spells.tempUVLSpellClasses.push_back(*caster);
  creator->fillPanes();
  creator->goToPage(page);
  return creator;
}

// The special-effect creator as the feature creator opens it, for one effect of `kind` of a feature
// without a level (a levelled one would start every kind on the same level page), on `page`.
SpecialEffectsCreationVC*
openSpecialEffectCreator(MainTableVC& home, CFPages kind, std::optional<quorin::DnDSpecialEffectType> subKind,
                         const std::string& page, std::optional<SpecialEffectModel> previous = std::nullopt) {
  // Creates the creator from the storyboard itself, since this one is reached from a feature
  // creator and not from the compendium list. The local pointer ends with this function, so the
  // presentation below has to keep the controller alive for the returned pointer to stay good.
  auto navigation = std::dynamic_pointer_cast<platform::ui::NavigationController>(
      mainStoryboard().instantiate(scene::specialEffectCreatorNavigation));
  auto* creator =
      navigation ? dynamic_cast<SpecialEffectsCreationVC*>(navigation->topViewController()) : nullptr;
  if (creator == nullptr) return nullptr;
  // The creator gets its kind, its variant and any earlier effect before it is presented, and
  // turns to the page only afterwards. The page keys differ from kind to kind, so a page can be
  // asked for only once the kind is known.
  creator->receive(
      {kind, subKind, quorin::DnDFeatureType::noLevelFeature, std::nullopt, {}, std::move(previous)});
  navigation->setModalPresentationStyle(platform::ui::ModalPresentationStyle::fullScreen);
  home.navigationController()->present(navigation, false);
  creator->goToPage(page);
  return creator;
}

// A full effect of `kind` built from `fill`, reopened in the creator on its review.
bool reviewSpecialEffect(MainTableVC& home, CFPages kind, std::optional<quorin::DnDSpecialEffectType> subKind,
                         const std::function<void(SpecialEffectValues&)>& fill) {
  // The kind and variant are set before fill runs, so a callback only has to add what is special
  // to its effect. The values are built into a model and the creator is then opened on that model,
  // as when a user returns to a stored effect.
  SpecialEffectValues values;
  values.kind = kind;
  values.subKind = subKind;
  fill(values);
  const auto effect = specialEffectKindRow(kind)->build(values);
  // If the values do not make a valid effect, build gives nothing and the creator is not opened at
  // all, so the stop fails instead of showing an empty review.
  return effect && openSpecialEffectCreator(home, kind, subKind, "review", effect) != nullptr;
}

// Quitting with the creator `opened` left open and launching again: its kept state brings it back.
bool reopenCreator(MainTableVC& home, bool opened) {
  // The caller opens the creator while it works out this argument, so the creator is already on
  // screen when the body starts. A false value means that there is nothing to keep.
  if (!opened) return false;
  QTemporaryDir folder;
  const std::filesystem::path file = std::filesystem::path(folder.path().toStdString()) / "restoration.json";
  platform::ui::NavigationController* root = home.navigationController();
  // The state is written while the creator is still presented, then the creator is dismissed, and
  // a second restoration object reads the file. Dismissing first would save a state without the
  // creator. The folder is local and is deleted on return, which is late enough because the
  // restoring is done by then.
  if (!platform::ui::StateRestoration(file).save(*root)) return false;
  root->dismiss(false);
  // Restoring gives back a list, and an empty one means that nothing was brought back. The stop
  // then looks for a text of the page that was open, so a creator restored on the wrong page is
  // noticed too.
  return !platform::ui::StateRestoration(file).restore(*root).empty();
}

bool reopenLanguageCreator(MainTableVC& home) {
  return reopenCreator(home, fillLanguageCreator(home, "Deep Gnomish", "description") != nullptr);
}

// The monster creator as the compendium's create menu opens it.
NewVLOMonsterCreatorVC* openMonsterCreator(MainTableVC& home) {
  CustomCreatorTableVC* list = openCompendium(home);
  if (list == nullptr) return nullptr;
  list->performDeclaredSegue(DnDSegue::toCreateMonsterFromCreator);
  auto* navigation = dynamic_cast<platform::ui::NavigationController*>(
      home.navigationController()->presentedViewController());
  return navigation != nullptr ? dynamic_cast<NewVLOMonsterCreatorVC*>(navigation->topViewController())
                               : nullptr;
}

// A dragon of the game master's own, with traits, attacks and legendary actions, on `page`.
NewVLOMonsterCreatorVC* fillMonsterCreator(MainTableVC& home, MPages page) {
  // Fills the fields directly, then reloads the panes and turns the page. All monster stops share
  // this one beast, so a changed value can affect several of them, such as "Ash Cloak",
  // "Multiattack" and "80 FT.".
  NewVLOMonsterCreatorVC* creator = openMonsterCreator(home);
  if (creator == nullptr) return nullptr;
  using quorin::VLMonsterAction;
  // Builds an attack action from its name, its bonus to hit and its dice, with 8 added to each
  // damage roll. Reach, target shape and damage type are the same for all. So claw("Bite", 14, 2,
  // 10) is an attack at +14 that does 2d10 + 8.
  const auto claw = [](const char* name, std::int64_t bonus, std::int64_t dice, std::int64_t faces) {
    return VLMonsterAction(
        name, "",
        quorin::VLMonsterAttack(
            quorin::DnDMonsterAttackType::allCases().front(), bonus, "10 ft.", "",
            quorin::DnDMonsterAttackShape::singleTarget,
            {std::make_shared<quorin::VLDiceRoll>(std::make_shared<quorin::VLDice>(dice, faces, 8),
                                                  quorin::DnDDamageTypes::allCases().front(), std::nullopt)},
            ""));
  };
  creator->tempName = "Cinder Wyrm";
  creator->tempDescription =
      "An old dragon of the ash fields, who guards the cooled lava tubes as its hoard.";
  creator->sizesWrapper->sizes = {quorin::DnDSizes::allCases()[4]};
  creator->tempRace = quorin::DnDMonsterRaces::dragon;
  creator->tempAlignments = {quorin::DnDAlignment::constants::std().back()};
  creator->tempChallengeRating = 17;
  creator->tempExperiencePoints = 18'000;
  creator->tempAC = 19;
  creator->tempACString = "natural armor";
  creator->tempHP = 256;
  // The hit points agree with the dice: 19 twelve-sided dice average 123.5, and 133 more makes
  // 256.5, rounded down to the 256 above. The 133 is 19 times 7, the modifier of a constitution of
  // 25.
  creator->tempHPDice = std::make_shared<quorin::VLDice>(19, 12, 133);
  // The first score of 27 gives a modifier of (27 - 10) / 2, rounded down to 8. That is the 8 that
  // claw adds to the damage, and with the proficiency bonus of 6 for challenge rating 17 it makes
  // the 14 to hit.
  creator->tempStats = {27, 10, 25, 16, 13, 21};
  creator->movementWrapper->movement = {40, 40, 80, -1, -1, -1};
  creator->skillsWrapper->skills = {quorin::DnDSkills::constants::all()[11],
                                    quorin::DnDSkills::constants::all()[16]};
  creator->tempMonsterTraits = {
      quorin::VLMonsterAttribute("Legendary Resistance (3/Day)",
                                 "If the wyrm fails a saving throw, it can choose to "
                                 "succeed instead."),
      quorin::VLMonsterAttribute("Ash Cloak", "Ash swirls around it; it is lightly obscured.")};
  // The order matters to the stops: the editor stops open entry 1, which is the Bite, because
  // entry 0 is the Multiattack and has no attack data of its own.
  creator->tempActions = {VLMonsterAction("Multiattack",
                                          "The wyrm makes three attacks: one with its bite and two "
                                          "with its claws.",
                                          std::nullopt),
                          claw("Bite", 14, 2, 10), claw("Claw", 14, 2, 6)};
  creator->tempLegendaryActions = {
      VLMonsterAction("Detect", "The wyrm makes a Wisdom (Perception) check.", std::nullopt),
      claw("Tail Attack", 14, 2, 8)};
  creator->tempLegendaryActionsDescription =
      "The wyrm can take 3 legendary actions, one at a time at the end of another creature's turn.";
  creator->tempReactions = {
      VLMonsterAction("Smoulder", "When hit, it breathes out choking smoke.", std::nullopt)};
  creator->reloadAllPanes();
  creator->goToPage(std::string(page.rawValue()));
  return creator;
}

// A race of the game master's own with every list filled, on `page`.
CustomRaceCreationVC* fillRaceCreator(MainTableVC& home, CustRPage page) {
  // Uses the general opening helper and then fills the race's fields. This creator refreshes
  // through reloadAllPanes, as the monster's does, and takes its page as a CustRPage whose raw
  // value is the page's key.
  auto* creator = openCreatorVia<CustomRaceCreationVC>(home, DnDSegue::toCreateRaceFromCreator);
  if (creator == nullptr) return nullptr;
  creator->tempName = "Cliff Strider";
  creator->tempDescription = "Tall, long-limbed folk of the sea cliffs, who build their towns into the rock "
                             "and climb before they walk.";
  creator->sizesWrapper->sizes = {quorin::DnDSizes::medium};
  creator->movementWrapper->movement = {30, 30, -1, -1, -1, -1};
  creator->tempFreeAbilityBonuses = {0, 2, 0, 0, 1, 0};
  creator->tempAbilityBonuses = {
      VLAbilityBoost(1, 1, {quorin::DnDStats::strength, quorin::DnDStats::constitution})};
  // These two ages appear in the review as "Between 18 - 140 yrs old", which is the text the
  // race-creator-review stop looks for.
  creator->tempAgeLowerRange = 18;
  creator->tempAgeHigherRange = 140;
  creator->tempSizeModifier = std::make_shared<quorin::VLDice>(2, 8, std::nullopt);
  creator->tempHeightFeet = 5;
  creator->tempHeightInches = 2;
  creator->tempWeightPounds = 110;
  creator->tempWeightPoundsMultiplier = std::make_shared<quorin::VLDice>(2, 4, std::nullopt);
  creator->tempMaleGenerators = {"Arro", "Keth", "Taun"};
  creator->tempFemaleGenerators = {"Ilse", "Mira"};
  creator->freeSkillsWrapper->skills = {quorin::DnDSkills::athletics};
  creator->tempNumSkills = 1;
  creator->skillsWrapper->skills = {quorin::DnDSkills::perception, quorin::DnDSkills::survival};
  // Adds the two languages by name from the full list, in the order of that list. A name that is
  // not there is passed over without failing the stop.
  for (const UVLLanguage& language : UVLLanguage::allLanguages())
    if (language.name() == "Common" || language.name() == "Primordial")
      creator->tempLanguages.push_back(language);
  creator->tempColor = 9;
  creator->reloadAllPanes();
  creator->goToPage(std::string(page.rawValue()));
  return creator;
}

// Quitting with the race creator open and launching again: its kept state brings it back.
bool reopenRaceCreator(MainTableVC& home) {
  // Follows the same steps as reopenCreator, with the race creator left on its age page: save
  // while it is open, dismiss, then restore from the file. The temporary folder lasts until the
  // function returns, so the file is there for both the writing and the reading.
  if (fillRaceCreator(home, CustRPage::ageRange) == nullptr) return false;
  QTemporaryDir folder;
  const std::filesystem::path file = std::filesystem::path(folder.path().toStdString()) / "restoration.json";
  platform::ui::NavigationController* root = home.navigationController();
  if (!platform::ui::StateRestoration(file).save(*root)) return false;
  root->dismiss(false);
  return !platform::ui::StateRestoration(file).restore(*root).empty();
}

// The picture page showing a picture chosen for the wyrm: an ember-red disc on ash.
bool showMonsterPicture(MainTableVC& home) {
  NewVLOMonsterCreatorVC* creator = fillMonsterCreator(home, MPages::picture);
  if (creator == nullptr) return false;
  // A new image holds arbitrary pixels until it is filled, so the fill comes before any drawing.
  // The disc has a radius of 170 around the middle of a 480 pixel square, which leaves 70 pixels
  // of ash on each side.
  QImage picture(480, 480, QImage::Format_RGB32);
  picture.fill(QColor(60, 60, 66));
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setBrush(QColor(196, 64, 32));
  painter.setPen(Qt::NoPen);
  painter.drawEllipse(QPoint(240, 240), 170, 170);
  painter.setBrush(QColor(250, 170, 60));
  painter.drawEllipse(QPoint(240, 240), 80, 80);
  // The painter is ended by hand because it would otherwise stay active on the image until the
  // function returns, while the image is handed on in the next line.
  painter.end();
  creator->setPicture(platform::graphics::Image(picture));
  // The picture is set from code and not through the picker, so the changed flag is set and the
  // review refreshed by hand here.
  creator->pictureDidChange = true;
  creator->updateReview();
  return true;
}

// The spell creator as the compendium's create menu opens it.
NCustomSpellCreationVC* openSpellCreator(MainTableVC& home) {
  CustomCreatorTableVC* list = openCompendium(home);
  if (list == nullptr) return nullptr;
  list->performDeclaredSegue(DnDSegue::toCreateSpellFromCreator);
  auto* navigation = dynamic_cast<platform::ui::NavigationController*>(
      home.navigationController()->presentedViewController());
  return navigation != nullptr ? dynamic_cast<NCustomSpellCreationVC*>(navigation->topViewController())
                               : nullptr;
}

std::shared_ptr<quorin::VLDiceRoll> tourSpellRoll(std::int64_t count, std::int64_t faces,
                                                  std::optional<std::int64_t> slot,
                                                  std::optional<std::int64_t> level) {
  // The roll's constructor takes the level before the slot, the other way round from this
  // function's parameters. Both are optional numbers of the same type, so the compiler would not
  // notice if the two were swapped.
  return std::make_shared<quorin::VLDiceRoll>(
      std::make_shared<quorin::VLDice>(count, faces, 0), quorin::DnDDamageTypes::fire, std::nullopt, level,
      slot, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt);
}

// A whole spell as a user would enter it, a cantrip (`level` 0) or a levelled one, on `page`.
NCustomSpellCreationVC* fillSpellCreator(MainTableVC& home, std::int64_t level, const std::string& page) {
  NCustomSpellCreationVC* creator = openSpellCreator(home);
  if (creator == nullptr) return nullptr;
  // The level decides most of the fields: 0 gives a cantrip that takes effect at once, anything
  // else a concentration spell. The duration text and the concentration flag are set from the same
  // test, so the two cannot contradict each other.
  creator->tempName = level == 0 ? "Ember Flick" : "Cinder Storm";
  creator->tempLevel = level;
  creator->setSchool(quorin::DnDSpellSchools::evocation);
  creator->tempCastingTime = "1 Action";
  creator->tempRange = level == 0 ? "60 ft." : "120 ft.";
  creator->tempComponents = "V, S, M";
  creator->tempDuration = level == 0 ? "Instantaneous" : "Concentration, up to 1 minute";
  creator->tempConcentration = level != 0;
  creator->tempAppliedDamageIndex = level == 0 ? 2 : 1;
  creator->tempOfficialDescription =
      "A swirl of embers bursts around the target and scorches what it touches.";
  creator->tempAdditionalInformation = "The embers set loose paper and dry grass alight.";
  if (level == 0) {
    // A cantrip grows with the character and not with a slot, so its three rolls have levels 1, 5
    // and 11 and no slot: 1d10, then 2d10, then 3d10.
    creator->tempDamage = {tourSpellRoll(1, 10, std::nullopt, 1), tourSpellRoll(2, 10, std::nullopt, 5),
                           tourSpellRoll(3, 10, std::nullopt, 11)};
  } else {
    creator->tempDamage = {tourSpellRoll(4, 6, level, std::nullopt)};
    // The first roll is passed by reference while the list it belongs to grows. It is held by a
    // shared pointer, so the roll stays where it is even if the list moves its storage. For a
    // level 3 spell the copies reach the "When cast at slot level 9" that the damage stop looks
    // for.
    duplicateToHigherSlots(creator->tempDamage, *creator->tempDamage.front(), 1, level);
  }
  creator->tempClassesThatKnow = {};
  // Takes at most the first three classes the creator offers, and fewer if it has fewer. The list
  // is emptied before that, so classes the creator may have chosen by itself do not add to them.
  for (std::size_t index = 0; index < 3 && index < creator->allClasses.size(); ++index)
    creator->tempClassesThatKnow.push_back(*creator->allClasses[index]);
  creator->fillPanes();
  // Runs after the panes are filled and before the page is turned, so the pages match a cantrip or
  // a levelled spell by the time one is chosen.
  creator->updateVisibility();
  creator->goToPage(page);
  return creator;
}

// The eldritch invocation creator as the compendium's create menu opens it.
CustomEldritchInvocationCreationVC* openInvocationCreator(MainTableVC& home) {
  CustomCreatorTableVC* list = openCompendium(home);
  if (list == nullptr) return nullptr;
  list->performDeclaredSegue(DnDSegue::toCreateEldritchInvocationFromCreator);
  auto* navigation = dynamic_cast<platform::ui::NavigationController*>(
      home.navigationController()->presentedViewController());
  return navigation != nullptr
             ? dynamic_cast<CustomEldritchInvocationCreationVC*>(navigation->topViewController())
             : nullptr;
}

// A whole invocation as a user would enter it, on `page`.
CustomEldritchInvocationCreationVC* fillInvocationCreator(MainTableVC& home, const std::string& page) {
  // Besides the name and text, the invocation gets requirements of different sorts: a level, a
  // known spell and a long rest. The level of 5 is what the review stop finds as "Warlock level 5
  // required".
  CustomEldritchInvocationCreationVC* creator = openInvocationCreator(home);
  if (creator == nullptr) return nullptr;
  creator->tempName = "Lantern Gaze";
  creator->tempContent = "Your eyes glow like shuttered lanterns; you see through magical darkness.";
  creator->tempLevel = 5;
  creator->requiresEldritchBlast = true;
  creator->requiresLongRest = true;
  const auto spells = allSpells(true, false);
  // At most two spells from the front of the list. A shorter list is used up without an error.
  for (std::size_t index = 0; index < 2 && index < spells.size(); ++index)
    creator->tempSpells.push_back(spells[index]);
  creator->fillPanes();
  creator->goToPage(page);
  return creator;
}

// A group of languages, the tour's home-made one among them, on `page`.
CustomFeatureGroupCreationVC* fillSelectionGroupCreator(MainTableVC& home, const std::string& page) {
  auto* creator =
      openCreatorVia<CustomFeatureGroupCreationVC>(home, DnDSegue::toCreateSelectionGroupFromCreator);
  if (creator == nullptr) return nullptr;
  creator->tempName = "Tongues of the Deep Roads";
  creator->tempContent = "Learned from the traders who walk the tunnels.";
  // The group's type is chosen before its options, because the options added below are languages
  // and belong to a group of that type.
  creator->selectGroupType(quorin::DnDFeatureGroupType::language);
  UVLObjectList chosen;
  // Collects all home-made languages and two built-in ones by name. The option-card stop needs at
  // least one home-made entry in the group, so it depends on the language that the fixture stores.
  for (const UVLLanguage& language : UVLLanguage::allLanguages())
    if (language.isCustom || language.name() == "Dwarvish" || language.name() == "Undercommon")
      chosen.push_back(language.asObject());
  creator->useChosenObjects(chosen);
  creator->fillPanes();
  creator->goToPage(page);
  return creator;
}

// The compendium list, opened as the main menu's "Compendium" opens it.
CustomCreatorTableVC* openCompendium(MainTableVC& home) {
  if (home.navigationController() == nullptr) return nullptr;
  home.performSegue(segue::toCreatorFromMain);
  // The list is pushed onto the home screen's stack, so it is found on top of it. The creators
  // opened from it are then presented over the same navigation controller, which is why their
  // helpers look there and not at the list.
  return dynamic_cast<CustomCreatorTableVC*>(home.navigationController()->topViewController());
}

// The general compendium filter with every kind, or with spells alone.
void filterCompendiumToSpells(CustomCreatorTableVC& list, bool spellsOnly) {
  // Runs the filter on an empty list with a callback that does nothing, so nothing is shown from
  // it. The filter that counts is the one saved at the end of this function.
  list.compendiumFilter.apply({}, [](const UVLObjectList&) {});
  const std::vector<UVLType>& kinds = filterCompendiumTypes();
  // One flag for each kind, in the order of kinds. With spellsOnly false all start as true; with
  // it true all start as false and the spell's place alone is switched on. For three kinds with
  // the spell second that gives false, true, false.
  std::vector<bool> chosen(kinds.size(), !spellsOnly);
  if (spellsOnly)
    chosen[static_cast<std::size_t>(std::ranges::find(kinds, UVLType(UVLType::spell)) - kinds.begin())] =
        true;
  // Sources and letters are switched on throughout, so the kinds are what this filter decides. The
  // lengths 4 and 36 have to match what the filter expects for its blocks.
  list.compendiumFilter.saveCompendiumFilter({.kinds = chosen,
                                              .sources = std::vector<bool>(4, true),
                                              .letters = std::vector<bool>(36, true),
                                              .forward = true});
}

// The compendium's list, its own items and every kind shown.
bool openWholeCompendium(MainTableVC& home) {
  CustomCreatorTableVC* list = openCompendium(home);
  if (list == nullptr) return false;
  // Leaves the folder view and resets the filter to all kinds, so the list looks the same whatever
  // an earlier stop or look did to it. The keyboard's list stop relies on this as well.
  list->setViewingFolders(false, false);
  filterCompendiumToSpells(*list, false);
  return true;
}

bool openCompendiumSearching(MainTableVC& home, const std::string& term) {
  // Setting the text of the search bar is enough here. The same helper serves a search with
  // results and one without, where the list offers to create new content.
  CustomCreatorTableVC* list = openCompendium(home);
  if (list == nullptr) return false;
  list->searchBar->setText(term);
  return true;
}

bool openCompendiumFolders(MainTableVC& home) {
  CustomCreatorTableVC* list = openCompendium(home);
  if (list != nullptr) list->setViewingFolders(true, false);
  return list != nullptr;
}

// The filter sheet of the spell or monster list, its stored filter attached first.
bool openKindFilterSheet(MainTableVC& home, DnDCompendiumTypes kind) {
  CustomCreatorTableVC* list = openCompendium(home);
  if (list == nullptr) return false;
  // The folder view is left and the kind chosen before the filters are attached, because the
  // filter button opens the sheet of whatever the list is showing at that moment.
  list->setViewingFolders(false, false);
  list->setCompendiumKind(kind, false);
  list->spellFilter.bind();
  list->monsterFilter.getMainFilterManager([](const UVLObjectList&) {});
  list->filterButtonPressed();
  return true;
}

// A picker of the compendium filter, opened from its block at `position` (Books 4, Tags 5).
bool openCompendiumFilterPicker(MainTableVC& home, std::size_t position) {
  CustomCreatorTableVC* list = openCompendium(home);
  if (list == nullptr) return false;
  list->setViewingFolders(false, false);
  list->filterButtonPressed();
  auto* sheet = dynamic_cast<quorin::VLFilterAlert*>(list->navigationController()->presentedViewController());
  // The position counts the sheet's blocks from 0, so position 5 needs at least six of them. The
  // check stands before the index is used, and a shorter sheet fails the stop.
  if (sheet == nullptr || sheet->stack->arrangedSubviews().size() <= position) return false;
  auto* block = dynamic_cast<quorin::VLFilterBlockView*>(sheet->stack->arrangedSubviews()[position]);
  // Calls what the block's add button would call, after the cast has shown that a filter block is
  // really at this position and not some other view of the stack.
  if (block != nullptr) list->VLFilterBlockAddPressed(*block);
  return block != nullptr;
}

// The calculator's second tool, opened by its toggle.
bool openQuickRolls(MainTableVC& home) {
  if (home.navigationController() == nullptr) return false;
  home.performSegue(segue::toCalculatorFromMain);
  auto* calculator = dynamic_cast<CalculatorVC*>(home.navigationController()->topViewController());
  if (calculator == nullptr) return false;
  // The calculator's bar button is read right away, before the clock has run and the screen has
  // been laid out. Loading the view first gives the controller the chance to set its bar up.
  calculator->loadViewIfNeeded();
  return press(calculator->navigationItem().rightBarButtonItem());
}

// The longsword attack rolled: advantage, and a 20 kept, so its damage dice are doubled.
bool rollQuickRoll(MainTableVC& home) {
  if (!openQuickRolls(home)) return false;
  auto* calculator = dynamic_cast<CalculatorVC*>(home.navigationController()->topViewController());
  // openQuickRolls succeeds as soon as the toggle was pressed, so the calculator is fetched again
  // and the composer checked before it is used.
  if (calculator == nullptr || calculator->quickRoll.isNull()) return false;
  VLQuickRollAlertView& composer = *calculator->quickRoll->view;
  // The two d20s, the damage, then the damage again with the critical's doubled dice; anew for
  // each pass of the tour, and kept while the composer may reroll.
  static std::optional<testing::ScriptedFaces> faces;
  // The composer keeps a plain pointer to these faces, so they must outlive this function, which
  // is why the variable above is static. emplace starts a new sequence: 12 and 20 for the two
  // d20s, of which 20 is kept, then 5 for the damage, then 6 and 7 for the doubled dice.
  faces.emplace(std::deque<std::int64_t>{12, 20, 5, 6, 7});
  composer.randomSource = &*faces;
  composer.objects = testing::sampleLongswordRoll();
  composer.title->setText("Longsword");
  // The objects were put in from outside, so the buttons and the table are brought up to date by
  // hand before the roll is started.
  composer.updateButtons();
  composer.table->reloadData();
  composer.rollPressed();
  // Taken away after the roll, so that the stop's picture shows the result without anything drawn
  // over it.
  composer.hideConfetti();
  return true;
}

// All stops in the order they are visited. The list is built on the first call and shared by the
// looks, so a lambda in it must not hold references to anything local or to one look's screens; it
// gets the home screen as a parameter each time. The order counts where a stop changes something
// that is stored or leaves something open.
const std::vector<Stop>& stops() {
  static const std::vector<Stop> list{
      {"home", [](MainTableVC&) { return true; }, "The Sunless Road"},
      {"main-menu", [](MainTableVC& home) { return press(home.menuButton); }, "Where would you like to go?"},
      {"create-menu", [](MainTableVC& home) { return press(home.addButton); },
       "What would you like to create?"},
      {"add-row", [](MainTableVC& home) { return tapRow(home, std::ssize(home.campaigns)); },
       "What would you like to create?"},
      {"campaign-menu", tapFirstTileMenu, "What would you like to do?"},
      {"settings", [](MainTableVC& home) { return press(home.menuButton); }, "Rate Us", "⚙️ Settings"},
      {"opened-file", [](MainTableVC&) { return openMonsterFile(); }, "Import Summary", nullptr, 4 * kSettle},
      {"news", openNews, "New Update! 🤩"},
      {"news-welcome",
       [](MainTableVC& home) {
         // Without the stored flag the program counts as opened for the first time, so the same
         // news screen greets the user with "Welcome!". The plain news stop comes before this one.
         platform::foundation::UserDefaults::standard().removeObject(
             SettingsKey(SettingsKey::isFirstOpen).key());
         return openNews(home);
       },
       "Welcome!"},
      {"campaign-hub", [](MainTableVC& home) { return openFirstHub(home) != nullptr; }, "+ New Session"},
      {"new-session", [](MainTableVC& home) { return openFirstHub(home) != nullptr; }, "Start a New Session",
       "+ New Session"},
      {"campaign-hub-menu",
       [](MainTableVC& home) {
         CampaignMenuVC* hub = openFirstHub(home);
         // The hub may be missing, so the menu is opened only on a real one and the result says
         // which case it was. Many of the lambdas below follow this pattern: open, act if it
         // worked, report.
         if (hub != nullptr) hub->showMenu();
         return hub != nullptr;
       },
       "Play Times"},
      {"play-times",
       [](MainTableVC& home) {
         CampaignMenuVC* hub = openFirstHub(home);
         if (hub != nullptr) hub->showPlayTimes();
         return hub != nullptr;
       },
       "What time(s) do you gather to play this campaign?", "Edit"},
      {"new-campaign", [](MainTableVC& home) { return press(home.addButton); },
       "What is the name of your campaign?", "📚 Campaign"},
      {"session", [](MainTableVC& home) { return openFirstSession(home) != nullptr; }, "Characters"},
      {"session-character-card", openSessionCharacterCard, "player character (Mara)"},
      {"initiative", openInitiative, "Bugbear"},
      // The bar's title is drawn, not a view: the keypad's switch key shows the screen is there.
      {"calculator", [](MainTableVC& home) { return press(home.menuButton); }, "d", "🧮 Calculator"},
      creationStop(UVLType::classObject),
      creationStop(UVLType::race),
      creationStop(UVLType::background),
      creationStop(UVLType::weapon),
      creationStop(UVLType::armor),
      creationStop(UVLType::item),
      creationStop(UVLType::spell),
      creationStop(UVLType::feature),
      creationStop(UVLType::subclass),
      creationStop(UVLType::subrace),
      creationStop(UVLType::selectionGroup),
      creationStop(UVLType::magicItem),
      creationStop(UVLType::eldritchInvocation),
      creationStop(UVLType::monster),
      creationStop(UVLType::language),
      creationStop(UVLType::deity),
      creationStop(UVLType::dropdownGlossary),
      creationStop(UVLType::rollTable),
      creationStop(UVLType::informationTable),
      creationStop(UVLType::scrollableImage),
      creationStop(UVLType::simpleText),
      creationStop(UVLType::pdfLocation),
      creationStop(UVLType::compendiumGroup),
      {"screen-visibility",
       [](MainTableVC& home) {
         // The settings are opened by their segue and the visibility options from there, so the
         // stop has two screens on the stack. The settings stop above goes through the menu
         // instead.
         home.performSegue(segue::toSettingsFromMain);
         auto* settings = home.navigationController() == nullptr
                              ? nullptr
                              : dynamic_cast<SettingsVC*>(home.navigationController()->topViewController());
         if (settings != nullptr) settings->performSegue(segue::toScreenVisibilityOptionsFromSettings);
         return settings != nullptr;
       },
       "Reference Tables"},
      {"session-notes", openSessionNotes, "During"},
      {"journal", openJournal, "Journal"},
      {"encounter-builder", openEncounterBuilder, "Encounter\r\nCreator"},
      {"encounter-summary", openEncounterSummary, "Options"},
      {"map-tiles", openMapTiles, "Scrollable Image Tiles"},
      {"map", openFirstMap, "Re-Black Out"},
      {"new-player", openNewPlayer, "Create a new player by at least having a name"},
      {"new-campaign-review", openNewCampaignReview, "Friday at 7:30 PM", nullptr, 4 * kSettle},
      {"dm-screen", [](MainTableVC& home) { return openMainDMScreen(home) != nullptr; }, "Compendium Cards"},
      {"dm-screen-campaign",
       [](MainTableVC& home) {
         CampaignMenuVC* hub = openFirstHub(home);
         if (hub != nullptr) hub->performSegue(segue::toScreenFromCampaignMenu);
         // The screen of a campaign opens on top of the hub, so the check asks for the topmost
         // controller. If the hub did not open, no segue was performed and the cast gives null.
         return topDMScreen(home) != nullptr;
       },
       "Compendium Cards"},
      {"dm-screen-search", [](MainTableVC& home) { return searchDMScreen(home, "jump"); }, "Long Jump"},
      {"dm-screen-folder", openDMScreenFolder, "Edit Tiles"},
      // Only the folder's editor names each tile's kind under it.
      {"dm-screen-folder-edit", openDMScreenFolder, "App Location Tile", "Edit Tiles"},
      // The encounter table grows out of its tile, so it is found and tapped like a user would.
      {"dm-screen-encounter-table", [](MainTableVC& home) { return searchDMScreen(home, "underdark"); },
       "Press the roll button to get a randomly generated result.", "Underdark Encounters"},
      {"dm-screen-reference-table", [](MainTableVC& home) { return openDMScreenEntry(home, "Travel Pace"); },
       "400 ft"},
      {"dm-screen-glossary", [](MainTableVC& home) { return openDMScreenEntry(home, "Resting"); },
       "Short Rest"},
      {"dm-screen-rules-text", [](MainTableVC& home) { return openDMScreenEntry(home, "High Jump"); },
       "From a standstill you reach only half of that height."},
      {"dm-screen-roll-table",
       [](MainTableVC& home) { return openDMScreenEntry(home, "Something Happens!"); }, "A door opens"},
      {"dm-screen-roll-result", rollOnDMScreenTable, "Roll!"},
      {"dm-screen-user-tile", openUserDMScreenTile, "Every player rolls their own dice in the open."},
      // The compendium list in each of its display modes; the filter stop comes last of them and
      // the first undoes it.
      {"compendium", openWholeCompendium, "CREATE NONE"},
      {"compendium-search", [](MainTableVC& home) { return openCompendiumSearching(home, "fireball"); },
       "Fireball"},
      {"compendium-empty", [](MainTableVC& home) { return openCompendiumSearching(home, "qqqzzz"); },
       "Create New Content"},
      {"compendium-folders", openCompendiumFolders, "Equipment"},
      {"compendium-folder", openCompendiumFolders, "Abacus", "Equipment"},
      {"compendium-filter",
       [](MainTableVC& home) {
         CustomCreatorTableVC* list = openCompendium(home);
         if (list != nullptr) {
           list->setViewingFolders(false, false);
           filterCompendiumToSpells(*list, true);
         }
         return list != nullptr;
       },
       "Acid Splash"},
      {"compendium-spell-filter",
       [](MainTableVC& home) { return openKindFilterSheet(home, DnDCompendiumTypes::spells); },
       "Cantrip...9"},
      {"compendium-monster-filter",
       [](MainTableVC& home) { return openKindFilterSheet(home, DnDCompendiumTypes::monsters); },
       "Challenge Rating Sort"},
      {"compendium-tag-picker", [](MainTableVC& home) { return openCompendiumFilterPicker(home, 5); },
       "Deselect All"},
      {"compendium-book-picker", [](MainTableVC& home) { return openCompendiumFilterPicker(home, 4); },
       "Published Books"},
      {"language-creator", [](MainTableVC& home) { return openLanguageCreator(home) != nullptr; },
       "What is the name of this language?"},
      {"language-creator-review",
       [](MainTableVC& home) { return fillLanguageCreator(home, "Deep Gnomish", "review") != nullptr; },
       "Spoken in the tunnels under the mountain, in clicks and whistles.", nullptr, 4 * kSettle},
      {"language-creator-refused-name",
       [](MainTableVC& home) {
         // Lower case and a trailing space are deliberate in this name: it must still be
         // recognized as the built-in Elvish, and so be refused with the message below.
         CustomLanguageCreationVC* creator = fillLanguageCreator(home, "elvish ", "review");
         if (creator != nullptr) creator->validateCreation();
         return creator != nullptr;
       },
       "There seems to be a custom or standard language with this name already. Please change the name to "
       "something unique."},
      {"language-creator-leave",
       [](MainTableVC& home) {
         CustomLanguageCreationVC* creator = fillLanguageCreator(home, "Deep Gnomish", "name");
         // Calls the creator's handler for its back button. The name has been filled in, so
         // leaving brings up the question that the stop waits for.
         if (creator != nullptr) creator->VLOPagesBackPressed();
         return creator != nullptr;
       },
       "Are you sure you want to leave custom language creation?"},
      {"language-creator-reopened", reopenLanguageCreator,
       "Any additional facts you would like to note down here about this language?"},
      {"monster-creator", [](MainTableVC& home) { return openMonsterCreator(home) != nullptr; },
       "What is the name of your new monster?"},
      {"monster-creator-stats",
       [](MainTableVC& home) { return fillMonsterCreator(home, MPages::stats) != nullptr; },
       "What is the monster's stats?", nullptr, 4 * kSettle},
      {"monster-creator-traits",
       [](MainTableVC& home) { return fillMonsterCreator(home, MPages::monsterTraits) != nullptr; },
       "Ash Cloak", nullptr, 4 * kSettle},
      {"monster-creator-actions",
       [](MainTableVC& home) { return fillMonsterCreator(home, MPages::actions) != nullptr; }, "Multiattack",
       nullptr, 4 * kSettle},
      {"monster-creator-action-editor",
       [](MainTableVC& home) {
         NewVLOMonsterCreatorVC* creator = fillMonsterCreator(home, MPages::actions);
         // Entry 1 is the Bite. It has full attack data, so the editor has dice and a bonus to
         // show, which the Multiattack at entry 0 does not.
         if (creator != nullptr) creator->editAction(1, MPages::actions);
         return creator != nullptr;
       },
       "Monster Action", nullptr, 4 * kSettle},
      {"monster-creator-action-dice",
       [](MainTableVC& home) {
         NewVLOMonsterCreatorVC* creator = fillMonsterCreator(home, MPages::actions);
         if (creator == nullptr) return false;
         creator->editAction(1, MPages::actions);
         // The editor's card is searched for in the view of the creator's own navigation
         // controller, since the creator was presented and its views are not below the home
         // screen's. The card is there as soon as editAction returns, without the clock moving on.
         auto* card =
             platform::ui::findSubview<NVLMonsterActionAlert>(*creator->navigationController()->view());
         if (card != nullptr) card->VLESheetUserInteractedWith(0, 0, 7, std::nullopt); // "🎲 Add Dice"
         return card != nullptr;
       },
       "Use the picker to build your dice roll.", nullptr, 4 * kSettle},
      {"monster-creator-picture", showMonsterPicture, "Would you like to add a picture for this new monster?",
       nullptr, 4 * kSettle},
      {"monster-creator-review",
       [](MainTableVC& home) { return fillMonsterCreator(home, MPages::review) != nullptr; }, "CR/Exp Pts.",
       nullptr, 4 * kSettle},
      {"deity-creator",
       [](MainTableVC& home) {
         return openCreatorVia<CustomDeityCreationVC>(home, DnDSegue::toCreateDeityFromCreator) != nullptr;
       },
       "What is the name of this deity?"},
      {"deity-creator-god-of", [](MainTableVC& home) { return fillDeityCreator(home, "godOf") != nullptr; },
       "drowned sailors", nullptr, 4 * kSettle},
      {"deity-creator-review", [](MainTableVC& home) { return fillDeityCreator(home, "review") != nullptr; },
       "goddess of the moon, tides, and drowned sailors, ruler of the gods", nullptr, 4 * kSettle},
      {"deity-creator-template",
       [](MainTableVC& home) {
         auto* creator = openCreatorVia<CustomDeityCreationVC>(home, DnDSegue::toCreateDeityFromCreator);
         // The template is a built-in deity, so the custom flag is false and there is no stored
         // record. The creator is left unfilled before, so what the stop shows comes from the
         // template.
         if (creator != nullptr) creator->applyTemplate(UVLDeity{false, quorin::DnDDeity::athena, nullptr});
         return creator != nullptr;
       },
       "Your creation is now using the Athena deity as a template."},
      {"item-creator",
       [](MainTableVC& home) {
         return openCreatorVia<CustomItemCreationVC>(home, DnDSegue::toCreateItemFromCreator) != nullptr;
       },
       "What is the name of your custom item?"},
      {"item-creator-cost", [](MainTableVC& home) { return fillItemCreator(home, "cost") != nullptr; },
       "12 Electrum Piece(s)", nullptr, 4 * kSettle},
      {"item-creator-review", [](MainTableVC& home) { return fillItemCreator(home, "review") != nullptr; },
       "Its flame burns grey and gives no heat.", nullptr, 4 * kSettle},
      {"item-creator-template",
       [](MainTableVC& home) {
         auto* creator = openCreatorVia<CustomItemCreationVC>(home, DnDSegue::toCreateItemFromCreator);
         const auto items = UVLItem::allItems();
         // Needs both a creator and at least one known item. The same two conditions are returned,
         // so an empty list counts as a failed stop and not as an applied template.
         if (creator != nullptr && !items.empty()) creator->applyTemplate(items.front());
         return creator != nullptr && !items.empty();
       },
       "Copied"},
      {"weapon-creator",
       [](MainTableVC& home) {
         return openCreatorVia<CustomWeaponCreationVC>(home, DnDSegue::toCreateWeaponFromCreator) != nullptr;
       },
       "What is the name of your custom weapon?"},
      {"weapon-creator-properties",
       [](MainTableVC& home) { return fillWeaponCreator(home, "properties") != nullptr; }, "\u274C Versatile",
       nullptr, 4 * kSettle},
      {"weapon-creator-to-hit-ability",
       [](MainTableVC& home) { return fillWeaponCreator(home, "toHitAbility") != nullptr; },
       "What ability modifier(s) does this weapon use to-hit?", nullptr, 4 * kSettle},
      {"weapon-creator-review",
       [](MainTableVC& home) { return fillWeaponCreator(home, "review") != nullptr; },
       "Forged in the storm-temple of the northern cliffs.", nullptr, 4 * kSettle},
      {"armor-creator",
       [](MainTableVC& home) {
         return openCreatorVia<CustomArmorCreationVC>(home, DnDSegue::toCreateArmorFromCreator) != nullptr;
       },
       "What is the name of your custom armor?"},
      {"armor-creator-base-ac",
       [](MainTableVC& home) { return fillArmorCreator(home, true, "armorClassBase") != nullptr; },
       "+ DEX Modifier (MAX +2)", nullptr, 4 * kSettle},
      {"armor-creator-bonus-ac",
       [](MainTableVC& home) { return fillArmorCreator(home, false, "armorClassBonus") != nullptr; },
       "What is the bonus armor class of this armor? (ex. the bonus armor class of a shield is +2)", nullptr,
       4 * kSettle},
      {"armor-creator-review",
       [](MainTableVC& home) { return fillArmorCreator(home, true, "review") != nullptr; },
       "Light as silk, cold as a mountain stream.", nullptr, 4 * kSettle},
      {"magic-item-creator",
       [](MainTableVC& home) {
         return openCreatorVia<CustomMagicItemCreationVC>(home, DnDSegue::toCreateMagicItemFromCreator) !=
                nullptr;
       },
       "What is the name of your new magic item?"},
      {"magic-item-creator-base-none",
       [](MainTableVC& home) {
         return fillMagicItemCreator(home, quorin::DnDMagicItemType::weapon, 0, "baseItem") != nullptr;
       },
       "No weapon selected", nullptr, 4 * kSettle},
      {"magic-item-creator-base-one",
       [](MainTableVC& home) {
         return fillMagicItemCreator(home, quorin::DnDMagicItemType::weapon, 1, "baseItem") != nullptr;
       },
       "Base Weapon", nullptr, 4 * kSettle},
      {"magic-item-creator-base-many",
       [](MainTableVC& home) {
         return fillMagicItemCreator(home, quorin::DnDMagicItemType::weapon, 3, "baseItem") != nullptr;
       },
       "3 different weapons", nullptr, 4 * kSettle},
      {"magic-item-creator-base-wondrous",
       [](MainTableVC& home) {
         return fillMagicItemCreator(home, quorin::DnDMagicItemType::magical, 0, "baseItem") != nullptr;
       },
       "Wondrous Item", nullptr, 4 * kSettle},
      {"magic-item-creator-review",
       [](MainTableVC& home) {
         return fillMagicItemCreator(home, quorin::DnDMagicItemType::weapon, 1, "review") != nullptr;
       },
       "The blade glows like a coal when orcs are near.", nullptr, 4 * kSettle},
      {"spell-creator", [](MainTableVC& home) { return openSpellCreator(home) != nullptr; },
       "What is your new spell called?"},
      {"spell-creator-damage",
       [](MainTableVC& home) { return fillSpellCreator(home, 3, "damage") != nullptr; },
       "When cast at slot level 9", nullptr, 4 * kSettle},
      {"spell-creator-caster-picker",
       [](MainTableVC& home) {
         NCustomSpellCreationVC* creator = fillSpellCreator(home, 3, "classesThatKnow");
         // Presses the left button of the page that lists the classes, by the page's index and the
         // button's place. The page has to be filled and turned to first, which fillSpellCreator
         // has done.
         if (creator != nullptr)
           creator->VLOPagesButtonPressed(CustSpPage(CustSpPage::classesThatKnow).index(),
                                          vlo::VLOPageButton::doubleTextLeft);
         return creator != nullptr;
       },
       "Wizard", nullptr, 4 * kSettle},
      {"spell-creator-review-cantrip",
       [](MainTableVC& home) { return fillSpellCreator(home, 0, "review") != nullptr; },
       "CANNOT cast spell as ritual", nullptr, 4 * kSettle},
      {"spell-creator-review-levelled",
       [](MainTableVC& home) { return fillSpellCreator(home, 3, "review") != nullptr; }, "Level 3", nullptr,
       4 * kSettle},
      {"spell-creator-refused",
       [](MainTableVC& home) {
         NCustomSpellCreationVC* creator = fillSpellCreator(home, 3, "review");
         if (creator == nullptr) return false;
         // The spell is of level 3, but its damage is now given for slot 5 alone. Nothing covers
         // the base level, so the check refuses the spell and names that level, the (3) in the
         // message.
         creator->tempDamage = {tourSpellRoll(4, 6, 5, std::nullopt)};
         creator->validateCreation();
         return true;
       },
       "If you are creating a damaging slotted spell, you need to define how much damage your spell does "
       "when cast "
       "at its base level (3).",
       nullptr, 4 * kSettle},
      {"invocation-creator", [](MainTableVC& home) { return openInvocationCreator(home) != nullptr; },
       "What is the name of your eldritch invocation?"},
      {"invocation-creator-review",
       [](MainTableVC& home) { return fillInvocationCreator(home, "review") != nullptr; },
       "Warlock level 5 required", nullptr, 4 * kSettle},
      {"invocation-creator-refused",
       [](MainTableVC& home) {
         CustomEldritchInvocationCreationVC* creator = fillInvocationCreator(home, "review");
         if (creator == nullptr) return false;
         // The description emptied as the user would, its box with it.
         creator->tempContent.clear();
         // The panes are refreshed after the text is cleared and before the check, so that the
         // text box and the value agree when the refusal appears.
         creator->fillPanes();
         creator->validateCreation();
         return true;
       },
       "We need to know what your eldritch invocation does!", nullptr, 4 * kSettle},
      webStop(WebTourStop::web),
      webStop(WebTourStop::newToken),
      webStop(WebTourStop::iconGrid),
      webStop(WebTourStop::tokenDetail),
      webStop(WebTourStop::lineDetail),
      webStop(WebTourStop::relationshipTypes),
      webStop(WebTourStop::deepWeb),
      webStop(WebTourStop::connectionMode),
      // The special-effect creator: the first page of ten common kinds, a refusal, three reviews.
      {"effect-creator-ability-scores",
       [](MainTableVC& home) {
         return openSpecialEffectCreator(home, CFPages::abilityScores,
                                         quorin::DnDSpecialEffectType::flatBonus, "abilityScores") != nullptr;
       },
       "What ability score does this special effect influence?"},
      {"effect-creator-armor-class",
       [](MainTableVC& home) {
         return openSpecialEffectCreator(home, CFPages::armorClass,
                                         quorin::DnDSpecialEffectType::unarmoredDefense, "points") != nullptr;
       },
       "What base value does this special effect start at for your unarmored defense?"},
      {"effect-creator-hitpoints",
       [](MainTableVC& home) {
         return openSpecialEffectCreator(home, CFPages::hitpoints, std::nullopt, "points") != nullptr;
       },
       "What is the base number of hitpoints you get from this special effect?"},
      {"effect-creator-charges",
       [](MainTableVC& home) {
         return openSpecialEffectCreator(home, CFPages::charges, std::nullopt, "points") != nullptr;
       },
       "What is the base number of charges you get from this special effect?"},
      {"effect-creator-skills",
       [](MainTableVC& home) {
         return openSpecialEffectCreator(home, CFPages::skills, quorin::DnDSpecialEffectType::select,
                                         "points") != nullptr;
       },
       "How many skills does this special effect allow you to pick?"},
      {"effect-creator-saving-throws",
       [](MainTableVC& home) {
         return openSpecialEffectCreator(home, CFPages::savingThrows, quorin::DnDSpecialEffectType::flatBonus,
                                         "abilityScores") != nullptr;
       },
       "What saving throw(s) does this special effect influence?"},
      {"effect-creator-speed",
       [](MainTableVC& home) {
         return openSpecialEffectCreator(home, CFPages::speed, quorin::DnDSpecialEffectType::fly,
                                         "speedType") != nullptr;
       },
       "What type of speed special effect are you trying to create?"},
      {"effect-creator-spells",
       [](MainTableVC& home) {
         return openSpecialEffectCreator(home, CFPages::spells, quorin::DnDSpecialEffectType::select,
                                         "points") != nullptr;
       },
       "How many spells does this special effect allow you to pick?"},
      {"effect-creator-languages",
       [](MainTableVC& home) {
         return openSpecialEffectCreator(home, CFPages::languages, std::nullopt, "languages") != nullptr;
       },
       "What languages does this special effect grant you knowledge of?"},
      {"effect-creator-conditions",
       [](MainTableVC& home) {
         return openSpecialEffectCreator(home, CFPages::conditions, quorin::DnDSpecialEffectType::resistance,
                                         "damageTypes") != nullptr;
       },
       "What damage types does this special effect influence?"},
      {"effect-creator-refused",
       [](MainTableVC& home) {
         SpecialEffectsCreationVC* creator =
             openSpecialEffectCreator(home, CFPages::languages, std::nullopt, "review");
         // The creator was opened straight on its review without any language chosen, so saving
         // has to be refused with the request to pick one.
         if (creator != nullptr) creator->validateAndSave();
         return creator != nullptr;
       },
       "Please select a language or two."},
      {"effect-creator-review-hitpoints",
       [](MainTableVC& home) {
         return reviewSpecialEffect(home, CFPages::hitpoints, std::nullopt, [](SpecialEffectValues& values) {
           // A flat 5 points, the character's level and the constitution modifier together, so the
           // review has several parts of a hit point effect to describe.
           values.points = 5;
           values.characterLevel = true;
           values.modifierStats = {quorin::DnDStats::constitution};
         });
       },
       "Effect", nullptr, 4 * kSettle},
      {"effect-creator-review-skills",
       [](MainTableVC& home) {
         return reviewSpecialEffect(
             home, CFPages::skills, quorin::DnDSpecialEffectType::select, [](SpecialEffectValues& values) {
               // Two picks out of a list of three skills. The number of points must not be larger
               // than the list, or the choice could not be made.
               values.points = 2;
               values.proficiencyIndex = 1;
               values.skills = {quorin::DnDSkills::stealth, quorin::DnDSkills::athletics,
                                quorin::DnDSkills::perception};
             });
       },
       "Effect", nullptr, 4 * kSettle},
      {"effect-creator-review-speed",
       [](MainTableVC& home) {
         return reviewSpecialEffect(home, CFPages::speed, quorin::DnDSpecialEffectType::fly,
                                    [](SpecialEffectValues& values) { values.baseSpeed = 30; });
       },
       "Effect", nullptr, 4 * kSettle},
      {"simple-text-creator", [](MainTableVC& home) { return openSimpleTextCreator(home, "name", false); },
       "What do you want the name of this DM tile to be?"},
      {"simple-text-creator-review",
       [](MainTableVC& home) { return openSimpleTextCreator(home, "review", true); },
       "Every player rolls their own dice in the open, and a natural 1 on a saving throw always fails.",
       nullptr, 4 * kSettle},
      {"scrollable-image-creator",
       [](MainTableVC& home) { return openScrollableImageCreator(home, "name", false); },
       "What do you want the name of this DM tile to be?"},
      {"scrollable-image-creator-image",
       [](MainTableVC& home) { return openScrollableImageCreator(home, "imagePicker", true); }, "Camera",
       nullptr, 4 * kSettle},
      {"scrollable-image-creator-review",
       [](MainTableVC& home) { return openScrollableImageCreator(home, "review", true); },
       "The smugglers' boats tie up at the third pier after dark.", nullptr, 4 * kSettle},
      {"glossary-dropdown-creator-entries",
       [](MainTableVC& home) { return openGlossaryDropdownCreator(home, "entries", true); },
       "What entries would you like to be in your dropdown?", nullptr, 4 * kSettle},
      {"glossary-dropdown-creator-review",
       [](MainTableVC& home) { return openGlossaryDropdownCreator(home, "review", true); },
       "Fire damage you take is halved until you dry off by a fire.", nullptr, 4 * kSettle},
      {"pdf-location-creator", [](MainTableVC& home) { return openPDFLocationCreator(home, "name", false); },
       "What do you want the name of this DM tile to be?"},
      {"pdf-location-creator-review",
       [](MainTableVC& home) { return openPDFLocationCreator(home, "review", true); },
       "✅ Location selected\r\nPage 3", nullptr, 4 * kSettle},
      {"library", openLibrary, "Atlas of the Marches"},
      {"library-viewer", openLibraryViewerPagePicker, "Select a page to jump to."},
      {"library-viewer-tile-place", openLibraryViewerAtTilePlace,
       "The dragon's lair is marked in red; the party enters by the river cave.", nullptr, 2 * kSettle},
      {"quick-roll", openQuickRolls, "Press '+' to build a roll"},
      {"quick-roll-result", rollQuickRoll, "Reroll"},
      {"import-menu", openImportMenuWithFiles, "Session notes.quorin", nullptr, 4 * kSettle},
      {"import-preview", openImportPreview, "Import Summary", nullptr, 4 * kSettle},
      {"import-preview-kind", openImportPreview, "Frost Lantern", "Spell", 4 * kSettle},
      {"import-all-prompt", openImportPreview,
       "Would you like to import all objects from this batch? New items will be saved, batch items that "
       "match "
       "something that already exist will update/overwrite your local content.",
       "Import All", 4 * kSettle},
      {"import-campaign-update", openCampaignUpdateFile,
       "There is a campaign that already exists with the imported campaign's name. Would you like to update "
       "the "
       "current campaign?"},
      {"import-character-campaigns", openCharacterFile, "What campaign do you want to add this character to?",
       "Yes"},
      {"class-creator",
       [](MainTableVC& home) {
         return openCreatorVia<CustomClassCreationVC>(home, DnDSegue::toCreateClassFromCreator) != nullptr;
       },
       "What is your new class called?"},
      {"class-creator-hit-dice",
       [](MainTableVC& home) { return fillClassCreator(home, "hitDice") != nullptr; },
       "What dice should your class roll when recovering hit points?", nullptr, 4 * kSettle},
      {"class-creator-saving-throws",
       [](MainTableVC& home) { return fillClassCreator(home, "savingThrows") != nullptr; },
       "Is your class proficient when rolling saving throws for any stats?", nullptr, 4 * kSettle},
      {"class-creator-weapon-groups",
       [](MainTableVC& home) { return fillClassCreator(home, "weaponProficiencies") != nullptr; },
       "Martial Melee Weapons", nullptr, 4 * kSettle},
      {"class-creator-spell-table",
       [](MainTableVC& home) { return fillClassCreator(home, "spells") != nullptr; },
       "Prepared - Full Caster", nullptr, 4 * kSettle},
      {"class-creator-features",
       [](MainTableVC& home) { return fillClassCreator(home, "features") != nullptr; },
       "What special features does your class have?", nullptr, 4 * kSettle},
      {"class-creator-review", [](MainTableVC& home) { return fillClassCreator(home, "review") != nullptr; },
       "Carves power into stone and steel.", nullptr, 4 * kSettle},
      {"class-creator-reopened",
       [](MainTableVC& home) { return reopenCreator(home, fillClassCreator(home, "spells") != nullptr); },
       "Prepared - Full Caster", nullptr, 4 * kSettle},
      {"race-creator",
       [](MainTableVC& home) {
         return openCreatorVia<CustomRaceCreationVC>(home, DnDSegue::toCreateRaceFromCreator) != nullptr;
       },
       "What is your new race's name?"},
      {"race-creator-bonuses",
       [](MainTableVC& home) { return fillRaceCreator(home, CustRPage::abilityBonuses) != nullptr; },
       "added ability bonus 1", nullptr, 4 * kSettle},
      {"race-creator-ages",
       [](MainTableVC& home) { return fillRaceCreator(home, CustRPage::ageRange) != nullptr; },
       "young adulthood", nullptr, 4 * kSettle},
      {"race-creator-height",
       [](MainTableVC& home) { return fillRaceCreator(home, CustRPage::heightWeightRange) != nullptr; },
       "weight multiplier", nullptr, 4 * kSettle},
      {"race-creator-names",
       [](MainTableVC& home) { return fillRaceCreator(home, CustRPage::nameGenerators) != nullptr; },
       "♀ female name", nullptr, 4 * kSettle},
      {"race-creator-languages",
       [](MainTableVC& home) {
         CustomRaceCreationVC* creator = fillRaceCreator(home, CustRPage::languages);
         if (creator != nullptr) creator->selectLanguages();
         return creator != nullptr;
       },
       "Create New", nullptr, 4 * kSettle},
      {"race-creator-features",
       [](MainTableVC& home) {
         CustomRaceCreationVC* creator = fillRaceCreator(home, CustRPage::features);
         if (creator != nullptr) creator->selectFeatures();
         return creator != nullptr;
       },
       "Quick Create", nullptr, 4 * kSettle},
      {"race-creator-review",
       [](MainTableVC& home) { return fillRaceCreator(home, CustRPage::review) != nullptr; },
       "Between 18 - 140 yrs old", nullptr, 4 * kSettle},
      {"race-creator-reopened", reopenRaceCreator, "Cliff Strider", nullptr, 4 * kSettle},
      {"background-creator", [](MainTableVC& home) { return openBackgroundCreator(home, "name", false); },
       "What is your new background called?"},
      {"background-creator-characteristics",
       [](MainTableVC& home) { return openBackgroundCreator(home, "personalityTraits", true); },
       "I can tie any knot, and I tell everyone so.", nullptr, 4 * kSettle},
      {"background-creator-free-skills",
       [](MainTableVC& home) { return openBackgroundCreator(home, "freeSkills", true); },
       "What skill proficiencies does your background get automatically?", nullptr, 4 * kSettle},
      {"background-creator-starting-equipment",
       [](MainTableVC& home) { return openBackgroundCreator(home, "startingEquipment", true); },
       "or Starting Gold : 10 gp", nullptr, 4 * kSettle},
      {"background-creator-review",
       [](MainTableVC& home) { return openBackgroundCreator(home, "review", true); },
       "You grew up on the docks of Vell, running errands for smugglers and sailors.", nullptr, 4 * kSettle},
      {"roll-table-creator",
       [](MainTableVC& home) { return openRollTableCreator(home, "name", false, false); },
       "What do you want the name of this DM tile to be?"},
      {"roll-table-creator-options",
       [](MainTableVC& home) { return openRollTableCreator(home, "tableCreation", true, false); },
       "Table Header - 8 total option(s)", nullptr, 4 * kSettle},
      {"roll-table-creator-review",
       [](MainTableVC& home) { return openRollTableCreator(home, "review", true, false); },
       "Ask the barkeep and roll a d8.", nullptr, 4 * kSettle},
      {"roll-table-creator-members",
       [](MainTableVC& home) { return openRollTableCreator(home, "tables", true, true); }, "roll table 2",
       nullptr, 4 * kSettle},
      {"roll-table-creator-combination-review",
       [](MainTableVC& home) { return openRollTableCreator(home, "review", true, true); },
       "This table will roll once on the following tables: Weather, Road Encounters", nullptr, 4 * kSettle},
      {"compendium-group-creator",
       [](MainTableVC& home) { return openCompendiumGroupCreator(home, "name", false); },
       "What do you want the name of this DM tile to be?"},
      {"compendium-group-creator-items",
       [](MainTableVC& home) { return openCompendiumGroupCreator(home, "items", true); },
       "What compendium items would you like to be a part of this group?", nullptr, 4 * kSettle},
      {"compendium-group-creator-review",
       [](MainTableVC& home) { return openCompendiumGroupCreator(home, "review", true); },
       "Everything the party may meet among the barrows after midnight.", nullptr, 4 * kSettle},
      {"information-table-creator",
       [](MainTableVC& home) { return openInformationTableCreator(home, "name", false); },
       "What do you want the name of this DM tile to be?"},
      {"information-table-creator-rows",
       [](MainTableVC& home) { return openInformationTableCreator(home, "tableCreation", true); }, "Row 4",
       nullptr, 4 * kSettle},
      {"information-table-creator-review",
       [](MainTableVC& home) { return openInformationTableCreator(home, "review", true); },
       "Always prepared; they do not count against the spells you prepare.", nullptr, 4 * kSettle},
      {"feature-creator",
       [](MainTableVC& home) { return openFeatureCreatorStop(home, FeatureTourStop::firstPage); },
       "What is the name of this new feature?"},
      {"feature-creator-effect-kinds",
       [](MainTableVC& home) { return openFeatureCreatorStop(home, FeatureTourStop::effectKinds); },
       "What special effects does this feature have?", nullptr, 2 * kSettle},
      {"feature-creator-kind-menu",
       [](MainTableVC& home) { return openFeatureCreatorStop(home, FeatureTourStop::kindMenu); },
       "What kind of special effect would you like to add?", nullptr, 2 * kSettle},
      {"feature-creator-effect-list",
       [](MainTableVC& home) { return openFeatureCreatorStop(home, FeatureTourStop::effectList); },
       "How does this feature influence a character's skills?", nullptr, 2 * kSettle},
      {"feature-creator-review",
       [](MainTableVC& home) { return openFeatureCreatorStop(home, FeatureTourStop::featureReview); },
       "This feature has 5 special effect(s)", nullptr, 4 * kSettle},
      {"feat-creator-review",
       [](MainTableVC& home) { return openFeatureCreatorStop(home, FeatureTourStop::featReview); },
       "This feature has 1 special effect(s)", nullptr, 4 * kSettle},
      {"table-creator-row-by-row",
       [](MainTableVC& home) { return openFeatureCreatorStop(home, FeatureTourStop::tableRowByRow); },
       "Add rows and columns to your table here", nullptr, 2 * kSettle},
      {"table-creator-pasted",
       [](MainTableVC& home) { return openFeatureCreatorStop(home, FeatureTourStop::tablePasted); }, "Row 5",
       nullptr, 2 * kSettle},
      {"character-editor", [](MainTableVC& home) { return openCharacterEditorStop(home, "name", false); },
       "What is this character's name?", nullptr, 4 * kSettle},
      {"character-editor-add-class", openCharacterClassDialogStop, "New Class", nullptr, 4 * kSettle},
      {"character-editor-stats",
       [](MainTableVC& home) { return openCharacterEditorStop(home, "stats", false); },
       "What are your character's stats?", nullptr, 4 * kSettle},
      {"character-editor-spells",
       [](MainTableVC& home) { return openCharacterEditorStop(home, "spells", true); },
       "What spells does this character know?", nullptr, 4 * kSettle},
      {"character-editor-spell-slots",
       [](MainTableVC& home) { return openCharacterEditorStop(home, "spellSlots", true); },
       "What spell slots does this character have?", nullptr, 4 * kSettle},
      {"character-editor-equipment",
       [](MainTableVC& home) { return openCharacterEditorStop(home, "equipment", true); },
       "What equipment does this character have?", nullptr, 4 * kSettle},
      {"character-editor-actions",
       [](MainTableVC& home) { return openCharacterEditorStop(home, "characterActions", true); },
       "Does this character have any specific actions?", nullptr, 4 * kSettle},
      {"character-editor-portrait",
       [](MainTableVC& home) { return openCharacterEditorStop(home, "image", true); },
       "Do you have a picture of this character?", nullptr, 4 * kSettle},
      {"character-editor-review",
       [](MainTableVC& home) { return openCharacterEditorStop(home, "review", true); }, "Race/Subrace",
       nullptr, 4 * kSettle},
      {"character-editor-edit-menu", openCharacterEditMenuStop, "What would you like to edit?", nullptr,
       4 * kSettle},
      {"character-editor-edited",
       [](MainTableVC& home) { return openCharacterEditorStop(home, "name", true); },
       "What is this character's name?", nullptr, 4 * kSettle},
      {"selection-group-creator",
       [](MainTableVC& home) {
         return openCreatorVia<CustomFeatureGroupCreationVC>(
                    home, DnDSegue::toCreateSelectionGroupFromCreator) != nullptr;
       },
       "What is the name of your selection group?"},
      {"selection-group-creator-group-type",
       [](MainTableVC& home) {
         auto* creator = fillSelectionGroupCreator(home, "groupType");
         // Opens the choice of types on a group that already has one, so the list appears with
         // languages as the present type.
         if (creator != nullptr) creator->chooseGroupType();
         return creator != nullptr;
       },
       "Tool Proficiency", nullptr, 4 * kSettle},
      {"selection-group-creator-options",
       [](MainTableVC& home) { return fillSelectionGroupCreator(home, "groupSelection") != nullptr; },
       "Undercommon", nullptr, 4 * kSettle},
      {"selection-group-creator-option-card",
       [](MainTableVC& home) {
         auto* creator = fillSelectionGroupCreator(home, "groupSelection");
         if (creator == nullptr) return false;
         // Looks for the first home-made option and not for a fixed position, since the order of
         // the languages in the group is not settled here. Without one the stop fails before an
         // index is worked out from end().
         const auto homeMade = std::ranges::find_if(
             creator->tempGroupItems, [](const VLFeatureGroupItem& option) { return option.isCustom(); });
         if (homeMade == creator->tempGroupItems.end()) return false;
         creator->showOption(static_cast<std::size_t>(homeMade - creator->tempGroupItems.begin()));
         return true;
       },
       "Edit", nullptr, 4 * kSettle},
      {"selection-group-creator-review",
       [](MainTableVC& home) { return fillSelectionGroupCreator(home, "review") != nullptr; },
       "Learned from the traders who walk the tunnels.", nullptr, 4 * kSettle},
      {"subrace-creator", [](MainTableVC& home) { return openSubraceCreator(home, "name", false); },
       "What is your new subrace's name?"},
      {"subrace-creator-parent-race",
       [](MainTableVC& home) { return openSubraceCreator(home, "ofRace", true); },
       "What race is your subrace associated with?", nullptr, 4 * kSettle},
      {"subrace-creator-free-skills",
       [](MainTableVC& home) { return openSubraceCreator(home, "freeSkills", true); },
       "What skill proficiencies does your subrace get automatically?", nullptr, 4 * kSettle},
      {"subrace-creator-review", [](MainTableVC& home) { return openSubraceCreator(home, "review", true); },
       "Elves of the salt marshes, who pole their reed boats through fog no one else can see in.", nullptr,
       4 * kSettle},
      {"subclass-creator", [](MainTableVC& home) { return openSubclassCreator(home, "name", false); },
       "What is your new subclass called?"},
      {"subclass-creator-parent-class",
       [](MainTableVC& home) { return openSubclassCreator(home, "ofClass", true); },
       "What class is this subclass associated with?", nullptr, 4 * kSettle},
      {"subclass-creator-features",
       [](MainTableVC& home) { return openSubclassCreator(home, "features", true); },
       "What special features does your subclass have?", nullptr, 4 * kSettle},
      {"subclass-creator-spell-list",
       [](MainTableVC& home) { return openSubclassCreator(home, "customSpellList", true); },
       "What spells can this subclass cast?", nullptr, 4 * kSettle},
      {"subclass-creator-review", [](MainTableVC& home) { return openSubclassCreator(home, "review", true); },
       "Druids who tend the burned forests and carry the first seeds back into them.", nullptr, 4 * kSettle},
      {"subclass-creator-from-class", openSubclassCreatorFromClass, "Runesmith", nullptr, 4 * kSettle},
      {"subclass-creator-reopened",
       [](MainTableVC& home) { return reopenCreator(home, openSubclassCreator(home, "spells", true)); },
       "Does your subclass have the ability to cast spells?", nullptr, 4 * kSettle},
      {"information-table-creator-pasted", openPastedInformationTable, "(4) New Rows", nullptr, 4 * kSettle},
      {"import-progress", openImportProgress, "Importing!", nullptr, 3.0},
      {"import-result-failures", openImportResultWithFailures,
       "1 of 4 records were not imported:\r\n\r\n❌ Elvish (Language): a built-in Language has this name",
       nullptr, 8 * kSettle},
      // The special-effect creator's pickers and a free feature chosen for its card.
      {"effect-creator-language-picker",
       [](MainTableVC& home) {
         SpecialEffectsCreationVC* creator =
             openSpecialEffectCreator(home, CFPages::languages, std::nullopt, "languages");
         // Opens the picker over the page that would show its result. With no languages chosen
         // before, the picker starts without a selection.
         if (creator != nullptr) creator->selectLanguages();
         return creator != nullptr;
       },
       "Common", nullptr, 4 * kSettle},
      {"effect-creator-spell-levels",
       [](MainTableVC& home) {
         SpecialEffectsCreationVC* creator = openSpecialEffectCreator(
             home, CFPages::spells, quorin::DnDSpecialEffectType::select, "spellList");
         if (creator == nullptr) return false;
         // Cantrips and level 3 are set before the picker opens, so it has chosen entries to show
         // and not just an empty list.
         creator->values.spellLevels = {0, 3};
         creator->selectSpellLevels();
         return true;
       },
       "What spell levels can you choose from?", nullptr, 4 * kSettle},
      {"effect-creator-free-feature",
       [](MainTableVC& home) {
         SpecialEffectsCreationVC* creator =
             openSpecialEffectCreator(home, CFPages::features, std::nullopt, "features");
         if (creator == nullptr) return false;
         // The last condition is what stops the search: once a feat is in place, no later one
         // replaces it, so the first feat of the list is used.
         for (const auto& feature : UVLFeatureContainer::allFeatures(true))
           if (feature && feature->type == quorin::DnDFeatureType::feat && !creator->values.freeFeature)
             creator->values.freeFeature = feature;
         creator->fillPanes();
         // Returns whether a feat was found at all. Without one the page would open with nothing
         // chosen and the card would be missing.
         return creator->values.freeFeature != nullptr;
       },
       "Feat", nullptr, 4 * kSettle},
      {"magic-item-creator-child-feature",
       [](MainTableVC& home) {
         auto* creator = fillMagicItemCreator(home, quorin::DnDMagicItemType::weapon, 1, "properties");
         // Opens the feature creator from the item's properties page as a child of it. The stop
         // after this one shows the other end of that trip, with the finished feature handed back.
         if (creator != nullptr) creator->performDeclaredSegue(DnDSegue::toCreateFeatureFromCreateMagicItem);
         return creator != nullptr;
       },
       "What is the name of this new feature?", nullptr, 4 * kSettle},
      {"magic-item-creator-child-property",
       [](MainTableVC& home) { return magicItemWithHomeMadeProperty(home) != nullptr; }, "Moonlit Edge",
       nullptr, 4 * kSettle},
      {"monster-creator-movement",
       [](MainTableVC& home) { return fillMonsterCreator(home, MPages::movement) != nullptr; }, "80 FT.",
       nullptr, 4 * kSettle},
      {"monster-creator-skills-select",
       [](MainTableVC& home) {
         NewVLOMonsterCreatorVC* creator = fillMonsterCreator(home, MPages::skills);
         // Presses the right-hand button of the skills page, found through the page's own index.
         // The numbering of the pages may change without breaking this, as long as the page still
         // has two buttons.
         if (creator != nullptr)
           creator->VLOPagesButtonPressed(MPages(MPages::skills).index(),
                                          vlo::VLOPageButton::doubleTextRight);
         return creator != nullptr;
       },
       "What skills do you want to select?", nullptr, 4 * kSettle},
      {"character-editor-add-class-typing", openCharacterClassDialogTypingStop, "New Class", nullptr,
       4 * kSettle},
      // The special-effect creator's note, an ability's multiplier prompt and named spell rows; the
      // feature creator's spell templates.
      {"effect-creator-special-circumstances-note",
       [](MainTableVC& home) {
         SpecialEffectsCreationVC* creator = openSpecialEffectCreator(
             home, CFPages::speed, quorin::DnDSpecialEffectType::fly, "specialCircumstances");
         if (creator == nullptr) return false;
         creator->values.hasSpecialCircumstances = true;
         creator->values.specialCircumstancesNote = "Only while in dim light or darkness.";
         // The flag and the note are set after the creator was opened, so the panes are filled
         // again before the note's editor comes up with the text.
         creator->fillPanes();
         creator->editSpecialCircumstancesNote();
         return true;
       },
       "What notes would you like to associate with this special effect?", nullptr, 4 * kSettle},
      {"effect-creator-ability-multiplier",
       [](MainTableVC& home) {
         SpecialEffectsCreationVC* creator =
             openSpecialEffectCreator(home, CFPages::hitpoints, std::nullopt, "statsMultipliersList");
         if (creator == nullptr || creator->vloPages == nullptr) return false;
         // The list on this page has something to multiply only when an ability is chosen, so
         // constitution is set and the panes filled again before the list is looked for.
         creator->values.modifierStats = {quorin::DnDStats::constitution};
         creator->fillPanes();
         // The page is found by its key and the list inside it by its type. An unknown key gives
         // no index, and then neither the page nor the list is touched and the stop fails.
         const auto index = creator->pageIndex("statsMultipliersList");
         vlo::VLOPage* page = index ? creator->vloPages->getPageAt(*index) : nullptr;
         auto* list = page != nullptr ? platform::ui::findSubview<vlo::VLOListPane>(*page) : nullptr;
         if (list == nullptr) return false;
         // The row is the ability's own index, so this presses the line for constitution, and the
         // prompt that opens asks for the "Constitution multiplier".
         creator->VLOListPanePressedFor(*list, quorin::DnDStats(quorin::DnDStats::constitution).index());
         return true;
       },
       "What is your Constitution multiplier? (closest 0.25X)", nullptr, 4 * kSettle},
      {"effect-creator-spell-rows",
       [](MainTableVC& home) {
         SpecialEffectsCreationVC* creator = openSpecialEffectCreator(
             home, CFPages::spells, quorin::DnDSpecialEffectType::select, "customSpellList");
         if (creator == nullptr) return false;
         creator->values.isCreatingCustomSpellList = true;
         creator->values.customSpells = {UVLSpell{false, quorin::DnDSpells::fireBolt, nullptr},
                                         UVLSpell{false, quorin::DnDSpells::fireball, nullptr}};
         creator->fillPanes();
         // The page shows its spell rows only for a custom spell list, and the flag for that was
         // set after the creator was opened. Visibility is therefore worked out again, and the
         // page is turned to a second time.
         creator->updateVisibility();
         creator->goToPage("customSpellList");
         return true;
       },
       "Evocation - Level 3", nullptr, 4 * kSettle},
      {"feature-creator-spell-template-menu",
       [](MainTableVC& home) { return openFeatureCreatorStop(home, FeatureTourStop::spellTemplateMenu); },
       "What spell special effect template would you like to create?", nullptr, 4 * kSettle},
      {"feature-creator-spell-template-applied",
       [](MainTableVC& home) { return openFeatureCreatorStop(home, FeatureTourStop::spellTemplateApplied); },
       "You have replaced your spell list with the Cleric Template (pick 2 at levels 1, 3, 5, 7, 9).",
       nullptr, 4 * kSettle},
      {"import-reading", openImportReading, "Reading 1 of 2...", nullptr, 3.0},
      {"export-share-dialog", openExportShareDialog, "Tavern Rumours", nullptr, kSettle,
       exportShareDialogPicture},
      // The keyboard's ring, on a screen of each kind.
      {"focus-button", [](MainTableVC&) { return true; }, "The Sunless Road", nullptr, kSettle, nullptr,
       focusFirstControl},
      {"focus-list-row", openWholeCompendium, "CREATE NONE", nullptr, kSettle, nullptr, focusListRow},
      {"focus-alert-button", [](MainTableVC&) { return true; }, "Where would you like to go?", nullptr,
       kSettle, nullptr, focusIntoAlert},
      {"focus-form-field", [](MainTableVC& home) { return press(home.addButton); },
       "What is the name of your campaign?", "📚 Campaign", kSettle, nullptr, focusFormField},
      // No screen opens the roll-table editor yet; it is shown over the home screen. It stays open,
      // so it comes last.
      {"roll-table-editor", openRollTableEditor, "Table Header - 20 total option(s)"},
  };
  return list;
}

// Runs all stops for one look in a newly launched application and adds the outcome to the shared
// report. A stop that fails is noted with its reason and the next one is tried, so one broken
// screen does not hide the state of the others.
void visit(const std::string& prefix, const std::optional<std::filesystem::path>& pictures, bool readAloud,
           TourReport& report) {
  // The objects are destroyed in the reverse order of these lines, so the clock and the delegate
  // outlive the application that uses them.
  platform::ui::input::VirtualTime clock;
  AppDelegate delegate(mainStoryboard());
  platform::ui::Application application(delegate);
  (void)application.launch();
  clock.advance(kSettle);
  platform::ui::Window* window = delegate.window();
  // The home screen is the starting point of each stop, so without it the look ends here with a
  // single entry in the report instead of one for each stop.
  MainTableVC* home = window ? homeOf(*window) : nullptr;
  if (!home) {
    report.unreachable.push_back(prefix + "home: the program shows no home screen");
    return;
  }
  // Painting every frame of virtual time costs seconds per stop; the window is drawn only for the
  // pictures.
  window->nativeWindow().setUpdatesEnabled(false);
  for (const Stop& stop : stops()) {
    const std::string name = prefix + stop.name;
    // The clearing goes from the top down: alerts, then the focus ring, then a presented sheet,
    // then the screens on the stack. A stop can therefore leave its screens open and does not need
    // to clean up, apart from what it wrote to the store.
    closeAlerts(*window, clock);
    // The ring a stop's keys left goes before the next stop, as a click puts it away.
    for (platform::ui::FocusRing* ring : platform::ui::subviewsOf<platform::ui::FocusRing>(*window))
      ring->setHidden(true);
    // A sheet a stop presented goes before the next stop.
    if (auto* navigation = home->navigationController(); navigation && navigation->presentedViewController())
      navigation->dismiss(false);
    if (auto* navigation = home->navigationController()) navigation->popToRootViewController(false);
    window->layoutIfNeeded();
    // A stop that could not be reached may still have opened some screens on its way. They are
    // cleared by the steps above at the start of the next stop.
    if (!stop.reach(*home)) {
      report.unreachable.push_back(name + ": nothing leads there");
      continue;
    }
    // Moves the virtual clock, so animations and timers of this length finish without real
    // waiting. The stop's own settling time applies here, before the tap; after the tap the usual
    // time is given.
    clock.advance(stop.settle);
    window->layoutIfNeeded();
    if (stop.thenTap != nullptr) {
      // Searches the whole window and not just the top screen, as the text may be in an alert or a
      // presented sheet. It is searched for after the layout, when the views have their places and
      // can be hit by a tap.
      View* next = platform::ui::input::findViewWithText(*window, stop.thenTap);
      if (next == nullptr) {
        report.unreachable.push_back(name + ": \"" + stop.thenTap + "\" is not there to tap");
        continue;
      }
      platform::ui::input::tap(*next);
      clock.advance(kSettle);
      window->layoutIfNeeded();
    }
    if (stop.thenKeys && !stop.thenKeys(*window, clock)) {
      report.unreachable.push_back(name + ": the keys did not bring the focus there");
      continue;
    }
    // The proof that the state is there. It comes after the tap and the keys, and before the
    // picture, so no picture is written for a stop that did not show its text.
    if (!platform::ui::input::findViewWithText(*window, stop.shows)) {
      report.unreachable.push_back(name + ": \"" + stop.shows + "\" is not shown");
      continue;
    }
    // The stop's own picture is asked for only now, when its text was found. A stop that has such
    // a function but gets no image from it counts as unreachable, and does not fall back to the
    // window's picture.
    const std::optional<QImage> own = stop.picture ? stop.picture() : std::nullopt;
    if (stop.picture && !own) {
      report.unreachable.push_back(name + ": what it pictures was not shown");
      continue;
    }
    // From here on the stop counts as visited. Problems found by the accessibility check go into a
    // list of their own and do not take the stop out of this one, so a stop can appear in both.
    report.visited.push_back(name);
    if (readAloud)
      for (const std::string& offender : platform::ui::testing::auditAccessibility(*window))
        report.unreadable.push_back(name + ": " + offender);
    if (pictures) {
      // Either the stop's own image or a fresh drawing of the window, saved under the look and the
      // stop's name. The folder must already exist, and runTour creates it before the first look.
      const QImage picture = own ? *own : window->renderedImage();
      picture.save(QString::fromStdString((*pictures / (name + ".png")).string()));
    }
  }
  // The loop closes alerts only at the start of a stop, so the alert of the last stop is still
  // open here. It is closed while the window and the clock still exist.
  closeAlerts(*window, clock);
}

} // namespace

// Fills the store with what the stops expect to find. It inserts without asking what is there, so
// a second call on the same store adds the records again. The stops use the first campaign and its
// first session, so most of the material goes there.
void seedTourFixture() {
  auto& context = CoreDataStack::persistentContainer().viewContext();
  struct CampaignRow {
    const char* name;
    const char* type;
    const char* ownAdventure;
    std::int16_t color1;
    std::int16_t color2;
  };
  // The first row has an adventure of its own and its own colors, the other two use known
  // adventures. Its name is the text that the home stop looks for, and the number of rows decides
  // where the row to add a campaign lies.
  const std::vector<CampaignRow> campaigns{{"The Sunless Road", "Custom", "Lanterns of Vell", 2, 5},
                                           {"Barovia Nights", "curseOfStrahd", "", 0, 0},
                                           {"Phandalin Friends", "lostMineOfPhandelver", "", 0, 0}};
  for (const CampaignRow& row : campaigns) {
    auto* campaign = context.insert<Campaign>();
    platform::foundation::checkSucceeded(campaign->setUserDefinedName(std::string(row.name)),
                                         "a tour fixture");
    platform::foundation::checkSucceeded(campaign->setCampaignType(std::string(row.type)), "a tour fixture");
    platform::foundation::checkSucceeded(campaign->setCustomCampaignName(std::string(row.ownAdventure)),
                                         "a tour fixture");
    platform::foundation::checkSucceeded(campaign->setColor1Index(row.color1), "a tour fixture");
    platform::foundation::checkSucceeded(campaign->setColor2Index(row.color2), "a tour fixture");
    // Two sessions for each campaign, numbered from 1. The code further down takes the first
    // session of each campaign without asking whether there is one, so this loop must give each at
    // least one.
    for (std::int16_t number = 1; number <= 2; ++number) {
      auto* session = context.insert<Session>();
      platform::foundation::checkSucceeded(session->setName("Session " + std::to_string(number)),
                                           "a tour fixture");
      platform::foundation::checkSucceeded(session->setNum(number), "a tour fixture");
      platform::foundation::checkSucceeded(session->setCampaign(campaign), "a tour fixture");
    }
  }
  // Reads the campaigns back through the same calls that the program uses, so the combat and the
  // character go to whatever the program itself treats as the first campaign and first session.
  // Nothing has been saved yet, so these reads depend on the new records being visible in the
  // context.
  if (const auto campaigns = CoreDataManager::fetchCampaigns(); !campaigns.empty())
    if (const auto sessions = CoreDataManager::getSessions(*campaigns.front()); !sessions.empty()) {
      seedCombat(*sessions.front());
      seedPartyCharacter(*campaigns.front(), *sessions.front());
    }
  for (const char* name : {"Ember Ward", "Tidecaller's Boon"}) {
    auto* feature = context.insert<CustomPFeature>();
    platform::foundation::checkSucceeded(feature->setName(std::string(name)), "a tour fixture");
  }
  // Each campaign's first session has an encounter of four goblins and notes; the campaign a note.
  for (Campaign* campaign : CoreDataManager::fetchCampaigns()) {
    // Relies on the sessions inserted above. The note goes into the part written during play,
    // which is the one that the session notes stop opens.
    Session* first = CoreDataManager::getSessions(*campaign).front();
    platform::foundation::checkSucceeded(
        first->setDuringNote(std::string("The goblins ambushed the wagon at the ford.")), "a tour fixture");
    auto* encounter = context.insert<CustomPEncounter>();
    platform::foundation::checkSucceeded(encounter->setName(std::string("Ford Ambush")), "a tour fixture");
    // The encounter is linked to the campaign and also added to its first session. The session
    // screen's list, from which the summary stop takes its encounter, needs the second link.
    platform::foundation::checkSucceeded(encounter->setCampaign(campaign), "a tour fixture");
    platform::foundation::checkSucceeded(first->addToEncounters(encounter), "a tour fixture");
    const auto goblins =
        std::make_shared<UVLMonster>(UVLMonster{.isCustom = false,
                                                .monster = quorin::DnDMonster(quorin::DnDMonster::goblin),
                                                .customMonster = nullptr});
    // One participant stands for all four goblins: the count is 4 and the group flag is set, and
    // the name repeats the number for the reader. The function returns stored rows, which still
    // have to be attached to the encounter one by one.
    for (CDInitiativeParticipant* row : createEncounterParticipants(
             {{.name = "(4) Goblin", .monster = goblins, .count = 4, .isGrouped = true}}))
      platform::foundation::checkSucceeded(encounter->addToParticipants(row), "a tour fixture");
    auto* note = context.insert<VLCDNote>();
    platform::foundation::checkSucceeded(note->setTitle(std::string("Lanterns")), "a tour fixture");
    platform::foundation::checkSucceeded(note->setContent(std::string("Who lights the lanterns of Vell?")),
                                         "a tour fixture");
    platform::foundation::checkSucceeded(note->setColor(4), "a tour fixture");
    platform::foundation::checkSucceeded(campaign->addToNotes(note), "a tour fixture");
  }
  // The first campaign has a map: a river crossing drawn on parchment.
  QImage parchment(480, 320, QImage::Format_ARGB32);
  // Filled before the painter starts, as a new image has no defined content. The thick blue line
  // is the river and the thinner brown one the road that crosses it.
  parchment.fill(QColor(226, 208, 160));
  QPainter painter(&parchment);
  painter.setPen(QPen(QColor(70, 120, 170), 28));
  painter.drawLine(0, 80, 480, 240);
  painter.setPen(QPen(QColor(120, 90, 50), 10));
  painter.drawLine(200, 320, 260, 0);
  // Ends the drawing before the image is turned into PNG data below, so all strokes are in it and
  // the painter no longer holds on to it.
  painter.end();
  auto* crossing = context.insert<CDMSScrollableImage>();
  platform::foundation::checkSucceeded(crossing->setName(std::string("Ford Crossing")), "a tour fixture");
  platform::foundation::checkSucceeded(
      crossing->setImageDescription(std::string("Where the road meets the river.")), "a tour fixture");
  // The encoding can fail, and then the map is stored without a picture instead of stopping the
  // fixture.
  if (const auto data = platform::graphics::Image(parchment).pngData())
    platform::foundation::checkSucceeded(crossing->setImageData(*data), "a tour fixture");
  auto* map = context.insert<CampaignMap>();
  // The map is a record of its own that points to the picture tile as its parent and to the
  // campaign it belongs to. The stop for the map finds it through the session's list of maps.
  platform::foundation::checkSucceeded(map->setParent(crossing), "a tour fixture");
  platform::foundation::checkSucceeded(map->setCampaign(CoreDataManager::fetchCampaigns().front()),
                                       "a tour fixture");
  // One save for everything inserted above, including what seedCombat and seedPartyCharacter
  // added. The other three fixtures are seeded after it, so they start from a store that already
  // has the campaigns.
  CoreDataStack::saveContext();
  seedCreationTourFixture();
  seedWebTourFixture();
  seedLibraryTourFixture();
}

namespace {

// The devices in the order the tour takes them. runTour and tourLooks both go through this list,
// so a new entry adds its looks to both without further changes.
const std::vector<TourDevice>& tourDevices() {
  static const std::vector<TourDevice> devices{{"phone", platform::ui::Device::phone},
                                               {"tablet", platform::ui::Device::tablet}};
  return devices;
}

// The styles that each device is shown in. Together with the two devices they make four looks, and
// an entry more here would make six.
const std::vector<TourAppearance>& tourAppearances() {
  static const std::vector<TourAppearance> appearances{{"light", platform::ui::InterfaceStyle::light},
                                                       {"dark", platform::ui::InterfaceStyle::dark}};
  return appearances;
}

// The one place where a look's name is put together, as in phone-dark. runTour compares it with
// the look asked for, and visit gets it with another hyphen as the prefix of its stop names.
std::string lookName(const TourDevice& device, const TourAppearance& appearance) {
  return std::string(device.name) + "-" + appearance.name;
}

} // namespace

// Gives the names that runTour accepts as its look: phone-light, phone-dark, tablet-light and
// tablet-dark, in the order in which a full tour takes them.
std::vector<std::string> tourLooks() {
  std::vector<std::string> looks;
  for (const TourDevice& device : tourDevices())
    for (const TourAppearance& appearance : tourAppearances())
      looks.push_back(lookName(device, appearance));
  return looks;
}

// Without a look it runs all of them, and with one it runs just that look. A name that matches
// none runs nothing and gives back an empty report, so a caller should take the name from
// tourLooks. The looks share one report, where the prefix of each entry tells them apart.
TourReport runTour(const std::optional<std::filesystem::path>& pictures,
                   const std::optional<std::string>& look, bool readAloud) {
  // Creates the folder and any missing folders above it, and accepts one that is already there.
  // Without pictures no folder is made.
  if (pictures) std::filesystem::create_directories(*pictures);
  // Seeded once, before the loop and also when a single look is asked for. The looks therefore
  // share one store, and what an earlier look added to it is still there for the next.
  seedTourFixture();
  TourReport report;
  for (const TourDevice& device : tourDevices()) {
    for (const TourAppearance& appearance : tourAppearances()) {
      const std::string name = lookName(device, appearance);
      if (look && *look != name) continue;
      // The device and the style are put in place before visit launches the application, so the
      // screens are built for them from the start. Both objects end with this pass of the loop,
      // after visit has closed the application down, so one look's settings do not reach into the
      // next.
      platform::ui::ScopedDevice scopedDevice(device.make());
      platform::ui::ScopedInterfaceStyle style(appearance.style);
      visit(name + "-", pictures, readAloud, report);
    }
  }
  return report;
}

} // namespace velmora
