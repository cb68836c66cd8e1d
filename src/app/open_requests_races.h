#pragma once
// Open requests of the race, result, training, course and tool screens, and
// of the data registration windows (see open_requests_horses.h for the shape).
// Dates are "yymmdd" and "mmdd" texts, keys code page 932.

#include <memory>
#include <string>
#include <vector>

#include "app/ipat_vote.h"
#include "app/open_request_base.h"

namespace zelq {

// A row of the horse search's list (screens/horse/search/suma_txuma.h).
struct TXuma;

// Race history lists of jockeys, trainers or sires ("%5.5d" / "%8.8d" codes joined).
struct DispKisiDlogReq { ZELQ_SCREEN(bool, u8"成績検索"); std::string codes; bool trainers = false; };
struct DispSireDlogReq { ZELQ_SCREEN(bool, u8"成績検索"); int mode = 0; std::string codes; };
// Keys or ids separated by CR LF, with optional pair and description lists;
// or, with `workData`, the races of its entries (a 10-character runner key
// followed by the entry's data), which the list shows as its work data.
// From the comment search, `commentKind` (0 forecast, 1 result, 2 race, 3
// KOL stakeholder, 4 KOL memo) with the searched text and its two options:
// the list starts from its conditions over the fixed races, on the tab of
// that kind's comments, the text marked in them.
struct DispRaceListDlogReq {
  ZELQ_SCREEN(bool, u8"成績検索");
  std::string keys, pairs, descriptions;
  std::vector<std::string> workData = {};
  int commentKind = -1;
  std::string commentText = {};
  bool commentMatchCase = false, commentRegex = false;
};
struct DispRaceListDlogExReq {
  ZELQ_SCREEN(bool, u8"成績検索");
  std::string keys;
  int preset = 1, tallyKind = 0;
  bool openConditions = false;
  std::string title = {};  // the list's title; empty: the search's own
};
// The race history of the horse search's rows (one per horse, or per horse
// and virtual owner with `severalOwners`): kind -1 hands them over as a
// horse list (several owners: as a horse-search group) and opens the
// condition editor; kind 0 (central and local results) or 1 (local only)
// collects every run and lists them at once.
struct DispSumaGroupReq {
  ZELQ_SCREEN(bool, u8"成績検索");
  std::shared_ptr<std::vector<TXuma>> rows;
  bool severalOwners = false;
  int kind = -1;
};
// Every runner of a racing day (race key + "%2.2d" horse number each) in
// the race search's list mode, run at once.
struct DispDayRunnersDlogReq {
  ZELQ_SCREEN(bool, u8"成績検索");
  std::vector<std::string> runnerKeys;
  std::string title;
};
// The meeting analysis over a day's race keys, tallied by jockey (0),
// trainer (1), sire (4) or owner (5), races with every place final only.
struct DispDayRaceAnalysisReq {
  ZELQ_SCREEN(bool, u8"開催分析");
  std::vector<std::string> raceKeys;
  int tally = 0;
};

// The races a race list hands on: the meeting analysis over 8-character race
// keys (TfmDRNK.OpenRaceList with `kind` and `flag`, the race list gives 0,
// 0), the time analysis over race keys (TfmTANA.OpenRaces) and the race
// profit-and-loss search over "yyyymmdd" + race key (TfmPlog.OpenRaces,
// registered under the context's node). Sorted, one entry per race.
struct OpenDrnkRaceListReq {
  ZELQ_SCREEN(bool, u8"開催分析");
  std::vector<std::string> raceKeys;
  int kind = 0, flag = 0;
};
struct OpenTanaRacesReq { ZELQ_SCREEN(bool, u8"タイム分析"); std::vector<std::string> raceKeys; };
struct OpenPlogRacesReq { ZELQ_SCREEN(bool, u8"レース収支検索"); std::vector<std::string> races; };

// The meeting selection "開催成績選択" (TfmSelSei) of every caller: mode 0
// adds to the meetings the caller holds (`keys`, shown as taken), 1 only
// lists `keys`, 2 edits `keys` as chosen. The result holds `done` only after
// "選択完了" and then the chosen meetings, sorted; otherwise nothing. Keys
// are KaisaiSelKey texts YYPPK (year mod 100, racecourse, meeting number).
inline constexpr int kSelectMeetingsAdd = 0, kSelectMeetingsView = 1, kSelectMeetingsEdit = 2;
struct MeetingSelection {
  bool done = false;
  std::vector<std::string> keys;
  bool operator==(const MeetingSelection&) const = default;
};
struct SelectMeetingsReq {
  ZELQ_SCREEN(MeetingSelection, u8"開催成績選択");
  int mode = 0;
  std::vector<std::string> keys;
};

// Results: central, local (up to 99 marked horses) or overseas by the key.
struct DispRaceResultReq {
  ZELQ_SCREEN(bool, u8"成績");
  std::string raceKey, mmdd, horseKey;
  std::vector<std::string> marked;
};
// The year-and-racecourse chooser of the local results "地方成績・年・場所選択"
// opened on `year` (0: the current year): the race id template
// "%4.4d0101%2.2d010101" of the choice, empty when none was made.
struct ChooseLocalPlaceYearReq { ZELQ_SCREEN(std::string, u8"地方成績・年・場所選択"); int year = 0; };
struct DispSeisekiReq {
  ZELQ_SCREEN(int, u8"成績");
  std::string raceKey;
  std::vector<std::string> highlight;
};
// 0 shown, 1 no result, 2 message given, 3 the card must be rebuilt.
enum SeisekiOfCardAnswer : int {
  kSeisekiShown = 0,
  kSeisekiNotShown = 1,
  kSeisekiSaid = 2,
  kSeisekiRebuild = 3
};
struct DispSeisekiOfCardReq {
  ZELQ_SCREEN(int, u8"成績");
  std::string raceKey, mmdd, postTime;
  int dataKind = 0;
};
// Odds of the race a results window shows; `results` is the window's
// screen (a screens/results ResultsScreen), which the shell only hands on.
struct DispResultsOddsReq { ZELQ_SCREEN(bool, u8"オッズ"); void* results = nullptr; };
// The meeting results menu of a 6-character meeting key; with `beforeLast`
// (the schedule and the calendar) the cursor starts on the race before the
// last when the day has more than two races, else where the menu puts it.
struct DispMeetingResultsReq {
  ZELQ_SCREEN(bool, u8"成績メニュー");
  std::string meetingKey;
  bool beforeLast = false;
};
// The meeting calendar on a year.
struct DispMeetingCalendarReq { ZELQ_SCREEN(bool, u8"開催日程"); int year = 0; };
struct DispKaigaiRaceReq { ZELQ_SCREEN(bool, u8"海外成績"); std::string raceId, horseKey; };
// The WIN5 data list of the stored WIN5 days.
struct DispWin5DataReq { ZELQ_SCREEN(bool, u8"WIN5データ"); };
// Results of a local race (racecourse code above 10) with up to 99 marked horses.
struct DispLocalRaceResultReq {
  ZELQ_SCREEN(bool, u8"地方競馬成績");
  std::string raceId, horseKey;
  std::vector<std::string> marked;
};

// The local results of the month of a "yymmdd" day (TfmXSEI.OpenMonthOfDate).
struct DispLocalResultsMonthReq { ZELQ_SCREEN(bool, u8"地方競馬成績"); std::string date6; };

// Hill training.
struct DispHanroOfUmasReq {
  ZELQ_SCREEN(bool, u8"調教一覧");
  std::string keys, date6;
  int days = 0;
};
struct DispHanroOfListReq {
  ZELQ_SCREEN(bool, u8"調教一覧");
  std::string lines, date6;
  int days = 0;
};
struct OpenHanroByTrainerReq {
  ZELQ_SCREEN(bool, u8"調教一覧");
  int trainerCode = 0, days = 0;
  std::string date6;
};
struct OpenHanroDayReq { ZELQ_SCREEN(bool, u8"調教一覧"); std::string date6; };
struct DispChokyoMovieListReq { ZELQ_SCREEN(bool, u8"調教映像リスト"); std::string horseKey; };

// Courses.
struct DispCourseDataReq { ZELQ_SCREEN(bool, u8"コース図・解説"); std::string courseKey; };
struct DispCourseRecordListReq { ZELQ_SCREEN(bool, u8"コースレコード一覧"); int course = -1, listKind = 0; };
struct DispCourseRecordOfRaceReq {
  ZELQ_SCREEN(bool, u8"コースレコード一覧");
  int course = 0, listKind = 0, distance = 0, surface = 0;
};
// The race id of the latest race before `raceId` that set the record of its
// course; empty when none.
struct FindRecordRaceReq {
  ZELQ_SCREEN(std::string, u8"コースレコード一覧");
  std::string raceId;
  int distance = 0, surface = 0, raceKind = 0, trackCode = 0;
};

// The bet simulation "馬券シミュレーション": exactly the listed bets (lines of
// race id, "0", bet kind and one to three horse numbers, joined by ","), or
// every combination of bet kind 5, 6 or 7 in each listed race.
struct SimulateRacesReq { ZELQ_SCREEN(bool, u8"馬券シミュレーション"); std::vector<std::string> lines; };
struct SimulateAllRacesReq {
  ZELQ_SCREEN(bool, u8"馬券シミュレーション");
  int betKind = 5;
  std::vector<std::string> raceIds;
};

// The profit-and-loss summary of the bet memos "収支一覧", on the current month.
struct DispPsumReq { ZELQ_SCREEN(bool, u8"収支一覧"); };

// Other tools.
struct DispPlogPeriodReq { ZELQ_SCREEN(bool, u8"収支検索"); std::string from, to; };
struct DispVdenMakerReq { ZELQ_SCREEN(bool, u8"仮想出馬表"); std::vector<std::string> names; };
// The chosen schedule line (34 characters and more), empty when none.
struct ChooseGradedRaceReq { ZELQ_SCREEN(std::string, u8"重賞日程"); };
// The special-registration selection over a file of special registrations
// (OpenTokuDenSelect finds it); false when the window could not open it.
struct OpenTokuDenSelectReq { ZELQ_SCREEN(bool, u8"特別登録レース選択"); std::string file; };
// The browser window with an address, data to post (may be empty) and a caption.
struct OpenBrowserWindowReq {
  ZELQ_SCREEN(bool, u8"ブラウザ");
  std::string url, postData, caption;
};
// The voting browser "IPAT投票ログイン" of an account: a race vote (mode 0),
// a WIN5 vote (mode 3) or a service menu (the other modes, an empty vote).
// True when it ran and the user did not interrupt it; the result text
// (two-digit code + "ddhhnnss") in *result.
struct IpatVoteLoginReq {
  ZELQ_SCREEN(bool, u8"IPAT投票ログイン");
  int mode = 0;
  int account = 0;
  IpatVote vote;
  std::string* result = nullptr;
};
struct EditTextModalReq { ZELQ_SCREEN(bool, u8"テキスト編集"); std::string* text = nullptr; };

// Data registration window in one of its modes (1 differential, 2 weekly,
// 3 setup, 4 setup of the last 15 years, 5-7 rebuilds); true when it ran.
struct JvRegistrationReq {
  ZELQ_SCREEN(bool, u8"データ登録");
  int mode = 1;
  // The kinds a per-kind rebuild ticks ("WIN5データ (2011.4～)", "血統系統解説",
  // "競走馬市場取引価格"); with any of them the window runs at once and closes.
  bool win5 = false, kettoText = false, sale = false;
};
// Real-time fetch of one kind and key; the fetch's result code.
struct RealtimeFetchReq {
  ZELQ_SCREEN(int, u8"リアルタイムデータのダウンロード");
  int kind = 1;
  std::string key;
};
// Registration of a file of JV-Data records (developer menu).
struct RegisterFromFileReq { ZELQ_SCREEN(bool, u8"ファイルからのデータ登録"); std::string path; };
// The settings dialog at a page, with or without its page tree; the page it
// was left at.
struct SetEnvDialogReq {
  ZELQ_SCREEN(int, u8"環境設定");
  int page = 0;
  bool showTree = false;
};

}  // namespace zelq
