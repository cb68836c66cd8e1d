// The race card's item layout: default lists and sets, the run counts, the
// user tab commands (rename, hide, copy, reset, default tab) and the write
// back of a closing card, which keeps what another open card changed.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/tvlm.h"
#include "foundation/column_widths.h"
#include "foundation/item_strings.h"
#include "foundation/sjis_literal.h"
#include "screens/racecard/card/card_layout.h"
#include "screens/racecard/card/card_layout_defaults.h"
#include "screens/racecard/card/card_layout_widths.h"
#include "screens/racecard/card/card_settings.h"
#include "support/fake_common_dialogs.h"
#include "support/fake_item_dialogs.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

// Lists and sets live in the shared CardLayoutSettings(), so a case loop that stores something has
// to clear it before the next pass, or an earlier value would answer for a later one.
class CardLayoutTest : public test::VlmTest {
 protected:
  RecordingMessenger& Said() { return env_.messenger(); }
  // A card showing content kind `kind` (as the temporary tab when hidden).
  void ShowKind(CardLayout& layout, int kind) {
    // ShowContentTab gives the tab position that SelectTab then takes. The ASSERT below leaves
    // only this helper, not the calling test, so a kind that could not be shown is reported here
    // and the caller still runs on.
    layout.SelectTab(layout.tabs.ShowContentTab(kind));
    ASSERT_EQ(layout.tabs.content, kind);
  }
  test::FakeCommonDialogs dialogs_;
};

TEST_F(CardLayoutTest, DefaultListsAndSetsAreThoseOfTheLayoutTables) {
  // Every user tab starts with the common head 0 1 2 57 58 31 4 5.
  for (int kind = 18; kind <= 42; ++kind) {
    // An item string is a row of three-character entries: a state digit (0 hidden, 1 shown, 2
    // fixed) and a two-character code. The 24 characters are thus the 8 head entries. Codes from
    // 100 up use a letter for the tens: 1L3 is item 213 shown (L is 21), and 2K1 is item 201
    // fixed.
    EXPECT_EQ(DefaultUserItemList(kind).substr(0, 24), "100101102157158131104105") << kind;
  }
  EXPECT_EQ(DefaultUserItemList(18).substr(24), "173107174159160108110161162121130" "1I51G42K1");
  // Kind 34 adds nothing of its own: its default is the eight head entries and no more.
  EXPECT_EQ(DefaultUserItemList(34), DefaultUserItemList(18).substr(0, 24));
  // Kind 20: the count items fixed.
  EXPECT_EQ(DefaultUserItemList(20).substr(24 + 33), "1I52I72I82I92J02J12J22J32I62L9");
  EXPECT_EQ(DefaultPastRunSet(1), "157153137110109103122115100");
  EXPECT_EQ(DefaultPastRunSet(3), "100");
  EXPECT_EQ(DefaultPastRunSet(10), "157100102111");
  // Sets are numbered 1 to 10 here; a number past the last one gives an empty string.
  EXPECT_EQ(DefaultPastRunSet(11), "");
  // The dialogs' master lists: 220 runner items, 98 past-run items, without
  // the fixed screens' own items.
  EXPECT_EQ(UserTabMasterList().size(), 220u);
  EXPECT_EQ(PastRunMasterList().size(), 98u);
  for (int code : {165, 174, 186, 202, 212, 219}) {
    EXPECT_EQ(std::ranges::count(UserTabMasterList(), code), 0) << code;
  }
  for (int code : {58, 59, 60, 61, 62}) {
    EXPECT_EQ(std::ranges::count(PastRunMasterList(), code), 0) << code;
  }
}

TEST_F(CardLayoutTest, PastRunRepeatsNameTheirSet) {
  // The samples fit two blocks of codes, 93 to 142 and 165 to 184, where the set is the offset
  // into the block modulo 10, plus 1. So 129 gives 36 % 10 + 1 = 7 and 177 gives 12 % 10 + 1 = 3.
  // Codes 92, 143, 164 and 185 lie just outside the blocks and give 0, meaning no set.
  struct Case {
    int code, set;
  } cases[] = {{92, 0},  {93, 1},   {102, 10}, {103, 1}, {129, 7}, {142, 10},
               {143, 0}, {164, 0},  {165, 1},  {177, 3}, {184, 10}, {185, 0}};
  for (const Case& c : cases) EXPECT_EQ(PastRunSetOfItem(c.code), c.set) << c.code;
}

TEST_F(CardLayoutTest, LoadTakesStoredValuesAndDefaultsForEmptyOnes) {
  CardLayoutState& st = CardLayoutSettings();
  // The arrays start at 0 while kinds and sets do not: index 2 is kind 20 (kind - 18), and in the
  // next line index 1 is set 2 (set - 1).
  st.DispFieldFlag[2] = "100";
  st.DispKFieldFlag[1] = "110";
  st.TabsOrder = "100";
  CardLayout layout;
  layout.Load();
  EXPECT_EQ(layout.ItemList(20), "100");
  EXPECT_EQ(layout.ItemList(18), DefaultUserItemList(18));
  // Kind 5 is a fixed screen without an editable list, so it answers with an empty string and not
  // with a default.
  EXPECT_EQ(layout.ItemList(5), "");
  EXPECT_EQ(layout.pastRunSets[1], "110");
  EXPECT_EQ(layout.pastRunSets[0], DefaultPastRunSet(1));
  // The stored layout names only the first tab. Load adds the rest of the default behind it, so a
  // short stored value does not lose tabs.
  EXPECT_EQ(layout.tabs.layout, "100" + DefaultTabLayout().substr(3));
  EXPECT_EQ(layout.tabs.content, 0);
}

TEST_F(CardLayoutTest, TheDefaultTabIsShownAtCreationEvenWhenHidden) {
  // The default tab is kept as three digits at position 2 of WindowFlag2, here kind 12.
  CardSettings().WindowFlag2.SetSlice(2, "012");
  CardLayout layout;
  layout.Load();
  EXPECT_EQ(layout.tabs.content, 12);
  EXPECT_EQ(layout.tabs.temporary, 12);
  // A stored default above 42 is reset to 0.
  CardSettings().WindowFlag2.SetSlice(2, "043");
  CardLayout other;
  other.Load();
  EXPECT_EQ(other.tabs.content, 0);
  // The reset goes into the settings too, not just into this card's tabs.
  EXPECT_EQ(CardSettings().WindowFlag2.Slice(2, 3), "000");
}

TEST_F(CardLayoutTest, RunCountsOutsideFourToSixtyAreIgnored) {
  struct Case {
    std::string answer;
    bool stored;
    int count;
  } cases[] = {{"3", false, 10}, {"61", false, 10}, {"4", true, 4}, {"60", true, 60},
               {" 12 ", true, 12}, {"x", false, 10}, {"", false, 10}};
  for (const Case& c : cases) {
    // Without this, the 4 or 60 accepted in an earlier case would still be stored when a later
    // answer is refused, and the expected fallback of 10 would not show.
    CardLayoutSettings().DispNSouCount.fill(std::nullopt);
    EXPECT_EQ(CardLayout::SetRunCountText(2, c.answer), c.stored) << c.answer;
    EXPECT_EQ(PastRunSetRunCount(2), c.count) << c.answer;
    // The answer was meant for set 2 only, so set 1 has to stay at the fallback.
    EXPECT_EQ(PastRunSetRunCount(1), 10) << c.answer;
  }
  // All sets at once.
  EXPECT_TRUE(CardLayout::SetRunCountText(0, "7"));
  for (int s = 1; s <= 10; ++s) EXPECT_EQ(PastRunSetRunCount(s), 7);
}

TEST_F(CardLayoutTest, TheRunCountWithoutAStoredOneComesFromTheWindowSwitches) {
  FlagString& flag = Shared().DenmaMain.WindowFlag;
  // The count is read from two digits at position 42. The range is wider than in the dialog: 01 is
  // taken as 1 run here, although the dialog refuses counts below 4. 61, 00 and non-digits fall
  // back to 10.
  struct Case {
    std::string digits;
    int count;
  } cases[] = {{"01", 1}, {"60", 60}, {"61", 10}, {"00", 10}, {"2x", 10}};
  for (const Case& c : cases) {
    flag.SetSlice(42, c.digits);
    EXPECT_EQ(PastRunSetRunCount(4), c.count) << c.digits;
  }
}

TEST_F(CardLayoutTest, TheRunCountDialogReopensOnlyAfterCancelOrAValidCount) {
  CardLayout layout;
  layout.Load();
  // The handler plays the user: it gets the text the dialog opens with, here the current count,
  // may replace it, and returns true for OK. A confirmed 61 is therefore kIgnored, which callers
  // can tell from kCancelled.
  dialogs_.onText = [](std::string* text) {
    EXPECT_EQ(*text, "10");
    *text = "61";
    return true;
  };
  EXPECT_EQ(layout.AskRunCount(3), CardLayout::RunCountResult::kIgnored);
  EXPECT_EQ(dialogs_.captions.back(), SJ(u8"走数の設定"));
  EXPECT_EQ(dialogs_.prompts.back(),
            SJ(u8"[ 過去走(C)の「1～n走」の走数の指定 ] \r\n  ( 4～60まで指定可能 )"));
  dialogs_.onText = [](std::string* text) {
    *text = "20";
    return true;
  };
  EXPECT_EQ(layout.AskRunCount(3), CardLayout::RunCountResult::kStored);
  EXPECT_EQ(layout.RunCountCaption(3), SJ(u8"過去走 (C) の「1～n走」の指定　[ 現在 20 走 ]"));
  dialogs_.onText = nullptr;
  EXPECT_EQ(layout.AskRunCount(0), CardLayout::RunCountResult::kCancelled);
}

TEST_F(CardLayoutTest, RenamingCutsToTenFullWidthCharacters) {
  CardLayout layout;
  layout.Load();
  ShowKind(layout, 23);
  // The limit is really 20 bytes, with two per full-width character. Eleven of them are 22 bytes
  // and are cut to ten. In the last case 1 + 20 = 21 bytes, and a cut at 20 would split the final
  // character, so it goes whole and 19 bytes remain. Outer spaces are dropped.
  struct Case {
    std::string answer, stored;
  } cases[] = {
      {SJ(u8"あいうえおかきくけこさ"), SJ(u8"あいうえおかきくけこ")},  // 11 full-width
      {SJ(u8"  名前  "), SJ(u8"名前")},
      {"a" + SJ(u8"あいうえおかきくけこ"), "a" + SJ(u8"あいうえおかきくけ")},  // 21 bytes
  };
  for (const Case& c : cases) {
    // Index 5 is kind 23 (23 - 18). The title is emptied so that each dialog opens with the short
    // name and not with the title stored by the case before.
    CardLayoutSettings().TabTitle[5] = "";
    dialogs_.onText = [&](std::string* text) {
      EXPECT_EQ(*text, SJ(u8"１"));  // the short name without its star
      *text = c.answer;
      return true;
    };
    EXPECT_TRUE(layout.RenameUserTab());
    EXPECT_EQ(CardLayoutSettings().TabTitle[5], c.stored);
  }
  EXPECT_EQ(layout.tabs.TabCaption(layout.tabs.selected), SJ(u8"★") + cases[2].stored);
  // A fixed screen has nothing to rename.
  ShowKind(layout, 3);
  EXPECT_FALSE(layout.RenameUserTab());
}

TEST_F(CardLayoutTest, HidingRefusesFixedEntriesAndTheLastLeftColumn) {
  CardLayout layout;
  layout.Load();
  ShowKind(layout, 18);
  // Entry 8 of kind 18 is item 73; the last entry is 201 fixed.
  const int last = static_cast<int>(ParseItemString(layout.ItemList(18)).size()) - 1;
  // The second argument is the number of left columns. The same fixed entry is tried with 1 and
  // then 5, which shows the order of the checks: the last-column refusal comes before the
  // fixed-item one.
  EXPECT_FALSE(layout.HideItem({201, last, 0}, 1));
  EXPECT_EQ(Said().texts().back(), SJ(u8"この画面の項目はこれ以上削除できません."));
  EXPECT_FALSE(layout.HideItem({201, last, 0}, 5));
  EXPECT_EQ(Said().texts().back(), SJ(u8"この項目は非表示にはできません."));
  EXPECT_FALSE(layout.itemListChanged[0]);
  // A column whose entry no longer matches is left alone.
  EXPECT_FALSE(layout.HideItem({7, 8, 0}, 5));
  EXPECT_TRUE(layout.HideItem({73, 8, 0}, 5));
  // Entry 8 starts at character 8 * 3 = 24. Hiding only turns its state digit from 1 to 0; the
  // entry keeps its place in the list, so later entry positions do not shift.
  EXPECT_EQ(layout.ItemList(18).substr(24, 3), "073");
  EXPECT_TRUE(layout.itemListChanged[0]);
  // Fixed screens: nothing.
  ShowKind(layout, 0);
  EXPECT_FALSE(layout.HideItem({5, 7, 0}, 5));
}

TEST_F(CardLayoutTest, HidingAPastRunItemAsksAndHidesItInTheWholeSet) {
  CardLayout layout;
  layout.Load();
  ShowKind(layout, 42);
  layout.pastRunSets[1] = "110237110";  // set B: 10, 37 (fixed), 10
  Said().Script(Answer::kNo);
  EXPECT_FALSE(layout.HideItem({2010, -1, 2}, 5));
  Said().Script(Answer::kYes);
  // The last three digits of 2010 name item 10, and the 2 at the end names set B. Both entries of
  // item 10 are hidden, not just the first, while the fixed 37 between them is untouched.
  EXPECT_TRUE(layout.HideItem({2010, -1, 2}, 5));
  EXPECT_EQ(layout.pastRunSets[1], "010237010");
  EXPECT_TRUE(layout.pastRunSetChanged[1]);
  Said().Script(Answer::kYes);
  EXPECT_FALSE(layout.HideItem({1037, -1, 2}, 5));
  EXPECT_EQ(Said().texts().back(), SJ(u8"この項目は非表示にはできません."));
  // Columns of the 60-run sets are left alone.
  EXPECT_FALSE(layout.HideItem({1058, -1, 11}, 5));
}

TEST_F(CardLayoutTest, CopyingTheFinishCountScreenLeavesOutTheCountItems) {
  // The tab item list of content kind 4 as the column build gives it.
  const std::vector<int> kind4 = {0,   1, 2, 57, 58, 213, 214, 215, 216, 217, 31,  4,   5,   6,
                                  7,   8, 212, 9, 187, 188, 189, 190, 191, 192, 193, 186, 219};
  CardLayout layout;
  layout.Load();
  const std::string before = layout.ItemList(25);
  Said().Script(Answer::kNo);
  // The target is a user tab number from 1, so 8 means kind 25 (17 + 8) and index 7 of the lists.
  // Answering No must leave the target list as it was.
  EXPECT_FALSE(layout.CopyToUserTab(kind4, 8));
  EXPECT_EQ(Said().texts().back(),
            SJ(u8"コピーできない項目が含まれています.\r\n他の項目のみコピーしますか？"));
  EXPECT_EQ(layout.ItemList(25), before);
  Said().Script(Answer::kYes);
  EXPECT_TRUE(layout.CopyToUserTab(kind4, 8));
  // 212 becomes 10; 186 to 193 and 219 are gone.
  EXPECT_EQ(layout.ItemList(25), "1001011021571581L31L41L51L61L7131104105106107108110109");
  EXPECT_TRUE(layout.itemListChanged[7]);
  EXPECT_EQ(layout.tabs.content, 0);  // the shown tab does not change
  // A list with nothing to leave out asks nothing.
  const size_t asked = Said().texts().size();
  EXPECT_TRUE(layout.CopyToUserTab({0, 3}, 1));
  EXPECT_EQ(Said().texts().size(), asked);
  EXPECT_EQ(layout.ItemList(18), "100103");
}

TEST_F(CardLayoutTest, ResettingAUserTabForgetsItsStoredWidths) {
  CardLayout layout;
  layout.Load();
  ShowKind(layout, 19);
  layout.itemLists[1] = "100";
  // A stored width is a 12-character key followed by six digits of width. The key holds the kind
  // in its second group of three, 019 here, so the reset can drop the widths of kind 19 and leave
  // the 130 of kind 18.
  SetColWidth("001019000013000120");
  SetColWidth("001018000013000130");
  EXPECT_TRUE(layout.ResetShownItems());
  EXPECT_EQ(layout.ItemList(19), DefaultUserItemList(19));
  EXPECT_TRUE(layout.itemListChanged[1]);
  EXPECT_EQ(GetColWidth("001019000013", 1000), 0);
  EXPECT_EQ(GetColWidth("001018000013", 1000), 130);
}

TEST_F(CardLayoutTest, TheDefaultTabWarningIsForSlowKindsOnly) {
  CardLayout layout;
  layout.Load();
  ShowKind(layout, 1);
  layout.SetDefaultTab();
  // Kind 1 gives two messages, the warning and then the confirmation; kind 3 below adds only the
  // confirmation, which makes three.
  ASSERT_EQ(Said().texts().size(), 2u);
  EXPECT_TRUE(Said().texts()[0].starts_with(SJ(u8"タブによっては、")));
  EXPECT_EQ(Said().texts()[1], SJ(u8"タブ [補正タイム] を次回以降の初期値として設定しました."));
  EXPECT_EQ(CardDefaultTab(), 1);
  ShowKind(layout, 3);
  layout.SetDefaultTab();
  ASSERT_EQ(Said().texts().size(), 3u);
  EXPECT_EQ(Said().texts()[2], SJ(u8"タブ [血統] を次回以降の初期値として設定しました."));
  EXPECT_EQ(CardDefaultTab(), 3);
  layout.SetDefaultTab();  // already the default: nothing
  EXPECT_EQ(Said().texts().size(), 3u);
}

TEST_F(CardLayoutTest, SetUsersNameTheTabsInLayoutOrder) {
  CardLayout layout;
  layout.Load();
  EXPECT_EQ(layout.PastRunSetUsers(1), SJ(u8"前5走A,(★20)"));
  EXPECT_EQ(layout.PastRunSetUsers(2), SJ(u8"★５,(★20)"));
  EXPECT_EQ(layout.PastRunSetUsers(6), SJ(u8"(★７),(★20)"));
  EXPECT_EQ(layout.PastRunSetCaption(2), SJ(u8"過去走 (&B) の項目設定　(★５,(★20) で使用)"));
  // Index 24 is kind 42 (★20) and index 9 is kind 27 (★５), the two users of set B. With both lists
  // empty no tab uses the set, and the caption loses its bracketed part.
  layout.itemLists[24] = "";
  layout.itemLists[9] = "";
  EXPECT_EQ(layout.PastRunSetCaption(2), SJ(u8"過去走 (&B) の項目設定"));
}

TEST_F(CardLayoutTest, EditingASetOffersItsDefaultAndMarksItChanged) {
  test::FakeItemDialogs items;
  CardLayout layout;
  layout.Load();
  items.onSelect = [](ItemSelectionDialogRequest& r) {
    // Keeping only the first offered item and confirming leaves 147, the first entry of set D's
    // default.
    r.chosen.resize(1);
    return true;
  };
  EXPECT_TRUE(layout.EditPastRunSet(4, false));
  EXPECT_EQ(items.lastSelect.caption, SJ(u8"過去走【D】の項目の設定"));
  EXPECT_EQ(items.lastSelect.defaultString, DefaultPastRunSet(4));
  EXPECT_EQ(items.lastSelect.master.size(), 98u);
  EXPECT_EQ(layout.pastRunSets[3], "147");
  EXPECT_TRUE(layout.pastRunSetChanged[3]);
  // Kind 17 edits set A; fixed screens edit nothing.
  ShowKind(layout, 17);
  EXPECT_TRUE(layout.EditShownItems());
  EXPECT_EQ(items.lastSelect.caption, SJ(u8"過去走【A】の項目の設定"));
  ShowKind(layout, 2);
  // An unchanged call count proves that no dialog was opened at all, which the false result alone
  // would not tell from a cancel.
  const int calls = items.calls;
  EXPECT_FALSE(layout.EditShownItems());
  EXPECT_EQ(items.calls, calls);
}

TEST_F(CardLayoutTest, TheTabDialogKeepsBasicDataFirstAndMarksTheLayoutChanged) {
  test::FakeItemDialogs items;
  CardLayout layout;
  layout.Load();
  items.onEdit = [](ItemSettingsDialogRequest& r) {
    EXPECT_TRUE(r.lines[0].fixed);
    EXPECT_EQ(r.lines.size(), 43u);
    std::swap(r.lines[1], r.lines[2]);
    return true;
  };
  EXPECT_TRUE(layout.EditTabLayout());
  EXPECT_TRUE(layout.tabs.layoutChanged);
  EXPECT_EQ(layout.tabs.layout.substr(0, 9), "100102101");
  EXPECT_EQ(layout.tabs.kinds[1], 2);
  Said().Script(Answer::kYes);
  EXPECT_TRUE(layout.ResetTabLayout());
  EXPECT_EQ(layout.tabs.layout, DefaultTabLayout());
}

// Two cards open on different races: a width change in one and a past-run
// set change in the other both survive closing both, in either order.
TEST_F(CardLayoutTest, TwoOpenCardsDoNotUndoEachOthersEdits) {
  test::FakeItemDialogs items;
  items.onSelect = [](ItemSelectionDialogRequest& r) {
    r.chosen.resize(2);
    return true;
  };
  for (bool widthCardClosesLast : {true, false}) {
    Shared().ColWidthList.items.clear();
    CardLayoutSettings() = CardLayoutState{};
    CardLayout first, second;
    first.Load();
    // Both layouts load before either edit, so each holds an old copy of what the other changes.
    // Writing back everything would let the last one to close undo the other's edit.
    second.Load();
    // First card: a kept width on its ★１ tab.
    SaveCardColumnWidths(23, {{13, 150, 112}}, {}, false, false);
    // Second card: set B changed.
    ASSERT_TRUE(second.EditPastRunSet(2, false));
    const std::string setB = second.pastRunSets[1];
    ASSERT_EQ(setB, "157131");
    if (widthCardClosesLast) {
      second.WriteBack();
      first.WriteBack();
    } else {
      first.WriteBack();
      second.WriteBack();
    }
    EXPECT_EQ(CardLayoutSettings().DispKFieldFlag[1], setB);
    EXPECT_EQ(GetColWidth("001023000013", 1000), 150);
    // Sets the second card left alone stay as stored (empty: the default).
    EXPECT_EQ(CardLayoutSettings().DispKFieldFlag[0], "");
  }
}

TEST_F(CardLayoutTest, ClosingWritesBackOnlyWhatThisCardChanged) {
  CardLayoutState& st = CardLayoutSettings();
  CardLayout card;
  card.Load();
  // These three changes reach the settings after Load and play the part of another card. The card
  // still holds the older values but has not marked them changed, so they must not be written over
  // the new ones.
  st.TabsOrder = "100";
  st.DispFieldFlag[3] = "101";
  st.DispKFieldFlag[5] = "102";
  card.itemLists[4] = "105";
  card.itemListChanged[4] = true;
  card.WriteBack();
  EXPECT_EQ(st.TabsOrder, "100");
  EXPECT_EQ(st.DispFieldFlag[3], "101");
  EXPECT_EQ(st.DispKFieldFlag[5], "102");
  EXPECT_EQ(st.DispFieldFlag[4], "105");
  // The mark alone decides: the card's layout is still the default it loaded, yet once marked it
  // replaces the stored 100.
  card.tabs.layoutChanged = true;
  card.WriteBack();
  EXPECT_EQ(st.TabsOrder, DefaultTabLayout());
}

TEST_F(CardLayoutTest, LayoutKeysAreReadFromTheSettingsFile) {
  test::WriteAll(SjisToPath(Vlm().IniFilePath()),
                 "[DENMA_MAIN]\r\nTabsOrder=100101\r\nTabTitle25=abc\r\nDispFieldFlag3=100\r\n"
                 "DispKFieldFlag10=157\r\nDispNSouCount2=30\r\n");
  ASSERT_TRUE(Vlm().LoadIniFile());
  const CardLayoutState& st = CardLayoutSettings();
  EXPECT_EQ(st.TabsOrder, "100101");
  EXPECT_EQ(st.TabTitle[24], "abc");
  EXPECT_EQ(st.DispFieldFlag[2], "100");
  EXPECT_EQ(st.DispKFieldFlag[9], "157");
  EXPECT_EQ(PastRunSetRunCount(2), 30);
  // Numbers in the keys start at 1, so TabTitle25 lands at index 24. The file has no count for set
  // 3, which therefore falls back to 10.
  EXPECT_EQ(PastRunSetRunCount(3), 10);
}

}  // namespace
}  // namespace zelq

namespace zelq {
namespace {

TEST_F(CardLayoutTest, TheCorrectedTimeBarChoiceIsKeptPerKind) {
  CardLayout layout;
  layout.Load();
  struct Case {
    int kind;
    // An empty initial value means the kind has no bar, as for 0 and 20; it is not a bar with
    // nothing chosen.
    std::string initial;
  } cases[] = {{1, "000000"}, {2, "000001"}, {18, "000000"}, {19, "000001"}, {0, ""}, {20, ""}};
  for (const Case& c : cases) {
    ShowKind(layout, c.kind);
    EXPECT_EQ(layout.RestoreHtBarChoice(), c.initial) << c.kind;
  }
  ShowKind(layout, 2);
  layout.SaveHtBarChoice("030201");
  ShowKind(layout, 1);
  layout.SaveHtBarChoice("010000");
  ShowKind(layout, 0);
  layout.SaveHtBarChoice("090909");  // no bar here: nothing kept
  ShowKind(layout, 2);
  EXPECT_EQ(layout.RestoreHtBarChoice(), "030201");
  ShowKind(layout, 1);
  EXPECT_EQ(layout.RestoreHtBarChoice(), "010000");
  ShowKind(layout, 19);
  // Kind 19 starts from the same value as kind 2. That it still has it after kind 2 was changed
  // shows that the two do not share one stored choice.
  EXPECT_EQ(layout.RestoreHtBarChoice(), "000001");
}

}  // namespace
}  // namespace zelq
