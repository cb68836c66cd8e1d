// The jockey and trainer list without widgets: filters, sort keys and
// directions, marks across lists, searches, the chooser's picks, columns and
// cells, over small hand-made tables.
#include "screens/people/kc_list.h"

#include <gtest/gtest.h>

#include "app/tvlm.h"
#include "devtools/jv_record_builder.h"
#include "foundation/sjis_literal.h"
#include "screens/people/kc_list_columns.h"
#include "screens/people/kc_people_settings.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

// Checks which people a list shows, in what order and with what cell texts, using KCRecord entries
// made by hand instead of stored master data. The fixture's Jockeys puts them into the shared
// jockey table, a KCList filters and sorts that table, and Codes reads the visible rows back as
// codes. Marks and flags live in the table entries and not in a list, so lists of the same kind
// affect each other and the order of opening and marking matters.
KCRecord Person(int code, std::string_view kana, uint8_t area = 1, bool retired = false) {
  KCRecord r = InitKCRecord(code);
  r.KCName = SJ(u8"騎手") + std::to_string(code % 100);
  r.KCKana = kana;
  r.KCArea = area;
  r.KCBirthDate = "19900101";
  r.KCLicenseYear = 2010;
  r.KCFlags = retired ? 1 : 0;
  r.KCRecNo = 0;
  return r;
}

class KCListTest : public test::VlmTest {
 protected:
  // Lists start sorted by name unless a test asks for this year's results.
  KCListTest() { PeopleSettings().SetOn(kc_flag::kThisYearFirst, false); }
  TVLM& v() { return env_.vlm(); }
  // The jockey table: positions are the table order.
  void Jockeys(std::vector<KCRecord> people) {
    // Keeps each entry's record number equal to its place in the table.
    for (size_t i = 0; i < people.size(); ++i) people[i].KCRecNo = static_cast<int32_t>(i);
    v().KisiTable.assign(people.begin(), people.end());
  }
  static std::vector<int> Codes(KCList& list) {
    std::vector<int> codes;
    // Rows count from 1, up to and including RowCount.
    for (int row = 1; row <= list.RowCount(); ++row) codes.push_back(list.RowEntry(row)->KCCode);
    return codes;
  }
};

TEST_F(KCListTest, TheActiveFilterKeepsRetiredPeopleWithAStartThisYearOnlyInActivePlus) {
  KCRecord idle = Person(1, "ｱ");                     // active, no start at all
  KCRecord gone = Person(2, "ｲ", 1, true);            // retired, no start this year
  KCRecord late = Person(3, "ｳ", 1, true);            // retired after a start this year
  // The fourth number counts starts outside the first three places, so this is one start without a
  // placing.
  late.KCThisYear = {0, 0, 0, 1};
  Jockeys({idle, gone, late});
  // The active filter takes 1 alone although he has never started. The plus form adds 3 for his
  // start this year, and the filter for retired people takes 2 and 3 whether they started or not.
  const struct {
    int filter;
    std::vector<int> shown;
  } cases[] = {{kKCActivePlus, {1, 3}}, {kKCAll, {1, 2, 3}}, {kKCActive, {1}}, {kKCRetiredOnly, {2, 3}}};
  for (const auto& c : cases) {
    KCList list(0);
    list.sortKey = kc_col::kName;
    list.descending = false;
    list.activeFilter = c.filter;
    list.ApplyFilters();
    EXPECT_EQ(Codes(list), c.shown) << c.filter;
  }
}

// Button 0 stands for affiliation 1 and button 2 for affiliation 3. Pressed buttons add up. Once
// the last one is released the filter is off and all five return, among them the person with
// affiliation 0, who belongs to no button.
TEST_F(KCListTest, AffiliationButtonsShowTheirAffiliationsAndNeverNone) {
  Jockeys({Person(10, "ｱ", 0), Person(11, "ｲ", 1), Person(12, "ｳ", 2), Person(13, "ｴ", 3), Person(14, "ｵ", 4)});
  KCList list(0);
  list.sortKey = kc_col::kName;
  list.descending = false;
  list.OpenList();
  EXPECT_EQ(list.RowCount(), 5);
  list.SetAreaButton(0, true);  // 関東
  list.SetAreaButton(2, true);  // 地方
  EXPECT_EQ(Codes(list), (std::vector<int>{11, 13}));
  list.SetAreaButton(0, false);
  EXPECT_EQ(Codes(list), (std::vector<int>{13}));
  list.SetAreaButton(2, false);
  EXPECT_EQ(list.RowCount(), 5);
}

TEST_F(KCListTest, NameAndCareerFilters) {
  env_.clock().Set({2024, 12, 29, 10, 0, 0, 0});
  // Moving the clock is not enough; the program takes over the new date in this call.
  v().UpdateToday();
  // The birthday window compares days within one year: 22 December is 7 days before the 29th and
  // passes, 21 December is 8 days and fails, and 3 January fails although it is only 5 days ahead.
  // The licence year counts as the first, so in 2024 a licence of 2022 means the third year.
  const struct {
    const char* what;
    int filter;
    std::function<void(KCRecord&)> set;
    bool passes;
  } cases[] = {
      {"birthday 3 Jan is not within a week of 29 Dec", 15, [](KCRecord& r) { r.KCBirthDate = "19900103"; }, false},
      {"birthday 22 Dec is", 15, [](KCRecord& r) { r.KCBirthDate = "19901222"; }, true},
      {"birthday 21 Dec is not", 15, [](KCRecord& r) { r.KCBirthDate = "19901221"; }, false},
      {"190 career wins reach", 14, [](KCRecord& r) { r.KCCareer = {190, 0, 0, 0}; }, true},
      {"100 career wins do not", 14, [](KCRecord& r) { r.KCCareer = {100, 0, 0, 0}; }, false},
      {"189 career wins do not", 14, [](KCRecord& r) { r.KCCareer = {189, 0, 0, 0}; }, false},
      {"kana row ｶ", 2, [](KCRecord& r) { r.KCKana = SJ(u8"ｷﾑﾗ"); }, true},
      {"kana row ｶ, not ｱ", 1, [](KCRecord& r) { r.KCKana = SJ(u8"ｷﾑﾗ"); }, false},
      {"empty kana passes no row", 1, [](KCRecord& r) { r.KCKana = ""; }, false},
      {"first year", 9, [](KCRecord& r) { r.KCLicenseYear = 2024; }, true},
      {"third year", 11, [](KCRecord& r) { r.KCLicenseYear = 2022; }, true},
      {"a local rider counts no years", 9, [](KCRecord& r) { r.KCLicenseYear = 2024; r.KCArea = 3; }, false},
      {"women", 17, [](KCRecord& r) { r.KCFlags |= kKCFlagFemale; }, true},
      {"not a woman", 17, [](KCRecord&) {}, false},
  };
  for (const auto& c : cases) {
    KCRecord r = Person(20, SJ(u8"ｱｵｷ"));
    // Each case changes just the field it tests; the change has to come before Jockeys, which puts
    // a copy into the table.
    c.set(r);
    Jockeys({r});
    KCList list(0);
    list.nameFilter = c.filter;
    list.ApplyFilters();
    EXPECT_EQ(list.RowCount(), c.passes ? 1 : 0) << c.what;
  }
}

TEST_F(KCListTest, SortDirectionsAndTheStatusLine) {
  std::vector<KCRecord> people;
  for (int i = 0; i < 300; ++i) {
    // The kana begin with A to Z in turn, followed by the index, and the first twelve people are
    // local: their kana run from A0 to L11.
    KCRecord r = Person(100 + i, std::string(1, static_cast<char>('A' + i % 26)) + std::to_string(i), i < 12 ? 3 : 1);
    // Wins repeat from 0 to 39, which gives the values expected in the first row for either
    // direction.
    r.KCThisYear = {static_cast<uint16_t>(i % 40), 0, 0, 5};
    people.push_back(r);
  }
  // This mark is set before the list opens and has to be gone afterwards: the status line counts
  // only the two set later.
  people[0].KCFlags |= kKCFlagListMark;
  Jockeys(people);
  // With the flag on, a new list starts with this year's results, best first; with it off, with
  // the names.
  PeopleSettings().SetOn(kc_flag::kThisYearFirst, true);
  EXPECT_EQ(KCList(0).sortKey, kc_col::kThisYear);
  EXPECT_TRUE(KCList(0).descending);
  PeopleSettings().SetOn(kc_flag::kThisYearFirst, false);
  KCList list(0);
  EXPECT_EQ(list.sortKey, kc_col::kName);
  list.OpenList();
  v().KisiTable[3].KCFlags |= kKCFlagListMark;
  v().KisiTable[250].KCFlags |= kKCFlagListMark;
  // A newly chosen results column starts descending and the name column ascending; choosing the
  // same column again turns it round.
  list.SortByColumn(kc_col::kThisYear);
  EXPECT_EQ(list.sortKey, kc_col::kThisYear);
  EXPECT_TRUE(list.descending);
  EXPECT_EQ(list.RowEntry(1)->KCThisYear[0], 39);
  list.SortByColumn(kc_col::kThisYear);
  EXPECT_FALSE(list.descending);
  EXPECT_EQ(list.RowEntry(1)->KCThisYear[0], 0);
  list.SortByColumn(kc_col::kName);
  EXPECT_FALSE(list.descending);
  EXPECT_EQ(list.RowEntry(1)->KCKana.str(), "A0");
  list.SortByColumn(kc_col::kName);
  EXPECT_TRUE(list.descending);
  // A filter change keeps the key and the direction.
  list.SetAreaButton(2, true);
  EXPECT_EQ(list.sortKey, kc_col::kName);
  EXPECT_TRUE(list.descending);
  // Only the twelve local people are left, and in descending order L11 comes before K10.
  EXPECT_EQ(list.RowEntry(1)->KCKana.str(), "L11");
  // The mark count covers the whole table: entry 250 is hidden by the affiliation filter and still
  // counted.
  EXPECT_EQ(list.StatusLeft(), SJ(u8" 選択 12 件 / 全 300 件 (マーク 2 件)"));
  EXPECT_TRUE(list.StatusRight().starts_with(SJ(u8" ソート状態:名前・降順     ◆上段項目名をクリック")));
  // The chooser counts no marks.
  KCList chooser(0, true);
  chooser.RebuildVisible();
  // The table still holds both marks here; the chooser reports 0 regardless.
  EXPECT_TRUE(chooser.StatusLeft().ends_with(SJ(u8"(マーク 0 件)")));
}

TEST_F(KCListTest, EveryEntryOfALargeTableIsListed) {
  std::vector<KCRecord> people(3500, Person(1, "ｱ"));
  // Name and kana are the same throughout, so the sort keys tie; entries that differ only in code
  // must not be dropped.
  for (size_t i = 0; i < people.size(); ++i) people[i].KCCode = static_cast<int32_t>(i + 1);
  Jockeys(people);
  KCList list(0);
  list.OpenList();
  EXPECT_EQ(list.RowCount(), 3500);
}

TEST_F(KCListTest, OpeningAListClearsTheMarksOfItsKind) {
  Jockeys({Person(1, "ｱ"), Person(2, "ｲ")});
  KCRecord trainer = Person(7, "ｳ");
  trainer.KCFlags |= kKCFlagListMark;
  v().ChokTable = {trainer};
  // Both lists work on the same table, so opening the second one also takes away the mark set
  // through the first. The trainer's mark is in the other table and stays.
  KCList first(0);
  first.OpenList();
  first.FlipMark(1);
  EXPECT_EQ(first.MarkedCount(), 1);
  KCList second(0);
  second.OpenList();
  EXPECT_EQ(first.MarkedCount(), 0);
  EXPECT_TRUE(KCList::IsMarked(v().ChokTable[0]));
}

TEST_F(KCListTest, SearchesMarkTheFoundAndShowOnlyThem) {
  KCRecord retired = Person(5, "ｱ", 1, true);
  Jockeys({retired, Person(6, "ｲ"), Person(7, "ｳ")});
  KCList jockeys(0);
  // A search name makes the title and, for jockeys, lifts the active filter, so the retired jockey
  // 5 is shown as well.
  jockeys.OpenSearch("00005\r\n00007\r\n", SJ(u8"武田"));
  EXPECT_EQ(jockeys.title, SJ(u8"騎手検索 [武田]"));
  EXPECT_EQ(jockeys.activeFilter, kKCAll);
  EXPECT_TRUE(jockeys.markOnly);
  EXPECT_EQ(jockeys.RowCount(), 2);
  EXPECT_EQ(jockeys.MarkedCount(), 2);
  // Without a name the list keeps its filter and title.
  KCList plain(0);
  plain.OpenSearch("00005\r\n00007\r\n", "");
  EXPECT_EQ(plain.title, SJ(u8"騎手一覧"));
  // Here the starting filter still applies: jockey 5 is retired without a start this year and
  // stays hidden although his code was found.
  EXPECT_EQ(Codes(plain), (std::vector<int>{7}));

  KCRecord oldTrainer = Person(8, "ｴ", 2, true);
  v().ChokTable = {oldTrainer, Person(9, "ｵ", 2)};
  // The table is filled without the Jockeys helper, so the second entry's number has to be set by
  // hand.
  v().ChokTable[1].KCRecNo = 1;
  KCList trainers(1);
  trainers.OpenSearch("00008\r\n00009\r\n", SJ(u8"栗東"));
  EXPECT_EQ(trainers.title, SJ(u8"調教師検索 [栗東]"));
  // Trainers keep the starting filter even in a search with a name, which hides the retired
  // trainer 8.
  EXPECT_EQ(trainers.activeFilter, kKCActivePlus);
  EXPECT_EQ(Codes(trainers), (std::vector<int>{9}));
}

// Stable and licence are read from the master record when their cells are asked for and then kept
// in the table entry. The licence shares KCFlags with the mark and the female flag, so writing it
// must leave those bits alone.
TEST_F(KCListTest, AMarkedWomanStaysMarkedAndAWomanAfterHerStableAndLicenceAreRead) {
  devtools::JvRecordBuilder b("KS");
  b.Header('1', "20240501")
      .Set("KisyuCode", 31)
      .Set("DelKubun", 0)
      .Set("BirthDate", "19990505")
      .Set("KisyuRyakusyo", SJ(u8"永島"))
      .Set("SexCD", 2)
      .Set("SikakuCD", 2)
      .Set("TozaiCD", 2)
      .Set("ChokyosiCode", 1234);
  ASSERT_TRUE(b.ok()) << b.error();
  ASSERT_TRUE(v().EntJvKS(b.record()));
  v().LoadKisiTable();
  ASSERT_EQ(v().KisiTable.size(), 1u);
  KCList list(0);
  list.OpenList();
  list.FlipMark(1);
  list.tab = kKCTabComment;
  ASSERT_EQ(list.ColumnMap(), (std::vector<int>{0, 1, 2, 31, 32, 3, 24}));
  // The text is not needed; the call makes the list read the trainer code, which is checked in the
  // entry below.
  list.Cell(kc_col::kStable, 1);
  EXPECT_EQ(list.Cell(kc_col::kLicence, 1).text, SJ(u8"平"));
  const KCRecord& r = v().KisiTable[0];
  EXPECT_EQ(r.KCTrainerCode, 1234);
  EXPECT_TRUE(KCList::IsMarked(r));
  EXPECT_NE(r.KCFlags & kKCFlagFemale, 0);
  EXPECT_EQ(r.KCFlags & kKCFlagLicence, 8);
  EXPECT_TRUE(list.Cell(3, 1).text.ends_with(SJ(u8"♀")));
}

// By kana the rows are 2, 3, 1, so row 1 gives position 2 in the table, counted from 1. Zero means
// no pick: for rows outside the list, for an empty list and for a name not found, which also
// brings a message.
TEST_F(KCListTest, TheChooserGivesThePositionOfThePick) {
  Jockeys({Person(1, "ｳ"), Person(2, "ｱ"), Person(3, "ｲ")});
  KCList chooser(0, true);
  chooser.sortKey = kc_col::kName;
  chooser.OpenList();
  EXPECT_EQ(chooser.ChooserResult(1), 2);  // ｱ, the second entry of the table
  EXPECT_EQ(chooser.ChooserResult(0), 0);
  EXPECT_EQ(chooser.ChooserResult(4), 0);
  KCList empty(0, true);
  empty.activeFilter = kKCRetiredOnly;
  empty.OpenList();
  EXPECT_EQ(empty.ChooserResult(1), 0);
  EXPECT_EQ(chooser.PickByName(SJ(u8"無名")), 0);
  EXPECT_EQ(env_.messenger().texts().back(), SJ(u8"該当するデータがてありませんでした"));
}

TEST_F(KCListTest, ColumnSetsAndTheirTitles) {
  KCList trainers(1);
  trainers.tab = kKCTabComment;
  EXPECT_EQ(trainers.ColumnMap(), (std::vector<int>{0, 1, 2, 3, 24}));
  KCList jockeys(0);
  jockeys.tab = 1;
  EXPECT_EQ(jockeys.ColumnMap().size(), 18u);
  v().DeveloperMode = true;
  EXPECT_EQ(jockeys.ColumnMap().size(), 19u);
  EXPECT_EQ(jockeys.HeaderTitle(kc_col::kThisYear), SJ(u8"本年成績(平地)"));
  // This flag character makes the title speak of flat and jump races together instead of flat
  // races.
  v().MainWindow.WindowFlag.Set(69, '1');
  EXPECT_EQ(jockeys.HeaderTitle(kc_col::kThisYear), SJ(u8"本年成績(平障)"));
  EXPECT_EQ(KCColumnStatusName(11, true), SJ(u8"前年勝率(平障)"));
  EXPECT_EQ(jockeys.HeaderTitle(14), SJ(u8"通算成績(平障)"));
}

TEST_F(KCListTest, MeetingDaysProgress) {
  // 100 of 288 days are 34.72%, shown as 34.7, and 188 days remain.
  EXPECT_EQ(MeetingDaysText(100),
            SJ(u8"年間開催日数 消化率\r\n [ 100/288日(34.7%) ]\r\n   残り開催 188 日分"));
  EXPECT_EQ(MeetingDaysThisYear(), 0);  // no calendar
}

TEST_F(KCListTest, CellsOfRetiredAndActivePeople) {
  KCRecord retired = Person(1, "ｱ", 1, true);
  retired.KCThisYear = {3, 2, 1, 10};
  retired.KCCareer = {120, 100, 90, 900};
  KCRecord foreign = Person(2, "ｲ", 4, true);
  foreign.KCThisYear = {12, 2, 1, 10};
  KCRecord active = Person(3, "ｳ", 2);
  active.KCThisYear = {55, 40, 30, 200};
  active.KCLastYear = {0, 3, 3, 30};
  active.KCRankThisYear = 4;
  Jockeys({retired, foreign, active});
  KCList list(0);
  list.activeFilter = kKCAll;
  list.sortKey = 21;  // by code
  list.OpenList();
  // Sorted by code, row n is person n. A retired central jockey shows the word for retired instead
  // of his counts, while a retired foreigner keeps his. The rate in column 7 is 55 of 325 starts,
  // 16.9%, and a licence of 2010 makes 2024 the 15th year. Colours hold red in the low byte, so
  // 0x0000FF is red and 0xFF0000 blue.
  const struct {
    int row, id;
    const char8_t* text;
    Color font;
  } cases[] = {
      {1, 6, u8"[抹消]", 0x008000},
      {1, 14, u8"", 0},
      {2, 6, u8" 12-  2-  1- 10", 0xFF0000},
      {3, 6, u8" 55- 40- 30-200", 0x0000FF},
      {3, 7, u8" 16.9%", 0},
      {3, 25, u8"", 0},
      {3, 29, u8"   4位", 0x0000FF},
      {3, 21, u8" 00003", 0},
      {3, 5, u8" 15年目", 0},
      {1, 5, u8"(2010年)", 0xC0C0C0},
      {2, 5, u8"(不明)", 0xC0C0C0},
  };
  for (const auto& c : cases) {
    const KCCell cell = list.Cell(c.id, c.row);
    EXPECT_EQ(cell.text, detail::SjisFromU8(c.text)) << c.row << "/" << c.id;
    EXPECT_EQ(cell.font, c.font) << c.row << "/" << c.id;
  }
  // Marking turns the first cell's background red; the row that is not marked keeps dark blue.
  list.FlipMark(1);
  EXPECT_EQ(list.Cell(0, 1).back, 0x0000FFu);
  EXPECT_EQ(list.Cell(0, 2).back, 0x800000u);
}

TEST_F(KCListTest, SortKeys) {
  KCRecord r = Person(42, SJ(u8"ｱｵｷ"), 2);
  r.KCName = SJ(u8"青木");
  r.KCKana2 = SJ(u8"ﾀﾛ");
  r.KCThisYear = {5, 4, 3, 8};
  r.KCRankThisYear = 0;
  const std::string base = SJ(u8"ｱｵｷﾀﾛ青木");
  const KCSortContext ctx{0, {}, nullptr};
  // Kana, second kana and name in this order end the other keys too, so equal values fall back to
  // the name.
  EXPECT_EQ(KCBaseKey(r), base);
  // Wins, seconds and thirds are padded to four digits so that text order equals number order. The
  // 8 unplaced starts go in as 9999 - 8 = 9991, so with equal placings fewer of them give the
  // larger key.
  EXPECT_EQ(KCSortKey(6, r, ctx), "0005000400039991" + std::string("112") + base);
  // 5 wins in 20 starts make 25.0%, padded on the left, and the padded number of starts separates
  // equal rates.
  EXPECT_EQ(KCSortKey(7, r, ctx), "  25.000000020" + base);
  // Rank 0 means no rank. Strings compare by unsigned bytes, so 0xFF puts such people after those
  // whose key starts with a digit.
  EXPECT_EQ(KCSortKey(29, r, ctx), "\xFF" + base);
  EXPECT_EQ(KCSortKey(20, r, ctx), SJ(u8"無し") + base);
  EXPECT_EQ(KCSortKey(31, r, ctx), "\xFF" + base);
  EXPECT_EQ(KCSortKey(32, r, ctx), "1000" + base);
  EXPECT_EQ(KCSortKey(25, r, ctx), "   " + base);
}

}  // namespace
}  // namespace zelq
