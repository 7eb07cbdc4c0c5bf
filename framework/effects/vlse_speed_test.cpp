/*
 * Tests for the speed effects: how they are stored, worded, classified, validated and compared.
 * Most tests run a table of named cases through one method and compare complete strings or
 * results, so a change of wording in the implementation has to be made here as well. Effects come
 * from the factories where these can express the case, and from direct field assignment where a
 * factory would drop a zero or could not combine a number with a same-as kind.
 */
#include "framework/effects/vlse_speed.h"

#include "platform/foundation/log.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace quorin {
namespace {

using Speed = std::shared_ptr<VLSESpeed>;
using Kind = DnDSpecialEffectType;

// A separate copy of the implementation's text, so an accidental edit there makes the tests fail.
constexpr std::string_view kSpeedCircumstances =
    " (if special circumstances specified in the feature description are met)";

// Builds an effect of a kind and lets the callback assign its fields directly. This reaches states
// the factories never produce, such as a stored 0, a number next to a same-as kind, or a number on
// a kind that is not a speed.
Speed withFields(Kind kind, const std::function<void(VLSESpeed&)>& setUp) {
  auto made = std::make_shared<VLSESpeed>(kind);
  setUp(*made);
  return made;
}

// Shortens the five-argument constructor to what the cases vary; circumstances stay off and the
// note stays empty.
Speed sameAs(Kind kind, Kind other, std::optional<std::int64_t> level = std::nullopt) {
  return std::make_shared<VLSESpeed>(kind, other, level, false, std::nullopt);
}

// Checks fields rather than texts, because the readable text of a base with a dropped bonus would
// look the same if the 0 had been kept.
TEST(VLSESpeedTest, InitialisersStoreZeroAsNone) {
  const Speed swim = VLSESpeed::swim(0, 5, std::nullopt, false, std::nullopt);
  EXPECT_EQ(swim->type, Kind::swim);
  EXPECT_EQ(swim->i1, std::nullopt);
  EXPECT_EQ(swim->i2, 5);
  EXPECT_EQ(swim->s1, std::nullopt);

  // The same-as constructor has to leave both numbers empty, as a number left behind would take
  // precedence in the condensed text.
  const Speed hover = sameAs(Kind::hover, Kind::speed, 4);
  EXPECT_EQ(hover->s1, Kind::speed);
  EXPECT_EQ(hover->i1, std::nullopt);
  EXPECT_EQ(hover->i2, std::nullopt);
  EXPECT_EQ(hover->level, 4);

  // The mirror of the swim case: here the bonus is the 0 that must vanish while the base stays. It
  // also carries the flag and the note through the shared helper.
  const Speed climb = VLSESpeed::climb(30, 0, 2, true, "on walls");
  EXPECT_EQ(climb->type, Kind::climb);
  EXPECT_EQ(climb->i1, 30);
  EXPECT_EQ(climb->i2, std::nullopt);
  EXPECT_TRUE(climb->hasSpecialCircumstances);
  EXPECT_EQ(climb->specialCircumstancesNote, "on walls");

  // Covers the four factories not used above, since each passes its own kind and a mix-up would
  // otherwise compile unnoticed.
  const std::vector<std::pair<Speed, Kind>> kinds{
      {VLSESpeed::speed(30, std::nullopt, std::nullopt, false, std::nullopt), Kind::speed},
      {VLSESpeed::fly(30, std::nullopt, std::nullopt, false, std::nullopt), Kind::fly},
      {VLSESpeed::burrow(30, std::nullopt, std::nullopt, false, std::nullopt), Kind::burrow},
      {VLSESpeed::hover(30, std::nullopt, std::nullopt, false, std::nullopt), Kind::hover},
  };
  // The streamed raw value names the kind in a failure message, as the pairs have no label of
  // their own.
  for (const auto& [effect, kind] : kinds)
    EXPECT_EQ(effect->type, kind) << kind.rawValue();
}

// Covers each branch of the readable text: base, bonus, penalty, same-as and the error messages,
// with and without level and circumstances.
TEST(VLSESpeedTest, ReadableTexts) {
  struct TextCase {
    std::string what;
    Speed effect;
    std::string text;
  };
  // The last case uses the smallest 64-bit integer, which has no positive counterpart, so wording
  // that negated the number first would overflow.
  const std::vector<TextCase> cases{
      {"walking base", VLSESpeed::speed(30, std::nullopt, std::nullopt, false, std::nullopt),
       "This special effect gives a base walking speed of 30 ft."},
      {"swimming bonus", VLSESpeed::swim(0, 5, std::nullopt, false, std::nullopt),
       "This special effect applies a +5 ft. swimming speed bonus"},
      {"swimming penalty", VLSESpeed::swim(std::nullopt, -10, std::nullopt, false, std::nullopt),
       "This special effect applies a -10 ft. swimming speed penalty"},
      {"walking penalty", VLSESpeed::speed(std::nullopt, -5, std::nullopt, false, std::nullopt),
       "This special effect applies a -5 ft. walking speed penalty"},
      {"burrowing at a level with circumstances", VLSESpeed::burrow(20, std::nullopt, 3, true, std::nullopt),
       "This special effect gives a base burrowing speed of 20 ft. @ level 3" +
           std::string(kSpeedCircumstances)},
      {"flying", VLSESpeed::fly(60, std::nullopt, std::nullopt, false, std::nullopt),
       "This special effect gives a base flying speed of 60 ft."},
      {"climbing bonus", VLSESpeed::climb(std::nullopt, 10, 5, false, std::nullopt),
       "This special effect applies a +10 ft. climbing speed bonus @ level 5"},
      {"hovering", VLSESpeed::hover(30, std::nullopt, std::nullopt, false, std::nullopt),
       "This special effect gives a base hovering speed of 30 ft."},
      {"base wins over bonus", VLSESpeed::speed(30, 10, std::nullopt, false, std::nullopt),
       "This special effect gives a base walking speed of 30 ft."},
      {"same as", sameAs(Kind::fly, Kind::speed),
       "This special effect gives you a flying speed equal to your walking speed"},
      {"same-as names of burrow and hover", sameAs(Kind::hover, Kind::burrow, 7),
       "This special effect gives you a hover speed equal to your burrow speed @ level 7"},
      {"same as wins over a base",
       withFields(Kind::climb,
                  [](auto& s) {
                    // Both fields are set to pin the order: the readable text drops the 30 and
                    // speaks only of the walking speed, while the condensed test expects the 30
                    // for the same fields.
                    s.i1 = 30;
                    s.s1 = Kind::speed;
                  }),
       "This special effect gives you a climbing speed equal to your walking speed"},
      {"zero base from a setter",
       withFields(Kind::speed,
                  [](auto& s) {
                    // Assigned directly, because a factory would store this 0 as none and the
                    // bonus of 5 would then be worded. The present base is chosen and rejected,
                    // and the level never reaches the text.
                    s.i1 = 0;
                    s.i2 = 5;
                    s.level = 3;
                  }),
       "❌ Please enter a non-zero value."},
      {"zero bonus from a setter", withFields(Kind::swim, [](auto& s) { s.i2 = 0; }),
       "❌ Please enter a non-zero value."},
      {"nothing set", withFields(Kind::swim, [](auto& s) { s.hasSpecialCircumstances = true; }),
       "❌ Please enter a bonus or base value."},
      {"not a speed kind", withFields(Kind::flatBonus, [](auto& s) { s.i1 = 30; }),
       "❌ Invalid special effect type"},
      {"same as a kind that is not a speed", sameAs(Kind::fly, Kind::toHit), "❌ error"},
      {"not a speed kind, same as a speed", sameAs(Kind::damage, Kind::fly), "❌ error"},
      {"the lowest bonus",
       VLSESpeed::speed(std::nullopt, std::numeric_limits<std::int64_t>::min(), std::nullopt, false,
                        std::nullopt),
       "This special effect applies a -9223372036854775808 ft. walking speed penalty"},
  };
  for (const TextCase& example : cases) {
    // Adds the case's name to a failure; the expectation does not stop the loop, so the remaining
    // cases still run.
    SCOPED_TRACE(example.what);
    EXPECT_EQ(example.effect->readable(), example.text);
  }
}

// Covers the short form, where the level appears only on request, unlike in the readable text.
TEST(VLSESpeedTest, CondensedTexts) {
  struct TextCase {
    std::string what;
    Speed effect;
    bool includeLevel;
    std::string text;
  };
  // Shared by the first two cases so that they differ in nothing but the includeLevel flag.
  const Speed levelledWalk = VLSESpeed::speed(30, std::nullopt, 3, false, std::nullopt);
  // The circumstances case has level 3 but does not ask for it, which shows that the suffix for
  // circumstances does not depend on that flag. The zero case shows that this form prints "FLY 0
  // FT." where the readable one gives a message.
  const std::vector<TextCase> cases{
      {"base", levelledWalk, false, "SPD 30 FT."},
      {"base with its level", levelledWalk, true, "SPD 30 FT. @ level 3"},
      {"bonus", VLSESpeed::swim(std::nullopt, 10, std::nullopt, false, std::nullopt), true, "SWM +10 FT."},
      {"penalty", VLSESpeed::climb(std::nullopt, -5, std::nullopt, false, std::nullopt), false, "CLB -5 FT."},
      {"same as", sameAs(Kind::hover, Kind::speed), false, "HOV = SPD"},
      {"same as burrow", sameAs(Kind::fly, Kind::burrow), false, "FLY = BUR"},
      {"circumstances", VLSESpeed::burrow(20, std::nullopt, 3, true, std::nullopt), false,
       "BUR 20 FT." + std::string(kSpeedCircumstances)},
      {"base wins over same as",
       withFields(Kind::climb,
                  [](auto& s) {
                    // The same fields as in the readable test, with the opposite winner: the base
                    // is printed and the same-as kind left out.
                    s.i1 = 30;
                    s.s1 = Kind::speed;
                  }),
       false, "CLB 30 FT."},
      {"no zero check", withFields(Kind::fly, [](auto& s) { s.i1 = 0; }), false, "FLY 0 FT."},
      {"nothing set", std::make_shared<VLSESpeed>(Kind::fly), true, "❌ error"},
      {"not a speed kind", withFields(Kind::armor, [](auto& s) { s.i1 = 30; }), false, "❌ error"},
      {"same as a kind that is not a speed", sameAs(Kind::fly, Kind::toHit), false, "❌ error"},
  };
  for (const TextCase& example : cases) {
    SCOPED_TRACE(example.what);
    EXPECT_EQ(example.effect->condensed(example.includeLevel), example.text);
  }
}

// Index and name are checked together, since speedType derives its name from the index and the two
// must agree.
TEST(VLSESpeedTest, SpeedTypeByPrecedence) {
  struct TypeCase {
    std::string what;
    Speed effect;
    std::int64_t index;
    std::string name;
  };
  const std::vector<TypeCase> cases{
      {"base", VLSESpeed::speed(30, 10, std::nullopt, false, std::nullopt), 0, "base"},
      {"bonus", VLSESpeed::speed(std::nullopt, 10, std::nullopt, false, std::nullopt), 1, "bonus"},
      {"same as", sameAs(Kind::fly, Kind::speed), 2, "sameAs"},
      {"base and same as",
       withFields(Kind::fly,
                  [](auto& s) {
                    // With a bonus absent, this shows that the base outranks the same-as kind and
                    // not just the bonus.
                    s.i1 = 30;
                    s.s1 = Kind::speed;
                  }),
       0, "base"},
  };
  for (const TypeCase& example : cases) {
    SCOPED_TRACE(example.what);
    // A new capture for each case, so that the check for no output concerns this case alone.
    platform::foundation::LogCapture console;
    EXPECT_EQ(example.effect->speedTypeIndex(), example.index);
    EXPECT_EQ(example.effect->speedType(), example.name);
    EXPECT_TRUE(console.lines().empty());
  }

  // Outside the table because this state is the one that logs, and the lines have to be counted.
  platform::foundation::LogCapture console;
  const VLSESpeed empty(Kind::speed);
  EXPECT_EQ(empty.speedTypeIndex(), -1);
  EXPECT_EQ(empty.speedType(), "");
  // Two equal lines, one from each call above: speedType calls speedTypeIndex once and adds no
  // line of its own.
  EXPECT_EQ(console.lines(), (std::vector<std::string>(2, "VLSESpeed speedType no valid values")));
}

// Covers the check of a single effect. A penalty counts as a number like any other, so -10 is
// accepted.
TEST(VLSESpeedTest, Validity) {
  const VLSEValidity valid{true, std::nullopt};
  EXPECT_EQ(VLSESpeed::fly(30, std::nullopt, std::nullopt, false, std::nullopt)->isValid(), valid);
  EXPECT_EQ(VLSESpeed::fly(std::nullopt, -10, std::nullopt, false, std::nullopt)->isValid(), valid);
  // The parentheses around the braced value are needed, because the macro would otherwise split
  // its arguments at the comma inside the braces.
  EXPECT_EQ(sameAs(Kind::hover, Kind::speed)->isValid(), (VLSEValidity{false, "No valid speed constant"}));
  EXPECT_EQ(withFields(Kind::toHit, [](auto& s) { s.i2 = 5; })->isValid(),
            (VLSEValidity{false, "Invalid speed type"}));
  // The missing number is reported before the kind.
  EXPECT_EQ(std::make_shared<VLSESpeed>(Kind::toHit)->isValid(),
            (VLSEValidity{false, "No valid speed constant"}));
}

// Covers the check against other effects, including its one-sided treatment of levels: level 5 is
// accepted beside an effect without a level, but not the other way round.
TEST(VLSESpeedTest, OnePerKindOrPerKindAndLevel) {
  const std::string withoutLevel =
      "You already have a movement speed special effect of that type. Try adjusting the one you have.";
  const std::string atLevel = "You already have a movement speed special effect of that type and level. Try "
                              "adjusting the one you have.";
  // Only the level varies, so kind and level alone can decide the outcome; the speed of 30 plays
  // no part in it.
  const auto fly = [](std::optional<std::int64_t> level) {
    return VLSESpeed::fly(30, std::nullopt, level, false, std::nullopt);
  };
  const auto swim = [](std::optional<std::int64_t> level) {
    return VLSESpeed::swim(30, std::nullopt, level, false, std::nullopt);
  };
  struct CheckCase {
    std::string what;
    Speed effect;
    std::vector<Speed> others;
    VLSEValidity result;
  };
  const VLSEValidity accepted{true, std::nullopt};
  // In the same-level case, swim(5) is ruled out by kind and fly(3) by level, so only the last
  // entry causes the clash. The same-as case shows that the sort of effect does not matter, just
  // its kind. The null entry has to be skipped without being read.
  const std::vector<CheckCase> cases{
      {"alone", fly(std::nullopt), {}, accepted},
      {"levelled beside one without a level", fly(5), {fly(std::nullopt)}, accepted},
      {"without a level beside a levelled one", fly(std::nullopt), {fly(5)}, {false, withoutLevel}},
      {"without a level beside a same-as of its kind",
       fly(std::nullopt),
       {sameAs(Kind::fly, Kind::speed)},
       {false, withoutLevel}},
      {"same level", fly(5), {swim(5), fly(3), fly(5)}, {false, atLevel}},
      {"other kinds never clash", fly(std::nullopt), {swim(std::nullopt), swim(5), nullptr}, accepted},
  };
  for (const CheckCase& example : cases) {
    SCOPED_TRACE(example.what);
    EXPECT_EQ(example.effect->isValidWith(example.others), example.result);
  }
}

// Covers the lookup of speeds that other speeds equal. The values follow a fixed order, different
// from the order in which the kinds are listed in the implementation's table.
TEST(VLSESpeedTest, LargestReferencedSpeed) {
  using Values = std::vector<std::optional<std::int64_t>>;
  using Best = std::optional<std::pair<std::int64_t, DnDSpecialEffectType>>;
  // Walking, climb, fly, hover, burrow, swim.
  const Values creature{30, 30, std::nullopt, std::nullopt, 10, 40};
  struct MaxCase {
    std::string what;
    std::vector<Speed> effects;
    Values values;
    Best best;
  };
  // For the larger one to win, burrow reads entry 4, which is 10, and swim then reads entry 5,
  // which is 40. With the one-entry list {25}, swim's entry lies past the end and is skipped, so
  // walking's 25 is returned. The tie has 30 at entries 0 and 1, and the kind in the result tells
  // which effect was kept.
  const std::vector<MaxCase> cases{
      {"a tie keeps the earlier effect",
       {sameAs(Kind::fly, Kind::speed), sameAs(Kind::fly, Kind::climb)},
       creature,
       Best{{30, Kind::speed}}},
      {"no walking value",
       {sameAs(Kind::fly, Kind::speed), sameAs(Kind::fly, Kind::climb)},
       {std::nullopt, 30, std::nullopt, std::nullopt, std::nullopt, std::nullopt},
       Best{{30, Kind::climb}}},
      {"the larger wins",
       {sameAs(Kind::fly, Kind::burrow), sameAs(Kind::fly, Kind::swim)},
       creature,
       Best{{40, Kind::swim}}},
      {"no same-as effects",
       {VLSESpeed::fly(30, std::nullopt, std::nullopt, false, std::nullopt)},
       creature,
       std::nullopt},
      {"other kinds and itself are skipped",
       {sameAs(Kind::swim, Kind::speed), sameAs(Kind::fly, Kind::fly), nullptr},
       creature,
       std::nullopt},
      {"a kind that is not a speed is skipped", {sameAs(Kind::fly, Kind::toHit)}, creature, std::nullopt},
      {"missing entries count as none",
       {sameAs(Kind::fly, Kind::swim), sameAs(Kind::fly, Kind::speed)},
       {25},
       Best{{25, Kind::speed}}},
      {"no values at all", {sameAs(Kind::fly, Kind::speed)}, {}, std::nullopt},
  };
  for (const MaxCase& example : cases) {
    SCOPED_TRACE(example.what);
    // The flying kind is asked for throughout, so a swim effect in a case serves as one that must
    // be ignored.
    EXPECT_EQ(getMaxValueFromSpeedEffects(example.effects, Kind::fly, example.values), example.best);
  }
}

} // namespace
} // namespace quorin
