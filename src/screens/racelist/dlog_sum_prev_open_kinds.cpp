// The named previous-run kinds: 35 "前走レース名", 68 "前走個別レース", 36
// "前走騎手", 52 "騎手乗替１", 53 "騎手乗替2" and 37 "前走コース". Each keeps
// its fixed groups first and creates a group per key in the order of the
// first rows met.
#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "app/tvlm.h"
#include "foundation/course_flags.h"
#include "foundation/number_parse.h"
#include "foundation/racecourse.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "screens/racelist/dlog_sum_key_index.h"
#include "screens/racelist/dlog_sum_key_texts.h"
#include "screens/racelist/dlog_sum_kinds.h"
#include "screens/racelist/dlog_sum_prev_kinds_parts.h"
#include "screens/racelist/dlog_sum_race_kinds_parts.h"

namespace zelq::prev_kinds {

// The jockeys' check flags read once per code over one build.
struct JockeyFlags {
  std::unordered_map<int, int> byCode;
  int Of(int code) {
    auto [at, added] = byCode.try_emplace(code, 0);
    if (added) at->second = Vlm().GetKisiCheckFlag(code);
    return at->second;
  }
};

namespace {

constexpr int kFlagCount = 13;  // check flags 0-12

std::string Unknown() { return SJ(u8"(不明・他)"); }

int FlagOf(JockeyFlags* flags, int code) {
  if (flags != nullptr) return flags->Of(code);
  return Vlm().GetKisiCheckFlag(code);
}

bool InJockeyTable(const KCRecord& k) { return k.KCRecNo >= 0; }

// The same jockey both times: the codes agree or, without a previous code,
// the short names.
bool SameJockey(const KCRecord& prev, const KCRecord& now) {
  return prev.KCCode == now.KCCode || (prev.KCCode <= 0 && prev.KCName == now.KCName);
}

std::string RaceNameKey(const OS_UD& prev) {
  return StrFormat("%-12s%4.4d", prev.OSRaceName.str().c_str(), static_cast<int>(prev.OSTokuNum));
}

std::string RaceKey(const OS_UD& prev) {
  return "[" + prev.OSYear.str() + prev.OSMonth.str() + prev.OSDay.str() +
         PlaceCodeName(prev.OSJyoCD.view()) +
         StrFormat("%2dR] ", StrToIntZ(prev.OSRaceNum.view())) + prev.OSRaceName.str();
}

std::string CourseKey(const OS_UD& prev) {
  const int code = StrToIntZ(prev.OSJyoCD.view());
  const CourseFlags flags = prev.OSCourseFlags;
  std::string key = PlaceCodeName(prev.OSJyoCD.view()) + SJ(u8"・") +
                    std::string(SurfaceLetterJ(flags)) +
                    StrFormat("%4.4d", static_cast<int>(prev.OSKyori));
  if ((code == 4 || code == 8 || code == 9) && (flags & kCourseOuter) != 0) key += SJ(u8"外");
  return key;
}

// Entry i for kinds 35 and 68: null when the row takes no part, else the
// entry (which may be not loaded).
const OS_UD* RaceEntry(const SumBuildInput& in, int i) {
  if (in.prevRuns == nullptr || i < 0 || i >= static_cast<int>(in.prevRuns->size())) return nullptr;
  const OS_UD& prev = (*in.prevRuns)[static_cast<size_t>(i)];
  if (prev.OSStatus == kRunLoaded && !RowPassesPrevTdsFilter(in.filters, prev)) return nullptr;
  return &prev;
}

void JockeyHits(const OS_UD& row, const OS_UD& prev, NamedHits& hits) {
  const KCRecord& p = prev.OSKisi;
  const KCRecord& n = row.OSKisi;
  hits.keys.push_back(
      {InJockeyTable(p) ? StrFormat("%5.5d", static_cast<int>(p.KCCode)) : p.KCName.str(), {}, 0});
  hits.fixed.push_back(SameJockey(p, n) ? 0 : 1);
  const int a = n.KCArea, b = p.KCArea;
  const bool aCentral = a == 1 || a == 2, bCentral = b == 1 || b == 2;
  if (a == 3 && bCentral) hits.fixed.push_back(2);
  if (aCentral && b == 3) hits.fixed.push_back(3);
  if (a == 4 && bCentral) hits.fixed.push_back(4);
  if (aCentral && b == 4) hits.fixed.push_back(5);
}

std::string ChangeSide(const KCRecord& k) {
  return InJockeyTable(k) ? ZeroPadded(static_cast<int>(k.KCCode), 8)
                          : StrFormat("%-8s", k.KCName.str().c_str());
}

// The fields of one key text side by side, each after its length: at most
// six fields of 22 bytes in all, kept in place rather than on the heap.
struct KeyFieldBytes {
  std::array<char, 32> bytes{};
  size_t size = 0;
  void clear() {
    bytes.fill('\0');
    size = 0;
  }
  void append(const char* data, size_t n) {
    std::memcpy(bytes.data() + size, data, n);
    size += n;
  }
  bool operator==(const KeyFieldBytes& o) const { return bytes == o.bytes; }
};
struct KeyFieldBytesHash {
  size_t operator()(const KeyFieldBytes& k) const {
    return std::hash<std::string_view>{}(std::string_view(k.bytes.data(), k.bytes.size()));
  }
};
static_assert(1 + 2 + 1 + 2 + 1 + 2 + 1 + 2 + 1 + 2 + 1 + 12 <= 32, "the fields of kind 68 fit");

void AppendField(KeyFieldBytes& out, std::string_view text) {
  const char n = static_cast<char>(text.size());
  out.append(&n, 1);
  out.append(text.data(), text.size());
}

// Kinds 68 and 52 meet the key of each of their many groups in many rows:
// the fields its text is made of find the group, so the text is made once
// per distinct fields. False where the row has not that one key alone.
bool KeyFields(int kind, const SumBuildInput& in, int i, KeyFieldBytes& out) {
  out.clear();
  if (kind == kSumKindPrevEachRace) {
    const OS_UD* prev = RaceEntry(in, i);
    if (prev == nullptr || prev->OSStatus != kRunLoaded) return false;
    for (std::string_view t : {prev->OSYear.view(), prev->OSMonth.view(), prev->OSDay.view(),
                               prev->OSJyoCD.view(), prev->OSRaceNum.view(), prev->OSRaceName.view()}) {
      AppendField(out, t);
    }
    return true;
  }
  if (kind != kSumKindJockeyChange1) return false;
  const OS_UD* prev = SumPrevEntry(in, i);
  if (prev == nullptr) return false;
  const KCRecord& p = prev->OSKisi;
  const KCRecord& n = (*in.rows)[static_cast<size_t>(i)].OSKisi;
  if (!InJockeyTable(p) || !InJockeyTable(n)) return false;
  const int32_t codes[2] = {p.KCCode, n.KCCode};
  out.append(reinterpret_cast<const char*>(codes), sizeof codes);
  return true;
}

}  // namespace

bool IsNamedKind(int kind) {
  switch (kind) {
    case kSumKindPrevRaceName:
    case kSumKindPrevEachRace:
    case kSumKindPrevJockey:
    case kSumKindJockeyChange1:
    case kSumKindJockeyChange2:
    case kSumKindPrevCourse:
      return true;
    default:
      return false;
  }
}

std::vector<std::string> NamedFixedCaptions(int kind) {
  switch (kind) {
    case kSumKindPrevJockey:
      return Captions({u8"◆同騎手", u8"◆乗替り", u8"◆中→地", u8"◆地→中", u8"◆中→外", u8"◆外→中"});
    case kSumKindPrevCourse:
      return Captions({u8"◆同コース"});
    case kSumKindJockeyChange2: {
      std::vector<std::string> c;
      for (int i = 0; i < kFlagCount; ++i) {
        for (int j = 0; j < kFlagCount; ++j) c.push_back(StrFormat("%2.2d%2.2d", i, j));
      }
      return c;
    }
    default:
      return {};
  }
}

void NamedRowHits(int kind, const SumBuildInput& in, int i, JockeyFlags* flags, NamedHits& hits) {
  const OS_UD& row = (*in.rows)[static_cast<size_t>(i)];
  if (kind == 35 || kind == 68) {
    const OS_UD* prev = RaceEntry(in, i);
    if (prev == nullptr) {
      // The drill-down counts a row without a previous-run row as unknown.
      if (in.membership && BeyondList(in, i)) hits.keys.push_back({Unknown(), {}, -1});
      return;
    }
    if (prev->OSStatus != kRunLoaded) {
      hits.keys.push_back({Unknown(), {}, -1});
    } else if (kind == 35) {
      hits.keys.push_back({RaceNameKey(*prev), {}, 0});
    } else {
      hits.keys.push_back({RaceKey(*prev), race_kinds::RowRaceId(*prev), i});
    }
    return;
  }
  const OS_UD* prev = SumPrevEntry(in, i);
  if (prev == nullptr) return;
  switch (kind) {
    case kSumKindPrevJockey:
      JockeyHits(row, *prev, hits);
      break;
    case kSumKindJockeyChange1:
      hits.keys.push_back({ChangeSide(prev->OSKisi) + ChangeSide(row.OSKisi), {}, 0});
      break;
    case kSumKindJockeyChange2:
      // Only a change of jockey; a flag above 12 makes a group of its own.
      if (SameJockey(prev->OSKisi, row.OSKisi)) break;
      hits.keys.push_back({ZeroPadded(FlagOf(flags, prev->OSKisi.KCCode), 2) +
                               ZeroPadded(FlagOf(flags, row.OSKisi.KCCode), 2),
                           {},
                           0});
      break;
    case kSumKindPrevCourse:
      hits.keys.push_back({CourseKey(*prev), {}, 0});
      if (StrToIntZ(prev->OSJyoCD.view()) > 0 && prev->OSJyoCD == row.OSJyoCD &&
          prev->OSCourseFlags == row.OSCourseFlags && prev->OSKyori == row.OSKyori) {
        hits.fixed.push_back(0);
      }
      break;
    default:
      break;
  }
}

void BuildNamed(int kind, const SumBuildInput& in, SumGroups& groups) {
  AddFixedGroups(NamedFixedCaptions(kind), groups);
  if (in.rows == nullptr) return;
  SumKeyIndex<std::string> index;
  for (size_t g = 0; g < groups.size(); ++g) {
    if (index.Find(groups[g].key) == nullptr) index.Insert(groups[g].key, static_cast<uint32_t>(g));
  }
  const std::vector<OS_UD>& rows = *in.rows;
  SumFilterContext ctx = in.ctx;
  ctx.kind = kind;
  JockeyFlags flags;
  const int end = std::min(in.last, static_cast<int>(rows.size()) - 1);
  // Kept from row to row: its vectors keep their room.
  NamedHits hits;
  SumKeyIndex<KeyFieldBytes, KeyFieldBytesHash> byFields(1u << 12);
  KeyFieldBytes fields;
  for (int i = std::max(in.first, 0); i <= end; ++i) {
    const OS_UD& row = rows[static_cast<size_t>(i)];
    if (!RowPassesSumFilter(in.filters, ctx, row)) continue;
    const bool keyed = KeyFields(kind, in, i, fields);
    if (keyed) {
      if (const uint32_t* at = byFields.Find(fields)) {
        AddRowToSum(groups[*at], row, ctx.tally);
        continue;
      }
    }
    hits.fixed.clear();
    hits.keys.clear();
    NamedRowHits(kind, in, i, &flags, hits);
    for (int g : hits.fixed) AddRowToSum(groups[static_cast<size_t>(g)], row, ctx.tally);
    for (NamedKey& k : hits.keys) {
      // The same answer as FindSumGroup, without a walk of the groups per row.
      size_t g = groups.size();
      if (const uint32_t* at = index.Find(k.key)) {
        g = *at;
      } else {
        index.Insert(k.key, static_cast<uint32_t>(g));
        TDLDosu& made = groups.emplace_back();
        made.key = std::move(k.key);
        made.key2 = std::move(k.key2);
        made.keyNum = k.keyNum;
      }
      if (keyed) byFields.Insert(fields, static_cast<uint32_t>(g));
      AddRowToSum(groups[g], row, ctx.tally);
    }
  }
}

}  // namespace zelq::prev_kinds
