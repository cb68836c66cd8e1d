/*
 * Copies a text into the WorkData of the listed horses, taken from the horse's own data, from one
 * entered text, or from lines of a list column, a file or the clipboard. CopyToSumaWork drives the
 * run: it prepares the input, asks its questions, then walks the rows and joins each value to what
 * is already there. Line sources go through BuildSumaWorkList, which packs a usable line into an
 * 8-byte horse key followed directly by the value; CopyToSumaWork splits it at the same width. The
 * packed lines stay in list.WorkList.
 */
#include "screens/horse/search/suma_work_data.h"

#include <algorithm>
#include <unordered_map>

#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/clipboard.h"
#include "foundation/common_dialogs.h"
#include "foundation/csv_fields.h"
#include "foundation/katakana_words.h"
#include "foundation/number_parse.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_case.h"
#include "foundation/width_convert.h"
#include "screens/horse/search/suma_derived.h"
#include "screens/horse/search/suma_work_join.h"
#include "userdata/check_horses.h"
#include "userdata/check_lists_state.h"
#include "userdata/comment_import.h"

namespace zelq {
namespace {

// Length of the key part of a WorkList entry, which is compared with UXCode; packing and unpacking
// both depend on it.
constexpr size_t kWorkKeySize = 8;
constexpr size_t kWorkNameBytes = 18;
constexpr size_t kWorkPedigreeBytes = 99;
constexpr int kWorkRaceCountItem = 35;

struct WorkSourceTexts {
  int source;
  const char8_t* caption;
  const char8_t* label;
};
// A source that is not in this table is refused by CopyToSumaWork, since the lookup also serves as
// the check of the tag.
constexpr WorkSourceTexts kWorkSourceTexts[] = {
    {kSumaSrcHorseComment, u8"馬コメント", u8"馬コメント"},
    {kSumaSrcCheckComment, u8"チェック馬コメント", u8"チェック馬コメント"},
    {kSumaSrcTrainerComment, u8"調教師コメント", u8"調教師コメント"},
    {kSumaSrcNameMeaning, u8"馬名の意味由来", u8"馬名の意味由来"},
    {kSumaSrcCheckType, u8"チェック馬マーク", u8"チェック馬マーク"},
    {kSumaSrcText, u8"同一文字列の一括設定", u8"入力した文字列"},
    {kSumaSrcColumn, u8"カーソル位置の項目(CSV形式)", u8"カーソル位置の項目"},
    {kSumaSrcRowNumber, u8"現在の表示順No.", u8"現在の表示順番号"},
    {kSumaSrcSireSire, u8"父の父名", u8"父の父名"},
    {kSumaSrcFile, u8"ファイルからワークデータに読み込む", u8"ファイル内のデータ"},
    {kSumaSrcClipboard, u8"クリップボードからワークデータに読み込む", u8"クリップボード内のデータ"},
    {kSumaSrcClipboardTab, u8"ファイルからワークデータに読み込む(タブ区切り/エクセル用)",
     u8"クリップボード内のデータ(タブ区切り/エクセル用)"},
    {kSumaSrcSireDamSire, u8"父の母の父名", u8"父の母の父名"},
};

const WorkSourceTexts* FindWorkSource(int source) {
  for (const WorkSourceTexts& s : kWorkSourceTexts) {
    if (s.source == source) return &s;
  }
  return nullptr;
}

bool UsesSumaWorkList(int source) {
  return source == kSumaSrcColumn || source == kSumaSrcFile || source == kSumaSrcClipboard ||
         source == kSumaSrcClipboardTab;
}

// The horse key a field names: a listed katakana name (when `byName`), else
// the key forms; empty when it names none.
std::string WorkKeyOfField(const std::string& field, bool byName,
                       const std::unordered_map<std::string, std::string>& names) {
  std::string candidate = UpperCaseSjis(field);
  if (byName && IsUmaNameWord(candidate)) {
    // Blanks are stripped as for the keys of names, otherwise the lookup would miss. A name that
    // is not listed falls through to the key forms.
    const auto found = names.find(StripSpaces(candidate, kWorkNameBytes));
    if (found != names.end()) return found->second;
  }
  std::string_view key = candidate;
  // UX2015104567 loses UX, then the first two digits, and ends as 15104567. A field that is not
  // eight bytes long by then, or reads as 0, names no horse.
  if (key.starts_with("UX")) key.remove_prefix(2);
  if (key.size() == 10) key = key.substr(2, kWorkKeySize);
  if (key.size() != kWorkKeySize || StrToIntZ(key) == 0) return {};
  return std::string(key);
}

// The value of a horse from a source that reads the horse itself.
std::string WorkHorseValue(TXuma& h, int source, int row, int rows) {
  const std::string_view key = h.UXCode.view();
  TVLM& v = Vlm();
  switch (source) {
    case kSumaSrcHorseComment: return suma::GetHorseComment(key);
    case kSumaSrcCheckComment: return suma::GetCheckHorseComment(key);
    case kSumaSrcTrainerComment: return suma::GetTrainerComment(h.UXChokCode);
    case kSumaSrcNameMeaning: suma::EnsureNameMeaning(h); return h.NameMeaning;
    case kSumaSrcCheckType: return CheckHorseList::CheckHorseTypeName(CheckHorses().CheckHorseType(key));
    case kSumaSrcRowNumber: return SumaRowNumberText(row, rows);
    case kSumaSrcSireSire: return ZenkakuFieldText(v.GetSireNameOfHanshoku(h.UXKtF1Code), kWorkPedigreeBytes);
    case kSumaSrcSireDamSire:
      return ZenkakuFieldText(v.GetDamSireNameOfHanshoku(h.UXKtF1Code), kWorkPedigreeBytes);
    default: return {};
  }
}

std::string WorkWholeName(const TXuma& h) {
  // A foal without a name has an empty UXName and its label in NameRest, so both parts are needed.
  return std::string(TrimBlanks(std::string(h.UXName.view()) + h.NameRest));
}

void WorkDataBusy(const SumaBusy& busy, bool on) {
  if (busy) busy(on);
}

// Builds list.WorkList for a work-list source; false (said when there were
// lines) when it holds nothing.
bool FillSumaWorkList(SumaList& list, int source, const SumaWorkContext& context) {
  std::vector<std::string> lines;
  switch (source) {
    case kSumaSrcColumn: lines = SumaColumnLines(list, context.write, context.column); break;
    case kSumaSrcFile:
      if (!ChooseImportFile(SJ(u8"[ワークデータ] を指定したファイルから読み込みます"), &lines)) return false;
      break;
    default: PasteClipboardLines(lines, false, false); break;
  }
  // No lines means no message; the message below is for lines that held no usable entry.
  if (lines.empty()) return false;
  list.WorkList = BuildSumaWorkList(list, lines, source);
  if (list.WorkList.empty()) {
    Vlm().messenger().Show(SJ(u8"ワークデータとして有効なデータが見つかりません."));
    return false;
  }
  return true;
}

}  // namespace

std::string SumaWorkSourceCaption(int source) {
  const WorkSourceTexts* s = FindWorkSource(source);
  return s != nullptr ? detail::SjisFromU8(s->caption) : std::string();
}

std::string SumaWorkSourceLabel(int source) {
  const WorkSourceTexts* s = FindWorkSource(source);
  return s != nullptr ? detail::SjisFromU8(s->label) : std::string();
}

std::string SumaRowNumberText(int row, int rows) {
  // The digits follow the size of the list, not the row, so the numbers of one list sort correctly
  // as text: row 7 is 0007 among 250 rows and 000007 among 12,000.
  if (rows <= 9999) return StrFormat("%4.4d", row);
  if (rows <= 999999) return StrFormat("%6.6d", row);
  return StrFormat("%8.8d", row);
}

std::vector<std::string> BuildSumaWorkList(const SumaList& list, const std::vector<std::string>& lines,
                                           int source) {
  const bool byName = source != kSumaSrcColumn;
  // The listed names (first 18 bytes without blanks), the first row of each.
  std::unordered_map<std::string, std::string> names;
  if (byName) {
    for (int row = 1; row <= list.count(); ++row) {
      const TXuma& h = list.Horses[static_cast<size_t>(list.RowToIndex(row))];
      names.emplace(StripSpaces(h.UXName.view(), kWorkNameBytes), h.UXCode.str());
    }
  }
  TVLM& v = Vlm();
  const int divisor = std::max(1, v.BeginProgress(static_cast<int>(lines.size())));
  std::vector<std::string> work;
  std::vector<std::string> fields;
  for (size_t n = 0; n < lines.size(); ++n) {
    v.SetProgressPosition(static_cast<int>(n) / divisor);
    fields.clear();
    SplitCsvLine(lines[n], fields, source == kSumaSrcClipboardTab);
    // The first of up to four leading fields that names a horse and has a non-empty field after it
    // supplies the entry, so leading columns such as a row number are passed over:
    // "3,15104567,good" is stored as "15104567good". A line with a single field gives nothing.
    for (size_t f = 0; f <= 3 && f + 1 < fields.size(); ++f) {
      const std::string key = WorkKeyOfField(fields[f], byName, names);
      if (key.empty() || fields[f + 1].empty()) continue;
      work.push_back(key + fields[f + 1]);
      break;
    }
  }
  v.EndProgress();
  return work;
}

std::vector<std::string> SumaColumnLines(SumaList& list, const SumaWriteOptions& options, int column) {
  SumaWriteOptions o = options;
  o.progress = false;
  std::vector<std::string> lines;
  // Reuses the list writer, limited to the one column, and collects its lines in memory.
  WriteHorseList(list, o, kSumaOutWorkColumn, false, 0, 0, column, column, [&lines](std::string_view line) {
    lines.emplace_back(line);
    return true;
  });
  const bool raceCount = column >= 0 && column < static_cast<int>(o.columns.size()) &&
                         o.columns[static_cast<size_t>(column)].item == kWorkRaceCountItem;
  if (raceCount) {
    // The column gives "races/central races" as one field.
    for (std::string& line : lines) {
      const size_t comma = line.find(',');
      // Searching from the comma leaves a slash before it alone: "15104567,12/8" becomes
      // "15104567,12".
      const size_t slash = line.find('/', comma == std::string::npos ? 0 : comma);
      if (slash != std::string::npos) line.erase(slash);
    }
  }
  return lines;
}

bool CopyToSumaWork(SumaList& list, int tag, const SumaWorkContext& context, const SumaBusy& busy) {
  // One tag carries two choices: the source and, when raised by kSumaWorkMarkedTag, the limit to
  // marked horses. Source numbers therefore have to stay below that offset.
  const bool markedOnly = tag >= kSumaWorkMarkedTag;
  const int source = markedOnly ? tag - kSumaWorkMarkedTag : tag;
  if (FindWorkSource(source) == nullptr || list.Horses.empty()) return false;
  // Lines are read before the confirmation, so input without usable lines ends the run before the
  // user is asked to go ahead.
  if (UsesSumaWorkList(source) && !FillSumaWorkList(list, source, context)) return false;
  TVLM& v = Vlm();
  const std::string label = SumaWorkSourceLabel(source);
  std::string text;
  if (source == kSumaSrcText) {
    if (!Dialogs().InputText(SJ(u8"ワークデータ一括設定"), SJ(u8"一括して設定するワークデータの内容を指定して下さい"),
                             &text) ||
        TrimBlanks(text).empty()) {
      return false;
    }
  } else if (v.messenger().Ask("[" + label + SJ(u8"] を [ワークデータ] にコピーしますか？") + "\r\n\r\n" +
                                   SJ(u8"コピー先にデータがある場合の処理(上書・追加・スキップ等)は次に指定します."),
                               Buttons::kYesNo, Answer::kYes) != Answer::kYes) {
    return false;
  }
  // Asked once for the whole run; the same run object is then handed to each join. Answer 0
  // cancels with no horse changed.
  SumaJoinRun run = AskSumaJoinRun();
  if (run.answer == 0) return false;

  // Work-list values by key, the first line of each key.
  std::unordered_map<std::string, std::string> values;
  if (UsesSumaWorkList(source)) {
    // An existing key is left alone by emplace, so the first line wins. Entries hold at least the
    // eight key bytes, which substr needs.
    for (const std::string& line : list.WorkList) values.emplace(line.substr(0, kWorkKeySize), line.substr(kWorkKeySize));
  }
  WorkDataBusy(busy, true);
  const int rows = list.count();
  const int divisor = std::max(1, v.BeginProgress(rows));
  for (int row = 1; row <= rows; ++row) {
    v.SetProgressPosition(row / divisor);
    TXuma& h = list.Horses[static_cast<size_t>(list.RowToIndex(row))];
    if (markedOnly && (h.Mark & 1) == 0) continue;
    std::string value;
    if (source == kSumaSrcText) {
      value = text;
    } else if (UsesSumaWorkList(source)) {
      const auto found = values.find(h.UXCode.str());
      if (found != values.end()) value = found->second;
    } else {
      // The row number counts skipped rows too, so marked horses keep their position in the full
      // list.
      value = WorkHorseValue(h, source, row, rows);
    }
    // A blank or missing value leaves existing work data as it is.
    if (TrimBlanks(value).empty()) continue;
    std::string out;
    const SumaJoin r = JoinSumaText(
        run, h.WorkData, value, [&] { return "[" + WorkWholeName(h) + SJ(u8"]の") + label; }, &out);
    // Leaves the loop, not the function, so the progress display and the busy state are still
    // ended; rows joined so far keep their new text.
    if (r == SumaJoin::kEndLoop || r == SumaJoin::kEndRun) break;
    if (SumaJoinStores(r)) h.WorkData = out;
  }
  v.EndProgress();
  WorkDataBusy(busy, false);
  return true;
}

}  // namespace zelq
