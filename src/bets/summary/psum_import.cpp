// "結果の取り込み" (F10): the results now stored are filled into the bet
// memos of the gathered races, judged and written back; a race kept only
// in the old binary file is converted to the month file on the way.
#include "app/tvlm.h"
#include "bets/bet_files.h"
#include "bets/bet_memo_windows.h"
#include "bets/bets_state.h"
#include "bets/judgement.h"
#include "bets/me_file.h"
#include "bets/multi_tickets.h"
#include "bets/pmem_csv.h"
#include "bets/pmem_store.h"
#include "bets/summary/psum_screen.h"
#include "foundation/race_keys.h"
#include "foundation/sjis_literal.h"
#include "intake/odds/odds_loader.h"
#include "intake/odds/odds_record.h"

namespace zelq {

bool PsumScreen::ImportMonthResults() {
  // The bet memo window's "expand multi tickets once the result is in".
  const bool expand = Bets().WindowFlag.IsOn(16);
  const std::vector<TPsumData> rows = Rows;
  // The month file is read once and written once: a year of races would
  // otherwise rewrite it whole for every race.
  std::string file;
  std::vector<std::string> lines;
  std::vector<std::string> added;
  std::vector<std::string> reread;
  bool changed = false;
  // An open memo of a gathered race writes its tickets first and takes the
  // judged line back afterwards: its own copy, written as it closes, would
  // otherwise undo the import.
  for (const TPsumData& row : rows) {
    if (!row.IsWin5() && SaveBetMemoWindows(row.RaceKey)) reread.push_back(row.RaceKey);
  }
  for (const TPsumData& row : rows) {
    if (row.IsWin5() || row.RaceKey.size() < 8) continue;
    const std::string mmdd = row.Month + row.Day;
    const std::string id = RaceKeyToRaceId(row.RaceKey, mmdd);
    if (file.empty()) {
      file = PdCsvFileName(id);
      // A month file that exists but does not read must not be written over.
      if (LoadBetFileLines(file, &lines) == BetFileState::kUnreadable) return false;
    }
    TOddsData odds;
    const RaceAttributes race{row.AgeLimit, ' ', row.RaceCond};
    if (!LoadRaceOddsAllTypes(row.RaceKey, mmdd, odds, race, row.Runners)) continue;
    const int at = FindBetLine(lines, id);
    ClearPmem(memo_);
    ClearFoList(tickets_);
    bool read = false;
    if (at >= 0) {
      // A line cut short by a bad area must not be written over.
      read = ParsePmemCsv(lines[static_cast<size_t>(at)], memo_, tickets_) == kPmemParsed;
    } else {
      std::string block;
      read = ReadMeBlock(row.RaceKey, row.Month, row.Day, &block) &&
             ParseMeBlock(block, row.RaceKey, memo_, tickets_);
    }
    if (!read) continue;
    FillPmemFromOdds(memo_, odds);
    if ((expand || at < 0) && memo_.Order[0] != 0) ExpandMultiFo(tickets_);
    TallyFoList(memo_, tickets_);
    std::string line = BuildPmemCsv(memo_, tickets_);
    // The store takes no line holding a line break.
    if (line.find_first_of("\r\n") != std::string::npos) return false;
    if (at >= 0) {
      lines[static_cast<size_t>(at)] = std::move(line);
    } else {
      lines.push_back(std::move(line));
      added.push_back(row.RaceKey);
    }
    changed = true;
  }
  if (!changed) return true;
  if (!SaveBetFileLines(Vlm().PmemDir, file, lines)) return false;
  for (const std::string& key : reread) ReloadBetMemoWindows(key);
  // A race converted from the old file is a new line of the month file.
  for (const std::string& key : added) NotifyBetsChanged(key);
  return true;
}

bool PsumScreen::ImportResults() {
  TVLM& v = Vlm();
  bool ok = true;
  if (MonthView()) {
    if (Rows.empty()) return true;
    ok = ImportMonthResults();
  } else {
    v.BeginProgress(12);
    for (int m = 1; m <= 12 && ok; ++m) {
      v.SetProgressPosition(m);
      LoadMonth(year, m, false);
      ok = ImportMonthResults();
    }
    v.EndProgress();
  }
  if (!ok) v.messenger().Show(SJ(u8"買い目データの書き込みに失敗しました\r\n処理を中断します"));
  GatheredYear = 0;
  Reload();
  return ok;
}

}  // namespace zelq
