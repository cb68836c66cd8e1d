// The meeting analysis's person views over stored meetings: the 32 cells of
// each kind of person, the items of the tabs and views, the participants of
// a race, the filters, the sort and its status, the layouts and the
// settings.
#include "screens/analysis/meeting/meeting_analysis.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/tvlm.h"
#include "foundation/code_colors.h"
#include "foundation/cp932.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_case.h"
#include "meeting_analysis_fixture.h"
#include "support/temp_dir.h"
#include "userdata/comment_stores.h"

namespace zelq {
namespace {

using devtools::JvRecordBuilder;
using test::DrnkMeetingKey;
using test::DrnkRaceId;

constexpr Color kRed = 0x0000FF;
constexpr Color kBlue = 0xFF0000;
constexpr Color kMaroon = 0x000080;
constexpr Color kGreen = 0x008000;
constexpr Color kSilver = 0xC0C0C0;
constexpr Color kBlack = 0x000000;

// The prize of a final position in hundreds of yen (SE Honsyokin).
int PrizeOf(int final) { return final == 1 ? 150000 : final == 2 ? 60000 : final == 3 ? 38000 : 0; }

class DrnkViewTest : public test::MeetingAnalysisTest {
 protected:
  // Two races of five at meeting 1: in race 2 horse 2 beats horse 1, and
  // jockey 01001 rides horse 2. Horses 1 and 2 are by sire 10000001, horse 3
  // belongs to owner 777 in both races. Jockeys 01001-01003 and trainer
  // 00501 have master records.
  void SetUp() override {
    StoreJockey({1001, SJ(u8"騎手甲"), 1, "20190301", false, {10, 5, 5, 30}});
    StoreJockey({1002, SJ(u8"騎手乙"), 1, "20190301", true, {}});
    StoreJockey({1003, SJ(u8"騎手丙"), 3, "20190301", false, {}});
    StoreTrainer({501, SJ(u8"調教師"), 2, "20000301", false, {}});
    StoreHorse("2021100001", 10000001);
    StoreHorse("2021100002", 10000001);
    ASSERT_TRUE(SetKisiChokComment(0, 1001, SJ(u8"好調")));
    auto owner = [](int n, JvRecordBuilder& b) {
      if (n == 3) b.Set("BanusiCode", 777).Set("BanusiName", SJ(u8"ゼルク　商事"));
    };
    StoreRace(
        DrnkRaceId(1, 1, 1), 5, {},
        [](JvRecordBuilder& b) { b.SetAt("PayFukusyoKumi", 2, 3).SetAt("PayFukusyoPay", 2, 240); },
        [&](int n, JvRecordBuilder& b) {
          b.Set("Honsyokin", PrizeOf(n));
          owner(n, b);
        });
    StoreRace(
        DrnkRaceId(1, 1, 2), 5, {},
        [](JvRecordBuilder& b) {
          b.SetAt("PayTansyoKumi", 0, 2).SetAt("PayTansyoPay", 0, 420);
          b.SetAt("PayFukusyoKumi", 0, 2).SetAt("PayFukusyoPay", 0, 180);
          b.SetAt("PayFukusyoKumi", 1, 1).SetAt("PayFukusyoPay", 1, 130);
        },
        [&](int n, JvRecordBuilder& b) {
          const int final = n == 1 ? 2 : n == 2 ? 1 : n;
          b.Set("NyusenJyuni", final).Set("KakuteiJyuni", final).Set("Honsyokin", PrizeOf(final));
          if (n == 1) b.Set("KisyuCode", 1002);
          if (n == 2) b.Set("KisyuCode", 1001);
          owner(n, b);
        });
  }

  // The analysis after reading meeting 1, optionally with the participants
  // of its race 2.
  void Read(MeetingAnalysis& m, bool participants) {
    m.PrepareReading();
    ASSERT_TRUE(m.tallies.ReadMeeting(DrnkMeetingKey(1)));
    if (participants) {
      std::string ra, hr, se;
      ASSERT_EQ(Vlm().ReadRaceRecords("05241102", ra, hr, se), 7);
      m.participants = ParticipantsOfRace(se, 5);
    }
  }

  // The display row of the person of `code`, or -1.
  static int RowOf(MeetingAnalysis& m, int code) {
    for (int r = 0; r < m.RowCount(); ++r) {
      const KAKC_RD& p = m.RowPerson(r);
      if (p.header.KCCode == code || p.keyCode == code) return r;
    }
    return -1;
  }
  // The cell of item `item` of the person's row; fails when the view shows
  // no such column.
  static DrnkCell CellOf(MeetingAnalysis& m, int code, int item) {
    const int row = RowOf(m, code);
    for (size_t col = 0; col < m.itemCodes.size(); ++col) {
      if (m.itemCodes[col] == item && row >= 0) return m.Cell(static_cast<int>(col), row);
    }
    ADD_FAILURE() << "no cell " << item << " of " << code;
    return {};
  }
  static std::vector<int> Codes(MeetingAnalysis& m) {
    std::vector<int> out;
    for (int r = 0; r < m.RowCount(); ++r) {
      const KAKC_RD& p = m.RowPerson(r);
      out.push_back(m.view == drnk_view::kJockeys || m.view == drnk_view::kTrainers
                        ? p.header.KCCode
                        : p.keyCode);
    }
    return out;
  }
};

TEST_F(DrnkViewTest, TheThirtyTwoCellsOfEachKindOfPerson) {
  struct Expect {
    const char8_t* text;  // nullptr: the view has no such column
    Color font;
  };
  struct Row {
    int item;
    Expect jockey, trainer, sire, owner;
  };
  const Color east = ShozokuColor(1);
  const Color west = ShozokuColor(2);
  const Expect none{nullptr, 0};
  // Jockey 01001: 1st at popularity 1 (odds 1.0) and at popularity 2 (odds
  // 2.0). Trainer 00501: 1st and 2nd at popularity 1 (odds 1.0). Sire
  // 10000001: both horses 1 and 2. Owner 777: 3rd twice at popularity 3.
  const Row rows[] = {
      {0, {u8"  1", 0xFFFFFF}, {u8"  1", 0xFFFFFF}, {u8"  1", 0xFFFFFF}, {u8"  1", 0xFFFFFF}},
      {1,
       {u8"騎手甲", east},
       {u8"調教師", west},
       {u8"(10000001)", kBlack},
       {u8"ゼルク商事", kBlack}},
      {2,
       {u8" 2- 0- 0- 0/ 2", kBlack},
       {u8" 1- 1- 0- 0/ 2", kBlack},
       {u8" 2- 2- 0- 0/ 4", kBlack},
       {u8" 0- 0- 2- 0/ 2", kBlack}},
      {3,
       {u8"100.0%", kMaroon},
       {u8" 50.0%", kMaroon},
       {u8" 50.0%", kMaroon},
       {u8"  0.0%", kMaroon}},
      {4, {u8"100.0%", kBlue}, {u8"100.0%", kBlue}, {u8"100.0%", kBlue}, {u8"  0.0%", kBlue}},
      {5, {u8"100.0%", kBlack}, {u8"100.0%", kBlack}, {u8"100.0%", kBlack}, {u8"100.0%", kBlack}},
      {6, {u8"   385", kGreen}, {u8"   175", kGreen}, {u8"   192", kGreen}, {u8"     0", kGreen}},
      {7, {u8"   165", kBlack}, {u8"   140", kBlack}, {u8"   167", kBlack}, {u8"   120", kBlack}},
      {8,
       {u8"  133.3", kBlack},
       {u8"   50.0", kBlack},
       {u8"   66.7", kBlack},
       {u8"    0.0", kBlack}},
      {9, {u8"100.0%", kBlack}, {u8"100.0%", kBlack}, {u8"100.0%", kBlack}, {u8"100.0%", kBlack}},
      {10, {u8"100.0%", kRed}, {u8"100.0%", kRed}, {u8"100.0%", kRed}, {u8"100.0%", kRed}},
      {11, {u8" 1.0着", kRed}, {u8" 1.5着", kBlack}, {u8" 1.5着", kBlack}, {u8" 3.0着", kBlack}},
      {12, {u8" 1.5人", kBlack}, {u8" 1.0人", kBlack}, {u8" 1.5人", kBlack}, {u8" 3.0人", kBlack}},
      {13,
       {u8"   3000万", kBlack},
       {u8"   2100万", kBlack},
       {u8"   4200万", kBlack},
       {u8"    760万", kBlack}},
      {14,
       {u8"   1500万", kBlack},
       {u8"   1050万", kBlack},
       {u8"   1050万", kBlack},
       {u8"    380万", kBlack}},
      {15, {u8"01001", kBlack}, {u8"00501", kBlack}, {u8"10000001", kBlack}, {u8"000777", kBlack}},
      {16, {u8"  2", kBlack}, {u8"  1", kBlack}, {u8"  2", kBlack}, {u8"  0", kBlack}},
      {17, {u8"  0", kBlack}, {u8"  1", kBlack}, {u8"  2", kBlack}, {u8"  0", kBlack}},
      {18, {u8"  0", kBlack}, {u8"  0", kBlack}, {u8"  0", kBlack}, {u8"  2", kBlack}},
      {19, {u8"  0", kBlack}, {u8"  0", kBlack}, {u8"  0", kBlack}, {u8"  0", kBlack}},
      {20, {u8"  0", kBlack}, {u8"  0", kBlack}, {u8"  0", kBlack}, {u8"  0", kBlack}},
      {21, {u8"  0", kBlack}, {u8"  0", kBlack}, {u8"  0", kBlack}, {u8"  0", kBlack}},
      {22, {u8"   0", kBlack}, {u8"   0", kBlack}, {u8"   0", kBlack}, {u8"   0", kBlack}},
      {23, {u8"   2", kBlack}, {u8"   2", kBlack}, {u8"   4", kBlack}, {u8"   2", kBlack}},
      {24, {u8"  20.0%", kMaroon}, {u8"", kMaroon}, none, none},
      {25, {u8"  30.0%", kBlue}, {u8"", kBlue}, none, none},
      {26, {u8"  40.0%", kBlack}, {u8"", kBlack}, none, none},
      {27, {u8"  6年目", kBlack}, {u8" 25年目", kBlack}, none, none},
      {28, {u8"美浦", east}, {u8"栗東", west}, none, none},
      {29, {u8" 34歳", kBlack}, {u8" 34歳", kBlack}, none, none},
      {30, {u8" 2番", kBlue}, {u8" 1番", kBlue}, {u8" 1他", kRed}, {u8" 3番", kBlue}},
      {31, {u8"好調", kBlack}, {u8"", kBlack}, none, none},
  };
  struct View {
    int view;
    int code;
    Expect Row::*expect;
  };
  const View views[] = {{drnk_view::kJockeys, 1001, &Row::jockey},
                        {drnk_view::kTrainers, 501, &Row::trainer},
                        {drnk_view::kSires, 10000001, &Row::sire},
                        {drnk_view::kOwners, 777, &Row::owner}};
  for (const View& v : views) {
    SCOPED_TRACE(v.view);
    MeetingAnalysis m;
    Read(m, true);
    m.tab = 3;  // "全て"
    ASSERT_TRUE(m.SetView(v.view));
    m.highlight = false;
    m.SortRows(15);  // by code: the person's row number is its place among the codes
    const int row = RowOf(m, v.code);
    ASSERT_GE(row, 0);
    for (const Row& r : rows) {
      SCOPED_TRACE(r.item);
      const Expect& e = r.*(v.expect);
      const bool shown =
          std::find(m.itemCodes.begin(), m.itemCodes.end(), r.item) != m.itemCodes.end();
      EXPECT_EQ(shown, e.text != nullptr);
      if (!shown || e.text == nullptr) continue;
      DrnkCell c = CellOf(m, v.code, r.item);
      if (r.item == 0) {
        EXPECT_EQ(c.text, StrFormat("%3d", row + 1));
        EXPECT_EQ(c.back, kBlue);
      } else {
        EXPECT_EQ(c.text, detail::SjisFromU8(e.text));
      }
      if (!c.text.empty()) EXPECT_EQ(c.font, e.font);
    }
    EXPECT_EQ(CellOf(m, v.code, 1).uiFont,
              v.view == drnk_view::kSires || v.view == drnk_view::kOwners);
  }
}

TEST_F(DrnkViewTest, TheEditTextOfTheNameAndCommentColumns) {
  MeetingAnalysis m;
  Read(m, false);
  m.tab = 2;  // "コメント": 0, 1, 2, 3, 4, 5, 6, 7, 31
  m.SetView(drnk_view::kJockeys);
  m.SortRows(15);
  ASSERT_EQ(m.itemCodes.back(), person_item::kComment);
  const int comment = static_cast<int>(m.itemCodes.size()) - 1;
  EXPECT_EQ(m.EditText(comment, 0, SJ(u8"コメント")), SJ(u8"好調"));
  EXPECT_EQ(m.EditText(comment, 0, ""), "");
  EXPECT_EQ(m.EditText(1, 0, ""), SJ(u8"騎手甲"));
  EXPECT_EQ(m.EditText(2, 0, SJ(u8"コメント")), "");
  m.SetView(drnk_view::kOwners);
  m.SortRows(15);
  EXPECT_EQ(m.EditText(1, RowOf(m, 777), ""), SJ(u8"ゼルク商事"));
}

TEST_F(DrnkViewTest, ValuesWithoutADenominatorAreEmptyAndTheCareerTellsUnknownAndRetired) {
  // Nobody ran on dirt: with no minimum, the dirt section shows every
  // jockey without a run.
  MeetingAnalysis m;
  Read(m, false);
  m.tab = 3;
  m.SetView(drnk_view::kJockeys);
  m.SetSection(2);  // "ダート"
  EXPECT_EQ(m.RowCount(), 0);
  m.SetMinRuns(0);
  ASSERT_GE(RowOf(m, 1003), 0);
  for (const int item : {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 24, 25, 26}) {
    EXPECT_EQ(CellOf(m, 1003, item).text, "") << item;
  }
  EXPECT_EQ(CellOf(m, 1003, 13).text, SJ(u8"      0万"));
  EXPECT_EQ(CellOf(m, 1003, 23).text, "   0");
  EXPECT_EQ(CellOf(m, 1003, 2).text, " 0- 0- 0- 0/ 0");
  const DrnkCell unknown = CellOf(m, 1003, person_item::kCareer);
  EXPECT_EQ(unknown.text, SJ(u8"(不明)"));
  EXPECT_EQ(unknown.font, kSilver);
  const DrnkCell retired = CellOf(m, 1002, person_item::kCareer);
  EXPECT_EQ(retired.text, SJ(u8"(2019年)"));
  EXPECT_EQ(retired.font, kSilver);
  // A jockey without a master record: its code, a blank record's name.
  EXPECT_EQ(CellOf(m, 1004, person_item::kCareer).text, SJ(u8"(不明)"));
}

TEST_F(DrnkViewTest, ReliabilityTurnsRedFromFiftyAndTheAverageOrderBelowThePopularity) {
  // Meeting 2, three races of eight (horse n at popularity n). Jockey 03000:
  // 1st at popularity 1 (2 points), 4th at popularity 3 (1 point), 8th at
  // popularity 4: 3 points over 3 runs, 50.0. Jockey 03001: 5th at
  // popularity 5 (2 points), 3rd at popularity 1 and 7th at popularity 2:
  // 33.3.
  struct Race {
    int horse3000, horse3001;
    std::vector<std::pair<int, int>> finals;  // horse, final position (the others n)
  };
  const Race races[] = {
      {1, 5, {}}, {3, 1, {{1, 3}, {3, 4}, {4, 1}}}, {4, 2, {{2, 7}, {4, 8}, {7, 2}, {8, 4}}}};
  for (int race = 1; race <= 3; ++race) {
    const Race& r = races[race - 1];
    StoreRace(DrnkRaceId(2, 1, race), 8, {}, {}, [&](int n, JvRecordBuilder& b) {
      if (n == r.horse3000) b.Set("KisyuCode", 3000);
      if (n == r.horse3001) b.Set("KisyuCode", 3001);
      for (const auto& [horse, final] : r.finals) {
        if (horse == n) b.Set("KakuteiJyuni", final);
      }
    });
  }
  MeetingAnalysis m;
  m.PrepareReading();
  ASSERT_TRUE(m.tallies.ReadMeeting(DrnkMeetingKey(2)));
  m.tab = 3;
  m.SetView(drnk_view::kJockeys);
  const DrnkCell fifty = CellOf(m, 3000, 10);
  EXPECT_EQ(fifty.text, " 50.0%");
  EXPECT_EQ(fifty.font, kRed);
  const DrnkCell third = CellOf(m, 3001, 10);
  EXPECT_EQ(third.text, " 33.3%");
  EXPECT_EQ(third.font, kBlack);
  // 03000: orders 1 + 4 + 8 = 13 against popularities 1 + 3 + 4 = 8.
  EXPECT_EQ(CellOf(m, 3000, person_item::kAvgOrder).text, SJ(u8" 4.3着"));
  EXPECT_EQ(CellOf(m, 3000, person_item::kAvgOrder).font, kBlack);
}

TEST_F(DrnkViewTest, TheItemsOfTheTabsAndViews) {
  const std::array<std::string, 4> layouts{};
  struct Case {
    int tab;
    int view;
    bool members;
    std::vector<int> items;
  };
  const Case cases[] = {
      {0, drnk_view::kJockeys, true, {0, 30, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 24, 25, 26}},
      {0, drnk_view::kJockeys, false, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 24, 25, 26}},
      {0, drnk_view::kSires, true, {0, 30, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
      {1, drnk_view::kTrainers, false, {0, 1, 29, 2, 13, 14, 27, 3, 4, 5, 9, 10, 11, 12}},
      {1, drnk_view::kOwners, false, {0, 1, 2, 13, 14, 3, 4, 5, 9, 10, 11, 12}},
      {2, drnk_view::kJockeys, true, {0, 30, 1, 2, 3, 4, 5, 6, 7, 31}},
      {2, drnk_view::kOwners, true, {0, 30, 1, 2, 3, 4, 5, 6, 7}},
      {3, drnk_view::kJockeys, true, {0,  30, 28, 1,  29, 2,  3,  4,  5,  6,  7,
                                      8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18,
                                      19, 20, 21, 22, 23, 27, 24, 25, 26, 31}},
      {3, drnk_view::kSires, false, {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11,
                                     12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23}},
      // An empty ★ layout shows every item in the "全て" order.
      {4, drnk_view::kJockeys, true, {0,  30, 28, 1,  29, 2,  3,  4,  5,  6,  7,
                                      8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18,
                                      19, 20, 21, 22, 23, 27, 24, 25, 26, 31}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "tab " << c.tab << " view " << c.view << " members " << c.members);
    EXPECT_EQ(FilterPersonItems(c.tab, c.view, c.members, layouts), c.items);
  }
  // The screen shows item 30 only while "参戦者のみ" is there.
  MeetingAnalysis m;
  Read(m, false);
  m.SetView(drnk_view::kJockeys);
  EXPECT_EQ(std::count(m.itemCodes.begin(), m.itemCodes.end(), person_item::kHorseNo), 0);
  EXPECT_FALSE(m.layout.memberOnlyVisible);
  m.participants = {{"010010", 2}};
  m.SetView(drnk_view::kJockeys);
  EXPECT_EQ(std::count(m.itemCodes.begin(), m.itemCodes.end(), person_item::kHorseNo), 1);
  EXPECT_TRUE(m.layout.memberOnlyVisible);
  EXPECT_TRUE(m.layout.highlightVisible);
}

TEST_F(DrnkViewTest, StarLayouts) {
  // A stored layout of 20 items (60 characters) is completed with the
  // others hidden; its shown items keep its order.
  std::string stored;
  for (const int item : {0, 1, 2, 23, 3}) stored += StrFormat("1%2.2d", item);
  for (int item = 4; item < 19; ++item) stored += StrFormat("0%2.2d", item);
  ASSERT_EQ(stored.size(), 60u);
  const std::string layout = StarLayoutOf(stored);
  ASSERT_EQ(layout.size(), 96u);
  EXPECT_EQ(layout.substr(0, 60), stored);
  EXPECT_EQ(layout.substr(60), "020021022023024025026027028029030031");
  EXPECT_EQ(StarLayoutItems(layout), (std::vector<int>{0, 1, 2, 23, 3}));
  EXPECT_EQ(StarLayoutItems(StarLayoutOf("")), DrnkTabItems(3));
  EXPECT_EQ(StarLayoutOf(layout), layout);
  // The screen prepares the stored layouts and its ★ tabs show them.
  Vlm().Drnk.DispFieldFlag[1] = stored;
  MeetingAnalysis m;
  EXPECT_EQ(m.userLayouts[1], layout);
  EXPECT_EQ(m.userLayouts[0].size(), 96u);
  m.SetTab(5);  // "★２"
  EXPECT_EQ(m.itemCodes, (std::vector<int>{0, 1, 2, 23, 3}));
  EXPECT_TRUE(m.layout.starButtonVisible);
  EXPECT_EQ(DrnkTabTitle(5), SJ(u8"★２"));
}

TEST_F(DrnkViewTest, ParticipantsOfTheRaceTheUserCameFrom) {
  // Race 1 of meeting 2: six runners, trainer 00503 with horses 3 and 5.
  // Race 1 of meeting 3: other jockeys.
  StoreRace(DrnkRaceId(2, 1, 1), 6, {}, {}, [](int n, JvRecordBuilder& b) {
    if (n == 5) b.Set("ChokyosiCode", 503);
  });
  StoreRace(DrnkRaceId(3, 1, 1), 6, {}, {}, [](int n, JvRecordBuilder& b) {
    b.Set("KisyuCode", 2000 + n).Set("ChokyosiCode", 600 + n);
  });
  MeetingAnalysis m;
  m.PrepareReading();
  ASSERT_TRUE(m.tallies.ReadMeeting(DrnkMeetingKey(2)));
  ASSERT_TRUE(m.tallies.ReadMeeting(DrnkMeetingKey(3)));
  std::string ra, hr, se;
  ASSERT_EQ(Vlm().ReadRaceRecords("05242101", ra, hr, se), 7);
  m.participants = ParticipantsOfRace(se, 6);
  // Jockey, trainer and owner of each, and the sire of horses 1 and 2.
  ASSERT_EQ(m.participants.size(), 20u);
  EXPECT_EQ(m.participants[0].key, "010010");
  EXPECT_EQ(m.participants[1].key, "005011");
  EXPECT_EQ(m.participants[2].key, "100000014");
  EXPECT_EQ(m.participants[3].key, "0000005");
  EXPECT_EQ(m.participants[3].horseNumber, 1);
  m.SetView(drnk_view::kJockeys);
  EXPECT_EQ(m.RowCount(), 12);
  m.SetMemberOnly(true);
  EXPECT_EQ(m.RowCount(), 6);
  for (int r = 0; r < m.RowCount(); ++r) EXPECT_LT(m.RowPerson(r).header.KCCode, 2000);
  EXPECT_EQ(CellOf(m, 1003, person_item::kHorseNo).text, SJ(u8" 3番"));
  m.SetView(drnk_view::kTrainers);
  EXPECT_EQ(m.RowCount(), 5);
  const DrnkCell two = CellOf(m, 503, person_item::kHorseNo);
  EXPECT_EQ(two.text, SJ(u8" 3他"));
  EXPECT_EQ(two.font, kRed);
  // Off "参戦者のみ", the others fade with the highlight on.
  m.SetMemberOnly(false);
  EXPECT_EQ(m.RowCount(), 11);
  EXPECT_EQ(CellOf(m, 601, person_item::kName).font, kSilver);
  EXPECT_EQ(CellOf(m, 601, person_item::kHorseNo).text, "");
  EXPECT_NE(CellOf(m, 501, person_item::kName).font, kSilver);
  EXPECT_EQ(CellOf(m, 601, person_item::kRank).back, kBlue);
  m.highlight = false;
  EXPECT_NE(CellOf(m, 601, person_item::kName).font, kSilver);
  // A list of 300 entries shows the bare number.
  m.SetView(drnk_view::kJockeys);
  while (m.participants.size() < 300) m.participants.push_back({"999995", 1});
  EXPECT_EQ(CellOf(m, 1003, person_item::kHorseNo).text, "  3");
}

TEST_F(DrnkViewTest, SortingAndItsStatus) {
  MeetingAnalysis m;
  Read(m, true);
  m.tab = 3;
  m.SetView(drnk_view::kJockeys);
  // Created sorted by 着別度数, the most wins first.
  EXPECT_EQ(m.sortItem, person_item::kDosu);
  EXPECT_EQ(m.StatusRight(), SJ(u8" ソート状態：着別度数順"));
  EXPECT_EQ(Codes(m).front(), 1001);
  for (size_t col = 0; col < m.itemCodes.size(); ++col) {
    const int item = m.itemCodes[col];
    SCOPED_TRACE(item);
    m.SortRows(item);
    EXPECT_EQ(m.sortItem, item == 0 ? 1 : item);
    const bool ascending = item == 0 || item == 1 || item == 15 || item == 31;
    for (int r = 0; r + 1 < m.RowCount(); ++r) {
      const int cmp =
          CompareTextCI(m.SortKey(m.RowPerson(r), item), m.SortKey(m.RowPerson(r + 1), item));
      if (ascending) {
        EXPECT_LE(cmp, 0) << r;
      } else {
        EXPECT_GE(cmp, 0) << r;
      }
    }
    EXPECT_EQ(m.HeaderCell(static_cast<int>(col)).back, m.sortItem == item ? kBlack : kSilver);
  }
  // 平均着: the smallest average first (01001 1.0, 01005 5.0 last).
  m.SortRows(person_item::kAvgOrder);
  EXPECT_EQ(Codes(m).front(), 1001);
  EXPECT_EQ(Codes(m).back(), 1005);
  // コード ascends.
  m.SortRows(person_item::kCode);
  EXPECT_EQ(Codes(m), (std::vector<int>{1001, 1002, 1003, 1004, 1005}));
  // 勝率 descends; the status names the item.
  m.SortRows(3);
  EXPECT_EQ(m.StatusRight(), SJ(u8" ソート状態：勝率順"));
  const std::vector<int> byRate = Codes(m);
  EXPECT_EQ(byRate.front(), 1001);
  // Clicking the sorted item again changes nothing, even after the rows were
  // rearranged by hand.
  std::swap(m.rows.front(), m.rows.back());
  const std::vector<int> swapped = Codes(m);
  m.SortRows(3);
  EXPECT_EQ(Codes(m), swapped);
  // A section or filter change keeps the item and sorts again.
  m.SetSection(0);
  EXPECT_EQ(m.sortItem, 3);
  EXPECT_EQ(Codes(m), byRate);
  m.SetMinRuns(2);
  EXPECT_EQ(m.sortItem, 3);
  EXPECT_EQ(Codes(m).front(), 1001);
  // Without an item: the reading order.
  m.SortRows(-1);
  EXPECT_EQ(m.StatusRight(), SJ(u8" ソート状態：読み込み順"));
  EXPECT_EQ(Codes(m), (std::vector<int>{1001, 1002, 1003, 1004, 1005}));
  EXPECT_EQ(m.StatusLeft(), SJ(u8" 開催数 1/ 対象レース数 2/ データ数 5件"));
  m.sourceMode = drnk_source::kRaceList;
  m.SetView(drnk_view::kRunnerClasses);
  EXPECT_EQ(m.StatusLeft(), SJ(u8" 対象レース数 2"));
  EXPECT_EQ(m.StatusRight(), "");
}

TEST_F(DrnkViewTest, FiltersOfThePersonViews) {
  // Meeting 2: a dirt race where jockeys 01001 and 01002 ride again and
  // jockey 01006, of 関西, too.
  StoreRace(
      DrnkRaceId(2, 1, 1), 6, [](JvRecordBuilder& b) { b.Set("TrackCD", 24); }, {},
      [](int n, JvRecordBuilder& b) {
        if (n >= 3) b.Set("KisyuCode", 1000 + n + 3);  // 01006 to 01009
      });
  StoreJockey({1006, SJ(u8"騎手丁"), 2, "20190301", false, {}});
  MeetingAnalysis m;
  Read(m, false);
  ASSERT_TRUE(m.tallies.ReadMeeting(DrnkMeetingKey(2)));
  m.SetView(drnk_view::kJockeys);
  m.SortRows(15);  // by code, kept through the filters
  EXPECT_EQ(m.RowCount(), 9);
  m.SetAreaFilter(1);  // "関東": affiliation 1 only (01003 is of 3, the others of none)
  EXPECT_EQ(Codes(m), (std::vector<int>{1001, 1002}));
  m.SetAreaFilter(2);
  EXPECT_EQ(Codes(m), (std::vector<int>{1006}));
  m.SetAreaFilter(0);
  m.SetMinRuns(3);  // 01001 and 01002 ran three times
  EXPECT_EQ(Codes(m), (std::vector<int>{1001, 1002}));
  m.SetMinRuns(1);
  m.SetSection(2);  // "ダート": the jockeys of the other races disappear
  EXPECT_EQ(Codes(m), (std::vector<int>{1001, 1002, 1006, 1007, 1008, 1009}));
  m.SetSection(1);  // "芝"
  EXPECT_EQ(Codes(m), (std::vector<int>{1001, 1002, 1003, 1004, 1005}));
  // The trainers' view has the affiliation filter too, the sires' not.
  m.SetView(drnk_view::kTrainers);
  EXPECT_TRUE(m.layout.areaFilterVisible);
  m.SetView(drnk_view::kSires);
  EXPECT_FALSE(m.layout.areaFilterVisible);
  m.SetAreaFilter(2);
  EXPECT_EQ(m.RowCount(), 1);
}

TEST_F(DrnkViewTest, TheLayoutOfTheViews) {
  MeetingAnalysis m;
  // Nothing read yet: the reading hint.
  m.SetView(drnk_view::kJockeys);
  EXPECT_TRUE(m.layout.emptyPanel);
  EXPECT_EQ(m.layout.emptyText, SJ(u8"[成績加算]で成績を読み込んでください"));
  Read(m, false);
  m.SetView(drnk_view::kJockeys);
  EXPECT_FALSE(m.layout.emptyPanel);
  EXPECT_EQ(m.layout.rowCount, 6);
  EXPECT_EQ(m.layout.fixedRows, 1);
  EXPECT_EQ(m.layout.fixedCols, 1);
  const int unit = Vlm().GridFontSize(0);
  EXPECT_EQ(m.layout.rowHeight, 2 * unit + 2);
  EXPECT_EQ(m.layout.totalsHeight, 6 * unit + 15);
  ASSERT_EQ(m.layout.columnWidths.size(), m.itemCodes.size());
  // 着別度数 of 4 columns of 2 digits: 4 + 2 + 4 x 2 = 14 units, + 1.
  EXPECT_EQ(m.DosuWidth(), 14);
  EXPECT_EQ(m.layout.columnWidths[2], 15 * unit + Vlm().MainWindow.CellSize + 4);
  EXPECT_EQ(m.layout.columnWidths[1], 8 * unit + Vlm().MainWindow.CellSize + 4);
  m.SetMinRuns(99);
  EXPECT_TRUE(m.layout.emptyPanel);
  EXPECT_EQ(m.layout.emptyText, SJ(u8"該当データがありません"));
  m.SetMinRuns(1);
  m.SetView(drnk_view::kOwners);
  EXPECT_EQ(m.layout.columnWidths[1], 16 * unit + Vlm().MainWindow.CellSize + 4);
  m.digits = 5;
  m.placeColumns = 6;
  m.Relayout();
  EXPECT_EQ(m.DosuWidth(), 6 + 5 + 6 * 5);
  m.SetView(drnk_view::kClasses);
  EXPECT_TRUE(m.layout.classPanel);
  EXPECT_FALSE(m.layout.personPanel);
  EXPECT_TRUE(m.layout.columnWidths.empty());
}

TEST_F(DrnkViewTest, TheSettingsMenu) {
  MeetingAnalysis m;
  Read(m, false);
  m.SetView(drnk_view::kJockeys);
  // The order basis counts from the next reading; the screen says so once
  // per change.
  m.SetOrderBasis(1);
  m.SetOrderBasis(1);
  ASSERT_EQ(env_.messenger().texts().size(), 1u);
  EXPECT_EQ(env_.messenger().texts()[0],
            SJ(u8"順位基準の変更は、次の成績の読み込み時から有効になります"));
  EXPECT_FALSE(m.tallies.options.byArrival);
  m.PrepareReading();
  EXPECT_TRUE(m.tallies.options.byArrival);
  // Place columns and digits re-lay the grid.
  const int before = m.layout.columnWidths[2];
  m.SetPlaceColumns(6);
  m.SetDigits(5);
  const int unit = m.layout.fontUnit;
  EXPECT_EQ(m.layout.columnWidths[2] - before, (6 + 5 + 30 - 14) * unit);
  EXPECT_EQ(CellOf(m, 1001, person_item::kDosu).text, "    2-    0-    0-    0-    0-    0/    2");
  // A clear empties the view.
  m.ClearTallies();
  EXPECT_EQ(m.RowCount(), 0);
  EXPECT_TRUE(m.layout.emptyPanel);
  EXPECT_EQ(m.layout.emptyText, SJ(u8"[成績加算]で成績を読み込んでください"));
  EXPECT_EQ(m.tallies.races, 0);
}

TEST_F(DrnkViewTest, HighSpeedModeLeavesNoSireView) {
  Vlm().Drnk.WindowFlag.SetOn(drnk_flag::kHighSpeed, true);
  MeetingAnalysis m;
  EXPECT_TRUE(m.highSpeed);
  Read(m, false);
  EXPECT_TRUE(m.tallies.sires.empty());
  EXPECT_FALSE(m.SetView(drnk_view::kSires));
  EXPECT_EQ(m.view, drnk_view::kJockeys);
  EXPECT_TRUE(m.SetView(drnk_view::kOwners));
  Vlm().Drnk.WindowFlag.SetOn(drnk_flag::kHighSpeed, false);
  MeetingAnalysis normal;
  Read(normal, false);
  EXPECT_EQ(normal.tallies.sires.size(), 1u);
  EXPECT_TRUE(normal.SetView(drnk_view::kSires));
}

TEST_F(DrnkViewTest, TheSettingsRoundTripThroughTheSettingsFile) {
  const std::string flags = "55111121111111";
  Vlm().Drnk.WindowFlag = FlagString(flags);
  Vlm().Drnk.DispFieldFlag = {"100101", "", std::string(96, '1'), "000"};
  ASSERT_TRUE(Vlm().SaveIniFile());
  Vlm().Drnk = DrnkSettings{};
  ASSERT_TRUE(Vlm().LoadIniFile());
  EXPECT_EQ(Vlm().Drnk.WindowFlag.str(), flags);
  EXPECT_EQ(Vlm().Drnk.DispFieldFlag[0], "100101");
  EXPECT_EQ(Vlm().Drnk.DispFieldFlag[2], std::string(96, '1'));
  // The screen reads each flag and writes it back as it was.
  {
    MeetingAnalysis m;
    EXPECT_EQ(m.digits, 5);
    EXPECT_EQ(m.placeColumns, 4);  // "5" is no place-column count
    EXPECT_TRUE(m.stripes && m.outputUnits && m.csvNames && m.flash && m.highSpeed);
    EXPECT_EQ(m.tab, 7);  // "12" lies beyond the last tab
    m.SaveSettings();
  }
  EXPECT_EQ(Vlm().Drnk.WindowFlag.str(), "54111071111111");
  // Every flag off and on again.
  for (const char* text : {"04000000000000", "06111031111111"}) {
    SCOPED_TRACE(text);
    Vlm().Drnk.WindowFlag = FlagString(text);
    MeetingAnalysis m;
    m.SaveSettings();
    EXPECT_EQ(Vlm().Drnk.WindowFlag.str(), text);
  }
  // A screen opened with flash results leaves position 8 as it was.
  Vlm().Drnk.WindowFlag = FlagString("04011000000000");
  MeetingAnalysis flash;
  flash.flash = true;
  flash.keepFlash = true;
  flash.stripes = true;
  flash.SaveSettings();
  EXPECT_EQ(Vlm().Drnk.WindowFlag.str(), "04111000000000");
  MeetingAnalysis plain;
  plain.flash = true;
  plain.SaveSettings();
  EXPECT_EQ(Vlm().Drnk.WindowFlag.str(), "04111001000000");
  // The ★ layouts come back prepared.
  EXPECT_EQ(Vlm().Drnk.DispFieldFlag[0].size(), 96u);
}

}  // namespace
}  // namespace zelq
