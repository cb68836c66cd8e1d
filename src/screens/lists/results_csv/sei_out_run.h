#pragma once
// "開催成績CSV出力": the stored results of chosen meetings written as CSV,
// without a header line, in one of nine contents (SeiOutContent). A meeting
// is read from its three slot files (payout, race, runners) whole, slot s
// being race s of the meeting in all three; a slot is written when its
// payout record is a live "HR", its race record is a final "RA" with
// registered runners and its runners are final "SE" records.
//
// The runs (one file for all meetings, or one automatically named file per
// meeting) live here; the dialog gives them the wait window's stop request
// and the message panel through SeiOutHooks, and content 8 (the results
// window's race-data lines) through a writer only the screens layer has.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/output_files.h"

namespace zelq {

enum SeiOutContent : int {
  kSeiOutBasic = 0,       // "成績基本データ"
  kSeiOutFull = 1,        // "成績フルセットデータ"
  kSeiOutBasicOdds = 2,   // "基本＋単勝オッズ"
  kSeiOutFullOdds = 3,    // "フルセット＋単勝オッズ"
  kSeiOutPayA = 4,        // "配当Ａ(馬単・３連複・３連単)"
  kSeiOutPayB = 5,        // "配当Ｂ(旧仕様)"
  kSeiOutStx = 6,         // "基準タイム"
  kSeiOutUserItems = 7,   // "成績データ(ユーザー設定)"
  kSeiOutResultsRace = 8  // "成績画面・レースデータ(ユーザー設定)"
};
inline constexpr int kSeiOutContentCount = 9;

struct SeiOutHooks {
  // The wait window's answer: true when the user asked to stop.
  std::function<bool(std::string_view text)> pollWait;
  // The message panel ("出力中", a race heading + " 出力中").
  std::function<void(std::string_view text)> message;
  // Content 8: writes the races of the 8-character keys through the results
  // window; gives the races written.
  std::function<int(OutputTextFile& file, const std::vector<std::string>& keys)> writeResultsRaces;
};

class SeiOutWriter {
 public:
  SeiOutWriter(int content, SeiOutHooks hooks) : content_(content), hooks_(std::move(hooks)) {}

  // The meeting of the short race key of its first day (PPYYK1) written
  // into `file`; true when at least one line was written.
  bool WriteMeeting(OutputTextFile& file, std::string_view key);
  // One race from its RA, HR and runner records; true when a line was written.
  bool WriteRace(OutputTextFile& file, std::string_view ra, std::string_view hr,
                 std::string_view runners);

  // The counters and the stop of a new run of `meetingTotal` meetings.
  void BeginRun(int meetingTotal);

  int MeetingTotal = 0;
  int MeetingNo = 1;
  int RaceNo = 1;
  bool StopRequested = false;

 private:
  bool WriteSlots(OutputTextFile& file, std::string_view key);
  bool WriteStxDays(OutputTextFile& file, std::string_view key);
  bool WriteResultsRaceDays(OutputTextFile& file, std::string_view key);
  void Message(std::string_view text) const;

  int content_;
  SeiOutHooks hooks_;
};

// The file of a meeting with automatic names: the folder, the two year
// digits, the meeting number character, PlaceLetter of the racecourse and
// ".CSV" ("2305" + "1" gives "231東.CSV").
std::string SeiOutAutoFileName(std::string_view folder, std::string_view kaisaiSelKey);

struct SeiOutRunResult {
  bool stopped = false;   // "出力を中断しました" rather than "出力が完了しました"
  std::string errorText;  // shown in a message box after the end message
};

// One file for all meetings (KaisaiSelKey YYPPK, in order): a meeting that
// writes nothing ends the run with its heading + "の出力ができませんでした".
SeiOutRunResult RunSeiOutSingle(SeiOutWriter& writer, OutputTextFile& file,
                                const std::vector<std::string>& meetings);
// One file per meeting in `folder`, each replacing an old one of its name
// through a temporary file; a meeting that writes nothing leaves its file
// empty and is named in the error text, the run going on.
SeiOutRunResult RunSeiOutAuto(SeiOutWriter& writer, std::string_view folder,
                              const std::vector<std::string>& meetings);

// The end message of a run.
std::string SeiOutEndMessage(const SeiOutRunResult& result);

}  // namespace zelq
