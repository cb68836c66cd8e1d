/*
 * Turns the odds, runners and results of one race into comma-separated lines, and reads the odds
 * back from such text. The first field of a line is a two-digit kind; nearly all kinds then carry
 * the place and race number, by which the reader picks out its race after a "00" line has named
 * the right day. Odds are integers in tenths throughout, and writer and reader find their slots
 * through the same index functions. OddsFlags decides which groups are written, and on reading
 * which are already held and so left alone.
 */
#include "intake/odds/mjh_odds.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "foundation/code_chars.h"
#include "foundation/combination_index.h"
#include "foundation/number_parse.h"
#include "foundation/number_texts.h"
#include "foundation/race_keys.h"
#include "foundation/racecourse.h"
#include "foundation/run_times.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_trim.h"
#include "foundation/width_convert.h"
#include "intake/odds/odds_texts.h"
#include "intake/odds/sale_rules.h"

namespace zelq {

namespace {

// One odds form of the file.
struct Form {
  // What stands in place of the odds of a scratched horse.
  const char8_t* scratched;
  // In tenths like the odds; from here on limitText is written, because the whole number would no
  // longer fit the width.
  int64_t limit;
  const char* limitText;
  // Below this, also in tenths, one decimal still fits: with width 3 the last such value is 99,
  // written "9.9".
  int64_t small;
  int width;
};
constexpr Form kW5{u8" ﾄﾘｹｼ", 1000000, "99999", 10000, 5};
constexpr Form kP3{u8"ﾄﾘｹｼ", 10000, "999", 100, 3};
constexpr Form kP3w{u8"ﾄﾘｹ", 10000, "999", 100, 3};
constexpr Form kQ4{u8"ﾄﾘｹｼ", 100000, "9999", 1000, 4};
constexpr Form kO7{u8"   ﾄﾘｹｼ", 100000000, "9999999", 1000000, 7};

// With kP3, 35 gives "3.5", 1234 gives "123" (the tenth is dropped, not rounded) and 10000 or more
// gives "999".
std::string OddsText(const Form& f, int64_t odds, bool scratched) {
  if (scratched) return detail::SjisFromU8(f.scratched);  // rare: converted on use
  if (odds >= f.limit) return f.limitText;
  if (odds < f.small) return StrFormat("%*.1f", f.width, static_cast<double>(odds) / 10.0);
  return StrFormat("%*lld", f.width, static_cast<long long>(odds / 10));
}

// The time of a stamp: "ｻｲｼｭｳ" for final odds, the "hhmm" of a time.
std::string MjhTime(const std::string& stamp) {
  if (stamp.empty()) return {};
  if (stamp[0] == '4') return SJ(u8"ｻｲｼｭｳ");
  if (stamp[0] != '0') return {};
  std::string hhmm = stamp.substr(1, 4);
  // Only the first zero becomes a blank: "00935" gives " 935" and "00005" gives " 005".
  if (!hhmm.empty() && hhmm[0] == '0') hhmm[0] = ' ';
  return hhmm;
}

// The stamp of a time read back.
std::string StampOfMjhTime(std::string_view text) {
  // Trimming takes off both the blank of an hour below ten and the blank that ends the "16" line.
  const std::string_view t = TrimView(text);
  if (t == SJ(u8"ｻｲｼｭｳ")) return "4    ";
  if (t.empty() || t.size() > 4) return {};
  for (char c : t) {
    if (c < '0' || c > '9') return {};
  }
  // Restores the zeros that were blanked or trimmed: "935" becomes "00935", five characters like
  // the final stamp.
  return StrFormat("0%4.4d", StrToIntZ(t));
}

// The margin text of the file: trimmed, "." before the digit in front of a
// "/" at position 4 or later (1-based) that follows a digit not preceded by
// ".", then full-width kana.
std::string MjhMargin(std::string_view margin) {
  std::string m(TrimView(margin));
  const size_t slash = m.find('/');
  // slash >= 3 also keeps slash - 2 inside the text. "1.1/2" has its slash at index 3 and a "." at
  // index 1, so it stays as it is.
  if (slash != std::string::npos && slash >= 3 && m[slash - 2] != '.' && m[slash - 1] >= '0' &&
      m[slash - 1] <= '9') {
    m.insert(m.begin() + static_cast<std::ptrdiff_t>(slash - 1), '.');
  }
  return HankakuKanaToZenkaku(m);
}

// Entries are ordered by horse number from 1; a number without an entry gives an empty name.
std::string RunnerName(const OddsFileRace& race, int horse) {
  const size_t i = static_cast<size_t>(horse - 1);
  return horse >= 1 && i < race.entries.size() ? race.entries[i].name : std::string();
}

// Excluded is indexed by the horse number itself, so numbers outside 1 to kHorseSlots - 1 are
// answered before the array is touched.
bool Scratched(const TOddsData& odds, int h) {
  return h >= 1 && h < kHorseSlots && odds.Excluded[static_cast<size_t>(h)] != 0;
}

// The shown place of arrival place i (a dead heat shows the place before).
int ShownPlace(const TOddsData& odds, int i) {
  // With DeadHeat[2] set, arrival place 2 is shown as 1. Place 1 has none before it and is left
  // alone.
  return (i > 1 && odds.DeadHeat[static_cast<size_t>(i)]) ? i - 1 : i;
}

// Appends the first finishers ("30"), the payouts ("31" to "37") and the whole arrival order
// ("38"). A horse number of 0 or a pay of 0 marks an unused slot and gives no line. x is the place
// and race number shared with the caller's lines.
void AppendResult(const OddsFileRace& race, const TOddsData& odds, const std::string& x,
                  std::string& out) {
  const auto line = [&](const std::string& head, const std::string& body) {
    out += head + x + body + "\r\n";
  };
  // Runs to 6 because a dead heat for fifth puts arrival place 6 at shown place 5; without one,
  // place 6 is dropped by the test below.
  for (int i = 1; i <= 6; ++i) {
    const int horse = odds.Chakujun[static_cast<size_t>(i)];
    const int p = ShownPlace(odds, i);
    if (horse == 0 || p > 5) continue;
    std::string time;
    // The winner's line carries the running time, the others their margin, in the same column of
    // 12 bytes.
    if (i == 1) {
      if (odds.WinnerTime == 0) {
        // Six full-width blanks are 12 bytes in code page 932 and so keep the column's width.
        time = SJ(u8"　　　　　　") + "  ";
      } else {
        std::string t = TimeToText(odds.WinnerTime);
        if (t.size() > 1 && t[1] == '.') t[1] = ':';
        time = StrFormat("%12s  ", HankakuKanaToZenkaku(t).c_str());
      }
    } else {
      time = StrFormat("%12s  ", MjhMargin(odds.ResultText[static_cast<size_t>(i)]).c_str());
    }
    line("30", StrFormat("%1d.,%2d,%-18s", p, horse, RunnerName(race, horse).c_str()) +
                   SJ(u8"　　　,") + time);
  }
  for (int k = 0; k < 2; ++k) {
    if (odds.TanPays[k].pay > 0) {
      // The horse is taken from the arrival order, not from the payout: slot k belongs to arrival
      // place k + 1.
      line("31", StrFormat("%2d,%6d", odds.Chakujun[static_cast<size_t>(k + 1)], odds.TanPays[k].pay));
    }
  }
  for (int k = 0; k < 4; ++k) {
    if (odds.FukuPays[k].pay > 0) {
      line("32", StrFormat("%2d,%6d", odds.Chakujun[static_cast<size_t>(k + 1)], odds.FukuPays[k].pay));
    }
  }
  // Shared by the bets on two numbers; only the array, its count and the column widths differ.
  const auto pairs = [&](const char* head, const auto& pays, int count, const char* format) {
    for (int k = 0; k < count; ++k) {
      const OddsPayout& p = pays[static_cast<size_t>(k)];
      if (p.pay > 0) line(head, StrFormat(format, p.nums[0], p.nums[1], p.pay));
    }
  };
  pairs("33", odds.WakurenPays, 2, "%1d,%1d,%6d");
  pairs("34", odds.UmarenPays, 2, "%2d,%2d,%7d");
  pairs("35", odds.WidePays, 5, "%2d,%2d,%7d");
  pairs("36", odds.UmatanPays, 2, "%2d,%2d,%7d");
  for (int k = 0; k < 2; ++k) {
    const OddsPayout& p = odds.SanrenpukuPays[static_cast<size_t>(k)];
    if (p.pay > 0) line("37", StrFormat("%2d,%2d,%2d,%7d", p.nums[0], p.nums[1], p.nums[2], p.pay));
  }
  // Unlike "30", this goes through every result place, without a limit at fifth.
  for (int i = 1; i <= kResultPlaces; ++i) {
    const int horse = odds.Chakujun[static_cast<size_t>(i)];
    if (horse == 0) continue;
    line("38", StrFormat("%2d,%2d,%-18s", ShownPlace(odds, i), horse, RunnerName(race, horse).c_str()));
  }
}

}  // namespace

std::string ExtendedMjhFileName(std::string_view yymmdd) { return "RX" + std::string(yymmdd) + ".TXT"; }

// Gives the race's whole text in code page 932 with CR LF line ends, or an empty text when the
// race key is too short to hold its parts. Line kinds come in rising order, and an odds group
// whose flag is not set is left out altogether.
std::string ExtendedMjhOddsText(const OddsFileRace& race, const TOddsData& odds) {
  if (race.raceKey.size() < 8) return {};
  const std::string key = race.raceKey;
  const std::string place = PartText(key, race_key::Place);
  const int raceNum = StrToIntZ(PartOf(key, race_key::RaceNum));
  // Place "05" and race 9 give ",05, 9,", which follows the kind on every line but "00" and "01".
  // The reader compares these two fields.
  const std::string x = "," + place + "," + StrFormat("%2d,", raceNum);
  // Bounds the loops to what the odds arrays hold; the "05" line still states the unbounded number
  // of runners.
  const int r = std::min(race.runners, static_cast<int>(kMaxOddsHorses));
  std::string out;
  const auto line = [&](const std::string& head, const std::string& body) {
    out += head + x + body + "\r\n";
  };
  // Must come first: the reader ignores race lines until a "00" line has given their day.
  out += "00," + PartText(key, race_key::Year2) + race.mm + race.dd + "\r\n";
  // key[5] is a single base-36 character in the key and is written as a decimal number.
  out += "01," + place + "," + PlaceName(StrToIntZ(place)) + "," + PartText(key, race_key::Kaiji) +
         "," + std::to_string(Base36Digit(key[5])) + "\r\n";
  bool anyScratched = false;
  for (int h = 1; h <= r; ++h) anyScratched = anyScratched || Scratched(odds, h);
  line("05", SJ(u8"　　　　,") + StrFormat("%-6s,", std::string(SurfaceName(race.courseFlags)).c_str()) +
                 SJ(u8"　　　　,") + StrFormat("%4.4d,%2d,", race.distance, race.runners) +
                 (anyScratched ? "1" : " ") + ", ");
  line("06", FitBytes(RaceKindClassText(race.raceKind, race.classCode, true) + std::string(20, ' '), 40));

  const bool weights = (odds.OddsFlags & kOddsBodyWeight) != 0;
  // Each mark is two bytes in code page 932, so apprentice 2 takes bytes 4 and 5, the "△"; 0 gives
  // the full-width blank.
  static const std::string kMarks = SJ(u8"　☆△▲");
  for (int h = 1; h <= r; ++h) {
    const size_t i = static_cast<size_t>(h - 1);
    // A horse without an entry still gets its line, from a default runner, so there are always r
    // lines of kind "10".
    const OddsFileRunner e = i < race.entries.size() ? race.entries[i] : OddsFileRunner{};
    const size_t hs = static_cast<size_t>(h);
    std::string weight;
    const int w = odds.BodyWeight[hs];
    // Each branch must supply the same three columns with their commas (weight, change, scratched
    // flag), or the blinker column would shift. Being scratched goes before any weight on record.
    if (Scratched(odds, h)) {
      weight = SJ(u8"ﾄﾘｹｼ,   ,1,");
    } else if (weights && w >= 1 && w <= 998) {
      if (odds.WeightState[hs] == kWeightNoPrevious) {
        weight = StrFormat("%4d,", w) + SJ(u8" ﾊﾂ, ,");
      } else if (odds.WeightChange[hs] < 100) {
        // A change of 100 or more is not printed; the branch below keeps the weight and leaves the
        // change blank.
        weight = StrFormat("%4d,%3s, ,", w, IntToSignedStr(odds.WeightChange[hs]).c_str());
      } else {
        weight = StrFormat("%4d,   , ,", w);
      }
    } else {
      weight = "    ,   , ,";
    }
    const std::string mark = e.apprentice >= 0 && e.apprentice <= 3
                                 ? kMarks.substr(static_cast<size_t>(e.apprentice) * 2, 2)
                                 : std::string();
    // futan is in tenths: 550 is written as "55.0".
    line("10", std::string(1, e.frame) + StrFormat(",%2d,%-18s,", h, e.name.c_str()) + mark + "," +
                   StrFormat("%-8s,%4.1f,", e.jockey.c_str(), e.futan / 10.0) + "  ,  ," +
                   SJ(u8"　") + ",  ," + weight + (e.blinker ? " ,B" : " , "));
  }
  const auto& t = odds.Timings;
  line("15", MjhTime(t[0]) + "," + MjhTime(t[0]) + "," + MjhTime(t[1]) + " ");
  // The first time stands twice, so groups 1 to 4 are found in fields 5 to 8; the reader counts on
  // that.
  line("16", MjhTime(t[0]) + "," + MjhTime(t[0]) + "," + MjhTime(t[1]) + "," + MjhTime(t[2]) + "," +
                 MjhTime(t[3]) + "," + MjhTime(t[4]) + " ");

  const auto has = [&](uint8_t bit) { return (odds.OddsFlags & bit) != 0; };
  if (has(kOddsTanFukuWaku)) {
    for (int h = 1; h <= r; ++h) {
      const size_t hs = static_cast<size_t>(h);
      const bool s = Scratched(odds, h);
      line("20", StrFormat("%2d,", h) + OddsText(kW5, odds.TanOdds[hs], s) + "," +
                     OddsText(kP3, odds.FukuOddsLow[hs], s) + "," + OddsText(kP3, odds.FukuOddsHigh[hs], s));
    }
    if (IsWakurenSold(key, r)) {
      for (int i = 1; i <= 8; ++i) {
        // j starts at i because a pair may lie within one bracket; IsWakuPairValid then drops the
        // pairs that cannot occur with r runners.
        for (int j = i; j <= 8; ++j) {
          if (!IsWakuPairValid(i, j, r)) continue;
          // A bracket pair is not marked as scratched, since the scratched flags belong to single
          // horses.
          line("21", StrFormat("%1d,%1d,", i, j) +
                         OddsText(kW5, odds.WakurenOdds[static_cast<size_t>(WakuPairIndex(i, j))], false));
        }
      }
    }
  }
  const auto pairScratched = [&](int a, int b) { return Scratched(odds, a) || Scratched(odds, b); };
  if (has(kOddsUmaren) && IsUmarenSold(key, r)) {
    for (int a = 1; a <= r; ++a) {
      // Order does not matter for this bet, so each pair appears once with the lower number first:
      // 4 runners give 6 lines.
      for (int b = a + 1; b <= r; ++b) {
        line("22", StrFormat("%2d,%2d,", a, b) +
                       OddsText(kQ4, odds.UmarenOdds[static_cast<size_t>(UmarenPairIndex(a, b))],
                                pairScratched(a, b)));
      }
    }
  }
  if (has(kOddsWide) && IsWideSold(key, r)) {
    for (int a = 1; a <= r; ++a) {
      for (int b = a + 1; b <= r; ++b) {
        // Wide pairs are unordered too and share the index of the umaren table.
        const size_t k = static_cast<size_t>(UmarenPairIndex(a, b));
        const bool s = pairScratched(a, b);
        line("24", StrFormat("%2d,%2d,", a, b) + OddsText(kP3w, odds.WideOddsLow[k], s) + "," +
                       OddsText(kP3w, odds.WideOddsHigh[k], s));
      }
    }
  }
  if (has(kOddsUmatan)) {
    for (int a = 1; a <= r; ++a) {
      // Here 1-2 and 2-1 are different bets, so both loops run over all runners: 4 runners give 12
      // lines.
      for (int b = 1; b <= r; ++b) {
        if (a == b) continue;
        line("25", StrFormat("%2d,%2d,", a, b) +
                       OddsText(kO7, odds.UmatanOdds[static_cast<size_t>(UmatanPairIndex(a, b))],
                                pairScratched(a, b)));
      }
    }
  }
  if (has(kOddsSanrenpuku)) {
    for (int a = 1; a <= r; ++a) {
      for (int b = a + 1; b <= r; ++b) {
        // With a < b < c each set of three is written once: 5 runners give 10 lines.
        for (int c = b + 1; c <= r; ++c) {
          line("26", StrFormat("%2d,%2d,%2d,", a, b, c) +
                         OddsText(kO7, odds.SanrenpukuOdds[static_cast<size_t>(SanrenpukuIndex(a, b, c))],
                                  pairScratched(a, b) || Scratched(odds, c)));
        }
      }
    }
  }
  if (has(kOddsResult)) AppendResult(race, odds, x, out);
  return out;
}

namespace {

// The first three kana are enough, as the narrowest form is cut to them.
bool IsScratchedText(std::string_view f) { return TrimView(f).starts_with(SJ(u8"ﾄﾘｹ")); }

int32_t OddsOfText(std::string_view f) {
  if (IsScratchedText(f)) return 0;
  // Rounded, because a product such as 3.5 * 10 need not be exact in floating point. What the
  // writer shortened stays short: 1234 was written as "123" and comes back as 1230.
  return static_cast<int32_t>(std::llround(StrToFloatZ(TrimView(f)) * 10.0));
}

int Num(std::string_view f) { return StrToIntZ(TrimView(f)); }

// The views point into the given line, and empty fields are kept, so field numbers hold; n commas
// give n + 1 fields.
std::vector<std::string_view> SplitCommas(std::string_view line) {
  std::vector<std::string_view> f;
  for (size_t comma; (comma = line.find(',')) != std::string_view::npos;) {
    f.push_back(line.substr(0, comma));
    line.remove_prefix(comma + 1);
  }
  f.push_back(line);
  return f;
}

}  // namespace

// Fills odds from the lines of this race and returns the bits of the groups it took. Only groups
// that are in `want` and not yet flagged in odds are touched, so data from another source is not
// overwritten. 0 means that nothing was found or the race key is too short.
uint8_t ReadExtendedMjhOdds(std::string_view text, const OddsRaceRef& race, TOddsData& odds,
                            uint8_t want) {
  if (race.raceKey.size() < 8) return 0;
  const std::string_view place = PartOf(race.raceKey, race_key::Place);
  const int raceNum = StrToIntZ(PartOf(race.raceKey, race_key::RaceNum));
  const auto wanted = [&](int group) {
    const uint8_t bit = OddsGroupBit(group);
    return (want & bit) != 0 && (odds.OddsFlags & bit) == 0;
  };
  // Settled once before reading, as the flags in odds change only after the last line.
  const bool wantGroup[6] = {wanted(0), wanted(1), wanted(2), wanted(3), wanted(4), wanted(5)};
  uint8_t got = 0;
  std::array<std::string, kOddsGroups> stamps;
  bool sameDay = false;
  while (!text.empty()) {
    const size_t end = text.find_first_of("\r\n");
    const std::string_view line = text.substr(0, end);
    // Steps over one character only, so CR LF yields an extra empty line, which the field count
    // below throws out.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    const std::vector<std::string_view> f = SplitCommas(line);
    if (f.size() == 2 && f[0] == "00") {
      // The day of the lines that follow.
      sameDay = TrimView(f[1]) == PartText(race.raceId, race_id::Year2) + race.mmdd;
      continue;
    }
    if (!sameDay || f.size() < 5 || f[1] != place || Num(f[2]) != raceNum) continue;
    const std::string_view kind = f[0];
    // Read for every kind alike; on a "20" line f[4] is the win odds and b goes unused.
    const int a = Num(f[3]), b = Num(f[4]);
    if (kind == "16" && f.size() >= 9) {
      // Kept aside, because the "16" line says nothing about which groups will really be found.
      stamps[0] = StampOfMjhTime(f[3]);
      for (int g = 1; g <= 4; ++g) stamps[static_cast<size_t>(g)] = StampOfMjhTime(f[static_cast<size_t>(g + 4)]);
    } else if (kind == "20" && wantGroup[0] && f.size() >= 7 && a >= 1 && a <= kMaxOddsHorses) {
      const size_t h = static_cast<size_t>(a);
      odds.TanOdds[h] = OddsOfText(f[4]);
      odds.FukuOddsLow[h] = OddsOfText(f[5]);
      odds.FukuOddsHigh[h] = OddsOfText(f[6]);
      // The flag is only ever set here; a horse with normal odds keeps the mark it had.
      if (IsScratchedText(f[4])) odds.Excluded[h] = 1;
      got |= OddsGroupBit(0);
    } else if (kind == "21" && wantGroup[0] && f.size() >= 6 && WakuPairIndex(a, b) >= 0) {
      odds.WakurenOdds[static_cast<size_t>(WakuPairIndex(a, b))] = OddsOfText(f[5]);
      got |= OddsGroupBit(0);
    } else if (kind == "22" && wantGroup[1] && f.size() >= 6 && UmarenPairIndex(a, b) >= 0) {
      odds.UmarenOdds[static_cast<size_t>(UmarenPairIndex(a, b))] = OddsOfText(f[5]);
      got |= OddsGroupBit(1);
    } else if (kind == "24" && wantGroup[2] && f.size() >= 7 && UmarenPairIndex(a, b) >= 0) {
      const size_t k = static_cast<size_t>(UmarenPairIndex(a, b));
      odds.WideOddsLow[k] = OddsOfText(f[5]);
      odds.WideOddsHigh[k] = OddsOfText(f[6]);
      got |= OddsGroupBit(2);
    } else if (kind == "25" && wantGroup[3] && f.size() >= 6 && UmatanPairIndex(a, b) >= 0) {
      odds.UmatanOdds[static_cast<size_t>(UmatanPairIndex(a, b))] = OddsOfText(f[5]);
      got |= OddsGroupBit(3);
    } else if (kind == "26" && wantGroup[4] && f.size() >= 7 && SanrenpukuIndex(a, b, Num(f[5])) >= 0) {
      odds.SanrenpukuOdds[static_cast<size_t>(SanrenpukuIndex(a, b, Num(f[5])))] = OddsOfText(f[6]);
      got |= OddsGroupBit(4);
    }
  }
  // Flags, source and time are set together and only for groups that had at least one line.
  // Without a "16" line the time is left empty.
  for (int g = 0; g < kOddsGroups; ++g) {
    if (!(got & OddsGroupBit(g))) continue;
    odds.OddsFlags |= OddsGroupBit(g);
    odds.Sources[static_cast<size_t>(g)] = static_cast<uint8_t>(kSourceMjh);
    odds.Timings[static_cast<size_t>(g)] = stamps[static_cast<size_t>(g)];
  }
  return got;
}

}  // namespace zelq
