/*
 * Carries out the output menu: a tag is split into a kind and a clipboard choice, a file is
 * settled on, and the writer for that kind fills a string that is written in one go. Four
 * predicates on the kind number decide the dialog, the extension and the writer, so they must
 * agree with each other when a kind is added. DsumOutText handles the comparison tables in the
 * same way but without a clipboard route.
 */
#include "screens/daysummary/dsum_output.h"

#include "app/tvlm.h"
#include "foundation/busy_scope.h"
#include "foundation/clipboard.h"
#include "foundation/file_chooser.h"
#include "foundation/file_ops.h"
#include "foundation/folder_path.h"
#include "foundation/output_files.h"
#include "foundation/sjis_literal.h"
#include "foundation/text_files.h"
#include "screens/daysummary/dsum_day_summary.h"
#include "screens/daysummary/dsum_csv_output.h"
#include "screens/daysummary/dsum_html_output.h"
#include "screens/daysummary/dsum_text_output.h"

namespace zelq {
namespace {

bool DsumIsTextKind(int kind) { return (kind >= 0 && kind <= 9) || kind == 40; }
bool DsumIsHtmlKind(int kind) { return kind >= 10 && kind <= 21; }
bool DsumIsImageKind(int kind) { return kind >= 77 && kind <= 80; }
bool DsumIsCsvTextKind(int kind) { return kind == 50 || (kind >= 60 && kind <= 63) || kind == 68 || kind == 69; }

// The file of `kind`, asked with its dialog and title; empty when cancelled.
std::string DsumAskOutputFile(const DaySummary& d, int kind) {
  const std::string initial = DsumOutputFileName(d, kind);
  if (DsumIsTextKind(kind)) return SelectTextOutputFile(SJ(u8"本日集計整形テキスト形式出力ファイル名の指定"), initial);
  if (kind >= 10 && kind <= 39) return SelectHtmlOutputFile(SJ(u8"本日集計HTML形式出力ファイル名の指定"), initial);
  const char8_t* title = u8"CSV形式出力ファイル名の指定";
  if (kind == 50) title = u8"本日集計CSV形式出力ファイル名の指定";
  else if (kind == 60) title = u8"レースコメントエクスポート(CSV形式)ファイル名の指定";
  else if (kind >= 61 && kind <= 63) title = u8"レース印エクスポート(CSV形式)ファイル名の指定";
  else if (kind == 68 || kind == 69) title = u8"レースID出力・ファイル名の指定";
  return SelectCsvOutputFile(detail::SjisFromU8(title), initial);
}

// Writes kind `kind` into `out`. The HTML (10-39), screen-image CSV (70-89)
// and the other CSV kinds join here as their writers are built.
bool DsumWriteKind(DaySummary& d, std::string& out, int kind, bool clipboard) {
  // The text writer also takes the plain CSV kinds, which differ from formatted text only in
  // dialog and extension here.
  if (DsumIsTextKind(kind) || DsumIsCsvTextKind(kind)) return WriteTextOutput(d, out, kind, clipboard);
  if (DsumIsHtmlKind(kind)) return WriteHtmlOutput(d, out, kind);
  if (DsumIsImageKind(kind)) return WriteCsvImageOutput(d, out, kind, clipboard);
  return false;
}

}  // namespace

std::string DsumOutputFileName(const DaySummary& d, int kind) {
  // A day that is not eight characters long gives no name, since the name is cut from its digits.
  if (d.DayDate.size() != 8) return {};
  const char* extension = ".CSV";
  if (kind < 0 || DsumIsTextKind(kind)) extension = ".TXT";
  else if (kind >= 10 && kind <= 39) extension = ".HTM";
  // Dropping the first two characters of the date leaves yymmdd.
  return AddBackslash(Vlm().TextOutDir) + (kind < 0 ? "ST" : "SK") + d.DayDate.substr(2) + extension;
}

bool DsumIsOutputKind(int kind) {
  return DsumIsTextKind(kind) || DsumIsCsvTextKind(kind) || DsumIsHtmlKind(kind) || DsumIsImageKind(kind);
}

void DsumTextOutS(DaySummary& d, int tag, const DsumBusyCursor& busy) {
  // Tag 150 gives kind 50 on the clipboard and tag 50 the same kind in a file. A negative tag
  // leaves a negative remainder, which no kind range admits.
  const int kind = tag % 100;
  const bool clipboard = tag / 100 == 1;
  if (!DsumIsOutputKind(kind)) return;
  if (d.DisplayList.empty()) {
    Vlm().messenger().Show(SJ(u8"データがありません"));
    return;
  }
  std::string name;
  if (clipboard) {
    name = TempFileName1();
    // Removing a leftover work file first means there is no earlier text to append to.
    DeleteFileForce(name);
  } else {
    name = DsumAskOutputFile(d, kind);
    if (name.empty()) return;
  }
  {
    // The inner block ends the busy scope and the file object before the work file is read back
    // below.
    OutputTextFile file;
    if (!OpenOutputTextFile(name, &file, 0)) return;
    const BusyScope scope(busy);
    std::string out;
    DsumWriteKind(d, out, kind, clipboard);
    file.Write(out);
    if (!file.Close()) {
      // After a failed close the work file is dropped and the clipboard is left as it was.
      if (clipboard) DeleteFileForce(name);
      return;
    }
  }
  if (clipboard) {
    std::string text;
    if (LoadTextFile(name, &text)) CopyToClipboard(text);
    DeleteFileForce(name);
  }
}

void DsumOutText(DaySummary& d, int tag, const DsumBusyCursor& busy) {
  static const char8_t* const kTitles[] = {u8"配当データ", u8"ワイドと馬連オッズの対比表", u8"馬単・表裏と馬連の対比表"};
  if (tag < 0 || tag > 2) return;
  // Tags 0 to 2 become kinds -1 to -3, and a negative kind selects the "ST" prefix and the .TXT
  // extension.
  const std::string name = SelectTextOutputFile(detail::SjisFromU8(kTitles[tag]) + SJ(u8"の出力ファイル名の指定"),
                                                DsumOutputFileName(d, -1 - tag));
  if (name.empty()) return;
  OutputTextFile file;
  if (!OpenOutputTextFile(name, &file, 0)) return;
  const BusyScope scope(busy);
  std::string out;
  if (tag == 0) WritePayoutDataTable(d, out);
  else if (tag == 1) WriteWideUmarenTable(d, out);
  else WriteUmatanUmarenTable(d, out);
  file.Write(out);
  file.Close();
}

}  // namespace zelq
