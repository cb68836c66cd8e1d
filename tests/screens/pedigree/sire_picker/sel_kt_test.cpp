// The sire picker's list without its widgets: item texts, orders, the
// result of OK, and the names the first build takes from the breeding-horse
// data and keeps in the young-sire list.
#include "screens/pedigree/sire_picker/sel_kt.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/open_screens.h"
#include "app/screen_registry.h"
#include "app/tvlm.h"
#include "devtools/jv_record_builder.h"
#include "foundation/sjis_literal.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

// A young-sire line: counts, number and a name (code page 932).
std::string Line(const char* head, const char8_t* name = u8"") { return std::string(head) + detail::SjisFromU8(name); }

std::string Padded(const char8_t* name) {
  std::string s = detail::SjisFromU8(name);
  s.resize(32, ' ');
  return s;
}

struct ItemCase {
  int order;
  std::string line;
  std::string text;
};

TEST(SelKtItemTest, TextsOfEveryOrder) {
  const std::string line = Line("0123,045,067,00012345,", u8"ゼルクオウ");
  const std::string rest = Padded(u8"ゼルクオウ") + " 123" + SJ(u8"頭") + "( 45/ 67)";
  const std::vector<ItemCase> cases = {
      {kSelKtByTotal, line, "99876" + rest},
      {kSelKtByName, line, "     " + rest},
      {kSelKtByAge2, line, "99954" + rest},
      {kSelKtByAge3, line, "99932" + rest},
      // No name yet: blanks in its place.
      {kSelKtByTotal, "0005,000,001,00000077,", "99994" + std::string(32, ' ') + "   5" + SJ(u8"頭") + "(  0/  1)"},
  };
  for (const ItemCase& c : cases) {
    const SelKtItem item = SelKtItemOf(c.line, c.order);
    EXPECT_EQ(item.text, c.text) << c.order;
  }
  const SelKtItem item = SelKtItemOf(line, kSelKtByName);
  EXPECT_EQ(item.number, 12345);
  EXPECT_EQ(item.name, SJ(u8"ゼルクオウ"));
  // Shown with a full-width blank in place of the sort prefix.
  EXPECT_EQ(SelKtShownText(item), SJ(u8"　") + rest);
}

TEST(SelKtItemTest, CountOrdersPutTheLargestFirstAndNamesGoTogether) {
  const std::vector<std::string> lines = {
      Line("0012,004,003,00000001,", u8"ビイ"),  Line("0030,001,009,00000002,", u8"エイ"),
      Line("0007,006,001,00000003,", u8"ビイ"),  Line("0015,002,002,00000004,", u8"シイ"),
  };
  auto numbers = [&](int order) {
    std::vector<int> n;
    for (const SelKtItem& i : SelKtItems(lines, order)) n.push_back(i.number);
    return n;
  };
  EXPECT_EQ(numbers(kSelKtByTotal), (std::vector<int>{2, 4, 1, 3}));
  EXPECT_EQ(numbers(kSelKtByAge2), (std::vector<int>{3, 1, 4, 2}));
  EXPECT_EQ(numbers(kSelKtByAge3), (std::vector<int>{2, 1, 4, 3}));
  // By name (code page 932 order: エ, シ, ビ); the two "ビイ" by their count text.
  EXPECT_EQ(numbers(kSelKtByName), (std::vector<int>{2, 4, 3, 1}));
}

TEST(SelKtItemTest, OkTakesTheSelectedItemOrTheFirst) {
  const std::vector<SelKtItem> items = {{"a", "", 11}, {"b", "", 22}};
  EXPECT_EQ(SelKtChosen(items, 1), 22);
  EXPECT_EQ(SelKtChosen(items, -1), 11);
  EXPECT_EQ(SelKtChosen({}, -1), -1);
  EXPECT_EQ(SelKtChosen({}, 0), -1);
}

class SelKtListTest : public test::VlmTest {
 protected:
  void Stallion(int number, const char8_t* name) {
    devtools::JvRecordBuilder b("HN");
    b.Header('1', "20240501").Set("HansyokuNum", number).Set("Bamei", detail::SjisFromU8(name)).Set("BirthYear", 2010).Set("SexCD", 1);
    ASSERT_TRUE(b.ok()) << b.error();
    ASSERT_TRUE(Vlm().EntJvHN(b.Take()));
  }
};

TEST_F(SelKtListTest, TheFirstBuildNamesTheSiresAndTheListKeepsTheNames) {
  Stallion(10000001, u8"ゼルクオウ");
  Vlm().YoungSireList = {"0005,002,001,10000001,", Line("0009,003,003,10000002,", u8"メイアリ"),
                         "0006,001,001,10000003,"};  // no breeding-horse record
  const std::vector<SelKtItem> items = BuildSelKtList(kSelKtByTotal);
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[0].name, SJ(u8"メイアリ"));
  EXPECT_EQ(items[1].name, "");
  EXPECT_EQ(items[2].name, SJ(u8"ゼルクオウ"));
  EXPECT_EQ(Vlm().YoungSireList[0], Line("0005,002,001,10000001,", u8"ゼルクオウ"));
  EXPECT_EQ(Vlm().YoungSireList[2], "0006,001,001,10000003,");
  // The status-bar progress went over the three lines and is gone again.
  EXPECT_EQ(env_.progress().total(), 3);
  EXPECT_FALSE(env_.progress().shown());
}

TEST_F(SelKtListTest, AnEmptyListGivesNoItemAndARebuildCountsTheStore) {
  EXPECT_TRUE(BuildSelKtList(kSelKtByName).empty());
  Vlm().YoungSireList = {"0005,002,001,10000001,"};
  // Nothing in the store's horse index: the rebuilt list is empty too.
  EXPECT_TRUE(RebuildSelKtList(kSelKtByTotal).empty());
  EXPECT_TRUE(Vlm().YoungSireList.empty());
}

TEST_F(SelKtListTest, TheSireHistoryOpensOnlyWithAChosenSire) {
  ScreenRegistry& r = Vlm().Screens();
  int chosen = -1;
  std::vector<std::string> opened;
  ASSERT_TRUE(r.Set<SelectSireReq>([&](const SelectSireReq&, const OpenContext&) { return SireChoice{chosen}; }));
  ASSERT_TRUE(r.Set<DispSireDlogReq>([&](const DispSireDlogReq& q, const OpenContext& ctx) {
    EXPECT_EQ(q.mode, 0);
    EXPECT_EQ(ctx.parent, Vlm().GeneralRoot);
    opened.push_back(q.codes);
    return true;
  }));
  SpbDlogKettoFClick({});
  EXPECT_TRUE(opened.empty());
  chosen = 1234567;
  SpbDlogKettoFClick({});
  EXPECT_EQ(opened, std::vector<std::string>{"01234567"});
}

}  // namespace
}  // namespace zelq
