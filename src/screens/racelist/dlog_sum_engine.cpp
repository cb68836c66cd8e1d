// The aggregation view's engine: showing a kind, the range and filters,
// the minimum race count, sorting and the double click on a group.
#include "screens/racelist/dlog_sum_engine.h"

#include <algorithm>
#include <array>
#include <utility>

#include "app/tvlm.h"
#include "foundation/cp932.h"
#include "foundation/blank_text.h"
#include "foundation/layoff_weeks.h"
#include "foundation/number_parse.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_case.h"
#include "foundation/width_convert.h"
#include "screens/racelist/dlog_sum_kinds.h"
#include "screens/racelist/dlog_sum_person_kinds.h"
#include "screens/racelist/dlog_sum_prev_kinds.h"
#include "screens/racelist/dlog_sum_horse_frame.h"

namespace zelq {

namespace {

uint16_t Clamp16(int v) { return static_cast<uint16_t>(std::clamp(v, 0, 65535)); }

}  // namespace

SumShowResult SumEngine::ShowSumKind(int newKind, int gridTop, int gridRow) {
  SumShowResult r;
  if (rows == nullptr || rows->empty()) {
    r.what = SumShow::kNoRows;
    return r;
  }
  const int prev = kind;
  kind = newKind;
  r.kindChanged = prev != newKind;
  // The grid position of the kind being left (also when the list is shown,
  // so that "項目集計→" comes back to it).
  if (!groups.empty() && prev > 0 && prev < static_cast<int>(topRows.size())) {
    if (gridTop > 0) topRows[prev] = Clamp16(gridTop);
    if (gridRow > 0) curRows[prev] = Clamp16(gridRow);
  }
  if (newKind == 0) {
    r.what = SumShow::kList;
    return r;
  }
  busy = true;
  groups.clear();
  SetSumRange();
  // The same walk sums the prize the owner-share kinds divide by.
  int64_t everyPrize = 0;
  totals = RangeTotals(*rows, first, last, tally, &everyPrize);
  r.what = SumShow::kGroups;
  if (SumKindNeedsHorseData(newKind) && !horseDataRead) {
    r.what = SumShow::kNeedsHorseData;
  } else if (SumKindNeedsPrevRuns(newKind) && prevRunMode == 0) {
    r.what = SumShow::kNeedsPrevRuns;
  } else {
    // An empty range still gives a fixed-scale kind all its groups.
    SumBuildInput in = BuildInput();
    in.message = &r.message;
    if (SumKindSharesOwnerPrize(newKind)) ownerSharePrize = first >= 0 ? everyPrize : OwnerSharePrize(in);
    // Kind 3 also counts its rows for the statistics under the grid.
    HorseRunStats horseRuns;
    if (newKind == 3) {
      SumUma(in, groups, &horseRuns);
    } else {
      BuildSumKindGroups(newKind, in, groups);
    }
    if (!r.message.empty()) r.what = SumShow::kMessage;
    // Kind 22 counts a run once per owner: its prize share divides by that sum.
    if (newKind == 22 && horses != nullptr && horses->MultiOwner) totals.prize = ownerSharePrize;
    if (IsOpenSumKind(newKind)) {
      ApplyMinRaceCount();
      if (newKind == 3) horseTotals = HorseGuideTexts(horseRuns, groups);
      ResortSumGroups();
    }
  }
  // A kind that read outside data drove the progress bar.
  Shared().EndProgress();
  busy = false;
  if (!groups.empty() && r.kindChanged && newKind < static_cast<int>(topRows.size())) {
    const int n = static_cast<int>(groups.size());
    r.top = topRows[newKind] > 0 && topRows[newKind] <= n ? topRows[newKind] : 1;
    r.row = curRows[newKind] > 0 && curRows[newKind] <= n ? curRows[newKind] : 1;
  }
  return r;
}

bool SumEngine::SetSumRange() {
  static const std::vector<OS_UD> none;
  return zelq::SetSumRange(rows != nullptr ? *rows : none, period, first, last);
}

SumBuildInput SumEngine::BuildInput() const {
  SumBuildInput in;
  in.rows = rows;
  in.prevRuns = prevRunMode != 0 ? prevRuns : nullptr;
  in.first = first;
  in.last = last;
  in.filters = filters;
  in.ctx = FilterContext();
  in.ranges = ranges;
  in.ninkiTrend = ninkiTrend;
  in.meetingAreaByPlan = meetingAreaByPlan;
  in.listMode = listMode;
  in.useStartRace = useStartRace;
  in.prevRunMode = prevRunMode;
  in.layoffWeeks = LayoffWeeks();
  in.longLayoffWeeks = LongLayoffWeeks();
  in.horses = horseDataRead ? horses : nullptr;
  in.raceOwnersLoaded = raceOwnersLoaded;
  in.loaded = loaded;
  return in;
}

bool SumEngine::InSumPeriod(std::string_view date6) const { return zelq::InSumPeriod(period, date6); }

SumFilterContext SumEngine::FilterContext() const {
  SumFilterContext ctx;
  ctx.kind = kind;
  ctx.currentYear = currentYear;
  ctx.tally = tally;
  return ctx;
}

bool SumEngine::RowPassesSumFilter(const OS_UD& row) const {
  return zelq::RowPassesSumFilter(filters, FilterContext(), row);
}

int SumEngine::MinRaceCount() const { return StrToIntZ(raceCountText); }

bool SumEngine::SetRaceCount(std::string_view input) {
  const std::string_view t = TrimBlanks(input);
  const int n = StrToIntZ(t);
  if (n <= 0) return false;
  raceCountText = std::to_string(n);
  return true;
}

void SumEngine::ApplyMinRaceCount() {
  const int min = MinRaceCount();
  if (min <= 1) return;
  // In one pass, the kept groups in their order: erasing each group in turn
  // moved the groups after it, again for each one of tens of thousands.
  const int k = kind;
  groups.erase(std::remove_if(groups.begin(), groups.end(),
                              [min, k](const TDLDosu& g) { return g.Runs() < min && !PrevRunGroupKeptAtMinimum(k, g); }),
               groups.end());
}

std::string SumEngine::NameKey(const TDLDosu& g) const {
  switch (kind) {
    case kSumKindJockey: case kSumKindTrainer: {
      const KCRecord r = person ? person(kind, g.key)
                                : (kind == 1 ? Vlm().GetKisiByCodeStr(g.key) : Vlm().GetChokByCodeStr(g.key));
      return SjisCut(r.KCKana.str() + r.KCKana2.str(), 8);
    }
    case kSumKindHorse: return g.key.size() > 1 ? g.key.substr(1, 18) : std::string();
    case kSumKindJockeyTrainer: {
      // The jockey's reading, then the trainer's.
      std::string k;
      for (int part = 0; part < 2; ++part) {
        const std::string code = g.key.substr(static_cast<size_t>(part) * 5, 5);
        const KCRecord r = person ? person(part + 1, code)
                                  : (part == 0 ? Vlm().GetKisiByCodeStr(code) : Vlm().GetChokByCodeStr(code));
        k += std::to_string(2 * part + 1) + r.KCKana.str() + std::to_string(2 * part + 2) + r.KCKana2.str() + '\xFF';
      }
      return k;
    }
    case kSumKindJockeyChange2: case kSumKindCheckSire: case kSumKindCheckDamSire:
    case kSumKindCheckNicks: case kSumKindCheckOwner: case kSumKindCheckRaceOwner:
    case kSumKindCheckBreeder:
      return StrFormat("%3.3d", static_cast<int>(g.keyNum)) + g.key;
    default: return g.key;
  }
}

SumKeyContext SumEngine::KeyContext() const {
  SumKeyContext ctx;
  ctx.kind = kind;
  ctx.totals = totals;
  ctx.kindCaption = SumKindCaption(kind);
  return ctx;
}

bool SumEngine::SortSumGroups(int item) {
  if (groups.empty()) return false;
  if (item < 1) item = 1;
  if (item == sortItem) return false;
  sortItem = item;
  if (item == 2 && SortByPlaceCounts()) return true;
  SumKeyContext ctx = KeyContext();
  // The keys stand one after another in one text, so that tens of thousands
  // of groups cost no allocation each.
  struct Keyed {
    uint32_t at, size;
    size_t group;
  };
  std::string texts;
  std::vector<Keyed> keyed;
  keyed.reserve(groups.size());
  for (size_t i = 0; i < groups.size(); ++i) {
    if (item == 1) ctx.nameKey = NameKey(groups[i]);
    // Folded once: its plain byte order is CompareTextCI's.
    const std::string key = UpperCaseSjis(SumSortKey(item, groups[i], ctx));
    keyed.push_back({static_cast<uint32_t>(texts.size()), static_cast<uint32_t>(key.size()), i});
    texts += key;
  }
  const auto text = [&texts](const Keyed& k) { return std::string_view(texts).substr(k.at, k.size); };
  // Stable both ways: groups with equal keys keep their order.
  const bool up = SumItemAscending(item);
  std::stable_sort(keyed.begin(), keyed.end(), [up, &text](const Keyed& a, const Keyed& b) {
    return up ? text(a) < text(b) : text(b) < text(a);
  });
  SumGroups sorted;
  sorted.reserve(groups.size());
  for (const Keyed& k : keyed) sorted.push_back(std::move(groups[k.group]));
  groups = std::move(sorted);
  LabelSort(item);
  return true;
}

void SumEngine::LabelSort(int item) {
  if (item < 100) {
    sortLabel = SJ(u8"ソート：") + HankakuKanaToZenkaku(TrimBlanks(SumItemTitle(item))) + SJ(u8"順");
  } else if (item <= 103) {
    sortLabel = SJ(u8"ソート：集計区分順");
  }
}

bool SumEngine::SortByPlaceCounts() {
  // Item 2's key is the place counts at width 4, then the group's key. While
  // every count fits its width the counts' text has one length and orders as
  // the numbers do, so the numbers and the folded keys give the texts' order.
  constexpr int64_t kWidest = 9999;
  struct Keyed {
    std::array<int32_t, 7> counts;
    uint32_t at, size;  // the folded key in `folded`
    size_t group;
  };
  std::vector<Keyed> keyed;
  keyed.reserve(groups.size());
  std::string folded;
  for (size_t i = 0; i < groups.size(); ++i) {
    const Dosu& p = groups[i].place;
    const int64_t runs = SumDosu(p);
    if (runs > kWidest) return false;
    Keyed k{{p[0], p[1], p[2], p[3], p[4], p[5], static_cast<int32_t>(runs)}, 0, 0, i};
    for (const int32_t c : k.counts) {
      if (c < 0 || c > kWidest) return false;
    }
    // Folded once: its plain byte order is CompareTextCI's.
    k.at = static_cast<uint32_t>(folded.size());
    folded += UpperCaseSjis(groups[i].key);
    k.size = static_cast<uint32_t>(folded.size()) - k.at;
    keyed.push_back(k);
  }
  const std::string_view keys(folded);
  // Descending, stable: groups with equal keys keep their order.
  std::stable_sort(keyed.begin(), keyed.end(), [keys](const Keyed& a, const Keyed& b) {
    if (a.counts != b.counts) return b.counts < a.counts;
    return keys.substr(b.at, b.size) < keys.substr(a.at, a.size);
  });
  SumGroups sorted;
  sorted.reserve(groups.size());
  for (const Keyed& k : keyed) sorted.push_back(std::move(groups[k.group]));
  groups = std::move(sorted);
  LabelSort(2);
  return true;
}

void SumEngine::ResortSumGroups() {
  if (groups.empty()) return;
  const int item = sortItem;
  sortItem = -1;
  SortSumGroups(item);
}

bool SumEngine::TitleClick(int item) {
  if (!IsOpenSumKind(kind)) return false;
  return SortSumGroups(item);
}

SumDrill SumEngine::DblClickTarget(int groupIndex, int item) const {
  SumDrill d;
  if (groupIndex < 0 || groupIndex >= static_cast<int>(groups.size())) return d;
  const TDLDosu& g = groups[groupIndex];
  if (item == 33 || item == 34) {
    if (!g.key2.empty()) d = {SumDrill::kRaceResult, g.key2};
    return d;
  }
  switch (kind) {
    case kSumKindJockey: d = {SumDrill::kJockey, g.key}; break;
    case kSumKindTrainer: d = {SumDrill::kTrainer, g.key}; break;
    case kSumKindHorse:
      d = {SumDrill::kHorse, StrFormat("%8.8d", static_cast<int>(g.keyNum))}; break;
    case kSumKindOwner: case kSumKindBreeder: case kSumKindSire: case kSumKindDamSire:
    case kSumKindColour: case kSumKindBirthMonth: case kSumKindBirthPlace:
      if ((kind == 24 || kind == 25) && item == 1) {
        d = {SumDrill::kSirePedigree, g.key};
      } else {
        d = {SumDrill::kGroupHorses, g.key};
      }
      break;
    case kSumKindPrevJockey:
      if (!g.key.starts_with(SJ(u8"◆")) && StrToIntZ(g.key) > 0) d = {SumDrill::kJockey, g.key};
      break;
    case kSumKindPrevEachRace: case kSumKindEachRace:
      if (!g.key2.empty()) d = {SumDrill::kRaceResult, g.key2};
      break;
    case kSumKindRaceOwner:
      if (g.keyNum > 0) d = {SumDrill::kOwner, std::to_string(g.keyNum)};
      break;
    default: break;
  }
  return d;
}

}  // namespace zelq
