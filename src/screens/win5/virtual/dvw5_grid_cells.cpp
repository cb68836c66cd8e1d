// The runner, selection and all-races grids of the virtual WIN5 screen as
// texts and colours, from the screen's per-leg tables and the race day's
// runner list.
#include "screens/win5/virtual/dvw5_grid_cells.h"

#include <algorithm>

#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/code_colors.h"
#include "foundation/cp932.h"
#include "foundation/horse_ages.h"
#include "foundation/horse_codes.h"
#include "foundation/mark_colors.h"
#include "foundation/meeting_area.h"
#include "foundation/number_parse.h"
#include "foundation/number_texts.h"
#include "foundation/racecourse.h"
#include "foundation/sjis_literal.h"
#include "foundation/small_texts.h"
#include "foundation/str_format.h"
#include "foundation/vga_colors.h"
#include "screens/raceday/dden_race_day_menu.h"
#include "screens/win5/virtual/dvw5_columns.h"
#include "screens/win5/virtual/dvw5_screen.h"
#include "store/ck_colors.h"
#include "userdata/check_lists_state.h"
#include "userdata/marks_horse.h"

namespace zelq {
namespace {

// Back of a selected horse that is scratched, and of third place in the runner grid.
constexpr uint32_t kPaleGreen = 0x80FF80;
constexpr uint32_t kWinnerBack = 0x6060FF;
constexpr uint32_t kSecondBack = 0xFFFF80;
constexpr uint32_t kSumBack = 0xFFFF80;
constexpr uint32_t kSpareBack = 0x80FFFF;

// ValidHorse has to come first, because it keeps the SelMarks indices in range.
bool Chosen(const Dvw5Screen& s, int leg, int horse) {
  return s.ValidHorse(leg, horse) &&
         s.SelMarks[static_cast<size_t>(leg)][static_cast<size_t>(horse)] != 0;
}

// Does no range check, so leg and horse must be valid already. Widening to int lets the small
// table types go straight into number formats.
template <class T>
int At(const Dvw5LegTable<T>& table, int leg, int horse) {
  return static_cast<int>(table[static_cast<size_t>(leg)][static_cast<size_t>(horse)]);
}

// The lower place odds as the runner and all-races grids show them.
Dvw5Text PlaceOddsText(int odds10) {
  if (odds10 <= 0) return {};
  Dvw5Text t{StrFormat("%5.1f", odds10 / 10.0)};
  // Odds are in tenths, so 10 is exactly 1.0 and 15 is 1.5. The steps are tested from the lowest
  // up, each relying on the one before having failed.
  if (odds10 == 10) {
    t = {" 1.0", vga::kRed, -1, true};
  } else if (odds10 <= 15) {
    t.colour = vga::kRed;
  } else if (odds10 <= 20) {
    t.colour = vga::kMaroon;
  } else if (odds10 <= 50) {
    t.colour = vga::kBlue;
  }
  return t;
}

// Win odds "%5.1f": red below 5.0, blue below 10.0, else `high`; a
// scratched horse "取消" in silver.
Dvw5Text WinOddsText(const Dvw5Screen& s, int leg, int horse, uint32_t high) {
  // Tested before the odds, so a scratched horse shows the word even if odds are still in the
  // table.
  if (s.ValidHorse(leg, horse) && s.Scratched(leg, horse)) return {SJ(u8"取消"), vga::kSilver};
  const int odds = At(s.TanOdds, leg, horse);
  if (odds <= 0) return {};
  return {StrFormat("%5.1f", odds / 10.0), odds < 50 ? vga::kRed : odds < 100 ? vga::kBlue : high};
}

// A win share in percent, red from 40, blue from 20, grey below 10.
uint32_t ShareColour(double percent) {
  if (percent >= 40) return vga::kRed;
  if (percent >= 20) return vga::kBlue;
  // From 10 to just under 20 percent the text stays black.
  return percent < 10 ? vga::kGray : 0u;
}

// The first eight characters of the race's key, or empty for a leg without a race row.
std::string LegRaceKey(const Dvw5Screen& s, int leg) {
  const RaceTable* row = s.LegRow(leg);
  return row != nullptr ? row->RaceKey.substr(0, 8) : std::string();
}

// Horse mark of set 1..8 in that set's colour.
Dvw5Text HorseMarkText(const Dvw5Screen& s, int leg, int horse, int set) {
  const std::string key = LegRaceKey(s, leg);
  if (key.empty()) return {};
  // Horse marks are looked up by the race key followed by the two-digit horse number.
  Dvw5Text t{GetUmaMark(key + StrFormat("%2.2d", horse), set), TextColorOfKind(set)};
  if (s.ValidHorse(leg, horse) && s.Scratched(leg, horse)) t.colour = vga::kSilver;
  return t;
}

// Mining, match-type mining and external-index ranks (even offsets from
// the first) and their differences.
Dvw5Text IndexText(const Dvw5Screen& s, int item, int first, int leg, int horse, int64_t back) {
  // Items come in pairs, so with first 20, item 23 gives kind 1 and an odd offset: the match-type
  // difference. The item must lie within first to first + 5, or the table arrays are overrun.
  const int kind = (item - first) / 2;
  const Dvw5LegTable<uint8_t>* ranks[] = {&s.MiningRank, &s.TaisenRank, &s.ExtIndexRank};
  const Dvw5LegTable<int32_t>* diffs[] = {&s.MiningDiff, &s.TaisenDiff, &s.ExtIndexDiff};
  const int rank = At(*ranks[kind], leg, horse);
  // Without a rank the difference cell stays blank too, rather than showing a 0 that looks like a
  // real difference.
  if (rank == 0) return {};
  Dvw5Text t;
  if ((item - first) % 2 == 0) {
    t = {StrFormat("%1d", rank), 0, Dvw5RankBack(rank, back)};
    t.centred = true;
  } else {
    t = {StrFormat("%4d", At(*diffs[kind], leg, horse))};
  }
  if (s.ValidHorse(leg, horse) && s.Scratched(leg, horse)) t.colour = vga::kSilver;
  return t;
}

// The pointer refers to a record reached through Vlm() and is not the caller's to free. A record
// whose code is not positive counts as not found.
const KCRecord* FindPerson(bool jockey, int code) {
  if (code <= 0) return nullptr;
  KCRecord& k = jockey ? Vlm().FindKisi(code) : Vlm().FindChok(code);
  return k.KCCode > 0 ? &k : nullptr;
}

// A jockey or trainer cell: the short name in the affiliation colour on
// the person's colour mark.
Dvw5Text PersonText(bool jockey, int code) {
  const KCRecord* k = FindPerson(jockey, code);
  if (k == nullptr) return {};
  Dvw5Text t{StripSpacesIfOpt(k->KCName.view(), 4), ShozokuColor(k->KCArea)};
  const int ck = static_cast<int>(GetCKColor(k->KCCode, jockey ? 0 : 1, -1));
  // A colour of all ones comes out of the cast as -1, which here means no colour mark, so the back
  // stays unset.
  if (ck >= 0 && static_cast<uint32_t>(ck) != 0xFFFFFFFFu) t.back = ck;
  return t;
}

}  // namespace

// Translates between two ways of saying no colour: -1 in the cell's signed back and 0xFFFFFFFF in
// the unsigned Color. Passing -1 as back therefore leaves ranks without a colour of their own
// unpainted.
int64_t Dvw5RankBack(int rank, int64_t back) {
  const Color fallback = back >= 0 ? static_cast<Color>(back) : 0xFFFFFFFFu;
  // The clamp keeps a large rank from wrapping in the narrow type, where 257 would turn into 1 and
  // be coloured as first.
  const Color c = Top3Color(static_cast<uint8_t>(std::clamp(rank, 0, 255)), fallback, 2);
  return c == 0xFFFFFFFFu ? -1 : static_cast<int64_t>(c);
}

// Finds a runner by its number, not by its place in the list. It tries the place equal to the
// number first, then searches all entries; with runner 3 missing, horse 5 is found at place 4.
// Empty means that the race or the horse is not there.
std::string Dvw5RunnerLine(const Dvw5Screen& s, int leg, int horse) {
  if (leg < 0 || leg >= kW5Legs || horse < 1 || horse > 18) return {};
  // LegRaceIndex counts from 1, the menu's race index from 0.
  const int index = s.LegRaceIndex[static_cast<size_t>(leg)] - 1;
  const RaceTable* row = s.LegRow(leg);
  if (row == nullptr) return {};
  const auto numberOf = [](const std::string& line) {
    return StrToIntZ(card_runner::SeText(line, jv::Se::Umaban));
  };
  // The lines are in horse-number order; a missing runner shifts them.
  std::string line = s.Menu.GetRunnerLine(index, horse);
  // The number in the line is compared because the line at this place may belong to another horse.
  if (!line.empty() && numberOf(line) == horse) return line;
  for (int n = 1; n <= row->EntryCount; ++n) {
    line = s.Menu.GetRunnerLine(index, n);
    if (!line.empty() && numberOf(line) == horse) return line;
  }
  return {};
}

std::string Dvw5HorseName(const Dvw5Screen& s, int leg, int horse) {
  const std::string line = Dvw5RunnerLine(s, leg, horse);
  if (line.empty()) return {};
  return StripSpaces(card_runner::SeText(line, jv::Se::Bamei), 36);
}

std::string Dvw5BameiHeader(int item) {
  // Items 10 to 17 are mark sets 1 to 8. They must return here, since the table holds null in
  // their places just to keep the later headers at their item numbers.
  if (item >= 10 && item <= 17) return MarkSymbolText(item - 9);
  static const char8_t* const kHeaders[] = {
      u8"番",   u8"馬名",     u8"Ｃ",  u8"ｵｯｽﾞ", u8"人",   u8" 複下", u8"複",   u8"性齢", u8"騎手",
      u8"厩舎", nullptr,      nullptr, nullptr,  nullptr,  nullptr,   nullptr,  nullptr,  nullptr,
      u8"着",   u8"想定配当", u8"ﾏ順", u8"ﾏｲ差", u8"対順", u8"対差",  u8"指順", u8"指差"};
  if (item < 0 || item >= static_cast<int>(std::size(kHeaders))) return {};
  return Utf8ToSjis(reinterpret_cast<const char*>(kHeaders[item]));
}

// Shows the current leg only. The check at the top keeps the table reads below within range, and a
// number beyond the runners gives an empty cell.
Dvw5Text Dvw5BameiCell(const Dvw5Screen& s, int item, int horse) {
  const int leg = s.CurrentLeg;
  if (!s.ValidHorse(leg, horse)) return {};
  const bool scratched = s.Scratched(leg, horse);
  const bool chosen = Chosen(s, leg, horse);
  Dvw5Text t;
  switch (item) {
    case kDvw5BameiUmaban: {
      // The frame depends on the number of runners as well as on the horse number, so the same
      // horse number can have different colours in two legs.
      const int frame = UmabanToWaku(horse, s.Win5.RunnerCounts[static_cast<size_t>(leg)]);
      t = {ZenkakuNum2(horse), WakuFontColor(static_cast<uint8_t>(frame)),
           WakuColor(static_cast<uint8_t>(frame))};
      t.centred = true;
      return t;
    }
    case kDvw5BameiHorseName:
      t = {Dvw5HorseName(s, leg, horse)};
      t.uiGothic = true;
      if (scratched) t.colour = vga::kSilver;
      // A selected horse stays visible as selected when it is scratched, in the paler green.
      if (chosen) t.back = scratched ? kPaleGreen : vga::kLime;
      return t;
    case kDvw5BameiCheckHorseMark: {
      const std::string line = Dvw5RunnerLine(s, leg, horse);
      if (line.empty()) return {};
      const std::string key(card_runner::SeText(line, card_runner::kHorseKeyField));
      const int type = CheckHorses().CheckHorseType(key);
      // A negative type means the horse is on no check list.
      if (type < 0) return {};
      t = {CheckHorseList::CheckHorseTypeName(type), CheckHorseList::CheckHorseTypeFontColor(type),
           CheckHorseList::CheckHorseTypeColor(type)};
      t.centred = true;
      return t;
    }
    case kDvw5BameiTanOdds:
      return WinOddsText(s, leg, horse, 0);
    case kDvw5BameiTanNinki:
    case kDvw5BameiFukuNinki: {
      const int rank = item == 4 ? At(s.TanNinki, leg, horse) : At(s.FukuNinki, leg, horse);
      if (rank == 0) return {};
      return {StrFormat("%2d", rank), 0, Dvw5RankBack(rank, -1)};
    }
    case kDvw5BameiFukuLowOdds:
      if (scratched) return {SJ(u8"取消")};
      return PlaceOddsText(At(s.FukuOdds, leg, horse));
    case kDvw5BameiSexAge: {
      const std::string line = Dvw5RunnerLine(s, leg, horse);
      if (line.empty()) return {};
      const auto sex = static_cast<uint8_t>(StrToIntZ(card_runner::SeText(line, jv::Se::SexCD)));
      const std::string key(card_runner::SeText(line, card_runner::kHorseKeyField));
      // The two-digit year is cut from the date, so a DayDate starting with 2024 gives "24"; a
      // date under four characters falls back to "00".
      const std::string yy = s.DayDate.size() >= 4 ? s.DayDate.substr(2, 2) : std::string("00");
      t = {std::string(SexName(sex)) + StrFormat("%2d", UmaAgeAtYear(key, yy)),
           scratched ? vga::kSilver : SexFontColor(sex)};
      return t;
    }
    case kDvw5BameiJockey:
    case kDvw5BameiTrainer: {
      const std::string line = Dvw5RunnerLine(s, leg, horse);
      if (line.empty()) return {};
      if (item == 8) {
        // Three outcomes: 0 is a change with the new rider undecided, a positive code is the new
        // rider, shown in bold, and a negative one means no change, so the code in the runner's
        // line is used below.
        const int changed = s.ChangedJockeyCode(LegRaceKey(s, leg), horse);
        if (changed == 0) return {SJ(u8"未定"), vga::kWhite, 0};
        if (changed > 0) {
          t = PersonText(true, changed);
          t.bold = true;
          return t;
        }
      }
      return PersonText(item == 8,
                        StrToIntZ(card_runner::SeText(
                            line, item == 8 ? jv::Se::KisyuCode : jv::Se::ChokyosiCode)));
    }
    case kDvw5BameiChakujun: {
      if (scratched) return {SJ(u8"消"), vga::kSilver};
      const int place = At(s.Chakujun, leg, horse);
      if (place == 0) return {};
      t = {ZenkakuNum2(place)};
      t.back = place == 1 ? kWinnerBack : place == 2 ? kSecondBack : place == 3 ? kPaleGreen : -1;
      t.centred = true;
      return t;
    }
    case kDvw5BameiFinalPayout:
      // Only the last leg has this estimate; in the other legs the column is blank.
      return leg == kW5Legs - 1 ? Dvw5FinalLegEstimate(s, horse) : Dvw5Text{};
    default:
      if (item >= 10 && item <= 17) return HorseMarkText(s, leg, horse, item - 9);
      // Passes 20 as the first item, so the six items 20 to 25 map to the three pairs in
      // IndexText.
      if (item >= 20 && item <= 25) return IndexText(s, item, 20, leg, horse, -1);
      return {};
  }
}

// Column 0 holds the row labels and then each leg has two columns: 1 and 2 belong to leg 0, 9 and
// 10 to leg 4. The odd one carries the course name, the even one the race number.
Dvw5Text Dvw5MarkRHeader(const Dvw5Screen& s, int column) {
  Dvw5Text t{{}, vga::kWhite, vga::kNavy};
  t.centred = true;
  if (column == 0) {
    t.text = SJ(u8"番");
    return t;
  }
  const int leg = (column - 1) / 2;
  if (const RaceTable* row = s.LegRow(leg)) {
    t.text = column % 2 == 1 ? PlaceName(row->PlaceCode) : StrFormat("%1d", row->RaceNo);
  }
  if (leg == s.CurrentLeg) {
    t.colour = 0;
    t.back = kDvw5CurrentLegBack;
  }
  return t;
}

// Rows 1 to 18 are horse numbers, row 19 sums the selected shares and row 20 tells what one more
// horse in this leg costs. Each leg has a value column and, to its right, a column whose content
// follows view.order.
static Dvw5Text Dvw5MarkRCellText(const Dvw5Screen& s, const Dvw5MarkRView& view, int column,
                                  int row) {
  if (row < 1 || row > 20 || column < 0 || column >= kDvw5MarkRColumns) return {};
  Dvw5Text t;
  if (column == 0) {
    t = {row <= 18 ? StrFormat("%1d", row) : row == 19 ? SJ(u8"計") : SJ(u8"±"), 0, vga::kSilver};
    t.bold = row <= 18;
    t.centred = true;
    return t;
  }
  const int leg = (column - 1) / 2;
  const size_t i = static_cast<size_t>(leg);
  const bool valueColumn = column % 2 == 1;
  // Clamped to the table's horse range, as the loop and the row tests below index with it.
  const int runners = std::clamp<int>(s.Win5.RunnerCounts[i], 0, 18);
  if (row == 19) {
    if (!valueColumn) return {"% ", 0, kSumBack};
    double sum = 0;
    // Starts false for a leg without runners, which would otherwise show 100 with nothing
    // selected.
    bool all = runners > 0;
    for (int h = 1; h <= runners; ++h) {
      if (Chosen(s, leg, h)) sum += s.WinShare(leg, h) * 100;
      // A scratched horse need not be selected for the leg to count as complete. A complete leg
      // shows 100 even though its rounded shares may add up to a little more or less.
      if (!s.Scratched(leg, h) && !Chosen(s, leg, h)) all = false;
    }
    return {sum >= 100 || all ? std::string(" 100") : StrFormat("%4.1f", sum), 0, kSumBack};
  }
  if (row == 20) {
    if (!valueColumn) return {SJ(u8"点"), vga::kGray, kSpareBack};
    // The product of the other legs' counts is the number of combinations each horse here brings
    // in. With counts 2, 3, 1, 4, 2 the first leg shows 24. Another leg left empty makes it 0,
    // shown in grey.
    int64_t product = 1;
    for (int other = 0; other < kW5Legs; ++other) {
      if (other != leg) product *= s.SelCount(other);
    }
    return {StrFormat("%4lld", static_cast<long long>(product)),
            product == 0 ? vga::kGray : vga::kMaroon, kSpareBack};
  }
  const int horse = row;
  // Rows past the last runner are greyed, and the last of them, row 18, carries the runner count.
  // With 18 runners that row is a horse and the count is not shown.
  if (horse > runners) {
    t.back = vga::kSilver;
    if (horse == 18) t.text = valueColumn ? StrFormat("%4d", runners) : SJ(u8"頭");
    return t;
  }
  const bool scratched = s.ValidHorse(leg, horse) && s.Scratched(leg, horse);
  const bool chosen = Chosen(s, leg, horse);
  if (valueColumn) {
    if (scratched) {
      t = {SJ(u8"取消"), chosen ? 0u : vga::kSilver, chosen ? kPaleGreen : -1};
      return t;
    }
    if (view.share) {
      const double share = s.WinShare(leg, horse) * 100;
      t = {StrFormat("%4.1f", share), ShareColour(share)};
    } else {
      const int odds = At(s.TanOdds, leg, horse);
      // The blank takes the place of the star, so the figures line up whether selected or not.
      std::string text = chosen ? "*" : " ";
      uint32_t colour = 0;
      // From 10.0 on the decimal is dropped to keep three places: 125 shows as 12, while 99 shows
      // as 9.9.
      if (odds > 99) {
        text += StrFormat("%3d", odds / 10);
        colour = vga::kGray;
      } else if (odds > 0) {
        text += StrFormat("%3.1f", odds / 10.0);
        colour = odds >= 50 ? vga::kBlue : vga::kRed;
      }
      t = {text, colour};
    }
    if (chosen) t.back = vga::kLime;
    return t;
  }
  t.centred = true;
  switch (view.order) {
    case Dvw5MarkRView::kUmaban:
      t.text = ZenkakuNum2(horse);
      t.bold = true;
      break;
    case Dvw5MarkRView::kNinki: {
      const int rank = At(s.TanNinki, leg, horse);
      if (rank != 0) t.text = StrFormat("%1d", rank);
      t.bold = rank >= 1 && rank <= 3;
      break;
    }
    case Dvw5MarkRView::kOther: {
      // The clamp keeps the set within 1 to 8, the range HorseMarkText works with.
      const Dvw5Text mark = HorseMarkText(s, leg, horse, std::clamp(view.markSet, 1, 8));
      t.text = mark.text;
      t.colour = mark.colour;
      break;
    }
    case Dvw5MarkRView::kChaku: {
      if (scratched) {
        t.text = SJ(u8"消");
        t.colour = vga::kSilver;
        break;
      }
      const int place = At(s.Chakujun, leg, horse);
      if (place != 0) t.text = StrFormat("%1d", place);
      t.bold = place >= 1 && place <= 3;
      break;
    }
  }
  const auto& winner = s.Win5.Winners[i];
  if (chosen) t.back = scratched ? kPaleGreen : vga::kLime;
  // Comes after the selection colour so that a winner stands out even when selected. An unused
  // winner slot holds 0 and matches no row, since horses start at 1.
  if (horse == winner[0] || horse == winner[1]) t.back = kWinnerBack;
  return t;
}

// Wraps the text function so that the line is set whichever of its many returns was taken, blank
// cells included.
Dvw5Text Dvw5MarkRCell(const Dvw5Screen& s, const Dvw5MarkRView& view, int column, int row) {
  Dvw5Text t = Dvw5MarkRCellText(s, view, column, row);
  t.lineLeft = column >= 1 && column % 2 == 1;  // black lines between the legs
  return t;
}

Dvw5Text Dvw5MarkGHeader(const Dvw5Screen& s, int item) {
  static const char8_t* const kHeaders[] = {
      u8"Ｍ",    u8"R順", u8"場R", u8"馬",   u8"馬名", u8"人",   u8"ｵｯｽﾞ", u8"複",  u8"複下",
      u8"着",    nullptr, nullptr, nullptr,  nullptr,  nullptr,  nullptr,  nullptr, nullptr,
      u8"単ｼｪｱ", u8"Ｍ",  u8"ﾏ順", u8"ﾏｲ差", u8"Tﾏ順", u8"Tﾏ差", u8"指順", u8"指差"};
  Dvw5Text t{{}, vga::kWhite, vga::kNavy};
  t.centred = true;
  // Handled ahead of the table, whose null entries at 10 to 17 only hold the places.
  if (item >= 10 && item <= 17) {
    t.text = MarkSymbolText(item - 9);
  } else if (item >= 0 && item < static_cast<int>(std::size(kHeaders))) {
    t.text = Utf8ToSjis(reinterpret_cast<const char*>(kHeaders[item]));
  }
  if (item >= 0 && item == s.MarkGSortItem) {
    t.colour = 0;
    t.back = vga::kAqua;
  }
  return t;
}

// Tells whether a leg ends at this row. That has meaning only while the list is in leg order; in
// other orders neighbouring rows change leg at random. The last row has no neighbour and gives
// false.
bool Dvw5MarkGLegBreak(const Dvw5Screen& s, int row) {
  const bool legOrder = s.SortByRace || s.MarkGSortItem == 1 || s.MarkGSortItem == 2;
  if (!legOrder || row < 0 || static_cast<size_t>(row) + 1 >= s.MarkGList.size()) return false;
  return s.MarkGList[static_cast<size_t>(row)] / 100 !=
         s.MarkGList[static_cast<size_t>(row) + 1] / 100;
}

static Dvw5Text Dvw5MarkGCellText(const Dvw5Screen& s, int item, int row) {
  if (row < 0 || static_cast<size_t>(row) >= s.MarkGList.size()) return {};
  // An entry is leg * 100 + horse, so 203 is horse 3 of leg 2, with legs counted from 0.
  const int entry = s.MarkGList[static_cast<size_t>(row)];
  const int leg = entry / 100;
  const int horse = entry % 100;
  if (!s.ValidHorse(leg, horse)) return {};
  const bool scratched = s.Scratched(leg, horse);
  const bool chosen = Chosen(s, leg, horse);
  const bool current = leg == s.CurrentLeg;
  Dvw5Text t;
  switch (item) {
    case kDvw5MarkGOrder:
    case kDvw5MarkGOrder2:
      t = {StrFormat("%1d", row + 1), 0,
           chosen ? (scratched ? kPaleGreen : vga::kLime) : vga::kSilver};
      t.centred = true;
      return t;
    case kDvw5MarkGLegOrder:
      t = {CircledNum(leg + 1), 0, current ? kDvw5CurrentLegBack : -1};
      t.centred = true;
      return t;
    case kDvw5MarkGPlaceRace: {
      const RaceTable* race = s.LegRow(leg);
      if (race == nullptr) return {};
      t = {PlaceLetter(race->PlaceCode) + StrFormat("%2d", race->RaceNo)};
      // The meeting's colour is used only while the list is in leg order, and the current leg's
      // colour replaces it.
      if (s.SortByRace || s.MarkGSortItem == 1 || s.MarkGSortItem == 2) {
        const Color area = RaceKeyAreaColor(race->RaceKey, s.Menu.Day.MeetingKeys, 0xFFFFFFFFu);
        if (area != 0xFFFFFFFFu) t.back = area;
      }
      if (current) t.back = kDvw5CurrentLegBack;
      return t;
    }
    case kDvw5MarkGUmaban:
      t = {StrFormat("%2d", horse)};
      if (current) t.back = kDvw5CurrentLegBack;
      // Set after the current leg's colour, so a selected horse shows as selected there too.
      if (chosen) t.back = vga::kLime;
      t.centred = true;
      return t;
    case kDvw5MarkGHorseName:
      t = {Dvw5HorseName(s, leg, horse)};
      t.uiGothic = true;
      if (chosen) t.back = vga::kLime;
      break;
    case kDvw5MarkGNinki: {
      if (scratched) return {SJ(u8"消"), vga::kSilver};
      const int rank = At(s.TanNinki, leg, horse);
      if (rank != 0) t = {StrFormat("%2d", rank), 0, Dvw5RankBack(rank, -1)};
      t.centred = true;
      return t;
    }
    case kDvw5MarkGTanOdds:
      return WinOddsText(s, leg, horse, vga::kGray);
    case kDvw5MarkGFukuNinki: {
      const int rank = At(s.FukuNinki, leg, horse);
      if (rank != 0) t = {StrFormat("%1d", rank), 0, Dvw5RankBack(rank, -1)};
      t.centred = true;
      break;
    }
    case kDvw5MarkGFukuLowOdds:
      t = PlaceOddsText(At(s.FukuOdds, leg, horse));
      break;
    case kDvw5MarkGChakujun: {
      t.centred = true;
      if (scratched) {
        t.text = SJ(u8"消");
        t.colour = vga::kSilver;
        return t;
      }
      const int place = At(s.Chakujun, leg, horse);
      if (place == 0) return t;
      t.text = ZenkakuNum2(place);
      if (place == 1) t.back = kWinnerBack;
      if (place == 2 || place == 3) t.colour = vga::kBlue;
      return t;
    }
    case kDvw5MarkGTanShare: {
      // Without odds WinShare is 0; leaving the cell blank avoids showing that as a share of 0.0%.
      if (At(s.TanOdds, leg, horse) <= 0) return {};
      const double share = s.WinShare(leg, horse) * 100;
      t = {StrFormat("%4.1f%%", share), ShareColour(share)};
      break;
    }
    default:
      if (item >= 10 && item <= 17) return HorseMarkText(s, leg, horse, item - 9);
      if (item >= 20 && item <= 25) return IndexText(s, item, 20, leg, horse, -1);
      return {};
  }
  // Reached by the cells that leave the switch with break: name, place popularity, lower place
  // odds and win share. Cells that return inside the switch settle their own colours, so a new
  // cell has to choose between the two.
  if (scratched) t.colour = vga::kSilver;
  return t;
}

Dvw5Text Dvw5MarkGCell(const Dvw5Screen& s, int item, int row) {
  Dvw5Text t = Dvw5MarkGCellText(s, item, row);
  // Frames the result column and the repeated order column; a line is drawn on empty rows as well.
  t.lineLeft = item == 9 || item == 10 || item == 19;
  t.lineRight = item == 19;
  return t;
}

Dvw5Text Dvw5RaceHeaderCell(int item) {
  // The columns filled from the sales figures get a blue header to set them apart from the navy
  // ones.
  const bool sales = item == 13 || item == 14 || item == 15 || item == 19;
  Dvw5Text t{Dvw5RaceHeader(item), vga::kWhite, sales ? vga::kBlue : vga::kNavy};
  t.centred = true;
  return t;
}

Dvw5Text Dvw5OddsGridCell(const Dvw5Screen& s, int item, int row) {
  Dvw5Text t = Dvw5OddsCell(s, item, row);
  const bool counted =
      (item >= 16 && item <= 22) || (item >= 25 && item <= 30) || item == 33 || item == 34;
  // Adds to the centring that Dvw5OddsCell chose and never takes it away.
  t.centred = t.centred || item == 0 || item == 6 || item == 23 || item == 24 || counted;
  switch (item) {
    case kDvw5OddsVirtualPayout:
    case kDvw5OddsNinkiCombination:
    case kDvw5OddsTan1:
    case kDvw5OddsChakuCombination:
    case kDvw5OddsTanOddsProduct:
    case kDvw5OddsNinki1Count:
    case kDvw5OddsTopNinki:
    case kDvw5OddsMinOdds:
      // Each of these items opens a group of related columns, so the line separates it from the
      // group before.
      t.lineLeft = true;
      break;
    default:
      break;
  }
  return t;
}

Dvw5Text Dvw5OddsHeader(const Dvw5Screen& s, int item) {
  Dvw5Text t{Dvw5ItemCaption(Dvw5Grid::kOdds, item), vga::kWhite, vga::kNavy};
  t.centred = true;
  // An unset sort item counts as 1, matching how SortOddsList reads a 0.
  if (item == (s.OddsSortItem == 0 ? 1 : s.OddsSortItem)) {
    t.colour = 0;
    t.back = vga::kAqua;
  }
  return t;
}

// A negative back means none, so the grid cell keeps its default. The side lines are not carried
// over; whoever draws them has to take them from the Dvw5Text.
GridCell Dvw5GridCell(const Dvw5Text& t) {
  GridCell c;
  c.text = t.text;
  c.font = t.colour;
  if (t.back >= 0) c.back = static_cast<Color>(t.back);
  if (t.centred) c.align = GridAlign::kCenter;
  c.bold = t.bold;
  c.uiGothic = t.uiGothic;
  c.smaller = t.smaller;
  return c;
}

// A styled title takes precedence over the plain text one, and with neither set the title is an
// empty cell. Only text and colours of a styled title are kept.
std::optional<GridCell> Dvw5GridSource::TitleCell(int column) const {
  if (titleCell_) {
    GridCell c = Dvw5GridCell(titleCell_(column));
    c.align = GridAlign::kNone;  // a title's place is the header's own
    c.bold = c.uiGothic = c.smaller = false;
    return c;
  }
  GridCell c;
  if (title_) c.text = title_(column);
  return c;
}

GridCell Dvw5GridSource::Cell(int row, int column) const {
  // The callback takes the column first and the row second, the reverse of this method. Without a
  // callback the cell is empty.
  return cell_ ? Dvw5GridCell(cell_(column, row)) : GridCell{};
}

}  // namespace zelq

