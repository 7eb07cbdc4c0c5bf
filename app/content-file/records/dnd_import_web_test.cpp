/*
 * Tests the web record against a real store and against JSON. The fixture tests insert records
 * through insertInto, inspect the stored objects and, for the full example, export them again with
 * fromStored and compare after normalise has put the lists in order. The JSON tests need no store
 * and use plain TEST; they cover round trips, refused input and the nesting limit. fullWeb
 * supplies the example that both groups share, and the range test spoils one field of it at a
 * time.
 */
#include "app/content-file/records/dnd_import_web.h"

#include "app/content-codec/codec.h"
#include "app/content-codec/testing/record_expectations.h"

#include "app/store/testing/scoped_store.h"
#include "app/store/testing/stored_records.h"
#include "app/store/velmora_model.h"
#include "platform/store/object_context.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

namespace velmora {
namespace {

using Numbers = std::vector<std::int64_t>;

/// Stored sets have no order: tokens and lines by number, relationship lists ascending.
void normalise(DnDImportWeb& web) {
  if (web.tokens) {
    // A stable sort keeps tokens that share a number in the order they had.
    std::ranges::stable_sort(*web.tokens, {}, &DnDImportWebToken::index);
    for (DnDImportWebToken& token : *web.tokens) {
      if (token.tokenRelationships) std::ranges::sort(*token.tokenRelationships);
      if (token.lineRelationships) std::ranges::sort(*token.lineRelationships);
      // Each deeper web was read from sets of its own, so it needs the same ordering.
      if (token.deepWeb) normalise(*token.deepWeb);
    }
  }
  if (web.lines) std::ranges::sort(*web.lines, {}, &DnDImportWebLine::index);
}

// Relationships, deepWeb and character stay absent, so a test sets just the ones it is about.
DnDImportWebToken token(std::int64_t index, std::string name = "") {
  return {
      .color = 2, .icon = 5, .index = index, .name = std::move(name), .note = "", .xPos = 10.5, .yPos = -4};
}

/// Two levels of deeper webs, relationships both ways, lines with and without their own colour,
/// and a token that stands for a character.
DnDImportWeb fullWeb() {
  // Number 0 is used in all three webs of this example, which would go wrong if a lookup reached
  // beyond its own web.
  DnDImportWebToken innermost = token(0, "Cellar");
  DnDImportWebToken deep = token(0, "Guild hall");
  // The lists are empty but present, as the export writes them; absent ones would make the round
  // trip compare unequal.
  deep.deepWeb = std::make_shared<DnDImportWeb>(DnDImportWeb{.name = "",
                                                             .xOffset = 0,
                                                             .yOffset = 0,
                                                             .zoom = 0.5,
                                                             .tokens = std::vector{innermost},
                                                             .lines = std::vector<DnDImportWebLine>{}});
  DnDImportWebToken duke = token(0, "Duke");
  duke.note = "Owes the party";
  // Mira and Thieves do not list Duke in return, so the round trip also shows that linking adds no
  // relationship in the other direction.
  duke.tokenRelationships = Numbers{1, 3};
  duke.lineRelationships = Numbers{0};
  DnDImportWebToken mira = token(1);
  mira.icon = -1;
  mira.character = "Mira";
  mira.lineRelationships = Numbers{0, 4};
  DnDImportWebToken guild = token(3, "Thieves");
  guild.lineRelationships = Numbers{4};
  guild.deepWeb = std::make_shared<DnDImportWeb>(DnDImportWeb{.name = "Inside",
                                                              .xOffset = 3,
                                                              .yOffset = 4,
                                                              .zoom = 2,
                                                              .tokens = std::vector{deep},
                                                              .lines = std::vector<DnDImportWebLine>{}});
  return {.name = "Harbour",
          .xOffset = 120.25,
          .yOffset = -8,
          .zoom = 0.75,
          .tokens = std::vector{duke, mira, guild},
          .lines = std::vector<DnDImportWebLine>{{0, "Sworn", "Friend", 3}, {4, "", "Rivals at dice", 7}}};
}

class DnDImportWebTest : public ::testing::Test {
protected:
  DnDImportWebTest() {
    mira_ = context().insert<CampaignCharacter>();
    // EXPECT and not ASSERT, since a fatal assertion returns from the function and cannot be used
    // in a constructor.
    EXPECT_TRUE(mira_->setName("Mira").ok());
  }

  platform::store::ObjectContext& context() { return store_.context(); }

  // Reports a failed import with its message and gives null, so callers assert on the pointer
  // before using it.
  CWWeb* imported(const DnDImportWeb& record) {
    auto web = record.insertInto(context(), {mira_});
    EXPECT_TRUE(web.ok()) << (web.ok() ? "" : web.error().message);
    return web.ok() ? *web : nullptr;
  }

  testing::ScopedStore store_;
  CampaignCharacter* mira_ = nullptr;
};

TEST_F(DnDImportWebTest, AWebWithDeeperWebsAndACharacterTokenComesBackUnchanged) {
  const DnDImportWeb record = fullWeb();
  CWWeb* web = imported(record);
  ASSERT_NE(web, nullptr);
  EXPECT_FALSE(web->isMain());
  // Kept in a local so that the iterator from find_if and tokens.end() belong to the same
  // container.
  const auto tokens = web->tokens();
  const auto mira = std::ranges::find_if(tokens, [](CWToken* t) { return t->index() == 1; });
  ASSERT_NE(mira, tokens.end());
  // Compares pointers: the token has to be linked to the existing character, not to a new one of
  // the same name.
  EXPECT_EQ((*mira)->character(), mira_);
  EXPECT_EQ((*mira)->iconIndex(), -1);

  DnDImportWeb back = DnDImportWeb::fromStored(*web);
  normalise(back);
  EXPECT_EQ(back, record);
  EXPECT_TRUE(context().isConsistent());
}

TEST_F(DnDImportWebTest, ACharacterNameMatchesTrimmedInAnyCaseAndAnUnknownOneLinksNothing) {
  struct Case {
    std::string name;
    bool linked;
  };
  // "Mirabel" shows that a name merely starting with the wanted text is no match. An empty name
  // finds nobody because the one character offered is called Mira.
  for (const Case& c :
       std::vector<Case>{{" MIRA\n", true}, {"mira", true}, {"Mirabel", false}, {"", false}}) {
    SCOPED_TRACE(c.name);
    DnDImportWebToken stand = token(0);
    stand.character = c.name;
    CWWeb* web = imported({.name = "", .tokens = std::vector{stand}});
    ASSERT_NE(web, nullptr);
    ASSERT_EQ(web->tokens().size(), 1u);
    EXPECT_EQ(web->tokens()[0]->character(), c.linked ? mira_ : nullptr);
  }
}

TEST_F(DnDImportWebTest, RelationshipsGoToTheFirstTokenOrLineOfTheirNumber) {
  DnDImportWebToken first = token(0, "First");
  first.tokenRelationships = Numbers{1, 7};
  first.lineRelationships = Numbers{2, 9};
  DnDImportWebToken twin = token(0, "Twin");
  twin.tokenRelationships = Numbers{1};
  const DnDImportWeb record{
      .name = "",
      .tokens = std::vector{first, twin, token(1, "Other")},
      .lines = std::vector<DnDImportWebLine>{{2, "", "Enemy", std::nullopt}, {2, "", "Friend", 1}}};
  CWWeb* web = imported(record);
  ASSERT_NE(web, nullptr);
  ASSERT_EQ(web->tokens().size(), 3u);
  ASSERT_EQ(web->lines().size(), 2u);
  for (CWToken* stored : web->tokens()) {
    SCOPED_TRACE(stored->name().value_or(""));
    // Told apart by name, as the number is the same for both.
    const bool isFirst = stored->name() == "First";
    EXPECT_EQ(stored->tokenRelationships().size(), isFirst ? 1u : 0u);
    EXPECT_EQ(stored->lines().size(), isFirst ? 1u : 0u);
    if (!isFirst) continue;
    EXPECT_EQ(stored->tokenRelationships()[0]->name(), "Other");
    EXPECT_EQ(stored->lines()[0]->type(), "Enemy");
    EXPECT_EQ(stored->lines()[0]->colorIndex(), 7); // a new line's colour
  }
}

// The lines are passed over without an error and the rest of the web is still made.
TEST_F(DnDImportWebTest, LinesWithoutTokensAreNotImported) {
  CWWeb* web =
      imported({.name = "Bare", .zoom = 0.5, .lines = std::vector<DnDImportWebLine>{{0, "", "Friend", 1}}});
  ASSERT_NE(web, nullptr);
  EXPECT_TRUE(web->tokens().empty());
  EXPECT_TRUE(web->lines().empty());
  EXPECT_EQ(web->name(), "Bare");
}

TEST_F(DnDImportWebTest, AnEmptyStoredWebWritesEmptyListsAndNoRelationships) {
  auto* web = context().insert<CWWeb>();
  DnDImportWeb record = DnDImportWeb::fromStored(*web);
  EXPECT_EQ(record.name, "");
  ASSERT_TRUE(record.tokens && record.lines);
  EXPECT_TRUE(record.tokens->empty());
  EXPECT_TRUE(record.lines->empty());

  // A token with nothing set: its four optional parts must be absent from the record, not present
  // and empty.
  auto* lonely = context().insert<CWToken>();
  ASSERT_TRUE(web->addToTokens(lonely));
  record = DnDImportWeb::fromStored(*web);
  ASSERT_EQ(record.tokens->size(), 1u);
  const DnDImportWebToken& written = record.tokens->front();
  EXPECT_FALSE(written.tokenRelationships);
  EXPECT_FALSE(written.lineRelationships);
  EXPECT_FALSE(written.deepWeb);
  EXPECT_FALSE(written.character);
}

// The token's deeper web is the root, which fromStored marks as visited before it starts. Without
// that mark the root would be written a second time inside itself.
TEST_F(DnDImportWebTest, AStoredWebThatOpensItselfIsWrittenOnce) {
  auto* web = context().insert<CWWeb>();
  auto* loop = context().insert<CWToken>();
  ASSERT_TRUE(web->addToTokens(loop));
  ASSERT_TRUE(loop->setDeepWeb(web));
  const DnDImportWeb record = DnDImportWeb::fromStored(*web);
  ASSERT_EQ(record.tokens->size(), 1u);
  EXPECT_EQ(record.tokens->front().deepWeb, nullptr);
}

// A 16-bit field holds -32768 to 32767, so 32768 and -32769 are the first values beyond each end.
// The third case lies in a deeper web and checks that the reported path includes each level.
TEST_F(DnDImportWebTest, NumbersBeyondSixteenBitsRefuseTheWebNamingTheField) {
  struct Case {
    // A plain function pointer is enough because the lambdas capture nothing.
    void (*spoil)(DnDImportWeb&);
    std::string field;
  };
  const std::vector<Case> cases{
      {[](DnDImportWeb& w) { (*w.tokens)[1].index = 32768; }, "tokens[1].index"},
      {[](DnDImportWeb& w) { (*w.tokens)[0].color = -40000; }, "tokens[0].color"},
      {[](DnDImportWeb& w) { (*(*w.tokens)[2].deepWeb->tokens)[0].icon = 1 << 20; },
       "tokens[2].deepWeb.tokens[0].icon"},
      {[](DnDImportWeb& w) { (*w.lines)[1].colorIndex = 99999; }, "lines[1].colorIndex"},
      {[](DnDImportWeb& w) { (*w.lines)[0].index = -32769; }, "lines[0].index"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    // Built anew for each case, so an earlier spoilt field cannot be the one that is reported.
    DnDImportWeb record = fullWeb();
    c.spoil(record);
    auto web = record.insertInto(context(), {mira_});
    ASSERT_FALSE(web.ok());
    EXPECT_NE(web.error().message.find(c.field), std::string::npos) << web.error().message;
  }
  // After five refusals the store must hold no objects of these types, which shows that the check
  // comes before the first insert.
  EXPECT_EQ(testing::storedCount<CWWeb>(), 0u);
  EXPECT_EQ(testing::storedCount<CWToken>(), 0u);
  EXPECT_EQ(testing::storedCount<CWLine>(), 0u);
}

TEST(DnDImportWebJsonTest, WebsComeBackEqualAndEmptyListsStayWritten) {
  record::testing::expectRoundTrip(fullWeb());
  const DnDImportWeb empty{.name = "",
                           .zoom = 0.5,
                           .tokens = std::vector<DnDImportWebToken>{},
                           .lines = std::vector<DnDImportWebLine>{}};
  record::testing::expectRoundTrip(empty);
  // An empty list is written as [], while the absent optionals of the token below leave no key at
  // all.
  const nlohmann::json written = record::encode(empty);
  EXPECT_EQ(written.at("tokens"), nlohmann::json::array());
  EXPECT_EQ(written.at("lines"), nlohmann::json::array());
  const nlohmann::json token = record::encode(DnDImportWebToken{.name = "Alone"});
  EXPECT_FALSE(token.contains("tokenRelationships"));
  EXPECT_FALSE(token.contains("lineRelationships"));
  EXPECT_FALSE(token.contains("character"));
}

TEST(DnDImportWebJsonTest, MalformedWebsAreRefusedAtTheFirstBadKey) {
  // Both fragments lack their braces so that a case can append its one faulty part. They leave out
  // tokens and lines, which are optional and so not an error.
  const std::string web = R"("name": "", "xOffset": 0, "yOffset": 0, "zoom": 1)";
  const std::string token =
      R"("color": 0, "icon": 0, "index": 0, "name": "", "note": "", "xPos": 0, "yPos": 0)";
  struct Case {
    std::string json;
    std::string failingKey;
  };
  // The cases cover missing keys and wrong types. Text is not converted to a number: "1" in a
  // relationship list and "0" as xOffset are refused, each at its full path.
  const std::vector<Case> cases{
      {R"({"name": "", "xOffset": 0, "yOffset": 0})", "zoom"},
      {"{" + web + R"(, "tokens": [{"color": 0, "icon": 0, "index": 0, "note": "", "xPos": 0, "yPos": 0}]})",
       "tokens[0].name"},
      {"{" + web + R"(, "tokens": [{)" + token + R"(, "tokenRelationships": ["1"]}]})",
       "tokens[0].tokenRelationships[0]"},
      {"{" + web + R"(, "tokens": [{)" + token +
           R"(, "deepWeb": {"name": "", "xOffset": "0", "yOffset": 0, "zoom": 1}}]})",
       "tokens[0].deepWeb.xOffset"},
      {"{" + web + R"(, "lines": [{"index": 0, "note": ""}]})", "lines[0].type"},
      {"{" + web + R"(, "tokens": [{)" + token + R"(, "character": 7}]})", "tokens[0].character"},
  };
  for (const Case& c : cases)
    record::testing::expectRefused<DnDImportWeb>(c.json, c.failingKey);
}

TEST(DnDImportWebJsonTest, WebsNestedBeyondTheLimitAreRefused) {
  DnDImportWeb web{.name = "bottom", .zoom = 1};
  // Built from the inside out: each round moves the web so far into a token and wraps that in a
  // new web. Twenty rounds give 21 webs, one inside the other.
  for (int level = 0; level < 20; ++level) {
    DnDImportWebToken holder{.name = "level"};
    holder.deepWeb = std::make_shared<DnDImportWeb>(std::move(web));
    web = DnDImportWeb{.name = "", .zoom = 1, .tokens = std::vector{holder}};
  }
  // It is decodeFile that has to fail here, so the limit holds for input read from a file.
  EXPECT_FALSE(record::decodeFile<DnDImportWeb>(record::encodeFile(web)).ok());
}

} // namespace
} // namespace velmora
