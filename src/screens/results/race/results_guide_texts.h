#pragma once
// The texts of the results window's smaller facilities: the clipboard
// copies of the header, the names, the payouts, the laps and the corner
// orders, the data-kind message and the views of the stored records and of
// the race-data CSV. Code page 932, CR LF line ends.

#include <array>
#include <string>
#include <vector>

#include "screens/results/race/results_header.h"

namespace zelq {

class ResultsScreen;

// "日付・レース名・条件等をクリップボードにコピー": date, meeting, weather,
// going and post time; race number, title (when shown), class, runner count
// and course.
std::string HeaderCopyText(const RaceHeaderTexts& h);
// "全馬名をクリップボードにコピー": the runners of `order` (horse numbers in
// display order), one name a line; "有効な馬名がありません" when none.
std::string AllNamesCopyText(const S_SD& sd, const std::vector<int>& order);
// "全配当をクリップボードにコピー": win and place always, the other bet
// types when their payout text is not blank.
std::string PayoutsCopyText(const std::array<PayoutBox, 8>& boxes);
// "ラップタイムをクリップボードにコピー": the lap strip's hint trimmed;
// "データがありません" when empty.
std::string LapsCopyText(const S_SD& sd);
// The corner orders in running order (the first corner first), horse
// numbers 10 to 18 written as numbers again; empty when none.
std::string CornerOrderText(const S_SD& sd);
// "ｺｰﾅｰ順", "コーナー位置" (Shift+F5): the corner orders in a message.
void ShowCornerOrder(const S_SD& sd);
// "コーナー位置をクリップボードにコピー": the corner orders + CR LF;
// "データがありません" when none.
std::string CornersCopyText(const S_SD& sd);
// "データ区分": the race and payout data kinds with their names.
std::string DataKindText(const S_SD& sd);
// "CSVレースデータ": the race-data CSV's names and values paired a line
// each ("%-33s" name, tab, "[" value "]"), names without a value left out.
std::string CsvRaceDataText(const std::string& names, const std::string& values);

// The views in the data dump window: the stored records ("JRA-VANデータの
// 表示"), the runners' index entries ("UIデータの表示") and the race-data
// CSV ("CSVレースデータ"). Nothing when there is nothing to show.
void ShowResultRecords(const ResultsScreen& s);
void ShowResultIndexEntries(const ResultsScreen& s);
void ShowResultCsvData(ResultsScreen& s);

}  // namespace zelq
