// The standard-time guide of the index tabs: its message by the guide state
// and the date of the standard-time file, and the download button's
// question.
#include "screens/racecard/card_vlx_guide.h"

#include <gtest/gtest.h>

#include "app/screen_registry.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "screens/racecard/race_card.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

using CardVlxGuideTest = test::VlmTest;

// The race is on 240601. With a file date set, the date decides between the two later messages:
// 240520, twelve days before the race, counts as old, while 240521, eleven days before, gives the
// message about missing data. Without a date the state decides: 5 asks for the download, 3 calls
// the file old. State 0 shows nothing.
TEST_F(CardVlxGuideTest, TheMessageFollowsTheStateAndTheFileDate) {
  RaceCard card;
  card.header.year = "24";
  card.header.month = "06";
  card.header.dayOfMonth = "01";
  const std::string needed = SJ(u8" 【注意】VLXの指数を表示させるためには、基準タイムファイルをダウンロードする必要があります.");
  const std::string old = SJ(u8"　基準タイムファイルが古いため、VLXの指数が正常に算出できていない可能性があります.");
  const std::string missing = SJ(u8"　基準タイムデータが不足しているため、VLXの指数が正常に算出できていない可能性があります.");
  const struct {
    int state;
    const char* stx;
    const std::string* message;  // nullptr: none
  } cases[] = {
      {0, "", nullptr},          {5, "", &needed},         {3, "", &old},
      {5, "240520", &old},       {1, "240521", &missing},  {5, "240531", &missing},
      {3, "240610", &missing},  // a file newer than the race
  };
  for (const auto& c : cases) {
    card.indexes.guideState = c.state;
    Shared().STXDate = c.stx;
    EXPECT_EQ(VlxGuideMessage(card), c.message ? *c.message : std::string()) << c.state << " " << c.stx;
  }
}

TEST_F(CardVlxGuideTest, TheDownloadAsksUnlessEveryStandardTimeIsMissing) {
  RaceCard card;
  RecordingMessenger& m = env_.messenger();
  const std::string question = SJ(u8"基準タイムファイルをダウンロードすると、現在の内容に上書きされますがよろしいですか？");
  // This text stands for the download having been requested, as the test registers no screen to
  // take it.
  const std::string notBuilt = ScreenRegistry::NotBuiltText(u8"基準タイムファイルのダウンロード");

  card.indexes.guideState = 5;
  EXPECT_TRUE(DownloadStandardTimeFile(card));
  ASSERT_EQ(m.texts().size(), 1u);
  EXPECT_EQ(m.texts().back(), notBuilt);

  card.indexes.guideState = 3;
  // Answers are scripted before the call that asks. After a no, the question is the one new text,
  // so the running count goes from 1 to 2.
  m.Script(Answer::kNo);
  EXPECT_FALSE(DownloadStandardTimeFile(card));
  ASSERT_EQ(m.texts().size(), 2u);
  EXPECT_EQ(m.texts().back(), question);

  m.Script(Answer::kYes);
  EXPECT_TRUE(DownloadStandardTimeFile(card));
  // A yes adds two texts, the question and then the request's message, which makes 4.
  ASSERT_EQ(m.texts().size(), 4u);
  EXPECT_EQ(m.texts()[2], question);
  EXPECT_EQ(m.texts()[3], notBuilt);
}

}  // namespace
}  // namespace zelq
