// The race-day menu's real-time downloads through a fake real-time fetch:
// which kinds are fetched with which key, in which order and on which days,
// and what the menu says and does afterwards.

#include <gtest/gtest.h>

#include <map>

#include "app/tvlm.h"
#include "foundation/sjis_literal.h"
#include "intake/realtime_fetch.h"
#include "dden_race_day_fixture.h"
#include "screens/raceday/dden_race_day_menu.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

using test::FakeDdenView;

// Puts callbacks in place of the real-time fetch and the race selection dialog, clicks the menu's
// download commands and compares the logged fetches, the messages and the menu's state. The fetch
// callback logs the kind and key, runs during_, publishes counts_ and only then looks up the
// answer in results_, so a test can store records or change the answer from inside a running
// fetch. A kind without an entry in results_ answers 1. Open stores and opens the day and then
// empties the log, so a test sees just the fetches of its own clicks.
struct Fetch {
  int kind;
  std::string key;
  // Lets a test compare the whole log with a vector of expected fetches, by kind and key together.
  bool operator==(const Fetch&) const = default;
};

class RaceDayDownloadTest : public test::VlmTest {
 protected:
  RaceDayDownloadTest() {
    Vlm().RaceCardRoot = Vlm().History.AddRoot(SJ(u8"出馬表"), 3);
    Vlm().JvLinkRecognised = true;
    Vlm().RealtimeWindowRunner = [this](int kind, std::string_view key) {
      fetches_.push_back({kind, std::string(key)});
      if (during_) during_(kind);
      Vlm().LastRealtimeCounts = counts_;
      const auto it = results_.find(kind);
      return it != results_.end() ? it->second : 1;
    };
    SetRaceSelectionDialog([this](TSelRaceCond& copy, TDden&, int operation) {
      // Copied before choose_ alters the selection, so offered_ shows what the menu proposed and
      // not what the test picked.
      offered_ = copy;
      operation_ = operation;
      if (choose_) choose_(copy);
      return true;
    });
  }
  // Both callbacks capture this and are held outside the fixture, so they are removed before its
  // members go away.
  ~RaceDayDownloadTest() override {
    Vlm().RealtimeWindowRunner = nullptr;
    SetRaceSelectionDialog(nullptr);
  }
  // A menu on the card day of `date8` (today is 2024-06-01).
  std::unique_ptr<TDden> Open(const std::string& date8) {
    test::StoreCardDay(date8);
    auto d = std::make_unique<TDden>(view_);
    // EXPECT and not ASSERT, because ASSERT returns without a value and this function has to
    // return the menu.
    EXPECT_TRUE(d->OpenRaceDay(date8.substr(2)));
    d->JvDLNoMes = false;  // reports in message boxes unless a test says otherwise
    // Drops whatever opening the day may have fetched.
    fetches_.clear();
    return d;
  }
  const std::vector<std::string>& messages() { return env_.messenger().texts(); }
  std::string LastMessage() { return messages().empty() ? std::string() : messages().back(); }
  std::vector<int> Kinds() const {
    std::vector<int> k;
    for (const Fetch& f : fetches_) k.push_back(f.kind);
    return k;
  }

  FakeDdenView view_;
  std::vector<Fetch> fetches_;
  // Maps a fetch kind to its answer: a count of new items, 0, or one of the failure codes.
  std::map<int, int> results_;
  RealtimeCounts counts_;
  std::function<void(int)> during_;
  std::function<void(TSelRaceCond&)> choose_;
  TSelRaceCond offered_;
  int operation_ = 0;
};

constexpr const char* kFirstRace = "2024060205030101";  // 東京 1R of the card day

TEST_F(RaceDayDownloadTest, ByDateTheDaysFirstRaceIsTheKeyAndTheResultIsSaid) {
  struct Case {
    int tag, result;
    std::vector<int> kinds;
    std::u8string said;
  };
  const Case cases[] = {
      {1, kRealtimeNoData, {1}, u8"取得可能な成績データが見つかりませんでした"},
      {2, kRealtimeNoData, {2}, u8"取得可能な馬体重データが見つかりませんでした"},
      {8, kRealtimeNoData, {8}, u8"取得可能なマイニング/対戦型マイニングデータが見つかりませんでした"},
      {1, kRealtimeFailed, {1}, u8"サーバーに接続できないか、指定されたデータが見つかりませんでした"},
      {2, kRealtimeStopped, {2}, u8"サーバーに接続できないか、指定されたデータが見つかりませんでした"},
      {8, kRealtimeNothingStored, {8}, u8"サーバーに接続できないか、指定されたデータが見つかりませんでした"},
      {1, 0, {1}, u8"現在提供されているレースの成績データの取得は完了しています\r\n\r\n   全24レース中   [ 配当 : 3R  全成績 : 2R ]"},
      {2, 0, {2}, u8"現在提供されている馬体重データを取得または更新しました"},
      {2, 7, {2}, u8"7件の馬体重データを新たに取得または更新しました"},
      {8, 3, {8, 9}, u8"3件のマイニング/対戦型マイニングデータを新たに取得または更新しました"},
  };
  std::unique_ptr<TDden> d = Open("20240602");
  // These counts appear in the text for results with answer 0, as 3R and 2R. The other texts do
  // not use them.
  counts_ = {3, 2};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.tag << " " << c.result);
    fetches_.clear();
    // Replaces the whole map, so kind 9 has no entry and answers 1. In the last case the message
    // still says 3, the answer of kind 8 alone.
    results_ = {{c.tag, c.result}};
    d->mmDownloadJvRdClick(c.tag);
    EXPECT_EQ(Kinds(), c.kinds);
    // The key stays the day's first race for the follow-up fetch of kind 9 as well.
    for (const Fetch& f : fetches_) EXPECT_EQ(f.key, kFirstRace);
    EXPECT_EQ(LastMessage(), detail::SjisFromU8(c.said.c_str()));
  }
}

TEST_F(RaceDayDownloadTest, WithoutMessagesTheReportGoesToTheEventList) {
  std::unique_ptr<TDden> d = Open("20240602");
  d->JvDLNoMes = true;
  counts_ = {1, 4};
  results_ = {{1, 0}};
  const size_t said = messages().size();
  d->mmDownloadJvRdClick(1);
  EXPECT_EQ(messages().size(), said);
  ASSERT_FALSE(d->EventItems.empty());
  // The message box text becomes one line: the line breaks and the indent before 全24レース turn into
  // " / ", and the time and a heading are put in front.
  EXPECT_EQ(d->EventItems.back().text,
            SJ(u8"10:00 【JV一括取】現在提供されているレースの成績データの取得は完了しています / "
               u8"全24レース中   [ 配当 : 1R  全成績 : 4R ]"));
}

TEST_F(RaceDayDownloadTest, NewResultsReloadTheDayUnlessACardIsOpen) {
  std::unique_ptr<TDden> d = Open("20240602");
  results_ = {{1, 5}};
  const int loads = view_.loads;
  d->mmDownloadJvRdClick(1);
  EXPECT_EQ(view_.loads, loads + 1);

  // The least a window needs to hang in the history below the menu, where it stands for an open
  // card.
  class Card final : public HistoryWindow {
   public:
    std::string FormName() const override { return "Mden"; }
    void ShowWindow() override {}
    void CloseWindow() override {}
  } card;
  const auto node = Vlm().AddHistoryNode(d->OwnNode, &card, 4, "card");
  d->mmDownloadJvRdClick(1);
  EXPECT_EQ(view_.loads, loads + 1);  // the card keeps the day it shows
  // Removed before the last click, so that the missing reload there is due to the answer 0 and not
  // to the card. The node also has to go before the local card object does.
  Vlm().RemoveHistoryNode(node);
  results_ = {{1, 0}};  // nothing new: nothing to reload
  d->mmDownloadJvRdClick(1);
  EXPECT_EQ(view_.loads, loads + 1);
}

TEST_F(RaceDayDownloadTest, ResultsThatCancelEveryRaceCloseTheMenu) {
  std::unique_ptr<TDden> d = Open("20240602");
  // With cancelled races hidden, a day whose races are all cancelled has no row left to show,
  // which is what closes the menu.
  d->NormalOnly = true;
  // The fetch brings the cancellation of every race of the day.
  during_ = [](int kind) {
    if (kind != 1) return;
    for (test::DayRace race : test::CardDayRaces()) {
      ASSERT_EQ(Vlm().EntDenRA(test::DayRaRecord("20240602", race, '9', "20240602")), 1);
    }
  };
  // A positive answer means new results, which makes the menu reload the day and so notice the
  // cancellations stored during the fetch.
  results_ = {{1, 24}};
  d->mmDownloadJvRdClick(1);
  EXPECT_EQ(view_.closed, 1);
  EXPECT_EQ(LastMessage(),
            SJ(u8"レースが中止または無効になったため、有効なレースがありませんので画面を閉じます.\r\n\r\n"
               u8"中止・無効レースを表示させるためには、他の日付の出馬表レース選択画面を開いて、"
               u8"設定メニューで指定してから開いてください."));
}

TEST_F(RaceDayDownloadTest, HidingCancelledRacesClosesTheMenuWhenNoneIsLeft) {
  std::unique_ptr<TDden> d = Open("20240602");
  const int loads = view_.loads;
  // With valid races left the day is reloaded and the window stays.
  d->mmNormalOnlyClick(true);
  EXPECT_TRUE(d->NormalOnly);
  EXPECT_EQ(view_.loads, loads + 1);
  EXPECT_EQ(d->Day.RaceCount, 23);  // the card day's one cancelled race is dropped
  EXPECT_EQ(view_.closed, 0);
  d->mmNormalOnlyClick(false);
  // The cancellations are stored directly, without any download, so it is the click below that
  // discovers them. Its message is shorter than the one after a download.
  for (test::DayRace race : test::CardDayRaces()) {
    ASSERT_EQ(Vlm().EntDenRA(test::DayRaRecord("20240602", race, '9', "20240602")), 1);
  }
  d->mmNormalOnlyClick(true);
  EXPECT_EQ(view_.closed, 1);
  EXPECT_EQ(LastMessage(), SJ(u8"有効なレースがありませんので画面を閉じます."));
}

TEST_F(RaceDayDownloadTest, ByRaceTheChosenRacesAreFetchedInTheirKinds) {
  std::unique_ptr<TDden> d = Open("20240602");
  // Only 東京 2R is chosen.
  choose_ = [](TSelRaceCond& copy) {
    // State runs parallel to the day's rows. Everything is cleared first, because the menu
    // proposes all races that are run, and then index 1, 東京 2R, is chosen.
    copy.State.fill(kRaceNotChosen);
    copy.State[1] = kRaceChosen;
  };
  const std::string race2 = "2024060205030102";
  struct Case {
    int tag;
    std::map<int, int> results;
    std::vector<int> kinds;
    std::u8string said;
  };
  // Tag 40 fetches three kinds for each race, and the last one, 21, decides whether the race
  // counts: failures of 40 and 20 still give 1 race, while a -1 from 21 alone gives none.
  const Case cases[] = {
      {40, {}, {40, 20, 21}, u8"取得済みのレースも含め、1 レース分のデータをダウンロードしました"},
      {40, {{40, -1}, {20, -1}}, {40, 20, 21}, u8"取得済みのレースも含め、1 レース分のデータをダウンロードしました"},
      {40, {{21, -1}}, {40, 20, 21}, u8"データが未提供、または取得済みのため\r\n１レースもダウンロードできませんでした"},
      {10, {}, {10}, u8"取得済みのレースも含め、1 レース分のデータをダウンロードしました"},
      {20, {}, {20}, u8"取得済みのレースも含め、1 レース分のデータをダウンロードしました"},
      {21, {{21, kRealtimeStopped}}, {21}, u8"データが未提供、または取得済みのため\r\n１レースもダウンロードできませんでした"},
      {30, {}, {30}, u8"取得済みのレースも含め、1 レース分のデータをダウンロードしました"},
      {16, {}, {16}, u8"取得済みのレースも含め、1 レース分のデータをダウンロードしました"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tag);
    fetches_.clear();
    results_ = c.results;
    d->mmDownloadJvRdClick(c.tag);
    // The dialog is told the command as 3000 plus the tag, so tag 40 arrives as 3040.
    EXPECT_EQ(operation_, 3000 + c.tag);
    EXPECT_EQ(Kinds(), c.kinds);
    for (const Fetch& f : fetches_) EXPECT_EQ(f.key, race2);
    EXPECT_EQ(LastMessage(), detail::SjisFromU8(c.said.c_str()));
  }
  // The selection offers every race that is run, chosen.
  EXPECT_EQ(offered_.Title, SJ(u8"取得レースの選択"));
  // offered_ holds the dialog of the last case, so this is the note for tag 16.
  EXPECT_EQ(offered_.Note, SJ(u8"３連単オッズデータの一括ダウンロード対象レースの選択"));
  // Still chosen here although choose_ cleared it, since the copy was taken before.
  EXPECT_EQ(offered_.State[0], kRaceChosen);
  EXPECT_EQ(offered_.State[4], kRaceNotChosen);  // 東京 5R is cancelled
}

TEST_F(RaceDayDownloadTest, AJvLinkFailureEndsTheWalk) {
  std::unique_ptr<TDden> d = Open("20240602");
  results_ = {{11, kRealtimeFailed}};
  const size_t said = messages().size();
  // choose_ is not set, so the proposed selection goes through as it is, with all 23 races that
  // are run.
  d->mmDownloadJvRdClick(11);
  ASSERT_EQ(fetches_.size(), 1u);  // the first race, and no other
  EXPECT_EQ(fetches_[0].key, kFirstRace);
  // Exactly two messages: the walk reports that it stopped, and the closing report then says that
  // no race was downloaded.
  ASSERT_EQ(messages().size(), said + 2);
  EXPECT_EQ(messages()[said], SJ(u8"データの取得ができないため、処理を中止しました"));
  EXPECT_EQ(messages()[said + 1], SJ(u8"データが未提供、または取得済みのため\r\n１レースもダウンロードできませんでした"));

  // A -1 race is passed over and the walk goes on: 23 races are run.
  fetches_.clear();
  results_ = {};
  int n = 0;
  // Runs before the answer is looked up, so it sets the answer of the very fetch in progress. The
  // second race gets no data and the other 22 get 1, which is the count in the final message.
  during_ = [&](int) { results_[11] = ++n == 2 ? kRealtimeNoData : 1; };
  d->mmDownloadJvRdClick(11);
  EXPECT_EQ(fetches_.size(), 23u);
  EXPECT_EQ(LastMessage(), SJ(u8"取得済みのレースも含め、22 レース分のデータをダウンロードしました"));
}

TEST_F(RaceDayDownloadTest, WithoutJvLinkNothingIsFetched) {
  std::unique_ptr<TDden> d = Open("20240602");
  Vlm().JvLinkRecognised = false;
  // Answers in advance the question that the click raises when JV-Link is not recognised. It is
  // scripted again for the second click.
  env_.messenger().Script(Answer::kNo);
  d->mmDownloadJvRdClick(1);
  env_.messenger().Script(Answer::kNo);
  d->spbJvKaisaiClick();
  EXPECT_TRUE(fetches_.empty());
  // The busy flag must not stay set on this early way out, or later requests would be ignored.
  EXPECT_FALSE(d->KaisaiBusy);
  EXPECT_NE(LastMessage().find(SJ(u8"JV-Linkがインストールされていない")), std::string::npos);
}

// What follows the meeting information depends on how near the day is.
TEST_F(RaceDayDownloadTest, MeetingInformationFetchesMoreAsTheDayDrawsNear) {
  Vlm().Entd.WindowFlag.Set(8, '1');  // mining with the meeting information
  struct Case {
    const char* day;
    int distance;
    std::vector<int> kinds;
  };
  // Distances count from today, 2024-06-01. Kind 5 is fetched up to 3 days ahead and also for the
  // past day, kind 8 on the day before and the day itself, and kind 2 on the day itself only.
  const Case cases[] = {
      {"20240605", 4, {0}},
      {"20240604", 3, {0, 5}},
      {"20240602", 1, {0, 5, 8}},
      {"20240601", 0, {0, 5, 2, 8}},
      {"20240530", -2, {0, 5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.day);
    std::unique_ptr<TDden> d = Open(c.day);
    EXPECT_EQ(d->DayDistance(), c.distance);
    d->spbJvKaisaiClick();
    EXPECT_EQ(Kinds(), c.kinds);
    for (const Fetch& f : fetches_) EXPECT_EQ(f.key, std::string(c.day) + "05030101");
    EXPECT_FALSE(d->KaisaiBusy);
    EXPECT_FALSE(d->Downloading);
  }
}

TEST_F(RaceDayDownloadTest, MeetingInformationResultsDecideWhatFollows) {
  Vlm().Entd.WindowFlag.Set(8, '1');
  struct Case {
    const char* what;
    std::map<int, int> results;
    std::vector<int> kinds;
    std::u8string said;  // empty: nothing said
  };
  // Kind 0 opens the walk and its answer steers the rest: -1 still allows kind 5 but drops 2 and
  // 8, while a failure or a stop ends everything. Kind 9 follows when kind 8 answers 0, and not
  // when 8 fails or gives the usual 1.
  const Case cases[] = {
      {"no notices: WIN5 still, no weights or mining", {{0, -1}}, {0, 5}, u8""},
      {"a failure ends after the panels", {{0, kRealtimeFailed}}, {0}, u8"データの取得ができないため、処理を中止しました"},
      {"stopped", {{0, kRealtimeStopped}}, {0}, u8""},
      {"a stopped WIN5 ends silently", {{5, kRealtimeStopped}}, {0, 5}, u8""},
      {"failed weights", {{2, kRealtimeFailed}}, {0, 5, 2}, u8"サーバーに接続できないか、指定されたデータが見つかりませんでした"},
      {"no mining yet: head-to-head mining", {{8, 0}}, {0, 5, 2, 8, 9}, u8""},
      {"failed mining", {{8, kRealtimeFailed}}, {0, 5, 2, 8}, u8"サーバーに接続できないか、指定されたデータが見つかりませんでした"},
  };
  // Today's card, because on the day itself the walk is longest: 0, 5, 2, 8. Each case can then
  // cut it at a different point.
  std::unique_ptr<TDden> d = Open("20240601");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fetches_.clear();
    results_ = c.results;
    const size_t said = messages().size();
    d->spbJvKaisaiClick();
    EXPECT_EQ(Kinds(), c.kinds);
    if (c.said.empty()) {
      // A silent case is checked by the number of messages, since the last text could be left over
      // from the case before.
      EXPECT_EQ(messages().size(), said);
    } else {
      EXPECT_EQ(LastMessage(), detail::SjisFromU8(c.said.c_str()));
    }
  }
}

TEST_F(RaceDayDownloadTest, ASecondMeetingInformationRequestWhileBusyIsIgnored) {
  std::unique_ptr<TDden> d = Open("20240602");
  bool busyInside = false;
  during_ = [&](int kind) {
    if (kind != 0) return;
    busyInside = d->KaisaiBusy && d->Downloading;
    // A nested call made while the first is still inside its fetch. If it were not ignored, it
    // would fetch kind 0 again, come back here and never end.
    d->spbJvKaisaiClick();  // the button pressed again while the fetch runs
  };
  d->spbJvKaisaiClick();
  EXPECT_TRUE(busyInside);
  EXPECT_EQ(Kinds(), (std::vector<int>{0, 5}));
  // The ignored inner call must not disturb the outer one, which clears the flag when it finishes.
  EXPECT_FALSE(d->KaisaiBusy);
}

TEST_F(RaceDayDownloadTest, Win5UpdateOnlyUpToThreeDaysAhead) {
  // Four days ahead of 2024-06-01, one day too early. The next menu, for 2024-06-04, is exactly at
  // the limit of three.
  std::unique_ptr<TDden> d = Open("20240605");
  d->spbUpdateWin5DataClick();
  EXPECT_TRUE(fetches_.empty());
  d = Open("20240604");
  d->spbUpdateWin5DataClick();
  EXPECT_EQ(fetches_, (std::vector<Fetch>{{5, "2024060405030101"}}));
}

}  // namespace
}  // namespace zelq
