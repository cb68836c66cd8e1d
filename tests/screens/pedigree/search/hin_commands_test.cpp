// The pedigree search's commands on its rows: the bulk check types against
// the main window's check-sire list (its limit and its one notice), the
// deletions by rule, by the cursor and of complete duplicates, one row and
// all rows but one, and the duplicate and same-name reports against texts
// written from their rules.
#include "screens/pedigree/search/hin_commands.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "app/tvlm.h"
#include "foundation/refresh.h"
#include "foundation/refresh_codes.h"
#include "foundation/sjis_literal.h"
#include "support/fake_common_dialogs.h"
#include "support/test_vlm.h"
#include "userdata/check_lists_names.h"
#include "userdata/check_lists_state.h"
#include "userdata/userdata_dialogs.h"

namespace zelq {
namespace {

std::string CK(const char8_t* s) { return detail::SjisFromU8(s); }

class HinTypeDialogs final : public UserDataDialogs {
 public:
  bool InputText(std::string_view, std::string_view, std::string&) override { return false; }
  std::string SelectRaceMark(bool, bool) override { return {}; }
  int SelectCheckType(int, int mode, std::string_view, int) override {
    modes.push_back(mode);
    if (types.empty()) return -1;
    const int t = types.front();
    types.pop_front();
    return t;
  }
  std::string ChooseFile(std::string_view, bool) override { return {}; }
  bool ConfirmByNumber(std::string_view) override { return false; }
  std::deque<int> types;
  std::vector<int> modes;
};

class HinNotices final : public RefreshReceiver {
 public:
  void OnRefresh(int code, intptr_t) override { codes.push_back(code); }
  std::vector<int> codes;
};

// A row that needs no store: its parents' names are given.
THinData HinRow(int number, int kind, const std::string& name, int year = 2010, char breed = '1',
                int dam = 0) {
  THinData r;
  r.number = number;
  r.kind = static_cast<uint8_t>(kind);
  r.name = name;
  r.birthYear = static_cast<uint16_t>(year);
  r.breed = breed;
  r.dam = dam;
  r.sireName.clear();
  r.dataKind = '1';
  return r;
}

class HinCommandsTest : public test::VlmTest {
 protected:
  HinCommandsTest() {
    SetUserDataDialogs(&types_);
    Vlm().receivers().Add(&notices_);
  }
  ~HinCommandsTest() override {
    Vlm().receivers().Remove(&notices_);
    SetUserDataDialogs(nullptr);
  }
  static std::vector<std::string> Names(const HinSearch& s) {
    std::vector<std::string> n;
    for (const THinData& r : s.Rows) n.push_back(r.name);
    return n;
  }
  const std::vector<std::string>& Said() { return env_.messenger().texts(); }
  HinTypeDialogs types_;
  HinNotices notices_;
  test::FakeCommonDialogs dialogs_;
};

// Five rows: stallions "a" (type A) and "b" (type B), the gelding "c" (type
// A), the broodmare "d" (type A), the stallion "e" not listed and not a
// thoroughbred.
HinSearch FiveRows() {
  HinSearch s;
  s.Rows = {HinRow(1, 1, "a"), HinRow(2, 1, "b"), HinRow(3, 3, "c"), HinRow(4, 2, "d"),
            HinRow(5, 1, "e", 2010, '2')};
  s.SortColumn = -1;
  return s;
}

struct RuleCase {
  int tag;
  int chosenType;  // for tags 3 and 4
  std::vector<std::string> kept;
};

TEST_F(HinCommandsTest, DeletionsByRuleKeepTheRowsTheRuleSpares) {
  for (const char* n : {"a", "c", "d"}) AddCheckKetto(n, 0);
  AddCheckKetto("b", 1);
  const RuleCase cases[] = {
      {0, -1, {"d"}},                 // 牡馬のデータ: stallions and geldings
      {1, -1, {"a", "b", "c", "e"}},  // 牝馬のデータ
      {2, -1, {"a", "b", "c", "d"}},  // サラブレッド以外
      {3, 0, {"b", "d", "e"}},        // type A, broodmares spared
      {4, 0, {"a"}},                  // only stallions of type A stay
      {5, -1, {"a", "b", "c", "d"}},  // sires not on the list
      {6, -1, {"d", "e"}},            // sires on the list
      {21, -1, {}},                   // data kind '1'
  };
  for (const RuleCase& c : cases) {
    HinSearch s = FiveRows();
    if (c.chosenType >= 0) types_.types.push_back(c.chosenType);
    EXPECT_TRUE(HinDeleteByRule(s, c.tag, 1)) << c.tag;
    EXPECT_EQ(Names(s), c.kept) << c.tag;
  }
  // The type picker cancelled: nothing goes.
  HinSearch s = FiveRows();
  EXPECT_FALSE(HinDeleteByRule(s, 4, 1));
  EXPECT_EQ(s.count(), 5);
  EXPECT_EQ(types_.modes.back(), 1);
}

TEST_F(HinCommandsTest, CursorDeletionsGoByTheRowsAsShown) {
  HinSearch s = FiveRows();
  s.Ascending = false;  // shown e, d, c, b, a
  ASSERT_TRUE(HinDeleteByRule(s, 100, 3));
  EXPECT_EQ(Names(s), (std::vector<std::string>{"a", "b"}));
  HinSearch t = FiveRows();
  t.Ascending = false;
  ASSERT_TRUE(HinDeleteByRule(t, 101, 3));
  EXPECT_EQ(Names(t), (std::vector<std::string>{"d", "e"}));
  // No data row at the cursor: nothing happens.
  HinSearch u = FiveRows();
  EXPECT_FALSE(HinDeleteByRule(u, 100, 0));
  EXPECT_FALSE(HinDeleteByRule(u, 101, 6));
  EXPECT_EQ(u.count(), 5);
}

TEST_F(HinCommandsTest, CompleteDuplicatesKeepTheLastOfEachNumber) {
  HinSearch s;
  s.Rows = {HinRow(5, 1, "first"), HinRow(7, 1, "seven"), HinRow(5, 1, "last")};
  HinDeleteDuplicates(s);
  EXPECT_EQ(Names(s), (std::vector<std::string>{"seven", "last"}));
}

TEST_F(HinCommandsTest, OneRowOrAllButOne) {
  HinSearch s = FiveRows();
  s.Depth = 1;
  s.Rows[1].relation = CK(u8"父");
  s.Rows[1].work = kHinSiresSearched;
  EXPECT_FALSE(HinDeleteRow(s, 6));
  ASSERT_TRUE(HinDeleteRow(s, 1));
  EXPECT_EQ(Names(s), (std::vector<std::string>{"b", "c", "d", "e"}));
  s.SortColumn = 1;
  ASSERT_TRUE(HinDeleteOthers(s, 1));  // "b", kept as a root
  EXPECT_EQ(Names(s), (std::vector<std::string>{"b"}));
  EXPECT_EQ(s.SortColumn, -1);
  EXPECT_EQ(s.Depth, 0);
  EXPECT_TRUE(s.Rows[0].relation.empty());
  EXPECT_EQ(s.Rows[0].work, 0);
}

TEST_F(HinCommandsTest, BulkTypesGoToTheRowsOfTheirKindWithOneNotice) {
  HinSearch s = FiveRows();
  types_.types.push_back(4);
  ASSERT_TRUE(HinBulkCheckTypes(s, HinCheckBulk::kAllSires));
  EXPECT_EQ(CheckKettoType("a"), 4);
  EXPECT_EQ(CheckKettoType("c"), 4);  // a gelding is no broodmare
  EXPECT_EQ(CheckKettoType("e"), 4);
  EXPECT_EQ(CheckKettoType("d"), 999);
  EXPECT_EQ(notices_.codes, std::vector<int>{kRefreshCheckSire});
  EXPECT_FALSE(CheckSires().drawSuppressed());
  // Off again after the question; No keeps them.
  env_.messenger().Script(Answer::kNo);
  EXPECT_FALSE(HinBulkCheckTypes(s, HinCheckBulk::kAllSiresOff));
  EXPECT_EQ(Said().back(), CK(u8"全種牡馬のチェック種牡馬の指定を外しますか？"));
  env_.messenger().Script(Answer::kYes);
  ASSERT_TRUE(HinBulkCheckTypes(s, HinCheckBulk::kAllSiresOff));
  EXPECT_EQ(CheckSires().count(), 0);
  // Each sire the type of its sire: only a listed sire's type is taken.
  AddCheckKetto(CK(u8"チチ"), 7);
  s.Rows[0].sireName = CK(u8"チチ");
  s.Rows[1].sireName = CK(u8"ナシ");
  env_.messenger().Script(Answer::kYes);
  ASSERT_TRUE(HinBulkCheckTypes(s, HinCheckBulk::kSiresAsSire));
  EXPECT_EQ(CheckKettoType("a"), 7);
  EXPECT_EQ(CheckKettoType("b"), 999);
  // The broodmares' own commands; a cancelled type changes nothing.
  EXPECT_FALSE(HinBulkCheckTypes(s, HinCheckBulk::kAllMares));
  types_.types.push_back(2);
  ASSERT_TRUE(HinBulkCheckTypes(s, HinCheckBulk::kAllMares));
  EXPECT_EQ(CheckKettoType("d"), 2);
  EXPECT_EQ(CheckKettoType("b"), 999);
  s.Rows[3].damName = CK(u8"チチ");
  env_.messenger().Script(Answer::kYes);
  ASSERT_TRUE(HinBulkCheckTypes(s, HinCheckBulk::kMaresAsDam));
  EXPECT_EQ(CheckKettoType("d"), 7);
  env_.messenger().Script(Answer::kYes);
  ASSERT_TRUE(HinBulkCheckTypes(s, HinCheckBulk::kAllMaresOff));
  EXPECT_EQ(CheckKettoType("d"), 999);
  EXPECT_EQ(CheckKettoType("a"), 7);
}

TEST_F(HinCommandsTest, AFullCheckSireListStopsTheBulkAdditionAndKeepsWhatWasAdded) {
  CheckNameList& list = CheckSires();
  for (int i = 0; i < 59998; ++i) ASSERT_TRUE(list.Add("x" + std::to_string(i), 0));
  notices_.codes.clear();
  HinSearch s = FiveRows();
  types_.types.push_back(3);
  ASSERT_TRUE(HinBulkCheckTypes(s, HinCheckBulk::kAllSires));
  EXPECT_EQ(list.count(), 60000);
  EXPECT_EQ(CheckKettoType("a"), 3);
  EXPECT_EQ(CheckKettoType("b"), 3);
  EXPECT_EQ(CheckKettoType("c"), 999);
  EXPECT_EQ(Said().back(), CK(u8"これ以上の頭数を登録することはできません"));
  EXPECT_EQ(notices_.codes, std::vector<int>{kRefreshCheckSire});
  EXPECT_FALSE(list.drawSuppressed());
}

TEST_F(HinCommandsTest, TheDuplicateReportNamesSameNamesAndNearDuplicatesLatinFirst) {
  HinSearch s;
  s.Rows = {HinRow(11000001, 1, CK(u8"サクラ"), 2015), HinRow(11000002, 1, CK(u8"サクラ"), 2015),
            HinRow(11000003, 1, CK(u8"サクラ"), 2016),  // another year: no pair
            HinRow(12000001, 2, CK(u8"カナメイ"), 2012, '1', 12000100),
            HinRow(12000002, 2, "Kaname", 2012, '1', 12000100)};
  const std::string expected =
      CK(u8"■同名データ\r\nサクラ  (11000001=11000002)\r\n"
         u8"\r\n■異名データ\r\nKaname ＝ カナメイ\t(12000001/12000002)");
  EXPECT_EQ(HinDuplicateText(s), expected);
  ShowHinDuplicates(s);
  ASSERT_EQ(dialogs_.texts.size(), 1u);
  EXPECT_EQ(dialogs_.texts[0],
            CK(u8"以下のデータが重複していますので注意して下さい\r\n\r\n") + expected);
  EXPECT_EQ(dialogs_.captions[0], CK(u8"重複データ"));
  // Nothing repeated; one row asks nothing.
  s.Rows.resize(1);
  ShowHinDuplicates(s);
  EXPECT_TRUE(Said().empty());
  s.Rows.push_back(HinRow(11000009, 1, CK(u8"ベツ"), 2015));
  ShowHinDuplicates(s);
  EXPECT_EQ(Said().back(), CK(u8"重複したデータはありませんでした"));
}

TEST_F(HinCommandsTest, SameNameReportsPairAndSeparateTheirNames) {
  HinSearch s;
  s.Rows = {HinRow(5, 1, CK(u8"ハヤテ"), 2015), HinRow(5, 1, CK(u8"ハヤテ"), 2015),
            HinRow(11000007, 1, CK(u8"アオバ"), 2001), HinRow(12000008, 2, CK(u8"アオバ"), 0),
            HinRow(11000009, 1, CK(u8"アオバ"), 2003)};
  // Mode 0: every pair, the repeated lines once, the unknown year said.
  // A line: the name in 24 bytes, " ( ", the number, " / ", the year.
  const std::string aoba = CK(u8"アオバ") + std::string(18, ' ');
  const std::string hayate = CK(u8"ハヤテ") + std::string(18, ' ');
  const std::vector<HinSameNameLine> all = HinSameNameLines(s, 0);
  const std::string report =
      CK(u8"◆同名馬データ◆\r\n\r\n") + aoba + CK(u8" ( 11000007 / 2001年産)\r\n") + aoba +
      CK(u8" ( 11000009 / 2003年産)\r\n") + aoba + CK(u8" ( 12000008 / ----年産)  生年異常\r\n") +
      "------------------------\r\n" + hayate + CK(u8" ( 00000005 / 2015年産)  生年一致");
  EXPECT_EQ(HinSameNameReport(all), report);
  ASSERT_EQ(all.size(), 4u);
  EXPECT_EQ(all[2].number, 12000008);
  // Mode 1: two different known years only.
  const std::vector<HinSameNameLine> normal = HinSameNameLines(s, 1);
  EXPECT_EQ(HinSameNameReport(normal), CK(u8"◆同名馬データ◆\r\n\r\n") + aoba +
                                           CK(u8" ( 11000007 / 2001年産)\r\n") + aoba +
                                           CK(u8" ( 11000009 / 2003年産)"));
  // The commands: the report, the list window, and no pair at all.
  EXPECT_FALSE(HinSameNameCommand(s, 0, false));
  ASSERT_EQ(dialogs_.texts.size(), 1u);
  EXPECT_EQ(dialogs_.texts[0], report);
  EXPECT_EQ(dialogs_.captions[0], CK(u8"同名馬データ"));
  const std::optional<OpenRequest> list = HinSameNameCommand(s, 11, true);
  ASSERT_TRUE(list);
  const auto* r = list->If<DispKettoSearchListReq>();
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->numbers, "1100000711000009");
  EXPECT_EQ(r->kind, 2);
  s.Rows.resize(3);
  s.Rows[1].name = CK(u8"ベツ");
  EXPECT_FALSE(HinSameNameCommand(s, 1, false));
  EXPECT_EQ(Said().back(), CK(u8"同名の馬はいませんでした"));
}

TEST_F(HinCommandsTest, TheLongestNameIsTheFirstOfTheMostBytes) {
  HinSearch s;
  s.Rows = {HinRow(1, 1, "ab"), HinRow(2, 1, "abcd"), HinRow(3, 1, "wxyz")};
  ShowHinLongestName(s);
  EXPECT_EQ(Said().back(), "abcd");
}

}  // namespace
}  // namespace zelq
