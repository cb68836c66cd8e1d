// The card's real-time fetch over a JV-Link that serves a local folder: the
// message of each failure, whether the odds are loaded again afterwards, the
// mining download and its kinds, and the going and weather panels.
#include "screens/racecard/card/card_realtime_fetch.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/tvlm.h"
#include "card_fixture.h"
#include "foundation/cp932.h"
#include "foundation/race_work_cells.h"
#include "foundation/sjis_literal.h"
#include "intake/local_jv_link.h"
#include "screens/racecard/card/card_going.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

constexpr const char* kFetchedRaceId = "2024060205030211";

class CardRealtimeFetchTest : public test::VlmTest {
 protected:
  CardRealtimeFetchTest() {
    std::filesystem::create_directories(SjisToPath(Shared().VelmorDir));  // the data folder
    root_ = env_.dir().path() / "JV";
    std::filesystem::create_directories(root_ / "realtime");
    Vlm().SetJvLink(std::make_shared<LocalJvLink>(Vlm().files(), root_));
    Vlm().JvLinkRecognised = true;
    std::vector<std::string> lines;
    for (int n = 1; n <= 2; ++n) lines.push_back(test::RunnerLineOf(test::CardSe(kFetchedRaceId, '2', n).record()));
    test::OpenCard(card_, day_, day_.Add(test::CardRa(kFetchedRaceId, '2', 2).record(), lines));
  }
  void PutJvFile(const std::string& name, const std::string& text) {
    const std::filesystem::path p = root_ / name;
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
  }
  // A body weight typed for horse 1 since the card was loaded: it shows
  // only once the card loads its odds again.
  void TypeWeightBehindTheCard() {
    ASSERT_TRUE(WriteRaceWorkCell(card_.raceKey, "0602", 1, "476", 1));
    card_.runners[0].OUBataiju = 0;
  }
  const std::vector<std::string>& texts() { return env_.messenger().texts(); }

  std::filesystem::path root_;
  test::FakeRaceDay day_;
  RaceCard card_;
};

TEST_F(CardRealtimeFetchTest, FailuresSayWhyAndOnlyNoDataKeepsTheOdds) {
  const struct {
    const char* what;
    const char* errors;  // errors.txt of the folder
    bool file;           // the race's all-odds file is there
    std::string last;    // the last message
    bool reloaded;
  } cases[] = {
      {"-1: nothing offered", "", false, SJ(u8"現在取得可能な当該速報データは提供されていません"), false},
      {"-3: the download failed", "rtopen -502\n", false,
       SJ(u8"データの取得ができないため、処理を中止しました"), true},
      {"-2: nothing new", "", true, "", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    PutJvFile("errors.txt", c.errors);
    if (c.file) PutJvFile(std::string("realtime/0B30/") + kFetchedRaceId + ".txt", "ZZ unknown\r\n");
    TypeWeightBehindTheCard();
    const size_t before = texts().size();
    DownloadCardRealtime(card_, 10);
    if (c.last.empty()) {
      EXPECT_EQ(texts().size(), before);
    } else {
      ASSERT_GT(texts().size(), before);
      EXPECT_EQ(texts().back(), c.last);
    }
    EXPECT_EQ(card_.runners[0].OUBataiju, c.reloaded ? 476 : 0);
  }
}

TEST_F(CardRealtimeFetchTest, OnlyANormalCardFetches) {
  PutJvFile("errors.txt", "rtopen -502\n");
  card_.kind = kCardVirtual;
  EXPECT_EQ(DownloadCardRealtime(card_, 10), 0);
  EXPECT_FALSE(FetchCardMeetingInfo(card_));
  EXPECT_TRUE(texts().empty());
}

TEST_F(CardRealtimeFetchTest, TheMiningDownloadShowsTheNewPredictionsAndTheirKind) {
  std::string dm = std::string("DM3") + "20240602" + kFetchedRaceId + "0000" + "01" + "13456" + "00000000";
  dm.resize(303, ' ');
  PutJvFile("realtime/0B13/20240602.txt", dm + "\r\n");
  EXPECT_EQ(MiningKindsText(card_), SJ(u8"現在、マイニングは取得されていません") + "\r\n" +
                                        SJ(u8"現在、対戦型マイニングは取得されていません"));

  // The match-type mining is not offered: the fetch stops before the values.
  DownloadCardRealtime(card_, 8);
  EXPECT_EQ(texts().back(), SJ(u8"現在取得可能な当該速報データは提供されていません"));
  EXPECT_TRUE(card_.miningKind.empty());

  PutJvFile("realtime/0B17/20240602.txt", "ZZ unknown\r\n");
  DownloadCardRealtime(card_, 8);
  EXPECT_EQ(card_.runners[0].OUMiningTime, 9456);
  EXPECT_EQ(card_.runners[0].OUMiningRank, 1);
  EXPECT_EQ(card_.miningKind.substr(0, 1), "3");
  EXPECT_EQ(MiningKindsText(card_),
            SJ(u8"現在取得されているマイニングは、[ レース直前値(馬体重発表時) ] のものです") + "\r\n" +
                SJ(u8"現在、対戦型マイニングは取得されていません"));
  EXPECT_EQ(card_.oddsHint, SJ(u8"|[単複オッズ] 無/手入力 / [マイニング] 3:レース直前値(馬体重発表時)"));
}

TEST_F(CardRealtimeFetchTest, MiningKindNames) {
  const struct {
    char kind;
    const char8_t* name;
  } cases[] = {{'1', u8"前日値(出馬表発表時)"}, {'2', u8"当日値(天候馬場発表時)"},
               {'3', u8"レース直前値(馬体重発表時)"}, {'4', u8"レース直前値(成績確定)"},
               {'7', u8"レース直前値(成績確定)"}, {'5', u8"データ区分不明"}, {' ', u8"データ区分不明"}};
  for (const auto& c : cases) EXPECT_EQ(MiningKindName(c.kind), detail::SjisFromU8(c.name)) << c.kind;
  card_.miningKind = "0";
  card_.tmMiningKind = "120240601";
  EXPECT_EQ(MiningKindsText(card_), SJ(u8"現在、マイニングは取得されていません") + "\r\n" +
                                        SJ(u8"現在取得されている対戦型マイニングは、[ 前日値(出馬表発表時) ] のものです"));
}

TEST_F(CardRealtimeFetchTest, GoingAndWeatherPanels) {
  const std::string at = "2024/06/02 09:10:00";
  const std::string tail = SJ(u8"]時点のものです．開催情報を取得するか、この欄をダブルクリックすると更新されます");
  // A provisional heavy going: blue on grey with the time stamp.
  CardGoingPanels p = GoingWeatherPanels(16 + 3, 16 + 4, at);
  EXPECT_TRUE(p.going.visible);
  EXPECT_EQ(p.going.caption, SJ(u8"重"));
  EXPECT_TRUE(p.going.blueText);
  EXPECT_TRUE(p.going.greyBack);
  EXPECT_EQ(p.going.hint, SJ(u8"この馬場状態は[") + at + tail);
  EXPECT_EQ(p.weather.caption, SJ(u8"小雨"));
  EXPECT_TRUE(p.weather.blueText);
  EXPECT_EQ(p.weather.hint, SJ(u8"この天候は[") + at + tail);
  // The final good going: black on white, "確定値"; no weather yet.
  p = GoingWeatherPanels(1, 0, at);
  EXPECT_EQ(p.going.caption, SJ(u8"良"));
  EXPECT_FALSE(p.going.blueText);
  EXPECT_FALSE(p.going.greyBack);
  EXPECT_EQ(p.going.hint, SJ(u8"確定値"));
  EXPECT_FALSE(p.weather.visible);
  // The first real-time step (16 + 0) is not grey yet; 稍重 and 晴 are black.
  p = GoingWeatherPanels(2, 16 + 1, at);
  EXPECT_FALSE(p.going.blueText);
  EXPECT_FALSE(p.weather.blueText);
  EXPECT_TRUE(p.weather.greyBack);

  // The card reads its row of the race-day menu at every load.
  day_.races[0].row.going = 4;
  day_.races[0].row.weather = 3;
  UpdateGoingWeather(card_);
  EXPECT_EQ(card_.going.going.caption, SJ(u8"不"));
  EXPECT_EQ(card_.going.weather.caption, SJ(u8" 雨 "));
  card_.kind = kCardVirtual;
  UpdateGoingWeather(card_);
  EXPECT_FALSE(card_.going.going.visible);
}

}  // namespace
}  // namespace zelq
