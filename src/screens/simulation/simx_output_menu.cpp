// The dispatch of the simulation's file outputs.
#include "screens/simulation/simx_output_menu.h"

#include <array>

#include "app/tvlm.h"
#include "foundation/file_chooser.h"
#include "foundation/item_settings.h"
#include "foundation/sjis_literal.h"
#include "screens/simulation/simx_outputs.h"
#include "screens/simulation/simx_report.h"
#include "screens/simulation/simx_settings.h"

namespace zelq {
namespace {

// Decides which output items a tab offers, edits the stored item choice of the user CSV, and
// carries a chosen item through to a written file. pmOutSumClick checks for rows, splits the tag,
// asks for a file name, opens the file and then calls the writer, so a cancelled dialog returns
// before a file is opened. SimxSummaryCsvTab feeds both the menu state and the dispatch, which
// keeps the two in step.
bool SimxSummaryCsvTab(int tab) { return (tab >= 2 && tab <= 5) || (tab >= 8 && tab <= 15); }

// The tabs whose summary is a report of its own (not the race list's
// summary, not the streaks).
bool SimxReportTab(int tab) { return tab == 1 || SimxSummaryCsvTab(tab) || tab == 16 || tab == 17; }

}  // namespace

bool SimxOutputItemEnabled(int tag, int tab) {
  switch (tag) {
    case simx_tag::kSumText:
      return tab != 0;
    case simx_tag::kSumCsv:
    case simx_tag::kSumCsvTabs:
      return SimxSummaryCsvTab(tab);
    default:
      return true;
  }
}

std::vector<std::string> SimxRowsReportHeader(const SimxScreen& s, bool allRaces) {
  SimxReportPeriod period;
  if (s.RowCount() > 0) {
    const TSimxData& first = s.RowAt(0);
    const TSimxData& last = s.RowAt(s.RowCount() - 1);
    // The rows are taken to run from the newest down, so the last one gives the start of the
    // period. The fields are strings and are joined, not added: "24", "05" and "11" become
    // "240511".
    period.from = last.Year + last.Month + last.Day;
    period.to = first.Year + first.Month + first.Day;
  }
  return SimxReportHeader(period, s.run().Race, s.run().Bet,
                          SimxMarkSetsOf(SimxSettings().WindowFlag), allRaces);
}

void WriteSummaryReport(const SimxScreen& s, OutputTextFile& file, bool header) {
  if (header)
    for (const std::string& line : SimxRowsReportHeader(s)) file.WriteLine(line);
  file.Write(WriteSummaryText(s.summary(), s.markArea));
}

bool pmSetCsvOutItemClick() {
  std::array<std::string, kSimxCsvItems> names;
  for (int i = 0; i < kSimxCsvItems; ++i) names[static_cast<size_t>(i)] = SimxCsvItemName(i);
  std::string& setting = SimxSettings().CsvOutFieldFlag;
  // An empty setting stands for the default, as in ReadCsvItems, so the dialog opens on the items
  // WriteUserCsv would write. The edit works on a copy, and a cancel leaves the setting alone.
  std::string choice = setting.empty() ? std::string(kSimxCsvItemsDefault) : setting;
  const std::span<const int> order = SimxCsvItemOrder();
  if (!SelectItemSet(choice, order, static_cast<int>(order.size()) - 1, 0, {}, kSimxCsvItemsDefault,
                     kSimxCsvItems - 1, names)) {
    return false;
  }
  setting = choice;
  return true;
}

bool pmOutSumClick(SimxScreen& s, int tag, int tab, bool shift, const SimxTabReport& tabReport,
                   const std::function<void(bool)>& busy) {
  TVLM& v = Vlm();
  if (s.RowCount() == 0) {
    v.messenger().Show(SJ(u8"データがありません"));
    return false;
  }
  // Tag 200 gives c = 0 and g = 2, the tab's summary as CSV with tabs; tag 10 gives c = 10 and g =
  // 0.
  const int c = tag % 100, g = tag / 100;
  // Without a writer for the tab's report there is nothing to ask a file for.
  if (c == simx_tag::kSumText && SimxReportTab(tab) && !tabReport) return false;
  const bool csv = c == simx_tag::kFixedCsv || c == simx_tag::kUserCsv ||
                   c == simx_tag::kTicketCsv || g == 1 || g == 2;
  const std::string name = csv ? SelectCsvOutputFile(SJ(u8"CSV形式出力ファイル名の指定"), {})
                               : SelectTextOutputFile(SJ(u8"テキスト出力ファイル名の指定"), {});
  if (name.empty()) return false;
  OutputTextFile file;
  if (!OpenOutputTextFile(name, &file, 0)) return false;
  // No return lies between this call and busy(false), so the hourglass is switched back whichever
  // tag is written. An empty std::function would throw when called, hence the test.
  if (busy) busy(true);
  switch (c) {
    case simx_tag::kSumText:
      if (tab == 0) {
        WriteSummaryReport(s, file, true);
      } else if (SimxReportTab(tab)) {
        // The trifecta tabs take the format from the Shift key alone.
        const int format = tab >= 16 ? (shift ? 0 : 1) : g;
        // tabReport is set here, since kSumText on such a tab has returned early without it. Tab 5
        // with tag 200 passes format 2; tab 16 passes 0 with Shift and 1 without.
        tabReport(file, tab, format);
      }
      break;
    case simx_tag::kFixedCsv:
      WriteFixedCsv(s, file);
      break;
    case simx_tag::kUserCsv:
      WriteUserCsv(s, file);
      break;
    case simx_tag::kRaceIdText:
      WriteRaceIdText(s, file);
      break;
    case simx_tag::kTicketCsv:
      WriteTicketCsv(s, file);
      break;
    case simx_tag::kSummaryOnly:
      WriteSummaryReport(s, file, false);
      break;
    default:
      break;
  }
  // The cursor back before Close can report a failed write.
  if (busy) busy(false);
  return file.Close();
}

}  // namespace zelq
