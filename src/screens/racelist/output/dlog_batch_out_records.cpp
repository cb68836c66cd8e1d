// The race list's batch outputs of stored records: the JV-Data records of
// the listed races, their odds CSV and the user's bet tickets.
#include <memory>
#include <vector>

#include "app/tvlm.h"
#include "bets/bet_outputs.h"
#include "bets/fo_data.h"
#include "bets/judgement.h"
#include "bets/pmem_csv.h"
#include "bets/pmem_store.h"
#include "foundation/blank_text.h"
#include "foundation/folder_path.h"
#include "foundation/html_pieces.h"
#include "foundation/jv_layouts_race.h"
#include "foundation/number_parse.h"
#include "foundation/output_files.h"
#include "foundation/race_keys.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_trim.h"
#include "intake/odds/odds_csv.h"
#include "intake/odds/odds_loader.h"
#include "intake/odds/odds_record.h"
#include "screens/racelist/output/dlog_batch_out.h"
#include "screens/racelist/output/dlog_batch_walk.h"
#include "screens/raceday/dden_fo_list_html.h"
#include "store/os_ud.h"

namespace zelq {
namespace {

// Month then day as stored in the row. The odds loader and the race ID conversion both take this
// text beside the race key.
std::string RowMmdd(const OS_UD& row) { return row.OSMonth.str() + row.OSDay.str(); }

// The horse names of a race's runners 1..n from its stored runner records.
std::vector<std::string> BatchRunnerNames(const std::string& raceKey, int runners) {
  // Entry n - 1 belongs to runner n. A runner without a usable record still adds an empty name, so
  // later names keep their place: with records for 1 and 3 of three runners the result is name,
  // "", name.
  std::vector<std::string> names;
  for (int n = 1; n <= runners; ++n) {
    const std::string record = Vlm().GetJraRaceData(raceKey, n);
    // The name is cut out only after the record has identified itself as "SE"; an empty or foreign
    // record would otherwise be read at the wrong offsets.
    names.push_back(record.starts_with("SE") ? StripSpaces(jv::SeView(record)[jv::Se::Bamei], 36) : std::string());
  }
  return names;
}

}  // namespace

std::string JvDataBatchLine(const OS_UD& row, int tag) {
  TVLM& v = Vlm();
  // The same call reaches all three records: number 0 is the race record, 99 the payout record, 1
  // and up a runner. They are joined without a separator in this order, so tag 5 yields race then
  // runner, and a record that trims to nothing simply adds nothing.
  const std::string key = BatchRaceKey(row);
  std::string line;
  if ((tag & kBatchJvRace) != 0) line += TrimView(v.GetJraRaceData(key, 0));
  if ((tag & kBatchJvPayout) != 0) line += TrimView(v.GetJraRaceData(key, 99));
  const int horse = StrToIntZ(row.OSUmaban.view());
  // Horse 0 would ask for the race record.
  if ((tag & kBatchJvRunner) != 0 && horse >= 1) line += TrimView(v.GetJraRaceData(key, horse));
  return line;
}

int WriteJvDataBatch(const JikeiListRows& list, OutputTextFile& file, int tag, const BatchPoll& poll) {
  static const std::string& waitText = SJ(u8"JV-Data一括出力中 処理 %2d/%2d件  出力 %1dＲ");
  std::string last;
  return WalkBatchRows(
      list, poll, [](int r, int rows, int count) { return StrFormat(waitText.c_str(), r, rows, count); },
      [&](const OS_UD& row, int& count) {
        const std::string key = BatchRaceKey(row);
        // With the runner bit each row has its own record, so repeats of the race stay. Without it
        // three consecutive rows of one race make one line (tag 3), with it three (tag 7). `last`
        // holds a single key, so a race that returns after another one is written again.
        if ((tag & kBatchJvRunner) == 0 && key == last) return BatchStep::kSkipped;
        last = key;
        file.WriteLine(JvDataBatchLine(row, tag));
        // Ends before the count is raised, so the line that failed is not reported as written.
        if (file.failed()) return BatchStep::kEnd;
        ++count;
        return BatchStep::kHandled;
      });
}

std::string BatchOddsFolder() {
  const TVLM& v = Vlm();
  // A setting of nothing but blanks counts as not set and falls back to the data folder.
  return TrimView(v.CsvOutputDir).empty() ? v.HyDataDir : v.CsvOutputDir;
}

int WriteOddsBatch(const JikeiListRows& list, OutputTextFile& file, const BatchPoll& poll) {
  static const std::string& waitText = SJ(u8"ZELQ仕様オッズ一括出力中 処理 %2d/%2d件  出力 %1dＲ");
  // One odds record on the heap serves the whole walk and is handed to the loader again for each
  // race.
  auto odds = std::make_unique<TOddsData>();
  std::string last;
  return WalkBatchRows(
      list, poll, [](int r, int rows, int count) { return StrFormat(waitText.c_str(), r, rows, count); },
      [&](const OS_UD& row, int& count) {
        const std::string key = BatchRaceKey(row);
        if (key == last) return BatchStep::kSkipped;
        last = key;
        const RaceAttributes race{row.OSSyubetu, row.OSGrade, row.OSClass};
        const int runners = row.OSTorokuTosu;
        // The flags are looked at only after a successful load. A race that fails either test
        // writes nothing but still reaches the count below: 12 races, 9 of them with odds, return
        // 12.
        if (LoadRaceOdds(key, RowMmdd(row), *odds, race, runners) && (odds->OddsFlags & kOddsTanFukuWaku) != 0) {
          file.Write(WriteOddsCsvRace(key, BatchRunnerNames(key, runners), *odds));
          if (file.failed()) return BatchStep::kEnd;
        }
        ++count;
        return BatchStep::kHandled;
      });
}

std::string PmemBatchDialogTitle(int tag) {
  static const char8_t* const kForms[] = {u8"パっとベっと形式買い目テキスト", u8"買い目リスト形式テキスト",
                                          u8"買い目CSV形式", u8"買い目HTML形式"};
  // The range test must come before the array access; the order of kForms follows the values of
  // PmemBatchTag.
  if (tag < kPmemBatchPat || tag > kPmemBatchHtml) return {};
  return detail::SjisFromU8(kForms[tag]) + SJ(u8"一括出力ファイル名の指定");
}

int WritePmemBatch(const JikeiListRows& list, OutputTextFile& file, int tag, int listMode, std::string_view caption) {
  const bool html = tag == kPmemBatchHtml;
  // The page head goes out before the walk, so the page has head and foot even when no race of the
  // range has tickets.
  if (html) file.WriteLine(HtmlHeader(std::string(caption) + SJ(u8"・買い目一括出力")));
  TPmemData memo;
  TFoList tickets;
  auto odds = std::make_unique<TOddsData>();
  std::string last;
  const int written = WalkBatchRows(
      list, {}, [](int, int, int) { return std::string(); },
      [&](const OS_UD& row, int& count) {
        const std::string key = BatchRaceKey(row);
        if (key == last) return BatchStep::kSkipped;
        last = key;
        // Tickets are looked up by race ID, not by the race key, and the conversion needs the
        // row's month and day. An empty line means no tickets: the race counts as handled but does
        // not raise the count.
        const std::string line = ReadPdCsvLine(RaceKeyToRaceId(key, RowMmdd(row)));
        if (line.empty()) return BatchStep::kHandled;
        // The list is reused from race to race and must be emptied before the parse, or the
        // tickets of the race before could end up in this one's output.
        ClearFoList(tickets);
        if (ParsePmemCsv(line, memo, tickets) != kPmemParsed) return BatchStep::kHandled;
        TallyFoList(memo, tickets);
        // The writers fill this string, and the race then goes to the file in one Write.
        std::string text;
        switch (tag) {
          case kPmemBatchPat:
            WritePatBetText(memo, tickets, 0, &text);
            break;
          case kPmemBatchList:
            WriteFoListText(memo, tickets, 0, &text, "--:--", listMode);
            break;
          case kPmemBatchCsv:
            WriteFoCsv(memo, tickets, 0, &text);
            break;
          default:
            // No odds are loaded in this output; the HTML writer takes an odds record, so it is
            // handed a cleared one.
            ClearOddsData(*odds);
            WriteFoListHtml(&text, 1, true, 0, memo, tickets, *odds, row.OSRaceName.view(), 0);
            break;
        }
        file.Write(text);
        if (file.failed()) return BatchStep::kEnd;
        ++count;
        return BatchStep::kHandled;
      });
  if (html && !file.failed()) file.WriteLine(HtmlFooter());
  ClearFoList(tickets);
  return written;
}

}  // namespace zelq
