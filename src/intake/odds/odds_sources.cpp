/*
 * Loads a race's odds from one numbered source per call, and its body weights from a file of their
 * own. LoadOddsSource picks the loader; a loader fills the groups that are wanted and not yet
 * loaded, and returns the bits it filled. A caller can therefore try sources in order of
 * preference on the same record, and the first to deliver a group keeps it. MakeOddsRaceRef comes
 * first, since the race id it builds is needed to find and check the data. A timing condition may
 * lead back into LoadOddsSource for another source.
 */
#include "intake/odds/odds_sources.h"

#include <cmath>
#include <memory>
#include <vector>

#include "foundation/cp932.h"
#include "foundation/data_paths.h"
#include "foundation/folder_path.h"
#include "foundation/jv_layouts_odds.h"
#include "foundation/jv_layouts_other.h"
#include "foundation/jv_layouts_race.h"
#include "foundation/number_parse.h"
#include "foundation/odds_timing.h"
#include "foundation/output_ids.h"
#include "foundation/race_keys.h"
#include "foundation/record_fields.h"
#include "foundation/text_files.h"
#include "foundation/text_trim.h"
#include "foundation/whole_file.h"
#include "intake/intake_state.h"
#include "intake/odds/mjh_odds.h"
#include "intake/odds/odds_state.h"
#include "intake/odds/pat_v50_odds.h"
#include "intake/odds/odds_records.h"
#include "intake/odds/odds_texts.h"
#include "intake/odds/sale_rules.h"
#include "intake/odds/series_odds.h"
#include "intake/votes/hyosu_estimate.h"
#include "intake/votes/hyosu_record.h"
#include "store/store_state.h"

namespace zelq {

namespace {

// Bounds how deep a condition source may hand over to another source.
constexpr int kMaxSourceDepth = 2;

// Turns false as soon as the group is marked, so a loader that fills a group in several passes
// must remember that it began it, as FromCsv does.
bool Wanted(const TOddsData& odds, uint8_t want, int group) {
  const uint8_t bit = OddsGroupBit(group);
  return (want & bit) != 0 && (odds.OddsFlags & bit) == 0;
}

// Called after the group's odds are in place; a set bit stops later sources from filling the
// group.
void MarkGroup(TOddsData& odds, int group, int source, const std::string& timing) {
  odds.OddsFlags |= OddsGroupBit(group);
  odds.Sources[static_cast<size_t>(group)] = static_cast<uint8_t>(source);
  odds.Timings[static_cast<size_t>(group)] = timing;
}

// ---- 1: final odds from the stored votes ----
uint8_t FromVotes(const OddsRaceRef& race, TOddsData& odds, uint8_t want) {
  auto rec = std::make_unique<HyosuRecord>();
  if (!ReadHyosuRecord(race.raceKey, 0, *rec)) return 0;
  // The runner count comes from the race reference and the return-rate class from the odds record,
  // so the calculation works with whatever the caller put there.
  rec->RunnerCount = race.runners;
  ComputeHyosuRefunds(*rec);
  rec->ReturnRateClass = odds.ReturnRateClass;
  const std::string timing = "40000";
  // LoadedParts is tested with the same bit numbers as the odds groups; a group without stored
  // votes stays open for another source.
  const auto has = [&](int group) { return Wanted(odds, want, group) && (rec->LoadedParts & (1 << group)); };
  uint8_t got = 0;
  if (has(0)) {
    for (int h = 1; h <= race.runners; ++h) {
      odds.TanOdds[h] = CalcTanOddsByHyosu(*rec, h);
      odds.FukuOddsLow[h] = CalcFukuOddsLowByHyosu(*rec, h, 0);
      odds.FukuOddsHigh[h] = CalcFukuOddsHighByHyosu(*rec, h);
      // A refunded runner counts as excluded; a mark already set is not cleared.
      if (rec->RunnerRefund[static_cast<size_t>(h)]) odds.Excluded[h] = 1;
    }
    for (int k = 0; k < kWakuPairCount; ++k) odds.WakurenOdds[k] = CalcWakuOddsByHyosu(*rec, k);
    odds.FukuPlaces = static_cast<uint8_t>(rec->PlacesPaid);
    // This group covers three bet types and so has three totals; the others have one each.
    for (int b = kBetTan; b <= kBetWakuren; ++b) odds.TotalVotes[b] = rec->Totals[b];
    MarkGroup(odds, 0, kSourceVotes, timing);
    got |= OddsGroupBit(0);
  }
  if (has(1)) {
    for (int k = 0; k < kUmarenPairCount; ++k) odds.UmarenOdds[k] = CalcUmarenOddsByHyosu(*rec, k);
    odds.TotalVotes[kBetUmaren] = rec->Totals[kBetUmaren];
    MarkGroup(odds, 1, kSourceVotes, timing);
    got |= OddsGroupBit(1);
  }
  if (has(2)) {
    for (int k = 0; k < kUmarenPairCount; ++k) {
      int a, b;
      // The wide calculation takes horse numbers, not a slot, so the slot is turned back into its
      // pair.
      UmarenPairOf(k, a, b);
      odds.WideOddsLow[k] = CalcWideOddsLowByHyosu(*rec, a, b);
      odds.WideOddsHigh[k] = CalcWideOddsHighByHyosu(*rec, a, b);
    }
    odds.TotalVotes[kBetWide] = rec->Totals[kBetWide];
    MarkGroup(odds, 2, kSourceVotes, timing);
    got |= OddsGroupBit(2);
  }
  if (has(3)) {
    for (int k = 0; k < kUmatanPairCount; ++k) odds.UmatanOdds[k] = CalcUmatanOddsByHyosu(*rec, k);
    odds.TotalVotes[kBetUmatan] = rec->Totals[kBetUmatan];
    MarkGroup(odds, 3, kSourceVotes, timing);
    got |= OddsGroupBit(3);
  }
  if (has(4)) {
    for (int k = 0; k < kSanrenpukuCount; ++k) odds.SanrenpukuOdds[k] = CalcSanrenpukuOddsByHyosu(*rec, k);
    odds.TotalVotes[kBetSanrenpuku] = rec->Totals[kBetSanrenpuku];
    MarkGroup(odds, 4, kSourceVotes, timing);
    got |= OddsGroupBit(4);
  }
  if (has(5)) {
    for (int k = 0; k < kSanrentanCount; ++k) odds.SanrentanOdds[k] = CalcSanrentanOddsByHyosu(*rec, k);
    odds.TotalVotes[kBetSanrentan] = rec->Totals[kBetSanrentan];
    MarkGroup(odds, 5, kSourceVotes, timing);
    got |= OddsGroupBit(5);
  }
  return got;
}

// One odds record (kind k, line end or not) into its group.
uint8_t FromRecord(std::string record, int kind, int source, const OddsRaceRef& race,
                   TOddsData& odds, uint8_t want) {
  const int group = kind - 1;
  // The race id inside the record must match as well, so a file or line that belongs to another
  // race is not taken for this one.
  if (!Wanted(odds, want, group) || record.size() < 3 || record[0] != 'O' ||
      record[1] != static_cast<char>('0' + kind) ||
      jv::O1View(record).Span(jv::O1::Year, jv::O1::RaceNum) != race.raceId) {
    return 0;
  }
  // Restores a missing line end, so a 960-byte O1 gets its full 962 bytes.
  if (record.size() < 2 || record.compare(record.size() - 2, 2, "\r\n") != 0) record += "\r\n";
  return ReadOddsRecord(record, source, race.postTime, odds) ? OddsGroupBit(group) : 0;
}

// ---- 2: the real-time files ----
uint8_t FromRealtime(const OddsRaceRef& race, TOddsData& odds, uint8_t want) {
  uint8_t got = 0;
  for (int k = 1; k <= kOddsGroups; ++k) {
    // Tested before the file is opened, so a group already loaded costs no reading.
    if (!Wanted(odds, want, k - 1)) continue;
    const std::string path = RtOddsFilePath(race.raceId, k);
    std::string record;
    // A missing file skips its own kind only; the remaining kinds are still tried.
    if (path.empty() || !ReadWholeFile(Shared().files(), SjisToPath(path), &record).ok()) continue;
    got |= FromRecord(std::move(record), k, kSourceRealtime, race, odds, want);
  }
  return got;
}

// ---- 3: the last line of each series ----
uint8_t FromSeries(const OddsRaceRef& race, TOddsData& odds, uint8_t want) {
  uint8_t got = 0;
  // Series are read for win-place-bracket (0) and quinella (1); the other groups have to come from
  // elsewhere.
  for (int part = 0; part < 2; ++part) {
    if (!Wanted(odds, want, part)) continue;
    got |= FromRecord(LastSeriesLine(race.raceId, part), part + 1, kSourceSeries, race, odds, want);
  }
  return got;
}

// ---- 17-21: the snapshot of a timing condition ----
uint8_t FromCondition(int source, const OddsRaceRef& race, TOddsData& odds, uint8_t want, int depth) {
  SharedState& s = Shared();
  const int cond = source - kSourceConditionFirst;
  OddsTimingSetting t;
  // A setting that cannot be decoded delivers nothing, and the caller can go on to its next
  // source.
  if (!DecodeOddsTiming(s.OddsFile.JikeiCond[static_cast<size_t>(cond)], s.JikeiStartMinutes, t)) {
    return 0;
  }
  if (t.method == 8) {
    // Method 8 names another source instead of a snapshot: value 3 loads the series. A condition
    // may not name a condition, so two of them cannot call each other endlessly.
    if (t.value >= kSourceConditionFirst || depth >= kMaxSourceDepth) return 0;
    return LoadOddsSource(t.value, race, odds, want, depth + 1);
  }
  const SeriesPick pick{t.method, t.value, t.choice};
  uint8_t got = 0;
  if (Wanted(odds, want, 0)) {
    // Stored under kSourcePickedSnapshot, so Sources does not tell which condition chose the
    // snapshot.
    got |= FromRecord(ReadJikeiOdds(race.raceKey, race.mmdd, pick, race.runners, 0), 1,
                      kSourcePickedSnapshot, race, odds, want);
  }
  if (Wanted(odds, want, 1)) {
    got |= FromRecord(ReadJikeiOdds(race.raceKey, race.mmdd, pick, race.runners, 4), 2,
                      kSourcePickedSnapshot, race, odds, want);
  }
  return got;
}

// ---- 10: the odds CSV files ----
int CsvOdds(std::string_view field) {
  // "12.3" becomes 123. Rounding matters because a decimal fraction times 10 can land just below
  // the whole number, and cutting it off would lose a tenth.
  return static_cast<int>(std::lround(StrToFloatZ(std::string(TrimView(field))) * 10.0));
}

uint8_t FromCsv(const OddsRaceRef& race, TOddsData& odds, uint8_t want) {
  const std::string name = "OD" + PartText(race.raceId, race_id::Date6) + ".CSV";
  std::vector<std::string> lines;
  const SharedState& s = Shared();
  // The output folder is tried first if one is set; the data folder serves when that is unset or
  // has no such file.
  if (!(!s.CsvOutputDir.empty() && AppendFileToStrings(&lines, s.CsvOutputDir + name, false)) &&
      !AppendFileToStrings(&lines, s.HyDataDir + name, false)) {
    return 0;
  }
  uint8_t got = 0;
  for (const std::string& line : lines) {
    std::vector<std::string_view> f;
    std::string_view rest = line;
    for (size_t comma; (comma = rest.find(',')) != std::string_view::npos;) {
      // Empty fields are kept, since the columns below are found by position: "a,,b" gives three
      // fields. The last field is added after the loop, so f[0] exists even for an empty line.
      f.push_back(rest.substr(0, comma));
      rest.remove_prefix(comma + 1);
    }
    f.push_back(rest);
    const std::string_view id = StripIdPrefix(f[0]);
    // The file holds one line per horse, and the id contains both race key and horse number; lines
    // of other races are passed over.
    if (f.size() < 37 || id.size() != 10 || PartOf(id, race_key::Race) != race.raceKey) continue;
    const int n = StrToIntZ(PartOf(id, race_key::Umaban));
    if (n < 1 || n > kMaxOddsHorses) continue;
    // The field count tells how many bet types a line carries. Wide ends at field 36 + 2 x 18 =
    // 72, so it needs 73 fields; the exacta ends at 72 + 18 = 90 and needs 91; the trio adds the
    // 136 pairs of the 17 other horses, 91 + 136 = 227.
    const int level = f.size() >= 227 ? 3 : f.size() >= 91 ? 2 : f.size() >= 73 ? 1 : 0;
    if (odds.RunnerCount == 0) odds.RunnerCount = StrToIntZ(std::string(TrimView(f[1])));
    std::string timing(TrimView(f[2]));
    timing += f[3];
    // Kind character and time together are brought to the five characters of a timing.
    timing.resize(5, ' ');
    const int frame = StrToIntZ(std::string(TrimView(f[5])));
    const auto pair = [&](int j) { return UmarenPairIndex(n, j); };
    // The first line of the race marks the group as loaded, after which Wanted is false. `got`
    // shows that this loader began the group; without it just one horse would be filled.
    if (Wanted(odds, want, 0) || (got & 1)) {
      odds.TanOdds[n] = CsvOdds(f[7]);
      odds.FukuOddsLow[n] = CsvOdds(f[8]);
      odds.FukuOddsHigh[n] = CsvOdds(f[9]);
      for (int j = 1; j <= 8; ++j) {
        const int k = WakuPairIndex(j, frame);
        // Horses of the same bracket repeat these columns, so a field without odds must not erase
        // a value an earlier line brought.
        if (k >= 0 && CsvOdds(f[27 + j]) > 0) odds.WakurenOdds[k] = CsvOdds(f[27 + j]);
      }
      got |= 1;
    }
    const auto fillPairs = [&](int group, auto&& fill) {
      // Same rule as for the win group: go on with a group that this loader began.
      if (Wanted(odds, want, group) || (got & OddsGroupBit(group))) {
        fill();
        got |= OddsGroupBit(group);
      }
    };
    fillPairs(1, [&] {
      for (int j = 1; j <= 18; ++j) {
        // Fields 10 to 27, one per partner. A pair appears on the lines of both its horses, and
        // the later line is the one that stays.
        if (pair(j) >= 0) odds.UmarenOdds[pair(j)] = CsvOdds(f[9 + j]);
      }
    });
    if (level >= 1) {
      fillPairs(2, [&] {
        for (int j = 1; j <= 18; ++j) {
          if (pair(j) < 0) continue;
          // Lowest and highest alternate: partner 1 is in fields 37 and 38, partner 18 in 71 and
          // 72.
          odds.WideOddsLow[pair(j)] = CsvOdds(f[35 + 2 * j]);
          odds.WideOddsHigh[pair(j)] = CsvOdds(f[36 + 2 * j]);
        }
      });
    }
    if (level >= 2) {
      fillPairs(3, [&] {
        for (int j = 1; j <= 18; ++j) {
          // Horse n is first and j second, so the reverse order comes from the line of horse j.
          if (j != n) odds.UmatanOdds[UmatanPairIndex(n, j)] = CsvOdds(f[72 + j]);
        }
      });
    }
    if (level >= 3) {
      fillPairs(4, [&] {
        size_t i = 91;
        for (int j = 1; j <= 18; ++j) {
          for (int k = j + 1; k <= 18; ++k) {
            // Pairs holding n have no column, so the skip must come before i advances. For horse 1
            // field 91 is 2-3, field 92 is 2-4, and the last, 17-18, is field 226.
            if (j == n || k == n) continue;
            odds.SanrenpukuOdds[SanrenpukuIndex(n, j, k)] = CsvOdds(f[i++]);
          }
        }
      });
    }
    for (int g = 0; g < kOddsGroups; ++g) {
      // Repeated for each line, so the timing of the race's last line remains. The trifecta is
      // never marked, as this file does not carry it.
      if (got & OddsGroupBit(g)) MarkGroup(odds, g, kSourceCsv, timing);
    }
  }
  return got;
}

// ---- 7: the extended MJH file of the day ----
uint8_t FromMjh(const OddsRaceRef& race, TOddsData& odds, uint8_t want) {
  const std::string& folder = Shared().MJHOddsDir;
  // No folder set means this source is not in use.
  if (folder.empty()) return 0;
  std::string text;
  const std::string name =
      AddBackslash(folder) + ExtendedMjhFileName(PartText(race.raceId, race_id::Date6));
  if (!ReadWholeFile(Shared().files(), SjisToPath(name), &text).ok()) return 0;
  return ReadExtendedMjhOdds(text, race, odds, want);
}

}  // namespace

OddsRaceRef MakeOddsRaceRef(std::string_view raceKey, std::string_view mmdd, int runners) {
  OddsRaceRef r;
  // A longer key, such as one with a horse number, is cut to the race part before the race id is
  // built from it.
  r.raceKey = std::string(raceKey.substr(0, std::min<size_t>(8, raceKey.size())));
  r.mmdd = std::string(mmdd);
  r.raceId = RaceKeyToRaceId(r.raceKey, mmdd);
  r.runners = runners;
  const std::string ra = Store().GetJraRaceData(r.raceKey, 0);
  const jv::RaView view(ra);
  // Four blanks stand in for the post time when the race record is missing or too short, which
  // keeps later timings at five characters.
  r.postTime = ra.size() >= static_cast<size_t>(jv::Ra::HassoTime.End())
                   ? std::string(view.Text(jv::Ra::HassoTime))
                   : std::string(4, ' ');
  return r;
}

// Reads the stored settings. LoadOddsSource does not consult them, so a caller that wants to
// respect them asks here first.
bool OddsSourceSwitchedOn(int source) {
  const SharedState& s = Shared();
  switch (source) {
    case kSourceVotes: return s.OddsFile.OddsFileFlag.IsOn(7);
    case kSourceMjh: return s.OddsFile.OddsFileFlag.IsOn(1);
    case kSourcePatV50: return s.OddsFile.OddsFileFlag.IsOn(15);
    case kSourceCsv: return s.MainWindow.WindowFlag.IsOn(24);
    default: return true;
  }
}

void SetOddsSourceEnabled(int source, bool on) {
  auto& off = Intake().Odds().sourceOff;
  // Kept as "off" flags, hence the negation; a number outside the list is ignored.
  if (source >= 0 && static_cast<size_t>(source) < off.size()) off[static_cast<size_t>(source)] = !on;
}

bool OddsSourceEnabled(int source) {
  const auto& off = Intake().Odds().sourceOff;
  // A number outside the list counts as disabled, so LoadOddsSource gives 0 for it.
  return source >= 0 && static_cast<size_t>(source) < off.size() && !off[static_cast<size_t>(source)];
}

uint8_t LoadOddsSource(int source, const OddsRaceRef& race, TOddsData& odds, uint8_t want, int depth) {
  // A full 16-character race id is required, because files are named and records compared by it.
  if (!OddsSourceEnabled(source) || race.raceId.size() != 16) return 0;
  switch (source) {
    case kSourceVotes: return FromVotes(race, odds, want);
    case kSourceRealtime: return FromRealtime(race, odds, want);
    case kSourceSeries: return FromSeries(race, odds, want);
    case kSourceCsv: return FromCsv(race, odds, want);
    case kSourceMjh: return FromMjh(race, odds, want);
    case kSourcePatV50: return ReadPatV50Odds(Shared().PatV50Dir, race, odds, want);
    default:
      if (source >= kSourceConditionFirst && source <= kSourceConditionLast) {
        return FromCondition(source, race, odds, want, depth);
      }
      return 0;  // outside tools without a known file layout
  }
}

bool LoadBodyWeights(const OddsRaceRef& race, TOddsData& odds) {
  const std::string path = BataijuTempPath(race.raceId);
  std::string wh;
  // The file is accepted only if its kind and race id match; otherwise `odds` is left as it was.
  if (path.empty() || !ReadWholeFile(Shared().files(), SjisToPath(path), &wh).ok() ||
      wh.size() < 845 || wh.compare(0, 2, "WH") != 0 ||
      jv::WhView(wh).Span(jv::Wh::Year, jv::Wh::RaceNum) != race.raceId) {
    return false;
  }
  const jv::WhView rec(wh);
  for (int i = 0; i < kMaxOddsHorses; ++i) {
    const int h = rec.Int(jv::Wh::Umaban, i);
    // Entries carry their own horse number, and unused ones fall outside the range.
    if (h < 1 || h > kMaxOddsHorses) continue;
    const std::string_view weight = rec.Text(jv::Wh::BaTaijyu, i);
    const char sign = rec.Char(jv::Wh::ZogenFugo, i);
    const std::string_view change = rec.Text(jv::Wh::ZogenSa, i);
    const int w = StrToIntZ(weight);
    // "486", "-" and "004" give weight 486, change -4, state normal.
    const bool measured = w >= 2 && w <= 998;
    const bool changeKnown = measured && TrimView(change).size() == 3 && change != "999";
    odds.BodyWeight[h] = static_cast<int16_t>(measured ? w : 0);
    odds.WeightChange[h] = static_cast<int16_t>(
        changeKnown ? (sign == '-' ? -StrToIntZ(change) : StrToIntZ(change)) : 999);
    // Without a real weight, 999 splits by the change field: blank means neither value is there,
    // anything else that the horse was not measured. Other readings, such as 0, mean no weight at
    // all.
    odds.WeightState[h] = measured ? (changeKnown ? kWeightNormal : kWeightNoPrevious)
                          : w == 999 ? (TrimView(change).empty() ? kWeightNeither : kWeightNotMeasured)
                                     : kWeightNone;
  }
  // With this bit set, CompleteOddsFromResult leaves the weights alone, even those stored here as
  // 0.
  odds.OddsFlags |= kOddsBodyWeight;
  odds.WeightSource = kSourceRealtime;
  return true;
}

}  // namespace zelq
