// The overseas races of a span's season (RA and SE of data kind "B", data
// spec "RACE"): on the Sunday of every fourth racing weekend one
// international race abroad, three of the season's best horses against
// seven foreign ones, so that the overseas results list finds the year.
#include <algorithm>
#include <array>
#include <cstdio>
#include <numeric>

#include "devtools/span_world.h"
#include "foundation/cp932.h"
#include "foundation/small_utils.h"

namespace zelq::devtools {

namespace {

// Ranks the season's runners by ability and hands them out three at a time to the chosen Sundays,
// so a horse goes abroad at most once a year. For each race a field of ten is drawn and shuffled,
// scored, and turned into places and times, from which one RA and one SE file are written. The
// random source is seeded from the year and the number of racing days, so the draws repeat for the
// same world. It must run while the horses still hold their runs and after the days have their
// jockeys.
struct Abroad {
  const char* code;  // racecourse code: the country
  const char8_t* name;
  const char* eng;
  int kyori;
};

constexpr std::array<Abroad, 6> kAbroad = {{
    {"G0", u8"香港国際カップ", "Hong Kong International Cup", 2000},
    {"C7", u8"ドバイ国際カップ", "Dubai International Cup", 2000},
    {"A8", u8"フランス国際大賞", "Grand Prix International de France", 2400},
    {"A6", u8"イギリス国際ステークス", "International Stakes of Britain", 2000},
    {"A4", u8"アメリカ国際ターフ", "American International Turf", 2400},
    {"B6", u8"オーストラリア国際カップ", "Australian International Cup", 3200},
}};

// At least kField - kJapanese = 7 names are needed, since a race takes that many different ones.
constexpr std::array<const char8_t*, 14> kForeignNames = {{
    u8"ノーザンブリーズ", u8"シルバーハーバー", u8"キングスリッジ", u8"ミッドナイトセイル",
    u8"ゴールデンアロー", u8"ブルーラグーン", u8"レッドカナル", u8"ストームバレー",
    u8"ウィンターローズ", u8"サンダーコースト", u8"ロイヤルミスト", u8"イーストゲイル",
    u8"グリーンメドウ", u8"オーシャンクラウン",
}};

constexpr int kJapanese = 3, kField = 10;

// A horse of the world is known by its position in w.horses and leaves `name` empty; a foreign one
// has its name here, already in Shift_JIS.
struct AbroadEntry {
  int horse = -1;  // the world's horse, -1 for a foreign one
  int ability = 60;
  int score = 0;
  std::string name;
};

// Builds the race record. The title is converted to Shift_JIS first because LeftBytes cuts by
// bytes: 20, 12 and 6 bytes hold ten, six and three double-byte characters.
JvRecordBuilder OverseasRa(const std::string& raceId, const Abroad& a, int makeDate) {
  const std::string name = Utf8ToSjis(reinterpret_cast<const char*>(a.name));
  JvRecordBuilder b("RA");
  // The course code is set after the race id, so that the country's code is the one that stands.
  b.Header('B', Date8(makeDate)).SetRaceId(raceId).Set("JyoCD", a.code);
  b.Set("Hondai", name).Set("HondaiEng", a.eng);
  b.Set("Ryakusyo10", LeftBytes(name, 20)).Set("Ryakusyo6", LeftBytes(name, 12));
  b.Set("Ryakusyo3", LeftBytes(name, 6)).Set("GradeCD", "A");
  b.Set("SyubetuCD", 13).Set("JyuryoCD", 3).Set("Kyori", a.kyori).Set("TrackCD", 10);
  // All three counts are equal because every entry starts and finishes.
  b.Set("TorokuTosu", kField).Set("SyussoTosu", kField).Set("NyusenTosu", kField);
  b.Set("TenkoCD", 1).Set("SibaBabaCD", 1).Set("HassoTime", 1640);
  return b;
}

}  // namespace

std::vector<JvDataFile> OverseasFiles(const SeasonWorld& w, GeneratedSeason& season) {
  SeasonRandom rng(static_cast<uint64_t>(w.year) * 32452843u + w.days.size());
  // The season's runners of three and up (their masters are sent), best first.
  std::vector<int> best;
  for (size_t i = 0; i < w.horses.size(); ++i) {
    const Horse& h = w.horses[i];
    if (!h.runs.empty() && w.year - h.birthDate / 10000 >= 3) best.push_back(static_cast<int>(i));
  }
  // A stable sort keeps horses of equal ability in herd order, so the choice is repeatable.
  std::stable_sort(best.begin(), best.end(), [&](int a, int b) {
    return w.horses[static_cast<size_t>(a)].ability > w.horses[static_cast<size_t>(b)].ability;
  });
  std::vector<JvDataFile> files;
  size_t next = 0;  // the next of the best horses to go abroad
  int lastWeek = -1;
  for (const CourseDay& d : w.days) {
    // Several courses may race on one Sunday; lastWeek lets only the first suitable one through. A
    // day without jockeys is passed over because riders are drawn from its list.
    if (d.youbi != 2 || d.week % 4 != 0 || d.week == lastWeek || d.jockeys.empty()) continue;
    // Ends the year's races once fewer than three horses are left, as a field is not filled up
    // with others.
    if (next + kJapanese > best.size()) break;
    lastWeek = d.week;
    // Weeks 0, 4 and 8 take the first three races, and week 24 starts again at the first.
    const Abroad& a = kAbroad[static_cast<size_t>(d.week / 4) % kAbroad.size()];
    const std::string raceId = Date8(d.date) + "00000001";
    std::vector<AbroadEntry> entries;
    for (int k = 0; k < kJapanese; ++k, ++next) {
      const int i = best[next];
      entries.push_back({i, w.horses[static_cast<size_t>(i)].ability, 0, {}});
    }
    // Shuffling positions and taking the first seven gives names without repeats.
    std::vector<size_t> names(kForeignNames.size());
    std::iota(names.begin(), names.end(), size_t{0});
    rng.Shuffle(names);
    for (int k = kJapanese; k < kField; ++k) {
      const char8_t* name = kForeignNames[names[static_cast<size_t>(k - kJapanese)]];
      entries.push_back({-1, rng.Range(60, 90), 0, Utf8ToSjis(reinterpret_cast<const char*>(name))});
    }
    rng.Shuffle(entries);  // the draw gives the horse numbers
    std::vector<int> order(kField);
    for (int k = 0; k < kField; ++k) {
      // Luck adds up to 30, so a horse of 70 can beat one of 90, with 25 against 0 for example.
      entries[static_cast<size_t>(k)].score = entries[static_cast<size_t>(k)].ability + rng.Range(0, 30);
    }
    // `order` lists entries from first to last; `place` and `time` are the reverse, looked up by
    // entry. If order[0] is 4, place[4] is 1 and horse number 5 has won.
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int x, int y) {
      return entries[static_cast<size_t>(x)].score > entries[static_cast<size_t>(y)].score;
    });
    std::vector<int> place(kField), time(kField);
    // Six seconds for each 100 metres: 2000 metres give 1200 tenths, or two minutes, plus up to
    // two seconds.
    int t = a.kyori * 6 / 10 + rng.Range(0, 20);  // tenths of a second
    for (int p = 0; p < kField; ++p) {
      place[static_cast<size_t>(order[static_cast<size_t>(p)])] = p + 1;
      time[static_cast<size_t>(order[static_cast<size_t>(p)])] = t;
      // At least a tenth between neighbours, so there are no equal times and the times agree with
      // the places.
      t += rng.Range(1, 4);
    }
    JvDataFile ra = NewSpanFile("RACE", "RA", Date8(d.date), SpanStamp(d.makeDate, 22, 0));
    JvDataFile se = NewSpanFile("RACE", "SE", Date8(d.date), SpanStamp(d.makeDate, 22, 1));
    AddSpanRecord(ra, OverseasRa(raceId, a, d.makeDate), season);
    const AbroadEntry& winner = entries[static_cast<size_t>(order[0])];
    const AbroadEntry& second = entries[static_cast<size_t>(order[1])];
    // Foreign horses have no pedigree number in this world and get 0.
    auto kettoOf = [&](const AbroadEntry& e) {
      return e.horse < 0 ? int64_t{0} : w.horses[static_cast<size_t>(e.horse)].kettoNum;
    };
    auto nameOf = [&](const AbroadEntry& e) {
      return e.horse < 0 ? e.name : w.horses[static_cast<size_t>(e.horse)].name;
    };
    for (int k = 0; k < kField; ++k) {
      const AbroadEntry& e = entries[static_cast<size_t>(k)];
      const int p = place[static_cast<size_t>(k)];
      JvRecordBuilder b("SE");
      b.Header('B', Date8(d.makeDate)).SetRaceId(raceId).Set("JyoCD", a.code);
      b.Set("Wakuban", 0).Set("Umaban", k + 1).Set("KettoNum", kettoOf(e)).Set("Bamei", nameOf(e));
      b.Set("Futan", 570).Set("NyusenJyuni", p).Set("KakuteiJyuni", p).Set("IJyoCD", 0);
      b.Set("Time", MinSecTenths(time[static_cast<size_t>(k)]));
      // In tenths; the place is added, so horses further back tend to finish more slowly.
      b.Set("HaronTimeL3", 335 + p + rng.Range(0, 8));
      if (e.horse >= 0) {
        const Horse& h = w.horses[static_cast<size_t>(e.horse)];
        const Person& tr = w.trainers[static_cast<size_t>(h.trainer)];
        // d.jockeys holds positions in w.jockeys, hence the double lookup.
        const Person& j = w.jockeys[static_cast<size_t>(
            d.jockeys[static_cast<size_t>(rng.Below(static_cast<int>(d.jockeys.size())))])];
        const Holder& o = w.owners[static_cast<size_t>(h.owner)];
        b.Set("SexCD", h.sex).Set("Barei", w.year - h.birthDate / 10000);
        b.Set("TozaiCD", tr.tozai).Set("ChokyosiCode", tr.code).Set("ChokyosiRyakusyo", tr.name.brief);
        b.Set("BanusiCode", o.code).Set("BanusiName", LeftBytes(o.name, 64));
        b.Set("KisyuCode", j.code).Set("KisyuRyakusyo", j.name.brief);
      } else {
        // No trainer, owner or jockey is set for a foreign horse; those fields stay as the builder
        // leaves them.
        b.Set("SexCD", 1).Set("Barei", rng.Range(4, 6)).Set("TozaiCD", 4);
      }
      // The winner is compared with the second, all others with the winner.
      const AbroadEntry& other = p == 1 ? second : winner;
      b.SetAt("ChakuUmaKettoNum", 0, kettoOf(other)).SetAt("ChakuUmaBamei", 0, nameOf(other));
      const int diff = p == 1 ? time[static_cast<size_t>(order[1])] - time[static_cast<size_t>(k)]
                              : time[static_cast<size_t>(k)] - time[static_cast<size_t>(order[0])];
      char text[16];
      // With times of 1205 and 1208 the winner gets -003 and the second +003. The limit of 999
      // keeps the number at three digits.
      std::snprintf(text, sizeof text, "%c%03d", p == 1 ? '-' : '+', std::clamp(diff, 0, 999));
      b.Set("TimeDiff", text);
      AddSpanRecord(se, b, season);
    }
    files.push_back(std::move(ra));
    files.push_back(std::move(se));
  }
  return files;
}

}  // namespace zelq::devtools
