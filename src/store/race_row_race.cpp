// The race part of a run, shared by every race-row decoder.
#include <algorithm>
#include <string>
#include <unordered_map>

#include "store/store_state.h"
#include "foundation/blank_text.h"
#include "foundation/class_code.h"
#include "foundation/course_flags.h"
#include "foundation/cp932.h"
#include "foundation/race_keys.h"
#include "foundation/race_names.h"
#include "foundation/sjis_literal.h"
#include "store/race_row_parts.h"

namespace zelq::race_row {
namespace {

// A one-character code read as its digit; anything else 0.
int DigitAt(std::string_view ra, int offset) {
  const std::string_view c = FieldView(ra, offset, 1);
  return !c.empty() && c[0] >= '0' && c[0] <= '9' ? c[0] - '0' : 0;
}

// The grade that a local or overseas race's name gives after "Ｇ": "１" or
// "Ⅰ" A, "２" or "Ⅱ" B, "３" or "Ⅲ" C; a blank when there is none.
char GradeFromName(std::string_view name) {
  const std::string& g = SJ(u8"Ｇ");
  for (size_t i = 0; i < name.size(); i += SjisCharLen(name, i)) {
    if (name.substr(i, 2) != g) continue;
    const std::string_view next = name.substr(i + 2, 2);
    if (next == SJ(u8"１") || next == SJ(u8"Ⅰ")) return 'A';
    if (next == SJ(u8"２") || next == SJ(u8"Ⅱ")) return 'B';
    if (next == SJ(u8"３") || next == SJ(u8"Ⅲ")) return 'C';
    return ' ';
  }
  return ' ';
}

// RaceShortName of a central race, kept by its arguments: the names of a
// few thousand races come back with every season, and abbreviating one
// costs more than finding it. A thread's memo starts again when it grows
// past its bound.
std::string_view MemoShortName(std::string_view name, std::string_view symbol, CourseFlags flags, bool longForm,
                               std::uint8_t kind, std::uint8_t weight, ClassCode cls) {
  thread_local std::unordered_map<std::string, std::string> memo;
  // The key's buffer is kept too: a name found makes no allocation.
  thread_local std::string key;
  key.assign(name);
  key += symbol;
  for (const auto v : {static_cast<int>(name.size()), static_cast<int>(flags), static_cast<int>(longForm), static_cast<int>(kind),
                       static_cast<int>(weight), static_cast<int>(cls)}) {
    key.append(reinterpret_cast<const char*>(&v), sizeof v);
  }
  if (const auto it = memo.find(key); it != memo.end()) return it->second;
  if (memo.size() >= 65536) memo.clear();
  return memo.emplace(key, RaceShortName(name, symbol, flags, longForm, kind, weight, cls)).first->second;
}

}  // namespace

std::string_view RunnerAt(std::string_view all, size_t unit, int n) {
  if (n < 1) return {};
  const size_t offset = static_cast<size_t>(n - 1) * unit;
  if (offset >= all.size()) return {};
  return all.substr(offset, std::min(unit, all.size() - offset));
}

std::string RunRunnerId(const OS_UD& run) {
  std::string id = RaceKeyToRaceId(RunRaceKey(run), run.OSMonth.str() + run.OSDay.str());
  if (id.empty()) return id;
  return id + run.OSUmaban.str();
}

int AddedMoney(std::string_view ra, int order) {
  return order >= 1 && order <= 3 ? IntAt(ra, kRaFukasyokin + 8 * order, 8) : 0;
}

void DecodeRacePart(std::string_view ra, OS_UD& run, RaceSource source) {
  const bool jra = source == RaceSource::kJra;
  run.OSMonth = FieldView(ra, kRaMonth, 2);
  run.OSDay = FieldView(ra, kRaDay, 2);
  run.OSStatus = kRunLoaded;
  run.OSTorokuTosu = static_cast<uint8_t>(IntAt(ra, kRaTorokuTosu, 2));
  run.OSSyussoTosu = static_cast<uint8_t>(IntAt(ra, kRaSyussoTosu, 2));
  if (source == RaceSource::kKaigai && run.OSTorokuTosu == 0) run.OSTorokuTosu = run.OSSyussoTosu;
  run.OSTrackCD = static_cast<uint8_t>(IntAt(ra, kRaTrack, 2));
  const std::string_view kind = FieldView(ra, kRaSyubetu, 2);
  run.OSCourseFlags = MakeCourseFlags(run.OSTrackCD, kind.empty() ? ' ' : kind[0]);
  if (jra) run.OSCourseKubun = FieldView(ra, kRaCourseKubun, 2);
  const std::string_view grade = FieldView(ra, kRaGrade, 1);
  run.OSGrade = grade.empty() ? ' ' : grade[0];
  run.OSSyubetu = static_cast<uint8_t>(IntAt(ra, kRaSyubetu, 2));
  run.OSKigo = FieldView(ra, kRaKigo, 3);
  run.OSJoken = EncodeRaceSymbolWeight(run.OSSyubetu, run.OSKigo.view(),
                                       static_cast<uint8_t>(IntAt(ra, kRaJyuryo, 1)));
  int condition = IntAt(ra, kRaJyoken, 3);
  if (!jra) {
    if (run.OSGrade == ' ') {
      const std::string full(TrimBlanks(StripSpaces(FieldView(ra, kRaHondai, 60), 60) +
                                        StripSpaces(FieldView(ra, kRaFukudai, 60), 60)));
      run.OSGrade = GradeFromName(full);
    }
    if (run.OSGrade >= 'A' && run.OSGrade <= 'D') condition = 999;
  }
  run.OSClass = EncodeClassCode(condition, run.OSGrade);
  if (jra) {
    run.OSRaceName = MemoShortName(FieldView(ra, kRaHondai, 60), run.OSKigo.view(),
                                   run.OSCourseFlags, Store().MainWindow.WindowFlag.IsOn(74),
                                   run.OSSyubetu, run.OSJoken, run.OSClass);
  }
  const int surface = run.OSCourseFlags & 0x83;
  const int goingAt = surface == 1 ? kRaDirtBaba : kRaSibaBaba;
  const int going = (surface & 0x80) != 0 ? 0 : jra ? IntAt(ra, goingAt, 1) : DigitAt(ra, goingAt);
  run.OSBaba = static_cast<uint8_t>(going);
  run.OSTenko = static_cast<uint8_t>(jra ? IntAt(ra, kRaTenko, 1) : DigitAt(ra, kRaTenko));
  run.OSKyori = static_cast<uint16_t>(IntAt(ra, kRaKyori, 4));
  if ((run.OSCourseFlags & 0x04) != 0 && (run.OSClass & 0xFC) == 12) run.OSClass = 16;
  run.OSHassoTime = FieldView(ra, kRaHassoTime, 4);
  if (jra) run.OSTokuNum = IntAt(ra, kRaTokuNum, 4);
}

}  // namespace zelq::race_row
