#include "intake/odds/pat_v50_odds.h"

#include <cmath>
#include <cstdlib>
#include <span>
#include <utility>

#include "foundation/blank_text.h"
#include "foundation/code_chars.h"
#include "foundation/combination_index.h"
#include "foundation/cp932.h"
#include "foundation/folder_path.h"
#include "foundation/number_parse.h"
#include "foundation/race_names.h"
#include "foundation/run_times.h"
#include "foundation/racecourse.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_trim.h"
#include "foundation/whole_file.h"
#include "foundation/width_convert.h"
#include "foundation/year_window.h"
#include "intake/odds/odds_texts.h"
#include "intake/odds/sale_rules.h"

namespace zelq {

namespace {

constexpr size_t kBodyStart = 142;
constexpr const char* kTrailer = "          1";

struct FileShape {
  const char* prefix;
  size_t length;
  uint8_t groups;  // odds groups the file carries
  std::initializer_list<size_t> trailers;
};
const FileShape& Shape(PatV50File f) {
  static const FileShape kShapes[] = {
      {"ZO", 861, kOddsTanFukuWaku, {826, 837, 848}},
      {"UO", 3993, kOddsUmaren | kOddsWide, {3969, 3980}},
      {"SO", 3827, kOddsUmatan, {3814}},
      {"YO", 12395, kOddsSanrenpuku, {12382}},
      {"UT", 270, kOddsBodyWeight, {}},
      {"KS", 849, kOddsResult, {}},
  };
  return kShapes[static_cast<int>(f)];
}

void Put(std::string& buf, size_t at, std::string_view text) {
  if (at >= buf.size()) return;
  buf.replace(at, std::min(text.size(), buf.size() - at), text.substr(0, buf.size() - at));
}

std::string Odds5(int64_t odds, bool scratched) {
  if (scratched) return SJ(u8" ﾄﾘｹｼ");
  return odds >= 10000 ? "999.9" : StrFormat("%5.1f", static_cast<double>(odds) / 10.0);
}
std::string Odds6(int64_t odds, bool scratched) {
  if (scratched) return SJ(u8"  ﾄﾘｹｼ");
  return odds >= 100000 ? "9999.9" : StrFormat("%6.1f", static_cast<double>(odds) / 10.0);
}

bool HorseExcluded(const TOddsData& odds, int h) {
  return h >= 1 && h < kHorseSlots && odds.Excluded[static_cast<size_t>(h)] != 0;
}

// The text cut or padded with blanks to n bytes, never splitting a character.
std::string Padded(std::string_view text, size_t n) {
  std::string s = FitBytes(text, n);
  s.resize(n, ' ');
  return s;
}

// The five-character time field of a group's stamp.
std::string TimeField(const std::string& stamp, const std::string& postTime) {
  if (!stamp.empty() && (stamp[0] == '0' || stamp[0] == '1')) return Padded(stamp, 5);
  if (!stamp.empty() && stamp[0] == '4' && postTime.size() >= 5) {
    std::string field(1, '1');
    field.append(postTime, 0, 2).append(postTime, 3, 2);
    return field;
  }
  return std::string(5, ' ');
}

std::string DateOf(const OddsFileRace& race) {
  return FullYearStr(std::string_view(race.raceKey).substr(2, 2)) + race.mm + race.dd;
}

void PutHeader(std::string& buf, PatV50File file, const OddsFileRace& race, const std::string& stamp) {
  const std::string date = DateOf(race);
  const std::string year = date.substr(0, 4);
  const std::string_view key = race.raceKey;
  const int raceNum = StrToIntZ(key.substr(6, 2));
  Put(buf, 0, date);
  Put(buf, 8, date + "01" + year + "011301");
  Put(buf, 28, Padded(PlaceName(StrToIntZ(key.substr(0, 2))), 4));
  Put(buf, 32, year);
  Put(buf, 36, StrFormat("%2.2d", CodeCharToInt(key[4])));
  Put(buf, 38, StrFormat("%2.2d", CodeCharToInt(key[5])));
  Put(buf, 40, StrFormat(file == PatV50File::kZO ? "%2.2d" : "%2d", raceNum));
  const std::string time = TimeField(stamp, race.postTime);
  Put(buf, 42, time.substr(0, 1));
  if (file == PatV50File::kZO) Put(buf, 43, "3");
  Put(buf, 44, time.substr(1, 4));
  Put(buf, 48, Padded(AbbrevRaceName(StripSpaces(race.raceName, 60), 0), 28));
  Put(buf, 76, Padded(RaceKindClassText(race.raceKind, race.classCode, false), 28));
  Put(buf, 140, StrFormat("%2.2d", race.runners));
}

const std::string& StampOf(PatV50File file, const TOddsData& odds) {
  switch (file) {
    case PatV50File::kZO: return odds.Timings[0];
    case PatV50File::kUO: return odds.Timings[(odds.OddsFlags & kOddsUmaren) ? 1 : 2];
    case PatV50File::kSO: return odds.Timings[3];
    case PatV50File::kYO: return odds.Timings[4];
    default: break;
  }
  return odds.Timings[0];
}

std::string RaceNameField(const OddsFileRace& race) {
  return Padded(AbbrevRaceName(StripSpaces(race.raceName, 60), 0), 28);
}
std::string KindClassField(const OddsFileRace& race) {
  return Padded(RaceKindClassText(race.raceKind, race.classCode, false), 28);
}

// Racecourse name, year, meeting, day and race number "%2d" at `at`.
void PutRaceIdentity(std::string& buf, size_t at, const OddsFileRace& race) {
  const std::string_view key = race.raceKey;
  Put(buf, at, Padded(PlaceName(StrToIntZ(key.substr(0, 2))), 4));
  Put(buf, at + 4, DateOf(race).substr(0, 4));
  Put(buf, at + 8, StrFormat("%2.2d", CodeCharToInt(key[4])));
  Put(buf, at + 10, StrFormat("%2.2d", CodeCharToInt(key[5])));
  Put(buf, at + 12, StrFormat("%2d", StrToIntZ(key.substr(6, 2))));
}

char WeightChangeCode(const TOddsData& odds, size_t h) {
  const int state = odds.WeightState[h];
  if (state == kWeightNoPrevious || state == kWeightNeither) return static_cast<char>('0' + state);
  if (state == kWeightNotMeasured) return '8';
  const int change = odds.WeightChange[h];
  if (change < 100) return change == 0 ? '3' : change < 0 ? '2' : '1';
  return '8';
}

void PutWeights(std::string& buf, const OddsFileRace& race, const TOddsData& odds) {
  Put(buf, 0, DateOf(race));
  PutRaceIdentity(buf, 8, race);
  Put(buf, 22, "0000");
  Put(buf, 26, StrFormat("%4.4d", race.distance));
  Put(buf, 30, RaceNameField(race));
  Put(buf, 58, KindClassField(race));
  Put(buf, 86, StrFormat("%2.2d", race.runners));
  for (int h = 1; h <= std::min(odds.RunnerCount, static_cast<int>(kMaxOddsHorses)); ++h) {
    const size_t hs = static_cast<size_t>(h);
    const int change = std::abs(static_cast<int>(odds.WeightChange[hs]));
    Put(buf, 88 + 10 * (hs - 1),
        StrFormat("%2d", h) + (HorseExcluded(odds, h) ? "9" : "1") + StrFormat("%3d", odds.BodyWeight[hs]) +
            (change > 99 ? std::string("  ") : StrFormat("%2d", change)) +
            std::string(1, WeightChangeCode(odds, hs)));
  }
}

// The margin of a place as the result file shows it.
std::string PatMargin(std::string_view margin) {
  std::string m(TrimView(margin));
  static const std::pair<const char8_t*, const char8_t*> kWords[] = {
      {u8"大差", u8"ﾀｲｻ"}, {u8"首", u8"ｸﾋﾞ"}, {u8"鼻", u8"ﾊﾅ"}, {u8"頭", u8"ｱﾀﾏ"}, {u8"降着", u8"ｺｳﾁｬｸ"}};
  for (const auto& [from, to] : kWords) {
    if (m == detail::SjisFromU8(from)) m = detail::SjisFromU8(to);
  }
  m = ZenkakuToHankaku(m);
  const size_t slash = m.find('/');
  if (slash != std::string::npos && slash >= 2 && m[slash - 2] != '.' && m[slash - 1] >= '0' &&
      m[slash - 1] <= '9') {
    m.insert(m.begin() + static_cast<std::ptrdiff_t>(slash - 1), '.');
  }
  return FitBytes(StrFormat("%6s", m.c_str()) + std::string(12, ' '), 18);
}

std::string PatWinnerTime(int tenths) {
  if (tenths == 0) return std::string(18, ' ');
  std::string t = TimeToText(tenths);
  if (t.size() > 1 && t[1] == '.') t[1] = ':';
  return StrFormat("%-6s", t.c_str()) + std::string(12, ' ');
}

void PutResults(std::string& buf, const OddsFileRace& race, const TOddsData& odds) {
  const std::string date = DateOf(race);
  Put(buf, 0, date.substr(0, 4));
  Put(buf, 4, date.substr(4, 4));
  PutRaceIdentity(buf, 8, race);
  Put(buf, 34, RaceNameField(race));
  Put(buf, 62, KindClassField(race));
  for (int i = 1; i <= 6; ++i) {
    const int horse = odds.Chakujun[static_cast<size_t>(i)];
    const int p = (i > 1 && odds.DeadHeat[static_cast<size_t>(i)]) ? i - 1 : i;
    if (horse == 0 || p > 5) continue;
    const size_t at = 90 + 40 * static_cast<size_t>(i - 1);
    const size_t e = static_cast<size_t>(horse - 1);
    const std::string name = e < race.entries.size() ? ZenkakuToHankaku(race.entries[e].name) : std::string();
    Put(buf, at, StrFormat("%1d %2d", p, horse) + Padded(name, 18) +
                     (i == 1 ? PatWinnerTime(odds.WinnerTime) : PatMargin(odds.ResultText[static_cast<size_t>(i)])));
  }
  const std::string_view key = race.raceKey;
  const int n = odds.RunnerCount;
  Put(buf, 370, std::string(IsWakurenSold(key, n) ? "111" : "11 ") + (IsUmarenSold(key, n) ? "1" : " ") +
                    (IsWideSold(key, n) ? "1" : " ") + (IsUmatanSold(key) ? "11" : "  "));
  for (size_t k = 0; k < 3; ++k) {
    if (odds.TanPays[k].pay > 0) {
      Put(buf, 377 + 10 * k, StrFormat("%2d%8d", odds.Chakujun[k + 1], odds.TanPays[k].pay));
    }
  }
  for (size_t k = 0; k < 5; ++k) {
    if (odds.FukuPays[k].pay > 0) {
      Put(buf, 407 + 10 * k, StrFormat("%2d%8d", odds.Chakujun[k + 1], odds.FukuPays[k].pay));
    }
  }
  const auto pairs = [&](size_t start, size_t step, const auto& pays, const char* format) {
    for (size_t k = 0; k < pays.size(); ++k) {
      const OddsPayout& p = pays[k];
      if (p.pay > 0) Put(buf, start + step * k + 1, StrFormat(format, p.nums[0], p.nums[1], p.pay));
    }
  };
  pairs(457, 12, odds.WakurenPays, "%1d-%1d%8d");
  pairs(493, 14, odds.UmarenPays, "%2d-%2d%8d");
  pairs(535, 14, std::span(odds.WidePays).first<5>(), "%2d-%2d%8d");
  pairs(675, 14, odds.UmatanPays, "%2d>%2d%8d");
  for (size_t k = 0; k < 3; ++k) {
    const OddsPayout& p = odds.SanrenpukuPays[k];
    if (p.pay > 0) {
      Put(buf, 759 + 17 * k + 1, StrFormat("%2d-%2d-%2d%8d", p.nums[0], p.nums[1], p.nums[2], p.pay));
    }
  }
}

}  // namespace

std::string PatV50FileName(PatV50File file, std::string_view raceKey) {
  if (raceKey.size() < 8) return {};
  if (file == PatV50File::kKS) {
    return StrFormat("KS-%1x%s%1x.JRA", StrToIntZ(raceKey.substr(0, 2)) & 0xF,
                     std::string(raceKey.substr(3, 3)).c_str(), StrToIntZ(raceKey.substr(6, 2)) & 0xF);
  }
  return StrFormat("%s-%1x%1x%1x.JRA", Shape(file).prefix, StrToIntZ(raceKey.substr(0, 2)) & 0xF,
                   Base36Digit(raceKey[5]) & 0xF, StrToIntZ(raceKey.substr(6, 2)) & 0xF);
}

std::string BuildPatV50Record(PatV50File file, const OddsFileRace& race, const TOddsData& odds) {
  const FileShape& shape = Shape(file);
  if ((odds.OddsFlags & shape.groups) == 0 || race.raceKey.size() < 8) return {};
  std::string buf(shape.length, ' ');
  if (file == PatV50File::kUT || file == PatV50File::kKS) {
    if (file == PatV50File::kUT) PutWeights(buf, race, odds);
    if (file == PatV50File::kKS) PutResults(buf, race, odds);
    buf.back() = '\r';
    return buf;
  }
  PutHeader(buf, file, race, StampOf(file, odds));
  const int r = std::min(race.runners, static_cast<int>(kMaxOddsHorses));
  const auto flag = [](bool scratched) { return std::string(1, scratched ? '9' : '0'); };
  switch (file) {
    case PatV50File::kZO: {
      for (int h = 1; h <= std::min(odds.RunnerCount, static_cast<int>(kMaxOddsHorses)); ++h) {
        const size_t at = kBodyStart + 18 * static_cast<size_t>(h - 1);
        const size_t hs = static_cast<size_t>(h);
        const bool s = HorseExcluded(odds, h);
        Put(buf, at, flag(s) + StrFormat("%2d", h) + Odds5(odds.TanOdds[hs], s) +
                         Odds5(odds.FukuOddsLow[hs], s) + Odds5(odds.FukuOddsHigh[hs], s));
      }
      for (int k = 0; k < kWakuPairCount; ++k) {
        int a = 0, b = 0;
        WakuPairOf(k, a, b);
        const bool possible = IsWakuPairValid(a, b, r);
        const size_t at = 466 + 10 * static_cast<size_t>(k);
        Put(buf, at, std::string(possible ? "0" : " ") + " " + StrFormat("%1d-%1d", a, b));
        if (possible) Put(buf, at + 5, Odds5(odds.WakurenOdds[static_cast<size_t>(k)], false));
      }
      break;
    }
    case PatV50File::kUO: {
      Put(buf, kBodyStart, "11");
      size_t j = 0;
      for (int a = 1; a <= r; ++a) {
        for (int b = a + 1; b <= r; ++b, ++j) {
          const bool s = HorseExcluded(odds, a) || HorseExcluded(odds, b);
          const size_t k = static_cast<size_t>(UmarenPairIndex(a, b));
          // A group the odds lack is written as 0.0.
          const int64_t q = (odds.OddsFlags & kOddsUmaren) ? odds.UmarenOdds[k] : 0;
          const bool wide = (odds.OddsFlags & kOddsWide) != 0;
          Put(buf, 144 + 25 * j, std::string(2, s ? '9' : '0') + StrFormat("%2d-%2d", a, b) +
                                     Odds6(q, s) + Odds6(wide ? odds.WideOddsLow[k] : 0, s) +
                                     Odds6(wide ? odds.WideOddsHigh[k] : 0, s));
        }
      }
      break;
    }
    case PatV50File::kSO: {
      size_t j = 0;
      for (int a = 1; a <= r; ++a) {
        for (int b = 1; b <= r; ++b) {
          if (a == b) continue;
          const bool s = HorseExcluded(odds, a) || HorseExcluded(odds, b);
          Put(buf, kBodyStart + 12 * j++,
              flag(s) + StrFormat("%2d>%2d", a, b) +
                  Odds6(odds.UmatanOdds[static_cast<size_t>(UmatanPairIndex(a, b))], s));
        }
      }
      break;
    }
    case PatV50File::kYO: {
      size_t j = 0;
      for (int a = 1; a <= r; ++a) {
        for (int b = a + 1; b <= r; ++b) {
          for (int c = b + 1; c <= r; ++c) {
            const bool s = HorseExcluded(odds, a) || HorseExcluded(odds, b) || HorseExcluded(odds, c);
            Put(buf, kBodyStart + 15 * j++,
                flag(s) + StrFormat("%2d-%2d-%2d", a, b, c) +
                    Odds6(odds.SanrenpukuOdds[static_cast<size_t>(SanrenpukuIndex(a, b, c))], s));
          }
        }
      }
      break;
    }
    default: break;
  }
  for (size_t at : shape.trailers) Put(buf, at, kTrailer);
  buf.back() = '\r';
  return buf;
}

bool WritePatV50Odds(std::string_view folder, const OddsFileRace& race, const TOddsData& odds,
                     std::string* failed) {
  bool written = false;
  for (PatV50File f : {PatV50File::kZO, PatV50File::kUO, PatV50File::kSO, PatV50File::kYO, PatV50File::kUT,
                       PatV50File::kKS}) {
    const std::string record = BuildPatV50Record(f, race, odds);
    if (record.empty()) continue;
    const std::string name = AddBackslash(folder) + PatV50FileName(f, race.raceKey);
    if (!WriteWholeFile(Shared().files(), SjisToPath(name), record).ok()) {
      if (failed != nullptr) *failed = name;
      break;
    }
    written = true;
  }
  return written;
}

namespace {

bool IsScratched(std::string_view f) { return f.find(SJ(u8"ﾄﾘｹ")) != std::string_view::npos; }

int32_t OddsAt(std::string_view rec, size_t at, size_t width) {
  if (at + width > rec.size()) return 0;
  const std::string_view f = rec.substr(at, width);
  if (IsScratched(f)) return 0;
  return static_cast<int32_t>(std::llround(StrToFloatZ(TrimView(f)) * 10.0));
}

int NumAt(std::string_view rec, size_t at, size_t width) {
  return at + width > rec.size() ? 0 : StrToIntZ(TrimView(rec.substr(at, width)));
}

}  // namespace

uint8_t ReadPatV50Odds(std::string_view folder, const OddsRaceRef& race, TOddsData& odds,
                       uint8_t want) {
  if (race.raceKey.size() < 8 || race.raceId.size() != 16 || folder.empty()) return 0;
  const std::string date = race.raceId.substr(0, 8);
  uint8_t got = 0;
  const auto wanted = [&](uint8_t bit) { return (want & bit) != 0 && (odds.OddsFlags & bit) == 0; };
  for (PatV50File f : {PatV50File::kZO, PatV50File::kUO, PatV50File::kSO, PatV50File::kYO}) {
    const FileShape& shape = Shape(f);
    if ((want & ~odds.OddsFlags & shape.groups) == 0) continue;
    std::string rec;
    const std::string name = AddBackslash(folder) + PatV50FileName(f, race.raceKey);
    if (!ReadWholeFile(Shared().files(), SjisToPath(name), &rec).ok() || rec.size() < kBodyStart ||
        rec.compare(0, 8, date) != 0) {
      continue;
    }
    const std::string stamp = rec.substr(42, 1) + rec.substr(44, 4);
    const std::string timing = TrimView(stamp).empty() ? std::string() : stamp;
    uint8_t filled = 0;
    switch (f) {
      case PatV50File::kZO:
        if (!wanted(kOddsTanFukuWaku)) break;
        for (size_t at = kBodyStart; at + 18 <= 466 && at + 18 <= rec.size(); at += 18) {
          const int h = NumAt(rec, at + 1, 2);
          if (h < 1 || h > kMaxOddsHorses) continue;
          const size_t hs = static_cast<size_t>(h);
          odds.TanOdds[hs] = OddsAt(rec, at + 3, 5);
          odds.FukuOddsLow[hs] = OddsAt(rec, at + 8, 5);
          odds.FukuOddsHigh[hs] = OddsAt(rec, at + 13, 5);
          if (rec[at] == '9') odds.Excluded[hs] = 1;
          filled |= kOddsTanFukuWaku;
        }
        for (int k = 0; k < kWakuPairCount; ++k) {
          const size_t at = 466 + 10 * static_cast<size_t>(k);
          if (at + 10 > rec.size() || rec[at] != '0') continue;
          const int i = WakuPairIndex(NumAt(rec, at + 2, 1), NumAt(rec, at + 4, 1));
          if (i >= 0) odds.WakurenOdds[static_cast<size_t>(i)] = OddsAt(rec, at + 5, 5);
        }
        break;
      case PatV50File::kUO: {
        const bool q = wanted(kOddsUmaren), w = wanted(kOddsWide);
        bool anyQ = false, anyW = false;
        for (size_t at = 144; at + 25 <= rec.size() && at + 25 <= 3969; at += 25) {
          const int k = UmarenPairIndex(NumAt(rec, at + 2, 2), NumAt(rec, at + 5, 2));
          if (k < 0) continue;
          const size_t ks = static_cast<size_t>(k);
          const bool s = rec[at] == '9';
          if (q) {
            odds.UmarenOdds[ks] = OddsAt(rec, at + 7, 6);
            anyQ = anyQ || odds.UmarenOdds[ks] > 0 || s;
          }
          if (w) {
            odds.WideOddsLow[ks] = OddsAt(rec, at + 13, 6);
            odds.WideOddsHigh[ks] = OddsAt(rec, at + 19, 6);
            anyW = anyW || odds.WideOddsLow[ks] > 0 || s;
          }
        }
        // A group the writer left out was written as 0.0 throughout.
        if (anyQ) filled |= kOddsUmaren;
        if (anyW) filled |= kOddsWide;
        break;
      }
      case PatV50File::kSO:
        if (!wanted(kOddsUmatan)) break;
        for (size_t at = kBodyStart; at + 12 <= rec.size() && at + 12 <= 3814; at += 12) {
          const int k = UmatanPairIndex(NumAt(rec, at + 1, 2), NumAt(rec, at + 4, 2));
          if (k < 0) continue;
          odds.UmatanOdds[static_cast<size_t>(k)] = OddsAt(rec, at + 6, 6);
          filled |= kOddsUmatan;
        }
        break;
      case PatV50File::kYO:
        if (!wanted(kOddsSanrenpuku)) break;
        for (size_t at = kBodyStart; at + 15 <= rec.size() && at + 15 <= 12382; at += 15) {
          const int k = SanrenpukuIndex(NumAt(rec, at + 1, 2), NumAt(rec, at + 4, 2), NumAt(rec, at + 7, 2));
          if (k < 0) continue;
          odds.SanrenpukuOdds[static_cast<size_t>(k)] = OddsAt(rec, at + 9, 6);
          filled |= kOddsSanrenpuku;
        }
        break;
    }
    for (int g = 0; g < kOddsGroups; ++g) {
      if (!(filled & OddsGroupBit(g))) continue;
      odds.OddsFlags |= OddsGroupBit(g);
      odds.Sources[static_cast<size_t>(g)] = static_cast<uint8_t>(kSourcePatV50);
      odds.Timings[static_cast<size_t>(g)] = timing;
    }
    got |= filled;
  }
  return got;
}

}  // namespace zelq
