/*
 * Writes the displayed rows of a class list as text lines in one of four formats.
 * pmTextOutTousuClick checks that there is something to write, asks for the file and passes
 * WriteKettoListOutput a callback that writes each line to it. The format then picks a writer,
 * which walks the rows in grid order, fills their lazily read fields and moves the progress bar.
 * The two formats by birth year take their columns from the loaded ages, the other two from the
 * row itself.
 */
#include "screens/pedigree/class_lists/ketto_list_outputs.h"

#include <algorithm>

#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/code_colors.h"
#include "foundation/csv_fields.h"
#include "foundation/file_chooser.h"
#include "foundation/output_files.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "screens/pedigree/class_lists/ketto_list_master.h"

namespace zelq {
namespace {

// Class indexes as RowClassCount takes them; they match the fifth and sixth class captions in the
// header of WriteClassesCsv.
constexpr int kOutMaidenClass = 4;   // 未勝利
constexpr int kOutUnracedClass = 5;  // 未出走

// The loaded ages of the span, youngest first.
std::vector<int> OutAges(const KettoList& list) {
  std::vector<int> ages;
  int first = 0, last = -1;
  // A failed span leaves no ages, so the writers would print the totals column without any birth
  // year.
  if (!KettoLoadedSpan(list, &first, &last)) return ages;
  for (int a = first; a <= last; ++a) {
    // The span may have gaps: with ages 1, 2 and 5 loaded it runs from 1 to 5, and 3 and 4 are
    // dropped here.
    if (list.LoadedAges[static_cast<size_t>(a)]) ages.push_back(a);
  }
  return ages;
}

// The i-th row as the grid shows it, top down.
TKettoListTable& OutRow(const KettoList& list, int i) {
  // Grid rows count from 1 here, so i = 0 asks for grid row 1. RowToIndex applies the sort
  // direction. The result is dereferenced unchecked, so i must stay below DisplayCount().
  return *list.Displayed(list.RowToIndex(i + 1));
}

// Age index 0 stands for two-year-olds: with CurrentYear 2024, index 0 gives 2022 and index 3
// gives 2019.
int OutBirthYear(const KettoList& list, int age) { return list.CurrentYear - age - 2; }

// Sums the loaded ages alone, so the total agrees with the birth-year columns printed beside it.
int OutSpanTotal(const TKettoListTable& row, const std::vector<int>& ages, int group) {
  int n = 0;
  for (int a : ages) n += RowAgeCount(row, a, group);
  return n;
}

// Trainers: the 8-byte short name after the affiliation digit.
std::string OutShortName(const TKettoListTable& row) {
  // The min keeps substr from throwing on an empty name, which then gives an empty short name.
  const std::string_view n = row.RowName;
  return std::string(TrimBlanks(n.substr(std::min<size_t>(1, n.size()), 8)));
}

// The name is quoted as a CSV field, so a separator inside it cannot shift the columns.
std::string OutCsvName(const KettoList& list, const TKettoListTable& row) {
  return QuoteCsvField(list.ListKind == kListTrainers ? OutShortName(row)
                                                      : std::string(TrimBlanks(row.RowName)));
}

std::string OutDecimal(double v) { return StrFormat("%3.1f", v); }

// Header and rows must stay equally wide in bytes, a kanji counting two. For trainers the first
// part is 4 + 10 + 1 + 6 = 21 bytes in the header and 14 + 5 + 2 = 21 in a row; for the others
// both come to 37. A birth-year column takes 7 in both.
void WriteTextTable(KettoList& list, const std::vector<int>& ages,
                    const std::function<void(std::string_view)>& line) {
  const bool trainers = list.ListKind == kListTrainers;
  const std::string title = ListNoun(list.ListKind, 0) + SJ(u8"名");
  std::string header =
      (trainers ? StrFormat("    %-10s ", title.c_str()) : StrFormat("%-30s ", title.c_str())) +
      SJ(u8"頭数計");
  for (int a : ages) header += StrFormat(" %4.4d", OutBirthYear(list, a)) + SJ(u8"産");
  line(header);
  line(std::string(header.size(), '-'));
  for (int i = 0; i < list.DisplayCount(); ++i) {
    Shared().SetProgressPosition(i + 1);
    TKettoListTable& row = OutRow(list, i);
    list.FillName(row);
    std::string text;
    if (trainers) {
      // The first byte of a trainer's name is the affiliation digit; an empty name counts as 0.
      const auto area = static_cast<uint8_t>(row.RowName.empty() ? 0 : row.RowName[0] - '0');
      text = StrFormat("%-14s", (std::string(ShozokuMark(area)) + OutShortName(row)).c_str());
    } else {
      text = StrFormat("%-30s", row.RowName.c_str());
    }
    text += StrFormat(" %4d", OutSpanTotal(row, ages, list.StatusGroup)) + SJ(u8"頭");
    for (int a : ages) {
      const int n = RowAgeCount(row, a, list.StatusGroup);
      // A zero count is left blank, in the same 7 bytes that a number with its unit takes.
      text += n == 0 ? std::string(7, ' ') : StrFormat("  %3d", n) + SJ(u8"頭");
    }
    line(text);
  }
  line("");
}

// Prints active and retired counts side by side whatever status group the window shows, so
// StatusGroup plays no part here.
void WriteAgesCsv(KettoList& list, const std::vector<int>& ages,
                  const std::function<void(std::string_view)>& line) {
  std::string header = ListNoun(list.ListKind, 0) + SJ(u8"名,現役頭数計,抹消頭数計");
  for (int a : ages) {
    const int y = OutBirthYear(list, a);
    header += StrFormat(",%4.4d", y) + SJ(u8"産現役") + StrFormat(",%4.4d", y) + SJ(u8"産抹消");
  }
  line(header);
  for (int i = 0; i < list.DisplayCount(); ++i) {
    Shared().SetProgressPosition(i + 1);
    TKettoListTable& row = OutRow(list, i);
    list.FillName(row);
    std::string text =
        OutCsvName(list, row) + StrFormat(",%d,%d", OutSpanTotal(row, ages, kGroupActive),
                                          OutSpanTotal(row, ages, kGroupRetired));
    for (int a : ages) {
      text += StrFormat(",%d,%d", RowAgeCount(row, a, kGroupActive),
                        RowAgeCount(row, a, kGroupRetired));
    }
    line(text);
  }
}

// All counts but the two stable columns are of active horses. A field whose divisor is 0 stays
// empty, but its comma is written, so the columns keep their place.
void WriteClassesCsv(KettoList& list, const std::function<void(std::string_view)>& line) {
  line(ListNoun(list.ListKind, 0) +
       SJ(u8"名,現役頭数計,在厩,不在厩,オープン,1600万下,1000万下,500万下,未勝利,未出走,勝馬率(%),"
          u8"本賞金計(万円),1頭当本賞金(万円),既出走1頭当(万円)"));
  for (int i = 0; i < list.DisplayCount(); ++i) {
    Shared().SetProgressPosition(i + 1);
    TKettoListTable& row = OutRow(list, i);
    list.FillName(row);
    const int T = RowTotalCount(row, kGroupActive);
    // S is the number of horses that have raced. With T = 10, 2 unraced, 3 maidens and P = 1200, S
    // is 8, the winner rate (8 - 3) * 100 / 8 = 62.5, the prize per head 120.0 and per raced horse
    // 150.0.
    const int S = T - RowClassCount(row, kOutUnracedClass, kGroupActive);
    const int P = RowPrizeTotal(row, kGroupActive);
    std::string text = OutCsvName(list, row) + StrFormat(",%d", T);
    text += StrFormat(",%1d", RowTotalCount(row, kGroupInStable));
    text += StrFormat(",%1d", RowTotalCount(row, kGroupOutOfStable));
    for (int c = 0; c < kKettoClasses; ++c) {
      const int n = RowClassCount(row, c, kGroupActive);
      text += ",";
      if (T >= 1 && n >= 1) text += StrFormat("%1d", n);
    }
    const int maidens = RowClassCount(row, kOutMaidenClass, kGroupActive);
    text += ",";
    if (S >= 1) text += OutDecimal((S - maidens) * 100.0 / S);
    text += ",";
    if (T >= 1 && P >= 1) text += StrFormat("%1d", P);
    text += ",";
    if (T >= 1) text += OutDecimal(static_cast<double>(P) / T);
    text += ",";
    if (S >= 1) text += OutDecimal(static_cast<double>(P) / S);
    line(text);
  }
}

void WriteBasicCsv(KettoList& list, const std::function<void(std::string_view)>& line) {
  // Code widths by list kind, 0 to 3: a key of 1234 becomes 00001234 for kind 0 and 01234 for kind
  // 3.
  static constexpr const char* kCodes[] = {"%8.8d", "%6.6d", "%6.6d", "%5.5d"};
  for (int i = 0; i < list.DisplayCount(); ++i) {
    Shared().SetProgressPosition(i + 1);
    TKettoListTable& row = OutRow(list, i);
    // Reads the master record first, because EnglishName is set by that read.
    FillMasterData(list, row);
    std::string text;
    if (list.ListKind == kListClassItems) {
      text = OutCsvName(list, row);
    } else if (row.RowKey > 0) {
      const int kind = std::clamp(list.ListKind, 0, 3);
      text = StrFormat(kCodes[kind], row.RowKey) + "," + OutCsvName(list, row);
    } else {
      // A row without a code keeps its empty first field, so the name stays in the second column.
      text = "," + OutCsvName(list, row);
    }
    line(text + "," + QuoteCsvField(row.EnglishName));
  }
}

}  // namespace

const std::string& KettoOutputMenuTitle() { return SJ(u8"<<< 出力選択メニュー >>>"); }

// The order must follow the format constants, as the position of a caption is the tag it stands
// for: the first is kKettoOutText, 0.
std::vector<std::string> KettoOutputMenuCaptions() {
  return {SJ(u8"&1 : 世代別頭数一覧整形テキスト形式出力"),
          SJ(u8"&2 : 世代別頭数一覧(現役+抹消)CSV形式出力"),
          SJ(u8"&3 : 平地クラス別頭数一覧(現役のみ)CSV形式出力"),
          SJ(u8"&4 : 基本データ一覧(コード+名前+英字)CSV形式出力")};
}

bool KettoLoadedSpan(const KettoList& list, int* first, int* last) {
  *first = 0;
  *last = -1;
  for (int a = 0; a < kKettoAges; ++a) {
    if (!list.LoadedAges[static_cast<size_t>(a)]) continue;
    // A negative last means no loaded age was met yet, so first is set once while last moves on.
    // Without any, the results stay 0 and -1, and a loop from first to last does nothing.
    if (*last < 0) *first = a;
    *last = a;
  }
  return *last >= 0;
}

void WriteKettoListOutput(KettoList& list, int format,
                          const std::function<void(std::string_view)>& line) {
  switch (format) {
    case kKettoOutText:
      WriteTextTable(list, OutAges(list), line);
      break;
    case kKettoOutAgesCsv:
      WriteAgesCsv(list, OutAges(list), line);
      break;
    case kKettoOutClassesCsv:
      WriteClassesCsv(list, line);
      break;
    case kKettoOutBasicCsv:
      WriteBasicCsv(list, line);
      break;
    default:
      break;
  }
}

bool pmTextOutTousuClick(KettoList& list, int format) {
  if (list.DisplayCount() == 0 || format < kKettoOutText || format > kKettoOutBasicCsv) {
    return false;
  }
  // Checked for all four formats, although the class and basic formats print no age columns.
  int first = 0, last = -1;
  if (!KettoLoadedSpan(list, &first, &last)) {
    Shared().messenger().Show(SJ(u8"出力するデータがありません"));
    return false;
  }
  const std::string name = format == kKettoOutText
                               ? SelectTextOutputFile(SJ(u8"出力ファイルの指定"), {})
                               : SelectCsvOutputFile({}, {});
  // An empty name means that no file was chosen; nothing has been opened or shown yet.
  if (name.empty()) return false;
  OutputTextFile file;
  if (!OpenOutputTextFile(name, &file, 0)) return false;
  // The range is the number of displayed rows, which the writers count up to from 1.
  Shared().BeginProgress(list.DisplayCount());
  WriteKettoListOutput(list, format, [&file](std::string_view text) { file.WriteLine(text); });
  Shared().EndProgress();
  // The result is that of closing the file, so a failure reported there reaches the caller.
  return file.Close();
}

}  // namespace zelq
