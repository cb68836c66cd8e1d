// The walk the race list's batch outputs share, and the results and horse
// data batches through the other screens.
#include "screens/racelist/output/dlog_batch_out.h"

#include <algorithm>
#include <memory>

#include "app/tvlm.h"
#include "foundation/html_pieces.h"
#include "foundation/output_files.h"
#include "foundation/race_keys.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "screens/horse/data/uma_hidden.h"
#include "screens/horse/data/uma_data_screen.h"
#include "screens/horse/data/uma_image.h"
#include "screens/racelist/output/dlog_batch_walk.h"
#include "screens/results/race/results_output_dispatch.h"
#include "screens/results/race/results_output_options.h"
#include "screens/results/race/results_screen.h"
#include "screens/results/race/results_settings.h"
#include "store/os_ud.h"

namespace zelq {

// Cuts the run's key down to its race part, so runs of different horses in one race give the same
// key.
std::string BatchRaceKey(const OS_UD& row) { return PartText(RunRaceKey(row), race_key::Race); }

// Both clamps keep the value at 1 or more: an empty list still opens a progress display, and At
// can divide by the result. The destructor closes the display, so the object must live as long as
// the walk.
BatchProgress::BatchProgress(int rows) : divisor_(std::max(Shared().BeginProgress(std::max(rows, 1), 1), 1)) {}
BatchProgress::~BatchProgress() { Shared().EndProgress(); }
void BatchProgress::At(int gridRow) const { Shared().SetProgressPosition(gridRow / divisor_); }

// Calls the handler on the rows in list order and returns its count. The handler raises the count
// itself; the walk just passes it on to the waiting text. Returning true from the inner function
// ends the walk.
int WalkBatchRows(const JikeiListRows& list, const BatchPoll& poll, const BatchText& text,
                  const BatchHandler& handle) {
  const BatchProgress progress(list.GridRows());
  int count = 0;
  bool stopped = false;
  list.Walk([&](int gridRow, size_t index) {
    progress.At(gridRow);
    // A stop request is remembered rather than obeyed at once: the current row is still handled,
    // so the output is not cut off in the middle of an item. An empty poll means that nobody can
    // stop the walk.
    if (poll && poll(text(gridRow, list.GridRows(), count))) stopped = true;
    const BatchStep step = handle((*list.rows)[index], count);
    if (step == BatchStep::kEnd) return true;
    // A skipped row goes straight on, before the stop test and the message handling. A stop noted
    // on it takes effect after the next handled row.
    if (step == BatchStep::kSkipped) return false;
    if (stopped) return true;
    Shared().ProcessMessages();
    return false;
  });
  return count;
}

namespace {

// The results output's CSV item names, put back however the walk ends.
class KeepResultsCsvNames {
 public:
  // Reads the flag on construction and writes it back on destruction. Copying is disabled because
  // a second object would restore the flag a second time.
  KeepResultsCsvNames() : on_(Flags().IsOn(results_out_flag::kCsvNames + 1)) {}
  ~KeepResultsCsvNames() { Flags().SetOn(results_out_flag::kCsvNames + 1, on_); }
  KeepResultsCsvNames(const KeepResultsCsvNames&) = delete;
  KeepResultsCsvNames& operator=(const KeepResultsCsvNames&) = delete;
  static FlagString& Flags() { return ResultsSettings().WindowFlag; }

 private:
  bool on_;
};

// From the second race on the item names stay only where every race
// starts with its own race-data line and names.
void AfterFirstResultsRace(int tag) {
  FlagString& flags = KeepResultsCsvNames::Flags();
  if (!flags.IsOn(results_out_flag::kCsvNames + 1)) return;
  // Tag 800 drops the names regardless of the flags; the other tags keep them if the race-first
  // flag is on and the one-record flag is off.
  const bool keep = tag != 800 && flags.IsOn(results_out_flag::kRaceFirst + 1) &&
                    !flags.IsOn(results_out_flag::kOneRecord + 1);
  // Once cleared, the flag stays off for the remaining races, since the function then returns
  // early. KeepResultsCsvNames puts it back.
  if (!keep) flags.SetOn(results_out_flag::kCsvNames + 1, false);
}

}  // namespace

// Writes one output for each run of neighbouring rows with the same race and returns the number
// written. A race that fails to open or to be written ends the batch, and what was written before
// stays in the file.
int WriteResultsBatch(const JikeiListRows& list, ResultsOutputHost& host, OutputTextFile& file, int tag,
                      std::string_view title, const BatchPoll& poll) {
  // Must be created before the walk, which may clear the flag, and is undone on return whichever
  // way the walk ended.
  const KeepResultsCsvNames names;
  // Tags 400 to 699 are the HTML outputs; they share one header and one footer around the whole
  // batch.
  const bool html = tag >= 400 && tag <= 699;
  if (html) file.WriteLine(HtmlHeader(title));
  static const std::string& waitText = SJ(u8"成績一括出力中 処理 %2d/%2d件  出力 %1dＲ");
  std::string last;
  const int written = WalkBatchRows(
      list, poll, [](int r, int rows, int count) { return StrFormat(waitText.c_str(), r, rows, count); },
      [&](const OS_UD& row, int& count) {
        const std::string key = BatchRaceKey(row);
        // Compares with the previous key only, so rows of one race must stand together: the order
        // A, A, B, A writes A twice.
        if (key == last) return BatchStep::kSkipped;
        // Has to be read before `last` is overwritten; an empty `last` is what identifies the
        // first race.
        const bool first = last.empty();
        last = key;
        const bool loaded = first ? host.screen().OpenRace(key) : host.screen().OpenRaceAlt(key);
        if (!loaded) return BatchStep::kEnd;
        // Comes after the race is loaded and before its output, so the first race keeps its item
        // names and the later ones follow the rule.
        if (!first) AfterFirstResultsRace(tag);
        if (!OutputText(host, file, tag)) return BatchStep::kEnd;
        ++count;
        return BatchStep::kHandled;
      });
  // The footer is also written after a stop or a race that did not open, so the page is closed; a
  // failed file gets nothing more.
  if (html && !file.failed()) file.WriteLine(HtmlFooter());
  return written;
}

// Writes one image per row without skipping repeats, so a horse listed twice is written twice. It
// ends at the first horse that cannot be opened or the first failed write.
int WriteUmaImageBatch(const JikeiListRows& list, OutputTextFile& file, int tag, WindowHistory::NodeId parent,
                       const BatchPoll& poll) {
  const KeepImageTitles titles;
  static const std::string& waitText = SJ(u8"馬データ画面イメージ一括出力中 処理 %2d/%2d件");
  // Created on the first row and reused for the others, so an empty list builds no hidden screen.
  std::unique_ptr<HiddenUma> uma;
  return WalkBatchRows(
      list, poll, [](int r, int rows, int) { return StrFormat(waitText.c_str(), r, rows); },
      [&](const OS_UD& row, int& count) {
        const std::string key(row.OSUma.UXCode.view());
        // The run's date goes along with the horse key, so two rows of one horse can ask for
        // different dates.
        const std::string date6 = row.OSYear.str() + row.OSMonth.str() + row.OSDay.str();
        if (!uma) {
          uma = std::make_unique<HiddenUma>();
          if (!uma->screen.OpenUmaUntil(key, date6, parent)) return BatchStep::kEnd;
        } else {
          if (!uma->screen.ReloadUma(key, date6)) return BatchStep::kEnd;
          // The title is turned off from the second horse on, before its image is written, so the
          // titles appear once at the top.
          SetUmaImageFlag(uma_image_flag::kCsvTitle, false);
        }
        uma->screen.WriteUmaImage(file, tag);
        // Tested before counting, so the returned number leaves out the image whose write failed.
        if (file.failed()) return BatchStep::kEnd;
        ++count;
        return BatchStep::kHandled;
      });
}

}  // namespace zelq
