// The virtual WIN5 screen's selection area: the commands that choose and
// clear horses per leg, the all-races list with its ranges and sort, and a
// formation read from text. A scratched horse never stays chosen.
#include <algorithm>

#include "app/tvlm.h"
#include "bets/w5_formation_text.h"
#include "foundation/clipboard.h"
#include "foundation/cp932.h"
#include "foundation/file_system.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_files.h"
#include "foundation/text_trim.h"
#include "foundation/width_convert.h"
#include "screens/win5/virtual/dvw5_columns.h"
#include "screens/win5/virtual/dvw5_grid_cells.h"
#include "screens/win5/virtual/dvw5_screen.h"
#include "userdata/marks_horse.h"
#include "userdata/marks_palette.h"

namespace zelq {
namespace {

// Legs count from 0 in the code and from 1 in the prompts, so leg 0 becomes a full-width "１".
std::string FullWidthLeg(int leg) { return HankakuToZenkaku(std::to_string(leg + 1)); }

}  // namespace

// Horse numbers start at 1. This table is packed from slot 0, hence horse - 1, while SelMarks and
// the odds and rank tables are indexed by the horse number itself. Nothing is range-checked here,
// so callers must pass a valid leg and a horse of at least 1.
bool Dvw5Screen::Scratched(int leg, int horse) const {
  return Win5.Scratched[static_cast<size_t>(leg)][static_cast<size_t>(horse - 1)] != 0;
}

uint8_t& Dvw5Screen::Mark(int leg, int horse) {
  return SelMarks[static_cast<size_t>(leg)][static_cast<size_t>(horse)];
}

// The clamp bounds the horse loops: a ticket has 18 slots per leg, and a larger or negative count
// must not carry an index outside them.
int Dvw5Screen::Runners(int leg) const {
  return std::clamp<int>(Win5.RunnerCounts[static_cast<size_t>(leg)], 0, 18);
}

// Returns false only for a position outside the legs or the field. A scratched horse still returns
// true, but its mark is forced to 0 instead of being flipped.
bool Dvw5Screen::ToggleHorse(int leg, int horse) {
  if (leg < 0 || leg >= kW5Legs || horse < 1 || horse > Runners(leg)) return false;
  uint8_t& m = Mark(leg, horse);
  m = Scratched(leg, horse) ? 0 : static_cast<uint8_t>(m == 0 ? 1 : 0);
  return true;
}

bool Dvw5Screen::ClickMarkR(int column, int row) {
  // Two grid columns belong to each leg: 1 and 2 give leg 0, 9 and 10 give leg 4. Column 0 must be
  // refused here, because (0 - 1) / 2 rounds to 0 and would toggle a horse of the first leg.
  // Columns too far right fail the leg check in ToggleHorse.
  if (column < 1) return false;
  return ToggleHorse((column - 1) / 2, row);
}

bool Dvw5Screen::ClearAllMarks() {
  if (Vlm().messenger().Ask(SJ(u8"全ての選択状態をクリアしますか？")) != Answer::kYes) return false;
  SelMarks = {};
  return true;
}

bool Dvw5Screen::SetAllMarksOfLeg(int leg) {
  if (leg < 0 || leg >= kW5Legs) return false;
  if (Vlm().messenger().Ask(SJ(u8"第") + FullWidthLeg(leg) +
                            SJ(u8"レースの全馬を選択しますか？")) != Answer::kYes)
    return false;
  for (int h = 1; h <= Runners(leg); ++h) {
    if (!Scratched(leg, h)) Mark(leg, h) = 1;
  }
  return true;
}

bool Dvw5Screen::ClearMarksOfLeg(int leg) {
  if (leg < 0 || leg >= kW5Legs) return false;
  if (Vlm().messenger().Ask(SJ(u8"第") + FullWidthLeg(leg) +
                            SJ(u8"レースの全馬の選択をクリアしますか？")) != Answer::kYes)
    return false;
  SelMarks[static_cast<size_t>(leg)] = {};
  return true;
}

// The tag packs three digits: the table to read, the lowest value and the highest value. Tag 13
// takes TanNinki 1 to 3, tag 113 takes Chakujun 1 to 3. Marks are only added; horses chosen
// earlier stay chosen.
void Dvw5Screen::MarkRange(int tag) {
  const int kind = tag / 100;
  const int lo = tag / 10 % 10;
  const int hi = tag % 10;
  for (int leg = 0; leg < kW5Legs; ++leg) {
    const size_t i = static_cast<size_t>(leg);
    for (int h = 1; h <= Runners(leg); ++h) {
      if (Scratched(leg, h)) continue;
      const int v =
          kind == 0 ? TanNinki[i][static_cast<size_t>(h)] : Chakujun[i][static_cast<size_t>(h)];
      // A value of 0 means no rank, and it must not match even when the lower bound is 0.
      if (v != 0 && lo <= v && v <= hi) Mark(leg, h) = 1;
    }
  }
}

// Chooses n horses over the five legs. The first unscratched horse with TanNinki 1 in each leg is
// marked outright, and the other n - 5 are the lowest odds among the remaining horses of all legs
// together. With "12", seven come from that common pool. Earlier marks are kept.
bool Dvw5Screen::MarkUpperShare(std::string_view input) {
  const std::string_view text = TrimView(input);
  int n = -1;
  // At most three characters, digits only, so std::stoi can neither throw nor overflow. Other
  // input leaves n at -1, which fails the range check below along with totals under 5 or over 90.
  if (!text.empty() && text.size() <= 3 &&
      std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
    n = std::stoi(std::string(text));
  if (n - 5 < 0 || n - 5 > 85) {
    Vlm().messenger().Show(
        SJ(u8"各レース１頭以上選択されますので、最低でも５頭以上選択して下さい．"));
    return false;
  }
  std::vector<std::string> keys;
  for (int leg = 0; leg < kW5Legs; ++leg) {
    const size_t i = static_cast<size_t>(leg);
    bool forced = false;
    for (int h = 1; h <= Runners(leg); ++h) {
      if (Scratched(leg, h)) continue;
      const size_t j = static_cast<size_t>(h);
      // Only the first horse ranked 1 is forced. One that shares the rank goes into the pool and
      // competes on its odds.
      if (!forced && TanNinki[i][j] == 1) {
        Mark(leg, h) = 1;
        forced = true;
        continue;
      }
      // Zero padding makes text order equal number order: odds first, then rank, leg and horse.
      // Odds 35, rank 2, leg 3, horse 7 give "00003502307". The loop after the sort reads the leg
      // back from position 8 and the horse from positions 9 and 10, so the widths here and the
      // offsets there must change together.
      keys.push_back(StrFormat("%6.6d%2.2d%1d%2.2d", TanOdds[i][j], TanNinki[i][j], leg, h));
    }
  }
  std::sort(keys.begin(), keys.end());
  const size_t take = std::min(keys.size(), static_cast<size_t>(n - 5));
  for (size_t k = 0; k < take; ++k) {
    const std::string& key = keys[k];
    Mark(key[8] - '0', std::stoi(key.substr(9, 2))) = 1;
  }
  return true;
}

// Combo entries 0 to 7 stand for mark sets 1 to 8. Anything else, such as no selection, falls back
// to set 1.
int Dvw5Screen::ShownMarkSet(int comboIndex) {
  return comboIndex >= 0 && comboIndex <= 7 ? comboIndex + 1 : 1;
}

// With an empty onlyMark, each horse with a non-blank mark is chosen except those marked 消.
// Otherwise the mark must equal onlyMark exactly. Legs without a race row are skipped, and
// existing choices are not cleared.
void Dvw5Screen::MarkUmaMarks(int set, std::string_view onlyMark) {
  for (int leg = 0; leg < kW5Legs; ++leg) {
    const RaceTable* row = LegRow(leg);
    if (row == nullptr) continue;
    for (int h = 1; h <= Runners(leg); ++h) {
      if (Scratched(leg, h)) continue;
      const std::string mark = GetUmaMark(row->RaceKey.substr(0, 8) + StrFormat("%2.2d", h), set);
      if (TrimView(mark).empty()) continue;
      const bool chosen = onlyMark.empty() ? mark != SJ(u8"消") : mark == onlyMark;
      if (chosen) Mark(leg, h) = 1;
    }
  }
}

// A tag of 1 to 8 names the set directly; any other tag uses the set shown in the combo box.
void Dvw5Screen::MarkAllUmaMark(int tag, int comboIndex) {
  MarkUmaMarks(tag >= 1 && tag <= 8 ? tag : ShownMarkSet(comboIndex), {});
}

void Dvw5Screen::MarkThisUmaMark(int tag, int comboIndex) {
  // The last two digits are the set and the rest is the mark's index: 203 is mark 2 of set 3, and
  // 200 is mark 2 of the set shown in the combo box.
  const int set = tag % 100 == 0 ? ShownMarkSet(comboIndex) : tag % 100;
  const std::string mark = UmaMarkText(set, tag / 100);
  // A blank text has to stop here, since MarkUmaMarks takes an empty onlyMark to mean nearly any
  // mark.
  if (TrimView(mark).empty()) return;
  MarkUmaMarks(set, mark);
}

void Dvw5Screen::BuildMarkGRows() {
  MarkGList.clear();
  for (int leg = 0; leg < kW5Legs; ++leg) {
    // Each entry packs leg and horse as leg * 100 + horse, so 207 is horse 7 of leg 2. The other
    // list methods unpack it with / 100 and % 100. Scratched horses are listed too, and the order
    // is by race until ResortMarkG runs.
    for (int h = 1; h <= Runners(leg); ++h) MarkGList.push_back(leg * 100 + h);
  }
}

void Dvw5Screen::MarkGRange(int tag, int cursorRow) {
  const int c = cursorRow - 1;
  const int count = static_cast<int>(MarkGList.size());
  if (count == 0 || c < 0 || c >= count) return;
  // Tags 0, 10 and 12 run from the top of the list down to the cursor row, other tags from the
  // cursor row to the end. Tags 0 and 1 clear the choice, the others set it. The cursor row itself
  // is included either way.
  const bool upper = tag == 10 || tag == 12 || tag == 0;
  const uint8_t flag = tag == 0 || tag == 1 ? 0 : 1;
  const int from = upper ? 0 : c;
  const int to = upper ? c : count - 1;
  for (int p = from; p <= to; ++p) {
    const int entry = MarkGList[static_cast<size_t>(p)];
    if (!Scratched(entry / 100, entry % 100)) Mark(entry / 100, entry % 100) = flag;
  }
  if (tag != 12) return;
  // The top choice of every leg besides the range.
  std::array<bool, kW5Legs> done{};
  int legs = 0;
  // The list is walked in its current sort order, so a leg's top choice is its first unscratched
  // entry. The walk ends early once each leg has one.
  for (const int entry : MarkGList) {
    if (legs == kW5Legs) break;
    const int leg = entry / 100;
    if (done[static_cast<size_t>(leg)] || Scratched(leg, entry % 100)) continue;
    Mark(leg, entry % 100) = 1;
    done[static_cast<size_t>(leg)] = true;
    ++legs;
  }
}

// Builds a key that is compared as text, so numbers are zero-padded. Most keys end with leg and
// horse, which settles ties the same way each time. A leading x puts scratched horses last in
// ascending order, and a leading z does the same for a value of 0.
bool Dvw5Screen::MarkGSortKey(int item, int entry, std::string& key) const {
  const int leg = entry / 100;
  const int h = entry % 100;
  const size_t i = static_cast<size_t>(leg);
  const size_t j = static_cast<size_t>(h);
  const std::string base = StrFormat("%1d%2.2d", leg, h);
  const char x = Scratched(leg, h) ? '1' : '0';
  const auto z = [](int v) { return v == 0 ? '1' : '0'; };
  const int odds = TanOdds[i][j];
  const int ninki = TanNinki[i][j];
  switch (item) {
    case kDvw5MarkGOrder:
    case kDvw5MarkGOrder2:
      key = (SelMarks[i][j] != 0 ? "0" : "1") + base;
      return true;
    case kDvw5MarkGUmaban:
      key = StrFormat("%2.2d", h) + base;
      return true;
    case kDvw5MarkGHorseName: {
      // A runner missing from the day's list stops the sort.
      if (Dvw5RunnerLine(*this, leg, h).empty()) return false;
      // Strings compare as unsigned bytes, so the 0xFF end mark places a name after any longer
      // name that begins with it.
      key = Dvw5HorseName(*this, leg, h) + '\xFF' + base;
      return true;
    }
    case kDvw5MarkGNinki:
      key = x + StrFormat("%2.2d%6.6d", ninki, odds) + base;
      return true;
    case kDvw5MarkGTanOdds:
    case kDvw5MarkGTanShare:
      key = x + StrFormat("%6.6d%2.2d", odds, ninki) + base;
      return true;
    case kDvw5MarkGFukuNinki:
      key = x + StrFormat("%2.2d%6.6d%2.2d", FukuNinki[i][j], FukuOdds[i][j], ninki) + base;
      return true;
    case kDvw5MarkGFukuLowOdds:
      key = x + StrFormat("%6.6d%2.2d%2.2d", FukuOdds[i][j], FukuNinki[i][j], ninki) + base;
      return true;
    case kDvw5MarkGChakujun:
      key = z(Chakujun[i][j]) + StrFormat("%2.2d", Chakujun[i][j]) + base;
      return true;
    default:
      break;
  }
  if (item >= 10 && item <= 17) {
    const int set = item - 9;
    const RaceTable* row = LegRow(leg);
    const std::string mark =
        row != nullptr ? GetUmaMark(row->RaceKey.substr(0, 8) + StrFormat("%2.2d", h), set) : "";
    key = StrFormat("%3.3d", UmaMarkIndex(mark, set)) + mark;
    return true;
  }
  const Dvw5LegTable<uint8_t>* ranks[] = {&MiningRank, &TaisenRank, &ExtIndexRank};
  const Dvw5LegTable<int32_t>* diffs[] = {&MiningDiff, &TaisenDiff, &ExtIndexDiff};
  if (item >= 20 && item <= 25) {
    // Items come in pairs per table: 20 and 21 use the first, 22 and 23 the second, 24 and 25 the
    // third. The even item sorts by rank first, the odd one by value first.
    const int k = (item - 20) / 2;
    const int rank = (*ranks[k])[i][j];
    // The offset lifts negative differences above zero, because a minus sign would break the text
    // order: -120 becomes 00049880.
    const int value = (*diffs[k])[i][j] + 50000 + (k == 2 ? 999999 : 0);
    key = z(rank) + (item % 2 == 0 ? StrFormat("%2.2d%8.8d", rank, value)
                                   : StrFormat("%8.8d%2.2d", value, rank));
    return true;
  }
  key = base;
  return true;
}

void Dvw5Screen::SortMarkG(int item) {
  // Choosing the same item again reverses the direction; a different item starts ascending.
  if (item == MarkGSortItem) {
    MarkGSortDesc = !MarkGSortDesc;
  } else {
    MarkGSortItem = item;
    MarkGSortDesc = false;
  }
  ResortMarkG();
}

void Dvw5Screen::ResortMarkG() {
  if (MarkGSortItem < 0) return;
  std::vector<std::pair<std::string, int>> keyed;
  keyed.reserve(MarkGList.size());
  for (const int entry : MarkGList) {
    std::string key;
    // Giving up here leaves MarkGList as it was, since the new order is written back only after
    // every key has been built.
    if (!MarkGSortKey(MarkGSortItem, entry, key)) return;
    if (SortByRace) {
      const int leg = entry / 100;
      // The leg digit goes in front so that races stay together. When descending it is stored as 9
      // - leg, so the later reversal still shows the first race at the top: leg 0 gets '9' and leg
      // 4 gets '5'.
      key.insert(key.begin(), static_cast<char>('0' + (MarkGSortDesc ? 9 - leg : leg)));
    }
    keyed.emplace_back(std::move(key), entry);
  }
  std::stable_sort(keyed.begin(), keyed.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  if (MarkGSortDesc) std::reverse(keyed.begin(), keyed.end());
  for (size_t p = 0; p < keyed.size(); ++p) MarkGList[p] = keyed[p].second;
}

bool Dvw5Screen::ApplyFormationText(const std::vector<std::string>& lines) {
  Messenger& m = Vlm().messenger();
  std::string keys;
  // Each race key is padded or cut to exactly eight characters, so a missing key cannot shift
  // those behind it.
  for (const std::string& key : Win5.RaceKeys) keys += (key + std::string(8, ' ')).substr(0, 8);
  std::string result;
  if (!ParseW5FormationText(keys, lines, result) ||
      result.size() != static_cast<size_t>(kW5Picks)) {
    m.Show(SJ(u8"有効なフォーメーション文字列が見つかりませんでした．"));
    return false;
  }
  bool any = false;
  for (int leg = 0; leg < kW5Legs; ++leg) any = any || SelCount(leg) > 0;
  // Any answer other than yes keeps the current marks and adds the formation to them. The question
  // is skipped when nothing is selected.
  if (any && m.Ask(SJ(u8"フォーメーションとして有効な文字列を読み込みました．\r\n\r\n"
                      u8"現在の選択状態をクリアしてから反映しますか？")) == Answer::kYes)
    SelMarks = {};
  for (int leg = 0; leg < kW5Legs; ++leg) {
    for (int h = 1; h <= Runners(leg); ++h) {
      // The result holds 18 characters per leg, so horse 5 of leg 2 is at 2 * 18 + 5 - 1 = 40.
      // Numbers beyond the field and scratched horses are dropped.
      if (result[static_cast<size_t>(leg * 18 + h - 1)] == '1' && !Scratched(leg, h))
        Mark(leg, h) = 1;
    }
  }
  ComputeWin5Combinations();
  view_.RedrawGrids();
  m.Show(
      SJ(u8"日付、場所やレース番号の判定等が正確でない場合がありますので、\r\n\r\n"
         u8"読み込んだ内容が正しいかどうか、必ずご確認下さい．"));
  return true;
}

bool Dvw5Screen::ReadFormationFromClip() {
  std::vector<std::string> lines;
  if (PasteClipboardLines(lines, false, true) <= 0 || lines.empty()) return false;
  return ApplyFormationText(lines);
}

bool ReadDvw5FileLines(std::string_view fileName, std::vector<std::string>* lines) {
  // Clearing first means a failed read leaves no old lines behind. A blank name and a file without
  // lines return false silently; a missing or unreadable file shows a message.
  lines->clear();
  if (TrimView(fileName).empty()) return false;
  std::string text;
  if (!Vlm().files().Stat(SjisToPath(fileName)).exists || !LoadTextFile(fileName, &text)) {
    Vlm().messenger().Show(SJ(u8"指定されたファイル\r\n\n") + std::string(fileName) + "\r\n\n" +
                           SJ(u8"が見つかりません."));
    return false;
  }
  *lines = SplitTextLines(text);
  return !lines->empty();
}

bool Dvw5Screen::ReadFormationFromFile(std::string_view fileName) {
  std::vector<std::string> lines;
  return ReadDvw5FileLines(fileName, &lines) && ApplyFormationText(lines);
}

}  // namespace zelq
