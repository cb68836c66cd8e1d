#pragma once
// The pieces of the previous-run kinds shared by their sources: the entry a
// kind reads, the captions and hits of the fixed scales (by the run:
// dlog_sum_prev_run_kinds.cpp; by the race: dlog_sum_prev_race_kinds.cpp) and the keys
// of the named kinds (dlog_sum_prev_open_kinds.cpp), which the frame
// (dlog_sum_prev_kinds.cpp) calls.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "screens/racelist/dlog_race_meeting_area.h"
#include "screens/racelist/dlog_sum_fixed_frame.h"
#include "screens/racelist/dlog_sum_kinds.h"
#include "store/os_ud.h"

namespace zelq::prev_kinds {

// Entry i of the previous-run list when the list holds it and it passes the
// previous-run track filter, loaded or not; else null.
const OS_UD* FilteredEntry(const SumBuildInput& in, int i);
// The list is not read, or row i lies beyond it.
bool BeyondList(const SumBuildInput& in, int i);
// A caption with its previous-run words as the list's mode names them
// ("次走" with next runs read, "起Ｒ" in interval lists).
std::string Relabel(const SumBuildInput& in, const std::string& caption);
// Code page 932 texts of UTF-8 captions.
std::vector<std::string> Captions(std::initializer_list<const char8_t*> texts);

// The fixed scales by the run (29, 30, 140, 31, 39, 43) and by the race (32,
// 33, 34, 38): captions and the group numbers of row i.
bool IsRunScaleKind(int kind);
std::vector<std::string> RunScaleCaptions(int kind, const SumBuildInput& in);
void RunScaleHits(int kind, const SumBuildInput& in, int i, SumHits& hits);
bool IsRaceScaleKind(int kind);
std::vector<std::string> RaceScaleCaptions(int kind);
// `areas` (may be null) remembers the previous races' meeting areas over a walk.
void RaceScaleHits(int kind, const SumBuildInput& in, int i, SumHits& hits, MeetingAreaMemo* areas = nullptr);

// The named kinds (35, 68, 36, 52, 53, 37).
bool IsNamedKind(int kind);
// The groups a named kind creates before it reads a row.
std::vector<std::string> NamedFixedCaptions(int kind);
// One key of a row: its text, second text and the number a group created
// by it keeps.
struct NamedKey {
  std::string key, key2;
  int32_t keyNum = 0;
};
// What row i is counted in: fixed groups by number, then keys (a key's group
// is created when missing).
struct NamedHits {
  std::vector<int> fixed;
  std::vector<NamedKey> keys;
};
// `flags` caches the jockeys' check flags over one build (kind 53).
struct JockeyFlags;
void NamedRowHits(int kind, const SumBuildInput& in, int i, JockeyFlags* flags, NamedHits& hits);
void BuildNamed(int kind, const SumBuildInput& in, SumGroups& groups);

}  // namespace zelq::prev_kinds
