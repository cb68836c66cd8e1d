// The list items over rows read from stored races: texts, colours and the
// texts for a missing previous run. One small season of stored records is
// built once for the suite; every case reads its row from it.
#include "screens/racelist/dlog_list_items.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../../store/kc_fixtures.h"
#include "../results/race/results_fixture.h"
#include "app/tvlm.h"
#include "foundation/color.h"
#include "foundation/cp932.h"
#include "foundation/layoff_weeks.h"
#include "foundation/odds_timing.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "screens/racelist/dlog_race_search.h"
#include "store/run_of_runner_id.h"
#include "support/test_vlm.h"

namespace zelq::list_items_test {
namespace {

using devtools::JvRecordBuilder;

// Builds a small season of stored records once, runs a race search over it and checks how single
// list items are painted. The suite setup stores races through StoreRace and keeps the found rows
// in static pointers. A case copies a row out with Row, changes what it needs on the copy, and
// sends it through Paint to PaintListItem. Painted text is Shift-JIS, so U turns it into UTF-8
// where Japanese is compared. The settings test at the end works apart from the season, on an
// environment of its own.
std::string U(std::string_view sjis) { return SjisToUtf8(sjis); }

constexpr Color kBase = ColorFromRgb(0xDDFFFF);
constexpr Color kBaseFont = ColorFromRgb(0x000000);
constexpr Color kYellow = ColorFromRgb(0xFFFF00);
constexpr Color kAqua = ColorFromRgb(0x00FFFF);
constexpr Color kLime = ColorFromRgb(0x00FF00);
constexpr Color kSilver = ColorFromRgb(0xC0C0C0);
constexpr Color kGray = ColorFromRgb(0x808080);
constexpr Color kRed = ColorFromRgb(0xFF0000);
constexpr Color kBlue = ColorFromRgb(0x0000FF);
constexpr Color kMaroon = ColorFromRgb(0x800000);
constexpr Color kLightRed = ColorFromRgb(0xFF6060);
constexpr Color kOrange = ColorFromRgb(0xFF8000);

// 東京 meeting 2 day 1, 1 June 2024: race 11 a flat turf mile, race 5 a
// jump race; 19 May 2024 (day 1 of meeting 1... day 4) race 3 holds the
// previous runs.
constexpr const char* kFlat = "2024060105020111";
constexpr const char* kJump = "2024060105020105";
constexpr const char* kEarlier = "2024051905010403";
constexpr const char* kShort = "2024060105020101";  // 600 m

// The window's horse group, comments and search text as the window would
// hand them.
class Source : public GroupItemSource {
 public:
  explicit Source(const HorseGroup& group) : GroupItemSource(group) {}
  // The blanks around the text are deliberate: the comment case expects them to be trimmed away
  // when item 74 is painted.
  std::string CommentItemText(int item, size_t) override { return item == 74 ? SJ(u8" 好位から抜け出す ") : ""; }
  // An empty search text has to be ruled out first, because find would report it at position 0 of
  // any comment and so turn it red.
  bool MatchesSearchText(std::string_view text) override {
    return !searchText.empty() && text.find(searchText) != std::string_view::npos;
  }
  std::string searchText;
};

class ListItemsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // This must come before the first StoreRace call, which reaches the store through env_.
    env_ = new test::TestVlm;
    TVLM& v = env_->vlm();
    std::filesystem::create_directories(SjisToPath(v.VelmorDir));
    // Jockey 1001 was born on 1 June (the race day), 1002 on 27 May.
    test::KCPerson j1;
    j1.code = 1001;
    j1.shortName = SJ(u8"騎手一");
    j1.birthDate = "19900601";
    // Starts as a copy of the first jockey, so a field not set again below keeps that jockey's
    // value. On the race day, 1 June 2024, the two birth dates give ages 34 and 29.
    test::KCPerson j2 = j1;
    j2.code = 1002;
    j2.shortName = SJ(u8"騎手二");
    j2.birthDate = "19950527";
    ASSERT_TRUE(v.EntJvKS(test::KSRecord(j1)));
    ASSERT_TRUE(v.EntJvKS(test::KSRecord(j2)));

    StoreRace(kFlat, 1600, 11, 5, [](int h, JvRecordBuilder& b) {
      if (h == 1) {
        // 1:35.0, last 3F 34.5, 57.0 kg on 480 kg, born 2019.
        b.Set("Time", 1350).Set("HaronTimeL3", 345).Set("Futan", 570).Set("BaTaijyu", 480);
        b.Set("KettoNum", 2019100001LL);
      } else if (h < 5) {
        // Horses 2 to 4 get 35.2, 35.3 and 35.4 seconds, all slower than the winner's 34.5, so
        // horse 1 is the one ranked first over the last 3F.
        b.Set("HaronTimeL3", 350 + h);
      }
      if (h == 2) {
        // No popularity, odds 12.3 and no win payout; corners -, 5, 12.
        b.Set("Ninki", 0).Set("Odds", 123);
        // The first corner's 3 does not appear in the expected text "    5-12"; the 0 at the
        // second corner leaves its place blank.
        b.Set("Jyuni1c", 3).Set("Jyuni2c", 0).Set("Jyuni3c", 5).Set("Jyuni4c", 12);
      } else if (h == 3) {
        // Gives horse 3 the two codes behind the remounted case, which expects blue text on orange
        // from item 220.
        b.Set("IJyoCD", 6).Set("ChakusaCD", "T  ");
      } else if (h == 5) {
        // A last 3F of 999 means none.
        b.Set("Time", 999).Set("HaronTimeL3", 999);
      }
    }, [](JvRecordBuilder& ra) { ra.Set("KigoCD", "A04"); });
    // The empty braces become empty std::function objects, which StoreRace tests and skips, so
    // these races keep the fixture's default values.
    StoreRace(kJump, 3000, 51, 3, {}, {});
    StoreRace(kShort, 600, 11, 1, {}, {});
    // The search leaves races this short out; the row is read as a previous
    // run would be.
    short_ = new OS_UD(MakeRunOfRunnerId(std::string(kShort) + "01"));
    ASSERT_EQ(v.LoadRaceRow(*short_, "21100001"), 1);
    StoreRace(kEarlier, 1800, 11, 3, [](int h, JvRecordBuilder& b) {
      if (h == 1) b.Set("Ninki", 0);
    }, {});
    // An overseas race in the United States: its meeting character holds the
    // race number (5).
    JvRecordBuilder ra("RA");
    // The raw writes must follow SetRaceId, because they replace columns it has filled. The id
    // 20240511 99 01 01 11 becomes 20240511 A4 05 01 11, and with horse 07 added that is the id
    // the row is loaded by below. The race number field still says 11, so a displayed 5 can come
    // from the meeting character alone.
    ra.Header('C', "20240512").SetRaceId("2024051199010111").SetRaw(20, "A4");
    ra.SetRaw(22, "05");
    ra.Set("Hondai", SJ(u8"テスト国際")).Set("Ryakusyo3", SJ(u8"国際")).Set("SyubetuCD", 13);
    ra.Set("Kyori", 2400).Set("TrackCD", 10).Set("SyussoTosu", 9).Set("TenkoCD", 1).Set("SibaBabaCD", 1);
    JvRecordBuilder se("SE");
    se.Header('C', "20240512").SetRaceId("2024051199010111").SetRaw(20, "A4").SetRaw(22, "05");
    se.Set("Umaban", 7).Set("KettoNum", "2019100001").Set("Bamei", "ABROAD");
    se.Set("NyusenJyuni", 1).Set("KakuteiJyuni", 1).Set("Time", "2264").Set("HaronTimeL3", 335);
    ASSERT_EQ(v.EntJvRA(test::Body(ra)), 1);
    ASSERT_TRUE(v.EntJvSE(test::Body(se)));
    overseas_ = new OS_UD(MakeRunOfRunnerId("20240511A405011107"));
    ASSERT_EQ(v.LoadRaceRow(*overseas_, "19100001"), 1);
    v.LoadCalendar();

    RaceSearch s(std::make_shared<NoSearchLookups>());
    s.ListMode = 5;
    s.Create();
    s.InitListMode();
    s.RangeKind = 1;
    // The date lies after the latest stored race, 1 June. Cases look up rows of both 1 June and 19
    // May, so the search has to reach back past both days.
    s.ReadFrom = "20240605";
    // Stands in for the window: it answers false to both questions without showing anything, so
    // the search runs unattended.
    struct Quiet : SearchHost {
      bool PollWait(std::string_view) override { return false; }
      bool AskGoOn(std::string_view) override { return false; }
    } host;
    std::string message;
    ASSERT_TRUE(s.Continue(host, &message)) << message;
    // The search object ends with this function, so its rows are copied to the heap, where they
    // outlive it until the suite is torn down.
    rows_ = new std::vector<OS_UD>(s.Rows);
  }
  // Runs once after the last case of the suite. The environment was created first and is released
  // last, after the rows read through it.
  static void TearDownTestSuite() {
    delete rows_;
    rows_ = nullptr;
    delete overseas_;
    overseas_ = nullptr;
    delete short_;
    short_ = nullptr;
    delete env_;
    env_ = nullptr;
  }

  // Stores one race in three steps: the race record, one record for each runner numbered from 1,
  // and the payout record. The callbacks run after the defaults are set and just before a record
  // is stored, so their values win. The race's runner count and the number of runner records come
  // from the same argument and therefore agree.
  static void StoreRace(const std::string& id, int distance, int track, int runners,
                        const std::function<void(int, JvRecordBuilder&)>& se,
                        const std::function<void(JvRecordBuilder&)>& ra) {
    TVLM& v = env_->vlm();
    JvRecordBuilder r = test::ResultRa(id, '7', runners, distance);
    r.Set("TrackCD", track);
    if (ra) ra(r);
    ASSERT_EQ(v.EntJvRA(test::Body(r)), 1) << id;
    for (int h = 1; h <= runners; ++h) {
      JvRecordBuilder b = test::ResultSe(id, '7', h);
      // Horses 1 and 2 ride with jockeys 1001 and 1002, the codes stored by the suite setup; the
      // birthday cases depend on this match.
      if (h <= 2) b.Set("KisyuCode", 1000 + h);
      if (se) se(h, b);
      ASSERT_TRUE(v.EntJvSE(test::Body(b))) << id << " " << h;
    }
    // No caller sets a payout, so the 350 expected for the winner comes from the fixture's default
    // record.
    JvRecordBuilder hr = test::ResultHr(id, '7');
    ASSERT_TRUE(v.EntJvHR(test::Body(hr), false)) << id;
  }

  // The stored row of horse `h` of a race id.
  static OS_UD Row(const char* raceId, int h) {
    const std::string id = raceId;
    // This race was loaded on its own and is not among the search results. The horse number is
    // ignored here, since the race has a single runner.
    if (id == kShort) return *short_;
    for (const OS_UD& r : *rows_) {
      // Compares the date, the race number and the horse number but not the racecourse. For kFlat
      // these are "20240601", "11" taken from position 14, and the horse. That is enough as long
      // as no two stored races share both day and race number.
      if (RunDate8(r) == id.substr(0, 8) && r.OSRaceNum.view() == id.substr(14, 2) &&
          std::stoi(r.OSUmaban.str()) == h) {
        // Returns a copy, so a case can overwrite fields without changing the rows that later
        // cases read.
        return r;
      }
    }
    // Marks the case as failed but does not stop it; the caller goes on with an empty row.
    ADD_FAILURE() << "no row " << raceId << " " << h;
    return OS_UD();
  }

  // Paints one item with the fixture's state and source. A null prev means there is no entry for a
  // previous run, while a pointer to an empty OS_UD means an entry that holds no run; the two give
  // different results for item 39. Because kBase differs from the highlight colours, getting it
  // back shows that the item was left uncoloured.
  ListCell Paint(int item, OS_UD& row, const OS_UD* prev = nullptr) {
    ListCellInput in;
    in.item = item;
    in.row = &row;
    in.prev = prev;
    in.gridRow = 1;
    in.baseFont = kBaseFont;
    in.baseBack = kBase;
    return PaintListItem(in, state_, source_);
  }

  // Static, because the setup fills these once for the whole suite. The members from state_ onward
  // are new for each test, since googletest builds a new fixture object every time, so changed
  // settings do not carry over.
  static test::TestVlm* env_;
  static std::vector<OS_UD>* rows_;
  static OS_UD* overseas_;
  static OS_UD* short_;
  ListItemState state_;
  HorseGroup group_;
  // Must stay declared after group_: members are initialised in declaration order and this one
  // takes a reference to it.
  Source source_{group_};
};

test::TestVlm* ListItemsTest::env_ = nullptr;
std::vector<OS_UD>* ListItemsTest::rows_ = nullptr;
OS_UD* ListItemsTest::overseas_ = nullptr;
OS_UD* ListItemsTest::short_ = nullptr;

struct Case {
  const char* what;
  int item;
  const char* raceId;
  int horse;
  const char8_t* text;
  // An empty optional means the colour is not checked in that case, not that the base colour is
  // expected.
  std::optional<Color> font, back;
};

TEST_F(ListItemsTest, ItemsShowTheStoredRunAsTheCatalogueSays) {
  // The figures follow from the winner's record. The mean speed is 1600 m / 95.0 s = 16.84, the
  // last-3F speed 600 / 34.5 = 17.39. The time before the last 3F is scaled to 600 m: 95.0 - 34.5
  // = 60.5 s over the first 1000 m gives 36.30. The weight ratio is 57.0 / 480 = 11.875, shown as
  // 11.9%.
  const std::vector<Case> cases = {
      {"winner's place", 15, kFlat, 1, u8"１", std::nullopt, kYellow},
      {"fourth place", 15, kFlat, 4, u8"４", kBaseFont, kSilver},
      {"no popularity", 14, kFlat, 2, u8" 0", std::nullopt, std::nullopt},
      {"corners 0, 5, 12", 22, kFlat, 2, u8"    5-12", std::nullopt, std::nullopt},
      {"odds without payout", 28, kFlat, 2, u8"( 12.3)", kGray, std::nullopt},
      {"win payout", 28, kFlat, 1, u8"   350", kRed, std::nullopt},
      {"time before the last 3F", 73, kFlat, 1, u8" 36.30", std::nullopt, std::nullopt},
      {"mean speed", 127, kFlat, 1, u8" 16.84", std::nullopt, std::nullopt},
      {"last-3F speed", 129, kFlat, 1, u8" 17.39", std::nullopt, std::nullopt},
      {"no last 3F (999): no speed before it", 128, kFlat, 5, u8"", std::nullopt, std::nullopt},
      {"no last 3F (999): no last-3F speed", 129, kFlat, 5, u8"", std::nullopt, std::nullopt},
      {"no last 3F (999): no time before it", 73, kFlat, 5, u8"", std::nullopt, std::nullopt},
      {"no last 3F (999)", 23, kFlat, 5, u8"---", std::nullopt, std::nullopt},
      {"600 m: nothing before the last 3F", 73, kShort, 1, u8"", std::nullopt, std::nullopt},
      {"jump race: no pace before the last 3F", 73, kJump, 1, u8"", std::nullopt, std::nullopt},
      {"jump race: no last-3F speed", 129, kJump, 1, u8"", std::nullopt, std::nullopt},
      {"weight to body weight", 199, kFlat, 1, u8" 11.9%", std::nullopt, std::nullopt},
      {"start time", 171, kFlat, 1, u8"15:40", std::nullopt, std::nullopt},
      {"race kind 13", 121, kFlat, 1, u8"３上", std::nullopt, std::nullopt},
      {"designated race", 124, kFlat, 1, u8"(特)", kMaroon, std::nullopt},
      {"mixed race", 122, kFlat, 1, u8"混", kBlue, std::nullopt},
      {"remounted at 大差", 220, kFlat, 3, u8" 落再", kBlue, kOrange},
      {"flat last 3F rank 1", 23, kFlat, 1, u8"34.5", std::nullopt, kYellow},
      {"flat 3F rank", 95, kFlat, 1, u8" 1", std::nullopt, kYellow},
      {"jump last 3F shown, not coloured", 23, kJump, 1, u8"34.1", std::nullopt, kBase},
      {"jump 3F rank empty", 95, kJump, 1, u8"", std::nullopt, kBase},
      {"jockey on his birthday", 236, kFlat, 1, u8"34歳", std::nullopt, kYellow},
      {"jockey 5 days after his birthday", 236, kFlat, 2, u8"29歳", std::nullopt, kAqua},
      {"no external index loaded", 63, kFlat, 1, u8"", std::nullopt, std::nullopt},
      {"meeting of a central race", 2, kFlat, 1, u8"2東1", kMaroon, std::nullopt},
      {"race number", 3, kFlat, 1, u8"11R", std::nullopt, std::nullopt},
      {"date", 1, kFlat, 1, u8"240601", std::nullopt, std::nullopt},
      {"weekday", 136, kFlat, 1, u8"土", kBlue, std::nullopt},
      {"runners", 148, kFlat, 1, u8"  5", std::nullopt, kBase},
      {"constant arrow", 172, kFlat, 1, u8"→", std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    OS_UD row = Row(c.raceId, c.horse);
    const ListCell cell = Paint(c.item, row);
    // The cast is needed because u8 literals have type char8_t, which does not compare with
    // std::string; the bytes are UTF-8 on both sides.
    EXPECT_EQ(U(cell.text), reinterpret_cast<const char*>(c.text));
    if (c.font) EXPECT_EQ(cell.font, *c.font);
    if (c.back) EXPECT_EQ(cell.back, *c.back);
  }
}

TEST_F(ListItemsTest, SpeedsInKilometresPerHourWhenAsked) {
  OS_UD row = Row(kFlat, 1);
  state_.useJisoku = true;
  // 1600 m / 95.0 s is 16.842 m/s, and times 3.6 that is 60.63 km/h.
  EXPECT_EQ(Paint(127, row).text, " 60.63");
}

TEST_F(ListItemsTest, NegativeOddsShowNothing) {
  // Odds of another source can be negative (no odds).
  OS_UD row = Row(kFlat, 2);
  // Horse 2 has no win payout, so item 28 takes its text from the odds, and a change to them
  // reaches the result.
  row.OSTanOdds = -5.0;
  EXPECT_EQ(Paint(28, row).text, "");
}

TEST_F(ListItemsTest, TheExternalIndexShowsOnlyOnceLoaded) {
  OS_UD row = Row(kFlat, 1);
  row.OSIndexValue = 523;
  row.OSIndexRank = 2;
  row.OSIndexGap = 530;
  // The row already holds all three values here, so the empty texts come from the state alone.
  for (int item : {63, 64, 65}) EXPECT_EQ(Paint(item, row).text, "") << item;
  state_.extIndexKind = 1;
  EXPECT_EQ(Paint(63, row).text, "   523");
  EXPECT_EQ(Paint(63, row).back, kAqua);
  EXPECT_EQ(U(Paint(64, row).text), " 2位");
  // The gap item shows the distance between the two stored numbers: 530 - 523 = 7.
  EXPECT_EQ(Paint(65, row).text, "    7");
}

TEST_F(ListItemsTest, TheSimpleCorrectedTimeStaysWithin1To999) {
  // The standard time comes from the standard-time table, not the race.
  OS_UD row = Row(kFlat, 1);
  // In the sums below, 950 is the winner's 1:35.0 in tenths of a second, although the record
  // stores it as 1350. A result outside the range gives an empty text rather than the nearest
  // limit.
  state_.hoseiScheme = 0;
  row.OSStx = 1000;  // 1000 - 950 + 100 = 150
  EXPECT_EQ(Paint(159, row).text, "150");
  row.OSStx = 1700;  // 850
  EXPECT_EQ(Paint(159, row).text, "850");
  row.OSStx = 2000;  // 1150
  EXPECT_EQ(Paint(159, row).text, "");
  row.OSStx = 800;  // -50
  EXPECT_EQ(Paint(159, row).text, "");
}

TEST_F(ListItemsTest, PreviousRunItemsReadThePreviousRow) {
  OS_UD row = Row(kFlat, 1);
  const OS_UD prev = Row(kEarlier, 1);
  // The previous run without popularity: "--" where the current item shows " 0".
  EXPECT_EQ(Paint(44, row, &prev).text, "--");
  EXPECT_EQ(Paint(36, row, &prev).text, "240519");
  EXPECT_EQ(Paint(36, row, &prev).font, kMaroon);
  // Same racecourse as the current run.
  EXPECT_EQ(Paint(175, row, &prev).back, kYellow);
  // A jump race's last-3F rank is neither shown nor coloured as a previous run.
  const OS_UD jump = Row(kJump, 1);
  // Item 96 is the previous-run counterpart of the 3F rank, and item 51 that of the last 3F.
  // Passing the jump race as prev shows that the previous row, not the flat current one, decides.
  EXPECT_EQ(Paint(96, row, &jump).text, "");
  EXPECT_EQ(Paint(96, row, &jump).back, kBase);
  EXPECT_EQ(Paint(51, row, &jump).back, kBase);
  // Without an entry nothing is painted.
  EXPECT_EQ(Paint(44, row, nullptr).text, "");
}

TEST_F(ListItemsTest, OverseasRacesShowTheCountryAndTheMeetingCharactersNumber) {
  OS_UD row = *overseas_;
  ListCell c = Paint(2, row);
  EXPECT_EQ(U(c.text), "ｱﾒﾘｶ");
  EXPECT_EQ(c.font, kBlue);
  OS_UD current = Row(kFlat, 1);
  // The overseas row carries race number 11 in its id, yet 5 is expected; the central race below
  // shows its own number, 3.
  EXPECT_EQ(Paint(38, current, overseas_).text, " 5R");
  const OS_UD central = Row(kEarlier, 1);
  EXPECT_EQ(Paint(38, current, &central).text, " 3R");
}

TEST_F(ListItemsTest, TheIntervalColoursLayoffs) {
  // The interval comes from the career loader.
  OS_UD row = Row(kFlat, 1);
  const OS_UD prev = Row(kEarlier, 1);
  // The interval is set by hand on the copy. Both limits belong to the coloured range: 26 is
  // already light red and 10 already lime, while 9 keeps the base colour.
  row.OSKankaku = 26;
  EXPECT_EQ(Paint(35, row, &prev).text, " 26");
  EXPECT_EQ(Paint(35, row, &prev).back, kLightRed);
  row.OSKankaku = 10;
  EXPECT_EQ(Paint(35, row, &prev).back, kLime);
  row.OSKankaku = 9;
  EXPECT_EQ(Paint(35, row, &prev).back, kBase);
  // Interval mode 6 leaves the background.
  row.OSKankaku = 30;
  // An interval of 30 would be light red in the default mode, so the base colour here is the
  // effect of the mode.
  state_.listMode = 6;
  EXPECT_EQ(Paint(35, row, &prev).back, kBase);
}

TEST_F(ListItemsTest, AMissingPreviousRunHasFourTexts) {
  OS_UD row = Row(kFlat, 1);
  const OS_UD none;  // an entry that holds no run
  // Negative intervals serve as codes here. -992 gives the red text; with -991 the text depends on
  // zenLoaded, and when that is 1, on whether the row names a previous race.
  row.OSKankaku = -992;
  ListCell c = Paint(39, row, &none);
  EXPECT_EQ(U(c.text), "(未更新？)");
  EXPECT_EQ(c.font, kRed);
  row.OSKankaku = -991;
  state_.zenLoaded = 2;
  EXPECT_EQ(U(Paint(39, row, &none).text), "(未走)");
  state_.zenLoaded = 1;
  row.OSPrevRaceId = "202405190501040301";
  c = Paint(39, row, &none);
  EXPECT_EQ(U(c.text), "(不明)");
  EXPECT_EQ(c.font, kSilver);
  row.OSPrevRaceId = "";
  EXPECT_EQ(U(Paint(39, row, &none).text), "(初出走他)");
  // Every other previous-run item stays empty.
  EXPECT_EQ(Paint(44, row, &none).text, "");
}

TEST_F(ListItemsTest, GroupItemsNeedTheHorseInTheGroup) {
  OS_UD row = Row(kFlat, 1);
  EXPECT_EQ(Paint(62, row).text, "");
  TUList horse;
  horse.Entry.UXCode = row.OSUma.UXCode.view();
  // Holds month and day only; the year 2019 in the expected date comes from the horse code.
  horse.Entry.UXBirth = "0305";
  horse.OwnerName = SJ(u8"ゼルク商事");
  group_.UmaGroup.push_back(horse);
  group_.SortUmaGroup();
  // The lookup is expected to work once the entry is added, the list sorted and this flag set, in
  // that order.
  group_.GroupLoaded = true;
  EXPECT_EQ(Paint(62, row).text, "2019. 3. 5");
  // The owner at race time (code and name) differs from the latest.
  row.OSBanusiName = "000123" + SJ(u8"旧オーナー");
  EXPECT_EQ(Paint(57, row).font, kRed);
  // The group entry has a name but no owner code, so the font returns to the base colour because
  // the part after the six digits matches.
  row.OSBanusiName = "000123" + SJ(u8"ゼルク商事");
  EXPECT_EQ(Paint(57, row).font, kBaseFont);
}

TEST_F(ListItemsTest, OwnersAtRaceTimeAndComments) {
  OS_UD row = Row(kFlat, 1);
  ListCell c = Paint(151, row);
  EXPECT_EQ(U(c.text), "(未検索)");
  EXPECT_EQ(c.font, kSilver);
  // A code without a name after it is a different state from the empty field above: the owner was
  // looked up but has no name.
  row.OSBanusiName = "000123";
  c = Paint(151, row);
  EXPECT_EQ(U(c.text), "(不明)");
  EXPECT_EQ(c.font, kGray);
  // Comments are trimmed, red when the search text matches, and in the
  // Japanese UI font with that setting.
  c = Paint(74, row);
  EXPECT_EQ(U(c.text), "好位から抜け出す");
  EXPECT_EQ(c.font, kBaseFont);
  EXPECT_EQ(c.fontName, ListFont::kGrid);
  source_.searchText = SJ(u8"抜け");
  state_.commentGothic = true;
  c = Paint(74, row);
  EXPECT_EQ(c.font, kRed);
  EXPECT_EQ(c.fontName, ListFont::kUiGothic);
}

TEST_F(ListItemsTest, TitlesComeFromTheTable) {
  EXPECT_EQ(U(ListItemCaption(12)), "印");
  EXPECT_EQ(U(ListItemShownTitle(12)), "印");
  EXPECT_EQ(U(ListItemCaption(5)), " 馬名");
  EXPECT_EQ(U(ListItemCaption(34)), "  ３連単");
  EXPECT_EQ(U(ListItemCaption(235)), "|(境界線)");
  EXPECT_EQ(U(ListItemCaption(252)), "産地");
  EXPECT_EQ(ListItemCaption(253), "");
  const std::string timing = OddsTimingText(Shared().OddsFile.JikeiCond[1], 2);
  // Without this check an empty timing text would let the next comparison pass on the bare prefix
  // "[1] ".
  ASSERT_FALSE(timing.empty());
  EXPECT_EQ(ListItemShownTitle(216), "[1] " + timing);
  // Each item below the count needs a caption. As 253 has none, the count can be at most 253.
  for (int i = 0; i < kListItemCount; ++i) EXPECT_FALSE(ListItemCaption(i).empty()) << i;
}

}  // namespace
}  // namespace zelq::list_items_test

namespace zelq::list_items_test {
namespace {

// Uses the VlmTest environment, since it changes the main window's flags and needs no stored
// races.
class ListItemSettingsTest : public test::VlmTest {};

TEST_F(ListItemSettingsTest, LayoffWeeksComeFromTheMainWindowFlags) {
  ListItemState st;
  ReadListItemSettings(st);
  EXPECT_EQ(st.layoffWeeks, 10);
  EXPECT_EQ(st.longLayoffWeeks, 26);
  FlagString& f = env_.vlm().MainWindow.WindowFlag;
  // Each setting takes two digits of the flag string: positions 111 and 112 for the layoff, 113
  // and 114 for the long one.
  f.SetSlice(111, "15");
  f.SetSlice(113, "40");
  ReadListItemSettings(st);
  EXPECT_EQ(st.layoffWeeks, 15);
  EXPECT_EQ(st.longLayoffWeeks, 40);
  // Outside 5..99 the defaults hold.
  f.SetSlice(111, "04");
  f.SetSlice(113, "00");
  EXPECT_EQ(LayoffWeeks(), 10);
  EXPECT_EQ(LongLayoffWeeks(), 26);
}

}  // namespace
}  // namespace zelq::list_items_test
