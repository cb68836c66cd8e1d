// The race card's column table: built-in tab lists, the items the settings
// and the data drop, the split, the expansion of past-run sets and the
// 3000-column limit.
#include <gtest/gtest.h>

#include "app/tvlm.h"
#include "foundation/code_chars.h"
#include "foundation/cp932.h"
#include "foundation/flag_string.h"
#include "screens/racecard/card/card_layout_settings.h"
#include "screens/racecard/card/card_columns.h"
#include "screens/racecard/card/card_items.h"
#include "screens/racecard/card/card_settings.h"
#include "screens/racecard/card/card_race_card.h"
#include "screens/racecard/card/card_runner_item_text.h"
#include "support/temp_dir.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

// One layout entry: the visibility character and the item code.
std::string Entry(char flag, int code) {
  // '1' marks a visible entry and '0' a hidden one. The code part must come from IntToCode2, the
  // form in which the layout strings are read back.
  std::string s(1, flag);
  s.append(IntToCode2(code));
  return s;
}

// A layout string of visible entries.
std::string Layout(std::initializer_list<int> codes) {
  // Entries follow each other without a separator, and their order is the order of the columns.
  std::string s;
  for (int c : codes) s.append(Entry('1', c));
  return s;
}

// Tests change shared switches or fields of card_ and then call Codes() or Has(), which rebuild
// the column table from the current state.
class CardColumnsTest : public test::VlmTest {
 protected:
  void SetUp() override {
    // Puts every switch the tests rely on into a known position. Switches 78 to 82 start off, so
    // the further mark columns are absent until a test turns one on; 13, 18, 23 and 25 start off
    // so that each test sees the effect of the one it sets.
    FlagString& main = Shared().MainWindow.WindowFlag;
    main.SetOn(43, true);   // marks 2 and 3 shown
    main.SetOn(44, true);
    for (int p = 78; p <= 82; ++p) main.SetOn(p, false);
    FlagString& den = Shared().DenmaMain.WindowFlag;
    den.SetOn(13, false);
    den.SetOn(18, false);
    den.SetOn(23, false);
    den.SetOn(25, false);
    card_.header.year = "24";
    Runners(3);
  }
  void Runners(int n) {
    // Replaces all runners with blank ones, so odds, weights and the like must be filled in after
    // this call. The list and both counts are kept equal.
    card_.runners.assign(static_cast<size_t>(n), O_UD{});
    card_.runnerCount = n;
    card_.header.runnerCount = n;
  }
  void ShowUserTab(int kind, std::string layout) {
    card_.layout.tabs.content = kind;
    // User tab lists are stored from index 0, so kind must be at least kFirstUserTabKind; a
    // smaller one would turn into a huge index.
    card_.layout.itemLists[static_cast<size_t>(kind - kFirstUserTabKind)] = std::move(layout);
  }
  std::vector<int> Codes() {
    BuildColumns(card_);
    // Only the first count entries of codes belong to the current table; what lies behind them
    // must not be read.
    return {card_.columns.codes.begin(), card_.columns.codes.begin() + card_.columns.count};
  }
  bool Has(int code) {
    const std::vector<int> c = Codes();
    return std::find(c.begin(), c.end(), code) != c.end();
  }
  RaceCard card_;
};

TEST_F(CardColumnsTest, TabZeroOfANormalCard) {
  card_.layout.tabs.content = 0;
  const std::vector<int> expected = {0, 1, 2, 57, 58, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15, 16, 84};
  EXPECT_EQ(Codes(), expected);
  EXPECT_EQ(card_.columns.splitCount, 0);
  // Both the first index past the end (19 here) and a negative one give -1 instead of reading
  // outside the table.
  EXPECT_EQ(ColumnCodeAt(card_.columns, static_cast<int>(expected.size())), -1);
  EXPECT_EQ(ColumnCodeAt(card_.columns, -1), -1);
  // Popularity beside the odds and the ZI rank follow their switches.
  Shared().DenmaMain.WindowFlag.SetOn(18, true);
  EXPECT_TRUE(Has(212));
  card_.layout.tabs.content = 1;
  EXPECT_FALSE(Has(30));
  Shared().DenmaMain.WindowFlag.SetOn(23, true);
  EXPECT_TRUE(Has(30));
}

TEST_F(CardColumnsTest, MarksFollowTheCardKindAndTheSlotSwitches) {
  card_.layout.tabs.content = 0;
  // A virtual card has no mark columns at all, and switch 6 of WindowFlag2 takes them from a
  // normal card as well.
  const struct {
    uint8_t kind;
    bool noMarks;
    bool has2, has57;
  } cases[] = {{kCardNormal, false, true, true},     {kCardEntryList, false, true, true},
               {kCardTokubetsu, false, true, true},  {kCardVirtual, false, false, false},
               {kCardNormal, true, false, false}};
  for (const auto& c : cases) {
    card_.kind = c.kind;
    CardSettings().WindowFlag2.SetOn(6, c.noMarks);
    EXPECT_EQ(Has(2), c.has2) << int(c.kind);
    EXPECT_EQ(Has(57), c.has57) << int(c.kind);
  }
  // The last case left this switch on; without the reset every mark would be missing and the check
  // of slot switch 44 below would prove nothing.
  CardSettings().WindowFlag2.SetOn(6, false);
  card_.kind = kCardNormal;
  Shared().MainWindow.WindowFlag.SetOn(44, false);
  EXPECT_FALSE(Has(58));
  Shared().MainWindow.WindowFlag.SetOn(78, true);
  EXPECT_TRUE(Has(213));
  // "馬印を表示しない" leaves user tabs alone.
  CardSettings().WindowFlag2.SetOn(6, true);
  ShowUserTab(18, Layout({2, 3}));
  EXPECT_TRUE(Has(2));
}

TEST_F(CardColumnsTest, BodyWeightStaysOnUserTabs) {
  // Switch 13 drops item 9 from a built-in tab, but a user tab that lists the item keeps it.
  Shared().DenmaMain.WindowFlag.SetOn(13, true);
  card_.layout.tabs.content = 0;
  EXPECT_FALSE(Has(9));
  ShowUserTab(18, Layout({3, 9}));
  EXPECT_TRUE(Has(9));
}

TEST_F(CardColumnsTest, EmptyDataIsSuppressedAndOddsNeedAtMost18Runners) {
  // With switch 25 on, a column for which no runner has data is dropped, so of the eight listed
  // items only item 3 survives on blank runners.
  Shared().DenmaMain.WindowFlag.SetOn(25, true);
  ShowUserTab(18, Layout({3, 8, 10, 9, 62, 29, 61, 84}));
  EXPECT_EQ(Codes(), (std::vector<int>{3}));
  for (O_UD& r : card_.runners) {
    r.OUTanOdds = 5.0;
    r.OUNinki = 1;
    r.OUBataiju = 480;
    r.OUFukuOddsLow = 1.2;
  }
  // One runner marked this way does not remove the columns, since the other two still carry
  // values.
  card_.runners[0].OUTorikeshi = 1;
  EXPECT_EQ(Codes(), (std::vector<int>{3, 8, 10, 9, 62, 29, 61}));
  // One runner above the limit: items 8, 29 and 61 go although their data is filled in again
  // below, while 10, 9 and 62 stay.
  Runners(19);
  for (O_UD& r : card_.runners) {
    r.OUTanOdds = 5.0;
    r.OUNinki = 1;
    r.OUBataiju = 480;
    r.OUFukuOddsLow = 1.2;
  }
  EXPECT_EQ(Codes(), (std::vector<int>{3, 10, 9, 62}));
  card_.kind = kCardEntryList;
  Runners(3);
  EXPECT_EQ(Codes(), (std::vector<int>{3}));
}

TEST_F(CardColumnsTest, SplitAndTemporaryFullMode) {
  card_.layout.tabs.content = 6;  // ..., 9, 21, 185, 200
  BuildColumns(card_);
  // 0, 1, 2, 57, 58, 3 to 8, 9 and 21 lie left of the split.
  EXPECT_EQ(card_.columns.splitCount, 13);
  const std::vector<int> codes = Codes();
  // Item 200 unfolds into 60 columns, one per run. Item 185, which stands where the split falls,
  // takes no column itself.
  ASSERT_EQ(codes.size(), 13u + 60u);
  EXPECT_EQ(codes[12], 21);
  // A past-run column's code is run * 1000 + item, so 1058 is item 58 of run 1 and 60058 the same
  // item of run 60.
  EXPECT_EQ(codes[13], 1058);
  EXPECT_EQ(codes.back(), 60058);
  EXPECT_EQ(PastRunSetOfColumn(card_.columns, 13), 11);
  // Set 0 means that the column is not a past-run column.
  EXPECT_EQ(PastRunSetOfColumn(card_.columns, 12), 0);
  EXPECT_EQ(card_.columns.sourceItem[20], 200);
  // Full mode removes the split but keeps the same 73 columns.
  card_.layout.fullMode = true;
  BuildColumns(card_);
  EXPECT_EQ(card_.columns.splitCount, 0);
  EXPECT_EQ(card_.columns.count, 73);
}

TEST_F(CardColumnsTest, PastRunSetsRepeatTheirItemsPerRun) {
  card_.layout.pastRunSets[0] = Layout({1, 2}) + Entry('0', 3);  // item 3 hidden
  card_.layout.pastRunSets[1] = Layout({58, 7});
  // Rotation choice 14 replaces the placeholder item 58 of a set by item 59, which is why set B
  // yields 2059 below and not 2058.
  card_.itemState.rotaChoice = 14;
  ShowUserTab(18, Layout({3, 123, 104}) + Entry('0', 93));  // 1-3走(A), 2走前(B)
  EXPECT_EQ(Codes(), (std::vector<int>{3, 1001, 1002, 2001, 2002, 3001, 3002, 2059, 2007}));
  // sourcePos is the position in the tab's visible list: columns 1 to 6 all come from item 123 at
  // position 1, columns 7 and 8 from item 104 at position 2.
  EXPECT_EQ(card_.columns.sourcePos[1], 1);
  EXPECT_EQ(card_.columns.sourcePos[7], 2);
  EXPECT_EQ(PastRunSetOfColumn(card_.columns, 7), 2);
  EXPECT_EQ(card_.columns.tabItems, (std::vector<uint8_t>{3, 123, 104}));
  // Without expansion each placeholder is one column reading its set.
  card_.layout.notExpandPastRuns = true;
  EXPECT_EQ(Codes(), (std::vector<int>{3, 123, 104}));
  card_.runners[0].OUIndex.UXCode = "20100001";
  EXPECT_EQ(RunnerItemText(card_, 123, 1, 0), Utf8ToSjis("過去走A"));
  EXPECT_EQ(RunnerItemText(card_, 104, 1, 0), Utf8ToSjis("過去走B"));
  EXPECT_EQ(RunnerItemText(card_, 200, 1, 0), Utf8ToSjis("(ﾛｰﾃｰｼｮﾝ)"));
}

TEST_F(CardColumnsTest, RunCountsOfTheNRunSets) {
  const struct {
    int runs;
    int columns;
  } cases[] = {{0, 0}, {1, 2}, {4, 8}, {60, 120}, {70, 2}, {-3, 2}};
  // A count outside 0 to 60 is not cut to the nearest limit but becomes one run, so 70 and -3 both
  // give the two columns of a single run. A count of 0 gives none.
  for (const auto& c : cases) {
    CardColumns cols;
    AppendPastRunColumns(cols, 176, 0, c.runs, Layout({1, 2}), 0);
    EXPECT_EQ(cols.count, c.columns) << c.runs;
  }
  // The stored count of set B, else WindowFlag 42-43, else 10.
  card_.layout.pastRunSets[1] = Layout({1});
  ShowUserTab(19, Layout({176}));
  // Item 176 uses set B, whose count is stored at index 1. The set has one item, so the number of
  // columns equals the number of runs.
  CardLayoutSettings().DispNSouCount[1] = 12;
  EXPECT_EQ(Codes().size(), 12u);
  CardLayoutSettings().DispNSouCount[1] = std::nullopt;
  Shared().DenmaMain.WindowFlag.SetSlice(42, "07");
  EXPECT_EQ(Codes().size(), 7u);
  // "00" in the switch string means that no count is given and leads to 10 runs, unlike a stored
  // count of 0, which gives no columns.
  Shared().DenmaMain.WindowFlag.SetSlice(42, "00");
  EXPECT_EQ(Codes().size(), 10u);
}

// The run counts as the settings file holds them: a stored 0 gives no runs,
// a stored 70 one run, and only a set without a stored count (or with one
// that is not a number) takes WindowFlag 42-43. Saving keeps it that way.
TEST_F(CardColumnsTest, StoredRunCountsOfTheNRunSetsFromTheSettingsFile) {
  // The keys count the sets from 1, the array from 0. Set 5 has a value that is no number and set
  // 6 has no key, so both must fall back to the switch string.
  test::WriteAll(SjisToPath(Vlm().IniFilePath()),
                 "[DENMA_MAIN]\r\nDispNSouCount2=0\r\nDispNSouCount3=70\r\nDispNSouCount4=12\r\n"
                 "DispNSouCount5=x\r\n");
  const struct {
    int set;
    size_t columns;
  } cases[] = {{2, 0}, {3, 1}, {4, 12}, {5, 7}, {6, 7}};
  auto check = [&](const char* when) {
    // Written after each load, so that whatever the load left in these two characters cannot
    // decide the result.
    Shared().DenmaMain.WindowFlag.SetSlice(42, "07");
    for (const auto& c : cases) {
      card_.layout.pastRunSets[static_cast<size_t>(c.set - 1)] = Layout({1});
      ShowUserTab(19, Layout({174 + c.set}));
      EXPECT_EQ(Codes().size(), c.columns) << when << ", set " << c.set;
    }
  };
  ASSERT_TRUE(Vlm().LoadIniFile());
  check("read");
  ASSERT_TRUE(Vlm().SaveIniFile());
  const std::string saved = test::ReadAll(SjisToPath(Vlm().IniFilePath()));
  // The raw file is checked too: the 0 of set 2 must be written out, and set 6 must stay without a
  // key, or it would lose its fallback on the next load.
  EXPECT_NE(saved.find("DispNSouCount2=0\r\n"), std::string::npos);
  EXPECT_EQ(saved.find("DispNSouCount6="), std::string::npos);
  ASSERT_TRUE(Vlm().LoadIniFile());
  check("saved and read again");
}

TEST_F(CardColumnsTest, AtMost3000Columns) {
  std::string set;
  for (int i = 0; i < 60; ++i) set.append(Entry('1', i));
  card_.layout.pastRunSets[0] = set;
  CardLayoutSettings().DispNSouCount[0] = 60;  // 3600 columns wanted
  ShowUserTab(18, Layout({3, 175, 4}));
  BuildColumns(card_);
  EXPECT_EQ(card_.columns.count, kMaxCardColumns);
  // Column 0 is item 3, so column 2999 is past-run column 2998 counted from 0: 49 full runs of 60
  // items make 2940, and 58 more lead to item 58 of run 50. The cut falls inside a run, and item 4
  // behind the set is lost too.
  EXPECT_EQ(card_.columns.codes[2999], 50058);  // run 50, 59th item
  EXPECT_EQ(ColumnCodeAt(card_.columns, 3000), -1);
  EXPECT_EQ(PastRunSetOfColumn(card_.columns, 3000), 0);
}

TEST_F(CardColumnsTest, DeveloperColumnsOnlyInDeveloperMode) {
  card_.layout.tabs.content = 5;
  // Items 194 and 199 belong to the tab's own list and are filtered out while developer mode is
  // off.
  EXPECT_FALSE(Has(194));
  Shared().DeveloperMode = true;
  EXPECT_TRUE(Has(194));
  EXPECT_TRUE(Has(199));
}

TEST(CardColumnListsTest, DefaultItemsOfUserTabs) {
  // Defaults are added only when the list holds none of the tab's characteristic items. A hidden
  // entry counts as present, as 186 on tab 3 shows, so an item the user has hidden does not bring
  // the defaults back. Tab 1 has no defaults.
  const struct {
    int tab;
    std::string layout;
    bool added;
  } cases[] = {{3, "", true},        {3, Layout({3, 188}), false}, {3, Entry('0', 186), false},
               {4, "", true},        {4, Layout({163}), false},    {5, Layout({3}), true},
               {5, Layout({200}), false}, {1, "", false}};
  for (const auto& c : cases) {
    // The function edits its argument and the cases are const, so each works on a copy.
    std::string s = c.layout;
    EXPECT_EQ(AddDefaultTabItems(s, c.tab), c.added) << c.tab << " " << c.layout;
  }
  std::string counts;
  AddDefaultTabItems(counts, 3);
  EXPECT_EQ(LayoutItems(counts, true),
            (std::vector<uint8_t>{185, 187, 188, 189, 190, 191, 192, 193, 186, 219}));
  std::string vlx;
  AddDefaultTabItems(vlx, 4);
  EXPECT_EQ(LayoutItems(vlx, true),
            (std::vector<uint8_t>{185, 164, 158, 159, 160, 161, 162, 163, 10, 83, 22, 23}));
  EXPECT_TRUE(ItemListHas(9, Entry('0', 9)));
  EXPECT_FALSE(ItemListHas(9, Layout({8, 10})));
  // The hidden item 4 is left out, and a last entry cut off after its visibility character reads
  // as 255.
  EXPECT_EQ(LayoutItems(Layout({3}) + Entry('0', 4) + "1", true), (std::vector<uint8_t>{3, 255}));
  const std::pair<int, int> rota[] = {{0, 58}, {13, 58}, {14, 59}, {15, 58}, {19, 60},
                                      {21, 59}, {22, 60}, {27, 60}, {28, 59}, {29, 59}, {20, 58}};
  for (const auto& [choice, item] : rota) EXPECT_EQ(RotationWidthItem(choice), item) << choice;
}

TEST(CardColumnListsTest, BuiltInTabsMatchTheirLists) {
  EXPECT_EQ(BuiltInTabItems(17), (std::vector<uint8_t>{0, 1, 2, 57, 58, 213, 214, 215, 216, 217,
                                                       31, 4, 5, 24, 185, 133}));
  const std::vector<uint8_t> one = BuiltInTabItems(1), two = BuiltInTabItems(2);
  // Tabs 1 and 2 have lists of equal length that end in different past-run items, 201 and 202.
  ASSERT_EQ(one.size(), two.size());
  EXPECT_EQ(one.back(), 201);
  EXPECT_EQ(two.back(), 202);
  EXPECT_EQ(BuiltInTabItems(11).back(), 41);
  // Kind 18 is a user tab, so it has no built-in list and the result is empty.
  EXPECT_TRUE(BuiltInTabItems(18).empty());
}

}  // namespace
}  // namespace zelq
