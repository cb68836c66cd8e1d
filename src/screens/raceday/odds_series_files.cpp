/*
 * Writes stored time-series odds of the races chosen in a selection, in one of three ways by the
 * kind: a series file per race, snapshot lines gathered into one chosen file, or a snapshot saved
 * as a race's real-time odds file. The questions and file choices come first, so that a refusal
 * ends the run before a race is read. The races are then handled one at a time by a callback that
 * counts them, and a closing message reports the counts. Snapshots are read through condition
 * values in the shared state, which a scope object puts back at the end.
 */
#include "screens/raceday/odds_series_files.h"

#include <memory>
#include <string>
#include <vector>

#include "app/tvlm.h"
#include "foundation/data_paths.h"
#include "foundation/day_numbers.h"
#include "foundation/file_chooser.h"
#include "foundation/folder_ops.h"
#include "foundation/messages.h"
#include "foundation/odds_series_csv.h"
#include "foundation/odds_timing.h"
#include "foundation/output_files.h"
#include "foundation/race_keys.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_files.h"
#include "foundation/text_trim.h"
#include "intake/odds/series_odds.h"
#include "screens/raceday/odds_day_files.h"
#include "screens/raceday/odds_table_files.h"
#include "screens/raceday/race_day.h"
#include "screens/raceday/race_day_menu.h"
#include "screens/raceday/race_selection.h"

namespace zelq {
namespace {

// The output's name in the texts of the run; empty for a kind of no item.
std::string SeriesOutputName(int kind) {
  // From 10 up the last digit names the odds as in 0-6: 16 is win and place like 6, and 15 is
  // quinella like 5. The run relies on this when it takes kind % 10.
  switch (kind) {
    case 0: return SJ(u8"単勝");
    case 1: return SJ(u8"複勝");
    case 6: return SJ(u8"単複");
    case 2: return SJ(u8"連勝");
    case 3: return SJ(u8"枠連(8x8枠固定)");
    case 5: return SJ(u8"馬連(18頭固定)");
    case 10: return SJ(u8"指定単勝");
    case 11: return SJ(u8"指定複勝");
    case 16: return SJ(u8"指定単勝+複勝");
    case 12: return SJ(u8"指定連勝");
    case 13: return SJ(u8"指定枠連");
    case 15: return SJ(u8"指定馬連");
    case 50: return SJ(u8"JV-Data単複枠連");
    case 55: return SJ(u8"JV-Data馬連");
    case 70: return SJ(u8"単複枠連");
    case 75: return SJ(u8"馬連");
    case 77: return SJ(u8"単複枠連+馬連");
    default: return {};
  }
}

std::string SeriesOperationTitle(int kind, const std::string& name) {
  if (kind <= 16) return name + SJ(u8"時系列オッズ(CSV形式)");
  if (kind >= 70) return SJ(u8"JV-Data速報オッズデータ生成・") + name;
  return name;
}

// The conditions to apply: the digits 1-4 of the setting, in order.
std::vector<int> SeriesConditionDigits() {
  std::vector<int> digits;
  // A setting of 31 gives 3, then 1: the order of the digits decides which condition counts as the
  // first. Other digits are skipped, so 0 gives an empty list.
  for (char c : std::to_string(Shared().OddsFile.OutCondCont)) {
    if (c >= '1' && c <= '4') digits.push_back(c - '0');
  }
  return digits;
}

// Sets the condition in use to `cond` with the race's post time for the
// time it decodes, and puts the odds window's condition back afterwards.
class SeriesConditionScope {
 public:
  SeriesConditionScope() : no_(Shared().JikeiCondNo), start_(Shared().JikeiStartMinutes) {}
  // Runs on every way out of the function that holds the scope, so an early return cannot leave
  // the odds window with the condition of a race.
  ~SeriesConditionScope() {
    Shared().JikeiCondNo = no_;
    Shared().JikeiStartMinutes = start_;
  }
  // A copy would put the saved values back a second time, at the end of its own life.
  SeriesConditionScope(const SeriesConditionScope&) = delete;
  SeriesConditionScope& operator=(const SeriesConditionScope&) = delete;

  // The snapshot line of the race under condition `cond`, empty when the
  // condition is not usable or finds none.
  static std::string Snapshot(const RaceTable& row, int cond, int subKind) {
    // GetOddsTimingSetting takes no condition as an argument, so the number and the start minutes
    // must be in the shared state before the call. A scope object has to be alive around this
    // function, or the values stay changed.
    Shared().JikeiCondNo = cond;
    Shared().JikeiStartMinutes = ParseHhmm(row.PostTime);
    OddsTimingSetting t;
    if (!GetOddsTimingSetting(t)) return {};
    return ReadJikeiOdds(row.RaceKey, row.Month + row.Day, {t.method, t.value, t.choice}, row.EntryCount,
                         subKind);
  }

 private:
  int no_;
  int start_;
};

std::string CountText(int processed, int output) {
  return StrFormat(SJ(u8" %1d レース中 %1d レース").c_str(), processed, output);
}

// The time-series output folder, created on request; empty when there is none.
std::string SeriesOutputFolder(const std::string& title) {
  TVLM& v = Vlm();
  const std::string folder(TrimView(v.JikeiretsuOutputDir));
  if (folder.empty()) {
    v.messenger().Show(title + SJ(u8"出力用のフォルダが指定されていません.環境設定で指定して下さい"));
    return {};
  }
  if (FolderExists(folder)) return folder;
  const std::string ask = SJ(u8"指定された時系列オッズCSV形式出力用のフォルダ[") + folder + "]" + "\r\n" +
                          SJ(u8"が存在しません.    新しく作成しますか？");
  if (v.messenger().Ask(ask, Buttons::kYesNo) != Answer::kYes) return {};
  // Both the call and the folder itself are checked, so a path is returned only when the folder is
  // there.
  if (!CreateFolderQuietly(folder) || !FolderExists(folder)) {
    v.messenger().Show(SJ(u8"フォルダ[") + folder + SJ(u8"]を作成できませんでした"));
    return {};
  }
  return folder;
}

}  // namespace

void OutputDaySeriesOdds(TDden& menu, int kind) {
  const std::string name = SeriesOutputName(kind);
  if (name.empty()) return;
  const std::string title = SeriesOperationTitle(kind, name);
  if (!SelectOutputRaces(menu, title + SJ(u8"・一括出力レースの選択"),
                         title + SJ(u8"を一括して出力するレースを選択して下さい"), kind + 4000)) {
    return;
  }
  TVLM& v = Vlm();
  const RaceDay& day = menu.Day;
  const std::vector<int> digits = SeriesConditionDigits();
  const bool snapshots = (kind >= 10 && kind <= 16) || kind == 50 || kind == 55;
  const bool realtime = kind >= 70;

  OutputTextFile out;
  std::string file;
  // The snapshot lines go into the file at the end of the run, so that a
  // stopped run leaves a file it appends to as it was.
  std::string lines;
  if (kind <= 6) {
    // Called here for its question and its messages; the path itself is not passed on to the
    // writer.
    if (SeriesOutputFolder(title).empty()) return;
  } else if (snapshots) {
    file = kind <= 16 ? SelectCsvOutputFile(SJ(u8"指定時系列オッズCSV形式一括出力ファイル名の指定"), "")
                      : SelectTextOutputFile(SJ(u8"JV-Dataオッズ仕様・") +
                                                 (kind == 50 ? SJ(u8"単複枠連") : SJ(u8"馬連")) +
                                                 SJ(u8"・指定時系列オッズ一括出力ファイル名の指定"),
                                             "");
    // Opened before the first race, so that a file which cannot be opened ends the run at once.
    if (file.empty() || !OpenOutputTextFile(file, &out, 0)) return;
    if (kind <= 16 && Shared().OddsFile.OddsFileFlag.IsOn(17)) {
      // The head line is asked for with the odds kind plus 100, so kind 16 passes 106. It is made
      // for 18 runners, as the races in one file differ in their number.
      const std::string head = OddsSeriesCsvLine("", kind % 10 + 100, 18);
      if (!head.empty()) lines += head + "\r\n";
    }
  } else if (realtime) {
    // These kinds use the first condition, so without one there is nothing to ask or do.
    if (digits.empty()) return;
    // The digits are 1-4 and index the conditions directly, without taking one off.
    const std::string& cond = Shared().OddsFile.JikeiCond[static_cast<size_t>(digits[0])];
    const std::string what = kind == 70 ? SJ(u8"単複枠連") : kind == 75 ? SJ(u8"馬連") : SJ(u8"単複枠連と馬連");
    const std::string ask = SJ(u8"指定された条件[ PART ") + std::to_string(digits[0]) + " : " +
                            OddsTimingText(cond, 1) + SJ(u8" ]の時系列オッズデータから、") + "\r\n" + what +
                            SJ(u8" の速報オッズファイルを生成しますか？");
    if (v.messenger().Ask(ask, Buttons::kYesNo) != Answer::kYes) return;
  }

  // Made before the run starts and alive until the function returns, as the callback changes the
  // shared condition for each race.
  const SeriesConditionScope scope;
  int processed = 0;
  int output = 0;
  const DayRunEnd end = RunOverDayRaces(ChosenRaces(menu.Selection, day.RaceCount), [&](int index) {
    const RaceTable& row = day.RaceRows[static_cast<size_t>(index)];
    const std::string mmdd = row.Month + row.Day;
    ++processed;
    if (kind <= 6) {
      if (WriteJikeiOddsCsv(row.RaceKey, mmdd, kind, row.EntryCount, "")) ++output;
      return true;
    }
    if (snapshots) {
      for (size_t i = 0; i < digits.size(); ++i) {
        // kind % 10 turns both 15 and 55 into 5. The 50s keep the snapshot as it is, while the 10s
        // pass it through the CSV conversion next.
        std::string line = SeriesConditionScope::Snapshot(row, digits[i], kind % 10);
        if (kind <= 16) line = OddsSeriesCsvLine(line, kind % 10, row.EntryCount);
        // A condition that finds nothing leaves no blank line in the file.
        if (line.empty()) continue;
        lines += line + "\r\n";
        // Counted for the first condition alone, so that the figure stands for races and not for
        // lines: three conditions give up to three lines but one count.
        if (i == 0) ++output;
      }
      return true;
    }
    if (digits.empty()) return true;
    bool saved = false;
    // Pairs the odds kind of the snapshot with the kind of the real-time file: win, place and
    // bracket go to file kind 1, quinella to kind 2. Kind 77 passes both pairs; 70 and 75 skip one
    // each.
    for (const auto& [subKind, rtKind] : {std::pair{0, 1}, std::pair{5, 2}}) {
      if ((subKind == 0 && kind == 75) || (subKind == 5 && kind == 70)) continue;
      const std::string snapshot = SeriesConditionScope::Snapshot(row, digits[0], subKind);
      if (snapshot.empty()) continue;
      const std::string rtFile = RtOddsFilePath(RaceKeyToRaceId(row.RaceKey, mmdd), rtKind);
      if (!SaveTextFile(rtFile, snapshot)) {
        v.messenger().Show(SJ(u8"ファイル[") + rtFile + SJ(u8"]の保存ができません"));
        // Ends the run, since the message about this file has been shown and the next race would
        // likely meet the same trouble.
        return false;
      }
      saved = true;
    }
    // With kind 77 a race may save two files but still counts once.
    if (saved) ++output;
    return true;
  });

  if (snapshots) {
    if (end == DayRunEnd::kStopped) {
      // The gathered lines are dropped, so the closing text after a stop counts races whose lines
      // were not written.
      out.Abandon();
    } else {
      out.Write(lines);
      if (!out.Close()) return;
    }
  }
  // The failed save has already shown its message, so no summary follows it.
  if (end == DayRunEnd::kFailed && !snapshots) return;
  std::string text = snapshots ? file + "\r\n\r\n" + SJ(u8"に、") : std::string();
  text += CountText(processed, output) + SJ(u8"出力しました．");
  if (end == DayRunEnd::kStopped) text = SJ(u8"出力を中断しました") + "\r\n" + text;
  v.messenger().Show(text);
}

void TDden::pmJikeiOutCsvClick(int tag) {
  // The remainder by 500 sorts the tags: 116 and 616 both give 116 and go to the odds tables, 70
  // goes to the series output, and 510 gives 10 but is not below 500, so it does nothing.
  if (tag % 500 >= 100) {
    OutputDayOddsTables(*this, tag);
  } else if (tag < 500) {
    OutputDaySeriesOdds(*this, tag);
  }
}

}  // namespace zelq
