// Where the horse list leads: the double-click action of every item, the
// external-file kinds, the sale detail, the work-data answers, the list
// handed to the race history and the pop-up's items and captions.
#include "screens/horse/search/suma_navigation.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/race_keys.h"
#include "foundation/sjis_literal.h"
#include "screens/horse/search/suma_list.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

using A = SumaCellAction;

TEST(SumaNavigationTest, EachItemOpensWhatItsColumnNames) {
  // Items are grouped by the action they share, so a new column is tested by adding its number to
  // the right row. Items that stand in no row are not checked here.
  const struct {
    std::vector<int> items;
    A action;
  } cases[] = {
      {{0}, A::kNothing},
      {{1, 2, 3, 10, 29, 34, 53, 63, 76, 85, 89}, A::kHorseData},
      {{4, 45}, A::kTrainer},
      {{5, 6, 7, 8, 9, 30, 31, 32, 33, 56, 57, 58, 59, 60, 61, 82, 83, 84}, A::kPedigree},
      {{15, 39, 70, 71, 72}, A::kOwner},
      {{16, 81}, A::kBreeder},
      {{26}, A::kHorseComment},
      {{27}, A::kCheckDate},
      {{28}, A::kCheckComment},
      {{40, 62}, A::kSaleDetail},
      {{43, 80}, A::kFirstRace},
      {{44, 79}, A::kLatestRace},
      {{46, 47, 48, 49, 50}, A::kSibling},
      {{51, 52}, A::kSiblings},
      {{65, 69}, A::kWorkData},
  };
  for (const auto& c : cases) {
    // The item number goes into the message because a row holds many items and the line alone
    // would not tell which one failed.
    for (int item : c.items) EXPECT_EQ(SumaDblClickAction(item), c.action) << "item " << item;
  }
  // The numbers pair an item with the kind of its external file, and -1 means the column has none.
  // This does not follow the double-click action: item 39 opens the owner just as item 15 does,
  // but only 15 has a kind.
  const std::pair<int, int> kinds[] = {{1, 1}, {4, 5}, {5, 2}, {6, 3}, {7, 4}, {15, 6}, {16, 7}, {0, -1}, {2, -1}, {17, -1}, {39, -1}};
  for (const auto& [item, kind] : kinds) EXPECT_EQ(ExternalDataKind(item), kind) << "item " << item;
}

TEST(SumaNavigationTest, SaleDetailWorkDataAndCheckHorseTexts) {
  EXPECT_EQ(SaleDetailMessage(""), SJ(u8"市場価格データはありません"));
  // A period followed by a blank becomes a period and an underscore, both times in this text. The
  // next case has no such pair, since the blank stands before its last period, and comes back
  // unchanged.
  EXPECT_EQ(SaleDetailMessage(SJ(u8"2021. セレクト. 1000万")), SJ(u8"2021._セレクト._1000万"));
  EXPECT_EQ(SaleDetailMessage("a.b ."), "a.b .");

  const struct {
    // Answer 1 takes the new text and 2 clears the work data. Any other answer, tested with 0 and
    // 3, leaves the text alone and reports no change.
    int answer;
    std::string after;
    bool changed;
  } answers[] = {{1, "new", true}, {2, "", true}, {0, "old", false}, {3, "old", false}};
  for (const auto& a : answers) {
    // The text is changed in place, so each case needs its own "old" to start from.
    std::string work = "old";
    EXPECT_EQ(ApplyWorkDataAnswer(a.answer, "new", work), a.changed) << a.answer;
    EXPECT_EQ(work, a.after) << a.answer;
  }
  EXPECT_EQ(CheckHorseCommentRefusal(),
            SJ(u8"チェック馬コメントは、チェック馬に対してのみ入力できます\r\nコメントを入力した場合は、まずチェック馬に登録して下さい"));
  EXPECT_EQ(CheckHorseDateRefusal(),
            SJ(u8"チェック馬の設定日は、チェック馬に対してのみ変更できます\r\n設定日を指定した場合は、まずチェック馬に登録して下さい"));
}

TEST(SumaNavigationTest, TheRaceLinkTakesTheKeyAndItsMonthAndDay) {
  // The id begins with the date, 2023 06 18, followed by 05 and further digits. Month and day are
  // characters 4 to 7, "0618"; the race key begins with the 05 and the last two digits of the
  // year, "0523".
  const std::string id = "2023061805030211";
  const SumaRaceLink link = SumaRaceLinkOf(id);
  EXPECT_EQ(link.mmdd, "0618");
  EXPECT_EQ(link.raceKey, RaceIdToRaceKey(id));
  EXPECT_EQ(link.raceKey.substr(0, 4), "0523");
  EXPECT_TRUE(SumaRaceLinkOf("").raceKey.empty());
  // A bare date does contain a month and day, but it is no full race id, so the link stays empty.
  EXPECT_TRUE(SumaRaceLinkOf("20230618").mmdd.empty());
}

TEST(SumaNavigationTest, NamesOfCaptionsLoseTheirBlanks) {
  TXuma h;
  // The blank inside the name is a full-width one; it must go as well, not just the ASCII blank.
  h.UXName = SJ(u8"ゼルク　スター");
  h.NameRest = "(2)";
  EXPECT_EQ(SumaPopupName(h), SJ(u8"ゼルクスター") + "(2)");
  // Name and rest together are 12 + 3 = 15 bytes and fit into the caption whole.
  EXPECT_EQ(SumaCommentCaption(h), SJ(u8"【ゼルクスター(2)】 "));
  h.UXName = SJ(u8"アイウエオカキクケ");  // 18 bytes: the rest is cut from the comment caption
  EXPECT_EQ(SumaCommentCaption(h), SJ(u8"【アイウエオカキクケ】 "));
}

class SumaHistoryGroupTest : public test::VlmTest {
 protected:
  // Puts the entry straight into the list with no stored record, because the grouping needs only
  // key, owner and mark.
  void Add(const std::string& key, const std::string& owner, uint8_t mark = 0) {
    TXuma h;
    h.UXCode = key;
    h.OwnerName = owner;
    h.Mark = mark;
    list_.Horses.push_back(h);
  }
  // Joins key and owner of each row, so that one comparison checks the order, the owner kept and
  // the number of rows.
  static std::string Keys(const SumaHistoryGroup& g) {
    std::string s;
    for (const TXuma& h : g.rows) s += std::string(h.UXCode.view()) + h.OwnerName + " ";
    return s;
  }
  SumaList list_;
};

TEST_F(SumaHistoryGroupTest, OneHorseForTwoOwnersStaysTwiceOnlyInTheMultipleOwnerMode) {
  // Horse 21100003 is listed for two owners and 21100001 twice for the same one. In both pairs one
  // entry is marked, and the keys are out of order to show that the result is sorted.
  Add("21100003", "X");
  Add("21100001", "X", 1);
  Add("21100003", "Y", 1);
  Add("21100001", "X");
  Add("21100002", "Z", 1);
  // Without marks or the owner mode, each horse keeps its first entry, so 21100003 stays with X.
  // The owner mode adds its Y, but 21100001 still comes once because both its entries have the
  // same owner. With marked entries only, the X of 21100003 has dropped out before the owners are
  // compared, so severalOwners is false even in the owner mode.
  const struct {
    bool marked, multi;
    std::string keys;
    bool several;
  } cases[] = {
      {false, false, "21100001X 21100002Z 21100003X ", false},
      {false, true, "21100001X 21100002Z 21100003X 21100003Y ", true},
      {true, false, "21100001X 21100002Z 21100003Y ", false},
      {true, true, "21100001X 21100002Z 21100003Y ", false},
  };
  for (const auto& c : cases) {
    const SumaHistoryGroup g = BuildSumaHistoryGroup(list_, c.marked, c.multi);
    EXPECT_EQ(Keys(g), c.keys) << c.marked << c.multi;
    EXPECT_EQ(g.severalOwners, c.several) << c.marked << c.multi;
  }
  list_.Horses.clear();
  EXPECT_TRUE(BuildSumaHistoryGroup(list_, false, true).rows.empty());
}

// The pop-up of a small menu: range items, horse items, check items,
// layout items and a link placeholder.
class SumaPopupTest : public ::testing::Test {
 protected:
  SumaPopupTest() {
    horse_.UXCode = "21100001";
    horse_.UXName = SJ(u8"ゼルクスター");
    horse_.OwnerName = "A&B";
    horse_.BreederName = SJ(u8"ゼルク牧場");
    horse_.FatherName = SJ(u8"サイアー");
    horse_.MFatherName = SJ(u8"ボムサイアー");
    // A trainer code and a record number other than -1 are what let the trainer item appear; a
    // later test takes the record number away.
    horse_.UXChokCode = 1001;
    horse_.Chok.KCRecNo = 3;
    // The pop-up is built from the names given here, so an item that a test asks for must be in
    // this menu.
    for (const char* name : {"pmRangeMarkOn", "pmRangeDel", "pmDelData", "pmSelAll", "pmDuma", "pmEditUmaCom",
                             "pmDispKettoHyo", "pmBrothers", "pmKeitoExplain", "pmDispChokData", "pmDispOwner",
                             "pmDispBreeder", "pmEntryCKL", "pmDeleteCKL", "pmChangeCKColor", "pmEntryCOL",
                             "pmDeleteCOL", "pmChangeCOColor", "pmEntryCBL", "pmDeleteCBL", "pmChangeCBColor",
                             "pmEntryCheckUma", "pmDelCheckUma", "pmExtraData", "pmCopy", "pmUnvisibleThis",
                             "pmSetTabLayout", "pmChangeTabTitle"}) {
      in_.items.emplace_back(name, 0);
    }
    in_.items.emplace_back("pmExtraText", 1);
    in_.items.emplace_back("ILinkUmaDummyS1", kSumaLinkPlaceholderTag);
    // The input holds a pointer to the fixture's horse, so a test can change horse_ afterwards and
    // the next build sees it.
    in_.horse = &horse_;
    in_.item = 1;
    in_.clickCol = 2;
    in_.selectionTop = 1;
    in_.trainerShortName = SJ(u8"調教師");
  }
  // Builds the pop-up anew from the present input at each call. The names come back sorted and not
  // in menu order, which is why pmRangeDel stands before pmRangeMarkOn in the expected lists.
  std::vector<std::string> Visible() const {
    std::vector<std::string> v;
    for (const auto& [name, it] : BuildSumaPopup(in_)) {
      if (it.visible) v.push_back(name);
    }
    return v;
  }
  // Returns a copy out of a newly built pop-up, so a test may change the input between two calls
  // without holding on to an old state.
  SumaPopupItem Item(const std::string& name) const { return BuildSumaPopup(in_).at(name); }
  TXuma horse_;
  SumaPopupIn in_;
};

TEST_F(SumaPopupTest, ASelectionOfSeveralCellsShowsOnlyTheRangeItems) {
  // The horse is still set here; the range mode alone is enough to hide the items that belong to a
  // single horse.
  in_.rangeMode = true;
  EXPECT_EQ(Visible(), (std::vector<std::string>{"pmRangeDel", "pmRangeMarkOn"}));
  in_.rangeMode = false;
  in_.horse = nullptr;  // the title row or past the list: nothing but the range items, hidden too
  EXPECT_TRUE(Visible().empty());
}

TEST_F(SumaPopupTest, CaptionsNameTheHorseAndItsPeople) {
  // A single ampersand in a menu caption underlines the next letter, so those from names and cells
  // are doubled. The one in "(&C)" belongs to the caption itself and stays single.
  in_.cellText = "A&B";
  EXPECT_EQ(Item("pmDuma").caption, SJ(u8"ゼルクスター の馬データ画面を表示"));
  EXPECT_EQ(Item("pmBrothers").caption, SJ(u8"ゼルクスター の兄弟馬を検索"));
  EXPECT_EQ(Item("pmEditUmaCom").caption, SJ(u8"ゼルクスター の馬コメントを編集"));
  EXPECT_EQ(Item("pmDispKettoHyo").caption, SJ(u8"ゼルクスター の血統表を表示"));
  EXPECT_EQ(Item("pmDispOwner").caption, SJ(u8"A&&B の馬主データの表示"));
  EXPECT_EQ(Item("pmDispBreeder").caption, SJ(u8"ゼルク牧場 の生産者データの表示"));
  EXPECT_EQ(Item("pmDispChokData").caption, SJ(u8"調教師 の調教師データの表示"));
  EXPECT_EQ(Item("pmCopy").caption, SJ(u8"A&&B をクリップボードにコピー(&C)"));
  EXPECT_EQ(Item("pmExtraText").caption, SJ(u8"A&&B のメモファイルを開く"));
  EXPECT_EQ(Item("pmEntryCheckUma").caption, SJ(u8"ゼルクスター をチェック馬に登録"));
  EXPECT_FALSE(Item("pmDelCheckUma").visible);
  EXPECT_FALSE(Item("pmExtraData").visible);  // no external file
  EXPECT_FALSE(Item("ILinkUmaDummyS1").visible);
  EXPECT_TRUE(Item("pmDuma").enabled);

  // For a horse that is already a check horse the same entry item turns into the change of its
  // type, and the item that removes it appears.
  in_.checkHorse = true;
  in_.externalFile = true;
  // With the selection starting at row 0 the horse data item stays in the menu but can no longer
  // be chosen.
  in_.selectionTop = 0;
  EXPECT_EQ(Item("pmEntryCheckUma").caption, SJ(u8"ゼルクスター のチェック馬Typeを変更"));
  EXPECT_EQ(Item("pmDelCheckUma").caption, SJ(u8"ゼルクスター をチェック馬から削除"));
  EXPECT_TRUE(Item("pmDelCheckUma").visible);
  EXPECT_TRUE(Item("pmExtraData").visible);
  EXPECT_FALSE(Item("pmDuma").enabled);

  // An empty cell hides the text items; a horse without a trainer from the
  // table or without an owner hides theirs.
  in_.cellText.clear();
  // The short name of the trainer is still set; the record number alone decides that the item
  // goes.
  horse_.Chok.KCRecNo = -1;
  horse_.OwnerName.clear();
  // The external file is still reported as present, yet its item is hidden too, because there is
  // no cell text to go with it.
  for (const char* name : {"pmCopy", "pmExtraText", "pmExtraData", "pmDispChokData", "pmDispOwner"}) {
    EXPECT_FALSE(Item(name).visible) << name;
  }
  EXPECT_TRUE(Item("pmDispBreeder").visible);
}

TEST_F(SumaPopupTest, TheCursorColumnOffersItsSireOwnerOrBreederToTheCheckLists) {
  std::map<std::string, bool> listed;
  // Stands in for the check lists: the number of the list is put before the name, so list 0 with
  // "サイアー" is looked up as "0サイアー". A name not entered yet counts as not listed, since the map
  // creates it as false.
  in_.onCheckList = [&listed](int list, std::string_view name) { return listed[std::to_string(list) + std::string(name)]; };
  // Reads the input at each call, so the steps below only need to change the column or the lists.
  // It keeps the enter, delete and change items of the three check lists and leaves out the rest
  // of the menu.
  const auto shown = [this] {
    std::string s;
    for (const auto& [name, it] : BuildSumaPopup(in_)) {
      if (it.visible && (name.find("CKL") != std::string::npos || name.find("COL") != std::string::npos ||
                         name.find("CBL") != std::string::npos || name.find("Color") != std::string::npos)) {
        s += name + " ";
      }
    }
    return s;
  };
  in_.item = 1;
  // A column that names no sire, owner or breeder offers none of the check list items.
  EXPECT_EQ(shown(), "");
  in_.item = 5;
  EXPECT_EQ(shown(), "pmEntryCKL ");
  EXPECT_EQ(Item("pmEntryCKL").caption, SJ(u8"サイアー をチェック種牡馬に登録する"));
  EXPECT_EQ(Item("pmEntryCKL").tag, 0);
  listed["0" + SJ(u8"サイアー")] = true;
  // Entering gives way to changing and deleting once the name is on the list; the two states are
  // not offered together.
  EXPECT_EQ(shown(), "pmChangeCKColor pmDeleteCKL ");
  EXPECT_EQ(Item("pmDeleteCKL").caption, SJ(u8"サイアー をチェック種牡馬から外す"));
  EXPECT_EQ(Item("pmChangeCKColor").caption, SJ(u8"サイアー のチェック種牡馬のタイプを変更する"));
  // This column names the dam's sire. He is not on the list, so entering is offered again although
  // the sire of item 5 is listed. The tag, 0 there and 1 here, tells the two apart.
  in_.item = 58;
  EXPECT_EQ(shown(), "pmEntryCKL ");
  EXPECT_EQ(Item("pmEntryCKL").caption, SJ(u8"ボムサイアー をチェック種牡馬に登録する"));
  EXPECT_EQ(Item("pmEntryCKL").tag, 1);
  in_.item = 9;  // no dam's dam sire known
  EXPECT_EQ(shown(), "");
  in_.item = 39;
  EXPECT_EQ(shown(), "pmEntryCOL ");
  EXPECT_EQ(Item("pmEntryCOL").caption, SJ(u8"A&&B をチェック馬主に登録する"));
  // The breeders are list 2, and an entry there changes only the breeder items.
  in_.item = 16;
  listed["2" + SJ(u8"ゼルク牧場")] = true;
  EXPECT_EQ(shown(), "pmChangeCBColor pmDeleteCBL ");
  EXPECT_EQ(Item("pmDeleteCBL").caption, SJ(u8"ゼルク牧場 をチェック生産者から外す"));
}

TEST_F(SumaPopupTest, LayoutItemsShowOnTheUserTabs) {
  // The layout items begin at tab 9. Hiding a column also depends on the column clicked: on tab 9
  // column 1 cannot be hidden but column 2 can, while on tabs 15 and 16 column 1 can be hidden and
  // on 16 only column 0 is refused.
  const struct {
    int tab, clickCol;
    bool hide, layout;
  } cases[] = {{0, 3, false, false},  {8, 3, false, false}, {9, 2, true, true},  {9, 1, false, true},
               {14, 2, true, true},   {15, 1, true, true},  {16, 0, false, true}, {16, 1, true, true}};
  for (const auto& c : cases) {
    in_.tab = c.tab;
    in_.clickCol = c.clickCol;
    EXPECT_EQ(Item("pmUnvisibleThis").visible, c.hide) << c.tab << "/" << c.clickCol;
    EXPECT_EQ(Item("pmSetTabLayout").visible, c.layout) << c.tab;
    EXPECT_EQ(Item("pmChangeTabTitle").visible, c.layout) << c.tab;
  }
}

}  // namespace
}  // namespace zelq
