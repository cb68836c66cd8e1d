#pragma once
// The count summary "集計" of the card analysis without its widgets: the
// loaded runners (or, while narrowing, the extracted ones) grouped by one of
// 24 kinds (jockey, trainer, owner ... work data, words of a comment), each
// group with its count, today's results, its payout sums and the races its
// runners run in; the word list of the comment summary, the sort keys, the
// grid's columns and cells, the list view's items, the title and the
// extraction a group stands for.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/grid_cell.h"
#include "screens/analysis/card_analysis/aden_cells.h"
#include "screens/analysis/card_analysis/aden_sort.h"
#include "screens/analysis/card_analysis/aden_analysis.h"

namespace zelq {

inline constexpr int kAdenSumKinds = 24;
inline constexpr int kAdenSumWordKind = 23;  // "コメント内文字"
inline constexpr int kAdenSumMaxWords = 100;

// The 24 kinds by the numbers the summary keeps (Kind), named after their
// titles.
// clang-format off
enum AdenSumKind : int {
  kAdenSumJockey = 0, kAdenSumTrainer = 1, kAdenSumOwner = 2, kAdenSumBreeder = 3, kAdenSumSire = 4,
  kAdenSumDamSire = 5, kAdenSumNinki = 6, kAdenSumIndex1Rank = 7, kAdenSumIndex2Rank = 8,
  kAdenSumMiningRank = 9, kAdenSumTaisenMiningRank = 10, kAdenSumCheckHorse = 11,
  kAdenSumHorseMark1 = 12, kAdenSumHorseMark2 = 13, kAdenSumHorseMark3 = 14,
  kAdenSumHorseMark4 = 15, kAdenSumHorseMark5 = 16, kAdenSumHorseMark6 = 17,
  kAdenSumHorseMark7 = 18, kAdenSumHorseMark8 = 19, kAdenSumWork1 = 20, kAdenSumWork2 = 21,
  kAdenSumWork1ByWork2 = 22, kAdenSumCommentWords = 23,
};
// clang-format on

// The summary grid's columns, named after their titles, and the sort keys,
// each named after the column it sorts (the key of the names sorts the
// name columns 1 and 7 to 9).
// clang-format off
enum AdenSumColumn : int {
  kAdenSumColRank = 0, kAdenSumColJockey = 1, kAdenSumColCount = 2, kAdenSumColResults = 3,
  kAdenSumColWinReturn = 4, kAdenSumColPlaceReturn = 5, kAdenSumColRaces = 6,
  kAdenSumColTrainer = 7, kAdenSumColSumName = 8, kAdenSumColSumItem = 9,
  kAdenSumColTop2Rate = 10, kAdenSumColUnconfirmed = 11, kAdenSumColCheckHorseType = 12,
  kAdenSumColCheck = 13, kAdenSumColMark = 14, kAdenSumColWork1 = 15, kAdenSumColWork2 = 16,
  kAdenSumColListNo = 17,
};
enum AdenSumSortKey : int {
  kAdenSumSortName = 0, kAdenSumSortCount = 1, kAdenSumSortResults = 2,
  kAdenSumSortWinReturn = 3, kAdenSumSortPlaceReturn = 4, kAdenSumSortRaces = 5,
  kAdenSumSortTop2Rate = 9, kAdenSumSortUnconfirmed = 10, kAdenSumSortCheck = 12,
  kAdenSumSortMark = 13, kAdenSumSortWork1 = 14, kAdenSumSortWork2 = 15, kAdenSumSortListNo = 16,
};
// clang-format on

// One group.
struct TADenSum {
  std::string Name;
  std::int32_t Code = 0;
  std::uint16_t ListNo = 0;
  std::int32_t Count = 0, Unconfirmed = 0, Firsts = 0, Seconds = 0, Thirds = 0, Others = 0,
               Total = 0;
  std::int32_t PayWinSum = 0, PayPlaceSum = 0;
  std::string RaceList;  // place (2), day (1), race (2) per counted runner
  // The first runner counted (an index into Runners), -1 none.
  int First = -1;
  // Jockeys and trainers: the short name as the runners hold it, untrimmed,
  // which the extraction compares.
  std::string PersonKey;
  // A ";@SD" word: what it shows and the pattern it matches by.
  bool Regex = false;
  std::string Display, Pattern;

  int Confirmed() const { return Firsts + Seconds + Thirds + Others; }
};

// One accepted line of the word list "VLSumADW.LST".
struct AdenSumWord {
  std::string line;  // trimmed, ";@SD" kept
  bool regex = false;
  std::string display, pattern;
};
struct AdenSumWordList {
  std::vector<AdenSumWord> words;
  bool overLimit = false;  // a valid line past the 100th was left out
};
// The word list's lines read by its rules.
AdenSumWordList ReadSumWordLines(const std::vector<std::string>& lines);
// The file, in the configuration folder.
std::string AdenSumWordListPath();
inline constexpr char8_t kAdenSumOverLimit[] =
    u8"[文字列数オーバー] 集計用文字列は最大で100個まで指定可能で、それ以降は無視されます.";

// The comment sources of "コメント内文字": caption and item code.
struct AdenSumSource {
  const char8_t* caption;
  int item;
};
inline constexpr int kAdenSumSources = 19;
const AdenSumSource& AdenSumSourceAt(int index);

// The summary state of the screen.
struct AdenSummary {
  std::vector<TADenSum> Sums;
  int Kind = 0;
  int SortKey = -1;  // -1 none, else 0 to 16
  bool Ascending = true;
  int SourceItem = 0;  // the comment source's item code (kind 23), 0 none chosen
  std::string SourceCaption;
};

// Fills `s.Sums` for `kind` over the rows (`narrow`) or every runner. The
// word kind counts by `words`; a pattern that does not compile is said once
// in `messages` and its group counts nothing.
void BuildSummary(const CardAnalysis& a, AdenSummary& s, int kind, bool narrow,
                  const std::vector<AdenSumWord>& words, std::vector<std::string>* messages);

// SortSummary(key): the same key again inverts the direction, a new one
// takes its default; ResortSummary keeps the direction of a repeated key.
void SortSummary(const CardAnalysis& a, AdenSummary& s, int key, const AdenSortOptions& o);
void ResortSummary(const CardAnalysis& a, AdenSummary& s, int key, const AdenSortOptions& o);
// The sort text of a group (for the tests and the sort).
std::string AdenSumSortText(const CardAnalysis& a, const AdenSummary& s, const TADenSum& g, int key,
                            const AdenSortOptions& o);

// The group of display row `row` (1-based) in the direction of the sort; -1 outside.
int SumRowToIndex(const AdenSummary& s, int row);

// The title "騎手・騎乗数一覧 (n分類)" ...; `narrowTitle` is the extraction's
// trimmed title in narrowing mode, else empty.
std::string AdenSumTitle(const AdenSummary& s, bool narrow, std::string_view narrowTitle);

// The race list text: "【東京】3R 11R(3)"; with `withDay` the day number follows the course.
std::string AdenSumRaceListText(std::string_view raceList, bool withDay);

// What extracting group `index` runs; `run` false when nothing happens.
struct AdenSumExtraction {
  bool run = false;
  int code = 0;
  std::string text;
  int ref = 0;
  bool regex = false;
};
AdenSumExtraction AdenSumExtractionOf(const AdenSummary& s, int index);

// The grid's column kinds 0 to 17: titles and widths in characters; the
// columns of a kind are BuildAdenSumLayout (aden_layout.h).
std::string AdenSumColumnTitle(int column);
int AdenSumColumnWidth(int column);
// The header cell of a column kind (the sort column on aqua).
AdenCell AdenSumTitleCell(const AdenSummary& s, int column);
// The cell of column kind `column` on display row `row` (1-based).
AdenCell AdenSumDataCell(const CardAnalysis& a, const AdenSummary& s, int row, int column,
                         const AdenCellOptions& o);
// The list view's item `item` (0-based), coloured as the grid's name column.
AdenCell AdenSumListCell(const CardAnalysis& a, const AdenSummary& s, int item,
                         const AdenCellOptions& o);
// The list view's column count for a panel width and a font size.
int AdenSumListColumns(int kind, int panelWidth, int fontSize);

// dgAdenS as the one grid model shows it: a group a row in the summary's
// order, the columns of the summary kind. The window's delegate and title
// header paint the cells.
class AdenSumGrid : public GridSource {
 public:
  AdenSumGrid(const CardAnalysis& a, const AdenSummary& s)
      : a_(a), s_(s), options_(AdenCellOptionsFromSettings()) {}
  int RowCount() const override { return static_cast<int>(s_.Sums.size()); }
  int ColumnCount() const override { return static_cast<int>(columns_.size()); }
  std::optional<GridCell> TitleCell(int column) const override;
  GridCell Cell(int row, int column) const override;

  void SetColumns(std::vector<int> columns) { columns_ = std::move(columns); }
  const std::vector<int>& Columns() const { return columns_; }
  int ColumnKind(int column) const;
  void SetOptions(const AdenCellOptions& o) { options_ = o; }
  AdenCell TitleOf(int column) const { return AdenSumTitleCell(s_, ColumnKind(column)); }
  AdenCell DataCell(int row, int column) const {
    return AdenSumDataCell(a_, s_, row + 1, ColumnKind(column), options_);
  }
  // Nothing is painted while set (the view is being switched).
  bool drawOff = false;

 private:
  const CardAnalysis& a_;
  const AdenSummary& s_;
  std::vector<int> columns_;
  AdenCellOptions options_;
};

}  // namespace zelq
