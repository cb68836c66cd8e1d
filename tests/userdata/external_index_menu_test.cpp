// The items of "外部指数の読み込み(&I)" built from the definition lines.
#include "userdata/external_index_menu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/sjis_literal.h"

namespace zelq {
namespace {

// Makes n complete definitions titled T0, T1 and so on. None is skipped, so an item's position
// equals its tag.
std::vector<std::string> Lines(int n) {
  std::vector<std::string> lines;
  for (int i = 0; i < n; ++i) lines.push_back("T" + std::to_string(i) + ",%FD/EXT/i" + std::to_string(i) + ".txt,0,0,1,0,0");
  return lines;
}

// Collects the tags of the items that start a new column, in menu order.
std::vector<int> BreakTags(const ExtIndexMenu& m) {
  std::vector<int> tags;
  for (const ExtIndexMenuItem& item : m.items) {
    if (item.newColumn) tags.push_back(item.tag);
  }
  return tags;
}

TEST(ExtIndexMenuTest, NoDefinitionsGiveOnlyTheGuide) {
  const ExtIndexMenu m = BuildExtIndexMenu({});
  EXPECT_EQ(m.guide, SJ(u8"(外部指数は定義されていません)"));
  EXPECT_TRUE(m.items.empty());
}

TEST(ExtIndexMenuTest, ShortListsNameEachTitleInBrackets) {
  const std::vector<std::string> lines = {
      SJ(u8"速度指数,%FD/EXT/a.txt,0,0,1,0,0"),
      " ,%FD/EXT/b.txt,0,0,1,0,0",  // a blank title makes no item
      "NoFile,  ,0,0,1,0,0",        // nor a blank file name
      "OnlyTitle",                  // nor a line of one field
      "\"B,2\",%FD/EXT/c.txt",      // two fields are enough for an item
      "Last,%FD/EXT/d.txt,0,0,1,0,0",
  };
  const ExtIndexMenu m = BuildExtIndexMenu(lines);
  EXPECT_EQ(m.guide, SJ(u8"<<<　外部指数の選択　>>>"));
  ASSERT_EQ(m.items.size(), 3u);
  EXPECT_EQ(m.items[0].caption, SJ(u8"【速度指数】 を読み込む"));
  EXPECT_EQ(m.items[0].hint, "%FD/EXT/a.txt");
  EXPECT_EQ(m.items[0].tag, 0);
  EXPECT_EQ(m.items[1].caption, SJ(u8"【B,2】 を読み込む"));
  EXPECT_EQ(m.items[1].tag, 4);
  EXPECT_EQ(m.items[2].tag, 5);
  EXPECT_TRUE(BreakTags(m).empty());
}

TEST(ExtIndexMenuTest, LongListsShowBareTitlesAndBreakColumns) {
  struct Case {
    int lines;
    bool bare;
    std::vector<int> breaks;  // tags (lines from 0) that start a column
  };
  // Up to 50 lines keep the brackets and break once, at the 30th item (tag 29). From 51 to 100 the
  // titles are bare and a column starts every 30 items: 29, 59, 89. Above 100 the brackets return
  // and there are no breaks.
  const Case cases[] = {
      {3, false, {}},
      {30, false, {29}},
      {50, false, {29}},
      {51, true, {29}},
      {100, true, {29, 59, 89}},
      {101, false, {}},
      {150, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lines);
    const ExtIndexMenu m = BuildExtIndexMenu(Lines(c.lines));
    // Has to stop the test on a wrong count, since items[1] is read next.
    ASSERT_EQ(m.items.size(), static_cast<size_t>(c.lines));
    EXPECT_EQ(m.items[1].caption, c.bare ? std::string("T1") : SJ(u8"【T1】 を読み込む"));
    EXPECT_EQ(BreakTags(m), c.breaks);
  }
}

}  // namespace
}  // namespace zelq
