#pragma once
// The list of the fetched training videos without its window: the entries
// of the monthly list files (18 characters: "yyyymmdd" training date and the
// 10-digit pedigree number) of this year, of all years or of one horse, their
// sort by column, the row order and the weekly fetch of the lists.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zelq {

inline constexpr int kDcmlColumns = 7;
// The columns, by their titles.
enum DcmlColumn : int {
  kDcmlColNo = 0, kDcmlColDate = 1, kDcmlColDaysAgo = 2, kDcmlColName = 3, kDcmlColCheck = 4,
  kDcmlColSexAge = 5, kDcmlColTrainer = 6,
};
inline constexpr int kDcmlEntryLength = 18;
// The first year the data service lists training videos of.
inline constexpr int kDcmlFirstYear = 2007;

// What the sort keys need of a horse from the horse index.
struct DcmlHorse {
  std::string name;
  int checkType = 999;  // 999: not a check horse
  int age = 0;          // in the year of the training date
  int sex = 0;
  std::string trainer;  // affiliation mark + short name; empty without one
  int affiliation = 0;  // the trainer's
  int trainerCode = 0;
};
// Looks a horse up by its 8-digit key at the year of a training date; false
// when the horse index lacks it.
using DcmlHorseLookup = std::function<bool(std::string_view horseKey, int year, DcmlHorse* horse)>;

class DcmlList {
 public:
  // The horse-key filter: empty for the year's or all years' list.
  void set_filter(std::string key) { filter_ = std::move(key); }
  const std::string& filter() const { return filter_; }
  void set_lookup(DcmlHorseLookup lookup) { lookup_ = std::move(lookup); }

  // "本年分": the month files 1 to `month` of `year`; "全て": every month of
  // 2007 to `year` (the last year up to `month`), then the filter. Both
  // validate and sort again by the current column.
  void LoadThisYear(int year, int month);
  void LoadAll(int year, int month);
  // Drops entries that are not 18 characters long.
  void ValidateList();
  // A header click (columns below 1 count as 1): the same column flips the
  // direction, another sorts anew, descending for columns 1 and 2.
  void SortByColumn(int column);
  // The current column again with its default direction.
  void Resort();
  // The entry of grid row r (1 = the first data row); empty outside.
  std::string RowEntry(int row) const;

  int count() const { return static_cast<int>(entries_.size()); }
  const std::vector<std::string>& entries() const { return entries_; }
  void set_entries(std::vector<std::string> entries) { entries_ = std::move(entries); }
  int sortColumn() const { return sortColumn_; }
  bool descending() const { return descending_; }
  // "調教映像リスト件数 n 件".
  std::string CountText() const;

 private:
  std::string SortKey(const std::string& entry, int column) const;
  void AppendMonth(int year, int month);

  std::vector<std::string> entries_;
  std::string filter_;
  DcmlHorseLookup lookup_;
  int sortColumn_ = 0;
  bool descending_ = false;
};

// The headings of the grid's columns.
std::string DcmlColumnTitle(int column);
// Column 2: the days from a "yymmdd" training date to today's, "%1d日", or
// "%3.1f年" of years above 999 days.
std::string DcmlDaysAgoText(std::string_view trained6, std::string_view today6);
// Column 1: "yyyy年m月d日(曜)"-style date with its weekday.
std::string DcmlDateText(std::string_view entry);

// JV-Link's side of a fetch: the list of a "yyyymmdd" day appended to `list`
// (its count; below -1 ends the fetch), and the storing of the entries into
// the month files.
struct DcmlFetcher {
  std::function<int(const std::string& day8, std::vector<std::string>& list)> fetch;
  std::function<void(const std::vector<std::string>& list)> store;
};
// Fetches the lists from "yymmdd" `from` to `to` week by week, each at the
// next Sunday or January 5, up to the week holding `to` and never past
// `today`. Nothing when `to` is not a date or `from` lies seven or more days
// after it. The number of entries fetched.
int DcmlDownloadLists(std::string_view from, std::string_view to, std::string_view today,
                      const DcmlFetcher& fetcher);

// "指定年の調教映像リストの取得": the range of the answered year, or false with
// the refusal in *message (empty for a cancelled or empty answer).
bool DcmlYearRange(std::string_view answer, int currentYear, std::string* from, std::string* to,
                   std::string* message);
// "リスト更新": the fetch starts 21 days before the last update.
std::string DcmlUpdateFrom(std::string_view lastUpdate6);

}  // namespace zelq
