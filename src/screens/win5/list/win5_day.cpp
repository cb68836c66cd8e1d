/*
 * Turns a day's WF text into a finished row and derives payout figures from such rows. AddWin5Day
 * parses the record into a local row, takes the winners from its combinations, then has
 * FillLegFromRace add the stored race and runner data leg by leg. The main legs are chosen after
 * that because they compare prizes and class codes. Steps read fields set by earlier ones, so
 * their sequence matters.
 */
#include "screens/win5/list/win5_day.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "app/tvlm.h"
#include "foundation/class_code.h"
#include "foundation/course_flags.h"
#include "foundation/jv_layouts_other.h"
#include "foundation/jv_layouts_race.h"
#include "foundation/number_parse.h"
#include "foundation/race_keys.h"
#include "foundation/race_names.h"
#include "foundation/record_fields.h"
#include "foundation/str_format.h"
#include "foundation/text_trim.h"
#include "foundation/width_convert.h"
#include "foundation/win5_texts.h"
#include "intake/odds/odds_record.h"
#include "intake/odds/payout_rates.h"
#include "store/race_row_fields.h"
#include "store/race_slots.h"

namespace zelq {
namespace {

namespace wf = jv::Wf;
namespace ra = jv::Ra;
using race_row::kIdxRunner;

// A day's record holds the fields up to the refund flag.
constexpr size_t kWin5MinChars = 134;
constexpr int kWin5Combos = wf::PayKumiban.count;
// Leg i's race within the day: racecourse, meeting, day and race number.
constexpr auto kLegRace = wf::WFJyoCD.Part(0, 8);
constexpr int kIdxRaceNum = race_slots::IdxOffsetOf(jv::Se::RaceNum);
constexpr int kIdxUmaban = race_slots::IdxOffsetOf(jv::Se::Umaban);
constexpr int kRaceStoredChars = 706;

int64_t Num64(std::string_view r, const jv::Field<jv::WfKind>& f, int i = 0) {
  return StrToInt64Z(jv::WfView(r).Text(f, i));
}
// Horse number of leg `leg` in combination `combo`.
int ComboHorse(std::string_view r, int combo, int leg) {
  // A combination packs five two-digit horse numbers, so leg 3 starts at character 6.
  return static_cast<int>(Num64(r, wf::PayKumiban.Part(2 * leg, 2), combo));
}

int IdxInt(std::string_view e, int offset, int length) {
  return StrToIntZ(race_row::Field(e, offset, length));
}

// One runner index entry's winner fields into slot `w` of the row.
void TakeWinner(TDLW5Data& row, int w, std::string_view e) {
  row.Winner[w] = static_cast<uint8_t>(IdxInt(e, kIdxUmaban, 2));
  row.WinNinki[w] = static_cast<uint8_t>(IdxInt(e, kIdxRunner.ninki, 2));
  row.WinOdds[w] = IdxInt(e, kIdxRunner.odds, 4);
  row.WinUmaKey[w] = std::string(race_row::Field(e, kIdxRunner.umaKey, 8));
  row.WinKisi[w] = IdxInt(e, kIdxRunner.kisiCode, 5);
  row.WinChok[w] = IdxInt(e, kIdxRunner.chokCode, 5);
}
bool CountsAsRunner(std::string_view e) {
  const int race = IdxInt(e, kIdxRaceNum, 2);
  return race >= 1 && race <= 12;
}
void TakeFavourite(TDLW5Data& row, int leg, std::string_view e) {
  if (IdxInt(e, kIdxRunner.ninki, 2) != 1) return;
  row.FavOdds[leg] = IdxInt(e, kIdxRunner.odds, 4);
  row.FavOrder[leg] = static_cast<uint8_t>(IdxInt(e, kIdxRunner.kakutei, 2));
}

// The race fields of a leg from a race record (a stored result or the race
// card's line of the race, both in the race record's layout).
void FillRaceFields(TDLW5Data& row, int a, std::string_view rec) {
  const jv::RaView r(rec);
  const std::string_view kind = r.Text(ra::DataKubun);
  row.DataKubun[a] = kind.empty() ? ' ' : kind[0];
  row.StartTime[a] = std::string(r.Text(ra::HassoTime));
  row.Touroku[a] = static_cast<uint8_t>(r.Int(ra::TorokuTosu));
  row.Tousu[a] = static_cast<uint8_t>(r.Int(ra::SyussoTosu));
  // Until a starter count is recorded the registered count stands in, so the product of the legs
  // is not zero.
  if (row.Tousu[a] == 0) row.Tousu[a] = row.Touroku[a];
  row.TrackCode[a] = static_cast<uint8_t>(r.Int(ra::TrackCD));
  const std::string_view raceKind = r.Text(ra::SyubetuCD);
  row.CourseFlags[a] = MakeCourseFlags(row.TrackCode[a], raceKind.empty() ? ' ' : raceKind[0]);
  row.Kyori[a] = static_cast<int16_t>(r.Int(ra::Kyori));
  row.CourseKubun[a] = std::string(TrimView(r.Text(ra::CourseKubunCD)));
  // Only dirt without the jump bit reads the dirt going; turf and jump races both take the other
  // field.
  row.Baba[a] = static_cast<uint8_t>((row.CourseFlags[a] & 3) == 1 ? r.Int(ra::DirtBabaCD)
                                                                   : r.Int(ra::SibaBabaCD));
  row.Tenki[a] = static_cast<uint8_t>(r.Int(ra::TenkoCD));
  const std::string_view grade = r.Text(ra::GradeCD);
  row.GradeCode[a] = grade.empty() ? ' ' : grade[0];
  row.ClassCode[a] = EncodeClassCode(r.Int(ra::JyokenCD, 4), row.GradeCode[a]);
  row.JuryoType[a] = static_cast<uint8_t>(r.Int(ra::JyuryoCD));
  const auto kindCode = static_cast<uint8_t>(r.Int(ra::SyubetuCD));
  const std::string_view symbol = r.Text(ra::KigoCD);
  row.RaceName[a] = FitBytes(
      zelq::RaceShortName(
          r.Text(ra::Hondai), symbol, row.CourseFlags[a], Vlm().MainWindow.WindowFlag.IsOn(74),
          kindCode, EncodeRaceSymbolWeight(kindCode, symbol, row.JuryoType[a]), row.ClassCode[a]),
      12);
  // The first six of the eight digits: units of 10,000 yen.
  const int before = StrToIntZ(r.Text(ra::HonsyokinBefore, 0).substr(0, 6));
  // HonsyokinBefore wins when it is not zero. Digits "03000000" are cut to "030000" and give
  // 30000.
  row.Honsho[a] = before != 0 ? before : StrToIntZ(r.Text(ra::Honsyokin, 0).substr(0, 6));
}

}  // namespace

std::string TDLW5Data::LegRaceKey(int leg) const { return RaceIdToRaceKey(LegRaceId(leg)); }

bool TDLW5Data::AnyDeadHeat() const {
  return std::any_of(DeadHeat.begin(), DeadHeat.end(), [](uint8_t d) { return d != 0; });
}

// Winners already in the row lead straight to their runner entries (200 + horse number). The scan
// of all entries runs only when a winner or the favourite is still missing. Without a usable RA
// record only the race fields can come, from the card, and with skipUnconfirmed the leg keeps its
// defaults.
void FillLegFromRace(TDLW5Data& row, int a, bool skipUnconfirmed) {
  TVLM& v = Vlm();
  const std::string key = RaceIdToRaceKey(row.LegRaceId(a));
  const std::string rec = v.GetJraRaceData(key, 0);
  if (rec.substr(0, 2) != "RA" || rec.size() <= kRaceStoredChars) {
    if (skipUnconfirmed) return;
    const std::string card = v.ReadDenRaceRecord(row.LegRaceId(a));
    if (card.size() > kRaceStoredChars) FillRaceFields(row, a, card);
    return;
  }
  FillRaceFields(row, a, rec);
  for (int w = 2 * a; w <= 2 * a + 1; ++w) {
    if (row.Winner[w] == 0) continue;
    const std::string e = v.GetJraRaceData(key, 200 + row.Winner[w]);
    if (!CountsAsRunner(e)) continue;
    TakeWinner(row, w, e);
    TakeFavourite(row, a, e);
  }
  // The flag can be set while slot two is still 0: AddWin5Day stores a second horse only from
  // combination 1.
  const bool secondMissing = row.DeadHeat[a] != 0 && row.Winner[2 * a + 1] == 0;
  if (row.Winner[2 * a] != 0 && row.FavOdds[a] != 0 && !secondMissing) return;
  if (row.Touroku[a] == 0) return;
  const std::string all = v.GetJraRaceData(key, 300 + row.Touroku[a]);
  for (size_t at = 0; at + race_slots::kIdxUnit <= all.size(); at += race_slots::kIdxUnit) {
    const std::string_view e = std::string_view(all).substr(at, race_slots::kIdxUnit);
    if (!CountsAsRunner(e)) continue;
    if (IdxInt(e, kIdxRunner.kakutei, 2) == 1) {
      const int h = IdxInt(e, kIdxUmaban, 2);
      // Comparing with h keeps a horse already in slot one from being copied into slot two. A
      // third first-placed horse finds both slots taken and is dropped.
      if (row.Winner[2 * a] == 0 || row.Winner[2 * a] == h) {
        TakeWinner(row, 2 * a, e);
      } else if (row.Winner[2 * a + 1] == 0 || row.Winner[2 * a + 1] == h) {
        TakeWinner(row, 2 * a + 1, e);
      }
    }
    TakeFavourite(row, a, e);
  }
}

uint8_t MainLegOf(const TDLW5Data& row) {
  // The stored rule compared every leg with the fifth leg's prize without
  // carrying the larger one on, which gave the earliest leg richer than the
  // fifth, not the richest.
  uint8_t best = 4;
  // The strict comparison keeps the later leg on a tie: prizes 2000, 5000, 1000, 5000, 3000 move
  // best from 4 to 3, and leg 1 does not replace it.
  for (int l = 3; l >= 0; --l) {
    if (row.Honsho[l] > row.Honsho[best]) best = static_cast<uint8_t>(l);
  }
  return best;
}

bool AddWin5Day(std::string_view text, bool skipUnconfirmed, std::vector<TDLW5Data>& rows) {
  if (text.size() <= kWin5MinChars || text.substr(0, 2) != "WF") return false;
  const char kind = jv::DataKubunOf(text);
  if (kind == '0' || kind == '9' || !Win5HorseNumbersValid(text)) return false;
  const jv::WfView w(text);
  TDLW5Data row;
  row.Date = std::string(w.Span(wf::Year, wf::MonthDay));
  row.CarryOverIn = Num64(text, wf::COShoki);
  row.CarryOverOut = Num64(text, wf::COZanDaka);
  row.TotalVotes = static_cast<int32_t>(Num64(text, wf::HatubaiHyo));
  row.Refund = w.Text(wf::HenkanFlag) == "1" ? 1 : 0;
  row.Win5Rate = TakeoutRate(kBetWin5, row.Date, ' ', 0);
  // The refund estimate below divides by this rate, so a zero is replaced by 738, that is 73.8
  // percent.
  if (row.Win5Rate == 0) row.Win5Rate = 738;
  for (int i = 0; i < 5; ++i) {
    row.LegRace[i] = std::string(w.Text(kLegRace, i));
    if (!IsRaceId(row.LegRaceId(i))) return false;
    row.TanRate[i] = static_cast<int16_t>(TakeoutRate(kBetTan, row.LegRaceId(i), ' ', 0));
    if (row.TanRate[i] == 0) row.TanRate[i] = 788;
    const std::string_view valid = w.Text(wf::YukoHyo, i);
    row.ValidVotes[i] = TrimView(valid).empty() ? -1 : static_cast<int32_t>(StrToInt64Z(valid));
  }
  // Most votes alive first, equal counts in leg order, a blank one last.
  std::array<std::string, 5> keys;
  // Adding 1 turns a blank's -1 into 0, as a minus sign would upset the text order. Legs 0 and 2
  // with 500 votes give "000000005019" and "000000005017"; read from the back, leg 0 comes first.
  for (int i = 0; i < 5; ++i) keys[i] = StrFormat("%11.11d%1d", row.ValidVotes[i] + 1, 9 - i);
  std::sort(keys.begin(), keys.end());
  for (int n = 0; n < 5; ++n)
    row.VoteOrder[n] = static_cast<uint8_t>(9 - (keys[4 - n].back() - '0'));

  for (int i = 0; i < 5; ++i) row.Winner[2 * i] = static_cast<uint8_t>(ComboHorse(text, 0, i));
  // Wide enough for the digits of a damaged record too.
  long double paidTenths = 0;
  int combos = 0;
  // The list ends at the first combination whose leg 0 number is 0. Payout and HitVotes have four
  // entries, so later combinations add only to paidTenths and the count.
  while (combos < kWin5Combos && ComboHorse(text, combos, 0) != 0) {
    const auto pay = static_cast<int32_t>(Num64(text, wf::PayJyushosikiPay, combos));
    const auto hits = static_cast<int32_t>(Num64(text, wf::PayTekichuHyo, combos));
    if (combos < 4) {
      row.Payout[combos] = pay;
      row.HitVotes[combos] = hits;
      row.HitVotesSum += hits;
    }
    // Takes 5 yen, half a ten-yen step, off the payout and keeps tenths: 100 votes at 1230 yen
    // give 12250.
    paidTenths += static_cast<long double>(static_cast<int64_t>(hits) * (int64_t{pay} - 5) / 10);
    ++combos;
  }
  row.ComboCount = static_cast<uint16_t>(combos);
  if (combos > 1) {
    row.ComboText =
        std::string(text.substr(wf::PayKumiban.Offset(), static_cast<size_t>(29 * combos)));
  }
  if (row.Refund != 0) {
    // Works back from the money paid to the votes sold. With no carry-over, 738,000,000 yen at
    // rate 738 means sales of 1,000,000,000 yen, or 10,000,000 votes; a total of 10,050,000 then
    // leaves 50,000 refunded.
    const long double paid = 10 * paidTenths - row.CarryOverIn + row.CarryOverOut;
    const long double sold = std::trunc(std::nearbyint(paid / row.Win5Rate * 1000) / 100);
    // Votes a count cannot hold (a damaged record) are no refund.
    const long double refunded = row.TotalVotes - sold;
    row.RefundVotes = refunded >= 0 && refunded <= INT32_MAX ? static_cast<int32_t>(refunded) : 0;
  }
  if (row.RefundVotes < 1000) row.RefundVotes = 0;
  // A single combination without a payout still counts as settled when money is carried out,
  // because that is a day nobody hit.
  if (skipUnconfirmed && (row.Winner[0] == 0 || row.TotalVotes == 0 ||
                          (row.ComboCount == 1 && row.Payout[0] == 0 && row.CarryOverOut == 0))) {
    return false;
  }
  // Looks for the first combination that differs from combination 0 in this leg. With 3-5-1-2-7
  // and 3-8-1-2-7 only leg 1 is flagged, and Winner[3] becomes 8.
  for (int k = 0; k < 5; ++k) {
    for (int j = 1; j < row.ComboCount; ++j) {
      const int h = ComboHorse(text, j, k);
      if (h == row.Winner[2 * k]) continue;
      row.DeadHeat[k] = 1;
      if (j == 1) row.Winner[2 * k + 1] = static_cast<uint8_t>(h);
      break;
    }
  }
  // Must follow the winner and dead-heat steps, whose results steer the lookup, and precede
  // MainLegOf, which needs the prizes.
  for (int a = 0; a < 5; ++a) FillLegFromRace(row, a, skipUnconfirmed);
  row.MainLeg = MainLegOf(row);
  row.MainLeg2 = 99;
  for (int l = 0; l < 5; ++l) {
    if (l == row.MainLeg || row.Honsho[l] <= 0) continue;
    // The mask ignores the two lowest class bits, so 0x41 matches 0x43. The loop does not stop at
    // a match, so the latest qualifying leg stays.
    if (row.ClassCode[l] > 144 ||
        (row.ClassCode[l] & 0xFC) == (row.ClassCode[row.MainLeg] & 0xFC)) {
      row.MainLeg2 = static_cast<uint8_t>(l);
    }
  }
  for (int m = 0; m < 5; ++m) {
    if (row.TotalVotes == 0 || row.Winner[2 * m] == 0 || row.ValidVotes[m] < 0) continue;
    // Support is the share of votes that survived this leg among those alive before it. Of
    // 1,000,000 votes, 250,000 after the first settled leg give 0.25, and 50,000 after the next
    // give 0.2.
    const int k = static_cast<int>(std::find(row.VoteOrder.begin(), row.VoteOrder.end(), m) -
                                   row.VoteOrder.begin());
    if (k == 0) {
      row.EstSupport[m] = static_cast<double>(row.ValidVotes[m]) / row.TotalVotes;
    } else if (const int p = row.VoteOrder[k - 1]; row.ValidVotes[p] > 0) {
      row.EstSupport[m] = static_cast<double>(row.ValidVotes[m]) / row.ValidVotes[p];
    }
  }
  rows.push_back(std::move(row));
  return true;
}

int32_t PayoutWithoutCarryOver(const TDLW5Data& row, int c, bool withoutCarryOver) {
  if (c < 0 || c > 1) return 0;
  const int32_t p = row.Payout[c];
  // Besides the cases with nothing to remove, this catches zero hit votes, which both calculations
  // below divide by.
  if (row.CarryOverIn <= 0 || !withoutCarryOver || row.HitVotes[c] == 0 ||
      row.CarryOverOut >= row.CarryOverIn) {
    return p;
  }
  if (row.Refund != 0) {
    // Takes off each hit's share cut to ten yen: 1,000,000 yen over 300 votes is 3333, so 3330.
    return p - static_cast<int32_t>(10 * (row.CarryOverIn / row.HitVotes[c] / 10));
  }
  long double n = static_cast<long double>(row.TotalVotes) - row.RefundVotes;
  if (row.ComboCount > 1) {
    // Losing votes are split evenly between the combinations. With 1,000,000 votes, 300 hits in
    // all and two combinations, one with 100 hits gets 499,850 + 100.
    n = std::trunc((n - row.HitVotesSum) / row.ComboCount) + row.HitVotes[c];
  }
  // y counts tens of yen: 1,000,000 votes at rate 738 with 10 hits give 738,000, and v becomes
  // 7,380,010.
  const long double y = std::trunc(n / 100 * row.Win5Rate / row.HitVotes[c]);
  // The provisional payout keeps the ten yen above the truncated amount, as
  // the published examples do: a whole y gives 10 x (y + 1).
  long double v = 10 * std::trunc((y / 10 + 0.1L) * 10 + 0.1L);
  // Text comparison works because Date is "yyyymmdd". The cap also keeps the result within int32_t
  // for the cast.
  const long double cap = row.Date < "20140607" ? 200000000.0L : 600000000.0L;
  v = std::min(v, cap);
  return static_cast<int32_t>(v);
}

int64_t Win5Combinations(const TDLW5Data& row) {
  // 64 bits are needed, as five byte-sized counts can multiply past 32 bits; a leg with 0 runners
  // makes the result 0.
  int64_t n = 1;
  for (uint8_t t : row.Tousu) n *= t;
  return n;
}

}  // namespace zelq
