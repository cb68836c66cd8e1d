// The start arguments of the horse-name search's group windows and their
// titles.
#include <gtest/gtest.h>

#include <string>

#include "foundation/sjis_literal.h"
#include "screens/horse/namesearch/duma_start.h"

namespace zelq {
namespace {

TEST(DumaStartTest, GroupArgumentsGiveKindCodeNameAndTitle) {
  struct Case {
    int kind, code;
    std::string name, title;
  };
  const Case cases[] = {
      {0, 11000001, SJ(u8"ゼルクキング"), SJ(u8"種牡馬 産駒検索【ゼルクキング】")},
      {1, 12000001, SJ(u8"ゼルクヒメ"), SJ(u8"繁殖牝馬 産駒検索【ゼルクヒメ】")},
      {2, 12000001, SJ(u8"ゼルクヒメ"), SJ(u8"牝系３代検索【ゼルクヒメ】")},
      // A full-width blank in a person's name becomes two half-width ones;
      // blanks at the ends go.
      {3, 123456, SJ(u8"ゼルク　ホールディングス　"), SJ(u8"馬主 所有馬検索【ゼルク  ホールディングス】")},
      {4, 654321, SJ(u8"ゼルク牧場"), SJ(u8"生産馬検索【ゼルク牧場】")},
      {5, 12000001, SJ(u8"ゼルクヒメ"), SJ(u8"兄弟馬検索【ゼルクヒメ】")},
  };
  for (const Case& c : cases) {
    DumaSearch s;
    const std::string argument = DumaRelationArgument(c.kind, c.code, c.name);
    EXPECT_EQ(argument.substr(0, 9), std::to_string(c.kind) + std::string(8 - std::to_string(c.code).size(), '0') +
                                         std::to_string(c.code));
    SetDumaGroupStart(s, argument, false);
    EXPECT_EQ(s.GroupKind, c.kind);
    EXPECT_EQ(std::stoi(s.GroupCode), c.code);
    EXPECT_EQ(s.SearchKind, DumaSearchKind::kGroup);
    EXPECT_EQ(DumaGroupCaption(s.GroupKind, s.GroupName), c.title) << c.kind;
    EXPECT_EQ(DumaGroupNeedsBreedingCode(c.kind), c.kind != 3 && c.kind != 4);
  }
}

TEST(DumaStartTest, SeveralGroupsTakeTheWholeRun) {
  DumaSearch s;
  SetDumaGroupStart(s, "01100000111000002", true);
  EXPECT_EQ(s.GroupKind, 0);
  EXPECT_EQ(s.GroupCode, "1100000111000002");
  EXPECT_EQ(s.GroupName, SJ(u8"(複数一括)"));
  EXPECT_EQ(s.SearchKind, DumaSearchKind::kGroups);
  EXPECT_EQ(DumaGroupCaption(s.GroupKind, s.GroupName), SJ(u8"種牡馬 産駒検索【(複数一括)】"));
  // A digit alone leaves an empty run (the window closes).
  SetDumaGroupStart(s, "2", true);
  EXPECT_EQ(s.GroupKind, 2);
  EXPECT_TRUE(s.GroupCode.empty());
}

}  // namespace
}  // namespace zelq
