// The simulation's race-list outputs.
#include "screens/simulation/simx_outputs.h"

#include <array>

#include "app/tvlm.h"
#include "foundation/csv_fields.h"
#include "foundation/date_texts.h"
#include "foundation/finish_codes.h"
#include "foundation/flag_string.h"
#include "foundation/item_strings.h"
#include "foundation/output_ids.h"
#include "foundation/racecourse.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_trim.h"
#include "foundation/year_window.h"
#include "screens/simulation/simx_settings.h"

namespace zelq {
namespace {

// Turns the rows of the simulation's race list into lines of text in an output file that is
// already open. Each of the four writers reads its flags from the settings, then walks the rows
// through SimxOutRows, which applies the hit-only filter. The user CSV builds its lines from item
// codes: ReadCsvItems gives the codes, and SimxCsvItemValue looks each one up as a payout, then as
// a popularity, then as a single field. The user CSV and the ticket CSV may fill in composite odds
// on the rows as they go, so both call ShowSummary after the last row.
const char8_t* const kSimxCsvNames[kSimxCsvItems] = {u8"レースID(新)",
                                                     u8"レースID(旧)",
                                                     u8"レース名",
                                                     u8"頭数",
                                                     u8"芝・ダ",
                                                     u8"距離",
                                                     u8"馬場状態",
                                                     u8"クラスコード",
                                                     u8"単勝配当1",
                                                     u8"単勝配当2(同着)",
                                                     u8"複勝配当1",
                                                     u8"複勝配当2",
                                                     u8"複勝配当3",
                                                     u8"複勝配当4(同着)",
                                                     u8"枠連配当1",
                                                     u8"枠連配当2(同着)",
                                                     u8"馬連配当1",
                                                     u8"馬連配当2(同着)",
                                                     u8"ワイド配当1",
                                                     u8"ワイド配当2",
                                                     u8"ワイド配当3",
                                                     u8"ワイド配当4(同着)",
                                                     u8"ワイド配当5(同着)",
                                                     u8"馬単配当1",
                                                     u8"馬単配当2(同着)",
                                                     u8"３連複配当1",
                                                     u8"３連複配当2(同着)",
                                                     u8"３連単配当1",
                                                     u8"３連単配当2(同着)",
                                                     u8"１着人気",
                                                     u8"２着人気",
                                                     u8"３着人気",
                                                     u8"４着人気",
                                                     u8"５着人気",
                                                     u8"A馬着順",
                                                     u8"B馬着順",
                                                     u8"天候",
                                                     u8"点数",
                                                     u8"回収率",
                                                     u8"1着オッズ",
                                                     u8"2着オッズ",
                                                     u8"3着オッズ",
                                                     u8"4着オッズ",
                                                     u8"5着オッズ",
                                                     u8"1着馬番",
                                                     u8"2着馬番",
                                                     u8"3着馬番",
                                                     u8"4着馬番",
                                                     u8"5着馬番",
                                                     u8"1人気着順",
                                                     u8"2人気着順",
                                                     u8"3人気着順",
                                                     u8"年",
                                                     u8"月",
                                                     u8"日",
                                                     u8"場所",
                                                     u8"レース番号",
                                                     u8"クラス名",
                                                     u8"トラックコード",
                                                     u8"枠連人気",
                                                     u8"枠連人気(同着)",
                                                     u8"馬連人気",
                                                     u8"馬連人気(同着)",
                                                     u8"馬単人気",
                                                     u8"馬単人気(同着)",
                                                     u8"３連複人気",
                                                     u8"３連複人気(同着)",
                                                     u8"３連単人気",
                                                     u8"３連単人気(同着)",
                                                     u8"A馬人気",
                                                     u8"B馬人気",
                                                     u8"A馬馬番",
                                                     u8"B馬馬番",
                                                     u8"A馬オッズ",
                                                     u8"B馬オッズ",
                                                     u8"的中配当計",
                                                     u8"買い目",
                                                     u8"単勝シェアの標準偏差",
                                                     u8"発走時刻",
                                                     u8"レース印1",
                                                     u8"レース印2",
                                                     u8"レース印3",
                                                     u8"日付S",
                                                     u8"合成オッズ",
                                                     u8"単勝配当3(同着)",
                                                     u8"複勝配当5(同着)",
                                                     u8"枠連配当3(同着)",
                                                     u8"馬連配当3(同着)",
                                                     u8"ワイド配当6(同着)",
                                                     u8"ワイド配当7(同着)",
                                                     u8"馬単配当3(同着)",
                                                     u8"馬単配当4(同着)",
                                                     u8"馬単配当5(同着)",
                                                     u8"馬単配当6(同着)",
                                                     u8"３連複配当3(同着)",
                                                     u8"３連単配当3(同着)",
                                                     u8"３連単配当4(同着)",
                                                     u8"３連単配当5(同着)",
                                                     u8"３連単配当6(同着)",
                                                     u8"枠連人気3(同着)",
                                                     u8"馬連人気3(同着)",
                                                     u8"馬単人気3(同着)",
                                                     u8"馬単人気4(同着)",
                                                     u8"馬単人気5(同着)",
                                                     u8"馬単人気6(同着)",
                                                     u8"３連複人気3(同着)",
                                                     u8"３連単人気3(同着)",
                                                     u8"３連単人気4(同着)",
                                                     u8"３連単人気5(同着)",
                                                     u8"３連単人気6(同着)"};

// A permutation of the codes 0..109 that keeps related items together in the dialog: the win
// payouts 8 and 9 are followed by 84, the third one. A new item needs a place here as well as a
// name, since a missing entry would be filled with 0 and list item 0 twice.
constexpr std::array<int, kSimxCsvItems> kSimxCsvOrder{
    0,  1,  82,  52, 53, 54, 55, 56, 2,  7,  57, 58,  4,   5,   6,   36,  3,  78, 79,
    80, 81, 77,  37, 38, 75, 83, 76, 29, 30, 31, 32,  33,  39,  40,  41,  42, 43, 44,
    45, 46, 47,  48, 49, 50, 51, 34, 35, 69, 70, 73,  74,  71,  72,  8,   9,  84, 10,
    11, 12, 13,  85, 14, 15, 86, 59, 60, 99, 16, 17,  87,  61,  62,  100, 18, 19, 20,
    21, 22, 88,  89, 23, 24, 90, 91, 92, 93, 63, 64,  101, 102, 103, 104, 25, 26, 94,
    65, 66, 105, 27, 28, 95, 96, 97, 98, 67, 68, 106, 107, 108, 109};

// The payout slot of items 8..28 and 84..98, -1 for the others.
int SimxOutPaySlot(int item) {
  // Pay keeps the dead-heat slots next to their kind, so neighbouring items can jump: item 9, the
  // second win payout, is slot 1, but item 10, the first place payout, is slot 3. Slot 2 belongs
  // to item 84. The two tables together use each of the slots 0..35 once.
  if (item >= 8 && item <= 28) {
    // Win 1-2, place 1-4, bracket 1-2, quinella 1-2, wide 1-5, exacta 1-2,
    // trio 1-2, trifecta 1-2.
    static constexpr std::array<int, 21> kSlots{0,  1,  3,  4,  5,  6,  8,  9,  11, 12, 14,
                                                15, 16, 17, 18, 21, 22, 27, 28, 30, 31};
    return kSlots[static_cast<size_t>(item - 8)];
  }
  // Item 89 has index 89 - 84 = 5 and so slot 20, the seventh wide payout.
  if (item >= 84 && item <= 98) {
    // The third and later slots of each kind (dead heats).
    static constexpr std::array<int, 15> kSlots{2,  7,  10, 13, 19, 20, 23, 24,
                                                25, 26, 29, 32, 33, 34, 35};
    return kSlots[static_cast<size_t>(item - 84)];
  }
  // Not 0, because slot 0 is the first win payout; SimxCsvItemValue accepts a slot from 0 up.
  return -1;
}

// The popularity of items 59..68 and 99..109: `large` picks PayNinkiL.
struct SimxOutNinki {
  // The index into PayNinki or PayNinkiL. The default -1 marks an item that is no popularity, as
  // index 0 is a real entry of PayNinkiL.
  int at = -1;
  bool large = false;
};

// The place entries 0..4 of PayNinki have no item, which is why the first table starts at 5. Item
// 63 gives {0, true}, the first exacta entry of PayNinkiL; item 99 gives {7, false}, the third
// bracket quinella.
SimxOutNinki SimxOutNinkiSlot(int item) {
  // PayNinki: 5 place, 3 bracket quinella (5..7), 3 quinella (8..10), 7
  // wide; PayNinkiL: 6 exacta (0..5), 3 trio (6..8), 6 trifecta (9..14).
  static constexpr std::array<SimxOutNinki, 10> kFirst{{{5, false},
                                                        {6, false},
                                                        {8, false},
                                                        {9, false},
                                                        {0, true},
                                                        {1, true},
                                                        {6, true},
                                                        {7, true},
                                                        {9, true},
                                                        {10, true}}};
  static constexpr std::array<SimxOutNinki, 11> kLater{{{7, false},
                                                        {10, false},
                                                        {2, true},
                                                        {3, true},
                                                        {4, true},
                                                        {5, true},
                                                        {8, true},
                                                        {11, true},
                                                        {12, true},
                                                        {13, true},
                                                        {14, true}}};
  if (item >= 59 && item <= 68) return kFirst[static_cast<size_t>(item - 59)];
  if (item >= 99 && item <= 109) return kLater[static_cast<size_t>(item - 99)];
  return {};
}

std::string SimxOutInt(int v) { return std::to_string(v); }

// The odds are integers in tenths: 35 prints as 3.5. The width is a minimum, so 1234 still prints
// in full as 123.4.
std::string SimxOutTenths(int32_t v) { return StrFormat("%3.1f", v / 10.0); }

std::string SimxOutReturnRate(const TSimxData& row) {
  // A row without tickets has no rate and leaves its column empty, which also avoids a division by
  // zero. A HitPay of 1000 over 3 tickets gives 333.33; the cast below keeps the fraction.
  if (row.TicketCount == 0) return {};
  return StrFormat("%4.2f", static_cast<double>(row.HitPay) / row.TicketCount);
}

std::string SimxOutRaceId(const TSimxData& row) { return RaceIdForCsv(row.RaceId()); }

std::string SimxOutYymmdd(const TSimxData& row) { return row.Year + row.Month + row.Day; }

// "05" becomes "5". A text that does not start with a number, a blank one included, becomes "0"
// and not an empty field.
std::string SimxOutNoZeros(const std::string& digits) {
  return SimxOutInt(std::atoi(digits.c_str()));
}

// Item 76: the tickets as the race list names them, without odds.
std::string SimxOutTickets(const SimxRun& run, const TSimxData& row) {
  // A first ticket with Uma1 = 0 counts as nothing stored, the same as an empty list. In an
  // all-combination style such a row gets the text of the style, provided it has a hit; otherwise
  // the loop below runs over whatever Tickets holds.
  const bool noStored = row.Tickets.empty() || row.Tickets[0].Uma1 == 0;
  if (IsAllCombinationStyle(run.Bet.FoStyle) && noStored && row.HitPay > 0)
    return SimxAllTicketsText(run.Bet.FoStyle);
  static const TOddsData kNoOdds{};
  std::string text;
  // Each ticket is followed by a blank, the last one too, and the whole list becomes one CSV
  // field.
  for (const TSimxTicket& t : row.Tickets)
    text += FormatSimxTicket(t, 0, kNoOdds, nullptr, nullptr) + " ";
  return QuoteCsvField(text);
}

// The rows an output writes, in display order.
template <typename Screen, typename Fn>
void SimxOutRows(Screen& s, bool hitOnly, Fn fn) {
  // The callback gets the display index, not a count of written rows: with the filter on, hits at
  // rows 0 and 7 arrive as 0 and 7. The progress bar thus follows the position in the list.
  for (int i = 0; i < s.RowCount(); ++i) {
    // With a const screen this binds to a const row, with a plain one to a row that can be
    // changed. The user CSV and the ticket CSV need the second kind, because computing odds writes
    // to the row.
    auto& row = s.RowAt(i);
    if (hitOnly && row.HitPay <= 0) continue;
    fn(row, i);
  }
}

// The status-bar progress of one output, ended on every way out.
class SimxOutputProgress {
 public:
  explicit SimxOutputProgress(int total) : div_(Vlm().BeginProgress(total)) {}
  ~SimxOutputProgress() { Vlm().EndProgress(); }
  // Not copyable, since the destructor of a second object would call EndProgress again.
  SimxOutputProgress(const SimxOutputProgress&) = delete;
  SimxOutputProgress& operator=(const SimxOutputProgress&) = delete;
  void Step(int i) {
    // With div_ = 10, row 20 moves the bar to 2 and row 21 leaves it where it is. The test for
    // div_ > 0 comes first because a modulo by zero is undefined.
    if (div_ > 0 && i % div_ == 0) Vlm().SetProgressPosition(i / div_);
  }

 private:
  int div_;
};

// Serves the fixed and the user CSV; the ticket CSV puts in its commas itself.
char SimxOutSeparator() { return SimxOutputFlag(simx_out::kCsvTabs) ? '\t' : ','; }

}  // namespace

// Parsed from the setting at each call, so a change made by SetSimxOutputFlag counts from the next
// output on. The writers ask once before their rows, not per row.
bool SimxOutputFlag(int position) { return FlagString(SimxSettings().WindowFlag).IsOn(position); }

// Loads the whole string, changes one position and stores it again. WindowFlag also carries the
// horse-mark sets that SimxRowsReportHeader reads, so it must not be built anew from the output
// flags.
void SetSimxOutputFlag(int position, bool on) {
  FlagString flags(SimxSettings().WindowFlag);
  flags.SetOn(position, on);
  SimxSettings().WindowFlag = flags.str();
}

std::string SimxCsvItemName(int item) {
  if (item < 0 || item >= kSimxCsvItems) return {};
  // The position in the table is the item code, so a name inserted in the middle would shift all
  // later names to wrong codes. The table is UTF-8 and is converted to Shift-JIS on each call.
  return detail::SjisFromU8(kSimxCsvNames[item]);
}

std::span<const int> SimxCsvItemOrder() { return kSimxCsvOrder; }

std::vector<int> ReadCsvItems() {
  const std::string& setting = SimxSettings().CsvOutFieldFlag;
  // The default replaces an empty setting only. If ItemsOn finds no item in a setting that has
  // text, the list is empty and WriteUserCsv writes nothing.
  return ItemsOn(setting.empty() ? std::string_view(kSimxCsvItemsDefault) : setting, 255);
}

std::string SimxCsvItemValue(SimxRun& run, TSimxData& row, int item) {
  // Payouts and popularities are settled by the slot tables, so their enum constants have no case
  // in the switch. Item 8 gives slot 0 and prints Pay[0]; item 29 gives -1 from both lookups and
  // goes on to its case.
  if (const int slot = SimxOutPaySlot(item); slot >= 0)
    return SimxOutInt(row.Pay[static_cast<size_t>(slot)]);
  if (const SimxOutNinki n = SimxOutNinkiSlot(item); n.at >= 0)
    return SimxOutInt(n.large ? row.PayNinkiL[static_cast<size_t>(n.at)]
                              : row.PayNinki[static_cast<size_t>(n.at)]);
  switch (item) {
    case kSimxCsvRaceIdNew:
      return SimxOutRaceId(row);
    case kSimxCsvRaceIdOld:
      return RaceIdForCsv(row.RaceKey());
    case kSimxCsvRaceName:
      return QuoteCsvField(row.RaceName);
    case kSimxCsvRunners:
      return SimxOutInt(row.Tosu);
    case kSimxCsvSurface:
      return std::string(SurfaceLetter(row.Course));
    case kSimxCsvDistance:
      return SimxOutInt(row.Kyori);
    case kSimxCsvGoing:
      return std::string(BabaLetter(row.Baba));
    case kSimxCsvClassCode:
      // Sets the two lowest bits, so classes that differ in these alone share a code: 16, 17, 18
      // and 19 are all written as 19. WriteFixedCsv does the same, and the two should stay alike.
      return SimxOutInt(row.RaceClass | 3);
    case kSimxCsvNinki1st:
    case kSimxCsvNinki2nd:
    case kSimxCsvNinki3rd:
    case kSimxCsvNinki4th:
    case kSimxCsvNinki5th:
      // Subtracting the first code of the group relies on consecutive codes: item 31 reads
      // ChakuNinki[2]. The groups that start at 39, 44, 49 and 79 work the same way.
      return SimxOutInt(row.ChakuNinki[static_cast<size_t>(item - 29)]);
    case kSimxCsvHorseAChakujun:
      return SimxOutInt(row.AChaku);
    case kSimxCsvHorseBChakujun:
      return SimxOutInt(row.BChaku);
    case kSimxCsvWeather:
      return std::string(WeatherName(row.Tenko));
    case kSimxCsvTickets:
      return SimxOutInt(row.TicketCount);
    case kSimxCsvReturnRate:
      return SimxOutReturnRate(row);
    case kSimxCsvOdds1st:
    case kSimxCsvOdds2nd:
    case kSimxCsvOdds3rd:
    case kSimxCsvOdds4th:
    case kSimxCsvOdds5th:
      return SimxOutTenths(row.ChakuOdds[static_cast<size_t>(item - 39)]);
    case kSimxCsvUmaban1st:
    case kSimxCsvUmaban2nd:
    case kSimxCsvUmaban3rd:
    case kSimxCsvUmaban4th:
    case kSimxCsvUmaban5th:
      return SimxOutInt(row.ChakuUmaban[static_cast<size_t>(item - 44)]);
    case kSimxCsvFavourite1Chakujun:
    case kSimxCsvFavourite2Chakujun:
    case kSimxCsvFavourite3Chakujun:
      return SimxOutInt(row.NinkiChaku[static_cast<size_t>(item - 49)]);
    case kSimxCsvYear:
      return FullYearStr(row.Year);
    case kSimxCsvMonth:
      return SimxOutNoZeros(row.Month);
    case kSimxCsvDay:
      return SimxOutNoZeros(row.Day);
    case kSimxCsvPlace:
      return PlaceCodeName(row.Place);
    case kSimxCsvRaceNo:
      return SimxOutNoZeros(row.RaceNo);
    case kSimxCsvClassName:
      return ClassShortText(row.RaceClass, row.Course);
    case kSimxCsvTrackCode:
      return SimxOutInt(row.Course);
    case kSimxCsvHorseANinki:
      return SimxOutInt(row.ANinki);
    case kSimxCsvHorseBNinki:
      return SimxOutInt(row.BNinki);
    case kSimxCsvHorseAUmaban:
      return SimxOutInt(row.AUmaban);
    case kSimxCsvHorseBUmaban:
      return SimxOutInt(row.BUmaban);
    case kSimxCsvHorseAOdds:
      return SimxOutTenths(row.AOdds);
    case kSimxCsvHorseBOdds:
      return SimxOutTenths(row.BOdds);
    case kSimxCsvHitPayoutSum:
      return SimxOutInt(row.HitPay);
    case kSimxCsvTicketList:
      return SimxOutTickets(run, row);
    case kSimxCsvTanShareDeviation:
      // Held in hundredths, so 1234 prints as 12.34. A value below 1 leaves the field empty.
      return row.TanShareSD >= 1 ? StrFormat("%4.2f", row.TanShareSD / 100.0) : std::string();
    case kSimxCsvStartTime:
      // The length is tested because substr throws when its start lies beyond the end of the
      // string. "1540" becomes "15:40", and a time of blanks gives an empty field instead of a
      // bare colon.
      if (row.StartTime.size() < 4 || TrimView(row.StartTime).empty()) return {};
      return row.StartTime.substr(0, 2) + ":" + row.StartTime.substr(2, 2);
    case kSimxCsvRaceMark1:
    case kSimxCsvRaceMark2:
    case kSimxCsvRaceMark3: {
      const std::string& mark = row.RaceMark[static_cast<size_t>(item - 79)];
      // Skips the first two bytes and keeps up to four after them, counted in bytes of the code
      // page and not in characters. A mark of two bytes or less gives an empty text.
      return QuoteCsvField(mark.size() > 2 ? std::string_view(mark).substr(2, 4) : "");
    }
    case kSimxCsvDateS:
      return QuoteCsvField(DateToStyleText(SimxOutYymmdd(row)));
    case kSimxCsvCombinedOdds:
      // The returned text is dropped; the call is made for the composite odds it stores in the
      // row. Rows that already have a value skip this work. If there is still none afterwards the
      // field stays empty, while 345 prints as 3.45.
      if (row.GouseiOdds <= 0) run.RaceTicketText(row, 3, {}, {}, true);
      return row.GouseiOdds > 0 ? StrFormat("%4.2f", row.GouseiOdds / 100.0) : std::string();
    default:
      return {};
  }
}

void WriteFixedCsv(const SimxScreen& s, OutputTextFile& file) {
  const char sep = SimxOutSeparator();
  if (SimxOutputFlag(simx_out::kCsvTitle)) {
    std::string title =
        SJ(u8"レースID(新),レースID(旧),レース名,頭数,コース,距離,馬場状態,クラスコード,単勝配当1,"
           u8"単勝配当2,複勝配当1,複勝配当2,複勝配当3,複勝配当4,枠連配当1,枠連配当2,馬連配当1,"
           u8"馬連配当2,ワイド配当1,ワイド配当2,ワイド配当3,ワイド配当4,ワイド配当5,馬単配当1,"
           u8"馬単配当2,３連複配当1,３連複配当2,３連単配当1,３連単配当2,１着馬人気,２着馬人気,"
           u8"３着馬人気,４着馬人気,５着馬人気,A馬着順,B馬着順,,点数,回収率");
    // The literal is written with commas, which are then exchanged for the chosen separator. Going
    // byte by byte cannot damage a Japanese character, as the second byte of a Shift-JIS pair is
    // 0x40 or higher and the comma is 0x2C.
    for (char& c : title)
      if (c == ',') c = sep;
    file.WriteLine(title);
  }
  // Win 1-2, place 1-4, bracket 1-2, quinella 1-2, wide 1-5, exacta 1-2,
  // trio 1-2, trifecta 1-2.
  static constexpr std::array<int, 21> kPays{0,  1,  3,  4,  5,  6,  8,  9,  11, 12, 14,
                                             15, 16, 17, 18, 21, 22, 27, 28, 30, 31};
  SimxOutRows(s, SimxOutputFlag(simx_out::kCsvHitOnly), [&](const TSimxData& row, int) {
    // The fields follow the order of the title above, and the two must change together. The name
    // is padded to 14 bytes, not characters, and a longer one is not cut.
    std::string line = SimxOutRaceId(row) + sep + RaceIdForCsv(row.RaceKey()) + sep +
                       StrFormat("%-14s", row.RaceName.c_str()) + sep + SimxOutInt(row.Tosu) + sep +
                       std::string(SurfaceLetter(row.Course)) + sep + SimxOutInt(row.Kyori) + sep +
                       std::string(BabaLetter(row.Baba)) + sep + SimxOutInt(row.RaceClass | 3);
    // The 21 slots match the 21 payout names of the title. Slot 2, the third win payout of a dead
    // heat, and others like it have no column in this format.
    for (const int slot : kPays) line += sep + SimxOutInt(row.Pay[static_cast<size_t>(slot)]);
    // The title has five names for these, so ChakuNinki must have five entries. SimxOutInt makes
    // digits of the number; a uint8_t appended to the string directly would go in as a character.
    for (const uint8_t n : row.ChakuNinki) line += sep + SimxOutInt(n);
    // The two separators in a row leave an empty column before the ticket count, just as the title
    // has one there.
    line += sep + SimxOutInt(row.AChaku) + sep + SimxOutInt(row.BChaku) + sep + sep +
            SimxOutInt(row.TicketCount) + sep + SimxOutReturnRate(row);
    file.WriteLine(line);
  });
}

void WriteUserCsv(SimxScreen& s, OutputTextFile& file) {
  const std::vector<int> items = ReadCsvItems();
  // Returns ahead of the title and of ShowSummary, so without chosen items the file gets no line
  // and the summary is not touched.
  if (items.empty()) return;
  const char sep = SimxOutSeparator();
  // Builds the title and the rows alike, so that names and values stay in the same columns. The
  // separator goes before each item but the first: three items give two separators and none at the
  // end.
  const auto joined = [&](auto value) {
    std::string line;
    for (size_t i = 0; i < items.size(); ++i) {
      if (i > 0) line += sep;
      line += value(items[i]);
    }
    file.WriteLine(line);
  };
  if (SimxOutputFlag(simx_out::kCsvTitle)) joined([](int item) { return SimxCsvItemName(item); });
  {
    // The inner block ends the progress display before ShowSummary starts.
    SimxOutputProgress progress(s.RowCount());
    bool gousei = false;
    SimxOutRows(s, SimxOutputFlag(simx_out::kCsvHitOnly), [&](TSimxData& row, int i) {
      // After a failed write the remaining rows are passed over, which saves computing odds for
      // lines that cannot be stored. The failure reaches the user through the result of Close in
      // pmOutSumClick.
      if (file.failed()) return;
      progress.Step(i);
      joined([&](int item) {
        // Turns true once item 83 is asked for on a row. When it is not chosen, or the filter lets
        // no row through, GouseiComputed keeps its value.
        gousei = gousei || item == 83;
        return SimxCsvItemValue(s.run(), row, item);
      });
    });
    if (gousei) s.run().GouseiComputed = true;
  }
  s.ShowSummary();
}

void WriteRaceIdText(const SimxScreen& s, OutputTextFile& file) {
  SimxOutRows(s, SimxOutputFlag(simx_out::kIdHitOnly), [&](const TSimxData& row, int) {
    // The slots are those of SimxOutPaySlot: 0 win, 3..5 place, 8 bracket quinella, 11 quinella
    // and 14..16 wide. Further dead-heat payouts do not appear.
    const auto pay = [&](int slot) { return row.Pay[static_cast<size_t>(slot)]; };
    // Columns are aligned by blanks, whatever separator the CSVs use. The widths are minimums: 350
    // is padded to five places, while a number too long for its width pushes the rest of the line
    // to the right.
    file.WriteLine(row.RaceKey() + " " + std::string(SurfaceLetter(row.Course)) +
                   SimxOutInt(row.Kyori) + std::string(BabaLetter(row.Baba)) + " " +
                   StrFormat("%5d ", pay(0)) + StrFormat("%5d %5d %5d ", pay(3), pay(4), pay(5)) +
                   StrFormat("%5d %6d ", pay(8), pay(11)) +
                   StrFormat("%5d %5d %5d", pay(14), pay(15), pay(16)));
  });
}

void WriteTicketCsv(SimxScreen& s, OutputTextFile& file) {
  {
    SimxOutputProgress progress(s.RowCount());
    SimxOutRows(s, SimxOutputFlag(simx_out::kIdHitOnly), [&](TSimxData& row, int i) {
      if (file.failed()) return;
      progress.Step(i);
      // The prefix passed in is the race id followed by ",0,". The text needs a variable of its
      // own because the trimmed body is a view into it and would dangle on a temporary.
      const std::string text =
          s.run().RaceTicketText(row, 2, ",,,", SimxOutRaceId(row) + ",0,", true);
      // The lines end with CR LF; the last one's goes with the trim.
      const std::string_view body = TrimView(text);
      // A row whose text is blank after the trim adds no line, so the file gets no empty line for
      // it.
      if (!body.empty()) file.WriteLine(body);
    });
    // Set without a condition, unlike in WriteUserCsv, because here RaceTicketText is the source
    // of each line and not a choice of the user. It must come before ShowSummary, which takes the
    // composite odds into the summary.
    s.run().GouseiComputed = true;
  }
  s.ShowSummary();
}

}  // namespace zelq
