// The horse group of list mode 3: entries of the horse search's rows and
// of the horse store, same-horse numbering, the owner sub-text, captions by
// group kind, the races collected, the stop, and the run taking only the
// group's runners (once per owner with the several-owner option).
#include "screens/racelist/dlog_horse_group.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "../results/race/results_fixture.h"
#include "app/tvlm.h"
#include "foundation/cp932.h"
#include "foundation/sjis_literal.h"
#include "screens/racelist/dlog_group_openers.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

using devtools::JvRecordBuilder;

// Records what the opener asks of the window; stops at poll `stopAt`.
struct GroupHost : GroupOpenHost {
  int captions = 0, polls = 0, stopAt = -1;
  bool waiting = false, waited = false;
  std::vector<std::string> panels;
  void GroupCaptionSet() override { ++captions; }
  void ShowMainPanel(std::string_view text) override { panels.emplace_back(text); }
  void StartWait() override { waiting = waited = true; }
  bool PollWait(std::string_view) override { return ++polls == stopAt; }
  void EndWait() override { waiting = false; }
};

class HorseGroupTest : public test::VlmTest {
 protected:
  void SetUp() override { std::filesystem::create_directories(SjisToPath(Vlm().VelmorDir)); }

  // A horse record of pedigree number 20211000nn (key "211000nn").
  static void StoreHorse(int n, const std::string& owner, std::vector<int> placings = {0, 0, 0, 0, 0, 0}) {
    JvRecordBuilder um("UM");
    um.Header('1', "20240415").Set("KettoNum", 2021100000LL + n).Set("DelKubun", 0).Set("RegDate", "20230601");
    um.Set("BirthDate", "20210412").Set("Bamei", SJ(u8"ゼルク")).Set("SexCD", 1).Set("KeiroCD", 3);
    um.Set("BanusiCode", 654300 + n).Set("BanusiName", owner);
    um.Set("BreederCode", 123400 + n).Set("BreederName", SJ(u8"ゼルク　牧場"));
    um.Set("SanchiName", SJ(u8"日高町"));
    um.SetAt("Ketto3Bamei", 0, SJ(u8"父馬")).SetAt("Ketto3Bamei", 1, SJ(u8"母馬")).SetAt("Ketto3Bamei", 4,
                                                                                        SJ(u8"母父馬"));
    for (size_t i = 0; i < placings.size(); ++i) um.SetAt("ChakuSogo", static_cast<int>(i), placings[i]);
    ASSERT_TRUE(Vlm().StoreUmaRecord(test::Body(um)));
  }
  // A run of horse n as number 1 of the race `raceId` (any racecourse) in
  // its history.
  static void StoreRun(int n, const std::string& raceId) {
    TVLM& v = Vlm();
    const std::string key = Key(n), id = raceId + "01";
    std::vector<std::string> ids;
    const int block = v.LoadUmaRaceIndex(key, ids);
    if (block < 0) {
      ASSERT_TRUE(v.CreateUmaRaceIndex(key, id)) << id;
    } else {
      ids.push_back(id);
      ASSERT_TRUE(v.RewriteUmaRaceIndex(key, block, ids)) << id;
    }
  }
  // A sale of horse n for 50,000,000 yen at "サマーセール".
  static void StoreSale(int n) {
    JvRecordBuilder hs("HS");
    hs.Header('1', "20220801").Set("KettoNum", 2021100000LL + n).Set("BirthYear", 2021).Set("SaleCode", "000001");
    hs.Set("SaleHostName", SJ(u8"日高")).Set("SaleName", SJ(u8"サマーセール")).Set("FromDate", "20220801");
    hs.Set("ToDate", "20220805").Set("Barei", 1).Set("Price", 50000000);
    ASSERT_TRUE(Vlm().EntJvHS(test::Body(hs)));
  }
  static void StoreRace(const std::string& id, int runners) {
    TVLM& v = Vlm();
    JvRecordBuilder ra = test::ResultRa(id, '7', runners);
    ASSERT_EQ(v.EntJvRA(test::Body(ra)), 1) << id;
    for (int h = 1; h <= runners; ++h) {
      JvRecordBuilder se = test::ResultSe(id, '7', h);
      ASSERT_TRUE(v.EntJvSE(test::Body(se))) << id;
    }
    JvRecordBuilder hr = test::ResultHr(id, '2');
    ASSERT_TRUE(v.EntJvHR(test::Body(hr), false)) << id;
  }
  static TXuma Row(int n, const std::string& owner) {
    TXuma r;
    r.UXCode = "211000" + std::string(n < 10 ? "0" : "") + std::to_string(n);
    r.OwnerName = owner;
    r.UXKeiro = 4;
    r.Dosu[0] = {1, 2, 3, 4};
    return r;
  }
  static std::string Key(int n) { return Row(n, "").UXCode.str(); }
  static RaceSearch NewSearch() {
    RaceSearch s(std::make_shared<NoSearchLookups>());
    s.Create();
    return s;
  }
};

TEST_F(HorseGroupTest, AHorseListedOncePerOwnerIsNumberedAndGivesEachOwner) {
  for (const bool multi : {true, false}) {
    SCOPED_TRACE(multi);
    Vlm().MainWindow.WindowFlag.SetOn(kMainFlagMultiOwner, multi);
    RaceSearch s = NewSearch();
    std::vector<TXuma> rows = {Row(2, "A"), Row(1, "X"), Row(2, "B"), Row(2, "C")};
    OpenSumaGroup(s, rows);
    EXPECT_EQ(s.ListMode, 3);
    EXPECT_TRUE(s.GroupLoaded);
    EXPECT_EQ(s.CaptionText, SJ(u8"馬グループ戦歴(4頭)") + (multi ? SJ(u8"(複数馬主有効)") : std::string()));
    ASSERT_EQ(s.UmaGroup.size(), 4u);
    const std::vector<std::pair<std::string, int>> sorted = {{"X", 0}, {"A", 0}, {"B", 1}, {"C", 2}};
    for (size_t i = 0; i < sorted.size(); ++i) {
      EXPECT_EQ(s.UmaGroup[i].OwnerName, sorted[i].first) << i;
      EXPECT_EQ(s.UmaGroup[i].SameHorseNo, sorted[i].second) << i;
    }
    // Offset 1: the second entry of the horse with the option, else the entry itself.
    for (int i = 1; i <= 3; ++i) {
      EXPECT_EQ(s.GroupRowSubText(i, 1), multi ? "B" : sorted[static_cast<size_t>(i)].first) << i;
    }
    EXPECT_EQ(s.GroupRowSubText(0, 0), "X");
    EXPECT_EQ(s.GroupRowSubText(4, 0), "");
    EXPECT_EQ(s.GroupCopiesOf(Key(2)), multi ? 2 : 0);
    EXPECT_EQ(s.GroupCopiesOf(Key(1)), 0);
    EXPECT_EQ(s.GroupCopiesOf(Key(3)), -1);
    // The colour comes only with the other list openers; the counts always.
    EXPECT_EQ(s.UmaGroup[0].Entry.UXKeiro, 0);
    EXPECT_EQ(s.UmaGroup[0].Dosu, (std::array<uint16_t, 4>{1, 2, 3, 4}));
    EXPECT_EQ(s.UmaGroup[0].Entry.UXPtr, -1);
    s.ClearUmaGroup();
    EXPECT_TRUE(s.UmaGroup.empty());
    EXPECT_FALSE(s.GroupLoaded);
  }
}

TEST_F(HorseGroupTest, TheListOpenersCollectCentralOrOtherRuns) {
  StoreRun(1, "2024010605010101");  // 東京
  StoreRun(1, "2024011330010101");  // a local racecourse
  StoreRun(1, "20240120A4010001");  // overseas (no day of the meeting)
  StoreRun(2, "2024012710010101");  // 小倉
  StoreSale(1);
  const std::vector<TXuma> listed = {Row(1, "A"), Row(2, "B"), Row(3, "C")};  // horse 3 never ran
  const std::string k1 = Key(1), k2 = Key(2);
  struct Case {
    const char* what;
    int opener;  // 0 OpenHorseList, 1 by kind, 2 by kind with local runs only
    int rangeKind;
    std::vector<std::string> ids;
  };
  const std::vector<Case> cases = {
      {"central race keys", 0, 6, {"0524110101", "1024110101"}},
      {"every run with its horse", 1, 8,
       {"2024010605010101" "01" + k1, "2024011330010101" "01" + k1, "20240120A4010001" "01" + k1,
        "2024012710010101" "01" + k2}},
      {"local and overseas runs only", 2, 8, {"2024011330010101" "01" + k1, "20240120A4010001" "01" + k1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RaceSearch s = NewSearch();
    std::vector<TXuma> rows = listed;
    if (c.opener == 0) {
      OpenHorseList(s, rows);
    } else {
      OpenSumaGroupByKind(s, rows, c.opener == 2);
    }
    std::vector<std::string> ids = s.RaceIdList;
    std::sort(ids.begin(), ids.end());
    std::vector<std::string> want = c.ids;
    std::sort(want.begin(), want.end());
    EXPECT_EQ(ids, want);
    EXPECT_EQ(s.RangeKind, c.rangeKind);
    EXPECT_TRUE(s.RangeFixed);
    EXPECT_EQ(s.CaptionText, SJ(u8"馬グループ戦歴(3頭)"));
    ASSERT_EQ(s.UmaGroup.size(), 3u);
    EXPECT_EQ(s.UmaGroup[0].Entry.UXKeiro, 4);
    EXPECT_FALSE(env_.progress().shown());
    // The sale of a row not known yet ("-") is looked up by OpenHorseList only.
    EXPECT_EQ(s.UmaGroup[0].SalePrice, c.opener == 0 ? 5000 : 0);
    EXPECT_EQ(s.UmaGroup[0].SaleText.starts_with(SJ(u8"サマーセール")), c.opener == 0) << s.UmaGroup[0].SaleText;
    EXPECT_EQ(s.UmaGroup[1].SalePrice, 0);
    // ... and kept in the row.
    EXPECT_EQ(rows[0].SaleText == "-", c.opener != 0);
  }
}

TEST_F(HorseGroupTest, TheKindNamesTheCaptionTitleAndPanel) {
  for (int n = 1; n <= 3; ++n) StoreHorse(n, SJ(u8"馬主") + std::to_string(n));
  const std::string three = Key(3) + Key(1) + Key(2);
  std::string sixteen;
  for (int n = 1; n <= 16; ++n) sixteen += Key(n);
  struct Case {
    std::string keys;
    int kind;
    std::string caption, title, panel;
    size_t entries;
  };
  const std::string name = SJ(u8"ゼルク");
  const std::vector<Case> cases = {
      {three, 8, SJ(u8"兄弟馬戦歴(3頭)"), SJ(u8"兄弟馬：ゼルク"), SJ(u8"ゼルクの兄弟馬 馬データ読込み中 (3頭)"), 3},
      {sixteen, 10, SJ(u8"出走馬の成績戦歴(16頭)"), SJ(u8"出走馬の成績：ゼルク"),
       SJ(u8"ゼルクの出走馬 馬データ読込み中 (16頭)"), 3},
      // 17 characters: two horses, the rest ignored.
      {three.substr(0, 17), 0, SJ(u8"種牡馬戦歴(2頭)"), SJ(u8"種牡馬：ゼルク"), SJ(u8"ゼルクの産駒 馬データ読込み中 (2頭)"), 2},
      {Key(1), 99, SJ(u8"戦歴(1頭)"), name, SJ(u8"ゼルクの 馬データ読込み中 (1頭)"), 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption);
    RaceSearch s = NewSearch();
    GroupHost host;
    ASSERT_TRUE(OpenHorseGroup(s, c.keys, name, c.kind, host));
    EXPECT_EQ(s.ListMode, 3);
    EXPECT_EQ(s.CaptionText, c.caption);
    EXPECT_EQ(s.GroupTitle, c.title);
    EXPECT_EQ(host.captions, 1);
    EXPECT_EQ(host.panels, (std::vector<std::string>{c.panel, SJ(u8"データがありません")}));
    EXPECT_TRUE(host.waited);
    EXPECT_FALSE(host.waiting);
    // Unknown keys are passed over without a word; the group is sorted.
    EXPECT_EQ(s.UmaGroup.size(), c.entries);
    for (size_t i = 1; i < s.UmaGroup.size(); ++i) EXPECT_LT(s.UmaGroup[i - 1].Key(), s.UmaGroup[i].Key());
    EXPECT_EQ(s.RangeKind, 6);
    EXPECT_TRUE(s.RangeFixed);
    EXPECT_TRUE(env_.messenger().texts().empty());
  }
  // Seven characters: no horse.
  RaceSearch s = NewSearch();
  GroupHost host;
  EXPECT_FALSE(OpenHorseGroup(s, Key(1).substr(0, 7), name, 8, host));
  EXPECT_EQ(env_.messenger().texts(), (std::vector<std::string>{SJ(u8"馬が１頭も指定されていません")}));
  EXPECT_EQ(host.captions, 0);
  EXPECT_FALSE(host.waited);
}

TEST_F(HorseGroupTest, AnEntryTakesTheHorseRecordsFieldsAndSale) {
  StoreHorse(1, SJ(u8"ゼルク　商事"), {3, 2, 1, 200, 100, 50});
  StoreSale(1);
  RaceSearch s = NewSearch();
  GroupHost host;
  ASSERT_TRUE(OpenHorseGroup(s, Key(1), "", 8, host));
  ASSERT_EQ(s.UmaGroup.size(), 1u);
  const TUList& e = s.UmaGroup[0];
  EXPECT_EQ(e.Key(), Key(1));
  EXPECT_TRUE(e.Entry.UXName.view().starts_with(SJ(u8"ゼルク")));
  // Names lose their blanks.
  EXPECT_EQ(e.BreederName, SJ(u8"ゼルク牧場"));
  EXPECT_EQ(e.OwnerName, SJ(u8"ゼルク商事"));
  EXPECT_EQ(e.Entry.UXOwnrCode, 654301);
  EXPECT_EQ(e.Entry.UXBrdrCode, 123401);
  EXPECT_EQ(e.Birthplace, SJ(u8"日高町"));
  EXPECT_EQ(e.SireName, SJ(u8"父馬"));
  EXPECT_EQ(e.DamName, SJ(u8"母馬"));
  EXPECT_EQ(e.DamSireName, SJ(u8"母父馬"));
  // The fourth count sums 4th, 5th and out, past a byte.
  EXPECT_EQ(e.Dosu, (std::array<uint16_t, 4>{3, 2, 1, 350}));
  EXPECT_EQ(e.SalePrice, 5000);
  EXPECT_EQ(e.SaleText.rfind(SJ(u8"サマーセール"), 0), 0u) << e.SaleText;
  EXPECT_EQ(e.SameHorseNo, 0);
}

TEST_F(HorseGroupTest, AHorseWithoutARecordStillGivesItsRaces) {
  StoreHorse(1, "A");
  StoreHorse(2, "B");
  StoreRun(1, "2024010605010101");
  StoreRun(2, "2024012710010101");
  // Horse 2's record damaged on disk: the store says so, the group has no
  // entry for it, its race is still read.
  std::filesystem::path file;
  for (const auto& f : std::filesystem::recursive_directory_iterator(env_.dir().path())) {
    if (f.path().filename() == "UM20211.DAT") file = f.path();
  }
  ASSERT_FALSE(file.empty());
  {
    std::fstream io(file, std::ios::in | std::ios::out | std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(io)), std::istreambuf_iterator<char>());
    const size_t at = bytes.find("UM1202404152021100002");  // kind, data kind, make date, number
    ASSERT_NE(at, std::string::npos);
    io.seekp(static_cast<std::streamoff>(at));
    io.write("XX", 2);
  }
  RaceSearch s = NewSearch();
  GroupHost host;
  ASSERT_TRUE(OpenHorseGroup(s, Key(1) + Key(2) + "99999999", "", 10, host));
  ASSERT_EQ(s.UmaGroup.size(), 1u);
  EXPECT_EQ(s.UmaGroup[0].Key(), Key(1));
  EXPECT_EQ(s.RaceIdList, (std::vector<std::string>{"0524110101", "1024110101"}));
  EXPECT_EQ(env_.messenger().texts().size(), 1u);  // the store's word on the damaged record
}

TEST_F(HorseGroupTest, AStopEndsTheReadWithTheWaitClosedAndProgressEnded) {
  for (int n = 1; n <= 3; ++n) StoreHorse(n, "A");
  RaceSearch s = NewSearch();
  GroupHost host;
  host.stopAt = 2;
  EXPECT_FALSE(OpenHorseGroup(s, Key(1) + Key(2) + Key(3), "", 8, host));
  EXPECT_EQ(host.polls, 2);
  EXPECT_TRUE(host.waited);
  EXPECT_FALSE(host.waiting);
  EXPECT_FALSE(env_.progress().shown());
  EXPECT_EQ(host.panels.size(), 1u);  // no "データがありません"
}

TEST_F(HorseGroupTest, TheRunTakesTheGroupsRunnersOncePerOwner) {
  StoreRace("2024010605010101", 5);
  StoreRace("2024010705010201", 4);
  Vlm().LoadCalendar();
  for (const bool multi : {true, false}) {
    SCOPED_TRACE(multi);
    RaceSearch s = NewSearch();
    std::vector<TXuma> rows = {Row(2, "A"), Row(4, "X"), Row(2, "B")};
    Vlm().MainWindow.WindowFlag.SetOn(kMainFlagMultiOwner, multi);
    OpenSumaGroup(s, rows);
    // The horse search then reads the period back to 1980.
    s.RangeKind = 1;
    s.ReadFrom = "20240601";
    struct : SearchHost {
      bool PollWait(std::string_view) override { return false; }
      bool AskGoOn(std::string_view) override { return true; }
    } host;
    std::string message;
    ASSERT_TRUE(s.Continue(host, &message));
    std::vector<std::string> got;
    for (const OS_UD& r : s.Rows) got.push_back(RunRunnerKey(r) + ":" + std::to_string(r.OSRepeat));
    const std::vector<std::string> want =
        multi ? std::vector<std::string>{"0524120102:0", "0524120102:1", "0524120104:0", "0524110102:0",
                                         "0524110102:1", "0524110104:0"}
              : std::vector<std::string>{"0524120102:0", "0524120104:0", "0524110102:0", "0524110104:0"};
    EXPECT_EQ(got, want);
    // Clearing the rows keeps the group of the opener.
    s.ClearRows();
    EXPECT_EQ(s.UmaGroup.size(), 3u);
  }
}

}  // namespace
}  // namespace zelq
