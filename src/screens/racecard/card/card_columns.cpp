// BuildColumns and its parts: the presence of data among the runners, the
// rules that drop items, and the expansion of past-run sets.
#include "screens/racecard/card/card_columns.h"

#include "app/tvlm.h"
#include "foundation/code_chars.h"
#include "foundation/year_window.h"
#include "screens/racecard/card/card_cell_style.h"
#include "screens/racecard/card/card_items.h"
#include "screens/racecard/card/card_past_run_items.h"
#include "screens/racecard/card/card_items_hooks.h"
#include "screens/racecard/card/card_layout_settings.h"
#include "screens/racecard/card/card_settings.h"
#include "screens/racecard/card/card_race_card.h"

namespace zelq {
namespace {

// [DENMA_MAIN] WindowFlag characters.
constexpr int kNoBodyWeight = 13, kNinkiBesideOdds = 18, kIndexDisplay = 20, kZiRank = 23,
              kSuppressEmpty = 25, kRotaChoice = 54;
// Index into CardSettings().WindowFlag2, not into the DenmaMain string that the constants above
// index; Skipped obeys it on built-in tabs only.
constexpr int kNoMarks2 = 6;        // WindowFlag2
constexpr int kChokyoVideo = 9;     // [ENTD] WindowFlag

// Data present in at least one runner row.
struct Presence {
  // winOdds, placeOdds and index are more than row data: ScanRunners masks or forces them
  // afterwards by card kind, runner count, setting and tab.
  bool bodyWeight = false, winOdds = false, ninki = false, index = false, placeOdds = false,
       videos = false;
};

// Gathers what Skipped needs to drop empty columns. The result has an effect only while the
// kSuppressEmpty flag is on.
Presence ScanRunners(RaceCard& card, bool userTab) {
  Presence p;
  // The header can announce more runners than there are rows loaded, so the smaller count bounds
  // the scan.
  const int n = std::min<int>(card.header.runnerCount, static_cast<int>(card.runners.size()));
  const bool videosOn = Shared().Entd.WindowFlag.IsOn(kChokyoVideo) &&
                        (card.kind == kCardNormal || card.kind == kCardEntryList) &&
                        FullYear(card.header.year) > 2006;
  for (int i = 1; i <= n; ++i) {
    const O_UD& r = card.runners[static_cast<size_t>(i - 1)];
    p.bodyWeight |= r.OUBataiju > 0;
    p.winOdds |= r.OUTanOdds > 0;
    p.ninki |= r.OUNinki > 0;
    p.index |= r.OUIndexFlag != 0 || r.OUIndexValue > 0;
    p.placeOdds |= r.OUFukuOddsLow > 0 || r.OUFukuOddsHigh > 0;
    // One runner with a video settles the question, so the hook is not asked again after the first
    // hit.
    if (videosOn && !p.videos) p.videos = !CurrentCardItemHooks().ChokyoVideoLine(card, i).empty();
  }
  // Odds count as present only on a normal card of at most 18 runners. With 19 in the header both
  // odds flags are cleared even if the rows hold odds; ninki is left as scanned.
  const bool oddsShown = card.kind == kCardNormal && card.header.runnerCount <= 18;
  p.winOdds &= oddsShown;
  p.placeOdds &= oddsShown;
  // A user tab always keeps its index columns. A built-in tab needs both data in some row and the
  // kIndexDisplay setting.
  p.index = (p.index && Shared().DenmaMain.WindowFlag.IsOn(kIndexDisplay)) || userTab;
  return p;
}

// Walks one tab's item list and fills card.columns, which must be freshly reset because c_ starts
// at 0. c_ is the running column count; cols_.count is brought up to date only around a past-run
// expansion and at the end.
class Expander {
 public:
  Expander(RaceCard& card, bool builtIn, const Presence& presence)
      : card_(card), cols_(card.columns), builtIn_(builtIn), p_(presence) {}

  void Expand(std::span<const uint8_t> items) {
    // pos also advances over dropped and hidden entries, so sourcePos is the place in the item
    // list and not the column number.
    for (size_t pos = 0; pos < items.size() && c_ < kMaxCardColumns; ++pos) {
      const int code = items[pos];
      // This has to come before the marker test: in full mode the split marker itself is skipped
      // and splitCount stays 0, which means one undivided grid.
      if (Skipped(code)) continue;
      if (code == kItemSplit) {
        // The split is the number of columns made so far, not of entries read. If twelve entries
        // precede the marker and three are dropped, nine single columns give splitCount 9.
        cols_.splitCount = c_;
        continue;
      }
      if (code == kItemNone) continue;
      // A past-run placeholder is recorded once here, however many columns it expands to.
      if (cols_.tabItems.size() < kMaxTabItems) cols_.tabItems.push_back(static_cast<uint8_t>(code));
      // With notExpandPastRuns the placeholder becomes one column whose code is the placeholder
      // itself, below 1000, so later code treats it as a runner column.
      if (IsPastRunPlaceholder(code) && !card_.layout.notExpandPastRuns) {
        ExpandPastRuns(code, static_cast<int>(pos));
      } else {
        Add(code, code, static_cast<int>(pos));
      }
    }
    cols_.count = c_;
  }

 private:
  // Decides whether an entry makes no column. Rules that test builtIn_ spare the user tabs; the
  // others apply to both sorts of tab.
  bool Skipped(int code) const {
    const FlagString& f = Shared().DenmaMain.WindowFlag;
    if (code == kItemSplit) return card_.layout.fullMode;
    if (code == 9 && builtIn_ && f.IsOn(kNoBodyWeight)) return true;
    // A mark column needs a card kind that can carry marks and a mark set in use for its slot, on
    // user tabs too.
    if (IsMarkItem(code)) {
      if (builtIn_ && CardSettings().WindowFlag2.IsOn(kNoMarks2)) return true;
      if (card_.kind == kCardVirtual || card_.kind > kCardEntryList) return true;
      if (!UmaMarkSetInUse(UmaMarkSlotOfItem(code))) return true;
    }
    if (code == 212 && builtIn_ && !f.IsOn(kNinkiBesideOdds)) return true;
    if (code == 30 && builtIn_ && !f.IsOn(kZiRank)) return true;
    if (code >= 194 && code <= 199 && !Shared().DeveloperMode) return true;
    if (f.IsOn(kSuppressEmpty)) {
      switch (code) {
        case kRunnerWinOdds: return !p_.winOdds;
        case kRunnerNinki: case kRunnerNinkiHidden: return !p_.ninki;
        case kRunnerBodyWeight: case kRunnerWeightChange: return !p_.bodyWeight;
        case kRunnerPlaceOdds: case kRunnerPlaceOddsLow: return !p_.placeOdds;
        case kRunnerIndex1: case kRunnerIndexRank1: return !p_.index;
        case kRunnerTrainingVideo: return !p_.videos;
        default: break;
      }
    }
    return false;
  }

  void Add(int code, int source, int pos) {
    if (c_ >= kMaxCardColumns) return;
    const size_t i = static_cast<size_t>(c_++);
    cols_.codes[i] = code;
    cols_.sourceItem[i] = static_cast<uint8_t>(source);
    // 255 is the table's value for an unused slot, so a real position is capped at 254.
    cols_.sourcePos[i] = static_cast<uint8_t>(std::min(pos, 254));
  }

  void ExpandPastRuns(int placeholder, int pos) {
    const int set = PastRunSetOfPlaceholder(placeholder);
    // Only the "1-n" placeholders use this count. For the 60-run sets 11 to 13 the 1 is a filler,
    // as AppendPastRunColumns sets 60 itself.
    const int nRuns = set >= 1 && set <= 10 ? PastRunSetRunCount(set) : 1;
    static const char* const kSixtyRunSets[3] = {"158", "161", "162"};
    const std::string_view layout =
        set <= 10 ? std::string_view(card_.layout.pastRunSets[static_cast<size_t>(set - 1)])
                  : std::string_view(kSixtyRunSets[set - 11]);
    int rota = card_.itemState.rotaChoice;
    // A negative rotaChoice means the card has no choice of its own, so the stored setting
    // decides.
    if (rota < 0) rota = Shared().DenmaMain.WindowFlag.Number(kRotaChoice, 2);
    // AppendPastRunColumns appends at cols_.count while this class counts in c_, so the count is
    // handed over and taken back. Without the first step the set would overwrite earlier columns;
    // without the second, the next item would overwrite the set.
    cols_.count = c_;
    AppendPastRunColumns(cols_, placeholder, pos, nRuns, layout, rota);
    c_ = cols_.count;
  }

  RaceCard& card_;
  CardColumns& cols_;
  bool builtIn_;
  Presence p_;
  int c_ = 0;
};

}  // namespace

// Starts from a new table, so column indexes taken before the call no longer hold. The presence
// scan must precede the expansion, which reads its result.
void BuildColumns(RaceCard& card) {
  card.columns = CardColumns{};
  const int tab = card.layout.tabs.content;
  const bool userTab = IsUserTabKind(tab);
  const Presence presence = ScanRunners(card, userTab);
  Expander expander(card, !userTab, presence);
  if (!userTab) {
    const std::vector<uint8_t> items = BuiltInTabItems(tab);
    expander.Expand(items);
    return;
  }
  // A reference on purpose: default items added by the next call stay in the card's layout. Tab
  // kind 20 is user tab 3.
  std::string& layout = card.layout.itemLists[static_cast<size_t>(tab - kFirstUserTabKind)];
  AddDefaultTabItems(layout, tab - 17);
  // Hidden entries are kept as markers so that a position still matches the layout string:
  // position 5 is the entry starting at character 15.
  const std::vector<uint8_t> items = LayoutItems(layout, true);
  expander.Expand(items);
}

void AppendPastRunColumns(CardColumns& cols, int placeholder, int pos, int nRuns,
                          std::string_view setLayout, int rota) {
  // A placeholder in none of the ranges below shows run 1 alone. The next two ranges show a single
  // older run, the remaining ones several runs counted from run 1.
  int first = 1, runs = 1;
  if (placeholder >= 103 && placeholder <= 112) first = 2;
  if (placeholder >= 113 && placeholder <= 122) first = 3;
  if (placeholder >= 123 && placeholder <= 132) runs = 3;
  if (placeholder >= 133 && placeholder <= 142) runs = 5;
  if (placeholder >= 165 && placeholder <= 174) runs = 7;
  if (placeholder >= 175 && placeholder <= 184) runs = nRuns;
  if (placeholder >= 200 && placeholder <= 202) runs = 60;
  if (runs < 0 || runs > 60) runs = 1;
  const std::vector<uint8_t> items = LayoutItems(setLayout, false);
  // Runs form the outer loop, so all items of one run stand side by side. Placeholder 133 with
  // items 5 and 58 and rotation choice 19 gives 1005, 1060, 2005, 2060 and so on to 5060.
  for (int run = first; run < first + runs; ++run) {
    for (uint8_t item : items) {
      // The limit can fall inside a run, which then keeps only its first items.
      if (cols.count >= kMaxCardColumns) return;
      // Items 58 to 60 are interchangeable in a stored set: the current rotation choice picks the
      // one shown.
      const int shown = item >= 58 && item <= 60 ? RotationWidthItem(rota) : item;
      const size_t i = static_cast<size_t>(cols.count++);
      cols.codes[i] = run * 1000 + shown;
      cols.sourceItem[i] = static_cast<uint8_t>(placeholder);
      cols.sourcePos[i] = static_cast<uint8_t>(std::min(pos, 254));
    }
  }
}

// Any choice not listed, unknown ones included, gives 58; so 20 gives 58, 21 gives 59 and 22 gives
// 60.
int RotationWidthItem(int choice) {
  if (choice == 14 || choice == 16 || choice == 18 || choice == 21 || choice == 28 || choice == 29) {
    return 59;
  }
  if (choice == 19 || (choice >= 22 && choice <= 27)) return 60;
  return 58;
}

// The bound is the table size, not the count of columns made; an unused slot answers -1 as well
// because the table is filled with it.
int ColumnCodeAt(const CardColumns& columns, int index) {
  if (index < 0 || index >= static_cast<int>(columns.codes.size())) return -1;
  return columns.codes[static_cast<size_t>(index)];
}

int PastRunSetOfColumn(const CardColumns& columns, int index) {
  // The code test matters for an unexpanded placeholder, which has a past-run source item but is a
  // single runner column and so yields 0.
  if (index < 0 || index >= kMaxCardColumns || ColumnCodeAt(columns, index) < 1000) return 0;
  return PastRunSetOfPlaceholder(columns.sourceItem[static_cast<size_t>(index)]);
}

int MinStretchWidth(const RaceCard& card, int width, int minimum, int column, int charWidth,
                    int cellSize) {
  // A width equal to the minimum is kept. Otherwise code 2058 is measured as past-run item 58, and
  // an item 6 characters wide with charWidth 8 and cellSize 2 gives 6 * 8 + 2 + 4 = 54. An unused
  // column has w 0 and gets cellSize + 4.
  if (width >= minimum) return width;
  const int code = ColumnCodeAt(card.columns, column);
  int w = 0;
  if (code >= 1000) {
    w = PastRunItemWidth(code % 1000, ReadCardDrawState());
  } else if (code >= 0) {
    w = RunnerItemWidthOnCard(code, card.kind);
  }
  return w * charWidth + cellSize + 4;
}

}  // namespace zelq
