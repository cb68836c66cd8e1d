/*
 * Carries out one batch kind race by race: it writes a full series CSV, returns snapshot lines for
 * the caller to write, or saves real-time odds files. SeriesBatch fixes the PART list when it is
 * built and passes each PART to the timing code through shared state, which its destructor puts
 * back. The free functions are the steps before the walk: output folder, output file, heading and
 * the user's confirmation.
 */
#include "intake/odds/series_batch.h"

#include <string>
#include <utility>
#include <vector>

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
#include "foundation/text_files.h"
#include "foundation/text_trim.h"
#include "intake/odds/series_odds.h"

namespace zelq {

std::vector<int> SeriesConditionDigits() {
  std::vector<int> digits;
  // Other digits are skipped, and order and repeats are kept: 3102 gives 3, 1, 2, and 0 gives an
  // empty list.
  for (char c : std::to_string(Shared().OddsFile.OutCondCont)) {
    if (c >= '1' && c <= '4') digits.push_back(c - '0');
  }
  return digits;
}

// The shared condition and start time are saved here because Snapshot overwrites both for each
// race and PART.
SeriesBatch::SeriesBatch(int kind)
    : kind_(kind), parts_(SeriesConditionDigits()), condNo_(Shared().JikeiCondNo),
      startMinutes_(Shared().JikeiStartMinutes) {}

SeriesBatch::~SeriesBatch() {
  Shared().JikeiCondNo = condNo_;
  Shared().JikeiStartMinutes = startMinutes_;
}

std::string SeriesBatch::Snapshot(const SeriesRace& race, int part, int betType) const {
  // GetOddsTimingSetting is given no PART or post time, so both must be in shared state before it
  // is called.
  Shared().JikeiCondNo = part;
  Shared().JikeiStartMinutes = ParseHhmm(race.postTime);
  OddsTimingSetting t;
  if (!GetOddsTimingSetting(t)) return {};
  return ReadJikeiOdds(race.raceKey, race.mmdd, {t.method, t.value, t.choice}, race.runners, betType);
}

SeriesRaceOutput SeriesBatch::Race(const SeriesRace& race) {
  SeriesRaceOutput out;
  if (IsSeriesFullKind(kind_)) {
    out.output = WriteJikeiOddsCsv(race.raceKey, race.mmdd, kind_, race.runners, "");
    return out;
  }
  if (IsSeriesSnapshotKind(kind_)) {
    // The last digit is the bet type in each snapshot kind: 16 gives 6, 50 gives 0 and 55 gives 5.
    const int betType = kind_ % 10;
    for (size_t i = 0; i < parts_.size(); ++i) {
      std::string line = Snapshot(race, parts_[i], betType);
      // Kinds 50 and 55 skip this step and keep the stored record as it was read.
      if (kind_ <= 16) line = OddsSeriesCsvLine(line, betType, race.runners);
      if (line.empty()) continue;
      out.lines.push_back(std::move(line));
      // Only the first PART's line makes the race count.
      if (i == 0) out.output = true;
    }
    return out;
  }
  if (!IsSeriesRealtimeKind(kind_) || parts_.empty()) return out;
  bool saved = false;
  // Bet type 0 reads the record with win, place and bracket odds and saves it as kind 1; bet type
  // 5 reads quinella and saves it as kind 2. Kind 77 passes through both.
  for (const auto& [betType, rtKind] : {std::pair{0, 1}, std::pair{5, 2}}) {
    if ((betType == 0 && kind_ == 75) || (betType == 5 && kind_ == 70)) continue;
    const std::string snapshot = Snapshot(race, parts_[0], betType);
    // No snapshot leaves the race's present real-time file untouched.
    if (snapshot.empty()) continue;
    const std::string file = RtOddsFilePath(RaceKeyToRaceId(race.raceKey, race.mmdd), rtKind);
    // Written whole through a temporary file, so a failure keeps the old file.
    if (!SaveTextFile(file, snapshot)) {
      // output is still false here, so a kind 77 race whose second file fails is not counted even
      // though its first file was saved.
      out.failedFile = file;
      return out;
    }
    saved = true;
  }
  out.output = saved;
  return out;
}

std::string SeriesOutputFolder(std::string_view subject) {
  SharedState& s = Shared();
  const std::string folder(TrimView(s.JikeiretsuOutputDir));
  if (folder.empty()) {
    s.messenger().Show(std::string(subject) + SJ(u8"出力用のフォルダが指定されていません.環境設定で指定して下さい"));
    return {};
  }
  if (FolderExists(folder)) return folder;
  const std::string ask = SJ(u8"指定された時系列オッズCSV形式出力用のフォルダ[") + folder + "]" + "\r\n" +
                          SJ(u8"が存在しません.    新しく作成しますか？");
  if (s.messenger().Ask(ask, Buttons::kYesNo) != Answer::kYes) return {};
  // The folder is looked up again after creation, so a path is returned only when the folder is
  // there.
  if (!CreateFolderQuietly(folder) || !FolderExists(folder)) {
    s.messenger().Show(SJ(u8"フォルダ[") + folder + SJ(u8"]を作成できませんでした"));
    return {};
  }
  return folder;
}

bool OpenSeriesSnapshotFile(int kind, OutputTextFile* out, std::string* fileName) {
  *fileName = kind <= 16 ? SelectCsvOutputFile(SJ(u8"指定時系列オッズCSV形式一括出力ファイル名の指定"), "")
                         : SelectTextOutputFile(SJ(u8"JV-Dataオッズ仕様・") +
                                                    (kind == 50 ? SJ(u8"単複枠連") : SJ(u8"馬連")) +
                                                    SJ(u8"・指定時系列オッズ一括出力ファイル名の指定"),
                                                "");
  // An empty name means the dialog gave no file, and nothing is opened then.
  return !fileName->empty() && OpenOutputTextFile(*fileName, out, 0);
}

std::string SeriesSnapshotHeading(int kind) {
  if (kind > 16 || !Shared().OddsFile.OddsFileFlag.IsOn(17)) return {};
  // Adding 100 to the bet type asks for the heading instead of a data line. One heading stands
  // above races of different sizes, so it is built for 18 runners.
  return OddsSeriesCsvLine("", kind % 10 + 100, 18);
}

bool ConfirmSeriesRealtime(int kind) {
  const std::vector<int> digits = SeriesConditionDigits();
  if (digits.empty()) return false;
  // The PART digit is itself the index into JikeiCond, so the entries used are 1 to 4.
  const std::string& cond = Shared().OddsFile.JikeiCond[static_cast<size_t>(digits[0])];
  const std::string what = kind == 70 ? SJ(u8"単複枠連") : kind == 75 ? SJ(u8"馬連") : SJ(u8"単複枠連と馬連");
  const std::string ask = SJ(u8"指定された条件[ PART ") + std::to_string(digits[0]) + " : " +
                          OddsTimingText(cond, 1) + SJ(u8" ]の時系列オッズデータから、") + "\r\n" + what +
                          SJ(u8" の速報オッズファイルを生成しますか？");
  return Shared().messenger().Ask(ask, Buttons::kYesNo) == Answer::kYes;
}

}  // namespace zelq
