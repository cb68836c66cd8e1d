// The year list, the CSV export and import and the clearing of "基準タイム処理".
#include "settings/stx_processing.h"

#include <cstdio>

#include "foundation/common_dialogs.h"
#include "foundation/cp932.h"
#include "foundation/file_chooser.h"
#include "foundation/messages.h"
#include "foundation/output_files.h"
#include "foundation/race_keys.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_files.h"
#include "foundation/whole_file.h"
#include "settings/stx_csv.h"
#include "store/store_state.h"

namespace zelq {
namespace {

// The bytes of the year item's text that name the year ("2023年").
constexpr size_t kStxYearTextBytes = 6;

}  // namespace

// Builds new items, each checked, so earlier ticks are lost. Work that depends on the checked
// years must ask for them before this runs, as the imports and the clearing do.
void StxProcessing::LoadYearList() {
  years_.clear();
  StoreState& s = Store();
  // The program loads the tables on first need.
  if (!s.StxTablesLoaded()) s.LoadStxTables();
  for (int year = kStxFirstYear; year <= s.CurYear; ++year) {
    // Slot 4 serves as the working slot, overwritten for every year of the loop; a table that does
    // not load counts as 0 days.
    const int days = s.LoadStxYear(year, 4) ? CountStxDays(s.StxTableOf(4)) : 0;
    if (days < 1 && !showEmptyYears) continue;
    StxYearItem item;
    item.year = year;
    item.days = days;
    // The text has to begin with four digits and the two-byte year character, because
    // spbClearDataClick cuts off its first six bytes.
    item.text = StrFormat("%4.4d%s (%s%4d %s)", year, SJ(u8"年").c_str(), SJ(u8"最大").c_str(), days,
                          SJ(u8"日分").c_str());
    years_.push_back(std::move(item));
  }
}

void StxProcessing::SetChecked(size_t index, bool on) {
  // An index outside the list is ignored.
  if (index < years_.size()) years_[index].checked = on;
}

void StxProcessing::CheckAll(bool on) {
  for (StxYearItem& item : years_) item.checked = on;
}

std::vector<int> StxProcessing::CheckedYears() const {
  std::vector<int> out;
  for (const StxYearItem& item : years_) {
    if (item.checked) out.push_back(item.year);
  }
  return out;
}

// A year that is not in the list counts as unchecked. With entryAllYear off, an import therefore
// skips years without data unless showEmptyYears has put them in the list.
bool StxProcessing::YearChecked(int year) const {
  for (const StxYearItem& item : years_) {
    if (item.year == year) return item.checked;
  }
  return false;
}

void StxProcessing::Reload() {
  // Loads in any case, whereas LoadYearList loads the tables only when they are not loaded yet.
  Store().LoadStxTables();
  LoadYearList();
}

std::string StxProcessing::StxFileLabel() { return SJ(u8"　") + Shared().STXFile; }

void StxProcessing::pmOutCsvClick(int tag) {
  // Asked before the chooser opens, so that no file is picked for nothing.
  if (CheckedYears().empty()) return;
  const std::string name = SelectTextOutputFile(SJ(u8"基準タイムCSV形式出力ファイル名の指定"),
                                                Shared().TextOutDir + "STFILE.CSV");
  if (name.empty()) return;
  ExportCsv(name, tag);
}

bool StxProcessing::ExportCsv(std::string_view fileName, int tag) {
  const std::vector<int> years = CheckedYears();
  // Checked again for callers that come with a file name of their own, and before the file is
  // opened.
  if (years.empty()) return false;
  OutputTextFile file;
  if (!OpenOutputTextFile(fileName, &file, 1)) return false;
  StoreState& s = Store();
  Busy(true);
  // Two steps a year, one after loading and one after writing: three years make six.
  const int scale = s.BeginProgress(2 * static_cast<int>(years.size()));
  int step = 0;
  bool ok = true;
  for (const int year : years) {
    // A year that does not load writes no lines but does not make the export fail.
    const bool loaded = s.LoadStxYear(year, 4);
    s.SetProgressPosition(++step / scale);
    // The table is copied: the reads of the races may load slot 4 again.
    if (loaded) {
      const StxTable table = s.StxTableOf(4);
      ok = WriteStxCsv(file, year, table, tag);
    }
    s.SetProgressPosition(++step / scale);
    // Leaves only the loop; the progress bar, the hourglass and the file are still closed below.
    if (!ok) break;
  }
  s.EndProgress();
  Busy(false);
  // Close stands first so that it also runs after a failed write; a failing Close makes the result
  // false too.
  return file.Close() && ok;
}

void StxProcessing::spbEntryCSVClick() {
  const std::string name =
      SelectFileEx(SJ(u8"基準タイムCSV形式データファイルの選択"), Shared().TextOutDir,
                   SJ(u8"CSVﾌｧｲﾙ(*.CSV)|*.CSV|全てのﾌｧｲﾙ(*.*)|*.*"), false);
  if (name.empty()) return;
  ImportCsv(name);
}

// Reads the whole file, then takes it line by line. Lines that fail a test are skipped without a
// message of their own; the two counters in the closing message show how many were left out.
void StxProcessing::ImportCsv(std::string_view fileName) {
  StoreState& s = Store();
  Messenger& say = s.messenger();
  std::string bytes;
  const IoStatus status = ReadWholeFile(s.files(), SjisToPath(fileName), &bytes);
  // A missing file gets its own warning; every other read failure is reported as an error on
  // opening.
  if (status.error == IoError::kNotFound) {
    say.Show(std::string(fileName) + SJ(u8" がみつかりません"), MessageKind::kWarning);
    return;
  }
  if (!status.ok()) {
    say.Show(SJ(u8"ファイル[ ") + std::string(fileName) + SJ(u8" ]が開けません"), MessageKind::kError);
    return;
  }
  // The text ends at a NUL byte, as a text file read line by line does.
  const std::string_view text = std::string_view(bytes).substr(0, bytes.find('\0'));
  // The lines are views into bytes, which must stay unchanged until the loop is done. Without a
  // NUL byte find gives npos and the whole text is used.
  const std::vector<std::string_view> lines = SplitTextLineViews(SkipByteOrderMark(text));
  if (lines.empty()) {
    say.Show(std::string(fileName) + SJ(u8" 内にデータがありません"), MessageKind::kWarning);
    return;
  }
  Busy(true);
  const int scale = s.BeginProgress(static_cast<int>(lines.size()) - 1);
  int read = 0;
  int stored = 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    s.SetProgressPosition(static_cast<int>(i) / scale);
    const StxCsvEntry e = ReadStxCsvLine(lines[i]);
    if (!e.data) continue;
    // Counts data lines before the year is tested, so lines of years that are not taken are in the
    // read count but not in the stored count.
    ++read;
    if (!YearTaken(e.year)) continue;
    // The time and the key are tested first, so SetRaceStx is called only with a positive time and
    // a text that passes as a race key. The false has each value written at once.
    if (e.value > 0 && IsRaceKey(e.raceKey) && s.SetRaceStx(e.value, e.raceKey, false)) ++stored;
  }
  s.EndProgress();
  Busy(false);
  LoadYearList();
  // A run that stored nothing says so, never that it registered.
  say.Show(SJ(u8"基準タイムCSV形式ファイルの読み込み\r\n\n読み込み行数 ") +
               StrFormat("%5d %s", read, SJ(u8"件").c_str()) + "\r\n" + SJ(u8"有効データ数　") +
               StrFormat("%5d %s", stored, SJ(u8"件").c_str()) + "\r\n\n" +
               (stored > 0 ? SJ(u8"登録しました。") : SJ(u8"登録できるデータはありませんでした。")),
           stored > 0 ? MessageKind::kInformation : MessageKind::kWarning);
  Reload();
}

// Lists the checked years in a question and clears them only after a yes.
void StxProcessing::spbClearDataClick() {
  std::string lines;
  int count = 0;
  for (const StxYearItem& item : years_) {
    if (!item.checked) continue;
    lines += item.text.substr(0, kStxYearTextBytes) + "\r\n";
    ++count;
  }
  Messenger& say = Shared().messenger();
  if (count == 0) {
    say.Show(SJ(u8"処理対象年がありません"), MessageKind::kWarning);
    return;
  }
  const std::string question = lines + "\r\n" + SJ(u8"以上の ") + std::to_string(count) +
                               SJ(u8" 年分のデータをクリアしますか？") + "\r\n\r\n" +
                               SJ(u8"一度クリアしたデータは元には戻せませんのでご注意ください。");
  // No is the preset answer, as cleared data cannot be brought back.
  if (say.Ask(question, Buttons::kYesNo, Answer::kNo) != Answer::kYes) return;
  int cleared = 0;
  // CheckedYears returns a copy, made once before the first clearing. A year that fails is not
  // counted and does not stop the rest, so the number reported can be lower than the number asked
  // about.
  for (const int year : CheckedYears()) cleared += Store().ClearStxYear(year) ? 1 : 0;
  Reload();
  say.Show(StrFormat("%1d %s", cleared, SJ(u8"年分のデータをクリアしました").c_str()));
}

}  // namespace zelq
