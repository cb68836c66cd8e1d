#pragma once
// The race lists of the local results screen "地方競馬成績" (TfmXSEI) built
// from the store's local results files: one "LR" file of race lines (1272
// bytes each) and its "LU" twin of runner lines (555 bytes each) per year,
// month and racecourse under ES_DATA. This header holds the rules without
// widgets: the racecourses of a year for the chooser "地方成績・年・場所選択"
// (TfmSelXS), the months of a year, the list items of one file and the race
// id behind an item.

#include <string>
#include <string_view>
#include <vector>

namespace zelq {

// One list item: the shown text and the number PPKKNNRR (racecourse,
// meeting, day, race) from characters 9-16 of the race id.
struct LocalRaceItem {
  std::string text;
  int number = 0;
  bool operator==(const LocalRaceItem&) const = default;
};

// A list box sorted by text (the date comes first, so items run by date,
// then racecourse name, then race text).
class LocalRaceList {
 public:
  void Clear() { items_.clear(); }
  void Add(LocalRaceItem item);
  int Count() const { return static_cast<int>(items_.size()); }
  const std::vector<LocalRaceItem>& items() const { return items_; }
  const LocalRaceItem& at(int i) const { return items_[static_cast<size_t>(i)]; }

 private:
  std::vector<LocalRaceItem> items_;
};

// The 16-character race id an item stands for: year from characters 1-4,
// month and day from 7-8 and 11-12 of the text, then the number.
std::string LocalRaceItemRaceId(const LocalRaceItem& item);

// "【G1】" .. "(重賞)" by the grade code, or from "Ｇ" and the next
// character of the full name when the code is a blank; else empty.
std::string LocalGradeMark(char gradeCode, std::string_view fullName);
// "【中央交流】" (it wins when both occur), "（中央認定）" or empty.
std::string LocalCentralMark(std::string_view fullName);
// Filter 0 every race, 1 graded, 2 G1-G3, 3 交流, 4 認定.
enum LocalRaceFilter : int {
  kLocalAllRaces = 0, kLocalGraded = 1, kLocalG1ToG3 = 2, kLocalExchange = 3, kLocalCertified = 4,
};
bool LocalFilterPasses(int filter, std::string_view gradeMark, std::string_view centralMark);

// The working line of one race line: the race id and "%-20s %-6s %4dm%-12s"
// of the short name, grade mark, distance and central mark; empty when the
// race does not pass the filter.
std::string LocalRaceEntry(std::string_view raceLine, int filter);

// Reads one results file (and its runners file for the winners) and adds an
// item per accepted race to `list`; `firstPlace` gets the racecourse code of
// the first accepted race. False when the file could not be read.
bool ReadNarResultFile(const std::string& path, int filter, LocalRaceList& list,
                       std::string* firstPlace = nullptr);

// ---- the folder ----

// One results file found: its path and race count (size div 1272).
struct LocalResultFile {
  std::string path;
  std::string placeCode;
  int races = 0;
};
// Every results file of the year ("yyyy/LRyyyy????.DAT"), or of one month
// of it ("yyyy/LRyyyymm??.DAT") when month is 1..12; names match without
// regard to case. In the folder's order.
std::vector<LocalResultFile> FindLocalResultFiles(int year, int month = 0);

// One chooser line: a racecourse of the year and its race count.
struct LocalPlaceCount {
  int code = 0;
  int races = 0;
  bool operator==(const LocalPlaceCount&) const = default;
};
// The racecourses of the year in code order, the months of one summed.
std::vector<LocalPlaceCount> ListLocalPlaces(int year);
// PlaceCodeName + "    (%3d レース)".
std::string LocalPlaceLine(const LocalPlaceCount& place);
// The race id template "%4.4d0101%2.2d010101" of a chooser result, or empty
// when the year is not after 1980 and up to the current year or the code is
// not 1..99.
std::string LocalPlaceYearTemplate(int year, int code);

// One month box item: the month and its race count.
struct LocalMonthCount {
  int month = 0;
  int races = 0;
};
// The months of the year that have files.
std::vector<LocalMonthCount> ListLocalMonths(int year);
// "%2d月(%3d ﾚｰｽ)".
std::string LocalMonthText(const LocalMonthCount& m);

}  // namespace zelq
