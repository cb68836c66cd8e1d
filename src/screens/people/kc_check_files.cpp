// The check-state CSV files "ZECheckKisi.CSV" and "ZECheckChok.CSV": the
// check types of every jockey or every trainer written out and read back.
#include <string>
#include <vector>

#include "app/tvlm.h"
#include "foundation/csv_fields.h"
#include "foundation/file_chooser.h"
#include "foundation/number_parse.h"
#include "foundation/output_files.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_files.h"
#include "screens/people/kc_list.h"
#include "store/ck_colors.h"

namespace zelq {

namespace {

const std::string& KCKindWord(int kind) { return kind == 0 ? SJ(u8"騎手") : SJ(u8"調教師"); }

std::string KCCheckFileName(int kind) {
  return Shared().TextOutDir + (kind == 0 ? "ZECheckKisi.CSV" : "ZECheckChok.CSV");
}

constexpr const char8_t* kKCCheckFilter = u8"CSVﾌｧｲﾙ(*.csv,*.txt)|*.CSV;*.txt|全てのﾌｧｲﾙ(*.*)|*.*";

}  // namespace

// Goes through the whole table, not the filtered rows, and skips people with check type 0. The
// first field is kind_ + 1, so jockeys are 1 and trainers 2: jockey code 1234 with type 3 becomes
// "1,01234,03," followed by the name and CR LF.
std::string KCList::CheckStateText() const {
  std::string out;
  for (const KCRecord& r : table()) {
    if (r.KCCheck == 0) continue;
    out += StrFormat("%1d,%5.5d,%2.2d,", kind_ + 1, r.KCCode, static_cast<int>(r.KCCheck)) + r.KCName.str() + "\r\n";
  }
  return out;
}

void KCList::ExportCheckStates() {
  Shared().messenger().Show(SJ(u8"現在の選択状態に関わらず、チェック指定済みの全") + KCKindWord(kind_) +
                            SJ(u8"を対象とします"));
  const std::string name =
      SelectCsvOutputFile(SJ(u8"チェック") + KCKindWord(kind_) + SJ(u8"ファイルの出力(エクスポート)"), KCCheckFileName(kind_));
  if (name.empty()) return;
  OutputTextFile file;
  if (!OpenOutputTextFile(name, &file, 0)) return;
  file.Write(CheckStateText());
  file.Close();
}

// Returns the number of lines applied, not of people: a code listed twice counts twice, and its
// later line is applied last.
int KCList::ImportCheckLines(const std::vector<std::string>& lines) {
  TVLM& v = Vlm();
  const int step = v.BeginProgress(static_cast<int>(lines.size()));
  int set = 0;
  std::vector<std::string> fields;
  for (size_t n = 0; n < lines.size(); ++n) {
    v.SetProgressPosition(static_cast<int>(n + 1) / step);
    // Three fields are enough, as the name in the fourth is not read back. A line of the other
    // kind is skipped, so a trainer file read into the jockey list sets nothing.
    if (SplitCsvLine(lines[n], fields) <= 2 || StrToIntZ(fields[0]) != kind_ + 1) continue;
    const int code = StrToIntZ(fields[1]);
    const int type = StrToIntZ(fields[2]);
    // Codes 1 to 99998 and types 1 to 12 pass. Type 0 is refused, so an import can set or replace
    // a check but not clear one, and people absent from the file are left alone.
    if (code <= 0 || code >= 99999 || type < 1 || type > 12) continue;
    SetCKColor(code, kind_, type);
    ++set;
  }
  v.EndProgress();
  return set;
}

void KCList::ImportCheckStates() {
  Shared().messenger().Show(SJ(u8"指定したファイルのチェック") + KCKindWord(kind_) + SJ(u8"の指定を上書きで指定します"));
  const std::string name =
      SelectFileOwned(SJ(u8"チェック") + KCKindWord(kind_) + SJ(u8"ファイルの読込(インポート)"), Shared().TextOutDir,
                      detail::SjisFromU8(kKCCheckFilter), false, nullptr, KCCheckFileName(kind_));
  if (name.empty()) return;
  std::vector<std::string> lines;
  if (!AppendFileToStrings(&lines, name, false)) {
    Shared().messenger().Show(SJ(u8"ファイル[ ") + name + SJ(u8" ]が開けません"));
    return;
  }
  ImportCheckLines(lines);
}

}  // namespace zelq
