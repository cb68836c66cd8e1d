/*
 * Turns bet CSV text into ticket lines, and saved bet lines into balance figures held in the day's
 * entries. The free functions work on plain lines: they pick out the tickets of the day, fill in
 * missing amounts and merge dropped files. The two DaySummary methods write the entries instead:
 * one zeroes the balance fields, the other judges each line against its race's odds and stores the
 * result in the entry with the same race key. Both finish with ComputeDayTotals, because the
 * totals have to follow the entries.
 */
#include "screens/daysummary/dsum_balance_import.h"

#include <algorithm>

#include "bets/bet_imports.h"
#include "bets/fo_data.h"
#include "bets/judgement.h"
#include "bets/pmem_csv.h"
#include "foundation/input_text.h"
#include "foundation/sjis_literal.h"
#include "foundation/text_files.h"
#include "foundation/text_trim.h"
#include "intake/odds/odds_loader.h"
#include "intake/odds/odds_record.h"
#include "screens/daysummary/dsum_day_summary.h"

namespace zelq {
namespace {

constexpr size_t kDsumAmountAt = 20;   // characters 21-30
constexpr size_t kDsumAmountWidth = 10;

// The length test also protects DsumHasAmount, which indexes bytes 20 to 29 without a check of its
// own, so this has to be asked first.
bool DsumIsTicketLine(const std::string& line) {
  return line.size() >= kDsumAmountAt + kDsumAmountWidth && !line.starts_with("@@");
}

// Any digit from 1 to 9 counts: "0000000500" is an amount, while ten zeros or ten blanks are none.
bool DsumHasAmount(const std::string& line) {
  for (size_t i = kDsumAmountAt; i < kDsumAmountAt + kDsumAmountWidth; ++i) {
    if (line[i] >= '1' && line[i] <= '9') return true;
  }
  return false;
}

}  // namespace

// DayDate must hold at least eight characters, as its month and day are cut from position 4:
// "20240512" gives "0512".
std::vector<std::string> DsumImportFocusCsv(const DaySummary& d, const std::vector<std::string>& csv,
                                            std::vector<std::string>* refused) {
  std::vector<std::string> lines;
  if (csv.empty() || d.DayDate.size() < 8) return lines;
  // A key of zeros names no race: the lines of every race of the day.
  ImportFoCsv("00000000", std::string_view(d.DayDate).substr(4, 4), 18, &lines, csv, refused);
  // Output without a single ticket line is emptied, so a caller can rely on empty() even when "@@"
  // lines came back.
  if (std::none_of(lines.begin(), lines.end(), DsumIsTicketLine)) lines.clear();
  return lines;
}

std::string ApplyDsum100YenRule(std::vector<std::string>& lines, bool always) {
  int count = 0;
  bool any = false;
  for (const std::string& l : lines) {
    if (!DsumIsTicketLine(l)) continue;
    ++count;
    any = any || DsumHasAmount(l);
  }
  if (!always && any) return {};
  for (std::string& l : lines) {
    // Ten characters replace ten, so whatever follows the amount keeps its column.
    if (DsumIsTicketLine(l) && !DsumHasAmount(l)) l.replace(kDsumAmountAt, kDsumAmountWidth, "0000000100");
  }
  if (always) return {};
  return SJ(u8"全ての目(") + std::to_string(count) +
         SJ(u8"点)に金額が設定されていませんので、全ての目に100円を設定します.");
}

DsumDrop ReadDsumDroppedFiles(const std::vector<DsumDroppedFile>& files) {
  DsumDrop drop;
  for (const DsumDroppedFile& f : files) {
    std::string text;
    if (!LoadTextFile(f.path, &text)) {
      // The length of the name only picks the wording; in both cases the file is skipped and the
      // next one is read.
      drop.messages.push_back(f.name.size() <= 250
                                  ? SJ(u8"ファイル[") + f.name + SJ(u8"]が見つかりません.")
                                  : SJ(u8"ファイル[") + f.name +
                                        SJ(u8"]が見つからないか、パス名を含むファイル名が長すぎる可能性があります(255字以内)．"));
      continue;
    }
    // A file saved as UTF-8 is read as such; a byte order mark is no line's.
    std::vector<std::string> lines = SplitTextLines(InputTextToSjis(text));
    if (lines.empty()) {
      drop.messages.push_back(SJ(u8"ファイル[") + f.name + SJ(u8"]内には有効なデータがありません."));
      continue;
    }
    drop.lines.insert(drop.lines.end(), lines.begin(), lines.end());
    if (drop.betFile.empty()) drop.betFile = f.name;
    drop.names += f.name + "\r\n";
  }
  // Sorting the merged lines makes the result independent of the order in which the files were
  // dropped. Duplicates stay.
  std::sort(drop.lines.begin(), drop.lines.end());
  return drop;
}

std::string DsumDropEmptyText(const DsumDrop& drop, int dropped) {
  return drop.names + "\r\n\r\n" + SJ(u8"以上の ") + std::to_string(dropped) +
         SJ(u8" 件のファイル内には有効な買い目データがありません.");
}

std::string DsumDropReadText(const DsumDrop& drop, int dropped) {
  return drop.names + "\r\n\r\n" + SJ(u8"以上の ") + std::to_string(dropped) + SJ(u8" 件のファイルを読み込みました.");
}

// The window's part: the balance held in the entries.

void DaySummary::ClearTempBalance() {
  for (TDsumData& e : EntryList) {
    e.Stake = 0;
    e.Return = 0;
    e.MaxPayout = 0;
    e.TicketCount = 0;
    e.HitTypes = 0;
  }
  ComputeDayTotals();
}

int DaySummary::ApplyPmemLines(std::string_view text) {
  const std::vector<std::string> lines = SplitTextLines(text);
  const std::string mmdd = DayDate.size() >= 8 ? DayDate.substr(4, 4) : std::string();
  int applied = 0;
  TFoList list;
  // Lines are taken from last to first and a matching entry is reset before it is filled. Of two
  // lines for one race the upper one therefore stays, though both count in `applied`.
  for (auto it = lines.rbegin(); it != lines.rend(); ++it) {
    if (TrimView(*it).empty()) continue;
    TPmemData memo;
    if (ParsePmemCsv(*it, memo, list) == kPmemParsed) {
      const std::string key(memo.RaceKey);
      auto e = std::find_if(EntryList.begin(), EntryList.end(), [&key](const TDsumData& x) { return x.RaceKey == key; });
      if (e != EntryList.end()) {
        e->Stake = e->Return = 0;
        e->MaxPayout = e->TicketCount = 0;
        e->HitTypes = 0;
        TOddsData odds;
        RaceAttributes race;
        race.raceKind = e->RaceKind;
        race.grade = e->GradeCode;
        race.classCode = e->ClassCode;
        LoadRaceOddsCompleting(e->RaceKey, mmdd, odds, race, e->RunnerCount);
        // The odds go into the memo before the tally reads it, and the balance is copied from the
        // memo after the tally. The ticket count must be taken before the list is cleared below.
        FillPmemFromOdds(memo, odds);
        e->HitTypes = TallyFoList(memo, list);
        e->Stake = memo.Stake;
        e->Return = memo.Return;
        e->MaxPayout = memo.TopPayout;
        e->TicketCount = static_cast<std::int32_t>(list.size());
        ++applied;
      }
    }
    // The list is shared by all lines, so it is emptied after a failed parse or an unknown race
    // too; otherwise those tickets could leak into the next line.
    ClearFoList(list);
  }
  ComputeDayTotals();
  return applied;
}

}  // namespace zelq
