// The pedigree search's cells, widths, sorting and pop-up items, on rows
// made in place.
#include "screens/pedigree/search/hin_cells.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/tvlm.h"
#include "foundation/sjis_literal.h"
#include "foundation/vga_colors.h"
#include "screens/pedigree/search/hin_popup.h"
#include "support/fake_common_dialogs.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

// Turns a UTF-8 literal into Shift-JIS, the encoding of the texts under test, so each expected
// string compares byte for byte.
std::string U(const char8_t* s) { return detail::SjisFromU8(s); }

// The tests run on rows built in memory. Each test gets its own search_, so depth, sort state and
// rows do not carry over from one test to the next.
class HinCellsTest : public test::VlmTest {
 protected:
  // Makes a row that can be shown without the store: both parents' names are filled in, so nothing
  // has to be looked up by number. Kind 1 is a stallion, 2 a broodmare and 3 a gelding.
  THinData Row(int number, const char8_t* name, int kind = 1) {
    THinData r;
    r.number = number;
    r.name = U(name);
    r.kind = static_cast<uint8_t>(kind);
    r.sireName = U(u8"チチ");  // resolved
    r.damName = U(u8"ハハ");
    r.birthYear = 2005;
    return r;
  }
  // The text alone, asked with white as the given colour. Tests that care about colour call
  // HinCellOf themselves and compare with that white.
  std::string Text(THinData& r, int column) {
    return HinCellOf(search_, r, column, vga::kWhite, false).text;
  }
  // Reads the names in shown order. RowAt counts from 1 and follows the sort direction, while
  // search_.Rows is the stored list counted from 0, so the two can differ.
  std::vector<std::string> Order() {
    std::vector<std::string> names;
    for (int row = 1; row <= search_.count(); ++row) names.push_back(search_.RowAt(row)->name);
    return names;
  }
  HinSearch search_;
};

TEST_F(HinCellsTest, CellTextsOfTheColumns) {
  THinData r = Row(1000001, u8"サンデー");
  EXPECT_EQ(Text(r, 3), U(u8"2005(19歳)"));  // in 2024
  r.birthYear = 0;
  // A birth year of 0 means unknown: the cell gets a substitute text, and silver replaces the
  // white passed in.
  const HinCell unknown = HinCellOf(search_, r, 3, vga::kWhite, false);
  EXPECT_EQ(unknown.text, U(u8"(不明)"));
  EXPECT_EQ(unknown.color, vga::kSilver);
  EXPECT_EQ(Text(r, 8), "");
  r.importYear = 2010;
  EXPECT_EQ(Text(r, 8), U(u8"2010年"));
  // Breeding numbers are padded to eight digits: 1000001 becomes "01000001".
  EXPECT_EQ(Text(r, 10), "01000001");
  r.breed = '2';
  EXPECT_EQ(Text(r, 0), U(u8"サラ系"));
  r.breed = '1';
  EXPECT_EQ(Text(r, 0), "");
  // The name has a one-character prefix, a space or "*", so names stay aligned whether or not the
  // horse is marked as imported.
  EXPECT_EQ(Text(r, 1), U(u8" サンデー"));
  r.importKind = 3;
  EXPECT_EQ(Text(r, 1), U(u8"*サンデー"));
  EXPECT_EQ(Text(r, 2), U(u8"牡"));
  EXPECT_EQ(Text(r, 6), U(u8"チチ"));
  // With no name to show, the cell falls back to the parent's number, padded to eight digits and
  // in silver to tell it from a real name.
  r.sireName.clear();
  r.sire = 1234;
  const HinCell noName = HinCellOf(search_, r, 6, vga::kWhite, false);
  EXPECT_EQ(noName.text, "00001234");
  EXPECT_EQ(noName.color, vga::kSilver);
  THinData off = Row(0, u8"マッショウ");
  off.struckOff = true;
  const HinCell struck = HinCellOf(search_, off, 10, vga::kWhite, false);
  EXPECT_EQ(struck.text, U(u8" (抹消)"));
  EXPECT_EQ(struck.color, vga::kGray);
  // A year followed by zeros does not count as a registration number, so the cell stays empty; the
  // same column shows 2005100123 in full.
  off.kettoNo = "2000000000";
  EXPECT_EQ(Text(off, 9), "");  // no horse key
  off.kettoNo = "2005100123";
  EXPECT_EQ(Text(off, 9), "2005100123");
  off.dataKind = '0';
  EXPECT_EQ(HinCellOf(search_, off, 11, vga::kWhite, false).background, vga::kRed);
  THinData mare = Row(2000001, u8"ハナ", 2);
  EXPECT_EQ(HinCellOf(search_, mare, 2, vga::kWhite, false).color, vga::kMaroon);
  EXPECT_EQ(HinCellOf(search_, mare, 1, vga::kWhite, false).color, vga::kMaroon);
}

TEST_F(HinCellsTest, ColumnZeroShowsTheRelationWhenExpanded) {
  // Any depth above 0 switches column 0 from the breed to the relation. The row with an empty
  // relation is the root and is shown as such on yellow.
  search_.Depth = 2;
  THinData root = Row(1, u8"ネ");
  THinData son = Row(2, u8"コ");
  son.relation = U(u8"父父");
  THinData daughter = Row(3, u8"ム", 2);
  daughter.relation = U(u8"母");
  THinData mixed = Row(4, u8"マ");
  mixed.relation = U(u8"父母");
  const HinCell r = HinCellOf(search_, root, 0, vga::kWhite, false);
  EXPECT_EQ(r.text, U(u8"本馬"));
  EXPECT_EQ(r.background, vga::kYellow);
  // The colour follows the whole relation: sires all the way is blue, dams all the way is red, and
  // a path mixing both is black.
  EXPECT_EQ(HinCellOf(search_, son, 0, vga::kWhite, false).color, vga::kBlue);
  EXPECT_EQ(HinCellOf(search_, daughter, 0, vga::kWhite, false).color, vga::kRed);
  EXPECT_EQ(HinCellOf(search_, mixed, 0, vga::kWhite, false).color, vga::kBlack);
  EXPECT_EQ(HinColumnTitle(0, 0), U(u8" 品種"));
  EXPECT_EQ(HinColumnTitle(0, 1), U(u8"関係"));
  EXPECT_EQ(HinColumnTitle(0, 4), U(u8"関係"));
  EXPECT_EQ(HinColumnTitle(0, 5), U(u8"本馬の位置"));
}

TEST_F(HinCellsTest, ColumnWidthsFollowTheUnitAndTheDepth) {
  const int u = 12, cell = 3;
  // A width is a number of units plus 4 plus the cell value: here 6 * 12 + 4 + 3 = 79. Column 0
  // narrows to 4 units (55) at depth 1 and is back at 6 by depth 3.
  EXPECT_EQ(HinColumnWidth(0, 0, u, cell), 6 * u + 4 + cell);
  EXPECT_EQ(HinColumnWidth(0, 1, u, cell), 4 * u + 4 + cell);
  EXPECT_EQ(HinColumnWidth(0, 3, u, cell), 6 * u + 4 + cell);
  EXPECT_EQ(HinColumnWidth(1, 3, u, cell), 17 * u + 4 + cell);
  EXPECT_EQ(HinColumnWidth(11, 0, u, cell), 8 * u + 4 + cell);
}

TEST_F(HinCellsTest, SortingPutsMissingValuesLastAndReversesOnTheSameTitle) {
  THinData a = Row(3, u8"アア");
  THinData b = Row(0, u8"イイ");
  THinData c = Row(1, u8"ウウ");
  a.importYear = 2001;
  c.importYear = 1999;
  search_.Rows = {a, b, c};
  // Import years are 2001, none and 1999, so the order is c, a, b: the 0 goes last although it is
  // the smallest number.
  search_.SortByColumn(8);
  EXPECT_EQ(Order(), (std::vector<std::string>{U(u8"ウウ"), U(u8"アア"), U(u8"イイ")}));
  search_.SortByColumn(10);  // a missing number last
  EXPECT_EQ(Order(), (std::vector<std::string>{U(u8"ウウ"), U(u8"アア"), U(u8"イイ")}));
  search_.SortByColumn(1);
  EXPECT_EQ(Order(), (std::vector<std::string>{U(u8"アア"), U(u8"イイ"), U(u8"ウウ")}));
  // Reversing changes how rows are read, not how they are stored. With three rows, shown row 1 is
  // now index 3 - 1 = 2, and row 4 has no index.
  search_.SortByColumn(1);  // the same title: reversed, the list untouched
  EXPECT_FALSE(search_.Ascending);
  EXPECT_EQ(search_.Rows[0].name, U(u8"アア"));
  EXPECT_EQ(Order(), (std::vector<std::string>{U(u8"ウウ"), U(u8"イイ"), U(u8"アア")}));
  EXPECT_EQ(search_.RowToIndex(1), 2);
  EXPECT_EQ(search_.RowToIndex(4), -1);
  // A different title starts ascending again, even though the previous column was left descending.
  search_.SortByColumn(6);
  EXPECT_TRUE(search_.Ascending);
}

bool HasItem(const std::vector<HinPopupItem>& items, const char* name) {
  for (const HinPopupItem& i : items) {
    if (i.name == name) return true;
  }
  return false;
}

TEST_F(HinCellsTest, PopupItemsFollowTheKind) {
  THinData gelding = Row(1000009, u8"セン", 3);
  const std::vector<HinPopupItem> g = HinPopupItems(gelding, false);
  // A gelding has no offspring, so the items that list or build on them are left out. His row also
  // has no kettoNo, unlike the sire's below, which does get pmUmaData.
  for (const char* id : {"pmCheckKetto", "pmSankuSire", "pmChildSire", "pmSankuHinkei",
                         "pmChildHinkei", "pmAllSanku", "pmAllChild", "pmVKHyo", "pmUmaData"}) {
    EXPECT_FALSE(HasItem(g, id)) << id;
  }
  // The second argument brings the check item back even for a gelding.
  EXPECT_TRUE(HasItem(HinPopupItems(gelding, true), "pmCheckKetto"));
  EXPECT_TRUE(HasItem(g, "pmKettoHyo"));

  THinData sire = Row(1000001, u8"サン　デー");
  sire.kettoNo = "2001100123";
  const std::vector<HinPopupItem> s = HinPopupItems(sire, false);
  EXPECT_TRUE(HasItem(s, "pmCheckKetto"));
  EXPECT_TRUE(HasItem(s, "pmUmaData"));
  for (const HinPopupItem& i : s) {
    if (i.name == "pmSankuSire") {
      // The full-width space in the name becomes two plain spaces, which take the same two bytes
      // in Shift-JIS.
      EXPECT_EQ(i.caption, U(u8"サン  デー を父に持つ種牡馬"));
      const auto& r = i.request->Get<DispSameParentReq>();
      EXPECT_EQ(r.kind, 0);
      EXPECT_EQ(r.number, 1000001);
      EXPECT_EQ(r.side, 1);
    }
    if (i.name == "pmKettoHyo")
      EXPECT_EQ(i.request->Get<DispKettoHyoByHanshokuReq>().breedingNo, "01000001");
    // The horse key is the registration number without its first two digits: 2001100123 gives
    // "01100123".
    if (i.name == "pmUmaData") EXPECT_EQ(i.request->Get<DispUmaOrSankuReq>().horseKey, "01100123");
  }

  THinData mare = Row(2000005, u8"ハナコ", 2);
  // The checks in the loop run only if the item turns up, so the flag makes a missing item fail
  // the test.
  bool found = false;
  for (const HinPopupItem& i : HinPopupItems(mare, false)) {
    if (i.name != "pmVKHyo") continue;
    found = true;
    EXPECT_EQ(i.caption, U(u8"ハナコ を母として仮想血統表を開く"));
    const auto& v = i.request->Get<DispVirtualKettoHyoReq>();
    // The mare fills the dam's side; the sire's side stays open, with an empty number and kind -1.
    EXPECT_EQ(v.sire, "");
    EXPECT_EQ(v.sireKind, -1);
    EXPECT_EQ(v.dam, "02000005");
    EXPECT_EQ(v.damKind, 1);
    EXPECT_EQ(v.damName, U(u8"ハナコ"));
  }
  EXPECT_TRUE(found);
}

TEST_F(HinCellsTest, OffspringListsOfAllRowsAskTheAgesFirst) {
  test::FakeCommonDialogs dialogs;
  EXPECT_FALSE(HinOffspringListRequest(search_, false, true));  // no rows: nothing asked
  EXPECT_TRUE(dialogs.ranges.empty());
  search_.Rows = {Row(11000001, u8"チチ"), Row(12000001, u8"ハハ", 2), Row(0, u8"ナシ")};
  EXPECT_FALSE(HinOffspringListRequest(search_, false, true));  // cancelled
  ASSERT_EQ(dialogs.ranges.size(), 1u);
  // "登録馬のみ" refuses a lower age below 2.
  EXPECT_EQ(dialogs.ranges[0].minimum, 2);
  EXPECT_EQ(dialogs.ranges[0].low, 2);
  EXPECT_EQ(dialogs.ranges[0].maximum, 99);
  // Stands in for a user who enters ages 3 to 5 and accepts. It stays installed, so the later
  // requests in this test are answered too.
  dialogs.onRange = [](RangeInputRequest& r) {
    r.low = 3;
    r.high = 5;
    return true;
  };
  const auto registered = HinOffspringListRequest(search_, true, true);
  ASSERT_TRUE(registered);
  const auto& duma = registered->Get<DispDumaOffspringListReq>();
  // Three eight-digit numbers run together. The mare is included and the row without a number
  // stands as eight zeros.
  EXPECT_EQ(duma.numbers, "110000011200000100000000");  // every row, in list order
  EXPECT_EQ(duma.digit, 1);
  EXPECT_EQ(duma.ageMin, 3);
  EXPECT_EQ(duma.ageMax, 5);
  // With the unregistered offspring: ages from 0, the rows of the kind with a number.
  const auto sires = HinOffspringListRequest(search_, false, false);
  ASSERT_TRUE(sires);
  EXPECT_EQ(dialogs.ranges.back().minimum, 0);
  const auto& suma = sires->Get<DispSiresOffspringReq>();
  // Here the second argument picks the kind: false keeps the stallion, true the mare below. The
  // row without a number is dropped instead of being written as zeros.
  EXPECT_EQ(suma.numbers, "11000001");
  EXPECT_FALSE(suma.mares);
  EXPECT_EQ(HinOffspringListRequest(search_, true, false)->Get<DispSiresOffspringReq>().numbers,
            "12000001");
}

}  // namespace
}  // namespace zelq
