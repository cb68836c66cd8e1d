// The groups of the count summary: one pass over the covered runners, the
// group of a runner found by its key (ASCII letters folded), groups kept in
// order of first appearance; the word list and the extraction of a group.
#include "screens/analysis/card_analysis/aden_summary.h"

#include <unordered_map>

#include "app/tvlm.h"
#include "foundation/code_chars.h"
#include "foundation/csv_fields.h"
#include "foundation/mark_colors.h"
#include "foundation/racecourse.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_case.h"
#include "foundation/text_regex.h"
#include "foundation/text_trim.h"
#include "screens/racelist/dlog_sum_word_kinds.h"
#include "userdata/check_horses.h"
#include "userdata/check_lists_state.h"
#include "userdata/marks_palette.h"

namespace zelq {
namespace {

// Groups the covered runners by a chosen kind and turns the groups into titles, race texts and
// extraction requests. BuildSummary asks SumKeyOf for a runner's label and code, finds or appends
// the group in AdenSummary::Sums and lets SumCount add the runner. The word kind instead makes one
// group per word up front and tests the comments against them, so SourceItem has to be set before
// the call. Sums is stored in one order, and SumRowToIndex applies the direction when a display
// row is looked up. AdenSumExtractionOf relies on the Kind, Name and Code that BuildSummary left.
constexpr AdenSumSource kSumSources[kAdenSumSources] = {
    {u8"チェック馬コメント", 41},    {u8"馬コメント", 42},
    {u8"予想コメント", 43},          {u8"結果コメント", 44},
    {u8"KOL関係者コメント", 111},    {u8"KOL次走へのメモ", 112},
    {u8"レースコメント", 115},       {u8"騎手コメント", 85},
    {u8"調教師コメント", 86},        {u8"馬名の意味由来", 128},
    {u8"ワークデータ１", 141},       {u8"ワークデータ２", 143},
    {u8"ワークデータ３", 221},       {u8"ワークデータ４", 223},
    {u8"前走予想コメント", 145},     {u8"前走結果コメント", 45},
    {u8"前走KOL関係者コメント", 46}, {u8"前走KOL次走へのメモ", 47},
    {u8"前走レースコメント", 117},
};

std::string SumTrim(std::string_view s) { return std::string(TrimView(s)); }

// A rank group: "指数1:" + "%2d" + "位" ... or "未取得・不明".
std::string SumRankName(const std::string& head, int rank) {
  // Rank 0 drops the head, so the label is the bare "未取得・不明"; rank 3 with the head "指数1:" gives
  // "指数1: 3位".
  return rank == 0 ? SJ(u8"未取得・不明") : head + StrFormat("%2d", rank) + SJ(u8"位");
}

// The label and code of runner `d` in `kind`; false when it is left out.
bool SumKeyOf(const TADen& d, int runner, int kind, std::string* name, std::int32_t* code) {
  *code = 0;
  switch (kind) {
    // A jockey without a positive code stays in as "(不明)", while a trainer without one is left
    // out, so the trainer counts can add up to fewer than the covered runners.
    case kAdenSumJockey:
      *code = d.Kisi.KCCode;
      *name = d.Kisi.KCCode > 0 ? SumTrim(d.Kisi.KCName.view()) : SJ(u8"(不明)");
      return true;
    case kAdenSumTrainer:
      if (d.Chok.KCCode <= 0) return false;
      *code = d.Chok.KCCode;
      *name = SumTrim(d.Chok.KCName.view());
      return true;
    // Owner, breeder and the two sire kinds have no number: the code stays 0 and the trimmed name
    // alone identifies the group. An empty name leaves the runner out.
    case kAdenSumOwner:
      *name = SumTrim(d.Owner);
      return !name->empty();
    case kAdenSumBreeder:
      *name = SumTrim(d.Breeder);
      return !name->empty();
    case kAdenSumSire:
      *name = SumTrim(d.Father);
      return !name->empty();
    case kAdenSumDamSire:
      *name = SumTrim(d.MotherFather);
      return !name->empty();
    case kAdenSumNinki:
      *code = d.WinPop;
      *name = d.WinPop == 0 ? SJ(u8"未取得・不明") : StrFormat("%2d", d.WinPop) + SJ(u8"番人気");
      return true;
    // kind - 7 turns kinds 7 and 8 into positions 0 and 1 of ExtIndexRank, so the two enum values
    // have to stay consecutive.
    case kAdenSumIndex1Rank:
    case kAdenSumIndex2Rank:
      *code = d.ExtIndexRank[static_cast<size_t>(kind - 7)];
      *name = SumRankName(kind == 7 ? SJ(u8"指数1:") : SJ(u8"指数2:"), *code);
      return true;
    case kAdenSumMiningRank:
      *code = d.MiningRank;
      *name = SumRankName(SJ(u8"マイニング:"), *code);
      return true;
    case kAdenSumTaisenMiningRank:
      *code = d.TaisenRank;
      *name = SumRankName(SJ(u8"対戦型マイ:"), *code);
      return true;
    // All negative types share the label "(未設定)", and since this kind is grouped by label they
    // fall into one group.
    case kAdenSumCheckHorse: {
      const int type = CheckHorses().CheckHorseType(d.Uma.UXCode.view());
      *code = type;
      *name = type < 0 ? SJ(u8"(未設定)") : SJ(u8"チェックタイプ:") + StrFormat("%2.2d", type);
      return true;
    }
    // Here the code is the runner's index, not a value of the data. The group keeps the index of
    // its first runner, through which the sort and the cells read the full work texts again.
    case kAdenSumWork1:
    case kAdenSumWork2: {
      const std::string w = SumTrim(d.Work[static_cast<size_t>(kind - 20)]);
      *name = w.empty() ? SJ(u8" (無し)") : w;
      *code = runner;
      return true;
    }
    case kAdenSumWork1ByWork2:
      *name = "[" + SumTrim(d.Work[0]) + "] x [" + SumTrim(d.Work[1]) + "]";
      *code = runner;
      return true;
    default:
      break;
  }
  // The eight horse marks: kind 14 reads UmaMark[2] and asks UmaMarkIndex for set 3. A blank mark
  // leaves the runner out; any other is kept untrimmed as the label.
  if (kind >= 12 && kind <= 19) {
    const std::string& m = d.UmaMark[static_cast<size_t>(kind - 12)];
    if (TrimView(m).empty()) return false;
    *name = m;
    *code = UmaMarkIndex(m, kind - 11);
    return true;
  }
  return false;
}

// Adds one runner to a group. Count and Total rise for each runner, but an Order above 99 reaches
// none of the result counters, so Confirmed() plus Unconfirmed can be lower than Count.
void SumCount(TADenSum& g, const TADen& d, int runner) {
  if (g.First < 0) g.First = runner;
  ++g.Count;
  ++g.Total;
  if (d.Order == 0) {
    ++g.Unconfirmed;
  } else if (d.Order == 1) {
    ++g.Firsts;
  } else if (d.Order == 2) {
    ++g.Seconds;
  } else if (d.Order == 3) {
    ++g.Thirds;
  } else if (d.Order <= 99) {
    ++g.Others;
  }
  g.PayWinSum += d.PayWin;
  g.PayPlaceSum += d.PayPlace;
  // The entry has to be exactly five bytes, with Nichi as one of them: AdenSumRaceListText steps
  // through the list by five, and a shorter piece would shift every race after it.
  g.RaceList += d.Place.substr(0, 2);
  g.RaceList += d.Nichi;
  g.RaceList += d.RaceNo.substr(0, 2);
}

}  // namespace

const AdenSumSource& AdenSumSourceAt(int index) {
  // An index outside the table falls back to the first source, so the returned reference is valid
  // for any argument.
  return kSumSources[static_cast<size_t>(index >= 0 && index < kAdenSumSources ? index : 0)];
}

std::string AdenSumWordListPath() { return Vlm().ProgramDir + "VLSumADW.LST"; }

AdenSumWordList ReadSumWordLines(const std::vector<std::string>& lines) {
  AdenSumWordList out;
  for (SumWordEntry& e : ParseSumWordList(lines, &out.overLimit, kAdenSumMaxWords)) {
    AdenSumWord w;
    w.line = e.key;
    w.regex = e.regex;
    w.pattern = e.regex ? e.pattern : e.key;
    w.display = e.key;
    // Only the display text is cut from the line here; the pattern comes from the parser. Four is
    // the length of ";@SD", so ";@SDabc,x" shows "abc".
    if (e.regex) {
      // The first item shows, else the second, else the whole text after ";@SD".
      const std::string rest = SumTrim(std::string_view(e.key).substr(4));
      std::vector<std::string> items;
      SplitCommaText(rest, items);
      if (!items.empty() && !TrimView(items[0]).empty()) {
        w.display = items[0];
      } else if (items.size() >= 2 && !TrimView(items[1]).empty()) {
        w.display = items[1];
      } else {
        w.display = rest;
      }
    }
    out.words.push_back(std::move(w));
  }
  return out;
}

// SortKey and Ascending keep their values, so the new groups stand in order of first appearance
// until SortSummary or ResortSummary runs. The groups hold indices into Runners and have to be
// rebuilt when the runners change.
void BuildSummary(const CardAnalysis& a, AdenSummary& s, int kind, bool narrow,
                  const std::vector<AdenSumWord>& words, std::vector<std::string>* messages) {
  s.Sums.clear();
  s.Kind = kind;
  std::vector<int> covered;
  if (narrow) {
    covered = a.Rows;
  } else {
    covered.reserve(a.Runners.size());
    for (int i = 0; i < a.RunnerCount(); ++i) covered.push_back(i);
  }
  if (kind == kAdenSumWordKind) {
    // Each word gets its group before any counting, so a word without a hit stays listed with
    // Count 0 and First -1. ListNo keeps the 1-based place in the word list after later sorts have
    // moved the groups.
    for (size_t i = 0; i < words.size(); ++i) {
      TADenSum g;
      g.Name = words[i].line;
      g.ListNo = static_cast<std::uint16_t>(i + 1);
      g.Regex = words[i].regex;
      g.Display = words[i].display;
      g.Pattern = words[i].regex ? words[i].pattern : words[i].line;
      s.Sums.push_back(std::move(g));
    }
    // A pattern that does not compile is said once and counts nothing.
    std::vector<bool> broken(s.Sums.size(), false);
    // Trying each pattern once on an empty text finds the bad ones before the runner loop, which
    // would otherwise report them again for each runner with a comment.
    for (size_t i = 0; i < s.Sums.size(); ++i) {
      if (!s.Sums[i].Regex) continue;
      if (!RegexHelper("", s.Sums[i].Pattern, 0).error.empty()) {
        broken[i] = true;
        if (messages != nullptr) messages->push_back(SJ(u8"正規表現エラー : ") + s.Sums[i].Pattern);
      }
    }
    for (const int r : covered) {
      if (r < 0 || r >= a.RunnerCount()) continue;
      const std::string text = SumTrim(a.GetCommentText(s.SourceItem, r));
      if (text.empty()) continue;
      const TADen& d = a.Runners[static_cast<size_t>(r)];
      // There is no early exit: a runner counts in each group whose word its comment holds, so the
      // counts can add up to more than the runners.
      for (size_t i = 0; i < s.Sums.size(); ++i) {
        TADenSum& g = s.Sums[i];
        if (broken[i]) continue;
        bool hit = false;
        if (g.Regex) {
          const MatchResult m = RegexHelper(text, g.Pattern, 0);
          hit = m.matched && m.error.empty();
          // A pattern that fails on a text (it ran out of steps) says so.
          if (!m.error.empty() && messages != nullptr)
            messages->push_back(SJ(u8"正規表現エラー : ") + g.Pattern);
        } else {
          hit = text.find(g.Name) != std::string::npos;
        }
        if (hit) SumCount(g, d, r);
      }
    }
    return;
  }
  // Maps a key to a position in Sums, not to a pointer, because push_back can move the groups.
  std::unordered_map<std::string, size_t> at;
  std::string name;
  for (const int r : covered) {
    if (r < 0 || r >= a.RunnerCount()) continue;
    const TADen& d = a.Runners[static_cast<size_t>(r)];
    std::int32_t code = 0;
    if (!SumKeyOf(d, r, kind, &name, &code)) continue;
    // Jockeys and trainers are found by code, 412 as "00412", so a differently written name does
    // not split a person. Other kinds go by the folded label, which serves only as the key; the
    // group shows the spelling of its first runner.
    const std::string key = kind <= 1 ? StrFormat("%5.5d", code) : UpperCaseSjis(name);
    auto [it, added] = at.try_emplace(key, s.Sums.size());
    if (added) {
      TADenSum g;
      g.Name = name;
      g.Code = (kind >= 2 && kind <= 5) ? 0 : code;
      if (kind <= 1) g.PersonKey = (kind == 0 ? d.Kisi : d.Chok).KCName.str();
      s.Sums.push_back(std::move(g));
    }
    SumCount(s.Sums[it->second], d, r);
  }
}

int SumRowToIndex(const AdenSummary& s, int row) {
  const int n = static_cast<int>(s.Sums.size());
  if (row < 1 || row > n) return -1;
  // With five groups and a descending sort, row 1 gives index 4 and row 5 gives index 0.
  return s.Ascending ? row - 1 : n - row;
}

std::string AdenSumTitle(const AdenSummary& s, bool narrow, std::string_view narrowTitle) {
  static const char8_t* kWords[] = {
      u8"調教師",    u8"馬主",      u8"生産者",    u8"種牡馬",           u8"母父",
      u8"人気別",    u8"指数1順別", u8"指数2順別", u8"マイニング順位別", u8"対戦型マイニング順位別",
      u8"チェック馬"};
  std::string t;
  const int k = s.Kind;
  if (k == 0) {
    t = SJ(u8"騎手・騎乗数一覧");
  } else if (k >= 1 && k <= 11) {
    // kWords begins with kind 1, hence k - 1; it needs one entry for each kind from 1 to 11.
    t = detail::SjisFromU8(kWords[k - 1]) + SJ(u8"・出走数一覧");
  } else if (k >= 12 && k <= 19) {
    t = SJ(u8"馬印") + std::to_string(k - 11) + " : " + MarkSymbolText(k - 11);
  } else if (k == 20) {
    t = SJ(u8"ワークデータ１");
  } else if (k == 21) {
    t = SJ(u8"ワークデータ２");
  } else if (k == 22) {
    t = SJ(u8"ワーク１xワーク２");
  } else if (s.SourceCaption.empty()) {
    t = SJ(u8"コメント内文字列") + SJ(u8"・出走数一覧");
  } else {
    t = " [ " + s.SourceCaption + SJ(u8" ] 内文字列") + SJ(u8"・出走数一覧");
  }
  // For the word kind this number includes words that no comment contained.
  t += " (" + std::to_string(s.Sums.size()) + SJ(u8"分類)");
  if (narrow) t += SJ(u8" 【抽出：") + SumTrim(narrowTitle) + SJ(u8"】");
  return t;
}

std::string AdenSumRaceListText(std::string_view list, bool withDay) {
  std::string out, prev;
  for (size_t i = 0; i + 5 <= list.size();) {
    const std::string_view e = list.substr(i, 5);
    // The heading is repeated when the place or the day changes, even if withDay is false and both
    // headings then read the same.
    if (e.substr(0, 3) != prev) {
      prev = std::string(e.substr(0, 3));
      out += SJ(u8"【") + PlaceCodeName(e.substr(0, 2));
      if (withDay) out += std::to_string(Base36Digit(e[2]));
      out += SJ(u8"】");
    }
    // Merges neighbouring equal entries only: races 03, 11, 11 give "3R 11R(2)", but 11, 03, 11
    // give "11R 3R 11R". The outer loop stops before a rest shorter than five bytes.
    size_t run = 1;
    while (i + 5 * (run + 1) <= list.size() && list.substr(i + 5 * run, 5) == e) ++run;
    const int race = std::atoi(std::string(e.substr(3, 2)).c_str());
    out +=
        run == 1 ? StrFormat("%1dR ", race) : StrFormat("%1dR(%1d) ", race, static_cast<int>(run));
    i += 5 * run;
  }
  return SumTrim(out);
}

// Takes an index into Sums, so a display row has to pass through SumRowToIndex first. The early
// returns of an empty result discard the run flag set below.
AdenSumExtraction AdenSumExtractionOf(const AdenSummary& s, int index) {
  AdenSumExtraction x;
  if (index < 0 || index >= static_cast<int>(s.Sums.size())) return x;
  const TADenSum& g = s.Sums[static_cast<size_t>(index)];
  x.run = true;
  x.text = g.Name;
  const int k = s.Kind;
  if (k == 0 || k == 1) {
    x.code = k == 0 ? 1 : 3;
    x.text = g.PersonKey + StrFormat("%5.5d", g.Code);
  } else if (k >= 2 && k <= 5) {
    static constexpr int kCodes[] = {6, 7, 8, 10};
    x.code = kCodes[k - 2];
  } else if (k >= 6 && k <= 10) {
    // The rank is added to the base of its kind: popularity 3 gives 703, and rank 3 of the first
    // index gives 603.
    static constexpr int kBase[] = {700, 600, 630, 650, 750};
    x.code = kBase[k - 6] + g.Code;
  } else if (k == 11) {
    if (g.Code == -1) return {};
    x.code = 900 + g.Code;
  } else if (k >= 12 && k <= 19) {
    static constexpr int kMarks[] = {113, 158, 159, 177, 178, 179, 180, 181};
    x.code = kMarks[k - 12];
  } else if (k >= 20 && k <= 22) {
    // The text for a missing work entry is a label made by SumKeyOf, so it is cleared instead of
    // being searched for. The comparison trims because that label begins with a space.
    x.code = 224 + (k - 20);
    if (SumTrim(g.Name) == SJ(u8"(無し)")) x.text.clear();
    x.ref = g.Code;
  } else if (k == kAdenSumWordKind) {
    static constexpr int kItems[][2] = {{41, 144},  {42, 145},  {43, 146},  {44, 147},  {45, 148},
                                        {46, 149},  {47, 150},  {85, 164},  {86, 165},  {111, 170},
                                        {112, 171}, {115, 174}, {117, 175}, {128, 176}, {141, 194},
                                        {143, 195}, {145, 197}, {221, 233}, {223, 234}};
    x.code = 0;
    // Translates the source's item code, 41 to 144 for example. Each item of kSumSources has a
    // pair here; a source added there without one would extract nothing, as happens when
    // SourceItem is 0.
    for (const auto& m : kItems) {
      if (m[0] == s.SourceItem) x.code = m[1];
    }
    if (x.code == 0) return {};
    x.text = g.Regex ? g.Pattern : g.Name;
    x.ref = s.SourceItem;
    x.regex = g.Regex;
  } else {
    return {};
  }
  return x;
}

int AdenSumGrid::ColumnKind(int column) const {
  // A position outside the columns gives -1, which the title, width and cell functions treat as an
  // unknown column.
  return column >= 0 && column < ColumnCount() ? columns_[static_cast<size_t>(column)] : -1;
}

std::optional<GridCell> AdenSumGrid::TitleCell(int column) const {
  GridCell c;
  // A column outside the grid yields an empty cell rather than no value, and only the text of the
  // title is handed on.
  if (column >= 0 && column < ColumnCount()) c.text = TitleOf(column).text;
  return c;
}

GridCell AdenSumGrid::Cell(int row, int column) const {
  const AdenCell c = DataCell(row, column);
  return ColouredCell(c.text, c.font, c.back);
}

}  // namespace zelq
