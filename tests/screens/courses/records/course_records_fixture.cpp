/*
 * Turns an `RcSpec` into the bytes of an RC record and, on request, hands them to the current
 * `Vlm()`, which a test must have set up before it stores anything.
 */
#include "course_records_fixture.h"

#include <gtest/gtest.h>

#include "app/tvlm.h"
#include "devtools/jv_record_builder.h"
#include "foundation/cp932.h"

namespace zelq::test {

// Only the first record holder, index 0, is filled in. Names are given in UTF-8 and converted to
// Shift-JIS for the record.
std::string RcRecord(const RcSpec& spec) {
  devtools::JvRecordBuilder b("RC");
  b.Header('1', spec.makeDate)
      .Set("RecInfoKubun", spec.identity - '0')
      .SetRaceId(spec.raceId)
      .Set("TokuNum", spec.specialNo)
      .Set("Hondai", Utf8ToSjis(spec.name))
      .Set("GradeCD", std::string(1, spec.grade))
      .Set("SyubetuCD", spec.raceKind)
      .Set("Kyori", spec.distance)
      .Set("TrackCD", spec.track)
      .Set("RecKubun", spec.kind)
      .Set("RecTime", spec.time)
      .SetAt("RecUmaKettoNum", 0, spec.horse)
      .SetAt("RecUmaBamei", 0, Utf8ToSjis(spec.horseName))
      .SetAt("RecUmaSexCD", 0, spec.sex)
      .SetAt("RecUmaChokyosiCode", 0, spec.trainer)
      .SetAt("RecUmaChokyosiName", 0, Utf8ToSjis("調教師"))
      .SetAt("RecUmaKisyuCode", 0, spec.jockey)
      .SetAt("RecUmaKisyuName", 0, Utf8ToSjis("騎手一郎"));
  // A builder error marks the test as failed but does not stop it; the record is still returned.
  EXPECT_TRUE(b.ok()) << b.error();
  return b.Take();
}

bool StoreRc(const RcSpec& spec) { return Vlm().EntJvRC(RcRecord(spec)); }

}  // namespace zelq::test
