#pragma once
// The card analysis's four free work fields (`Work` 1-4 of every runner):
// clearing, replacing, bracketing, the leading number, the arithmetic of
// work 1 and work 2 into work 3, and the loaders keyed by race id or by
// horse name. The work data live only in the screen's runner records;
// nothing here writes a file. Texts are code page 932; k is 1..4.

#include <string>
#include <string_view>
#include <vector>

namespace zelq {

class CardAnalysis;

// "ワークデータ" + k as a half-width digit.
std::string AdenWorkLabel(int k);

// Work k, or all four, of every loaded runner emptied.
void ClearAdenWork(CardAnalysis& a, int k);
void ClearAllAdenWork(CardAnalysis& a);

// Every non-blank work k of the shown runners with each match of `search`
// replaced. A pattern that fails (or a blank search text) changes nothing;
// the failure's message comes back once, empty when the replace ran.
std::string ReplaceAdenWork(CardAnalysis& a, int k, std::string_view search,
                            std::string_view replacement, bool regex, bool caseSensitive);
// Every non-blank work k of the shown runners put in brackets b: 1 "【】",
// 2 "()", 3 "[]".
void BracketAdenWork(CardAnalysis& a, int k, int b);
// Work k of every shown runner cut to the number it starts with.
void AdenWorkGetNum(CardAnalysis& a, int k);

// The widest integer and decimal parts among the values of work `field`
// over all loaded runners; `numeric` when some value is a number.
struct AdenWorkNumbers {
  int p = 0, q = 0;
  bool numeric = false;
};
AdenWorkNumbers MeasureWorkNumbers(const CardAnalysis& a, int field);
// Work 3 of every loaded runner := work 1 op work 2 (op 0 +, 1 -, 2 ×,
// 3 ÷) with the decimals the operands show; nothing when either field
// holds no number.
void CalcAdenWork(CardAnalysis& a, int op);

// The loaders' destination (tag mod 100): 0-3 work 1-4, 9 work 1 and 2,
// 8 work 3 and 4.
enum AdenWorkField : int { kAdenField1 = 0, kAdenField2 = 1, kAdenField3 = 2, kAdenField4 = 3 };
inline constexpr int kAdenWork12 = 9;
inline constexpr int kAdenWork34 = 8;
// "１".."４", "1+2" or "3+4" for the open dialog's title.
std::string AdenWorkDestText(int dest);
// The non-blank destination values among the shown runners.
int CountAdenWorkDest(const CardAnalysis& a, int dest);
// The destination fields of the shown runners emptied before a load; by
// name "3+4" clears work 3 alone.
void ClearAdenWorkDest(CardAnalysis& a, int dest, bool byRaceId);

struct AdenWorkLoad {
  int read = 0, assigned = 0;
};
// The lines (a file's or the clipboard's) keyed by race key, dated key or
// race id, matched with the shown runners that have a bracket.
AdenWorkLoad LoadAdenWorkByRaceId(CardAnalysis& a, const std::vector<std::string>& lines, int dest);
// The lines keyed by horse key or katakana name; `tab` splits at tabs.
AdenWorkLoad LoadAdenWorkByName(CardAnalysis& a, const std::vector<std::string>& lines, int dest,
                                bool tab);
// "読み込み n 件中 m 件の…" or "登録可能ワークデータが見つかりませんでした.(n)".
std::string AdenWorkLoadReport(const AdenWorkLoad& r);

}  // namespace zelq
