// The odds window's horse list: the horses of a result, the selected
// horse's label and wheel odds, horse marks chosen in the window, the
// preferred mark set, the horse orders of the list views and the exacta
// list.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/tvlm.h"
#include "devtools/jv_record_builder.h"
#include "foundation/combination_index.h"
#include "foundation/blank_text.h"
#include "foundation/data_paths.h"
#include "foundation/racecourse.h"
#include "foundation/refresh_codes.h"
#include "foundation/sjis_literal.h"
#include "odds_cell_races.h"
#include "odds_fixture.h"
#include "screens/odds/odds_cells.h"
#include "screens/odds/odds_openers.h"
#include "screens/odds/odds_settings.h"
#include "screens/odds/odds_text_out.h"
#include "screens/odds/odds_ranks.h"
#include "screens/odds/odds_screen.h"
#include "screens/results/race/results_s_sd.h"
#include "foundation/folder_path.h"
#include "foundation/output_files.h"
#include "foundation/text_files.h"
#include "support/temp_dir.h"
#include "userdata/marks_horse.h"

namespace zelq {
namespace {

class OddsHorseListTest : public test::OddsSeasonTest {
 protected:
  OddsScreen& Open() {
    OpenCardOfRace(11);
    OpenOddsOfCard(card_, 0, 0, w_.screen);
    return w_.screen;
  }
  test::RecordingOddsView w_;
};

class MarkNoticeCounter : public RefreshReceiver {
 public:
  MarkNoticeCounter() { Vlm().receivers().Add(this); }
  ~MarkNoticeCounter() override { Vlm().receivers().Remove(this); }
  void OnRefresh(int code, intptr_t) override { notices += code == kRefreshMarks; }
  int notices = 0;
};

TEST_F(OddsHorseListTest, ResultRowsHaveNoZiAndMarkTheRunnersThatDidNotRun) {
  OddsScreen& s = Open();
  S_SD sd;
  sd.EntryCount = 5;
  const uint8_t status[5] = {0, 1, 2, 3, 4};  // 4: stopped during the race, it ran
  for (size_t i = 0; i < 5; ++i) sd.Runners[i].IjoCode = status[i];
  s.SetResultHorses(sd);
  ASSERT_EQ(s.UmaList.size(), 5u);
  const uint8_t excluded[5] = {0, 1, 1, 1, 0};
  for (size_t i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(s.UmaList[i].Excluded, excluded[i]);
    EXPECT_EQ(s.UmaList[i].ZiValue, 0);
    EXPECT_EQ(s.UmaList[i].ZiMark, ' ');
    EXPECT_EQ(s.UmaList[i].ZiRank, 0);
  }
  s.ClearHorses();
  EXPECT_TRUE(s.UmaList.empty());
}

TEST_F(OddsHorseListTest, TheSelectedHorsesLabel) {
  OddsScreen& s = Open();
  TOddsData& o = *s.Odds;
  o.TanOdds[2] = 123;
  o.TanNinki[2] = 4;
  o.FukuOddsLow[2] = 21;
  o.FukuOddsHigh[2] = 35;
  s.SelectedHorse = 2;
  struct Case {
    int view;
    const char8_t* label;
  };
  const Case cases[] = {
      {23, u8"からの馬別オッズ　単 12.3 (4人気)　複 2.1～3.5"},
      {22, u8"からの馬連時系列オッズ　単 12.3 (4人気)　複 2.1～3.5"},
      {12, u8"からの３連複人気順オッズ　単 12.3 (4人気)　複 2.1～3.5"},
      {5, u8"からの３連単オッズ　単 12.3 (4人気)　複 2.1～3.5"},
      {14, u8"からの３連単人気順オッズ　単 12.3 (4人気)　複 2.1～3.5"},
      {4, u8"からの３連複オッズ　単 12.3 (4人気)　複 2.1～3.5"},
  };
  for (const Case& c : cases) {
    s.CurrentView = c.view;
    EXPECT_EQ(s.SelUmaLabel(), detail::SjisFromU8(c.label)) << c.view;
  }
  s.CurrentView = 5;
  o.Excluded[2] = 1;
  EXPECT_EQ(s.SelUmaLabel(), SJ(u8"は 取消し です"));
  s.SelectedHorse = 0;
  EXPECT_EQ(s.SelUmaLabel(), "");
}

TEST_F(OddsHorseListTest, WheelOddsOfTheSelectedHorse) {
  OddsScreen& s = Open();
  ASSERT_GT(s.runners(), 8);  // bracket quinella and quinella both sold
  TOddsData& o = *s.Odds;
  s.SelectedHorse = 1;
  const int waku = s.UmaList[0].Wakuban;
  ASSERT_GE(waku, 1);
  for (int b = 1; b <= 8; ++b) o.WakurenOdds[static_cast<size_t>(WakuPairIndex(waku, b))] = 0;
  o.WakurenOdds[static_cast<size_t>(WakuPairIndex(waku, waku))] = 40;  // 4.0, the same bracket counts
  o.WakurenOdds[static_cast<size_t>(WakuPairIndex(waku, waku == 8 ? 7 : 8))] = 20;
  o.ReturnRates[kBetUmaren] = 775;
  s.ShareSums.Ren[1] = 0.5;
  s.ShareSums.UmatanFirst[1] = 0.25;
  s.ShareSums.Sanrenpuku[1] = 0.8;
  s.ShareSums.SanrentanFirst[1] = 0;
  const OddsScreen::SelUmaTotals t = s.ShowSelUmaTotals();
  EXPECT_EQ(t.wakuren, "1.33");  // 1 / (1/4 + 1/2)
  EXPECT_EQ(t.umaren, "1.55");   // 0.775 / 0.5
  EXPECT_EQ(t.umatanFirst, "4.00");
  EXPECT_EQ(t.sanrenpuku, "1.25");
  EXPECT_EQ(t.sanrentanFirst, "");  // no share: empty
}

TEST_F(OddsHorseListTest, ClearingAMarkStoresItAndTellsEveryScreen) {
  OddsScreen& s = Open();
  ASSERT_GE(s.runners(), 7);
  const std::string umaKey = s.RaceKey + "07";
  ASSERT_TRUE(SetUmaMark(umaKey, SJ(u8"◎"), true, 2));
  s.ReloadUmaMarks();
  ASSERT_EQ(s.UmaList[6].Marks[2], SJ(u8"◎"));
  MarkNoticeCounter counter;
  EXPECT_TRUE(s.ChooseUMark(2, 7, -2));  // "クリア(&C)"
  EXPECT_EQ(GetUmaMark(umaKey, 2), "  ");
  EXPECT_EQ(s.UmaList[6].Marks[2], "  ");
  EXPECT_EQ(GetUmaMark(s.RaceKey + "06", 2), "  ");
  EXPECT_EQ(Vlm().ChangedMarkKey, s.RaceKey);
  EXPECT_EQ(counter.notices, 1);
  // Horses outside the runners and sets outside 1-8 change nothing.
  EXPECT_FALSE(s.ChooseUMark(2, s.runners() + 1, -2));
  EXPECT_FALSE(s.ChooseUMark(9, 7, -2));
  EXPECT_EQ(counter.notices, 1);
}

TEST_F(OddsHorseListTest, AMarkSetSwitchedOffIsNotThePreferredSet) {
  OddsScreen& s = Open();
  FlagString& flags = Vlm().MainWindow.WindowFlag;
  flags.SetOn(78, true);  // mark set 4 in use
  s.UMarkNo = 4;
  auto items = s.BuildSelUMarkNo();
  EXPECT_TRUE(items[3].enabled);
  EXPECT_TRUE(items[3].checked);
  EXPECT_EQ(s.UMarkNo, 4);
  EXPECT_TRUE(items[3].caption.starts_with(SJ(u8"[馬印４ : ")));
  flags.SetOn(78, false);
  items = s.BuildSelUMarkNo();
  EXPECT_FALSE(items[3].enabled);
  EXPECT_EQ(s.UMarkNo, 1);
  EXPECT_TRUE(items[0].checked);
  EXPECT_FALSE(items[3].checked);
  s.SelectUMarkNo(2);
  EXPECT_EQ(s.UMarkNo, 2);
}

// Sorting by an item some horses have no value for puts those last, in win
// odds order.
TEST_F(OddsHorseListTest, HorsesWithoutTheSortValueComeLast) {
  OddsScreen& s = Open();
  TOddsData& o = *s.Odds;
  o.RunnerCount = 5;
  s.UmaList.resize(5);
  o.TanOdds = {0, 80, 25, 40, 0, 60};
  o.TanNinki = {0, 0, 2, 1, 0, 0};  // horses 1, 4, 5 without popularity
  s.SortHorses(23, 0);
  const uint8_t byNinki[5] = {3, 2, 5, 1, 4};  // 4 has no odds: last
  for (size_t i = 0; i < 5; ++i) EXPECT_EQ(s.SortedHorses[0][i], byNinki[i]) << i;
  EXPECT_EQ(s.SortModes[0], 23);
  s.ShareSums = OddsShareSums{};
  s.ShareSums.UmatanSecond[4] = 0.3;
  s.ShareSums.UmatanSecond[1] = 0.1;
  s.SortHorses(12, 1);  // exacta second share, larger first
  const uint8_t byShare[5] = {4, 1, 2, 3, 5};
  for (size_t i = 0; i < 5; ++i) EXPECT_EQ(s.SortedHorses[1][i], byShare[i]) << i;
}

// The favourite's partners: unpriced quinella partners last in number
// order, unpriced exacta partners left out; the names without blanks.
TEST_F(OddsHorseListTest, PartnersOfTheFavouriteAndTheNameList) {
  OddsScreen& s = Open();
  TOddsData& o = *s.Odds;
  const int n = s.runners();
  ASSERT_GT(n, 8);
  const int f = s.NinkiOrder[1];
  ASSERT_GE(f, 1);
  for (int i = 1; i <= n; ++i) {
    if (i == f) continue;
    o.UmarenOdds[static_cast<size_t>(UmarenPairIndex(f, i))] = 0;
    o.UmatanOdds[static_cast<size_t>(UmatanPairIndex(f, i))] = 0;
  }
  const int a = f == n ? 1 : n, b = f == 2 ? 3 : 2;
  o.UmarenOdds[static_cast<size_t>(UmarenPairIndex(f, a))] = 50;
  o.UmarenOdds[static_cast<size_t>(UmarenPairIndex(f, b))] = 30;
  o.UmatanOdds[static_cast<size_t>(UmatanPairIndex(f, a))] = 80;
  o.UmatanOdds[static_cast<size_t>(UmatanPairIndex(a, f))] = 20;  // the other way round: not a partner
  s.BuildUmarenPartners();
  s.BuildUmatanPartners();
  std::vector<int> expected = {f, b, a};
  for (int i = 1; i <= n; ++i) {
    if (i != f && i != a && i != b) expected.push_back(i);
  }
  for (size_t slot = 1; slot <= static_cast<size_t>(n); ++slot) EXPECT_EQ(s.UmarenPartners[slot], expected[slot - 1]) << slot;
  EXPECT_EQ(s.UmatanPartners[1], f);
  EXPECT_EQ(s.UmatanPartners[2], a);
  EXPECT_EQ(s.UmatanPartners[3], 0);
  // No favourite: both stay empty.
  s.NinkiOrder.fill(0);
  s.BuildUmarenPartners();
  s.BuildUmatanPartners();
  EXPECT_EQ(s.UmarenPartners[1], 0);
  EXPECT_EQ(s.UmatanPartners[1], 0);
  s.UmaList[0].Bamei = SJ(u8"アル　ファ ワン");
  s.BuildNameList();
  ASSERT_EQ(s.NameList.size(), s.UmaList.size());
  EXPECT_EQ(s.NameList[0], SJ(u8"アルファワン"));
}

// Real-time odds records of race 1 of the first day (a race without votes)
// stored where a real-time fetch puts them, its card opened. Horses 1-6
// have win odds 2.0 5.0 3.0 9.0 3.0 5.0, ranked by the source 1 4 2 6 3 5
// (ties broken); the others come above them in number order.
class StoredOddsTest : public test::OddsSeasonTest {
 protected:
  void SetUp() override {
    test::OddsSeasonTest::SetUp();
    const int index = menu_.IndexOfRace(1);
    ASSERT_GE(index, 0);
    raceId_ = menu_.menu.Day.RaceRows[static_cast<size_t>(index)].RaceId();
    OpenCardOfRace(1);
    n_ = card_.runnerCount;
    ASSERT_GE(n_, 6);
    ASSERT_LE(n_, 18);
    devtools::JvRecordBuilder o1 = Head("O1");
    o1.Set("TansyoFlag", 7).Set("FukusyoFlag", 7).Set("WakurenFlag", 0).Set("FukuChakuBaraiKey", 3);
    const int tan[6] = {20, 50, 30, 90, 30, 50};
    const int brought[6] = {1, 4, 2, 6, 3, 5};
    for (int h = 1; h <= n_; ++h) {
      o1.SetAt("OddsTansyoUmaban", h - 1, h);
      o1.SetAt("OddsTansyoOdds", h - 1, h <= 6 ? tan[h - 1] : 100 + 10 * h);
      o1.SetAt("OddsTansyoNinki", h - 1, h <= 6 ? brought[h - 1] : h);
      o1.SetAt("OddsFukusyoUmaban", h - 1, h).SetAt("OddsFukusyoOddsLow", h - 1, 11);
      o1.SetAt("OddsFukusyoOddsHigh", h - 1, 20);
    }
    Save(o1, 1);
  }
  devtools::JvRecordBuilder Head(const char* kind) const {
    devtools::JvRecordBuilder b(kind);
    b.Header('1', raceId_.substr(0, 8)).SetRaceId(raceId_).Set("HappyoTime", raceId_.substr(4, 4) + "0930");
    b.Set("TorokuTosu", n_).Set("SyussoTosu", n_);
    return b;
  }
  void Save(devtools::JvRecordBuilder& b, int kind) const {
    ASSERT_TRUE(b.ok()) << b.error();
    std::string record = b.record();
    record.resize(record.size() - 2);
    ASSERT_TRUE(SaveStringsToFile({record}, RtOddsFilePath(raceId_, kind)));
  }
  OddsScreen& Open() {
    OpenOddsOfCard(card_, 0, 0, w_.screen);
    EXPECT_NE(w_.screen.Odds, nullptr);
    return w_.screen;
  }
  std::string raceId_;
  int n_ = 0;
  test::RecordingOddsView w_;
};

// The window ranks the win odds anew, equal odds sharing a rank, so no
// horse holds a rank that a tie skips.
TEST_F(StoredOddsTest, EqualWinOddsShareTheirPopularity) {
  OddsScreen& s = Open();
  ASSERT_EQ(s.Odds->TanOdds[4], 90);
  const uint8_t ranks[6] = {1, 4, 2, 6, 2, 4};
  for (int h = 1; h <= 6; ++h) EXPECT_EQ(s.Odds->TanNinki[h], ranks[h - 1]) << "horse " << h;
  EXPECT_EQ(s.Odds->TanNinki[7], 7);
  EXPECT_EQ(HorseAtWinRank(*s.Odds, 2), 3);
  EXPECT_EQ(HorseAtWinRank(*s.Odds, 3), 0);
  EXPECT_EQ(HorseAtWinRank(*s.Odds, 5), 0);
  const uint8_t order[7] = {0, 1, 3, 5, 2, 6, 4};
  for (size_t slot = 1; slot <= 6; ++slot) EXPECT_EQ(s.NinkiOrder[slot], order[slot]) << slot;
}

// Race 1 has no name: the caption carries none of its padding.
TEST_F(StoredOddsTest, ACaptionWithoutARaceName) {
  ASSERT_EQ(TrimBlanks(card_.header.raceName), "");
  OddsScreen& s = Open();
  const std::string start = card_.header.startTime;
  ASSERT_EQ(start.size(), 5u) << start;  // "hh:mm"
  EXPECT_EQ(s.caption(), SJ(u8"オッズ ") + PlaceName(card_.header.place) + " 1R " + SJ(u8"  [発走 ") + start + "]");
}

// The wide list names its pairs as the quinella list does, and the
// quinella CSV trims the wide range as a whole before splitting it.
TEST_F(StoredOddsTest, WidePairsAndTheQuinellaCsvWideFields) {
  devtools::JvRecordBuilder o2 = Head("O2");
  o2.Set("UmarenFlag", 7).SetAt("OddsUmarenKumi", 0, 103).SetAt("OddsUmarenOdds", 0, 50);
  Save(o2, 2);
  devtools::JvRecordBuilder o3 = Head("O3");
  o3.Set("WideFlag", 7).SetAt("OddsWideKumi", 0, 103).SetAt("OddsWideOddsLow", 0, 15);
  o3.SetAt("OddsWideOddsHigh", 0, 104);
  Save(o3, 3);
  OddsScreen& s = Open();
  s.CurrentView = 9;
  EXPECT_EQ(OddsCellPainter(s).Cell(1, 1).text, "01-03");
  s.CurrentView = 8;
  EXPECT_EQ(OddsCellPainter(s).Cell(1, 1).text, "01-03");

  Vlm().OddsFile.OddsFileFlag.SetOn(odds_out_flag::kCsvForExcel, false);
  const std::filesystem::path path = env_.dir() / "umaren.csv";
  OutputTextFile file;
  ASSERT_TRUE(OpenOutputTextFile(PathToSjis(path), &file, 1));
  ASSERT_TRUE(WriteOddsOutput(s, kOutUmarenCsv, file));
  ASSERT_TRUE(file.Close());
  // "  1.5～ 10.4" trimmed: "1.5" and " 10.4".
  const std::string text = test::ReadAll(path);
  EXPECT_NE(text.find("\r\n1,1,3,"), std::string::npos) << text;
  EXPECT_NE(text.find(",1.5, 10.4,"), std::string::npos) << text;
}

TEST_F(OddsHorseListTest, ExactaListOfEighteenWithTwoHorsesOut) {
  TOddsData o;
  o.RunnerCount = 18;
  o.OddsFlags = kOddsUmatan;
  o.Excluded[3] = o.Excluded[9] = 1;
  o.UmatanOdds[static_cast<size_t>(UmatanPairIndex(5, 1))] = 77;
  o.UmatanOdds[static_cast<size_t>(UmatanPairIndex(3, 1))] = 10;  // horse 3 is out
  OddsComboLists lists;
  BuildComboLists(o, 0, lists);
  ASSERT_EQ(lists[kComboUmatan].size(), 240u);  // 16 x 15
  EXPECT_EQ(lists[kComboUmatan][0], "       7.7 5 1");
  EXPECT_EQ(lists[kComboUmatan][1], "99999999.9 1 2");
  EXPECT_EQ(lists[kComboUmatan].back(), "99999999.91817");
}

// The trifecta list of one horse by the place buttons: "全着" every order
// holding the horse, "１着".."３着" only those with it in that place.
TEST_F(OddsHorseListTest, TrifectaListOfOneHorseByItsPlace) {
  const TOddsData o = test::ThreeRunnerRace();
  const struct {
    int place;
    std::vector<std::string> keys;
  } cases[] = {
      {0, {"       5.0 1 2 3", "       8.0 2 1 3", "      10.0 1 3 2", "      20.0 2 3 1", "      25.0 3 1 2", "      50.0 3 2 1"}},
      {1, {"       8.0 2 1 3", "      20.0 2 3 1"}},
      {2, {"       5.0 1 2 3", "      50.0 3 2 1"}},
      {3, {"      10.0 1 3 2", "      25.0 3 1 2"}},
  };
  for (const auto& c : cases) {
    OddsComboLists lists;
    BuildComboLists(o, 2, lists, c.place);
    EXPECT_EQ(lists[kComboSanrentanAxis], c.keys) << c.place;
  }
}

}  // namespace
}  // namespace zelq
