// Training videos of the card's runners: the runner's line of the race-day
// menu's list, the video played (the highest line of the horse), and the
// questions and messages when the list lacks the horse.
#include <gtest/gtest.h>

#include "app/tvlm.h"
#include "card_fixture.h"
#include "foundation/cp932.h"
#include "screens/racecard/card/card_race_card.h"
#include "screens/racecard/card/card_runner_item_cells.h"
#include "screens/racecard/card/card_runner_item_video.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

// A race-day menu with a training-video list that an update may fill.
class VideoDay : public test::FakeRaceDay {
 public:
  std::vector<std::string> lines, afterUpdate;
  int updates = 0;
  std::vector<std::string> ChokyoVideoLines() const override { return lines; }
  bool UpdateChokyoVideoLists() override {
    ++updates;
    lines = afterUpdate;
    return true;
  }
};

// A list line: ten characters, the horse key, then the rest of the entry.
std::string Line(const std::string& head, const std::string& key) { return head + key + "TAIL"; }

class RunnerItemVideoTest : public test::VlmTest {
 protected:
  void SetUp() override {
    card_.day = &day_;
    card_.header.year = "24";
    card_.runners.resize(2);
    card_.runnerCount = 2;
    card_.runners[0].OUIndex.UXCode = "20100001";
    card_.runners[0].OUIndex.UXName = Utf8ToSjis("ゼルクアロー");
    card_.runners[1].OUIndex.UXCode = "20100002";
  }
  VideoDay day_;
  RaceCard card_;
};

TEST_F(RunnerItemVideoTest, TheFirstLineOfTheHorseIsItsLine) {
  day_.lines = {Line("2024053001", "20100002"), Line("2024052501", "20100001"),
                Line("2024052801", "20100001"), "short"};
  EXPECT_EQ(FindChokyoVideoLine(card_, 1), Line("2024052501", "20100001"));
  EXPECT_EQ(FindChokyoVideoLine(card_, 2), Line("2024053001", "20100002"));
  EXPECT_EQ(FindChokyoVideoLine(card_, 3), "");
  card_.runners[1].OUIndex.UXCode = "        ";
  EXPECT_EQ(FindChokyoVideoLine(card_, 2), "");
  // The grid's glyph follows the list with the video setting on.
  Shared().Entd.WindowFlag.SetOn(9, true);
  RunnerItemCells cells;
  EXPECT_TRUE(cells.HasTrainingVideo(card_, 1));
  card_.kind = kCardVirtual;
  EXPECT_FALSE(cells.HasTrainingVideo(card_, 1));
}

TEST_F(RunnerItemVideoTest, AMissingHorseOffersTheUpdateAndSaysWhenStillMissing) {
  day_.lines = {Line("2024053001", "20100002")};
  env_.messenger().Script(Answer::kYes);
  EXPECT_FALSE(PlayRunnerChokyoVideo(card_, 1));
  EXPECT_EQ(day_.updates, 1);
  ASSERT_EQ(env_.messenger().texts().size(), 2u);
  EXPECT_EQ(SjisToUtf8(env_.messenger().texts()[0]),
            "開催日前３週間以内の調教映像リスト内にゼルクアローの調教映像が見つかりません．\r\n\r\n"
            "調教映像リストを更新しますか？");
  EXPECT_EQ(SjisToUtf8(env_.messenger().texts()[1]),
            "調教映像リストが取得できないか、あるいはこのレースの出走馬の調教映像はありません．");
}

TEST_F(RunnerItemVideoTest, AnEmptyListAsksToFetchAndNoStopsThere) {
  env_.messenger().Script(Answer::kNo);
  EXPECT_FALSE(PlayRunnerChokyoVideo(card_, 1));
  EXPECT_EQ(day_.updates, 0);
  ASSERT_EQ(env_.messenger().texts().size(), 1u);
  EXPECT_EQ(SjisToUtf8(env_.messenger().texts()[0]),
            "開催日前３週間以内の調教映像リストが取得されていません．\r\n\r\n調教映像リストを取得しますか？");
  card_.kind = kCardTokubetsu;
  EXPECT_FALSE(PlayRunnerChokyoVideo(card_, 1));
  EXPECT_EQ(env_.messenger().texts().size(), 1u);
}

}  // namespace
}  // namespace zelq
