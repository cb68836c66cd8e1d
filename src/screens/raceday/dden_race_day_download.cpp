// The race-day menu's real-time data: the bulk download of the day or of
// chosen races, the meeting information with the fetches that follow it as
// the day draws near, and the WIN5 update. Every fetch goes through
// IntakeState::DownloadRealtimeData (the real-time download window).

#include <algorithm>

#include "app/realtime_walk.h"
#include "app/tvlm.h"
#include "app/wait_session.h"
#include "foundation/day_numbers.h"
#include "foundation/race_keys.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_trim.h"
#include "intake/change_notice_fetch.h"
#include "intake/realtime_fetch.h"
#include "screens/raceday/dden_race_day_menu.h"

namespace zelq {
namespace {

// [ENTD] WindowFlag: the mining predictions come with the meeting information.
constexpr int kEntdMiningWithMeetingInfo = 8;

// A wait that never stops, for a menu without a window.
class NoWaitView final : public WaitView {
 public:
  void ShowText(std::string_view) override {}
  void DisableStopButton() override {}
  void CloseWait() override {}
  void PumpMessages() override { Shared().ProcessMessages(); }
};

std::string ServerMessage() { return SJ(u8"サーバーに接続できないか、指定されたデータが見つかりませんでした"); }

// The name of what a tag downloads, as the messages say it.
std::string DownloadName(int tag) {
  // The empty default doubles as the check for an unknown tag: mmDownloadJvRdClick leaves without
  // a fetch when the name is empty.
  switch (tag) {
    case kRealtimeResults: return SJ(u8"成績");
    case kRealtimeBodyWeights: return SJ(u8"馬体重");
    case kRealtimeMining: return SJ(u8"マイニング/対戦型マイニング");
    case kRealtimeAllOdds: return SJ(u8"全オッズ(時系列以外)");
    case kRealtimeOddsWinPlace: return SJ(u8"単複枠連オッズ");
    case kRealtimeOddsQuinella: return SJ(u8"馬連オッズ");
    case kRealtimeOddsWide: return SJ(u8"ワイドオッズ");
    case kRealtimeOddsExacta: return SJ(u8"馬単オッズ");
    case kRealtimeOddsTrio: return SJ(u8"３連複オッズ");
    case kRealtimeOddsTrifecta: return SJ(u8"３連単オッズ");
    case kRealtimeSeriesWinPlace: return SJ(u8"時系列オッズ(単複枠)");
    case kRealtimeSeriesQuinella: return SJ(u8"時系列オッズ(馬連)");
    case kRealtimeVotes: return SJ(u8"票数");
    case kRealtimeAllOddsAndSeries: return SJ(u8"全オッズ(時系列含む)");
    default: return {};
  }
}

// The fetches made for each race of a by-race tag, in order.
std::vector<int> RaceKinds(int tag) {
  std::vector<int> kinds;
  // The three tests are independent, so one tag can yield several fetches:
  // kRealtimeAllOddsAndSeries gives itself, then the win/place series, then the quinella series,
  // while kRealtimeOddsTrio gives only itself. An empty result means the tag is not fetched race
  // by race.
  if ((tag >= kRealtimeAllOdds && tag <= kRealtimeOddsTrifecta) || tag == kRealtimeVotes ||
      tag == kRealtimeAllOddsAndSeries) {
    kinds.push_back(tag);
  }
  if (tag == kRealtimeSeriesWinPlace || tag == kRealtimeAllOddsAndSeries) {
    kinds.push_back(kRealtimeSeriesWinPlace);
  }
  if (tag == kRealtimeSeriesQuinella || tag == kRealtimeAllOddsAndSeries) {
    kinds.push_back(kRealtimeSeriesQuinella);
  }
  return kinds;
}

}  // namespace

// Runs the job to its end on the calling thread before returning. Callers rely on that, since
// their jobs capture local variables by reference and the results are read straight afterwards.
void DdenView::RunWaited(const std::function<void(WaitSession&)>& job) {
  NoWaitView view;
  WaitSession wait(view, true);
  wait.StartWait();
  job(wait);
}

// Days from today to the loaded day: 0 is today, 1 tomorrow, -1 yesterday. An empty day also gives
// 0, so a caller that must tell the two apart checks ValidIndex(0) itself.
int TDden::DayDistance() const {
  if (!Day.ValidIndex(0)) return 0;
  const RaceTable& first = Day.RaceRows[0];
  const std::string date6 = PartText(first.RaceKey, race_key::Year2) + first.Month + first.Day;
  return DateNumYymmdd(date6) - Shared().TodayNum;
}

// Downloads one kind of data for the loaded day. Results, body weights and mining are fetched once
// for the whole day; the odds and votes go race by race after the user has chosen the races.
void TDden::mmDownloadJvRdClick(int tag) {
  TVLM& v = Vlm();
  if (!v.JvLinkRecognised) {
    v.ShowJvLinkMissing();
    return;
  }
  const std::string name = DownloadName(tag);
  if (name.empty() || !Day.ValidIndex(0)) return;
  // With JvDLNoMes set, the outcome is added to the event list instead of opening a message that
  // would have to be answered.
  auto report = [&](const std::string& text) {
    if (JvDLNoMes) {
      AddEventLine(SJ(u8"【JV一括取】") + text);
    } else {
      v.messenger().Show(text);
    }
  };
  // Downloading is on only while the call runs, so it is off again before a message is shown.
  auto fetch = [&](int kind, const std::string& key) {
    Downloading = true;
    const int r = v.DownloadRealtimeData(kind, key);
    Downloading = false;
    return r;
  };
  if (tag == kRealtimeResults || tag == kRealtimeBodyWeights || tag == kRealtimeMining) {
    // The id of the first race serves as the key for the whole day.
    const std::string key = Day.RaceRows[0].RaceId();
    const int r = fetch(tag, key);
    // Copied before the second mining fetch goes through the same download call; the summary must
    // describe the first fetch.
    const RealtimeCounts counts = v.LastRealtimeCounts;
    if (tag == kRealtimeMining && r >= 0) fetch(kRealtimeMatchMining, key);
    if (r == kRealtimeNoData) {
      v.messenger().Show(SJ(u8"取得可能な") + name + SJ(u8"データが見つかりませんでした"));
    } else if (r < 0) {
      v.messenger().Show(ServerMessage());
    }
    std::string summary;
    if (r >= 0 && tag == kRealtimeResults) {
      v.LoadCalendar();
      // While one of these child screens is open the day is not reloaded. Otherwise a reload
      // follows only when new data came in (r > 0).
      const bool cardOpen = OwnNode != 0 && (v.History.HasHistoryChild(OwnNode, "Mden") ||
                                             v.History.HasHistoryChild(OwnNode, "fmAden") ||
                                             v.History.HasHistoryChild(OwnNode, "fmDsum"));
      if (r > 0 && !cardOpen &&
          !ReloadOrClose(SJ(u8"レースが中止または無効になったため、有効なレースがありませんので画面を閉じます.\r\n\r\n"
                            u8"中止・無効レースを表示させるためには、他の日付の出馬表レース選択画面を開いて、"
                            u8"設定メニューで指定してから開いてください."))) {
        // No valid race is left and the screen is closing, so nothing after this may touch the day
        // or the view.
        return;
      }
      // Built after the reload, so RaceCount is the number of races in the day as it is now.
      summary = "\r\n\r\n" + StrFormat(SJ(u8"   全%1dレース中   [ 配当 : %1dR  全成績 : %1dR ]").c_str(),
                                       Day.RaceCount, counts.payouts, counts.raceResults);
    }
    // A line of the event list has no room for the leading blank lines, so they are trimmed and "
    // / " joins the summary to the text.
    if (JvDLNoMes && !summary.empty()) summary = " / " + std::string(TrimView(summary));
    if (r == 0 && tag == kRealtimeResults) {
      report(SJ(u8"現在提供されているレースの") + name + SJ(u8"データの取得は完了しています") + summary);
    } else if (r == 0) {
      report(SJ(u8"現在提供されている") + name + SJ(u8"データを取得または更新しました"));
    } else if (r > 0) {
      report(std::to_string(r) + SJ(u8"件の") + name + SJ(u8"データを新たに取得または更新しました") + summary);
    }
    view_.RefreshGrids();
  } else if (!RaceKinds(tag).empty()) {
    InitRaceSelection(Selection);
    Selection.Note = name + SJ(u8"データの一括ダウンロード対象レースの選択");
    Selection.Title = SJ(u8"取得レースの選択");
    for (int i = 0; i < Day.RaceCount; ++i) {
      // Cancelled races start unchosen but can still be picked, unlike kRaceNotChoosable.
      Selection.State[static_cast<size_t>(i)] =
          IsCancelledKind(Day.RaceRows[static_cast<size_t>(i)].DataKind) ? kRaceNotChosen : kRaceChosen;
    }
    if (!SelectRaces(Selection, 3000 + tag)) return;
    // The ids are copied out first, so the walk does not depend on the rows staying as they are.
    std::vector<std::string> ids;
    for (int index : ChosenRaces(Selection, Day.RaceCount)) {
      ids.push_back(Day.RaceRows[static_cast<size_t>(index)].RaceId());
    }
    RealtimeWalk walk;
    view_.RunWaited([&](WaitSession& wait) { walk = WalkRealtimeRaces(ids, RaceKinds(tag), wait, fetch); });
    // A walk can fail after some races were counted, so the failure message and the count are
    // reported separately and both may appear.
    if (walk.failed) v.messenger().Show(SJ(u8"データの取得ができないため、処理を中止しました"));
    if (walk.counted == 0) {
      v.messenger().Show(SJ(u8"データが未提供、または取得済みのため\r\n１レースもダウンロードできませんでした"));
    } else {
      report(SJ(u8"取得済みのレースも含め、") + std::to_string(walk.counted) +
             SJ(u8" レース分のデータをダウンロードしました"));
    }
  }
  if (v.CalendarChanged) v.LoadCalendar();
}

// Fetches the change notices first and lets their result and the distance to the race day decide
// which further fetches follow: WIN5, body weights, mining. KaisaiBusy turns away a second click
// while the notices are being fetched.
void TDden::spbJvKaisaiClick() {
  if (KaisaiBusy) return;
  KaisaiBusy = true;
  TVLM& v = Vlm();
  if (!v.JvLinkRecognised) {
    v.ShowJvLinkMissing();
    KaisaiBusy = false;
    return;
  }
  if (!Day.ValidIndex(0)) {
    KaisaiBusy = false;
    return;
  }
  const std::string key = Day.RaceRows[0].RaceId();
  // The marks are cleared whatever way the fetch ends.
  struct Clear {
    TDden& d;
    ~Clear() { d.KaisaiBusy = d.Downloading = false; }
  };
  int r = 0;
  {
    // The inner block ends before any message is shown, so both marks are already cleared while
    // the message is open.
    const Clear clear{*this};
    Downloading = true;
    r = FetchChangeNotices(v, key);
  }
  if (r == kRealtimeFailed) v.messenger().Show(SJ(u8"データの取得ができないため、処理を中止しました"));
  UpdateWeatherPanels();
  LoadEventList();
  // kRealtimeNoData is itself negative, and only results below it stop here. A day without notices
  // still goes on to WIN5, but the body weights and mining further down need r >= 0.
  if (r < kRealtimeNoData) return;

  const int distance = DayDistance();
  bool win5Fetched = false;
  int w = 0;
  // Holds for past days too, since their distance is negative; only days four or more ahead are
  // left out.
  if (distance < 4) {
    const Clear clear{*this};
    Downloading = true;
    w = v.DownloadRealtimeData(kRealtimeWin5, key);
    win5Fetched = true;
  }
  if (win5Fetched) LoadWin5Progress();
  // Brings up the event page, unless the user is on the WIN5 page and it has races to show.
  if (!(view_.CurrentPage() == kDdenPageWin5 && !Win5Races.empty())) view_.ShowPage(kDdenPageEvents);
  if (win5Fetched && w < kRealtimeNoData) return;

  // Body weights are fetched on the race day itself only.
  if (r >= 0 && distance == 0) {
    const Clear clear{*this};
    Downloading = true;
    if (v.DownloadRealtimeData(kRealtimeBodyWeights, key) < kRealtimeNoData) {
      v.messenger().Show(ServerMessage());
      return;
    }
  }
  // Covers race days from yesterday (-1) to two days ahead (2), and only with the setting on.
  if (v.Entd.WindowFlag.IsOn(kEntdMiningWithMeetingInfo) && r >= 0 && distance >= -1 && distance <= 2) {
    const Clear clear{*this};
    Downloading = true;
    const int m = v.DownloadRealtimeData(kRealtimeMining, key);
    if (m < kRealtimeNoData) {
      v.messenger().Show(ServerMessage());
    } else if (m == 0 && v.DownloadRealtimeData(kRealtimeMatchMining, key) < kRealtimeNoData) {
      v.messenger().Show(ServerMessage());
    }
  }
  if (RvScanType() <= 1 && !NotDispRvIcon) ScanRaceViewerStates();
  view_.RefreshGrids();
}

void TDden::spbUpdateWin5DataClick() {
  // Uses the same limit as the WIN5 step of spbJvKaisaiClick. The distance of an empty day is 0,
  // so the second test is needed as well.
  if (DayDistance() >= 4 || !Day.ValidIndex(0)) return;
  Downloading = true;
  Vlm().DownloadRealtimeData(kRealtimeWin5, Day.RaceRows[0].RaceId());
  Downloading = false;
  LoadWin5Progress();
  view_.RefreshGrids();
}

}  // namespace zelq
