// The course, the course section and the course groups in the aggregation.
#include "screens/racelist/dlog_sum_course_kinds.h"

#include <cstdint>
#include <unordered_map>
#include <utility>

#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/code_chars.h"
#include "foundation/course_flags.h"
#include "foundation/csv_fields.h"
#include "foundation/messages.h"
#include "foundation/number_parse.h"
#include "foundation/racecourse.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/year_window.h"
#include "screens/racelist/dlog_sum_fixed_frame.h"
#include "screens/racelist/dlog_sum_keyed_frame.h"
#include "screens/racelist/dlog_sum_kinds.h"
#include "userdata/course_groups.h"

namespace zelq {

namespace {

// ---- 12 コース ----

std::string CourseKey(const OS_UD& row) {
  const CourseFlags flags = row.OSCourseFlags;
  // The distance is padded to four digits, so 800 becomes "0800" and keys of one racecourse and
  // surface keep the same width.
  std::string key = PlaceCodeName(row.OSJyoCD.view()) + SJ(u8"・") + std::string(SurfaceLetterJ(flags)) +
                    StrFormat("%4.4d", static_cast<int>(row.OSKyori));
  const int place = StrToIntZ(row.OSJyoCD.view());
  // The jump test comes first, so a jump course gets the letter of its running surface and never
  // the outer-loop suffix. The mask leaves at most the dirt bit for SurfaceLetter.
  if ((flags & kCourseJump) != 0) {
    // The surface the jump course runs on.
    key += SurfaceLetter(flags & kCourseDirt);
  } else if ((place == 4 || place == 8 || place == 9) && (flags & kCourseOuter) != 0) {
    key += SJ(u8"外");
  }
  return key;
}

// ---- 60 コース区分 ----

std::optional<std::string> CourseKubunKey(const OS_UD& row, bool membership = false) {
  // Flat races with a track code only; the drill-down leaves out jump races alone.
  if (membership ? (row.OSCourseFlags & kCourseJump) != 0 : SumTrackValue(row) > 1) return std::nullopt;
  // A blank course section gives no key, so the build leaves the row out of kind 60 altogether.
  if (TrimBlanks(row.OSCourseKubun.view()).empty()) return std::nullopt;
  return PlaceName(StrToIntZ(row.OSJyoCD.view())) + SJ(u8"・") + row.OSCourseKubun.str();
}

// ---- 117 コースグループ, 119 前走コースグループ ----

// The groups of a build: one per definition of three fields or more, in
// the definitions' order, then the three fallback groups.
struct CourseGroupScale {
  std::vector<TDLDosu> groups;
  std::unordered_map<std::string, int> byCode;  // the first group of a code
  int fallback = 0;                             // the position of "(グループ無し・芝)"
  bool undefined = false;                       // no definition at all
};

// Both the build and CourseGroupsOfRow number their groups through this function, so a change to
// the order or to the skipping rule must stay in this one place.
CourseGroupScale MakeCourseGroupScale() {
  CourseGroupScale s;
  const std::vector<std::string>& defs = CourseGroups().groups;
  // Judged on the raw list, before short definitions are dropped.
  s.undefined = defs.empty();
  std::vector<std::string> f;
  for (const std::string& d : defs) {
    f.clear();
    SplitCsvLine(d, f);
    // A skipped definition takes no position: group numbers count the kept definitions, not the
    // lines of the setting.
    if (f.size() < 3) continue;
    TDLDosu& g = s.groups.emplace_back();
    g.key = f[0];
    // The colour of the group's label: the mark's second character.
    g.keyNum = CodeCharToInt((f[2] + "0")[1]);
    // try_emplace keeps the first position when a code is defined twice; the later group still
    // stands in the list, but rows found by code go to the first.
    s.byCode.try_emplace(g.key, static_cast<int>(s.groups.size()) - 1);
  }
  // With five kept definitions at 0 to 4, this is 5, and the fallback groups stand at 5, 6 and 7.
  s.fallback = static_cast<int>(s.groups.size());
  int n = 1000;
  for (const char8_t* c : {u8"(グループ無し・芝)", u8"(グループ無し・ダ)", u8"(グループ無し・障)"}) {
    TDLDosu& g = s.groups.emplace_back();
    g.key = detail::SjisFromU8(c);
    // The fallback groups are numbered 1000, 1001 and 1002 in the order of their labels.
    g.keyNum = n++;
  }
  return s;
}

// The codes of the groups holding a course, looked up once per course
// (racecourse, distance, track code) in a build.
class CourseCodes {
 public:
  const std::string& Of(const OS_UD& race) {
    const std::string_view place = race.OSJyoCD.view();
    // Packs the course into one integer: the two place characters from bits 40 and 32, the
    // distance from bit 8 and the track code in the low byte. The parts stay apart as long as the
    // distance is below 2^24 and the track code below 256.
    const uint64_t course = (place.size() > 0 ? static_cast<uint64_t>(static_cast<unsigned char>(place[0])) << 40 : 0) |
                            (place.size() > 1 ? static_cast<uint64_t>(static_cast<unsigned char>(place[1])) << 32 : 0) |
                            static_cast<uint64_t>(race.OSKyori) << 8 | race.OSTrackCD;
    auto [at, added] = codes_.try_emplace(course);
    if (added) {
      // The id carries the date of the first race met on this course. Later races there reuse the
      // answer, so it must not depend on the date.
      const std::string raceId = Date6To8(RunDate6(race)) + race.OSJyoCD.str();
      at->second = CourseGroupsOfCourse(raceId, race.OSKyori, race.OSTrackCD);
    }
    // The reference stays valid while the map grows, because unordered_map does not move its
    // elements on a rehash.
    return at->second;
  }

 private:
  std::unordered_map<uint64_t, std::string> codes_;
};

void CourseGroupHits(int prev, const SumBuildInput& in, int i, const CourseGroupScale& scale, CourseCodes& codes,
                     SumHits& hits) {
  const OS_UD& row = (*in.rows)[static_cast<size_t>(i)];
  const OS_UD* race = &row;
  if (prev != 0) {
    race = SumPrevEntry(in, i);
    // Without a previous run the row gets no hit at all, not even a fallback group.
    if (race == nullptr) return;
  }
  const std::string& held = codes.Of(*race);
  if (held.empty()) {
    // The fallback by the surface of the row's own race.
    const int track = SumTrackValue(row);
    // With the fallback at 5, track value 0 gives group 5, value 1 gives 6 and anything else gives
    // 7.
    hits.Add(scale.fallback + (track == 0 ? 0 : track == 1 ? 1 : 2));
    return;
  }
  // The codes stand side by side, four characters each: "00010002" is read as "0001" and "0002". A
  // shorter remainder at the end is ignored.
  for (size_t at = 0; at + 4 <= held.size(); at += 4) {
    const auto g = scale.byCode.find(held.substr(at, 4));
    if (g == scale.byCode.end()) continue;
    // A course listed twice in one group counts once there.
    bool met = false;
    for (int h = 0; h < hits.n; ++h) met = met || hits.at[static_cast<size_t>(h)] == g->second;
    if (!met) hits.Add(g->second);
  }
}

}  // namespace

bool IsCourseSumKind(int kind) { return kind == 12 || kind == 60 || kind == 117 || kind == 119; }

std::string NoCourseGroupsText() {
  return SJ(u8"コースグループが設定されていません.\r\n\r\n"
            u8"この集計を行うためには、環境設定で事前にコースグループを設定しておく必要があります.");
}

std::optional<std::string> CourseRowKey(int kind, const SumBuildInput& in, int index) {
  const OS_UD* row = SumRowAt(in, index);
  if (row == nullptr) return std::nullopt;
  if (kind == 12) return CourseKey(*row);
  // Passing the membership flag on selects the looser track test, which drops jump races alone.
  if (kind == 60) return CourseKubunKey(*row, in.membership);
  return std::nullopt;
}

std::vector<int> CourseGroupsOfRow(int kind, const SumBuildInput& in, int index) {
  if ((kind != 117 && kind != 119) || SumRowAt(in, index) == nullptr) return {};
  // The scale and the course cache are made afresh for this one row, so the numbers match a
  // finished build just while the definitions stay the same.
  const CourseGroupScale scale = MakeCourseGroupScale();
  CourseCodes codes;
  SumHits hits;
  CourseGroupHits(kind == 119 ? 1 : 0, in, index, scale, codes, hits);
  return hits.Sorted();
}

void SumCourse(const SumBuildInput& in, SumGroups& groups) {
  WalkKeyedKind(12, in, groups, [&](int i, SumKeyedRow& k) {
    k.key = CourseKey((*in.rows)[static_cast<size_t>(i)]);
    return true;
  });
}

void SumCourseKubun(const SumBuildInput& in, SumGroups& groups) {
  WalkKeyedKind(60, in, groups, [&](int i, SumKeyedRow& k) {
    // Called without the membership flag, so the strict track test applies; a missing key returns
    // false and the row joins no group.
    std::optional<std::string> key = CourseKubunKey((*in.rows)[static_cast<size_t>(i)]);
    if (!key) return false;
    k.key = std::move(*key);
    return true;
  });
}

void SumCourseGroup(int prev, const SumBuildInput& in, SumGroups& groups) {
  CourseGroupScale scale = MakeCourseGroupScale();
  if (scale.undefined) Vlm().messenger().Show(NoCourseGroupsText(), MessageKind::kInformation);
  // The groups are moved out of the scale, yet the walk can still use it: CourseGroupHits reads
  // just `byCode` and `fallback`. The positions count from the first group pushed here, so
  // `groups` has to be empty on entry.
  for (TDLDosu& g : scale.groups) groups.push_back(std::move(g));
  // Declared outside the walk so that the lookups are shared by its rows.
  CourseCodes codes;
  WalkFixedKind(prev != 0 ? 119 : 117, in, groups,
                [&](int i, SumHits& hits) { CourseGroupHits(prev, in, i, scale, codes, hits); });
}

bool BuildCourseSumKind(int kind, const SumBuildInput& in, SumGroups& groups) {
  switch (kind) {
    case kSumKindCourse: SumCourse(in, groups); return true;
    case kSumKindCourseKubun: SumCourseKubun(in, groups); return true;
    case kSumKindCourseGroup: SumCourseGroup(0, in, groups); return true;
    case kSumKindPrevCourseGroup: SumCourseGroup(1, in, groups); return true;
    default: return false;
  }
}

}  // namespace zelq
