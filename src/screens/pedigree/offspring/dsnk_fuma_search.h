#pragma once
// Naming the foals of the offspring list that never reached the horse
// master, and the search by horse name and name meaning (the dialog
// "未登録馬名検索", TfmFuma, and the list's "馬名・馬名の意味由来検索馬一覧").
//
// A foal without a horse index entry is named from its runner record in its
// latest local race (status 地方) or else from the name-meaning data (which
// also covers horses that were never registered). The name search scans the
// name-meaning files of the birth years (ten a year, by the last digit of
// the horse key) and loads the offspring records of the horses it matches.

#include <functional>
#include <string>
#include <string_view>

#include "screens/pedigree/offspring/dsnk_sanku_rows.h"

namespace zelq {

class DsnkList;

// The fields of TfmFuma, set before it shows and read after it closes.
struct FumaConditions {
  int AgeLow = 0, AgeHigh = 0;
  std::string NameText, MeaningText;
  int MatchKind = 0;    // 0 先頭, 1 完全, 2 部分
  int PeriodIndex = 0;  // the items of cbxUpdateDate
  bool Cancelled = true;
};
// Shows the dialog over the conditions (modal); Cancelled stays true unless
// "検索実行" closed it.
using FumaDialog = std::function<void(FumaConditions&)>;

inline constexpr int kFumaPeriods = 6;
enum FumaPeriod : int {
  kFumaAnyTime = 0, kFumaOneWeek = 1, kFumaTwoWeeks = 2, kFumaOneMonth = 3, kFumaThreeMonths = 4,
  kFumaSixMonths = 5,
};
// "(指定無し)", "１週間以内", ..., "６ヶ月以内".
std::string FumaPeriodName(int index);
// The highest age the name-meaning data covers: current year − 2000.
int FumaAgeMax();
// FormShow: ages above the highest lowered to it.
void ClampFumaAges(FumaConditions& c);
// lbAgeRange.
std::string FumaAgeRangeText();
// lbAgeLow / lbAgeHigh of an age.
std::string FumaAgeLowLabel(int age);
std::string FumaAgeHighLabel(int age);

// The make date a period index asks for ("yyyymmdd"; empty for none): back
// 7 or 14 days, or 1, 3 or 6 months from today (the day kept, clamped to
// the month).
std::string NameSearchDate(int periodIndex);
// The name as a line's name is compared with: empty below 4 bytes; for the
// whole name (kind 1) its first 18 bytes after nine full-width blanks.
std::string NameSearchKey(std::string_view name, int kind);
// Whether a stored name-meaning line matches the key (NameSearchKey), the
// meaning (one byte matches nothing) and the date (made later).
bool NameMeaningLineMatches(std::string_view line, std::string_view key, int kind,
                            std::string_view meaning, std::string_view date);

// TfmDsnk.SearchNameMeaning: the list's rows become the foals of the ages
// (high down to low) whose name-meaning lines match.
void SearchNameMeaning(DsnkList& list, std::string_view name, std::string_view meaning, int kind,
                       int high, int low, std::string_view date);
// The name and trainer of the horse's runner record in its latest race, when
// that is a local race; true when found (status 地方 set).
bool NameFromLocalRace(TSankuData& row);
// spbScanSankuNameClick (F11 "未登録名"): every row not in the horse index
// named from its local race or else from the name-meaning data; stoppable.
void NameUnregisteredRows(DsnkList& list);
// TfmDsnk.RunNameSearch: the dialog, then the search and the naming; false
// when cancelled.
bool RunNameSearch(DsnkList& list, const FumaDialog& dialog);
// TfmDsnk.OpenNameSearch (the main menu's "未登録馬馬名・意味由来検索"); false:
// close the screen (cancelled, or "該当するデータは見つかりませんでした").
bool OpenNameSearch(DsnkList& list, const FumaDialog& dialog);

}  // namespace zelq
