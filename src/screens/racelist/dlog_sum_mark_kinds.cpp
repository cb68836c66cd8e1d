// The horse-mark and race-mark kinds of the aggregation.
#include "screens/racelist/dlog_sum_mark_kinds.h"

#include "foundation/blank_text.h"
#include "foundation/sjis_literal.h"
#include "screens/racelist/dlog_sum_fixed_frame.h"
#include "screens/racelist/dlog_sum_kinds.h"
#include "screens/racelist/dlog_sum_mark_slots.h"
#include "userdata/marks_palette.h"

namespace zelq {

namespace {

// Groups runs by the horse marks and race marks the user gave them, for the run itself or its
// previous run. A kind number is split into a family and a mark set, from which a scale is
// prepared once per walk; each row then adds its hit against that scale. Horse marks hit numbered
// groups of a fixed palette, while race marks use their own text as the key. The lookup for a
// single row shares the same preparation and hit routine, so it follows the build's rules.
enum class MarkFamily { kUma, kPrevUma, kRace, kPrevRace };

// Everything unlisted falls to the horse marks, even kinds that are no mark kind, so callers check
// IsMarkSumKind first.
MarkFamily FamilyOf(int kind) {
  switch (kind) {
    case kSumKindPrevHorseMark1: case kSumKindPrevHorseMark2: case kSumKindPrevHorseMark3:
    case kSumKindPrevHorseMark4: case kSumKindPrevHorseMark5: case kSumKindPrevHorseMark6:
    case kSumKindPrevHorseMark7: case kSumKindPrevHorseMark8: return MarkFamily::kPrevUma;
    case kSumKindRaceMark1: case kSumKindRaceMark2: case kSumKindRaceMark3:
      return MarkFamily::kRace;
    case kSumKindPrevRaceMark1: case kSumKindPrevRaceMark2: case kSumKindPrevRaceMark3:
      return MarkFamily::kPrevRace;
    default: return MarkFamily::kUma;
  }
}

int UmaSet(int set) { return set >= 1 && set <= 8 ? set : 1; }

// Horse marks (fixed, the palette and "(他)"): an empty palette builds nothing.
HorseScale UmaMarkScale(bool prev, int set) {
  HorseScale s;
  s.fixed = true;
  set = UmaSet(set);
  const int n = UmaMarkCount(set);
  if (n <= 0) {
    s.none = true;
    return s;
  }
  const std::string chars = GetUmaMarkChars(set);
  for (int i = 0; i < n; ++i) {
    // Each mark takes two bytes in the palette string, so mark 3 starts at byte 6.
    s.Add(prev ? SJ(u8"  ") + UmaMarkText(set, i) : " " + chars.substr(static_cast<size_t>(i) * 2, 2), i);
  }
  s.Add(prev ? SJ(u8" (他)") : SJ(u8"(他)"), n);
  return s;
}

void UmaMarkHit(const OS_UD& run, int set, int n, HorseHits& hits) {
  const int at = UmaMarkIndex(run.OSUmaMark[static_cast<size_t>(set - 1)].view(), set);
  // Marks not found or outside the palette go to the last group: with six marks, index 2 stays 2
  // and -1 becomes 6.
  hits.Number(at < 0 || at > 998 || at >= n ? n : at);
}

// Race marks (on demand, " (無し)" first).
HorseScale RaceMarkScale(bool prev, int set) {
  HorseScale s;
  // Only the previous-run family can arrive here with a bad set, because Prepare has already
  // turned it into 1 for the run's own marks.
  if (prev && (set < 1 || set > 3)) {
    s.none = true;
    return s;
  }
  s.Add(SJ(u8" (無し)"), 0);
  return s;
}

void RaceMarkHit(const OS_UD& run, int set, HorseHits& hits) {
  const std::string_view mark = run.OSRaceMark[static_cast<size_t>(set - 1)].view();
  // Blanks are trimmed only for the emptiness test; the key keeps the mark text untrimmed. The
  // "(無し)" key needs the same leading space as the caption in RaceMarkScale.
  hits.Key(TrimBlanks(mark).empty() ? SJ(u8" (無し)") : std::string(mark));
}

struct MarkKind {
  MarkFamily family;
  int set;
  HorseScale scale;
};

// Settles the set before any row is read, since the hit routines use set - 1 as an array index
// without checking it.
MarkKind Prepare(MarkFamily family, int set) {
  MarkKind k{family, set, {}};
  switch (family) {
    case MarkFamily::kUma: case MarkFamily::kPrevUma:
      k.set = UmaSet(set);
      k.scale = UmaMarkScale(family == MarkFamily::kPrevUma, k.set);
      break;
    case MarkFamily::kRace: case MarkFamily::kPrevRace:
      if (family == MarkFamily::kRace && (set < 1 || set > 3)) k.set = 1;
      k.scale = RaceMarkScale(family == MarkFamily::kPrevRace, k.set);
      break;
  }
  return k;
}

void HitsOf(const MarkKind& k, const SumBuildInput& in, int i, HorseHits& hits) {
  // Must come before the mark is read: a previous-run race kind may still hold an invalid set
  // here, and set 0 would index far outside the array.
  if (k.scale.none) return;
  const bool prev = k.family == MarkFamily::kPrevUma || k.family == MarkFamily::kPrevRace;
  const OS_UD* run = prev ? SumPrevEntry(in, i) : &(*in.rows)[static_cast<size_t>(i)];
  // Without a previous run the row joins no group at all, not even "(他)" or "(無し)".
  if (run == nullptr) return;
  if (k.family == MarkFamily::kUma || k.family == MarkFamily::kPrevUma) {
    UmaMarkHit(*run, k.set, static_cast<int>(k.scale.captions.size()) - 1, hits);
  } else {
    RaceMarkHit(*run, k.set, hits);
  }
}

int SetOfKind(int kind) {
  const MarkFamily f = FamilyOf(kind);
  return f == MarkFamily::kRace || f == MarkFamily::kPrevRace ? dlog::RaceMarkSlotOfKind(kind)
                                                              : dlog::UmaMarkSlotOfKind(kind);
}

// The scale is prepared once, so all rows of a walk are judged against the same palette.
void MarkWalk(int kind, MarkFamily family, int set, const SumBuildInput& in, SumGroups& groups) {
  const MarkKind k = Prepare(family, set);
  WalkHorseScale(kind, in, k.scale, false, groups, [&](int i, HorseHits& hits) { HitsOf(k, in, i, hits); });
}

}  // namespace

bool IsMarkSumKind(int kind) { return dlog::UmaMarkSlotOfKind(kind) != 0 || dlog::RaceMarkSlotOfKind(kind) != 0; }

// Prepares the scale anew on each call, so it reflects the palette at that moment.
SumRowGroups MarkGroupsOfRow(int kind, const SumBuildInput& in, int index) {
  if (!IsMarkSumKind(kind) || in.rows == nullptr || index < 0 || index >= static_cast<int>(in.rows->size())) {
    return {};
  }
  const MarkKind k = Prepare(FamilyOf(kind), SetOfKind(kind));
  HorseHits hits;
  HitsOf(k, in, index, hits);
  return RowGroupsOfHits(k.scale, hits);
}

void SumUmaMark(int set, const SumBuildInput& in, SumGroups& groups) {
  // Kind numbers by set, which are not consecutive: set 3 is 73 but set 4 is 101. A bad set picks
  // 28 here, and Prepare falls back to set 1 to match.
  const int sets[] = {28, 72, 73, 101, 102, 103, 104, 105};
  MarkWalk(sets[UmaSet(set) - 1], MarkFamily::kUma, set, in, groups);
}

void SumPrevUmaMark(int set, const SumBuildInput& in, SumGroups& groups) {
  const int sets[] = {40, 74, 75, 106, 107, 108, 109, 110};
  MarkWalk(sets[UmaSet(set) - 1], MarkFamily::kPrevUma, set, in, groups);
}

void SumRaceMark(int set, const SumBuildInput& in, SumGroups& groups) {
  const int sets[] = {61, 111, 112};
  MarkWalk(sets[set >= 1 && set <= 3 ? set - 1 : 0], MarkFamily::kRace, set, in, groups);
}

void SumPrevRaceMark(int set, const SumBuildInput& in, SumGroups& groups) {
  const int sets[] = {79, 113, 114};
  // A bad set borrows kind 79 but is passed on unchanged, which makes the scale empty and the
  // build yield nothing.
  MarkWalk(sets[set >= 1 && set <= 3 ? set - 1 : 0], MarkFamily::kPrevRace, set, in, groups);
}

// Returns true for every mark kind, even when an empty palette produces no groups.
bool BuildMarkSumKind(int kind, const SumBuildInput& in, SumGroups& groups) {
  if (!IsMarkSumKind(kind)) return false;
  const int set = SetOfKind(kind);
  switch (FamilyOf(kind)) {
    case MarkFamily::kUma: SumUmaMark(set, in, groups); break;
    case MarkFamily::kPrevUma: SumPrevUmaMark(set, in, groups); break;
    case MarkFamily::kRace: SumRaceMark(set, in, groups); break;
    case MarkFamily::kPrevRace: SumPrevRaceMark(set, in, groups); break;
  }
  return true;
}

}  // namespace zelq
