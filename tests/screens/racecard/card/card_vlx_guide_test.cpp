// The standard-time guide of the index tabs: its message by the guide state
// and the date of the standard-time file, and the download button: the
// server's check, the question and the download.
#include "screens/racecard/card/card_vlx_guide.h"

#include <gtest/gtest.h>

#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "screens/racecard/card/card_race_card.h"
#include "support/recording_downloader.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

using CardVlxGuideTest = test::VlmTest;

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

// The five years the program keeps, empty: a whole standard-time file.
std::string StxImage() {
  std::string image(256 + 5 * 12288, '\0');
  const auto word = [&image](size_t at, int value) {
    image[at] = static_cast<char>(value & 0xFF);
    image[at + 1] = static_cast<char>(value >> 8);
  };
  word(0, 4649);
  for (size_t k = 0; k < 5; ++k) {
    word(2 + 2 * k, 2024 - static_cast<int>(k));
    word(256 + 12288 * k, 2024 - static_cast<int>(k));
  }
  return image;
}

TEST_F(CardVlxGuideTest, TheDownloadAsksUnlessEveryStandardTimeIsMissing) {
  RaceCard card;
  RecordingMessenger& m = env_.messenger();
  test::RecordingDownloader downloads;
  downloads.body = StxImage();
  const std::string question = SJ(u8"基準タイムファイルをダウンロードすると、現在の内容に上書きされますがよろしいですか？");
  const std::string done = SJ(u8"基準タイムファイルをダウンロードしました");

  // No server set: said at once, whatever the state; nothing asked or fetched.
  Shared().STXServer.clear();
  for (int state : {5, 3}) {
    card.indexes.guideState = state;
    const size_t before = m.texts().size();
    EXPECT_FALSE(DownloadStandardTimeFile(card));
    ASSERT_EQ(m.texts().size(), before + 1);
    EXPECT_EQ(m.texts().back(), SJ(u8"基準タイムファイルのダウンロード先のサーバーが設定されていません"));
  }
  EXPECT_TRUE(downloads.addresses.empty());

  Shared().STXServer = "http://127.0.0.1:1/stx/";
  card.indexes.guideState = 5;
  size_t before = m.texts().size();
  EXPECT_TRUE(DownloadStandardTimeFile(card));
  ASSERT_EQ(m.texts().size(), before + 1);
  EXPECT_EQ(m.texts().back(), done);
  ASSERT_EQ(downloads.addresses.size(), 1u);
  EXPECT_EQ(downloads.addresses[0], "http://127.0.0.1:1/stx/STX.DAT");

  card.indexes.guideState = 3;
  m.Script(Answer::kNo);
  before = m.texts().size();
  EXPECT_FALSE(DownloadStandardTimeFile(card));
  ASSERT_EQ(m.texts().size(), before + 1);
  EXPECT_EQ(m.texts().back(), question);
  EXPECT_EQ(downloads.addresses.size(), 1u);

  m.Script(Answer::kYes);
  EXPECT_TRUE(DownloadStandardTimeFile(card));
  ASSERT_EQ(m.texts().size(), before + 3);
  EXPECT_EQ(m.texts()[before + 1], question);
  EXPECT_EQ(m.texts()[before + 2], done);

  // A failed fetch and a server that is no web address keep the stored file.
  downloads.ok = false;
  card.indexes.guideState = 5;
  EXPECT_FALSE(DownloadStandardTimeFile(card));
  EXPECT_EQ(m.texts().back(), SJ(u8"ダウンロードできませんでした") + "\r\nhttp://127.0.0.1:1/stx/STX.DAT");
  Shared().STXServer = "file:///etc";
  EXPECT_FALSE(DownloadStandardTimeFile(card));
  EXPECT_EQ(m.texts().back(), SJ(u8"ダウンロードするファイルが正しくありません") + "\r\nfile:///etc/STX.DAT");
}

}  // namespace
}  // namespace zelq
