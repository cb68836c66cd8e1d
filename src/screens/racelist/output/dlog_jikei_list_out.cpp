/*
 * Writes the time-series odds of the races in a range as one batch, the kind deciding between a
 * folder, a single file and a confirmed real-time run. Prepare comes first and must answer true,
 * then Walk feeds each new race to a SeriesBatch and writes the lines it returns, then Finish
 * closes the file and reports. The three steps share the counts, the output file and the failure
 * flag.
 */
#include "screens/racelist/output/dlog_jikei_list_out.h"

#include <algorithm>
#include <string>

#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "intake/odds/series_batch.h"
#include "store/os_ud.h"

namespace zelq {

std::string JikeiOutWaitText(int gridRow, int rows, const JikeiOutCounts& c) {
  return StrFormat(SJ(u8"時系列オッズ一括出力中 処理 %2d/%2d件  出力 %1d/%1dＲ").c_str(), gridRow, rows, c.output,
                   c.examined);
}

std::string JikeiOutMessage(const std::string& file, const JikeiOutCounts& c) {
  const std::string counts =
      StrFormat(SJ(u8"検索済み %1d レース中 %1d レース出力しました").c_str(), c.examined, c.output);
  // `file` is followed by an empty line and the counts; without a name the counts stand alone.
  return file.empty() ? counts : file + "\r\n\r\n" + SJ(u8"に、") + counts;
}

JikeiListOut::JikeiListOut(int kind) : kind_(kind) {}

bool JikeiListOut::Prepare() {
  if (IsSeriesFullKind(kind_)) return !SeriesOutputFolder(SJ(u8"時系列オッズ")).empty();
  if (IsSeriesSnapshotKind(kind_)) {
    if (!OpenSeriesSnapshotFile(kind_, &out_, &file_)) return false;
    const std::string head = SeriesSnapshotHeading(kind_);
    if (!head.empty()) out_.WriteLine(head);
    return true;
  }
  // A kind outside the three groups answers false without asking anything.
  return IsSeriesRealtimeKind(kind_) && ConfirmSeriesRealtime(kind_);
}

void JikeiListOut::Walk(const JikeiListRows& list, const std::function<bool(const std::string&)>& poll) {
  SeriesBatch batch(kind_);
  const int rows = list.GridRows();
  SharedState& s = Shared();
  // Both limits keep the divisor at 1 or more, so the division below cannot be by zero. With
  // divisor 4, grid row 10 shows position 2.
  const int divisor = std::max(s.BeginProgress(std::max(rows, 1), 1), 1);
  std::string lastRace;
  list.Walk([&](int gridRow, size_t index) {
    s.SetProgressPosition(gridRow / divisor);
    // Asked before the row is touched, so a stop leaves the counts at the races already finished.
    if (poll && poll(JikeiOutWaitText(gridRow, rows, counts_))) return true;
    const OS_UD& row = (*list.rows)[index];
    const std::string race = RunRaceKey(row);
    if (race == lastRace) return false;
    lastRace = race;
    const SeriesRaceOutput done =
        batch.Race({race, row.OSMonth.str() + row.OSDay.str(), row.OSTorokuTosu, row.OSHassoTime.str()});
    if (!done.failedFile.empty()) {
      s.messenger().Show(SJ(u8"ファイル[") + done.failedFile + SJ(u8"]の保存ができません"));
      failed_ = true;
      return true;
    }
    for (const std::string& line : done.lines) out_.WriteLine(line);
    ++counts_.examined;
    if (done.output) ++counts_.output;
    // A write error ends the walk; Close reports it.
    return out_.failed();
  });
  s.EndProgress();
}

void JikeiListOut::Finish() {
  // Kinds without a single file have not opened `out_` and go straight on to the message.
  if (out_.is_open() && !out_.Close()) return;
  if (failed_) return;
  Shared().messenger().Show(JikeiOutMessage(file_, counts_));
}

}  // namespace zelq
