// The class lists' commands and marks over rows tallied from index entries:
// range and list marking, marking by check type, the check lists kept from
// the rows, the filter items, the horse list, the double click, the pop-up,
// the marked rows' horses and the name search.
#include "screens/pedigree/class_lists/ketto_list_commands.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "../../../store/breeding_fixtures.h"
#include "app/tvlm.h"
#include "foundation/refresh.h"
#include "foundation/refresh_codes.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "screens/pedigree/class_lists/ketto_list_marks.h"
#include "store/uma_index_entry.h"
#include "userdata/check_lists_names.h"
#include "userdata/check_names.h"

namespace zelq {
namespace {

// Keeps the refresh codes in the order they come, so a test can check which notices were sent and
// that a change of several names sends just one.
class KettoNotices final : public RefreshReceiver {
 public:
  void OnRefresh(int code, intptr_t) override { codes.push_back(code); }
  std::vector<int> codes;
};

class KettoListCommandsTest : public test::StoreFixture {
 protected:
  void SetUp() override {
    // The base class comes first here and last in TearDown, because vlm() belongs to the store
    // fixture.
    test::StoreFixture::SetUp();
    list.CurrentYear = vlm().CurYear;
    vlm().receivers().Add(&notices);
  }
  void TearDown() override {
    // The receiver is a member of this fixture, so it is taken off the list before it is
    // destroyed.
    vlm().receivers().Remove(&notices);
    test::StoreFixture::TearDown();
  }
  // `count` horses of the key at the age; the keys are "%8.8d" of a running serial.
  void Horses(int key, int age, int count, uint16_t flags = 0) {
    for (int i = 0; i < count; ++i) {
      UmaIndexEntry e;
      // Starting from 10000000, the first horse is "10000001". All numbers are eight characters
      // long, which lets the tests count horses as length / 8. The serial runs on within a test,
      // so no two horses share a number.
      e.UXCode = StrFormat("%8.8d", ++serial_);
      e.UXFlag = flags;
      // The key goes into all four code fields, so the same helper serves sire, owner, breeder and
      // trainer lists, whichever field the list kind tallies by.
      e.UXKtF1Code = e.UXOwnrCode = e.UXBrdrCode = e.UXChokCode = key;
      // Ages are tallied by an index that starts at the two-year-olds: age 3 is index 1.
      list.TallyEntry(age - 2, e, list.ListKind);
    }
  }
  // The row of the key, named as when it was shown.
  void Name(int key, const std::string& name) {
    // Searches the tallied rows and not the displayed ones, so it works before and after
    // BuildDisplayList. A key without a row changes nothing.
    for (int i = 0; i < list.RowCount(); ++i) {
      if (list.Row(i).RowKey != key) continue;
      list.Row(i).RowName = name;
      list.Row(i).RowFlags |= kRowNameFilled;
    }
  }
  // Rows of the names, the first with the most horses (grid row 1 in the
  // first order).
  void Rows(const std::vector<std::string>& names) {
    // Name i gets the key i + 1 and n - i horses. Five names have 5, 4, 3, 2 and 1 horses, so no
    // two rows tie and the first order is the order of the names.
    const int n = static_cast<int>(names.size());
    for (int i = 0; i < n; ++i) {
      Horses(i + 1, 3, n - i);
      Name(i + 1, names[static_cast<size_t>(i)]);
    }
    list.BuildDisplayList();
  }
  // Grid rows count from 1 and go through RowToIndex to the displayed row. The result is used
  // without a check, so r must lie between 1 and DisplayCount.
  TKettoListTable& At(int r) { return *list.Displayed(list.RowToIndex(r)); }
  std::set<int> MarkedRows() {
    std::set<int> rows;
    for (int r = 1; r <= list.DisplayCount(); ++r) {
      if (At(r).Marked()) rows.insert(r);
    }
    return rows;
  }
  // Names instead of grid rows, for tests where the order does not matter.
  std::set<std::string> MarkedNames() {
    std::set<std::string> names;
    for (int r = 1; r <= list.DisplayCount(); ++r) {
      if (At(r).Marked()) names.insert(At(r).RowName);
    }
    return names;
  }
  KettoList list;
  KettoNotices notices;
  int serial_ = 10000000;
};

TEST_F(KettoListCommandsTest, RangeMarksFollowTheDisplayOrder) {
  struct Case {
    int tag, cursor;
    std::set<int> before, after;
  };
  // The tags follow a pattern. The tens digit gives the range: 0 for all rows, 1 from the cursor
  // down, 2 from the cursor up, the cursor row included. The units digit gives the action: 0
  // clears, 1 marks, 2 inverts. Tag 12 at row 4 inverts rows 4 and 5, so {1, 4} becomes {1, 5}.
  const Case cases[] = {
      {21, 3, {}, {1, 2, 3}},     // カーソル以上をマーク
      {11, 3, {}, {3, 4, 5}},     // カーソル以下をマーク
      {0, 3, {1, 4}, {}},         // 全マークのクリア
      {2, 3, {1, 4}, {2, 3, 5}},  // 全マークの反転
      {12, 4, {1, 4}, {1, 5}},    // カーソル以下のマークを反転
      {22, 2, {1, 4}, {2, 4}},    // カーソル以上のマークを反転
      {10, 2, {1, 2, 5}, {1}},    // カーソル以下のマークをクリア
      {20, 2, {1, 2, 5}, {5}},    // カーソル以上のマークをクリア
      {11, 9, {1}, {1}},          // a cursor past the rows marks nothing
  };
  Rows({"A", "B", "C", "D", "E"});
  // Reversed: grid row 1 is the row with the fewest horses.
  list.SortRows(2);
  // In the reversed order the grid rows no longer run like the table, so marking by table position
  // would give other sets than those above.
  ASSERT_FALSE(list.SortForward);
  ASSERT_EQ(At(1).RowName, "E");
  for (const Case& c : cases) {
    for (int r = 1; r <= 5; ++r) {
      // The flags are written whole, so no mark of the case before is left over. The name flag
      // must stay set, since the rows already have their names.
      At(r).RowFlags = static_cast<uint8_t>(kRowNameFilled | (c.before.count(r) ? kRowMarked : 0));
    }
    KettoMarkRange(list, c.tag, c.cursor);
    EXPECT_EQ(MarkedRows(), c.after) << c.tag << " at " << c.cursor;
  }
  // The last case left only row 1 marked, so toggling sets row 2. Row 6 is past the five rows and
  // is refused.
  EXPECT_TRUE(KettoToggleMark(list, 2));
  EXPECT_TRUE(At(2).Marked());
  EXPECT_FALSE(KettoToggleMark(list, 6));
}

TEST_F(KettoListCommandsTest, ListMarkingCleansTheLinesByKind) {
  const std::string source = KettoListClipboardLabel(kListSires);
  EXPECT_EQ(source, SJ(u8"種牡馬リスト(クリップボード)"));
  struct Case {
    int kind;
    std::vector<std::string> lines;
    std::string message;
    std::set<std::string> marked;
  };
  const std::string sakura = SJ(u8"サクラ"), hikari = SJ(u8"ヒカリ"), kanji = SJ(u8"桜花");
  // Names must match whole: サクラ marks its own row and never サクラバクシン, which only begins with it. In
  // the first case サクラ stands in a comment and in a second CSV field, so neither may mark its row.
  const Case cases[] = {
      // A comment, an empty line and a quoted CSV line: only its first field.
      {kListSires,
       {SJ(u8";サクラ"), "", "  \"" + hikari + "\"," + sakura},
       SJ(u8"該当する種牡馬を 1 件マークしました"),
       {hikari}},
      // A foreign sire in Latin letters takes part; a kanji-only line is dropped.
      {kListSires, {"Frankel", kanji}, SJ(u8"該当する種牡馬を 1 件マークしました"), {"Frankel"}},
      {kListSires, {kanji}, SJ(u8"リスト内に有効な種牡馬名がありません"), {}},
      // A name twice counts two matches.
      {kListSires, {sakura, " " + sakura}, SJ(u8"該当する種牡馬を 2 件マークしました"), {sakura}},
      {kListSires, {SJ(u8"ナイモノ")}, SJ(u8"該当する種牡馬が１件も見つかりませんでした"), {}},
      {kListSires, {}, source + SJ(u8"リストが空です"), {}},
      // Owners keep every line.
      {kListOwners, {kanji}, SJ(u8"該当する馬主を 1 件マークしました"), {kanji}},
      // Trainers end without a word at their first name.
      {kListTrainers, {sakura}, "", {}},
  };
  for (const Case& c : cases) {
    // Cleared before the kind changes and the rows are tallied again. Otherwise the new horses
    // would be added to the counts of the case before.
    list.ClearAllData();
    list.ListKind = c.kind;
    Rows({sakura, hikari, SJ(u8"サクラバクシン"), "Frankel", kanji});
    // The message is the function's result, and an empty one means there is nothing to say.
    EXPECT_EQ(KettoMarkByList(list, c.lines, source), c.message) << c.message;
    EXPECT_EQ(MarkedNames(), c.marked) << c.message;
  }
  // Marks already set stay set.
  list.ListKind = kListSires;
  // Row 5 has the fewest horses and is the kanji name. It is not in the list given next, so two
  // marked names prove that the earlier mark was kept.
  At(5).RowFlags |= kRowMarked;
  KettoMarkByList(list, {hikari}, source);
  EXPECT_EQ(MarkedNames().size(), 2u);
  // Only the file name of the path goes into the label.
  EXPECT_EQ(KettoListFileLabel(kListBreeders, "C:\\lists\\a.txt"),
            SJ(u8"生産者リストファイル(a.txt)"));
}

// Row 1 is marked for its type 4, row 2 has type 5 and stays unmarked, and row 3 keeps the mark it
// had although it is on no check list.
TEST_F(KettoListCommandsTest, MarkingByCheckTypeKeepsOtherMarks) {
  Rows({SJ(u8"サクラ"), SJ(u8"ヒカリ"), SJ(u8"ミドリ")});
  ASSERT_TRUE(AddCheckKetto(SJ(u8"サクラ"), 4));
  ASSERT_TRUE(AddCheckKetto(SJ(u8"ヒカリ"), 5));
  At(3).RowFlags |= kRowMarked;
  KettoMarkByCheckType(list, 4);
  EXPECT_EQ(MarkedRows(), (std::set<int>{1, 3}));
}

TEST_F(KettoListCommandsTest, MarkedOwnersRegisterByTheirResolvedNamesUntilTheListIsFull) {
  list.ListKind = kListOwners;
  // The names exist only in these stored records, so registering the rows has to look them up by
  // key.
  ASSERT_TRUE(vlm().EntJvBN(test::PersonRecord("BN", 11, SJ(u8"ゼルク商事"))));
  ASSERT_TRUE(vlm().EntJvBN(test::PersonRecord("BN", 12, SJ(u8"山田ゼルク"))));
  ASSERT_TRUE(vlm().EntJvBN(test::PersonRecord("BN", 13, SJ(u8"川田ゼルク"))));
  Horses(11, 3, 3);
  Horses(12, 3, 2);
  Horses(13, 3, 1);
  Horses(0, 3, 1);  // key 0: never registered
  list.BuildDisplayList();
  ASSERT_EQ(list.DisplayCount(), 4);
  for (int r = 1; r <= 4; ++r) At(r).RowFlags = kRowMarked;  // never shown: no name yet
  // Four rows are marked but three are registered, because the row of key 0 has no owner. The
  // three names share one refresh notice.
  EXPECT_EQ(KettoAddMarkedToCheckList(list, 3), 3);
  EXPECT_EQ(CheckOwnerType(SJ(u8"ゼルク商事")), 3);
  EXPECT_EQ(CheckOwnerType(SJ(u8"川田ゼルク")), 3);
  EXPECT_EQ(CheckOwners().count(), 3);
  EXPECT_EQ(notices.codes, (std::vector<int>{kRefreshCheckOwnerBreeder}));

  // Taken off at once, without a word, one notice.
  notices.codes.clear();
  // Row 2 is key 12 with its two horses. Without its mark it is left on the check list, while the
  // other two names are taken off.
  At(2).RowFlags &= static_cast<uint8_t>(~kRowMarked);
  EXPECT_EQ(KettoRemoveMarkedFromCheckList(list), 2);
  EXPECT_EQ(CheckOwners().count(), 1);
  EXPECT_GE(FindCheckOwner(At(2).RowName), 0);
  EXPECT_EQ(notices.codes, (std::vector<int>{kRefreshCheckOwnerBreeder}));

  // A full list: the first refusal stops; names before it stay; one notice.
  for (int i = CheckOwners().count(); i < CheckOwnerParams().limit - 1; ++i) {
    ASSERT_TRUE(CheckOwners().Add(StrFormat("owner%05d", i), 0));
  }
  notices.codes.clear();
  // Taken before the call, so the check below shows that the refusal is told once, although
  // several marked rows are still to come.
  const size_t said = messenger().texts().size();
  for (int r = 1; r <= 4; ++r) At(r).RowFlags |= kRowMarked;
  // ゼルク商事 is in the first row and takes the last free place. The count returned covers only what
  // went in before the refusal.
  EXPECT_EQ(KettoAddMarkedToCheckList(list, 7), 1);
  EXPECT_EQ(CheckOwnerType(SJ(u8"ゼルク商事")), 7);
  // 999 is the type given for a name that is not on the list.
  EXPECT_EQ(CheckOwnerType(SJ(u8"川田ゼルク")), 999);
  EXPECT_EQ(CheckOwners().count(), CheckOwnerParams().limit);
  ASSERT_EQ(messenger().texts().size(), said + 1);
  EXPECT_EQ(messenger().texts().back(), SJ(u8"これ以上の件数を登録することはできません"));
  EXPECT_EQ(notices.codes, (std::vector<int>{kRefreshCheckOwnerBreeder}));
}

TEST_F(KettoListCommandsTest, FilterItemsShowTheTitleOrTheNumberTwice) {
  // titles counts from 0 and the types from 1, so titles[0] is the title of type 1.
  CheckSires().titles[0] = SJ(u8"逃げ");
  const std::vector<std::string> sires = KettoTypeFilterItems(kListSires);
  // One item for no filter and 99 types, so the index of an item is its type number.
  ASSERT_EQ(sires.size(), 100u);
  EXPECT_EQ(sires[0], SJ(u8"         指定なし"));
  EXPECT_EQ(sires[1], SJ(u8" [ 01 ]   逃げ"));
  EXPECT_EQ(sires[5], SJ(u8" [ 05 ]    (タイプ 05)"));
  // The blanks before the bracket differ by kind: four for sires, five for breeders.
  EXPECT_EQ(KettoTypeFilterItems(kListBreeders)[99], SJ(u8" [ 99 ]     (タイプ 99)"));
  // Trainers get only the item for no filter.
  EXPECT_EQ(KettoTypeFilterItems(kListTrainers).size(), 1u);
}

TEST_F(KettoListCommandsTest, HorseListCaptionsFollowTheFilterAndTheCount) {
  // The status group filters the row: of its four horses only the three retired ones aged three
  // may appear under kGroupRetired.
  Horses(7, 3, 3, 0x0001);  // retired, three years old
  Horses(7, 4, 1);
  list.BuildDisplayList();
  Name(7, SJ(u8"サクラ&カイ"));
  list.StatusGroup = kGroupRetired;
  // Tab 0, column 4 is age 3.
  const KettoDblClick a = KettoDblClickAction(list, 0, 4, 1);
  ASSERT_EQ(a.kind, KettoDblClick::kHorseList);
  // The label gives the year of birth, counted back from the list's year: 2024 would give 2021 for
  // age 3.
  const std::string label = StrFormat("%4d", list.CurrentYear - 3) + SJ(u8"年産(3歳)");
  EXPECT_EQ(a.label, label);
  const KettoHorseList shown =
      ShowHorseList(a.category, a.numbers, a.label, a.name, list.StatusGroup);
  // In the caption the '&' of the name is doubled, so that it shows as a character and does not
  // mark a shortcut key. The count comes last.
  EXPECT_EQ(shown.caption,
            label + SJ(u8"　中央抹消馬") + "\r\n" + SJ(u8"サクラ&&カイ") + SJ(u8"  3頭"));
  // The hint puts the group after the name and leaves the count out.
  EXPECT_EQ(shown.hint, label + SJ(u8"サクラ&&カイ　中央抹消馬"));
  ASSERT_EQ(shown.items.size(), 3u);  // not in the store: listed by number
  EXPECT_EQ(shown.items[0].text, "10000001");
  // The numbers must come back just as they went in, because further commands work on them.
  EXPECT_EQ(shown.Numbers(), a.numbers);
  EXPECT_TRUE(shown.enabled());

  // An age without horses: an empty list whose caption ends with 0.
  list.StatusGroup = kGroupAll;
  // On tab 0 the age is the column less one, so column 8 is age 7, where the row has no horses.
  const KettoDblClick none = KettoDblClickAction(list, 0, 5 + 3, 1);
  const KettoHorseList empty =
      ShowHorseList(none.category, none.numbers, none.label, none.name, kGroupAll);
  EXPECT_TRUE(empty.caption.ends_with(SJ(u8"  0頭")));
  EXPECT_FALSE(empty.enabled());
  EXPECT_EQ(empty.ClipboardText(), "");
  // A class column: no label text, the class as the category.
  const KettoHorseList open = ShowHorseList(3, "", "", "N", kGroupAll);
  // Without a label the first line is the class name of category 3.
  EXPECT_EQ(open.caption, SJ(u8"オープン") + "\r\nN" + SJ(u8"  0頭"));
}

TEST_F(KettoListCommandsTest, DoubleClickByTabAndColumn) {
  // Two horses in stable and one not, at different ages, so that the counts by column tell the
  // groups apart.
  Horses(7, 3, 2, 0x4000);  // in stable
  Horses(7, 5, 1);
  list.BuildDisplayList();
  Name(7, SJ(u8"サクラ"));
  struct Case {
    int tab, column, r;
    KettoDblClick::Kind kind;
    int category, horses;
  };
  // On tab 0 column 2 takes all three horses and column 6 the single five-year-old. On tab 1
  // columns 3, 4 and 10 give the category as the column less two, while column 12 gives category 0
  // with every horse.
  const Case cases[] = {
      {0, 0, 1, KettoDblClick::kClearList, 0, 0},  {0, 1, 1, KettoDblClick::kOpenData, 0, 0},
      {2, 4, 1, KettoDblClick::kOpenData, 0, 0},   {3, 5, 1, KettoDblClick::kOpenData, 0, 0},
      {0, 1, 0, KettoDblClick::kNothing, 0, 0},  // the header row
      {0, 1, 2, KettoDblClick::kNothing, 0, 0},  // past the rows
      {0, 2, 1, KettoDblClick::kHorseList, 0, 3},  {0, 6, 1, KettoDblClick::kHorseList, 0, 1},
      {1, 3, 1, KettoDblClick::kHorseList, 1, 2},   // in stable
      {1, 4, 1, KettoDblClick::kHorseList, 2, 1},   // out of stable
      {1, 10, 1, KettoDblClick::kHorseList, 8, 3},  // unraced
      {1, 12, 1, KettoDblClick::kHorseList, 0, 3},
  };
  for (const Case& c : cases) {
    const KettoDblClick a = KettoDblClickAction(list, c.tab, c.column, c.r);
    EXPECT_EQ(a.kind, c.kind) << c.tab << "/" << c.column << "/" << c.r;
    EXPECT_EQ(a.category, c.category) << c.tab << "/" << c.column;
    // Eight characters for each horse.
    EXPECT_EQ(static_cast<int>(a.numbers.size() / 8), c.horses) << c.tab << "/" << c.column;
  }
  list.ListKind = kListClassItems;
  // In a list of class items not even the name column, which opens data for a sire, does anything.
  EXPECT_EQ(KettoDblClickAction(list, 0, 1, 1).kind, KettoDblClick::kNothing);
}

TEST_F(KettoListCommandsTest, MarkedRowsGiveTheirHorsesByTag) {
  // Key 1 has horses of two ages, so the oldest generation and all ages give different results.
  // Key 3 has the most horses and stays unmarked, so any of its numbers in a result would be an
  // error.
  Horses(1, 5, 2);
  Horses(1, 3, 1);
  Horses(2, 4, 1);
  Horses(3, 6, 4);  // never marked
  list.BuildDisplayList();
  for (int r = 1; r <= list.DisplayCount(); ++r) {
    if (At(r).RowKey != 3) At(r).RowFlags |= kRowMarked;
  }
  // The checks below address rows by number, so the order is made sure of first: key 3 has four
  // horses, key 1 three and key 2 one.
  const int one = list.DisplayCount() == 3 && At(2).RowKey == 1 ? 2 : -1;
  ASSERT_EQ(one, 2);  // row 1 is key 3 (most horses), then 1, then 2
  // Age index 3 is age 5. The two horses of key 1 at that age give 16 characters.
  const std::string ageFive = list.AgeHorses(list.RowToIndex(2), 3, kGroupAll);
  ASSERT_EQ(ageFive.size(), 16u);
  // Tag 1: each marked row's oldest generation only.
  EXPECT_EQ(KettoMarkedHorses(list, 1), ageFive + list.AgeHorses(list.RowToIndex(3), 2, kGroupAll));
  // Tag 0: every age, the oldest first.
  EXPECT_EQ(KettoMarkedHorses(list, 0), ageFive + list.AgeHorses(list.RowToIndex(2), 1, kGroupAll) +
                                            list.AgeHorses(list.RowToIndex(3), 2, kGroupAll));
  // Tag 2 takes the age as its last argument. At age 3 the marked rows have one horse. At age 6
  // only the unmarked key 3 has any, so the result is empty.
  EXPECT_EQ(KettoMarkedHorses(list, 2, 3).size(), 8u);
  EXPECT_EQ(KettoMarkedHorses(list, 2, 6), "");
  // mmDHinClick: all rows or the marked ones, in display order.
  EXPECT_EQ(KettoDHinNumbers(list, 0), "000000030000000100000002");
  // These are the keys of the rows, padded to eight digits, and not the numbers of their horses.
  EXPECT_EQ(KettoDHinNumbers(list, 1), "0000000100000002");
}

TEST_F(KettoListCommandsTest, NameSearchContainsPrefixAndDirections) {
  Rows({SJ(u8"サクラバクシン"), SJ(u8"ヒカリ"), SJ(u8"ミサクラ"), SJ(u8"サクラ")});
  const std::string sakura = SJ(u8"サクラ");
  // The search begins with the start row itself, so a match in row 1 is found from row 1. The last
  // argument is the direction, 1 down and -1 up, and 0 is the answer for no match.
  EXPECT_EQ(KettoFindName(list, sakura, false, 1, 1), 1);
  // From row 2 the search for a part of the name stops at ミサクラ in row 3. The prefix search below
  // passes it and finds サクラ in row 4.
  EXPECT_EQ(KettoFindName(list, sakura, false, 2, 1), 3);
  EXPECT_EQ(KettoFindName(list, sakura, true, 2, 1), 4);
  // A start past the four rows finds nothing, and the search does not begin again at the top.
  EXPECT_EQ(KettoFindName(list, sakura, false, 5, 1), 0);
  EXPECT_EQ(KettoFindName(list, sakura, false, 2, -1), 1);
  EXPECT_EQ(KettoFindName(list, SJ(u8"サ ク ラ"), true, 1, 1), 1);  // blanks do not count
  EXPECT_EQ(KettoFindName(list, SJ(u8"クラ"), true, 1, 1), 0);
  // The words for the direction come from the caller. The flag picks between "contains" and
  // "begins with", as in KettoFindName.
  EXPECT_EQ(KettoNotFoundText(SJ(u8"これより下に"), sakura, false),
            SJ(u8"これより下に 【サクラ】 を含む名前は見つかりませんでした"));
  EXPECT_EQ(KettoNotFoundText(SJ(u8"これより上に"), sakura, true),
            SJ(u8"これより上に 【サクラ】 から始まる名前は見つかりませんでした"));
  EXPECT_EQ(KettoEntryNameKind(kListSires), 1);
  EXPECT_EQ(KettoEntryNameKind(kListOwners), 5);
  EXPECT_EQ(KettoEntryNameKind(kListBreeders), 6);
  EXPECT_EQ(KettoEntryNameKind(kListTrainers), 4);
}

TEST_F(KettoListCommandsTest, PopupCaptionsAndRequestsOfASire) {
  Horses(123, 3, 2);
  list.BuildDisplayList();
  Name(123, SJ(u8"サクラ"));
  const auto items = KettoPopupItems(list, 0, 4, 1, SJ(u8"サクラ"));
  // An unknown name gives an empty item, so a missing entry fails on its caption and does not end
  // the test.
  const auto find = [&](const char* name) {
    for (const KettoPopupItem& i : items) {
      if (i.name == name) return i;
    }
    return KettoPopupItem{};
  };
  const std::string year = StrFormat("%4d", list.CurrentYear - 3);
  EXPECT_EQ(find("pmDispData").caption, SJ(u8"サクラ の血統表を表示"));
  EXPECT_EQ(find("pmDisp1").caption,
            SJ(u8"サクラ の") + year + SJ(u8"年産(３歳)の産駒を馬データ検索で一覧"));
  EXPECT_EQ(find("pmEntryCKL").caption, SJ(u8"サクラ をチェック種牡馬に登録する"));
  // サクラ is not yet on the check list, so the menu offers to register it and not to delete it.
  EXPECT_FALSE(find("pmDeleteCKL").visible);
  EXPECT_EQ(find("pmDispSankuX").caption,
            SJ(u8"サクラ の") + year + SJ(u8"年産(３歳)の産駒を一覧(未登録馬を含む)"));
  // This caption comes from the text passed as the last argument. The next call passes an empty
  // text, and there the item is hidden.
  EXPECT_EQ(find("pmCopytoClip").caption, SJ(u8"サクラ をクリップボードにコピー(&C)"));
  EXPECT_TRUE(find("pmDJBT").visible);
  // An age without horses has no count items; column 3 hides the two-year-olds' list.
  const auto empty = KettoPopupItems(list, 0, 3, 1, "");
  for (const KettoPopupItem& i : empty) {
    if (i.name == "pmDisp1" || i.name == "pmDlog1" || i.name == "pmDispSanku2" ||
        i.name == "pmCopytoClip") {
      EXPECT_FALSE(i.visible) << i.name;
    }
  }
  // Type 0 counts as registered too: the item to register disappears and the one to change the
  // type takes the name.
  ASSERT_TRUE(AddCheckKetto(SJ(u8"サクラ"), 0));
  const auto listed = KettoPopupItems(list, 0, 4, 1, "");
  for (const KettoPopupItem& i : listed) {
    if (i.name == "pmChangeCKColor")
      EXPECT_EQ(i.caption, SJ(u8"サクラ のチェック種牡馬のタイプを変更する"));
    if (i.name == "pmEntryCKL") EXPECT_FALSE(i.visible);
  }

  const auto open = KettoPopupAction(list, "pmDispData", 0, 4, 1);
  ASSERT_TRUE(open.has_value());
  const auto* table = open->request.If<DispKettoHyoByHanshokuReq>();
  ASSERT_NE(table, nullptr);
  // The request carries the key 123 padded to the eight digits of a breeding number.
  EXPECT_EQ(table->breedingNo, "00000123");
  const auto aged = KettoPopupAction(list, "pmDispSankuX", 0, 4, 1);
  ASSERT_TRUE(aged.has_value());
  const auto* sanku = aged->request.If<DispSankuListAgedReq>();
  ASSERT_NE(sanku, nullptr);
  // Column 4 is age 3, so both ends of the age range are that one age.
  EXPECT_EQ(sanku->lowestAge, 3);
  EXPECT_EQ(sanku->highestAge, 3);
  const auto suma = KettoPopupAction(list, "pmDisp1", 0, 4, 1);
  ASSERT_TRUE(suma.has_value());
  EXPECT_TRUE(suma->underRoot);
  // Two horses of eight characters each.
  EXPECT_EQ(suma->request.Get<SendToSumaReq>().keys.size(), 16u);
  const auto dlog = KettoPopupAction(list, "pmDlogAll", 0, 4, 1);
  ASSERT_TRUE(dlog.has_value());
  EXPECT_EQ(dlog->request.Get<DispHorseGroupReq>().caption, SJ(u8"サクラ"));
  EXPECT_EQ(dlog->request.Get<DispHorseGroupReq>().groupKind, kListSires);
  // No request is made for an age without horses (column 3), for a row past the end, or for an age
  // of 100 passed as the last argument.
  EXPECT_FALSE(KettoPopupAction(list, "pmDisp1", 0, 3, 1).has_value());
  EXPECT_FALSE(KettoPopupAction(list, "pmDispData", 0, 4, 2).has_value());
  EXPECT_FALSE(KettoPopupAction(list, "pmDispSankuN", 0, 4, 1, 100).has_value());
}

TEST_F(KettoListCommandsTest, TrainersSearchTheirHorsesByCodeAndBreedersTheirFoalsByAge) {
  list.ListKind = kListTrainers;
  Horses(1234, 3, 1);
  list.BuildDisplayList();
  // The row name of a trainer has a leading character, the name, blanks and the kana reading.
  // Captions and copied text must take only the name in the middle.
  Name(1234, "1" + SJ(u8"山田") + "    " + SJ(u8"ﾔﾏﾀﾞ"));
  const auto items = KettoPopupItems(list, 0, 1, 1, "");
  for (const KettoPopupItem& i : items) {
    if (i.name == "pmDuma1") EXPECT_EQ(i.caption, SJ(u8"山田 の全管理馬を一覧(抹消馬も含む)"));
  }
  const auto duma = KettoPopupAction(list, "pmDuma1", 0, 1, 1);
  ASSERT_TRUE(duma.has_value());
  EXPECT_EQ(duma->request.Get<DispDumaByCodeReq>().number, 1234);
  EXPECT_EQ(KettoCellCopyText(list, 1, 1), SJ(u8"山田"));

  // The old rows are cleared before the kind changes, because they were tallied by the trainer
  // code.
  list.ClearAllData();
  list.ListKind = kListBreeders;
  // The age limits of the list give the range of the foal request below. It asks for ages 2 to 6
  // although the only horse tallied is three years old.
  list.AgeLow = 2;
  list.AgeHigh = 6;
  Horses(55, 3, 1);
  list.BuildDisplayList();
  Name(55, SJ(u8"ゼルク牧場"));
  const auto all = KettoPopupAction(list, "pmDispSanku", 0, 1, 1);
  ASSERT_TRUE(all.has_value());
  const auto& ex = all->request.Get<DispSankuListExReq>();
  EXPECT_EQ(ex.code, 55);
  EXPECT_EQ(ex.lowestAge, 2);
  EXPECT_EQ(ex.highestAge, 6);
  // The last argument replaces the range with a single age, whether the row has horses of that age
  // or not.
  const auto one = KettoPopupAction(list, "pmDispSankuN", 0, 1, 1, 4);
  ASSERT_TRUE(one.has_value());
  EXPECT_EQ(one->request.Get<DispSankuListExReq>().lowestAge, 4);
  // The same item name gives a breeder a request by relation, where a trainer got one by code.
  const auto owner = KettoPopupAction(list, "pmDuma1", 0, 1, 1);
  EXPECT_EQ(owner->request.Get<DispDumaRelationReq>().kind, 4);
}

TEST(KettoKindCaptions, CaptionsAndKeysByKind) {
  const KettoKindCaptions sires = KettoKindCaptionsOf(kListSires);
  EXPECT_EQ(sires.window, SJ(u8"種牡馬一覧"));
  EXPECT_EQ(sires.dispMark, SJ(u8"マークした種牡馬の産駒の一覧(&D)"));
  EXPECT_EQ(sires.dlogMarkF, SJ(u8"マークした種牡馬の最高齢世代の産駒(画面内)の戦歴"));
  EXPECT_TRUE(sires.sireItems);
  EXPECT_FALSE(sires.ownerItems);
  const KettoKindCaptions trainers = KettoKindCaptionsOf(kListTrainers);
  EXPECT_EQ(trainers.close, SJ(u8"調教師・管理馬頭数一覧を閉じる(&X)"));
  EXPECT_EQ(trainers.dispMarkA, SJ(u8"マークした調教師の指定した年齢の管理馬の一覧"));
  EXPECT_FALSE(trainers.duplicateNames);
  EXPECT_FALSE(KettoKindCaptionsOf(kListClassItems).searchMenu);
  // The position in the vector decides which key a label belongs to, so a key without a function
  // keeps its place as an empty text.
  const std::vector<std::string> keys = KettoFunctionKeyLabels();
  ASSERT_EQ(keys.size(), 24u);
  EXPECT_EQ(keys[2], SJ(u8"名前検索"));
  EXPECT_EQ(keys[14], SJ(u8"先頭一致"));
  EXPECT_EQ(keys[16], SJ(u8"同検索↑"));
  EXPECT_EQ(keys[0], "");
}

}  // namespace
}  // namespace zelq
