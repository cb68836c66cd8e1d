/*
 * Checks the item lists from which users choose the columns of race and horse output. A choice is
 * kept in a settings string of three-character entries, an on/off digit followed by a
 * two-character item number, in output order. The getters turn such a string into item numbers,
 * and the Setup functions turn it into dialog lines and store the result once the dialog is
 * confirmed. FakeItemDialogs answers in place of the user and keeps the last request in lastSelect
 * for inspection.
 */
#include "foundation/output_item_sets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "foundation/item_set_dialogs.h"
#include "foundation/sjis_literal.h"
#include "support/fake_item_dialogs.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

using test::FakeItemDialogs;

class OutputItemSetsTest : public test::VlmTest {
 protected:
  TVLM& v() { return env_.vlm(); }
};

TEST(OutputItemSets, TablesHoldEveryItemOnceInTheirMasterOrder) {
  struct Set {
    std::span<const std::string> names;
    std::span<const int> master;
    size_t size;
    int lastItem;
    std::string lastName;
  } sets[] = {
      {DenItemNames(), DenItemMasterOrder(), 40, 39, SJ(u8"曜日")},
      {SeiItemNames(), SeiItemMasterOrder(), 101, 100, SJ(u8"抽選除外馬頭数(データ無し=-1)")},
      {UmaCsvItemNames(), UmaCsvItemMasterOrder(), 121, 120, SJ(u8"穴傾向")},
      {KaisaiSeiCsvItemNames(), KaisaiSeiCsvItemMasterOrder(), 98, 97, SJ(u8"母父タイプ")},
  };
  for (const Set& s : sets) {
    ASSERT_EQ(s.names.size(), s.size);
    EXPECT_EQ(s.names[static_cast<size_t>(s.lastItem)], s.lastName);
    // A sorted copy equal to 0, 1, ... size - 1 proves that the master order names each item
    // exactly once. A repeated, absent or out-of-range number would break the equality.
    std::vector<int> order(s.master.begin(), s.master.end());
    std::sort(order.begin(), order.end());
    std::vector<int> all(s.size);
    std::iota(all.begin(), all.end(), 0);
    EXPECT_EQ(order, all) << s.size;
  }
  EXPECT_EQ(SeiItemNames()[26], SJ(u8"Lap01～25(25項目)"));
  EXPECT_EQ(DenItemNames()[13], SJ(u8"１着本賞金"));
  EXPECT_EQ(UmaCsvItemMasterOrder()[4], 60);
  EXPECT_EQ(KaisaiSeiCsvItemMasterOrder()[44], 92);
}

TEST(OutputItemSets, MarkNumbersOfHorseCsvItems) {
  struct Case {
    int item, mark;
  } cases[] = {{48, 1}, {68, 2}, {69, 3}, {87, 4}, {88, 5},
               {89, 6}, {90, 7}, {91, 8}, {49, 0}, {0, 0}};
  // The mark items are not contiguous: 48 is mark 1, but 49 is none and mark 2 comes at 68. Items
  // without a mark give 0.
  for (const Case& c : cases) EXPECT_EQ(UmaCsvItemMarkNo(c.item), c.mark) << c.item;
}

TEST_F(OutputItemSetsTest, GettersReadTheDefaults) {
  // The leftover 99 shows that a getter replaces the vector's content instead of appending to it.
  std::vector<int> items = {99};
  EXPECT_EQ(GetUmaCsvItems(items), 2);
  EXPECT_EQ(items, (std::vector<int>{0, 1}));
  EXPECT_EQ(GetDenOutItems(false, items), 11);
  EXPECT_EQ(items, (std::vector<int>{16, 17, 18, 19, 20, 2, 23, 22, 10, 15, 21}));
  // Here the default is used without being stored, unlike the results setting below.
  EXPECT_EQ(v().DenmaMain.RaceFieldFlag, "");
  EXPECT_EQ(GetSeiOutItems(2, items), 11);
  EXPECT_EQ(items, (std::vector<int>{31, 32, 33, 34, 35, 2, 36, 10, 16, 18, 15}));
  // An empty results setting is filled with the default and kept.
  EXPECT_EQ(v().Seiseki.RaceFieldFlag2, kSeiOutItemsDefault);
  EXPECT_EQ(v().Seiseki.RaceFieldFlag, "");
}

TEST_F(OutputItemSetsTest, OtherRankTakesTheRaceCardStringWhileEmpty) {
  // Read in threes this is 1-05, 0-06, 1-07: items 5 and 7 are on, and 6 is listed but off, so the
  // getter leaves it out.
  v().DenmaMain.RaceFieldFlag = "105006107";
  std::vector<int> items;
  EXPECT_EQ(GetDenOutItems(true, items), 2);
  EXPECT_EQ(items, (std::vector<int>{5, 7}));
  // Reading is enough to copy the string into Derk. From then on Derk's own value counts, as the
  // next step shows.
  EXPECT_EQ(v().Derk.RaceFieldFlag, "105006107");
  v().Derk.RaceFieldFlag = "139";
  EXPECT_EQ(GetDenOutItems(true, items), 1);
  EXPECT_EQ(items, (std::vector<int>{39}));
}

TEST_F(OutputItemSetsTest, GettersLookAtALimitedNumberOfEntries) {
  std::string all;
  for (int i = 0; i < 41; ++i) all += "101";  // 41 entries, all on
  v().DenmaMain.RaceFieldFlag = all;
  std::vector<int> items;
  // The repeated item 1 counts each time, but reading stops after 40 entries, the size of this
  // item set, so the 41st is ignored.
  EXPECT_EQ(GetDenOutItems(false, items), 40);
}

TEST_F(OutputItemSetsTest, SetupStoresOnlyWhatIsConfirmed) {
  FakeItemDialogs fake;
  EXPECT_FALSE(SetupDenOutItems(true));  // cancelled
  EXPECT_EQ(v().Derk.RaceFieldFlag, "");
  // This refers to the fake's own record, so it has to be read before the next Setup call replaces
  // the request.
  const ItemSelectionDialogRequest& r = fake.lastSelect;
  EXPECT_EQ(r.caption, SJ(u8"出馬表その他ランク・レースデータ出力項目の設定"));
  EXPECT_EQ(r.defaultString, kDenOutItemsDefault);
  ASSERT_EQ(r.master.size(), 40u);
  EXPECT_EQ(r.master[0], (ItemLine{1, SJ(u8"レースID(新)"), false, false}));
  ASSERT_EQ(r.chosen.size(), 11u);  // the default string
  EXPECT_EQ(r.chosen[0], (ItemLine{16, SJ(u8"年"), true, false}));

  // The callback edits the request in place as a user would, and returning true confirms it. Of
  // the default items 16 and 17 remain, with 17 unticked.
  fake.onSelect = [](ItemSelectionDialogRequest& q) {
    q.chosen.resize(2);
    q.chosen[1].ticked = false;
    return true;
  };
  EXPECT_TRUE(SetupDenOutItems(true));
  // The unticked line is stored as 0-17, not dropped, so its place in the order is kept.
  EXPECT_EQ(v().Derk.RaceFieldFlag, "116017");
  EXPECT_EQ(v().DenmaMain.RaceFieldFlag, "");
  EXPECT_TRUE(SetupDenOutItems(false));
  EXPECT_EQ(fake.lastSelect.caption, SJ(u8"出馬表・レースデータ出力項目の設定"));
  EXPECT_EQ(v().DenmaMain.RaceFieldFlag, "116017");
}

TEST_F(OutputItemSetsTest, SetupOfTheOtherSets) {
  FakeItemDialogs fake;
  fake.onSelect = [](ItemSelectionDialogRequest& q) {
    // Item 100 has no two-digit form, so its tens are written as a letter: A stands for 10, and A0
    // is 100.
    q.chosen.push_back({100, "", true, false});
    return true;
  };
  EXPECT_TRUE(SetupSeiOutItems(1));
  EXPECT_EQ(fake.lastSelect.caption, SJ(u8"成績レースデータ出力項目の設定"));
  EXPECT_EQ(fake.lastSelect.master.size(), 101u);
  EXPECT_EQ(v().Seiseki.RaceFieldFlag, std::string(kSeiOutItemsDefault) + "1A0");
  // Argument 1 selects RaceFieldFlag, so the setting that belongs to argument 2 stays untouched.
  EXPECT_EQ(v().Seiseki.RaceFieldFlag2, "");

  EXPECT_TRUE(SetupUmaCsvItems());
  EXPECT_EQ(fake.lastSelect.caption, "");
  EXPECT_EQ(fake.lastSelect.master.size(), 121u);
  EXPECT_EQ(v().UmaData.UmaFieldFlag, "1001011A0");

  v().Seiseki.SeiOutSeFieldFlag = "103";
  // Replaces the callback that appends item 100. With nothing edited, 103 is read into one ticked
  // line for item 3 and written back as the same string.
  fake.onSelect = [](ItemSelectionDialogRequest&) { return true; };
  EXPECT_TRUE(SetupKaisaiSeiCsvItems());
  EXPECT_EQ(fake.lastSelect.caption, SJ(u8"開催成績CSV出力項目の設定"));
  EXPECT_EQ(fake.lastSelect.defaultString, kKaisaiSeiCsvItemsDefault);
  EXPECT_EQ(fake.lastSelect.master.size(), 98u);
  EXPECT_EQ(fake.lastSelect.chosen, (std::vector<ItemLine>{{3, SJ(u8"日付S"), true, false}}));
  EXPECT_EQ(v().Seiseki.SeiOutSeFieldFlag, "103");
}

}  // namespace
}  // namespace zelq
