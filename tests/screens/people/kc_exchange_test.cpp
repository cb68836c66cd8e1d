// The jockey and trainer list's exchange with files and the clipboard: the
// check-state files written and read back, marking by names, and the copied
// names.
#include <gtest/gtest.h>

#include "app/tvlm.h"
#include "foundation/clipboard.h"
#include "foundation/sjis_literal.h"
#include "screens/people/kc_list.h"
#include "screens/people/kc_list_columns.h"
#include "screens/people/kc_people_settings.h"
#include "store/ck_colors.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

// Checks how the person list trades check types, marks and names with text lines and the
// clipboard. Each test fills the tables by hand, without master records, opens a list sorted by
// code and compares the flags or marks left in the table. Check types are kept by code and kind
// through SetCKColor, whereas marks sit in the table entries and are cleared by opening a list, so
// tests that try several inputs open a new list for each.
std::string KX(const char8_t* text) { return detail::SjisFromU8(text); }

// A clipboard with no text at all.
class KCEmptyClipboard final : public ClipboardAccess {
 public:
  // Returning false is how a clipboard says that it has no text.
  bool GetText(std::string*) override { return false; }
  void SetText(std::string_view) override {}
};

class KCExchangeTest : public test::VlmTest {
 protected:
  // A new list takes its starting sort from this flag; switching it off gives each test the same
  // start whatever the default is.
  KCExchangeTest() { PeopleSettings().SetOn(kc_flag::kThisYearFirst, false); }
  TVLM& v() { return env_.vlm(); }
  // Jockeys of these codes and short names, in table order.
  void Jockeys(const std::vector<std::pair<int, std::string>>& people) {
    v().KisiTable.clear();
    for (const auto& [code, name] : people) {
      KCRecord r = InitKCRecord(code);
      r.KCName = name;
      r.KCArea = 1;
      r.KCRecNo = static_cast<int32_t>(v().KisiTable.size());
      v().KisiTable.push_back(r);
    }
  }
  // The sort is set before OpenList so that row numbers follow the codes from the first display
  // on.
  static KCList Open(int kind) {
    KCList list(kind);
    list.sortKey = 21;  // by code
    list.descending = false;
    list.OpenList();
    return list;
  }
  // Walks the whole table and not just the visible rows, so a mark on a hidden person would be
  // found too.
  static std::vector<int> Marked(const KCList& list) {
    std::vector<int> codes;
    for (const KCRecord& r : list.table()) {
      if (KCList::IsMarked(r)) codes.push_back(r.KCCode);
    }
    return codes;
  }
};

// A line holds 1 for jockeys or 2 for trainers, the code in five digits, the type in two and the
// name. People without a type get no line, so jockey 200 is missing from the export. On import 123
// goes from 0 back to 5 and 300 from 3 to 12, while 200 keeps the 9 that no line mentions.
TEST_F(KCExchangeTest, ExportedTypesComeBackAndImportNeverClearsAType) {
  Jockeys({{123, KX(u8"柴田善")}, {200, KX(u8"横山武")}, {300, KX(u8"武豊")}});
  v().ChokTable = {InitKCRecord(123)};
  v().ChokTable[0].KCName = KX(u8"矢作芳人");
  SetCKColor(123, 0, 5);
  SetCKColor(300, 0, 12);
  // The same code as a jockey's: the second argument keeps the trainer's type apart, so 7 must
  // survive the jockey import.
  SetCKColor(123, 1, 7);
  KCList list = Open(0);
  const std::string exported = list.CheckStateText();
  EXPECT_EQ(exported, KX(u8"1,00123,05,柴田善\r\n1,00300,12,武豊\r\n"));
  EXPECT_EQ(Open(1).CheckStateText(), KX(u8"2,00123,07,矢作芳人\r\n"));

  SetCKColor(123, 0, 0);
  SetCKColor(300, 0, 3);
  SetCKColor(200, 0, 9);  // set after the export
  const std::vector<std::string> lines = {"1,00123,05," + KX(u8"柴田善"), "1,00300,12," + KX(u8"武豊")};
  EXPECT_EQ(list.ImportCheckLines(lines), 2);
  EXPECT_EQ(v().GetKisiCheckFlag(123), 5);
  EXPECT_EQ(v().GetKisiCheckFlag(300), 12);
  EXPECT_EQ(v().GetKisiCheckFlag(200), 9);
  EXPECT_EQ(v().GetChokCheckFlag(123), 7);
  // The progress bar followed the lines and is gone.
  EXPECT_EQ(env_.progress().total(), 2);
  EXPECT_EQ(env_.progress().position(), 2);
  EXPECT_FALSE(env_.progress().shown());
}

// Usable lines have the list's own kind, a code from 1 to 99998 and a type from 1 to 12. Jockey
// 200 starts with type 4, which would show a wrong clearing. The table need not know the code:
// 99998 is counted although no such jockey is listed.
TEST_F(KCExchangeTest, ImportSkipsLinesItCannotUse) {
  Jockeys({{123, KX(u8"柴田善")}, {200, KX(u8"横山武")}});
  SetCKColor(200, 0, 4);
  KCList list = Open(0);
  const struct {
    const char* what;
    std::string line;
  } skipped[] = {
      {"a trainer's line", "2,00123,06,x"},
      {"two fields", "1,00123"},
      {"code 0", "1,00000,06,x"},
      {"code 99999", "1,99999,06,x"},
      {"type 0 never clears", "1,00200,00,x"},
      {"type 13", "1,00123,13,x"},
      {"no number", "a,b,c"},
      {"empty", ""},
  };
  for (const auto& c : skipped) {
    EXPECT_EQ(list.ImportCheckLines({c.line}), 0) << c.what;
    EXPECT_EQ(v().GetKisiCheckFlag(123), 0) << c.what;
    EXPECT_EQ(v().GetKisiCheckFlag(200), 4) << c.what;
  }
  // Three fields are enough; codes up to 99998 are taken.
  EXPECT_EQ(list.ImportCheckLines({"1,123,6", "1,99998,6"}), 2);
  EXPECT_EQ(v().GetKisiCheckFlag(123), 6);
}

TEST_F(KCExchangeTest, NameLinesMarkTheFirstPersonOfThatName) {
  // 横山武 twice (the second written with a blank), 横山典 and 柴田善.
  Jockeys({{10, KX(u8"横山武")}, {11, KX(u8"横山　武")}, {12, KX(u8"横山典")}, {13, KX(u8"柴田善")}});
  const struct {
    const char* what;
    std::vector<std::string> lines;
    std::vector<int> marked;
  } cases[] = {
      {"surname, full-width blank, given name", {KX(u8"横山　武")}, {10}},
      {"without the blank", {KX(u8"横山武")}, {10}},
      {"with a half-width blank", {KX(u8"横山 武")}, {10}},
      {"an extra word after the name", {KX(u8"横山武騎")}, {}},
      {"too long to be a name", {KX(u8"横山　武　騎手")}, {}},
      {"the first double-byte field of 4 to 8 bytes",
       {KX(u8"1,ﾖｺﾔﾏ,横,柴田　善,横山典")}, {13}},
      {"a quoted field", {KX(u8"\"横山典\",57.0")}, {12}},
      {"nobody of that name", {KX(u8"武豊三")}, {}},
      {"several lines", {KX(u8"横山典"), "", KX(u8"柴田善")}, {12, 13}},
  };
  for (const auto& c : cases) {
    // Opening a new list clears the marks of the case before.
    KCList list = Open(0);
    EXPECT_EQ(list.MarkByNames(c.lines), static_cast<int>(c.marked.size())) << c.what;
    EXPECT_EQ(Marked(list), c.marked) << c.what;
  }
  // Only the visible persons are looked at.
  KCList list = Open(0);
  list.nameFilter = 17;  // women: nobody
  list.ApplyFilters();
  EXPECT_EQ(list.MarkByNames({KX(u8"横山武")}), 0);
  // The chooser marks nothing.
  KCList chooser(0, true);
  chooser.OpenList();
  EXPECT_EQ(chooser.MarkByNames({KX(u8"横山武")}), 0);
}

TEST_F(KCExchangeTest, TheClipboardsNamesMarkAndAnEmptyClipboardNothing) {
  Jockeys({{10, KX(u8"横山武")}, {12, KX(u8"横山典")}, {13, KX(u8"柴田善")}});
  KCList list = Open(0);
  CopyToClipboard(KX(u8"横山　典\n\n柴田　善\r"));
  EXPECT_EQ(list.MarkByClipboard(), 2);
  EXPECT_EQ(Marked(list), (std::vector<int>{12, 13}));
  // Without this the marks of the first half would still be there at the final check.
  list.ClearAllMarks();
  KCEmptyClipboard empty;
  // The old clipboard has to be put back before this local object goes out of scope; otherwise the
  // pointer would lead to a destroyed object.
  ClipboardAccess* before = SetClipboard(&empty);
  EXPECT_EQ(list.MarkByClipboard(), 0);
  SetClipboard(before);
  EXPECT_TRUE(Marked(list).empty());
}

TEST_F(KCExchangeTest, CopiedNamesFollowTheAscendingOrderWithoutBlanks) {
  Jockeys({{10, KX(u8"横山　武")}, {12, KX(u8"横山典")}, {13, KX(u8"柴田善")}});
  KCList list = Open(0);
  // The list is already sorted by column 21, so choosing it again turns the direction round.
  list.SortByColumn(21);  // shown descending
  ASSERT_TRUE(list.descending);
  EXPECT_EQ(list.NamesText(false), KX(u8"横山武\r\n横山典\r\n柴田善\r\n"));
  list.FlipMark(1);  // 柴田善, the first row shown
  EXPECT_EQ(list.NamesText(true), KX(u8"柴田善\r\n"));
  list.ClearAllMarks();
  EXPECT_EQ(list.NamesText(true), "");
}

}  // namespace
}  // namespace zelq
