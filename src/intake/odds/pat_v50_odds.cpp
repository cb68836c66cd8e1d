/*
 * Converts one race between the odds record in memory and a set of fixed-width Shift-JIS files,
 * one record per file. Writing goes through BuildPatV50Record for each of the six file kinds: it
 * starts from a blank buffer of the file's exact length and places texts at the offsets of the
 * layout header. Reading covers the four odds files, finds them by the same file names and takes
 * the fields back from the same offsets, so a change to names, offsets or texts has to suit both
 * directions. The group bits in OddsFlags steer both: they decide which files are built, and on
 * reading which groups are still to be filled. The reader marks each group it fills with its
 * source and time.
 */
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
#include "foundation/race_keys.h"
#include "foundation/race_names.h"
#include "foundation/racecourse.h"
#include "foundation/run_times.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_trim.h"
#include "foundation/whole_file.h"
#include "foundation/width_convert.h"
#include "foundation/year_window.h"
#include "intake/odds/odds_texts.h"
#include "intake/odds/pat_v50_layout.h"
#include "intake/odds/sale_rules.h"

namespace zelq {

namespace {

using namespace pat_v50;

// Eleven bytes, which is why the three trailers of the ZO file at 826, 837 and 848 stand back to
// back.
constexpr const char* kTrailer = "          1";

// What sets one file kind apart: its name prefix, the exact record length including the closing
// carriage return, the groups that justify writing it, and the offsets of its trailers.
struct FileShape {
  const char* prefix;
  size_t length;
  uint8_t groups;  // odds groups the file carries
  std::initializer_list<size_t> trailers;
};
// The table is indexed by the enum value, so its rows must stay in the order of PatV50File. The
// lengths follow from the layout: the UO rows end at 3969, two trailers of 11 bytes reach 3991,
// and a blank and the carriage return make 3993.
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

// Overwrites exactly as many bytes as it inserts, so the record length and the offsets of later
// fields never shift. Text reaching past the end is cut, and text starting past it is dropped.
void Put(std::string& buf, size_t at, std::string_view text) {
  if (at >= buf.size()) return;
  buf.replace(at, std::min(text.size(), buf.size() - at), text.substr(0, buf.size() - at));
}
// The field `p` of the row at `row`, cut at the field's end.
void Put(std::string& buf, size_t row, TextPart p, std::string_view text) {
  // A text shorter than the field leaves the remaining bytes as they were, which means blank in a
  // new record.
  Put(buf, row + static_cast<size_t>(p.at), text.substr(0, static_cast<size_t>(p.len)));
}
void Put(std::string& buf, TextPart p, std::string_view text) { Put(buf, 0, p, text); }

// Odds are held in tenths: 123 becomes " 12.3". From 10000 the text would need six characters, so
// it stays at "999.9". The word for a scratched horse is one blank and four single-byte kana,
// which fills the same five bytes.
std::string Odds5(int64_t odds, bool scratched) {
  if (scratched) return SJ(u8" ﾄﾘｹｼ");
  return odds >= 10000 ? "999.9" : StrFormat("%5.1f", static_cast<double>(odds) / 10.0);
}
std::string Odds6(int64_t odds, bool scratched) {
  if (scratched) return SJ(u8"  ﾄﾘｹｼ");
  return odds >= 100000 ? "9999.9" : StrFormat("%6.1f", static_cast<double>(odds) / 10.0);
}

// A number outside the horse slots counts as not excluded, so the array is never read out of
// range.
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
  // Stamps of kind 0 and 1 already have the form of a kind character and hhmm and are copied.
  if (!stamp.empty() && (stamp[0] == '0' || stamp[0] == '1')) return Padded(stamp, 5);
  // Final odds have no clock time of their own, so they are written as kind 1 with the post time.
  // The post time has a separator at position 2 that is skipped: "15:40" gives "11540". Without a
  // full post time the field stays blank.
  if (!stamp.empty() && stamp[0] == '4' && postTime.size() >= 5) {
    std::string field(1, '1');
    field.append(postTime, 0, 2).append(postTime, 3, 2);
    return field;
  }
  return std::string(5, ' ');
}

std::string DateOf(const OddsFileRace& race) {
  // Gives yyyymmdd, with the century added to the two-digit year of the race key. ReadPatV50Odds
  // compares this date in the header with the date of the race it looks for.
  return FullYearStr(PartOf(race.raceKey, race_key::Year2)) + race.mm + race.dd;
}

// The race name and the kind and class, each 28 bytes in every file.
std::string RaceNameField(const OddsFileRace& race) {
  return Padded(AbbrevRaceName(StripSpaces(race.raceName, 60), 0), head::kRaceName.len);
}
std::string KindClassField(const OddsFileRace& race) {
  return Padded(RaceKindClassText(race.raceKind, race.classCode, false), head::kKindClass.len);
}

// Fills the header shared by the four odds files. The key is indexed directly at 4 and 5, so it
// must be long enough; BuildPatV50Record checks that first.
void PutHeader(std::string& buf, PatV50File file, const OddsFileRace& race, const std::string& stamp) {
  const std::string date = DateOf(race);
  const std::string year = date.substr(0, 4);
  const std::string_view key = race.raceKey;
  const int raceNum = StrToIntZ(PartOf(key, race_key::RaceNum));
  Put(buf, head::kDate, date);
  Put(buf, head::kDates, date + "01" + year + "011301");
  Put(buf, head::kPlace,
      Padded(PlaceName(StrToIntZ(PartOf(key, race_key::Place))), head::kPlace.len));
  Put(buf, head::kYear, year);
  Put(buf, head::kMeeting, StrFormat("%2.2d", CodeCharToInt(key[4])));
  Put(buf, head::kDay, StrFormat("%2.2d", CodeCharToInt(key[5])));
  // The race number has a leading zero in the ZO file and a leading blank in the others: race 5 is
  // "05" there and " 5" elsewhere.
  Put(buf, head::kRaceNum, StrFormat(file == PatV50File::kZO ? "%2.2d" : "%2d", raceNum));
  const std::string time = TimeField(stamp, race.postTime);
  // The time's kind and its hhmm are placed separately because the win mark lies between them at
  // offset 43. The reader joins them again.
  Put(buf, head::kTimeKind, time.substr(0, 1));
  if (file == PatV50File::kZO) Put(buf, head::kWinMark, "3");
  Put(buf, head::kTime, time.substr(1, 4));
  Put(buf, head::kRaceName, RaceNameField(race));
  Put(buf, head::kKindClass, KindClassField(race));
  Put(buf, head::kRunners, StrFormat("%2.2d", race.runners));
}

// The UO file carries two groups but has room for one time: the quinella's is used when that group
// is held, otherwise the wide's.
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

// Racecourse name, year, meeting, day and race number "%2d" at `at`.
void PutRaceIdentity(std::string& buf, size_t at, const OddsFileRace& race) {
  const std::string_view key = race.raceKey;
  Put(buf, at, race::kPlace,
      Padded(PlaceName(StrToIntZ(PartOf(key, race_key::Place))), race::kPlace.len));
  Put(buf, at, race::kYear, DateOf(race).substr(0, 4));
  Put(buf, at, race::kMeeting, StrFormat("%2.2d", CodeCharToInt(key[4])));
  Put(buf, at, race::kDay, StrFormat("%2.2d", CodeCharToInt(key[5])));
  Put(buf, at, race::kRaceNum, StrFormat("%2d", StrToIntZ(PartOf(key, race_key::RaceNum))));
}

// The state is looked at before the change, so a horse without a usable comparison gets its state
// code whatever the change says. Otherwise 1 is a gain, 2 a loss and 3 no change; a change of 100
// or more, such as the 999 for unknown, gives 8.
char WeightChangeCode(const TOddsData& odds, size_t h) {
  const int state = odds.WeightState[h];
  if (state == kWeightNoPrevious || state == kWeightNeither) return static_cast<char>('0' + state);
  if (state == kWeightNotMeasured) return '8';
  const int change = odds.WeightChange[h];
  if (change < 100) return change == 0 ? '3' : change < 0 ? '2' : '1';
  return '8';
}

void PutWeights(std::string& buf, const OddsFileRace& race, const TOddsData& odds) {
  Put(buf, ut::kDate, DateOf(race));
  PutRaceIdentity(buf, ut::kRace, race);
  Put(buf, ut::kZeros, "0000");
  Put(buf, ut::kDistance, StrFormat("%4.4d", race.distance));
  Put(buf, ut::kRaceName, RaceNameField(race));
  Put(buf, ut::kKindClass, KindClassField(race));
  Put(buf, ut::kRunners, StrFormat("%2.2d", race.runners));
  // The row count comes from the odds record and is capped, as the row area ends after 18 horses.
  for (int h = 1; h <= std::min(odds.RunnerCount, static_cast<int>(kMaxOddsHorses)); ++h) {
    const size_t hs = static_cast<size_t>(h);
    const size_t row = ut::kHorses.At(hs - 1);
    const int change = std::abs(static_cast<int>(odds.WeightChange[hs]));
    Put(buf, row, ut::kHorse, StrFormat("%2d", h));
    Put(buf, row, ut::kFlag, HorseExcluded(odds, h) ? "9" : "1");
    Put(buf, row, ut::kWeight, StrFormat("%3d", odds.BodyWeight[hs]));
    // The field has two digits and no sign: a change of -4 is written as " 4", and the change code
    // beside it tells that it is a loss. A larger amount is left blank.
    Put(buf, row, ut::kChange, change > 99 ? std::string("  ") : StrFormat("%2d", change));
    Put(buf, row, ut::kChangeCode, std::string(1, WeightChangeCode(odds, hs)));
  }
}

// The margin of a place as the result file shows it.
std::string PatMargin(std::string_view margin) {
  std::string m(TrimView(margin));
  static const std::pair<const char8_t*, const char8_t*> kWords[] = {
      {u8"大差", u8"ﾀｲｻ"}, {u8"首", u8"ｸﾋﾞ"}, {u8"鼻", u8"ﾊﾅ"}, {u8"頭", u8"ｱﾀﾏ"}, {u8"降着", u8"ｺｳﾁｬｸ"}};
  // The words are compared with the whole trimmed text, before the width conversion, since the
  // table holds them in their full-width form.
  for (const auto& [from, to] : kWords) {
    if (m == detail::SjisFromU8(from)) m = detail::SjisFromU8(to);
  }
  m = ZenkakuToHankaku(m);
  const size_t slash = m.find('/');
  // Separates a whole number from the fraction behind it: "11/2" becomes "1.1/2". A plain "1/2"
  // has its slash at position 1 and is left alone, as is a text that already has the dot.
  if (slash != std::string::npos && slash >= 2 && m[slash - 2] != '.' && m[slash - 1] >= '0' &&
      m[slash - 1] <= '9') {
    m.insert(m.begin() + static_cast<std::ptrdiff_t>(slash - 1), '.');
  }
  // The margin is right-aligned in six characters and followed by twelve blanks, filling the
  // 18-byte field that the winner's time uses in the first row.
  return FitBytes(StrFormat("%6s", m.c_str()) + std::string(12, ' '), 18);
}

std::string PatWinnerTime(int tenths) {
  if (tenths == 0) return std::string(18, ' ');
  std::string t = TimeToText(tenths);
  // A dot in second place follows a single-digit minute and becomes a colon, as in "1.34.5" to
  // "1:34.5". A text such as "59.8" is not touched.
  if (t.size() > 1 && t[1] == '.') t[1] = ':';
  return StrFormat("%-6s", t.c_str()) + std::string(12, ' ');
}

void PutResults(std::string& buf, const OddsFileRace& race, const TOddsData& odds) {
  const std::string date = DateOf(race);
  Put(buf, ks::kYear, date.substr(0, 4));
  Put(buf, ks::kMonthDay, date.substr(4, 4));
  PutRaceIdentity(buf, ks::kRace, race);
  Put(buf, ks::kRaceName, RaceNameField(race));
  Put(buf, ks::kKindClass, KindClassField(race));
  for (int i = 1; i <= 6; ++i) {
    const int horse = odds.Chakujun[static_cast<size_t>(i)];
    // A horse in a dead heat takes the place before its own position. The sixth row is therefore
    // filled only when that horse shares fifth place; otherwise its place would be 6 and the row
    // stays blank.
    const int p = (i > 1 && odds.DeadHeat[static_cast<size_t>(i)]) ? i - 1 : i;
    if (horse == 0 || p > 5) continue;
    const size_t row = ks::kPlaces.At(static_cast<size_t>(i - 1));
    // Entries are looked up by horse number less one. If the list is too short, the name is left
    // blank and the row is still written.
    const size_t e = static_cast<size_t>(horse - 1);
    const std::string name = e < race.entries.size() ? ZenkakuToHankaku(race.entries[e].name) : std::string();
    Put(buf, row, ks::kPlace, StrFormat("%1d %2d", p, horse));
    Put(buf, row, ks::kName, Padded(name, ks::kName.len));
    Put(buf, row, ks::kTimeOrMargin,
        i == 1 ? PatWinnerTime(odds.WinnerTime) : PatMargin(odds.ResultText[static_cast<size_t>(i)]));
  }
  const std::string_view key = race.raceKey;
  const int n = odds.RunnerCount;
  // Seven bytes in a fixed order: two constant marks, then bracket quinella, quinella, wide, and
  // two for exacta. A type that was not sold leaves a blank, so the later marks keep their
  // positions.
  Put(buf, ks::kSold, std::string(IsWakurenSold(key, n) ? "111" : "11 ") + (IsUmarenSold(key, n) ? "1" : " ") +
                    (IsWideSold(key, n) ? "1" : " ") + (IsUmatanSold(key) ? "11" : "  "));
  // The horse number comes from the finishing order, not from the payout, so payout k must belong
  // to the horse in finishing position k + 1. A row without a payout stays blank.
  for (size_t k = 0; k < 3; ++k) {
    if (odds.TanPays[k].pay > 0) {
      Put(buf, ks::kWinPays.At(k), StrFormat("%2d%8d", odds.Chakujun[k + 1], odds.TanPays[k].pay));
    }
  }
  for (size_t k = 0; k < 5; ++k) {
    if (odds.FukuPays[k].pay > 0) {
      Put(buf, ks::kPlacePays.At(k), StrFormat("%2d%8d", odds.Chakujun[k + 1], odds.FukuPays[k].pay));
    }
  }
  // The size of the payout array decides how many rows are tried, not the end of the row area. An
  // array longer than its area would run into the next bet type.
  const auto pairs = [&](const Rows& rows, const auto& pays, const char* format) {
    for (size_t k = 0; k < pays.size(); ++k) {
      const OddsPayout& p = pays[k];
      if (p.pay > 0) Put(buf, rows.At(k) + ks::kPayAfterBlank, StrFormat(format, p.nums[0], p.nums[1], p.pay));
    }
  };
  pairs(ks::kBracketPays, odds.WakurenPays, "%1d-%1d%8d");
  pairs(ks::kQuinellaPays, odds.UmarenPays, "%2d-%2d%8d");
  // Takes the first five wide payouts, although the area from 535 to 675 has room for ten rows.
  pairs(ks::kWidePays, std::span(odds.WidePays).first<5>(), "%2d-%2d%8d");
  pairs(ks::kExactaPays, odds.UmatanPays, "%2d>%2d%8d");
  for (size_t k = 0; k < 3; ++k) {
    const OddsPayout& p = odds.SanrenpukuPays[k];
    if (p.pay > 0) {
      Put(buf, ks::kTrioPays.At(k) + ks::kPayAfterBlank,
          StrFormat("%2d-%2d-%2d%8d", p.nums[0], p.nums[1], p.nums[2], p.pay));
    }
  }
}

}  // namespace

// Place and race number are single hexadecimal digits, so race 12 is "c". The names of the odds
// files hold no year or month, so files of different dates can share one; the reader therefore
// checks the date inside. A key under eight characters gives an empty name.
std::string PatV50FileName(PatV50File file, std::string_view raceKey) {
  if (raceKey.size() < 8) return {};
  if (file == PatV50File::kKS) {
    return StrFormat("KS-%1x%s%1x.JRA", StrToIntZ(PartOf(raceKey, race_key::Place)) & 0xF,
                     std::string(raceKey.substr(3, 3)).c_str(),
                     StrToIntZ(PartOf(raceKey, race_key::RaceNum)) & 0xF);
  }
  return StrFormat("%s-%1x%1x%1x.JRA", Shape(file).prefix,
                   StrToIntZ(PartOf(raceKey, race_key::Place)) & 0xF, Base36Digit(raceKey[5]) & 0xF,
                   StrToIntZ(PartOf(raceKey, race_key::RaceNum)) & 0xF);
}

// An empty result means there is nothing to write: none of the file's groups is held, or the key
// is too short.
std::string BuildPatV50Record(PatV50File file, const OddsFileRace& race, const TOddsData& odds) {
  const FileShape& shape = Shape(file);
  if ((odds.OddsFlags & shape.groups) == 0 || race.raceKey.size() < 8) return {};
  std::string buf(shape.length, ' ');
  // The weight and result files have their own leading fields and no trailers, so they leave
  // before the shared header is written.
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
        const size_t row = zo::kHorses.At(static_cast<size_t>(h - 1));
        const size_t hs = static_cast<size_t>(h);
        const bool s = HorseExcluded(odds, h);
        Put(buf, row, zo::kFlag, flag(s));
        Put(buf, row, zo::kHorse, StrFormat("%2d", h));
        Put(buf, row, zo::kWin, Odds5(odds.TanOdds[hs], s));
        Put(buf, row, zo::kPlaceLow, Odds5(odds.FukuOddsLow[hs], s));
        Put(buf, row, zo::kPlaceHigh, Odds5(odds.FukuOddsHigh[hs], s));
      }
      for (int k = 0; k < kWakuPairCount; ++k) {
        int a = 0, b = 0;
        WakuPairOf(k, a, b);
        // A bracket pair that cannot occur with this many runners keeps its row and its "a-b"
        // text, but its mark and odds stay blank. The reader skips rows without the "0" mark.
        const bool possible = IsWakuPairValid(a, b, r);
        const size_t row = zo::kBrackets.At(static_cast<size_t>(k));
        Put(buf, row, zo::kPossible, possible ? "0" : " ");
        Put(buf, row, zo::kPair, StrFormat("%1d-%1d", a, b));
        if (possible) Put(buf, row, zo::kBracketOdds, Odds5(odds.WakurenOdds[static_cast<size_t>(k)], false));
      }
      break;
    }
    case PatV50File::kUO: {
      Put(buf, uo::kMark, "11");
      // Rows are packed for the runners present, so the row number j and the array index k are
      // counted separately. With 16 runners there are 120 rows, ending at 3144, and the rest of
      // the area stays blank; with 18 the 153 rows end exactly at the first trailer.
      size_t j = 0;
      for (int a = 1; a <= r; ++a) {
        for (int b = a + 1; b <= r; ++b, ++j) {
          const bool s = HorseExcluded(odds, a) || HorseExcluded(odds, b);
          const size_t k = static_cast<size_t>(UmarenPairIndex(a, b));
          // A group the odds lack is written as 0.0.
          const int64_t q = (odds.OddsFlags & kOddsUmaren) ? odds.UmarenOdds[k] : 0;
          const bool wide = (odds.OddsFlags & kOddsWide) != 0;
          const size_t row = uo::kPairs.At(j);
          Put(buf, row, uo::kFlags, std::string(2, s ? '9' : '0'));
          Put(buf, row, uo::kPair, StrFormat("%2d-%2d", a, b));
          Put(buf, row, uo::kQuinella, Odds6(q, s));
          Put(buf, row, uo::kWideLow, Odds6(wide ? odds.WideOddsLow[k] : 0, s));
          Put(buf, row, uo::kWideHigh, Odds6(wide ? odds.WideOddsHigh[k] : 0, s));
        }
      }
      break;
    }
    case PatV50File::kSO: {
      // Both orders of a pair get a row: 18 runners make 306 rows of 12 bytes, ending at 3814
      // where the trailer starts.
      size_t j = 0;
      for (int a = 1; a <= r; ++a) {
        for (int b = 1; b <= r; ++b) {
          if (a == b) continue;
          const bool s = HorseExcluded(odds, a) || HorseExcluded(odds, b);
          const size_t row = so::kPairs.At(j++);
          Put(buf, row, so::kFlag, flag(s));
          Put(buf, row, so::kPair, StrFormat("%2d>%2d", a, b));
          Put(buf, row, so::kOdds, Odds6(odds.UmatanOdds[static_cast<size_t>(UmatanPairIndex(a, b))], s));
        }
      }
      break;
    }
    case PatV50File::kYO: {
      // 18 runners make 816 triples of 15 bytes, ending at 12382 where the trailer starts.
      size_t j = 0;
      for (int a = 1; a <= r; ++a) {
        for (int b = a + 1; b <= r; ++b) {
          for (int c = b + 1; c <= r; ++c) {
            const bool s = HorseExcluded(odds, a) || HorseExcluded(odds, b) || HorseExcluded(odds, c);
            const size_t row = yo::kTriples.At(j++);
            Put(buf, row, yo::kFlag, flag(s));
            Put(buf, row, yo::kTriple, StrFormat("%2d-%2d-%2d", a, b, c));
            Put(buf, row, yo::kOdds, Odds6(odds.SanrenpukuOdds[static_cast<size_t>(SanrenpukuIndex(a, b, c))], s));
          }
        }
      }
      break;
    }
    default: break;
  }
  for (size_t at : shape.trailers) Put(buf, at, kTrailer);
  // The carriage return takes the last byte; the byte between it and the last trailer stays blank.
  buf.back() = '\r';
  return buf;
}

// Stops at the first file that cannot be written; files written before it remain. The result is
// true once one file was written, even if a later one failed, so a caller that needs the full set
// has to look at `failed`. That text is set on failure and not cleared on success.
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

// Looks for the first three kana anywhere in the field, so the different number of leading blanks
// in the five- and six-byte forms does not matter.
bool IsScratched(std::string_view f) { return f.find(SJ(u8"ﾄﾘｹ")) != std::string_view::npos; }

// The field `p` of the row at `row`; empty when the file ends before its end.
std::string_view FieldOfRow(std::string_view rec, size_t row, TextPart p) {
  const size_t at = row + static_cast<size_t>(p.at), width = static_cast<size_t>(p.len);
  return at + width > rec.size() ? std::string_view() : rec.substr(at, width);
}

// Gives tenths, and 0 for a missing field or a scratched horse. Rounding matters because a decimal
// such as 12.3 has no exact binary form, and truncating could lose a tenth. Odds that were capped
// on writing come back as the cap: "999.9" reads as 9999.
int32_t OddsAt(std::string_view rec, size_t row, TextPart p) {
  const std::string_view f = FieldOfRow(rec, row, p);
  if (f.empty() || IsScratched(f)) return 0;
  return static_cast<int32_t>(std::llround(StrToFloatZ(TrimView(f)) * 10.0));
}

int NumAt(std::string_view rec, size_t row, TextPart p) { return StrToIntZ(TrimView(FieldOfRow(rec, row, p))); }

}  // namespace

uint8_t ReadPatV50Odds(std::string_view folder, const OddsRaceRef& race, TOddsData& odds,
                       uint8_t want) {
  // The race id must be complete because the date that the headers are checked against is taken
  // from it.
  if (race.raceKey.size() < 8 || race.raceId.size() != 16 || folder.empty()) return 0;
  const std::string date = PartText(race.raceId, race_id::Date);
  uint8_t got = 0;
  // A group counts as wanted when it was asked for and the record does not hold it yet, so odds
  // loaded earlier from another source are not overwritten.
  const auto wanted = [&](uint8_t bit) { return (want & bit) != 0 && (odds.OddsFlags & bit) == 0; };
  for (PatV50File f : {PatV50File::kZO, PatV50File::kUO, PatV50File::kSO, PatV50File::kYO}) {
    const FileShape& shape = Shape(f);
    // Saves opening a file none of whose groups is needed.
    if ((want & ~odds.OddsFlags & shape.groups) == 0) continue;
    std::string rec;
    const std::string name = AddBackslash(folder) + PatV50FileName(f, race.raceKey);
    // A missing file, one shorter than the header or one of another date is passed over, and the
    // remaining files are still tried.
    if (!ReadWholeFile(Shared().files(), SjisToPath(name), &rec).ok() || rec.size() < kBodyStart ||
        FieldView(rec, head::kDate) != date) {
      continue;
    }
    const std::string stamp = std::string(FieldView(rec, head::kTimeKind)) + std::string(FieldView(rec, head::kTime));
    // A wholly blank time gives an empty timing text rather than five blanks.
    const std::string timing = TrimView(stamp).empty() ? std::string() : stamp;
    uint8_t filled = 0;
    switch (f) {
      case PatV50File::kZO:
        if (!wanted(kOddsTanFukuWaku)) break;
        // Bounded both by the layout's end and by the real length, so a cut file still gives its
        // complete rows. The horse is identified by the number in the row, not by the row's
        // position.
        for (size_t at = zo::kHorses.first; at + zo::kHorses.step <= zo::kHorses.end && at + zo::kHorses.step <= rec.size();
             at += zo::kHorses.step) {
          const int h = NumAt(rec, at, zo::kHorse);
          if (h < 1 || h > kMaxOddsHorses) continue;
          const size_t hs = static_cast<size_t>(h);
          odds.TanOdds[hs] = OddsAt(rec, at, zo::kWin);
          odds.FukuOddsLow[hs] = OddsAt(rec, at, zo::kPlaceLow);
          odds.FukuOddsHigh[hs] = OddsAt(rec, at, zo::kPlaceHigh);
          if (FieldOfRow(rec, at, zo::kFlag) == "9") odds.Excluded[hs] = 1;
          filled |= kOddsTanFukuWaku;
        }
        // Bracket odds belong to the same group bit as win and place, and that bit is set by the
        // horse rows above. A pair without the "0" mark keeps the value it had.
        for (int k = 0; k < kWakuPairCount; ++k) {
          const size_t at = zo::kBrackets.At(static_cast<size_t>(k));
          if (at + zo::kBrackets.step > rec.size() || FieldOfRow(rec, at, zo::kPossible) != "0") continue;
          const int i = WakuPairIndex(NumAt(rec, at, zo::kFirst), NumAt(rec, at, zo::kSecond));
          if (i >= 0) odds.WakurenOdds[static_cast<size_t>(i)] = OddsAt(rec, at, zo::kBracketOdds);
        }
        break;
      case PatV50File::kUO: {
        // The two groups of this file are decided separately, as the record may already hold one
        // of them.
        const bool q = wanted(kOddsUmaren), w = wanted(kOddsWide);
        bool anyQ = false, anyW = false;
        for (size_t at = uo::kPairs.first; at + uo::kPairs.step <= rec.size() && at + uo::kPairs.step <= uo::kPairs.end;
             at += uo::kPairs.step) {
          const int k = UmarenPairIndex(NumAt(rec, at, uo::kFirst), NumAt(rec, at, uo::kSecond));
          if (k < 0) continue;
          const size_t ks = static_cast<size_t>(k);
          const bool s = FieldOfRow(rec, at, uo::kFlags).starts_with('9');
          if (q) {
            odds.UmarenOdds[ks] = OddsAt(rec, at, uo::kQuinella);
            anyQ = anyQ || odds.UmarenOdds[ks] > 0 || s;
          }
          if (w) {
            odds.WideOddsLow[ks] = OddsAt(rec, at, uo::kWideLow);
            odds.WideOddsHigh[ks] = OddsAt(rec, at, uo::kWideHigh);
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
        for (size_t at = so::kPairs.first; at + so::kPairs.step <= rec.size() && at + so::kPairs.step <= so::kPairs.end;
             at += so::kPairs.step) {
          // The pair is taken from the numbers in the row because rows are packed by runner count.
          // A negative index means the numbers form no pair, and the row is skipped.
          const int k = UmatanPairIndex(NumAt(rec, at, so::kFirst), NumAt(rec, at, so::kSecond));
          if (k < 0) continue;
          odds.UmatanOdds[static_cast<size_t>(k)] = OddsAt(rec, at, so::kOdds);
          filled |= kOddsUmatan;
        }
        break;
      case PatV50File::kYO:
        if (!wanted(kOddsSanrenpuku)) break;
        for (size_t at = yo::kTriples.first;
             at + yo::kTriples.step <= rec.size() && at + yo::kTriples.step <= yo::kTriples.end; at += yo::kTriples.step) {
          // A valid triple is enough to mark the group as filled, even when its odds are zero.
          const int k = SanrenpukuIndex(NumAt(rec, at, yo::kFirst), NumAt(rec, at, yo::kSecond), NumAt(rec, at, yo::kThird));
          if (k < 0) continue;
          odds.SanrenpukuOdds[static_cast<size_t>(k)] = OddsAt(rec, at, yo::kOdds);
          filled |= kOddsSanrenpuku;
        }
        break;
      case PatV50File::kUT:
      case PatV50File::kKS:
        break;  // not among the files this loop reads
    }
    // Source and time are set just for groups filled from this file, so groups from elsewhere keep
    // theirs. Quinella and wide get the same time, as their file holds one.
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
