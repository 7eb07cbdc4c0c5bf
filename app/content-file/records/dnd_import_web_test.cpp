#include "app/content-file/records/dnd_import_web.h"

#include "app/store/testing/scoped_store.h"
#include "app/store/velmora_model.h"
#include "app/store/writers/testing/stored_records.h"
#include "platform/store/object_context.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace velmora {
namespace {

using Numbers = std::vector<std::int64_t>;

/// Stored sets have no order: tokens and lines by number, relationship lists ascending.
void normalise(DnDImportWeb& web) {
  if (web.tokens) {
    std::ranges::stable_sort(*web.tokens, {}, &DnDImportWebToken::index);
    for (DnDImportWebToken& token : *web.tokens) {
      if (token.tokenRelationships) std::ranges::sort(*token.tokenRelationships);
      if (token.lineRelationships) std::ranges::sort(*token.lineRelationships);
      if (token.deepWeb) normalise(*token.deepWeb);
    }
  }
  if (web.lines) std::ranges::sort(*web.lines, {}, &DnDImportWebLine::index);
}

void expectSameWeb(const DnDImportWeb& actual, const DnDImportWeb& expected) {
  EXPECT_EQ(actual.name, expected.name);
  EXPECT_EQ(actual.xOffset, expected.xOffset);
  EXPECT_EQ(actual.yOffset, expected.yOffset);
  EXPECT_EQ(actual.zoom, expected.zoom);
  EXPECT_EQ(actual.lines, expected.lines);
  ASSERT_EQ(actual.tokens.has_value(), expected.tokens.has_value());
  if (!actual.tokens) return;
  ASSERT_EQ(actual.tokens->size(), expected.tokens->size());
  for (std::size_t i = 0; i < actual.tokens->size(); ++i) {
    const DnDImportWebToken& a = (*actual.tokens)[i];
    const DnDImportWebToken& e = (*expected.tokens)[i];
    SCOPED_TRACE("token " + std::to_string(e.index));
    EXPECT_EQ(std::tie(a.color, a.icon, a.index, a.name, a.note, a.xPos, a.yPos, a.tokenRelationships,
                       a.lineRelationships, a.character),
              std::tie(e.color, e.icon, e.index, e.name, e.note, e.xPos, e.yPos, e.tokenRelationships,
                       e.lineRelationships, e.character));
    ASSERT_EQ(a.deepWeb != nullptr, e.deepWeb != nullptr);
    if (a.deepWeb) expectSameWeb(*a.deepWeb, *e.deepWeb);
  }
}

DnDImportWebToken token(std::int64_t index, std::string name = "") {
  return {
      .color = 2, .icon = 5, .index = index, .name = std::move(name), .note = "", .xPos = 10.5, .yPos = -4};
}

/// Two levels of deeper webs, relationships both ways, lines with and without their own colour,
/// and a token that stands for a character.
DnDImportWeb fullWeb() {
  DnDImportWebToken innermost = token(0, "Cellar");
  DnDImportWebToken deep = token(0, "Guild hall");
  deep.deepWeb = std::make_shared<DnDImportWeb>(DnDImportWeb{.name = "",
                                                             .xOffset = 0,
                                                             .yOffset = 0,
                                                             .zoom = 0.5,
                                                             .tokens = std::vector{innermost},
                                                             .lines = std::vector<DnDImportWebLine>{}});
  DnDImportWebToken duke = token(0, "Duke");
  duke.note = "Owes the party";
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
    (void)mira_->setName("Mira");
  }

  platform::store::ObjectContext& context() { return store_.context(); }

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
  const auto tokens = web->tokens();
  const auto mira = std::ranges::find_if(tokens, [](CWToken* t) { return t->index() == 1; });
  ASSERT_NE(mira, tokens.end());
  EXPECT_EQ((*mira)->character(), mira_);
  EXPECT_EQ((*mira)->iconIndex(), -1);

  DnDImportWeb back = DnDImportWeb::fromStored(*web);
  normalise(back);
  expectSameWeb(back, record);
  EXPECT_TRUE(context().isConsistent());
}

TEST_F(DnDImportWebTest, ACharacterNameMatchesTrimmedInAnyCaseAndAnUnknownOneLinksNothing) {
  struct Case {
    std::string name;
    bool linked;
  };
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
    const bool isFirst = stored->name() == "First";
    EXPECT_EQ(stored->tokenRelationships().size(), isFirst ? 1u : 0u);
    EXPECT_EQ(stored->lines().size(), isFirst ? 1u : 0u);
    if (!isFirst) continue;
    EXPECT_EQ(stored->tokenRelationships()[0]->name(), "Other");
    EXPECT_EQ(stored->lines()[0]->type(), "Enemy");
    EXPECT_EQ(stored->lines()[0]->colorIndex(), 7); // a new line's colour
  }
}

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

TEST_F(DnDImportWebTest, AStoredWebThatOpensItselfIsWrittenOnce) {
  auto* web = context().insert<CWWeb>();
  auto* loop = context().insert<CWToken>();
  ASSERT_TRUE(web->addToTokens(loop));
  ASSERT_TRUE(loop->setDeepWeb(web));
  const DnDImportWeb record = DnDImportWeb::fromStored(*web);
  ASSERT_EQ(record.tokens->size(), 1u);
  EXPECT_EQ(record.tokens->front().deepWeb, nullptr);
}

TEST_F(DnDImportWebTest, NumbersBeyondSixteenBitsRefuseTheWebNamingTheField) {
  struct Case {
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
    DnDImportWeb record = fullWeb();
    c.spoil(record);
    auto web = record.insertInto(context(), {mira_});
    ASSERT_FALSE(web.ok());
    EXPECT_NE(web.error().message.find(c.field), std::string::npos) << web.error().message;
  }
  EXPECT_EQ(testing::storedCount<CWWeb>(), 0u);
  EXPECT_EQ(testing::storedCount<CWToken>(), 0u);
  EXPECT_EQ(testing::storedCount<CWLine>(), 0u);
}

} // namespace
} // namespace velmora
