/*
 * Runs the race-id and comment export commands from the user's choice to the finished file or
 * clipboard. The file commands check the code and its preconditions first, then ask for what they
 * need, open the file, hand a FileListSink to a writer and close the file. The writing happens in
 * an inner block, so the busy cursor and any progress display end before the file is closed. When
 * the view is not in range, a file command still opens and closes its file but writes no lines.
 */
#include "screens/racelist/output/dlog_race_id_commands.h"

#include <algorithm>
#include <cstdint>

#include "foundation/clipboard.h"
#include "foundation/blank_text.h"
#include "foundation/busy_scope.h"
#include "foundation/common_dialogs.h"
#include "foundation/file_chooser.h"
#include "foundation/number_parse.h"
#include "foundation/output_files.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"

namespace zelq {
namespace {

// The status-bar progress over the list, hidden again on every path.
class ListProgress {
 public:
  // The divisor returned here scales row indexes to the bar. Copying is disabled because a second
  // destructor would end the progress again.
  explicit ListProgress(size_t rows) : divisor_(Shared().BeginProgress(static_cast<int>(rows))) {}
  ~ListProgress() { Shared().EndProgress(); }
  ListProgress(const ListProgress&) = delete;
  ListProgress& operator=(const ListProgress&) = delete;
  // A divisor of 0 or less counts as 1, which avoids a division by zero.
  void Step(size_t index) { Shared().SetProgressPosition(static_cast<int>(index) / (divisor_ > 0 ? divisor_ : 1)); }

 private:
  int divisor_;
};

void Say(const char8_t* text) { Shared().messenger().Show(detail::SjisFromU8(text), MessageKind::kInformation); }

size_t RowCount(const RaceIdListView& view) { return view.rows != nullptr ? view.rows->size() : 0; }

}  // namespace

bool IsCommentExportCode(int code) {
  return code == kExportRaceComment || code == kExportForecastComment ||
         code == kExportResultComment || code == kExportKolComment || code == kExportKolNextMemo ||
         (code >= kExportRaceMark1 && code <= kExportRaceMark3);
}

void pmRaceIDOutXClick(const RaceIdListView& view, const RaceIdOptions& options, int code,
                       const RaceIdBusyCursor& busy) {
  if (code < 0 || code > 7) return;
  // Codes 2 and 3 write the previous runs, so these have to be loaded. Checked before the file
  // dialog, so the user is not asked for a file in vain.
  if ((code == 2 || code == 3) && view.zenMode == 0) {
    Say(u8"前走成績を読み込んで下さい (Shift+F11)");
    return;
  }
  const std::string name = SelectTextOutputFile(SJ(u8"レースID出力ファイルの指定"), {});
  if (name.empty()) return;
  OutputTextFile file;
  if (!OpenOutputTextFile(name, &file, 0)) return;
  int raceNo = 0;
  // Only code 6 needs a race number. A cancelled prompt, text that is no number or a value outside
  // 1-12 leaves raceNo at 0, and the test below then writes nothing.
  if (view.inRange && code == 6) {
    std::string text;
    if (Dialogs().InputText(SJ(u8"レース番号指定"), SJ(u8"変更するレース番号を指定して下さい"), &text)) {
      bool ok = false;
      const int64_t n = StrToInt64Z(TrimBlanks(text), &ok);
      if (ok && n >= 1 && n <= 12) raceNo = static_cast<int>(n);
    }
  }
  if (view.inRange && (code != 6 || raceNo != 0)) {
    const BusyScope wait(busy);
    FileListSink sink(file);
    WriteRaceIdList(view, options, code, raceNo, sink);
  }
  file.Close();
}

void pmOutSumRaceIDClick(const RaceIdListView& view, const RaceIdOptions& options, int code, RunIdSource& source,
                         const RaceIdBusyCursor& busy) {
  if (code != 0 && code != 1) return;
  const std::string word = code == 0 ? SJ(u8"前") : SJ(u8"後");
  std::string text;
  if (!Dialogs().InputText(word + SJ(u8"n走指定"), SJ(u8"出力する") + word + SJ(u8"走数を指定して下さい"), &text)) return;
  // A number beyond any history walks the whole history.
  const int64_t n = std::min<int64_t>(StrToInt64Z(TrimBlanks(text)), 1 << 20);
  if (n < 1) return;
  const std::string name =
      SelectCsvOutputFile(word + std::to_string(n) + SJ(u8"走(最大)のレースID出力ファイルの指定"), {});
  if (name.empty()) return;
  OutputTextFile file;
  if (!OpenOutputTextFile(name, &file, 0)) return;
  if (view.inRange) {
    const BusyScope wait(busy);
    ListProgress progress(RowCount(view));
    FileListSink sink(file);
    WriteRunRaceIds(view, options, code, static_cast<int>(n), source, sink,
                    [&progress](size_t index) { progress.Step(index); });
  }
  file.Close();
}

void OutputCommentExport(const RaceIdListView& view, const RaceIdOptions& options, int code,
                         const RaceIdBusyCursor& busy) {
  if (!IsCommentExportCode(code)) return;
  const std::string name = SelectCsvOutputFile(SJ(u8"レース一覧・CSV形式出力ファイルの指定"), {});
  if (name.empty()) return;
  OutputTextFile file;
  if (!OpenOutputTextFile(name, &file, 0)) return;
  // The progress counts list rows, and the writer reports each row through the callback before
  // deciding whether it yields a line.
  if (view.inRange) {
    const BusyScope wait(busy);
    ListProgress progress(RowCount(view));
    FileListSink sink(file);
    WriteCommentExport(view, options, code, sink, [&progress](size_t index) { progress.Step(index); });
  }
  file.Close();
}

void mmCopyRaceIDClick(const RaceIdListView& view, const RaceIdOptions& options, int code) {
  if (!view.inRange) return;
  const std::string text = RaceIdClipboardText(view, options, code);
  // With no ids collected the clipboard keeps its former content.
  if (TrimBlanks(text).empty()) {
    Say(u8"有効なレースIDがありません");
    return;
  }
  CopyToClipboard(text);
}

void mmCopyAllDosuClick(const std::array<std::string, 7>& panelLines) {
  CopyToClipboard(TotalsClipboardText(panelLines));
}

}  // namespace zelq
