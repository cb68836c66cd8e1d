// One race's row of a simulation run: the race's facts, its finishing
// places and payouts from the stored records, and the judgement of its
// tickets against the payout record.
#include <cmath>

#include "app/tvlm.h"
#include "bets/fo_data.h"
#include "foundation/blank_text.h"
#include "foundation/code_chars.h"
#include "foundation/cp932.h"
#include "foundation/jv_layouts_race.h"
#include "foundation/number_parse.h"
#include "foundation/race_keys.h"
#include "foundation/race_names.h"
#include "foundation/str_format.h"
#include "foundation/year_window.h"
#include "intake/odds/odds_measures.h"
#include "intake/odds/payout_rates.h"
#include "screens/simulation/simx_run.h"
#include "screens/simulation/simx_work.h"
#include "store/race_row_fields.h"

namespace zelq {
namespace {

namespace ra = jv::Ra;
namespace hr = jv::Hr;
constexpr size_t kRaceNameBytes = 12;
// The comparison in PlaceRunner is exact over the three-byte margin field, so the two trailing
// blanks belong to the value.
constexpr std::string_view kDeadHeat = "D  ";

// A payout kind of the payout record: where its combinations, payouts and
// popularities lie and how many it holds.
struct PayKind {
  // These point at repeated fields of the payout record; the same index i in all three belongs to
  // one payout.
  const jv::Field<jv::HrKind>* kumi;
  const jv::Field<jv::HrKind>* pay;
  const jv::Field<jv::HrKind>* ninki;
  int count;
  int slot;  // first slot in TSimxData::Pay
};

// TicketPayout indexes this table by the ticket's Kind, so its order is that numbering and can't
// be changed alone. FoType counts differently: wide is 1 there and 4 here.
const PayKind kPayKinds[8] = {
    {&hr::PayTansyoKumi, &hr::PayTansyoPay, &hr::PayTansyoNinki, 3, simx_pay::Win},
    {&hr::PayFukusyoKumi, &hr::PayFukusyoPay, &hr::PayFukusyoNinki, 5, simx_pay::Place},
    {&hr::PayWakurenKumi, &hr::PayWakurenPay, &hr::PayWakurenNinki, 3, simx_pay::Bracket},
    {&hr::PayUmarenKumi, &hr::PayUmarenPay, &hr::PayUmarenNinki, 3, simx_pay::Quinella},
    {&hr::PayWideKumi, &hr::PayWidePay, &hr::PayWideNinki, 7, simx_pay::Wide},
    {&hr::PayUmatanKumi, &hr::PayUmatanPay, &hr::PayUmatanNinki, 6, simx_pay::Exacta},
    {&hr::PaySanrenpukuKumi, &hr::PaySanrenpukuPay, &hr::PaySanrenpukuNinki, 3, simx_pay::Trio},
    {&hr::PaySanrentanKumi, &hr::PaySanrentanPay, &hr::PaySanrentanNinki, 6, simx_pay::Trifecta},
};

// The combination of a ticket as the payout record writes it.
int32_t TicketCombination(const TSimxTicket& t) {
  // Two digits are kept for a horse and one for a bracket: quinella 3-11 is 311, bracket 3-8 is 38
  // and trifecta 5-2-13 is 50213. Nothing is sorted here, so a ticket of an unordered kind matches
  // only if its horses stand in the order the record uses.
  switch (t.Kind) {
    case kFoWin:
    case kFoPlace:
      return t.Uma1;
    case kFoBracket:
      return 10 * t.Uma1 + t.Uma2;
    case kFoQuinella:
    case kFoWide:
    case kFoExacta:
      return 100 * t.Uma1 + t.Uma2;
    default:
      return 10000 * t.Uma1 + 100 * t.Uma2 + t.Uma3;
  }
}

// The finishing places of one runner by the rules of the row: place p, or
// the next free place up to 5 on a dead heat.
void PlaceRunner(TSimxData& row, int horse, int p, int ninki, std::string_view margin) {
  // A place of 0 or one beyond 5 has no slot in the row.
  if (p < 1 || p > 5) return;
  int place = p;
  while (place <= 5 && row.ChakuUmaban[static_cast<size_t>(place - 1)] != 0) ++place;
  if (place > 5) return;
  row.ChakuUmaban[static_cast<size_t>(place - 1)] = static_cast<uint8_t>(horse);
  row.ChakuNinki[static_cast<size_t>(place - 1)] = static_cast<uint8_t>(ninki);
  // Douchaku[0..2] belongs to slots 2..4. When two runners are both second, the later one moves to
  // slot 3, and its dead-heat margin sets Douchaku[1].
  if (place >= 2 && place <= 4 && margin == kDeadHeat)
    row.Douchaku[static_cast<size_t>(place - 2)] = true;
}

// Slot q (1..5), or q + 1 when q is filled and below 5.
void FileOdds(std::array<int32_t, 5>& slots, int q, int32_t odds) {
  if (q < 1 || q > 5) return;
  if (slots[static_cast<size_t>(q - 1)] != 0 && q < 5) ++q;
  slots[static_cast<size_t>(q - 1)] = odds;
}

}  // namespace

// Puts the long id together from the parts BuildRaceRow took apart: full year, month, day, place,
// meeting, day of meeting and race number. Meeting and day are held as one code character each and
// go back to digits here.
std::string TSimxData::RaceId() const {
  return StrFormat("%4.4d", FullYear(Year)) + Month + Day + Place + CodeCharToNumStr(KaiCode) +
         CodeCharToNumStr(NichiCode) + RaceNo;
}

// The short key keeps the two-digit year and the code characters as they are and has no month or
// day, so it can't stand in for RaceId.
std::string TSimxData::RaceKey() const { return Place + Year + KaiCode + NichiCode + RaceNo; }

int32_t TicketPayout(const TSimxTicket& t, std::string_view hrRec) {
  // An Uma1 of 0 marks an empty ticket, and the test of Kind keeps the table index within its
  // eight rows.
  if (t.Uma1 == 0 || t.Kind > 7) return 0;
  const jv::HrView h(hrRec);
  const PayKind& k = kPayKinds[t.Kind];
  const int32_t want = TicketCombination(t);
  for (int i = 0; i < k.count; ++i) {
    if (h.Int(*k.kumi, i) == want) return h.Int(*k.pay, i);
  }
  return 0;
}

// Numbers sex and age as GroupList in the report reads them: sex 2 at age 5 is 5 + 12 - 8 = 9.
// Ages above 8 count as 8, so the items run from 1 to 18, and 0 means that the pair has no item.
int SimxSexAgeItem(int sex, int age) {
  if (sex < 1 || sex > 3 || age < 3) return 0;
  return std::min(age, 8) + 6 * sex - 8;
}

int32_t SimxTicketOdds(const TSimxTicket& t, const TOddsData& o) {
  // A negative index means that the horses make no valid combination, and gives odds of 0.
  auto at = [](const auto& table, int i) -> int32_t {
    return i >= 0 ? table[static_cast<size_t>(i)] : 0;
  };
  const int a = t.Uma1, b = t.Uma2, c = t.Uma3;
  // Checked here because win and place use the horse number directly as an index. For the other
  // kinds the index functions get the numbers as they are.
  if (a < 1 || a >= kHorseSlots) return 0;
  switch (t.Kind) {
    case kFoWin:
      return o.TanOdds[static_cast<size_t>(a)];
    case kFoPlace:
      // Place and wide odds are a range, of which the low end is taken.
      return o.FukuOddsLow[static_cast<size_t>(a)];
    case kFoBracket:
      return at(o.WakurenOdds, WakuPairIndex(a, b));
    case kFoQuinella:
      return at(o.UmarenOdds, UmarenPairIndex(a, b));
    case kFoWide:
      return at(o.WideOddsLow, UmarenPairIndex(a, b));
    case kFoExacta:
      return at(o.UmatanOdds, UmatanPairIndex(a, b));
    case kFoTrio:
      return at(o.SanrenpukuOdds, SanrenpukuIndex(a, b, c));
    case kFoTrifecta:
      return at(o.SanrentanOdds, SanrentanIndex(a, b, c));
    default:
      return 0;
  }
}

// The combined odds of buying all tickets for equal returns, 1 / sum(1 / odds). Ticket odds are in
// tenths but the result is in hundredths: two tickets at 40 (4.0) give s = 0.25 + 0.25 and 100 /
// 0.5 = 200, that is 2.00. Tickets without odds are left out, and 0 means that none had any.
int32_t SimxGouseiOdds(const TSimxData& row, const TOddsData& odds) {
  double s = 0;
  for (const TSimxTicket& t : row.Tickets) {
    const int32_t o = SimxTicketOdds(t, odds);
    if (o > 0) s += 10.0 / o;
  }
  return s > 0 ? static_cast<int32_t>(std::lround(100.0 / s)) : 0;
}

// Turns a rate in tenths of a percent into whole percent: 725 becomes 72.51 and rounds to 73. A
// rate that rounds to 0 is replaced by 74. The result has the unit of SimxGouseiOdds, since 73
// percent is combined odds of 0.73.
int SimxAllCombinationRate(int takeoutRate) {
  const int percent = static_cast<int>(std::lround(takeoutRate / 10.0 + 0.01));
  return percent != 0 ? percent : 74;
}

// Fills the row in stages that build on each other: race facts, finishing places, payouts, win
// odds, then the tickets. False means that the race has no place in the run, and the row may then
// be only partly filled. The tickets are not judged here; that is left to JudgeRow.
bool SimxRun::BuildRaceRow(TSimxData& row, std::string_view raceId, std::string_view raRec,
                           std::string_view entries, std::string_view hrRec, bool generate) {
  row = TSimxData{};
  // odds_ is a member that outlives the call, so it is cleared to keep the odds of the race before
  // out of this one.
  odds_ = TOddsData{};
  row.Place = PartText(raceId, race_id::Place);
  row.Year = PartText(raceId, race_id::Year2);
  row.KaiCode = NumStrToCodeChar(PartOf(raceId, race_id::Kaiji));
  row.NichiCode = NumStrToCodeChar(PartOf(raceId, race_id::Nichiji));
  row.RaceNo = PartText(raceId, race_id::RaceNum);
  row.Month = PartText(raceId, race_id::Month);
  row.Day = PartText(raceId, race_id::Day);

  const jv::RaView r(raRec);
  const std::string_view kindText = r.Text(ra::SyubetuCD);
  // Clamped before the narrowing to one byte, and because this count later limits the horse
  // numbers used as indexes.
  row.Tosu = static_cast<uint8_t>(std::clamp(r.Int(ra::TorokuTosu), 0, 18));
  row.Shusso = static_cast<uint8_t>(std::clamp(r.Int(ra::SyussoTosu), 0, 18));
  row.Course = MakeCourseFlags(static_cast<uint8_t>(r.Int(ra::TrackCD)),
                               kindText.empty() ? ' ' : kindText[0]);
  row.Grade = r.Char(ra::GradeCD) == '\0' ? ' ' : r.Char(ra::GradeCD);
  row.RaceKind = static_cast<uint8_t>(r.Int(ra::SyubetuCD));
  row.SymbolWeight = EncodeRaceSymbolWeight(row.RaceKind, r.Text(ra::KigoCD),
                                            static_cast<uint8_t>(r.Int(ra::JyuryoCD)));
  row.RaceClass = EncodeClassCode(FieldToInt(raRec, race_row::kRaJyoken, 3), row.Grade);
  // For Arab races the class codes 12 to 15 all become 16.
  if ((row.Course & kCourseArab) != 0 && (row.RaceClass & 0xFC) == 12) row.RaceClass = 16;
  // The short name is made from the course, kind, symbol and class, so these have to be set first,
  // with the Arab change already made.
  row.RaceName = SjisCut(RaceShortName(r.Text(ra::Hondai), r.Text(ra::KigoCD), row.Course,
                                       Vlm().MainWindow.WindowFlag.IsOn(74), row.RaceKind,
                                       row.SymbolWeight, row.RaceClass),
                         kRaceNameBytes);
  row.StartTime = std::string(r.Text(ra::HassoTime));
  row.Baba = static_cast<uint8_t>((row.Course & 0x03) == kCourseDirt ? r.Int(ra::DirtBabaCD)
                                                                     : r.Int(ra::SibaBabaCD));
  row.Tenko = static_cast<uint8_t>(r.Int(ra::TenkoCD));
  row.Kyori = static_cast<int16_t>(r.Int(ra::Kyori));
  const std::string raceKey = RaceIdToRaceKey(raceId);
  for (int k = 0; k < 3; ++k)
    row.RaceMark[static_cast<size_t>(k)] = lookups_->RaceMark(raceKey, k + 1);

  // The smaller of the two counts keeps entryOf within the entries and h within the row. The
  // position of an entry is its horse number, so h = 1 is the first unit.
  const int n = std::min<int>(row.Tosu, SimxEntryCount(entries));
  auto entryOf = [&](int h) {
    return entries.substr(static_cast<size_t>(h - 1) * kSimxEntry.unit, kSimxEntry.unit);
  };
  for (int h = 1; h <= n; ++h) {
    const std::string_view e = entryOf(h);
    const int abnormal = FieldToInt(e, kSimxEntry.ijyo, 1);
    const int p = FieldToInt(e, kSimxEntry.kakutei, 2), q = FieldToInt(e, kSimxEntry.ninki, 2);
    // Codes 1 to 3 are runners withdrawn or excluded; higher codes, such as a runner pulled up in
    // the race, are not marked here.
    row.Torikeshi[static_cast<size_t>(h - 1)] = abnormal >= 1 && abnormal <= 3;
    // Place and abnormal code are packed into one byte as p + 30 * code. Places stay below 30, so
    // both can be read back: a plain second place is 2, and code 4 without a place is 120.
    if (q >= 1 && q <= 3)
      row.NinkiChaku[static_cast<size_t>(q - 1)] = static_cast<uint8_t>(p + 30 * abnormal);
    PlaceRunner(row, h, p, q, FieldView(e, kSimxEntry.chakusa, 3));
  }

  const jv::HrView pays(hrRec);
  // Both counters run on across the kinds, so popularities lie without gaps in record order: 5 + 3
  // + 3 + 7 = 18 for place to wide and 6 + 3 + 6 = 15 for exacta to trifecta. The latter need 16
  // bits, as 18 runners already make 306 exactas. Win popularities are not kept.
  int ninkiAt = 0, ninkiLAt = 0;
  for (int kind = 0; kind < 8; ++kind) {
    const PayKind& k = kPayKinds[kind];
    for (int i = 0; i < k.count; ++i) {
      row.Pay[static_cast<size_t>(k.slot + i)] = pays.Int(*k.pay, i);
      if (kind >= 1 && kind <= 4)
        row.PayNinki[static_cast<size_t>(ninkiAt++)] = static_cast<uint8_t>(pays.Int(*k.ninki, i));
      if (kind >= 5)
        row.PayNinkiL[static_cast<size_t>(ninkiLAt++)] =
            static_cast<uint16_t>(pays.Int(*k.ninki, i));
    }
  }
  // Indexed by FoType, with -1 for kinds that are not tested. For the other four a first payout of
  // 0 means that the race paid nothing of that kind, and it is dropped from the run.
  const int firstPayOfKind[8] = {
      -1, simx_pay::Wide, -1, -1, -1, simx_pay::Exacta, simx_pay::Trio, simx_pay::Trifecta};
  const int needed = Bet.FoType < 8 ? firstPayOfKind[Bet.FoType] : -1;
  if (needed >= 0 && row.Pay[static_cast<size_t>(needed)] == 0) return false;

  for (int h = 1; h <= n; ++h) {
    const std::string_view e = entryOf(h);
    const int32_t odds = FieldToInt(e, kSimxEntry.odds, 4);
    FileOdds(row.NinkiOdds, FieldToInt(e, kSimxEntry.ninki, 2), odds);
    FileOdds(row.ChakuOdds, FieldToInt(e, kSimxEntry.kakutei, 2), odds);
    odds_.TanOdds[static_cast<size_t>(h)] = odds;
  }
  // CalcTanShareSD works from odds_ alone, so the win odds, the runner count and the win rate have
  // to be in place before it is called.
  odds_.RunnerCount = row.Tosu;
  odds_.ReturnRates[kBetTan] =
      static_cast<int16_t>(TakeoutRate(kBetTan, raceId, row.Grade, row.RaceKind));
  row.TanShareSD = CalcTanShareSD(odds_);
  // The bounds are in whole units and the row's value in hundredths, with the upper bound left
  // out: 5 to 8 lets 500 to 799 through.
  if (Race.UseTSD && !(Race.TSDLow * 100 <= row.TanShareSD && row.TanShareSD < Race.TSDHigh * 100))
    return false;
  // Without ticket generation the row ends here, with facts, payouts and odds but no tickets.
  if (!generate) return true;
  if (!SimulateBets(row, entries, hrRec, raceId)) return false;
  // A style that buys all combinations may come without a ticket list, or with a first ticket that
  // is empty. Its combined odds then come from the payout rate instead of the tickets.
  if (IsAllCombinationStyle(Bet.FoStyle) && (row.Tickets.empty() || row.Tickets[0].Uma1 == 0)) {
    row.GouseiOdds =
        SimxAllCombinationRate(TakeoutRate(Bet.FoType, raceId, row.Grade, row.RaceKind));
  }
  return true;
}

// Needs a row that BuildRaceRow has filled with payouts and tickets. False means that the row has
// no tickets to judge.
bool SimxRun::JudgeRow(TSimxData& row, std::string_view hrRec) {
  if (row.TicketCount == 0) return false;
  // Cleared first so that judging the same row again does not add to the old sums.
  row.HitPay = 0;
  row.HitCount = 0;
  // With all combinations bought and no list to compare, the winner is surely among them, so the
  // payouts already in the row are used. A second payout above 0 comes from a dead heat and makes
  // two hits.
  if (IsAllCombinationStyle(Bet.FoStyle) && (row.Tickets.empty() || row.Tickets[0].Uma1 == 0)) {
    const int first = Bet.FoStyle == kSimxAllExacta ? simx_pay::Exacta
                      : Bet.FoStyle == kSimxAllTrio ? simx_pay::Trio
                                                    : simx_pay::Trifecta;
    const int32_t second = row.Pay[static_cast<size_t>(first + 1)];
    row.HitPay = row.Pay[static_cast<size_t>(first)] + second;
    row.HitCount = second > 0 ? 2 : 1;
    return true;
  }
  // Several tickets may hit in one race, as wide bets do, so payouts are added up and hits
  // counted.
  for (TSimxTicket& t : row.Tickets) {
    t.Pay = TicketPayout(t, hrRec);
    row.HitPay += t.Pay;
    if (t.Pay > 0) ++row.HitCount;
  }
  return true;
}

}  // namespace zelq
