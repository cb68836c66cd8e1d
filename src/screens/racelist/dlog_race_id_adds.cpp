/*
 * Turns lines of text from a file, the clipboard or dropped files into runner keys, and appends
 * the runners not yet in the list to the search's rows. Each way in ends in
 * RaceIdAdder::AddRacesFromIdList, which extracts the keys and passes them to AddRaceRows for
 * filtering, reading and sorting. The rows and the previous-run list are the window's own, held by
 * reference, and have to stay parallel through every step. The counts describe the latest addition
 * and are reset at its start.
 */
#include "screens/racelist/dlog_race_id_adds.h"

#include <algorithm>
#include <filesystem>
#include <numeric>
#include <system_error>

#include "app/tvlm.h"
#include "foundation/clipboard.h"
#include "foundation/cp932.h"
#include "foundation/csv_fields.h"
#include "foundation/file_chooser.h"
#include "foundation/jv_layouts_race.h"
#include "foundation/meeting_days.h"
#include "foundation/number_parse.h"
#include "foundation/race_key_lines.h"
#include "foundation/race_keys.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_case.h"
#include "foundation/text_trim.h"
#include "screens/racelist/dlog_period_search.h"
#include "screens/racelist/dlog_prev_runs.h"
#include "store/race_row_fields.h"
#include "store/race_slots.h"
#include "store/race_text_lines.h"

namespace zelq {
namespace {

// Ten characters are a race key of eight and the horse number of two.
bool IsRunnerKey(std::string_view key) { return key.size() == 10 && IsRaceKey(key); }

std::string ListResult(std::string_view source) {
  return SJ(u8"[レースIDリスト]") + "\r\n" + SJ(u8"  　") + std::string(source) + "\r\n" + SJ(u8" からの読み込み結果");
}

}  // namespace

std::string RunnerKeyOfIdLine(std::string_view line) {
  std::vector<std::string> fields;
  // The flag is set only for a line with a tab and no comma; a line holding both is treated as
  // comma-separated.
  SplitCsvLine(line, fields, line.find('\t') != std::string_view::npos && line.find(',') == std::string_view::npos);
  if (fields.empty()) return std::string();
  const int at = NormalizeRaceKeyLine(fields, 0);
  if (at < 0) return std::string();
  std::string key = UpperCaseSjis(TrimView(fields[static_cast<size_t>(at)]));
  if (key.starts_with("RX")) key.erase(0, 2);
  // The order matters: an id of 14 characters is completed first, so that the next step can turn
  // it into a key. A key that is still not 10 characters long, such as a race key of 8 without a
  // horse number, gives an empty result.
  if (key.size() == 14) key = CompleteRaceId(key);
  if (key.size() == 18) key = RaceIdToRaceKey(key);
  return IsRunnerKey(key) ? key : std::string();
}

int RaceIdAdder::AddRacesFromIdList(const std::vector<std::string>& lines) {
  counts_ = {};
  Messenger& m = Vlm().messenger();
  if (lines.empty()) {
    m.Show(SJ(u8"リスト内に内容がありません"));
    return 0;
  }
  TVLM& v = Vlm();
  std::vector<std::string> keys;
  const int divisor = v.BeginProgress(static_cast<int>(lines.size()), 0);
  for (size_t i = 0; i < lines.size(); ++i) {
    std::string key = RunnerKeyOfIdLine(lines[i]);
    // Lines without a key are dropped silently; repeated keys are kept here and removed in
    // AddRaceRows.
    if (!key.empty()) keys.push_back(std::move(key));
    // The position moves in steps of the divisor BeginProgress returned; a divisor of 0 must not
    // reach the division.
    if (divisor > 0) v.SetProgressPosition(static_cast<int>((i + 1) / static_cast<size_t>(divisor)));
  }
  v.EndProgress();
  if (keys.empty()) {
    m.Show(SJ(u8"リスト内に読み込可能なレースIDが見つかりません"));
    return 0;
  }
  return AddRaceRows(std::move(keys));
}

int RaceIdAdder::AddRaceRows(std::vector<std::string> keys) {
  counts_ = {};
  // Longer texts are cut to their first 10 characters before the check, so the keys that remain
  // can be compared with RunRunnerKey of the rows.
  std::erase_if(keys, [](std::string& k) {
    k = std::string(TrimView(std::string_view(k).substr(0, std::min<size_t>(10, k.size()))));
    return !IsRunnerKey(k);
  });
  // Sorting first is what lets unique remove every duplicate, so `listed` counts distinct keys.
  std::sort(keys.begin(), keys.end());
  keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
  counts_.listed = static_cast<int>(keys.size());
  std::vector<std::string> held;
  held.reserve(search_.Rows.size());
  for (const OS_UD& r : search_.Rows) held.push_back(RunRunnerKey(r));
  // The binary search below needs the held keys in order.
  std::sort(held.begin(), held.end());
  std::erase_if(keys, [&](const std::string& k) { return std::binary_search(held.begin(), held.end(), k); });
  // With 5 distinct keys of which 2 are in the rows, 3 remain and existing is 5 - 3 = 2.
  counts_.existing = counts_.listed - static_cast<int>(keys.size());
  Messenger& m = Vlm().messenger();
  if (keys.empty()) {
    m.Show(SJ(u8"リスト内に追加可能なレースIDがありません．\r\n\r\n") +
           StrFormat(SJ(u8"( リスト内レースID %1d 件 / 既存レースID %1d 件 )").c_str(), counts_.listed,
                     counts_.existing));
    return 0;
  }
  // Added rows have no previous run read.
  const bool zenHeld = !zen_.empty() && zen_.size() == search_.Rows.size();
  host_.Reading(true);
  TVLM& v = Vlm();
  const int total = static_cast<int>(keys.size());
  const int divisor = v.BeginProgress(total, 0);
  // Runs from the highest key down while the position counts up: of 3 keys, index 2 is position 1.
  for (int i = total - 1; i >= 0; --i) {
    const int position = total - i;
    // A stop ends the reading but not the addition: the rows appended so far are still sorted,
    // shown and counted.
    if (host_.PollWait(StrFormat(SJ(u8"追加データ読込中 処理 %1d/%1d件").c_str(), position, total))) break;
    if (AddRunner(keys[static_cast<size_t>(i)])) ++counts_.added;
    if (divisor > 0) v.SetProgressPosition(position / divisor);
  }
  v.EndProgress();
  host_.Reading(false);
  // Has to come before the sort, which moves the previous-run list along only when it is as long
  // as the rows.
  if (zenHeld) zen_.resize(search_.Rows.size(), PrevRunEntryFromId(""));
  SortRowsByRaceId();
  search_.SortRowsWithinRaces(zenHeld ? &zen_ : nullptr);
  host_.RowsChanged();
  // Without keys already held no message is shown here; the callers report the number added from
  // the return value.
  if (counts_.existing > 0) {
    m.Show(StrFormat(SJ(u8"%1d 件のデータを新たに追加しました．\r\n\r\n( リスト内レースID %1d 件 / 既存レースID %1d 件 )").c_str(),
                     counts_.added, counts_.listed, counts_.existing));
  }
  return counts_.added;
}

// Reads the race's records and appends one row; every check comes before AddRunRow, so a false
// result leaves the rows as they were.
bool RaceIdAdder::AddRunner(std::string_view key) {
  // Only central races are read.
  const int place = StrToIntZ(PartOf(key, race_key::Place));
  if (place < 1 || place > 10) return false;
  TVLM& v = Vlm();
  const std::string key8(PartOf(key, race_key::Race));
  const std::string ra = v.GetJraRaceData(key8, 0);
  if (!ra.starts_with("RA")) return false;
  // The count of registered runners limits the horse number and also selects the entries record
  // below: 16 runners ask for 300 + 16 = 316.
  const int runners = jv::RaView(ra).Int(jv::Ra::TorokuTosu);
  if (runners < 1 || runners > 28) return false;
  // A horse number outside the registered runners has no index entry.
  const int horse = StrToIntZ(PartOf(key, race_key::Umaban));
  if (horse < 1 || horse > runners) return false;
  // A race without an "HR" record is not added.
  const std::string hr = v.GetJraRaceData(key8, 99);
  if (!hr.starts_with("HR")) return false;
  const std::string raceId(race_text::RaceIdOf(ra));
  const std::string entries = v.GetJraRaceData(key8, 300 + runners);
  // The entries have to begin with the month and day of the race id; otherwise they belong to
  // another day and the runner is refused.
  if (raceId.size() < 8 || entries.size() < 4 ||
      entries.compare(0, 4, PartText(raceId, race_id::MonthDay)) != 0)
    return false;
  // The search's external index belongs to the races it read.
  const bool useIndex = search_.Cond.UseIndex;
  search_.Cond.UseIndex = false;
  search_.AddRunRow(raceId, ra, std::string_view(), 0, horse, entries, hr);
  // Put back at once, since the condition is shared with the window's search.
  search_.Cond.UseIndex = useIndex;
  return true;
}

void RaceIdAdder::SortRowsByRaceId() {
  std::vector<OS_UD>& rows = search_.Rows;
  // A previous-run list of another length is left alone, as its entries could not be matched to
  // rows.
  const bool zenHeld = zen_.size() == rows.size();
  std::vector<std::string> ids;
  ids.reserve(rows.size());
  for (const OS_UD& r : rows) {
    const std::string mmdd = std::string(r.OSMonth.view()) + std::string(r.OSDay.view());
    // The month and day come from the row, because the id is built from them together with the
    // key.
    ids.push_back(RaceKeyToRaceId(RunRunnerKey(r), mmdd));
  }
  std::vector<size_t> order(rows.size());
  std::iota(order.begin(), order.end(), size_t{0});
  // Sorts positions instead of rows, so that one order serves both lists: ids 2, 5, 3 give the
  // order 1, 2, 0. Rows with equal ids come in no fixed order.
  std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return ids[a] > ids[b]; });
  std::vector<OS_UD> sorted, zens;
  sorted.reserve(rows.size());
  for (const size_t i : order) {
    sorted.push_back(std::move(rows[i]));
    if (zenHeld) zens.push_back(std::move(zen_[i]));
  }
  rows = std::move(sorted);
  if (zenHeld) zen_ = std::move(zens);
}

// Asks first only when the list already has rows; each early return gives 0 and leaves them
// unchanged.
int mmAddDataByRaceIDFileClick(RaceIdAdder& adder, int tag, bool hasRows) {
  Messenger& m = Vlm().messenger();
  if (hasRows &&
      m.Ask(SJ(u8"[レースIDリストからの追加読み込み]\r\n既存のデータの並びが一部変わる場合があります．\r\nまた、検索直後等以外に実行した場合には、一部正常に集計が行えない可能性があります．\r\n\r\n実行しますか？"),
            Buttons::kYesNo, Answer::kYes) != Answer::kYes) {
    return 0;
  }
  std::vector<std::string> lines;
  std::string source;
  if (tag == 1) {
    source = SJ(u8"(クリップボード内)");
    PasteClipboardLines(lines, false, true);
  } else {
    source = SelectFile(0, SJ(u8"レースIDリストファイルの選択"), true);
    // No file chosen ends the command without a message.
    if (source.empty()) return 0;
    std::error_code ec;
    // The error_code form reports a failure as false instead of throwing.
    if (!std::filesystem::is_regular_file(SjisToPath(source), ec)) {
      m.Show(SJ(u8"指定されたファイルがありません\r\n\r\n") + source);
      return 0;
    }
    std::string message;
    if (!LoadRaceIdListFile(source, &lines, &message)) {
      m.Show(message);
      return 0;
    }
  }
  // A file of blank lines is read successfully but gives no lines, so the empty list is caught
  // here for both sources.
  if (lines.empty()) {
    m.Show(SJ(u8"[レースIDリスト]\r\n  　") + source + "\r\n" + SJ(u8" 内に内容がありません．"));
    return 0;
  }
  const int n = adder.AddRacesFromIdList(lines);
  if (n > 0) {
    m.Show(std::to_string(n) + SJ(u8" 件のデータを新たに読み込みました.") + "\r\n\r\n" + ListResult(source));
  } else {
    m.Show(SJ(u8"有効なレースIDリストが見つかりませんでした.\r\n\r\n") + ListResult(source));
  }
  return n;
}

// Appends to `lines` and `names` without clearing them, so the caller passes them empty for a
// fresh list.
void ReadDroppedRaceIdLists(const std::vector<std::string>& files, std::vector<std::string>* lines,
                            std::string* names) {
  Messenger& m = Vlm().messenger();
  for (const std::string& dropped : files) {
    const bool tooLong = dropped.size() > 255;
    const std::string name = SjisCut(dropped, 255);
    std::error_code ec;
    if (tooLong || !std::filesystem::is_regular_file(SjisToPath(name), ec)) {
      // The longer message starts at 251 bytes, as a name near the limit may have failed for its
      // length.
      m.Show(name.size() <= 250 ? SJ(u8"ファイル[") + name + SJ(u8"]が見つかりません.")
                                : SJ(u8"ファイル[") + name +
                                      SJ(u8"]が見つからないか、パス名を含むファイル名が長すぎる可能"
                                         u8"性があります(255字以内)．"));
      continue;
    }
    std::vector<std::string> read;
    std::string message;
    // A read failure and an empty file get the same message; the loader's own text is not shown.
    if (!LoadRaceIdListFile(name, &read, &message) || read.empty()) {
      m.Show(SJ(u8"ファイル[") + name + SJ(u8"]内には有効なデータがありません."));
      continue;
    }
    lines->insert(lines->end(), read.begin(), read.end());
    *names += name + "\r\n";
  }
}

int AddRacesFromDroppedFiles(RaceIdAdder& adder, const std::vector<std::string>& files) {
  Messenger& m = Vlm().messenger();
  std::vector<std::string> lines;
  std::string names;
  ReadDroppedRaceIdLists(files, &lines, &names);
  // All files are added as one list, so a runner named in two of them counts once. Without lines
  // the call is skipped, which avoids its own message about an empty list.
  const int n = lines.empty() ? 0 : adder.AddRacesFromIdList(lines);
  const std::string count = std::to_string(files.size());
  if (n <= 0) {
    m.Show(names + "\r\n\r\n" + SJ(u8"以上の計 ") + count + SJ(u8" 件のファイル内には有効なレースIDリストはありませんでした."));
  } else {
    m.Show(names + "\r\n\r\n" + SJ(u8"以上の計 ") + count + SJ(u8" 件のファイルから") + "\r\n" + SJ(u8"計 ") +
           std::to_string(n) + SJ(u8" 件のデータを新たに読み込みました."));
  }
  return n;
}

}  // namespace zelq
