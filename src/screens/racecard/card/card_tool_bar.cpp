/*
 * Describes the card's tool bar as plain data and computes its layout, captions and indicator
 * states from the arguments alone, keeping no state between calls. The tables are indexed by
 * position number, and a separate one gives the order in which LayOutToolBar visits the positions.
 * A button size passes through ToolButtonSizeOf before it selects a width or caption, so an
 * unexpected stored value cannot index outside the tables. LayOutToolBar looks up no widths itself
 * but takes those its caller puts in ToolBarInput.
 */
#include "screens/racecard/card/card_tool_bar.h"

#include <algorithm>

#include "foundation/sjis_literal.h"

namespace zelq {
namespace {

// The index is a place in the flow, the value a position: entry 7 is 20, so position 20 follows
// position 7. Every position has to occur once, since LayOutToolBar fills only the places it
// visits here.
constexpr std::array<int, kToolBarPositionCount> kToolBarOrderTable = {
    1, 2, 3, 4, 5, 6, 7, 20, 8, 9, 10, 11, 12, 13, 15, 16, 21, 23, 14, 0, 22, 17, 18, 19};

// Widths by size (rows) and position (columns), before scaling.
constexpr int kToolBarWidths[4][kToolBarPositionCount] = {
    {32, 46, 30, 42, 42, 48, 41, 32, 42, 42, 41, 41, 46, 36, 36, 46, 40, 40, 25, 67, 42, 42, 40, 56},
    {82, 46, 30, 42, 42, 82, 82, 82, 82, 82, 82, 82, 66, 82, 82, 82, 82, 66, 82, 67, 82, 82, 82, 82},
    {25, 32, 30, 42, 42, 36, 30, 25, 32, 25, 25, 36, 36, 36, 36, 32, 40, 30, 25, 42, 25, 32, 32, 32},
    {32, 46, 30, 42, 42, 48, 41, 56, 54, 54, 41, 41, 68, 36, 36, 58, 68, 54, 25, 67, 54, 56, 54, 60},
};

// Captions in the sizes large, middle, smallest, small; nullptr: as the
// size before it.
struct ToolBarCaptionRow {
  const char8_t* large;
  const char8_t* middle;
  const char8_t* smallest;
  const char8_t* small;
};
const ToolBarCaptionRow* ToolBarCaptionRowOf(int index) {
  static const ToolBarCaptionRow kRows[kToolBarPositionCount] = {
      {u8"ファイル出力", u8"出力", u8"出", u8"出力"},
      {u8"他レース", nullptr, u8"他レ", u8"他レース"},
      {nullptr, nullptr, nullptr, nullptr},
      {nullptr, nullptr, nullptr, nullptr},
      {nullptr, nullptr, nullptr, nullptr},
      {u8"タイムランク", u8"ﾀｲﾑﾗﾝｸ", u8"ﾀｲﾑR", u8"ﾀｲﾑﾗﾝｸ"},
      {u8"その他ランク", u8"他ランク", u8"他R", u8"他ランク"},
      {u8"対戦成績", nullptr, u8"対", u8"対戦"},
      {u8"開催分析", nullptr, u8"開分", u8"開催分"},
      {u8"坂路調教", nullptr, u8"坂", u8"坂路調"},
      {u8"血統表", nullptr, u8"血", u8"血統表"},
      {u8"勝負服等", u8"勝服等", u8"服等", u8"勝服等"},
      {u8"オッズ取得", nullptr, u8"オ取得", u8"オッズ取"},
      {u8"オッズ画面", u8"オッズ", nullptr, nullptr},
      {u8"レース結果", u8"結果", nullptr, nullptr},
      {u8"外部ファイル", u8"外部ﾌｧｲﾙ", u8"外部", u8"外ﾌｧｲﾙ"},
      {nullptr, nullptr, nullptr, nullptr},
      {u8"画面選択", nullptr, u8"画面", u8"画面選"},
      {u8"閉じる", u8"", nullptr, nullptr},
      {u8"★項目設定", nullptr, nullptr, nullptr},
      {u8"傾向検索", nullptr, u8"傾", u8"傾向検"},
      {u8"オッズ投票", nullptr, u8"オ投", u8"オッズ投"},
      {u8"新聞形式出力", u8"新聞形式", u8"新聞", u8"新聞形"},
      {u8"パドック映像", u8"パドック", u8"Ｐ", u8"ﾊﾟﾄﾞｯｸ"},
  };
  return index >= 0 && index < kToolBarPositionCount ? &kRows[index] : nullptr;
}

}  // namespace

int ToolButtonSizeOf(int stored) {
  return stored == kButtonSmall || stored == kButtonSmallest || stored == kButtonMiddle
             ? stored
             : kButtonLarge;
}

const std::array<int, kToolBarPositionCount>& ToolBarOrder() { return kToolBarOrderTable; }

// Rounds on the remainder: 46 at 125 percent is 57.50 and goes up to the even 58, while 82 at 125
// percent is 102.50 and stays at 102. The product is 64 bits wide so that it cannot overflow.
int ScaleToWindow(int length, int percent) {
  if (percent <= 24 || percent == 100) return length;
  const long long n = static_cast<long long>(length) * percent;
  long long q = n / 100;
  const long long r = n % 100;
  if (r > 50 || (r == 50 && q % 2 != 0)) ++q;
  return static_cast<int>(q);
}

int ToolButtonWidth(int index, int size, int percent) {
  if (index < 0 || index >= kToolBarPositionCount) return 0;
  return ScaleToWindow(kToolBarWidths[ToolButtonSizeOf(size)][index], percent);
}

std::string ToolButtonCaption(int index, int size) {
  const ToolBarCaptionRow* row = ToolBarCaptionRowOf(index);
  if (row == nullptr) return {};
  // The sizes in the table's column order; a missing caption is the one of
  // the column before it.
  const char8_t* chain[4] = {row->large, row->middle, row->smallest, row->small};
  // The columns do not follow the numbering of ToolButtonSize, where middle is 3 and small is 0.
  const int column = [&] {
    switch (ToolButtonSizeOf(size)) {
      case kButtonMiddle:
        return 1;
      case kButtonSmallest:
        return 2;
      case kButtonSmall:
        return 3;
      default: return 0;
    }
  }();
  const char8_t* text = nullptr;
  // Walks from large to the wanted column and keeps the last caption found: position 13 has none
  // of its own in the smallest size and ends with "オッズ" from the middle column.
  for (int c = 0; c <= column; ++c) {
    if (chain[c] != nullptr) text = chain[c];
  }
  if (text == nullptr) return {};
  return detail::SjisFromU8(text);
}

std::string ToolBarItemCaption(int index) {
  static const char8_t* const kItems[kToolBarPositionCount] = {
      u8"ファイル出力", u8"他レース",   u8"他場",           u8"レース印１",   u8"レース印２・３",
      u8"タイムランク", u8"その他ランク", u8"対戦成績",     u8"開催分析",     u8"坂路調教",
      u8"血統表",       u8"勝負服",     u8"オッズ取得",     u8"オッズ画面",   u8"結果",
      u8"外部ファイル", u8"買い目・投票", u8"画面切換",     u8"閉じる",       u8"★項目設定(ボタン設定)",
      u8"傾向検索",     u8"オッズ投票", u8"競馬新聞形式PDFメニュー", u8"パドック映像再生"};
  if (index < 0 || index >= kToolBarPositionCount) return {};
  return detail::SjisFromU8(kItems[index]);
}

// The same three positions that LayOutToolBar shows regardless of item.shown; the two lists have
// to agree.
bool ToolBarPositionFixed(int index) { return index == 1 || index == 18 || index == 19; }

// A first pass places the buttons from the left and notes where the last row began; a second
// repeats only that row from a start further right, overwriting its places. x is the next free
// left edge. anchor is the left edge of the last placed of the front positions 1 to 5 and fixes
// the column grid in the large size. The loop runs one step past the 24 buttons so that the last
// one is tested for overflow too.
ToolBarLayout LayOutToolBar(const ToolBarInput& in) {
  ToolBarLayout out;
  const int w = in.barWidth;
  const int h = in.buttonHeight;
  const int s = ToolButtonSizeOf(in.size);
  int x = 1, top = 2, row = 1, anchor = 1, wrapIndex = 0, i = 0;
  while (i < 25) {
    int add = 0;
    // The button placed last ran past the right edge: it starts a new row.
    if (w < x - 16 && row < 5 && i > 0) {
      top = h * row + 2;
      // With anchor at 250 the large size starts the row at 250 % 82 = 4, in line with the columns
      // above.
      x = s == kButtonLarge ? anchor % 82 : 1;
      // Goes back to the button that ran over, whose place is then overwritten. The row limit also
      // ends the loop for a button wider than the bar, which would otherwise wrap forever.
      --i;
      wrapIndex = i;
      ++row;
    }
    if (i > 23) {
      if (row < 2 || wrapIndex > 998) break;
      // The last row again, flush right.
      x = std::max(w - x - 30, 0);
      if (s == kButtonLarge) {
        // Moves the flush-right start onto the grid. With anchor 250, a start of 400 becomes 4 *
        // 82 + 4 = 332; a start of 100 lies left of the anchor, so columns are taken off the
        // anchor until 86 fits.
        if (anchor < x) {
          x = (x / 82) * 82 + anchor % 82;
        } else if (anchor - 82 > 0 && anchor - 82 < x) {
          x = anchor - 82;
        } else if (anchor - 164 > 0 && anchor - 164 < x) {
          x = anchor - 164;
        } else if (anchor - 246 >= 1 && anchor - 246 < x) {
          x = anchor - 246;
        } else {
          x = anchor % 82;
        }
      }
      i = wrapIndex;
      // Marks the second pass, so that reaching the end again leaves the loop.
      wrapIndex = 999;
    }
    const int p = kToolBarOrderTable[static_cast<size_t>(i)];
    const ToolBarItem& item = in.items[static_cast<size_t>(p)];
    ToolBarPlace& at = out.places[static_cast<size_t>(p)];
    at.shown = item.shown || p == kToolOtherRace || p == kToolClose || p == kToolDispItems;
    at.left = x;
    at.top = top;
    at.width = item.width;
    at.row = row;
    at.secondLeft = 0;
    // A hidden position still gets a place but adds no width, so its neighbours close up.
    switch (p) {
      case kToolOtherRace:
        anchor = x;
        add = item.width + 1;
        break;
      case kToolOtherRaces:
        if (item.shown) {
          anchor = x;
          at.secondLeft = x + item.width;
          add = item.width + item.secondWidth + 1;
        }
        break;
      case kToolRaceMark1:
        anchor = x;
        if (item.shown) add = item.width;
        break;
      case kToolRaceMark2:
        anchor = x;
        if (item.shown) {
          at.secondLeft = x + item.width;
          add = item.width + item.secondWidth + 1;
        }
        break;
      case kToolTimeRank:
        anchor = x;
        if (item.shown) add = item.width;
        break;
      case kToolLoadOdds:
      case kToolDispChange:
        if (item.shown) {
          at.secondLeft = x + item.width - 1;
          add = item.width + item.secondWidth - 1 + (s != kButtonLarge ? 2 : 0);
        }
        break;
      case kToolResults:
        if (item.shown) {
          add = item.width;
          if (item.secondShown) {
            if (s == kButtonLarge) {
              // The play button takes its width out of the results button: 82 with a second width
              // of 20 leaves 62, and the pair still fills one 82-pixel column.
              at.width = item.width - item.secondWidth;
              at.secondLeft = x + at.width;
            } else {
              at.secondLeft = x + item.width;
              add += item.secondWidth;
            }
          }
        }
        break;
      case kToolClose:
        at.left = x + (s != kButtonLarge ? 1 : 0);
        x += item.width;
        add = s != kButtonLarge ? 1 : 0;
        break;
      case kToolDispItems: {
        const int offset = s != kButtonLarge ? 3 : 0;
        at.left = x + offset;
        at.secondLeft = x + offset + item.width - 1;
        // The advance counts 30 pixels less than the pair takes up, and the flush-right start
        // subtracts those 30 again, so the two have to change together.
        add = offset + item.width + item.secondWidth - 30;
        break;
      }
      default:
        if (item.shown) add = item.width;
        break;
    }
    ++i;
    x += add;
  }
  out.rows = std::min(row, 5);
  out.height = out.rows * h + 4;
  return out;
}

// Each early return leaves what is settled so far: black with the short caption without a valid
// race key, black with the caption for the size without tickets. Vote state 0 keeps that caption
// and the red.
BetButtonState BetButtonOf(const BetButtonInput& in) {
  BetButtonState st;
  st.caption = SJ(u8"買い目");
  if (!in.validRaceKey) return st;
  const int s = ToolButtonSizeOf(in.size);
  if (s == kButtonLarge || s == kButtonMiddle) st.caption = SJ(u8"買い目･投票");
  if (!in.hasTickets) return st;
  st.colour = BetButtonState::kRed;
  if (in.voteCheck) {
    if (in.voteState == 1) {
      st.caption = SJ(u8"未投票");
    } else if (in.voteState == 2) {
      st.caption = SJ(u8"投票済");
      st.colour = BetButtonState::kBlue;
    }
  }
  return st;
}

// For a race after today only timing codes beginning with 0, 1, 6, 7 or 8 pass, and an empty code
// fails. From the race day on, everything but a code beginning with 4 passes, an empty one
// included. Data kinds 0 and 9 fail on either side.
bool OddsFetchBold(int raceDate, int today, std::string_view timing, char dataKind) {
  const char first = timing.empty() ? '\0' : timing[0];
  if (raceDate > today && std::string_view("01678").find(first) == std::string_view::npos) return false;
  if (raceDate > today && first == '\0') return false;
  if (dataKind == '0' || dataKind == '9') return false;
  return first != '4';
}

bool ResultBold(bool raceStarted, bool resultsOpened, char dataKind) {
  return raceStarted && !resultsOpened && dataKind != '0' && dataKind != '9';
}

bool PaddockEnabled(int raceDate, int today) { return today >= raceDate && raceDate >= 20120922; }

}  // namespace zelq
