/*
 * Runs the time-series odds outputs for the races chosen in the race selection. The kind picks the
 * name, the title and one of three preparations: an output folder, a snapshot file opened in
 * advance, or a confirmation. A single SeriesBatch then handles race after race inside
 * RunOverDayRaces, handing back lines, a success flag or the name of a file that failed. Snapshot
 * lines are written only after the loop. The menu handler at the end divides its tags between
 * these outputs and the odds tables.
 */
#include "screens/raceday/dden_odds_series_files.h"

#include <memory>
#include <string>
#include <vector>

#include "app/tvlm.h"
#include "foundation/messages.h"
#include "foundation/output_files.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "intake/odds/series_batch.h"
#include "screens/raceday/dden_odds_day_files.h"
#include "screens/raceday/dden_odds_table_files.h"
#include "screens/raceday/dden_race_day.h"
#include "screens/raceday/dden_race_day_menu.h"
#include "screens/raceday/dden_race_selection.h"

namespace zelq {
namespace {

// The output's name in the texts of the run; empty for a kind of no item.
std::string SeriesOutputName(int kind) {
  // A new kind needs a case here, since OutputDaySeriesOdds takes an empty name as the sign to do
  // nothing.
  switch (kind) {
    case kSeriesWin: return SJ(u8"単勝");
    case kSeriesPlace: return SJ(u8"複勝");
    case kSeriesWinPlace: return SJ(u8"単複");
    case kSeriesPair: return SJ(u8"連勝");
    case kSeriesBracket8x8: return SJ(u8"枠連(8x8枠固定)");
    case kSeriesQuinella18: return SJ(u8"馬連(18頭固定)");
    case kSeriesSnapshotWin: return SJ(u8"指定単勝");
    case kSeriesSnapshotPlace: return SJ(u8"指定複勝");
    case kSeriesSnapshotWinPlace: return SJ(u8"指定単勝+複勝");
    case kSeriesSnapshotPair: return SJ(u8"指定連勝");
    case kSeriesSnapshotBracket: return SJ(u8"指定枠連");
    case kSeriesSnapshotQuinella: return SJ(u8"指定馬連");
    case kSeriesRecordsWinPlace: return SJ(u8"JV-Data単複枠連");
    case kSeriesRecordsQuinella: return SJ(u8"JV-Data馬連");
    case kSeriesRealtimeWinPlace: return SJ(u8"単複枠連");
    case kSeriesRealtimeQuinella: return SJ(u8"馬連");
    case kSeriesRealtimeBoth: return SJ(u8"単複枠連+馬連");
    default: return {};
  }
}

// The tests rely on the numeric order of the kinds: up to 16 gets the time-series wording, 70 and
// above the real-time wording, and 50 and 55 keep the bare name.
std::string SeriesOperationTitle(int kind, const std::string& name) {
  if (kind <= kSeriesSnapshotWinPlace) return name + SJ(u8"時系列オッズ(CSV形式)");
  if (kind >= kSeriesRealtimeWinPlace) return SJ(u8"JV-Data速報オッズデータ生成・") + name;
  return name;
}

std::string CountText(int processed, int output) {
  return StrFormat(SJ(u8" %1d レース中 %1d レース").c_str(), processed, output);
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
  const bool snapshots = IsSeriesSnapshotKind(kind);

  OutputTextFile out;
  std::string file;
  // The snapshot lines go into the file at the end of the run, so that a
  // stopped run leaves a file it appends to as it was.
  std::string lines;
  // Each preparation can end the run before a race is touched, by a missing folder, an unopened
  // file or a refused confirmation.
  if (IsSeriesFullKind(kind)) {
    if (SeriesOutputFolder(title).empty()) return;
  } else if (snapshots) {
    if (!OpenSeriesSnapshotFile(kind, &out, &file)) return;
    const std::string head = SeriesSnapshotHeading(kind);
    // The heading is optional; when there is none, the file gets no blank line in its place.
    if (!head.empty()) lines += head + "\r\n";
  } else if (!ConfirmSeriesRealtime(kind)) {
    return;
  }

  SeriesBatch batch(kind);
  int processed = 0;
  int output = 0;
  const DayRunEnd end = RunOverDayRaces(ChosenRaces(menu.Selection, day.RaceCount), [&](int index) {
    const RaceTable& row = day.RaceRows[static_cast<size_t>(index)];
    // Counts every race visited, while output counts those that gave something, so the closing
    // text can read 3 of 5 races.
    ++processed;
    const SeriesRaceOutput done = batch.Race({row.RaceKey, row.Month + row.Day, row.EntryCount, row.PostTime});
    // Lines are taken over before the failure check, so those returned along with a failed file
    // are kept as well.
    for (const std::string& line : done.lines) lines += line + "\r\n";
    if (!done.failedFile.empty()) {
      v.messenger().Show(SJ(u8"ファイル[") + done.failedFile + SJ(u8"]の保存ができません"));
      return false;
    }
    if (done.output) ++output;
    return true;
  });

  if (snapshots) {
    if (end == DayRunEnd::kStopped) {
      out.Abandon();
    } else {
      // Reached after a failure too: the lines gathered up to then are still written and counted
      // in the message.
      out.Write(lines);
      if (!out.Close()) return;
    }
  }
  // The callback has already named the file that failed, so these kinds end without a second
  // message.
  if (end == DayRunEnd::kFailed && !snapshots) return;
  std::string text = snapshots ? file + "\r\n\r\n" + SJ(u8"に、") : std::string();
  text += CountText(processed, output) + SJ(u8"出力しました．");
  if (end == DayRunEnd::kStopped) text = SJ(u8"出力を中断しました") + "\r\n" + text;
  v.messenger().Show(text);
}

void TDden::pmJikeiOutCsvClick(int tag) {
  // The remainder strips the clipboard part of the tag, so a table kind is recognised with or
  // without it. Series kinds have no clipboard form, and such a tag does nothing.
  if (tag % kOddsTableClipboard >= kOddsTablePopularityMatrix) {
    OutputDayOddsTables(*this, tag);
  } else if (tag < kOddsTableClipboard) {
    OutputDaySeriesOdds(*this, tag);
  }
}

}  // namespace zelq
