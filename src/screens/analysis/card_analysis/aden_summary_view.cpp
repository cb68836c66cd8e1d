// The order and the cells of the count summary: a text key per group sorted
// as code page 932 text; the grid's column kinds with their cells and the
// list view's items, both showing the groups in the direction of the sort.
#include <algorithm>
#include <cmath>

#include "foundation/code_colors.h"
#include "foundation/mark_colors.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_trim.h"
#include "screens/analysis/card_analysis/aden_summary.h"
#include "store/ck_colors.h"
#include "userdata/check_lists_names.h"

namespace zelq {
namespace {

// Sorts the groups of a summary and builds the cells that show them. SortSummary asks
// AdenSumSortText for one text per group, sorts the texts ascending and rearranges Sums; a
// descending order exists only in the Ascending flag, which SumRowToIndex applies for both grid
// and list. The cell builders find their group that way and share the person and name helpers, so
// both views get the same colours. What a group lacks is read from the runner at First or, for
// work data, at Code, so Sums and Runners have to belong together.
const std::string kSumFF(1, static_cast<char>(0xFF));

struct SumColumn {
  const char8_t* title;
  int width;
};
// Indexed by AdenSumColumn, so the order has to match that enum. Sort keys are tied to it as well:
// a key is the column minus one.
constexpr SumColumn kSumColumns[] = {
    {u8"順位", 4},
    {u8"騎手名", 8},
    {u8"件数", 4},
    {u8" 本日成績集計", 13},
    {u8"単回値", 8},
    {u8"複回値", 8},
    {u8"出走レース", 40},
    {u8"    調教師名", 12},
    {u8"集計名", 18},
    {u8"集計項目", 15},
    {u8"連対率", 6},
    {u8"未確", 5},
    {u8"チェック馬タイプ", 18},
    {u8"Ｃ", 2},
    {u8"馬印", 4},
    {u8"ワークデータ１", 21},
    {u8"ワークデータ２", 21},
    {u8"ﾘｽﾄ順", 4},
};
constexpr int kSumColumnCount = static_cast<int>(std::size(kSumColumns));

// The directions a newly chosen key starts with. Results, returns, the rate and the unconfirmed
// count start descending so that high values come first; the count key starts ascending because
// its text is already inverted.
bool SumStartsAscending(int key) {
  return key == kAdenSumSortName || key == kAdenSumSortCount || key == kAdenSumSortRaces ||
         (key >= kAdenSumSortCheck && key <= kAdenSumSortListNo);
}

// Gives null for a group that counted nobody, as a word without a hit does, or whose index no
// longer fits the runners. Callers have to test for it.
const TADen* SumFirst(const CardAnalysis& a, const TADenSum& g) {
  return g.First >= 0 && g.First < a.RunnerCount() ? &a.Runners[static_cast<size_t>(g.First)]
                                                   : nullptr;
}

// Sorts persons by kana instead of the shown name, with the check type in front if kcType is set.
// A person without a code has no usable kana and gets a 0xFF byte in its place.
std::string SumPersonKey(const KCRecord& r, int code, const std::string& c,
                         const AdenSortOptions& o) {
  if (code <= 0) return kSumFF + c;
  return (o.kcType ? BracketNumberText(r.KCCheck) : std::string()) + r.KCKana.str() +
         r.KCKana2.str() + c;
}

std::string SumNameKey(const CardAnalysis& a, const AdenSummary& s, const TADenSum& g,
                       const std::string& c, const AdenSortOptions& o) {
  const TADen* d = SumFirst(a, g);
  switch (s.Kind) {
    case kAdenSumJockey:
      // The record comes from the group's first runner. An empty one stands in when there is none,
      // and that temporary lives until the call has returned.
      return SumPersonKey(d != nullptr ? d->Kisi : KCRecord{}, g.Code, c, o);
    case kAdenSumTrainer:
      return SumPersonKey(d != nullptr ? d->Chok : KCRecord{}, g.Code, c, o);
    case kAdenSumOwner:
      return (o.ownerType ? StrFormat("%3.3d", CheckOwnerType(g.Name)) : std::string()) + g.Name +
             c;
    case kAdenSumBreeder:
      return (o.breederType ? StrFormat("%3.3d", CheckBreederType(g.Name)) : std::string()) +
             g.Name + c;
    case kAdenSumSire:
    case kAdenSumDamSire:
      return (o.sireType ? StrFormat("%3.3d", CheckKettoType(g.Name)) : std::string()) + g.Name + c;
    default:
      return g.Name + c;
  }
}

// Code has to be a runner index here, as the work kinds store it. A valid one puts "1" in front
// and any other "9", so groups without a runner follow the rest; first and second choose which
// work text leads.
std::string SumWorkKey(const CardAnalysis& a, const TADenSum& g, const std::string& c, int first,
                       int second) {
  if (g.Code < 0 || g.Code >= a.RunnerCount()) return "9" + g.Name + kSumFF + c;
  const TADen& d = a.Runners[static_cast<size_t>(g.Code)];
  return "1" + d.Work[static_cast<size_t>(first)] + kSumFF + d.Work[static_cast<size_t>(second)] +
         kSumFF + c;
}

// The mark set's display colour; silver "(未)" for an empty mark.
void SumMarkCell(AdenCell& c, const TADenSum& g, int kind) {
  c.text = std::string(TrimView(" " + g.Name));
  if (c.text.empty()) {
    c.text = SJ(u8"(未)");
    c.font = kAdenSilver;
  } else {
    c.font = TextColorOfKind(kind - 11);
  }
}

// A group holds no area, so mark and colour come from its first runner. Without a positive code or
// a runner the cell keeps the colours it came with and reads "(不明)".
void SumPersonCell(AdenCell& c, const CardAnalysis& a, const TADenSum& g, bool trainer) {
  const TADen* d = SumFirst(a, g);
  if (g.Code <= 0 || d == nullptr) {
    c.text = SJ(u8"(不明)");
    return;
  }
  const KCRecord& r = trainer ? d->Chok : d->Kisi;
  c.text = trainer ? std::string(ShozokuMark(r.KCArea)) + g.Name : g.Name;
  c.font = ShozokuColor(r.KCArea);
  c.back = GetCKColor(g.Code, trainer ? 1 : 0, static_cast<int>(c.back));
}

// Expects c.back to hold the row's background already, because that colour is passed to the
// lookups for owners, breeders and sires. A word group shows its display text, in red if it is a
// pattern.
void SumNameCell(AdenCell& c, const AdenSummary& s, const TADenSum& g) {
  c.text = g.Name;
  c.fontName = AdenCellFont::kProportional;
  const int back = static_cast<int>(c.back);
  if (s.Kind == 4 || s.Kind == 5) c.back = CheckKettoColorOr(g.Name, back);
  if (s.Kind == 2) c.back = CheckOwnerColorOr(g.Name, back);
  if (s.Kind == 3) c.back = CheckBreederColorOr(g.Name, back);
  if (s.Kind == kAdenSumWordKind) {
    c.text = g.Display.empty() ? g.Name : g.Display;
    if (g.Regex) c.font = kAdenRed;
  }
}

}  // namespace

std::string AdenSumColumnTitle(int column) {
  if (column < 0 || column >= kSumColumnCount) return {};
  return detail::SjisFromU8(kSumColumns[column].title);
}

int AdenSumColumnWidth(int column) {
  return column >= 0 && column < kSumColumnCount ? kSumColumns[column].width : 8;
}

// Builds texts whose character order equals the wanted order, hence the fixed widths and zero
// padding. Numbers wider than their field would break the comparison.
std::string AdenSumSortText(const CardAnalysis& a, const AdenSummary& s, const TADenSum& g, int key,
                            const AdenSortOptions& o) {
  const std::string c = StrFormat("%3d", g.Count);
  // The count inverted, so that ascending text puts large groups first: 12 runners give "987" and
  // 3 give "996". This holds for counts up to 999.
  const std::string r = StrFormat("%3d", 999 - g.Count);
  const int n = g.Confirmed();
  const bool loaded = a.OddsLoaded;
  // The leading letter ranks the states: odds not loaded, no confirmed runner, then a real
  // average. A sum of 1250 over 4 runners gives "C   312.50", finer than the whole number the cell
  // shows.
  auto pay = [&](std::int32_t sum) {
    if (!loaded) return "A" + r;
    if (n < 1) return "B" + r;
    return "C" + StrFormat("%9.2f", static_cast<double>(sum) / n) + r;
  };
  switch (key) {
    case kAdenSumSortName:
      return SumNameKey(a, s, g, c, o);
    case kAdenSumSortCount:
      return r + g.Name;
    case kAdenSumSortResults:
      if (!loaded) return r;
      // Two firsts, one second, no third and five others out of 8 give "002001000005008]", so
      // firsts decide before seconds and so on.
      return StrFormat("%3.3d%3.3d%3.3d%3.3d%3.3d]", g.Firsts, g.Seconds, g.Thirds, g.Others,
                       g.Total) +
             r;
    case kAdenSumSortWinReturn:
      return pay(g.PayWinSum);
    case kAdenSumSortPlaceReturn:
      return pay(g.PayPlaceSum);
    case kAdenSumSortRaces:
      return g.RaceList + r;
    case kAdenSumSortTop2Rate:
      if (!loaded) return r;
      // Three of 8 runners in the first two give " 37.5" and then "0008", so equal rates are
      // ordered by the number of confirmed runners.
      return StrFormat("%5.1f%4.4d", n < 1 ? 0.0 : (g.Firsts + g.Seconds) * 100.0 / n, n) + r;
    case kAdenSumSortUnconfirmed:
      if (!loaded) return r;
      return StrFormat("%4.4d%3.3d%3.3d%3.3d%3.3d%3.3d]", g.Unconfirmed, g.Firsts, g.Seconds,
                       g.Thirds, g.Others, g.Total) +
             r;
    case kAdenSumSortCheck:
      // Adding 1 keeps the minus sign out of the text: type 4 gives "0000005", and -1 gives
      // "1000000", which places horses without a type last.
      return (g.Code < 0 ? "1" : "0") + StrFormat("%6.6d", g.Code + 1);
    case kAdenSumSortMark:
      return StrFormat("%4.4d", g.Code) + (TrimView(g.Name).empty() ? "1" : "0") + g.Name;
    case kAdenSumSortWork1:
      return SumWorkKey(a, g, c, 0, 1);
    case kAdenSumSortWork2:
      return SumWorkKey(a, g, c, 1, 0);
    case kAdenSumSortListNo:
      return StrFormat("%6.6d", g.ListNo) + c;
    default:
      return SumNameKey(a, s, g, c, o);
  }
}

void SortSummary(const CardAnalysis& a, AdenSummary& s, int key, const AdenSortOptions& o) {
  // Keys 6, 7, 8 and 11 belong to columns that show a name under another title. Folding them to 0
  // before the comparison below lets a second choice of such a column invert the direction.
  if (key < 0 || key == 6 || key == 7 || key == 8 || key == 11) key = 0;
  s.Ascending = key == s.SortKey ? !s.Ascending : SumStartsAscending(key);
  s.SortKey = key;
  std::vector<std::pair<std::string, size_t>> keys;
  keys.reserve(s.Sums.size());
  // All texts are built before any group is moved, since they read the names and counts that the
  // moves further down take away.
  for (size_t i = 0; i < s.Sums.size(); ++i) {
    keys.emplace_back(AdenSumSortText(a, s, s.Sums[i], key, o), i);
  }
  // Stable, so groups with equal texts keep the order they had in Sums.
  std::stable_sort(keys.begin(), keys.end(),
                   [](const auto& x, const auto& y) { return AdenKeyLess(x.first, y.first); });
  std::vector<TADenSum> sorted;
  sorted.reserve(s.Sums.size());
  for (const auto& k : keys) sorted.push_back(std::move(s.Sums[k.second]));
  s.Sums = std::move(sorted);
}

// Meant for sorting again after a rebuild: SortSummary inverts a repeated key, so the direction is
// saved before the call and put back after it.
void ResortSummary(const CardAnalysis& a, AdenSummary& s, int key, const AdenSortOptions& o) {
  const int was = s.SortKey;
  const bool ascending = s.Ascending;
  SortSummary(a, s, key, o);
  if (key == was) s.Ascending = ascending;
}

AdenCell AdenSumTitleCell(const AdenSummary& s, int column) {
  AdenCell c;
  c.text = AdenSumColumnTitle(column);
  // Key 3 lights column 4. The name key also lights the other name columns, and the test for
  // SortKey >= 0 keeps column 0 from matching when nothing is sorted.
  const bool sorted =
      s.SortKey >= 0 &&
      (column == s.SortKey + 1 ||
       (s.SortKey == 0 && (column == 7 || column == 8 || column == 9 || column == 12)));
  c.font = sorted ? kAdenBlack : kAdenWhite;
  c.back = sorted ? kAdenAqua : kAdenBlue;
  return c;
}

AdenCell AdenSumDataCell(const CardAnalysis& a, const AdenSummary& s, int row, int column,
                         const AdenCellOptions& o) {
  AdenCell c;
  c.back = o.stripes && row % 2 == 0 ? o.alternate : o.base;
  const int index = SumRowToIndex(s, row);
  // A row outside the groups still gets its striped background, only without text.
  if (index < 0) return c;
  const TADenSum& g = s.Sums[static_cast<size_t>(index)];
  const int n = g.Confirmed();
  switch (column) {
    case kAdenSumColRank:
      c.text = StrFormat("%3d", row);
      c.font = kAdenWhite;
      c.back = kAdenBlue;
      break;
    case kAdenSumColJockey:
      SumPersonCell(c, a, g, false);
      break;
    case kAdenSumColCount:
      c.text = StrFormat("%3d", g.Count);
      break;
    case kAdenSumColResults:
      c.text = StrFormat(" %2d-%2d-%2d-%3d", g.Firsts, g.Seconds, g.Thirds, g.Others);
      break;
    case kAdenSumColWinReturn:
    case kAdenSumColPlaceReturn: {
      const std::int32_t sum = column == 4 ? g.PayWinSum : g.PayPlaceSum;
      // Whole-number average per confirmed runner, so 1250 over 4 shows 312; without a confirmed
      // runner the text stays empty and nothing is divided by zero.
      if (n > 0) c.text = StrFormat("%6d", sum / n) + SJ(u8"円");
      c.font = sum == 0 ? kAdenSilver : (column == 4 ? kAdenGreen : kAdenBlack);
      break;
    }
    case kAdenSumColRaces:
      // a.AskOnClose is what decides here whether the day number follows the course name.
      c.text = AdenSumRaceListText(g.RaceList, a.AskOnClose);
      break;
    case kAdenSumColTrainer:
      SumPersonCell(c, a, g, true);
      break;
    case kAdenSumColSumName:
      SumNameCell(c, s, g);
      break;
    case kAdenSumColSumItem:
      c.text = g.Code < 1 ? SJ(u8"(不明)") : g.Name;
      break;
    case kAdenSumColTop2Rate:
      if (n >= 1) {
        c.text = StrFormat("%5.1f%%", (g.Firsts + g.Seconds) * 100.0 / n);
        c.font = kAdenBlue;
      }
      break;
    case kAdenSumColUnconfirmed:
      // Both forms take five bytes, the width of this column: the label has two and the number
      // three, and from 1000 on the label gives way to the digits.
      c.text = g.Unconfirmed < 1000 ? SJ(u8"未") + StrFormat("%3d", g.Unconfirmed)
                                    : StrFormat("%5d", g.Unconfirmed);
      c.font = g.Unconfirmed != 0 ? kAdenMaroon : kAdenSilver;
      break;
    case kAdenSumColCheckHorseType:
      c.text = g.Name;
      if (g.Code < 0) c.font = kAdenSilver;
      break;
    case kAdenSumColCheck:
      if (g.Code >= 0) {
        c.graphics = AdenCellGraphics::kCheckBadge;
        c.checkType = g.Code;
      }
      break;
    case kAdenSumColMark:
      SumMarkCell(c, g, s.Kind);
      break;
    case kAdenSumColWork1:
    case kAdenSumColWork2: {
      // Reads the text from the runner at Code instead of from Name, because the kind that
      // combines both work texts holds them joined in Name. column - 15 picks the first or the
      // second.
      const std::string w =
          g.Code >= 0 && g.Code < a.RunnerCount()
              ? std::string(TrimView(
                    a.Runners[static_cast<size_t>(g.Code)].Work[static_cast<size_t>(column - 15)]))
              : std::string();
      c.text = w.empty() ? SJ(u8" (無し)") : w;
      break;
    }
    case kAdenSumColListNo:
      c.text = StrFormat("%3d", g.ListNo);
      break;
    default:
      break;
  }
  return c;
}

AdenCell AdenSumListCell(const CardAnalysis& a, const AdenSummary& s, int item,
                         const AdenCellOptions& o) {
  AdenCell c;
  // Items count from 0 and rows from 1, so odd items carry the stripe that even grid rows have.
  c.back = o.stripes && item % 2 == 1 ? o.alternate : o.base;
  const int index = SumRowToIndex(s, item + 1);
  if (index < 0) return c;
  const TADenSum& g = s.Sums[static_cast<size_t>(index)];
  // Cuts first and then fills up from the length that is left, so the counts behind the names line
  // up.
  auto pad = [](std::string t, size_t w) {
    t = SjisCut(t, w);
    if (t.size() < w) t.append(w - t.size(), ' ');
    return t;
  };
  if (s.Kind == 0 || s.Kind == 1) {
    SumPersonCell(c, a, g, s.Kind == 1);
    const TADen* d = SumFirst(a, g);
    // The name alone is padded to 8 and the area mark put in front, so the mark does not use up
    // room for the name.
    if (g.Code > 0 && s.Kind == 1 && d != nullptr) {
      c.text = std::string(ShozokuMark(d->Chok.KCArea)) + pad(g.Name, 8);
    } else {
      c.text = pad(c.text, 8);
    }
  } else if (s.Kind >= 2 && s.Kind <= 5) {
    SumNameCell(c, s, g);
    c.text = pad(g.Name, 18);
  } else if (s.Kind == kAdenSumWordKind) {
    SumNameCell(c, s, g);
    c.text = pad(c.text + std::string(16, ' '), 18);
  } else {
    c.text = pad(g.Name, 18);
  }
  c.text += StrFormat("  %3d", g.Count);
  return c;
}

int AdenSumListColumns(int kind, int panelWidth, int fontSize) {
  const int w = kind == 0 ? 8 : kind == 1 ? 12 : 18;
  // For jockeys at font size 12 a character counts as 8 pixels, so an item takes (8 + 7) * 8 + 6 =
  // 126 and a panel of 400 holds 3. The two max calls prevent a division by zero and a result of
  // no columns.
  const int each = (w + 7) * static_cast<int>(std::lround(fontSize * 2.0 / 3.0)) + 6;
  return std::max(1, panelWidth / std::max(1, each));
}

}  // namespace zelq
