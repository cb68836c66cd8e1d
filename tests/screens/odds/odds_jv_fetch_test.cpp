// The odds window's real-time download over a scripted JV-Link: the kind
// each button fetches, the message of every failure and what is shown
// afterwards.
#include "screens/odds/odds_jv_fetch.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/tvlm.h"
#include "foundation/jv_error_text.h"
#include "foundation/sjis_literal.h"
#include "intake/jv_link.h"
#include "odds_cell_races.h"
#include "odds_fixture.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

// A JV-Link whose real-time opens answer `openCode` and hand out `records`;
// with `stopOnRead` the user presses the stop button at the first read.
class ScriptedJvLink final : public JvLink {
 public:
  int Init(std::string_view) override { return jv::kOk; }
  int Open(std::string_view, std::string_view, int, JvOpenCounts&) override { return jv::kNoData; }
  // The open is logged before the scripted code is returned, so a refused open still leaves its
  // "spec key" entry for the tests to compare. Rewinding here makes every successful open hand out
  // the same records from the start, which lets one script serve two series fetched in a row.
  int RtOpen(std::string_view spec, std::string_view key) override {
    opens.push_back(std::string(spec) + " " + std::string(key));
    next_ = 0;
    return openCode;
  }
  int Status() override { return 0; }
  int Gets(std::string& record, std::string& fileName) override {
    // The stop is raised before the record is handed out, so the caller receives valid data while
    // the stop is already pending.
    if (stopOnRead) Vlm().StopRequested = true;
    // Reads past the last record keep answering end of data until the next RtOpen rewinds.
    if (next_ >= records.size()) return jv::kEndOfData;
    record = records[next_++];
    fileName = "rt";
    return static_cast<int>(record.size());
  }
  void Skip() override {}
  void Cancel() override {}
  int Close() override { return jv::kOk; }
  int FileDelete(std::string_view) override { return jv::kOk; }
  int SetUIProperties() override { return jv::kOk; }
  std::string Version() const override { return "0490"; }
  std::string CurrentFileTimestamp() const override { return {}; }
  int FukuFile(std::string_view, const std::string&) override { return -1; }
  int CourseFile(std::string_view, std::string&, std::string&) override { return -1; }
  int MVCheck(std::string_view, std::string_view) override { return -1; }
  int MVPlay(std::string_view, std::string_view) override { return -1; }
  int MVOpen(std::string_view, std::string_view) override { return -1; }
  int MVRead(std::string&) override { return 0; }

  int openCode = jv::kOk;
  std::vector<std::string> records;
  bool stopOnRead = false;
  std::vector<std::string> opens;

 private:
  size_t next_ = 0;
};

// The window remembers when the time series came again.
class SeriesRecordingView : public test::RecordingOddsView {
 public:
  // The flag tells the two callers apart: FetchJvOdds passes false and UpdateJikeiData passes
  // true.
  void TimeSeriesFetched(bool showNewest) override { fetched.push_back(showNewest); }
  std::vector<bool> fetched;
};

// Each test drives the real fetch functions against the scripted link and observes three things:
// the link's open log, the messenger's texts, and the window's reload count and series notices.
// All of them accumulate within a test, so expectations are taken relative to an earlier reading
// or to the last entry.
class OddsJvFetchTest : public test::VlmTest {
 protected:
  OddsJvFetchTest() {
    Vlm().SetJvLink(link_);
    Vlm().JvLinkRecognised = true;
    test::ShowRaceOnScreen(w_.screen, test::ThreeRunnerRace(), test::kThreeRunnerRaceKey);
    // The same four digits stand after the year in raceId_, the key every open is expected to
    // carry.
    w_.screen.RaceMonthDay = "0106";
  }
  // Scripts the outcome `code` of the next fetches.
  void Script(int code) {
    // Everything a previous script changed is put back first, including the stop flag that Gets
    // raises, so one case cannot leak into the next. The open log is left alone. As the records
    // are cleared too, a test that wants its own must assign them after this call.
    link_->openCode = jv::kOk;
    link_->records.clear();
    link_->stopOnRead = false;
    Vlm().StopRequested = false;
    switch (code) {
      case -1: link_->openCode = jv::kNoData; break;
      case -2: link_->records = {"ZZ an unknown record\r\n"}; break;  // read, nothing stored
      case -3: link_->openCode = jv::kDownloadFailed; break;
      case -9:
        link_->records = {"ZZ an unknown record\r\n"};
        link_->stopOnRead = true;
        break;
      // Code 0 falls through to here: the open succeeds and the record list stays empty until the
      // test fills it.
      default: break;
    }
  }
  const std::vector<std::string>& texts() { return env_.messenger().texts(); }

  // The link is shared with the application state, so the tests can change the script and read the
  // log while the fetch code uses the same object.
  std::shared_ptr<ScriptedJvLink> link_ = std::make_shared<ScriptedJvLink>();
  SeriesRecordingView w_;
  const std::string raceId_ = "2024010605010111";
};

TEST_F(OddsJvFetchTest, EveryFailureShowsItsMessageAndTheOddsAreReloaded) {
  struct Case {
    int code;
    std::vector<std::string> shown;  // after what the fetch itself says
  };
  // Only the failed download shows two texts, the link's own error first and then the notice that
  // processing was stopped.
  const Case cases[] = {
      {-1, {SJ(u8"このレースのデータはまだ提供されていないため、取得できませんでした")}},
      {-2, {SJ(u8"新しいデータはありませんでした(取得済みのデータと同じです)")}},
      {-3, {JvErrorText(jv::kDownloadFailed), SJ(u8"データの取得ができないため、処理を中止しました")}},
      {-9, {SJ(u8"処理がキャンセルされました")}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    Script(c.code);
    const size_t before = texts().size();
    const int shownBefore = w_.screen.shownCount;
    EXPECT_EQ(FetchJvOdds(w_.screen, jv_rt::kUmaren), c.code);
    EXPECT_EQ(link_->opens.back(), "0B32 " + raceId_);
    // The messenger keeps the texts of earlier cases, so only the tail added since `before` is
    // compared.
    EXPECT_EQ(std::vector<std::string>(texts().begin() + static_cast<long>(before), texts().end()), c.shown);
    EXPECT_EQ(w_.screen.shownCount, shownBefore + 1);  // reloaded in every case
  }
  EXPECT_TRUE(w_.fetched.empty());
  EXPECT_EQ(JvFetchFailureText(0), "");
  // Different failure codes may share one text, while 0 has none.
  EXPECT_EQ(JvFetchFailureText(-502), JvFetchFailureText(-3));
}

TEST_F(OddsJvFetchTest, TheButtonFetchesTheSeriesOfATimeSeriesView) {
  // The same request is turned into another kind by the current view: view 22 opens "0B42",
  // whereas views 19 and 21 both open "0B41".
  const struct {
    int view, spec;
  } cases[] = {{1, 30}, {19, 41}, {21, 41}, {22, 42}};
  for (const auto& c : cases) {
    // No data is needed here, because the open is logged even when it is refused.
    Script(-1);
    w_.screen.CurrentView = c.view;
    FetchJvOdds(w_.screen, jv_rt::kAllOdds);
    EXPECT_EQ(link_->opens.back(), "0B" + std::to_string(c.spec) + " " + raceId_) << c.view;
  }
  // Only the general request follows the view; a specific kind is kept even in view 22.
  EXPECT_EQ(JvFetchKind(jv_rt::kSanrentan, 22), jv_rt::kSanrentan);

  // A series fetched: the snapshot menu is rebuilt.
  Script(0);
  link_->records = {"O1 a time-series record\r\n", "O2 a time-series record\r\n"};
  w_.screen.CurrentView = 22;
  FetchJvOdds(w_.screen, jv_rt::kAllOdds);
  EXPECT_EQ(w_.fetched, std::vector<bool>{false});
}

TEST_F(OddsJvFetchTest, AResultsWindowFetchesOnlyTheTimeSeries) {
  w_.screen.FromResults = 1;
  Script(-1);
  const int shown = w_.screen.shownCount;
  // The script would make an open answer -1, so the 0 shows that the call returned before reaching
  // the link.
  EXPECT_EQ(FetchJvOdds(w_.screen, jv_rt::kVotes), 0);
  EXPECT_TRUE(link_->opens.empty());
  EXPECT_EQ(w_.screen.shownCount, shown);
  FetchJvOdds(w_.screen, jv_rt::kSeriesUmaren);
  EXPECT_EQ(link_->opens.size(), 1u);
}

TEST_F(OddsJvFetchTest, UpdatingTheTimeSeriesStopsAtTheFirstFailure) {
  Script(-9);
  const size_t before = texts().size();
  const int shown = w_.screen.shownCount;
  EXPECT_EQ(UpdateJikeiData(w_.screen), -9);
  // A single open proves that the second series was not tried after the stop. The assertion also
  // guards the index on the next line.
  ASSERT_EQ(link_->opens.size(), 1u);
  EXPECT_EQ(link_->opens[0], "0B41 " + raceId_);
  ASSERT_EQ(texts().size(), before + 1);
  EXPECT_EQ(texts().back(), SJ(u8"処理がキャンセルされました"));
  EXPECT_EQ(w_.screen.shownCount, shown + 1);
  EXPECT_TRUE(w_.fetched.empty());

  // Both series come: the newest snapshot is shown, nothing reloaded.
  Script(0);
  link_->records = {"O1 a time-series record\r\n", "O2 a time-series record\r\n"};
  EXPECT_EQ(UpdateJikeiData(w_.screen), 1);
  // One open is left from the stopped run and two are new, so index 2 is the second series of this
  // run.
  EXPECT_EQ(link_->opens.size(), 3u);
  EXPECT_EQ(link_->opens[2], "0B42 " + raceId_);
  // Two series were fetched, yet the window is told once, after both.
  EXPECT_EQ(w_.fetched, std::vector<bool>{true});
  EXPECT_EQ(w_.screen.shownCount, shown + 1);
}

}  // namespace
}  // namespace zelq
