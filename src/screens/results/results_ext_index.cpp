/*
 * Reads external index values for the runners of a race and writes a diagnostic text on whether
 * the index's file can be read. Both jobs share one definition slot, kResultExtSlot of the marks
 * state: GetRunnerExtIndex loads it only when it holds another definition, while the report loads
 * it first and then calls GetRunnerExtIndex runner by runner, so the check takes the same reading
 * path. An index number of 0 or below means the mining figures already held in the runner's
 * record, which need no file.
 */
#include "screens/results/results_ext_index.h"

#include <algorithm>

#include "foundation/blank_text.h"
#include "foundation/cp932.h"
#include "foundation/date_texts.h"
#include "foundation/file_info.h"
#include "foundation/folder_ops.h"
#include "foundation/folder_path.h"
#include "foundation/race_key_text.h"
#include "foundation/race_keys.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/system_links.h"
#include "foundation/text_case.h"
#include "foundation/text_files.h"
#include "foundation/text_trim.h"
#include "screens/results/results_items.h"
#include "screens/results/results_settings.h"
#include "userdata/external_index_defs.h"
#include "userdata/external_index_format.h"
#include "userdata/external_index_reader.h"
#include "userdata/marks_state.h"

namespace zelq {
namespace {

constexpr int kExtMiningValueType = 2;
constexpr long long kExtAdviceSize = 102400;
// Lowest value the report accepts as a figure that was read; anything below it is shown as a code
// for "no index".
constexpr int32_t kExtLeastRead = -999996;

const char* const kExtCrLf = "\r\n";

// True when the text holds `mark` as a whole character (never across the
// second byte of another one).
bool ExtHasChar(std::string_view text, std::string_view mark) {
  for (size_t i = 0; i < text.size(); i += SjisCharLen(text, i)) {
    if (text.substr(i, mark.size()) == mark) return true;
  }
  return false;
}

// The race's id in the form the definition's file uses.
std::string ExtRaceIdOfForm(const S_SD& sd, int idType) {
  const std::string key = sd.RaceKey();
  const std::string id = RaceKeyToRaceId(key, sd.MonthText + sd.DayText);
  if (idType == 1) return key;
  // Form 2 joins the first ten characters of the long id with the two characters at offset 6 of
  // the key. Both forms are cut from finished strings, so the key must have at least six
  // characters or substr throws.
  if (idType == 2) return id.substr(0, 10) + key.substr(6, 2);
  return id;
}

// Runner numbers count from 1. Both limits must hold before Runners[h - 1] is read.
bool ExtIsRunner(const S_SD& sd, int h) { return h >= 1 && h <= std::min<int>(sd.EntryCount, kResultSlots); }

}  // namespace

// An item without a slot gives -1, which is raised to 0, so it is answered as index 1 just like
// slot 0; slot 3 gives 4.
int ResultsIndexOfItem(int item) { return std::max(ExtIndexSlotOfItem(item), 0) + 1; }

// Leaves `found` at 0 and the title empty on the early exits, so a caller can tell "no such
// column" from "no value". `found` receives a rank, not a yes or no. Neither pointer may be null.
int32_t GetRunnerExtIndex(const S_SD& sd, int h, int k, int* found, ResultExtIndexInfo* info) {
  *found = 0;
  info->title.clear();
  const ResultsState& st = ResultsSettings();
  if (k < 1 || k > kResultExtIndexes || !st.IsOn(results_flag::kExtIndexColumns)) return kExtIndexNone;
  // The stored number counts definitions from 1, so number 3 is definition 2 of the list; 0 is
  // left for the mining figures.
  const int n = st.IndexNo[static_cast<size_t>(k - 1)];
  const ExtIndexSlot& def = Marks().ExtIndexSlots[kResultExtSlot];
  if (n <= 0) {
    info->title = SJ(u8"マイニング");
    info->valueType = kExtMiningValueType;
  } else {
    // Loading the definition again would forget the race the slot holds.
    if (def.index != n - 1 && !SelectExtIndex(n - 1, kResultExtSlot)) return kExtIndexNone;
    info->title = std::string(TrimView(def.name));
    info->valueType = def.valueType;
  }
  // Checked only after the title and value type are filled in, so a call with a runner number
  // outside the race still delivers the column's title.
  if (!ExtIsRunner(sd, h)) return kExtIndexNone;
  const SU_SD& r = sd.Runners[static_cast<size_t>(h - 1)];
  if (n <= 0) {
    *found = r.MiningRank;
    info->rankType = 1;
    return r.MiningTime;
  }
  int32_t compare = 0;
  int rank = 0;
  // The runner's id is the race key plus the number in two digits: runner 7 adds "07". The compare
  // value is required by the call but not used here.
  const int32_t value = ReadExtIndex(sd.RaceKey() + StrFormat("%2.2d", h), sd.MonthText + sd.DayText,
                                     sd.EntryCount, kResultExtSlot, false, &compare, &rank);
  *found = rank;
  info->rankType = def.order;
  return value;
}

// Counts lines that start with the id or hold it from their third character on, ignoring case.
// With the id "ab12", both "AB12,5" and "20AB12,5" count, each line once at most. A last line
// without a line feed is counted too, and a carriage return at the end does no harm because only
// the front is compared.
int CountRaceIdLines(std::string_view text, std::string_view id) {
  const std::string want = UpperCaseSjis(id);
  int count = 0;
  size_t pos = 0;
  while (pos < text.size()) {
    size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    const std::string line = UpperCaseSjis(text.substr(pos, end - pos));
    // The length test keeps offset 2 inside the line; compare throws when its start lies beyond
    // the end, as it would on an empty line.
    if (line.compare(0, want.size(), want) == 0 || (line.size() > 2 && line.compare(2, want.size(), want) == 0)) {
      ++count;
    }
    pos = end + 1;
  }
  return count;
}

// Every finding that needs the user's attention carries a ★, and the end of the function looks for
// that mark in the finished text to decide on the closing hint. A new failure line therefore needs
// the mark as well.
std::string ExtIndexAccessReport(const S_SD& sd, int k, std::string* title) {
  const ResultsState& st = ResultsSettings();
  const SharedState& sh = Shared();
  std::string out;
  const auto line = [&out](const std::string& text) { out += text + kExtCrLf; };
  line(SJ(u8"OS            : ") + GetWindowsProductName());
  line("MasterProgram : VELMOR brisvale JV  Ver5.80  Rev008");
  line("ProgramFolder : " + sh.ProgramDir);
  line("DataFolder    : " + RemoveBackslash(sh.VelmorDir));
  line("");
  line(SJ(u8"◆外部指数ファイルアクセス動作チェック◆"));
  line("");
  line(SJ(u8"成績画面への外部指数表示指定：") +
       (st.IsOn(results_flag::kExtIndexColumns) ? SJ(u8"有効") : SJ(u8"無効★")));
  // Clamped before it is used as a subscript, so a k of 0 reports on index 1.
  k = std::clamp(k, 1, kResultExtIndexes);
  const int n = st.IndexNo[static_cast<size_t>(k - 1)];
  line(SJ(u8"成績画面用外部指数[") + std::to_string(k) + SJ(u8"]　外部指数指定No.") + std::to_string(n) + "/ " +
       std::to_string(Marks().ExtIndexList.size()));

  // Stays -1 unless the index file is found, which also keeps the size advice at the end from
  // appearing.
  long long size = -1;
  if (n < 1) {
    line(SJ(u8"指数名 「マイニング」"));
  } else if (!SelectExtIndex(n - 1, kResultExtSlot)) {
    line(SJ(u8"指数の設定が正しく読み込めませんでした★"));
  } else {
    // The slot has just been loaded again even if it already held this definition, so the report
    // tests the loading itself.
    const ExtIndexSlot& def = Marks().ExtIndexSlots[kResultExtSlot];
    line(SJ(u8"指数名 「") + std::string(TrimView(def.name)) + SJ(u8"」"));
    // The five settings are printed as numbers without separators, in the order file type,
    // content, order, id type, value type: 1, 0, 1, 2, 3 shows as [10123].
    line(SJ(u8"各設定　[") + std::to_string(def.fileType) + std::to_string(def.content) + std::to_string(def.order) +
         std::to_string(def.idType) + std::to_string(def.valueType) + "]");
    line("");
    line(Date6ToJpText(sd.Date6()) + " " + RaceKeyText(sd.RaceKey(), 4) + SJ(u8"からのアクセスチェック"));
    line("");
    const std::string file = ExtIndexFileName(sd.RaceKey(), sd.MonthText + sd.DayText, kResultExtSlot);
    line(SJ(u8"　ファイル指定　　：「") + def.path + SJ(u8"」"));
    line(SJ(u8"　アクセスファイル：「") + file + SJ(u8"」"));
    line("");
    const std::string folder = FolderPart(file);
    line(SJ(u8"　フォルダ「") + folder + SJ(u8"」は存在しま") +
         (FolderExists(folder) ? SJ(u8"す.") : SJ(u8"せん★")));
    line("");
    const bool exists = !file.empty() && HasFileAttr(file, kFileAttrArchive);
    if (exists) size = FileSizeByName(file);
    line(SJ(u8"　ファイル「") + file + (exists ? StrFormat(SJ(u8" (サイズ:%lldbyte)").c_str(), size) : std::string()) +
         SJ(u8"」は存在しま") + (exists ? SJ(u8"す.") : SJ(u8"せん★")));
    line("");
    if (exists) {
      const int runners = std::min<int>(sd.EntryCount, kResultSlots);
      int read = 0;
      for (int h = 1; h <= runners; ++h) {
        const SU_SD& r = sd.Runners[static_cast<size_t>(h - 1)];
        int found = 0;
        ResultExtIndexInfo info;
        // With the index columns switched off this answers kExtIndexNone for every runner, so the
        // option's state affects the result of the check, not only the line about it.
        const int32_t value = GetRunnerExtIndex(sd, h, k, &found, &info);
        std::string text = StrFormat(SJ(u8"　[%2d] %-20s").c_str(), h, StripSpaces(r.Horse.UXName.view(), 36).c_str());
        // A value counts as read only with a rank above 0 as well; a plausible value with rank 0
        // goes to the "no index" text with its number.
        if (found > 0 && value >= kExtLeastRead) {
          text += StrFormat("%7s", FormatExtIndexValue(value, info.valueType, 0).c_str());
          ++read;
        } else if (value == kExtIndexMissing) {
          text += SJ(u8" (欠落)★");
        } else {
          text += SJ(u8" (指数無:") + std::to_string(value) + SJ(u8")★");
        }
        line(text);
      }
      line("");
      if (read == runners) {
        line(SJ(u8"　以上、全馬の指数が正常に読み込めています．読み込み処理に異常はありません．"));
        line("");
        line(SJ(u8"成績画面内に指数が表示されない場合には、メニューの設定や項目指定や他のタブもご確認下さい."));
        if (k == 1) {
          line(SJ(u8"成績画面用の指数[1]～[4]は、正常に読み込めていれば、上りタブの右端の項目としても表示されます."));
        }
      } else if (read > 0) {
        line(StrFormat(SJ(u8"　%1d 頭中 %1d 頭の指数が読み込めました★").c_str(), runners, read));
      } else {
        line(SJ(u8"　ファイルは存在しますが、全馬の指数が読み込めません★"));
        // With no runner read, the race's id is searched in the raw file. This separates a file
        // that lacks the race from one that has its lines but yields no values. A file that cannot
        // be loaded counts as 0 lines.
        const std::string id = ExtRaceIdOfForm(sd, def.idType);
        std::string text;
        const int count = LoadTextFile(file, &text) ? CountRaceIdLines(text, id) : 0;
        const std::string head = SJ(u8"ファイル[") + file + SJ(u8"]内に、当該レースの指定されたレースID[") + id + "]";
        line(count > 0 ? head + SJ(u8"が") + std::to_string(count) + SJ(u8"件見つかりました★")
                       : head + SJ(u8"が全く見つかりませんでした★"));
      }
    }
  }
  // Searched character by character because the text contains Shift-JIS names and paths, where a
  // plain byte search could match across two neighbouring characters.
  if (ExtHasChar(out, SJ(u8"★"))) {
    out += std::string(kExtCrLf) + kExtCrLf + kExtCrLf;
    line(SJ(u8"この外部指数が正常に読み込めない場合には、★の箇所に関する部分をご確認下さい."));
  }
  // A file of exactly 102400 bytes gets no advice; one byte more does.
  if (size > kExtAdviceSize) {
    for (const char8_t* text :
         {u8"", u8"【アドバイス】", u8" 読み込むファイルのサイズが大きすぎます.",
          u8" ファイルが大きくなると、読み込みに時間がかかり、画面に表示するだけでも遅くなります.",
          u8" 出馬表だけでなく、他の画面でも同様で、ヴェルモアの全体的な処理速度が低下してしまいます.", u8"",
          u8" 外部指数ファイルは開催別や日別に細かく分け、ファイル名の指定に内部変数を利用して、",
          u8" 自動的に複数のファイルにアクセスを切り換えるようにすれば、読み込み速度が改善され、",
          u8" 全体的な処理速度も速くなります."}) {
      line(detail::SjisFromU8(text));
    }
  }
  *title = SJ(u8"出馬表用指数:") + std::string(TrimView(Marks().ExtIndexSlots[kResultExtSlot].name));
  return out;
}

}  // namespace zelq
