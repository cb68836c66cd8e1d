#pragma once
// Pieces shared by the day summary's formatted-text files (not a public
// header).

#include <string>
#include <string_view>

namespace zelq {

class DaySummary;
struct TDsumData;

namespace dsum_text {

// `line` and CR LF.
void Line(std::string& out, std::string_view line);
// W dashes.
std::string Rule(int width);
// Racecourse name, "%2dR ", the race name in 14 bytes and, with `distance`,
// the surface letter and "%4d " of the distance (29 bytes in all).
std::string RacePrefix(const TDsumData& e, bool distance);
// The four title lines: "結果集計・" + title + "(date)" (+ `extra`), a rule, the
// column header "場所 Ｒ レース名      " (+ "  距離 " with `distance`) +
// `headerPart`, a rule.
void TitleBlock(std::string& out, const DaySummary& d, std::string_view title, std::string_view extra,
                bool distance, std::string_view headerPart, int width);
// The column header line alone.
std::string HeaderLine(bool distance, std::string_view headerPart);
// A rule and an empty line.
void ClosingBlock(std::string& out, int width);

// The sire (or, with `dam`, the dam sire) of the horse in position k + 1;
// a name still unknown ("?") is looked up once and kept in the entry.
const std::string& SireName(TDsumData& e, size_t k, bool dam);

// The names of the window's main and additional display items in the
// order lists' titles ("単勝オッズ", "+(馬番)"; empty for no item).
std::string OrderMainName(int item);
std::string OrderExtraName(int item);

// The balance lists (kinds 5 and 40) and the order lists (kinds 7-9).
void WriteBalanceList(DaySummary& d, std::string& out, int kind);
void WriteOrderList(DaySummary& d, std::string& out, int kind);

}  // namespace dsum_text
}  // namespace zelq
