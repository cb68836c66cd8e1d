/*
 * Hands record bodies to RecordRefusal and compares the text it returns: an empty string means the
 * record may pass, otherwise the text is the reason. Sound bodies come from a generated season or
 * from JvRecordBuilder, with the line end removed. The failure cases either build a race id with
 * an odd value in it or take a sound body and overwrite a few bytes at a fixed offset, so that one
 * field is wrong while the length stays right.
 */
#include "store/record_checks.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "devtools/jv_record_builder.h"
#include "devtools/season_generator.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

// The first record of every kind of a small season, without its line end.
const std::map<std::string, std::string>& SeasonBodies() {
  // Generating a season is the costly part, so the static initializer runs it once and later calls
  // share the map. It is const; tests that need a spoiled record change a copy.
  static const std::map<std::string, std::string> bodies = [] {
    std::map<std::string, std::string> m;
    for (const devtools::JvDataFile& f : devtools::GenerateSeason(2024, {1, true}).files) {
      // Cuts the first record out of the file at its first line end. Later files of a kind already
      // in the map are passed over.
      if (!m.count(f.kind)) m[f.kind] = f.records.substr(0, f.records.find("\r\n"));
    }
    return m;
  }();
  return bodies;
}

// The record from Take ends in CR LF, and the checks want the body without it, hence the two bytes
// dropped.
std::string Body(devtools::JvRecordBuilder& b) {
  EXPECT_TRUE(b.ok()) << b.error();
  std::string r = b.Take();
  return r.substr(0, r.size() - 2);
}

// An RA body of the race id (today is 2024-06-01 in tests).
std::string Race(std::string_view raceId, std::string_view makeDate = "20240108") {
  // The race id is 16 characters: year 4, month and day 4, racecourse 2, meeting 2, day 2, race 2.
  // It starts at offset 11 of the body, so the racecourse is at 19, the meeting at 21, the day at
  // 23 and the race number at 25. The make date takes offsets 3 to 10.
  devtools::JvRecordBuilder b("RA");
  b.Header('7', makeDate).SetRaceId(raceId);
  return Body(b);
}

std::string With(std::string body, size_t at, std::string_view bytes) {
  // Overwrites as many bytes as it is given, so the length stays the same as long as they fit
  // inside the body, and a refusal cannot come from the length check. The body is a by-value copy;
  // the caller's record is untouched.
  return body.replace(at, bytes.size(), bytes);
}

class RecordChecksTest : public test::VlmTest {};

TEST_F(RecordChecksTest, EveryKindOfAGeneratedSeasonPasses) {
  for (const auto& [kind, body] : SeasonBodies()) {
    EXPECT_EQ(RecordRefusal(body), "") << kind;
  }
  EXPECT_EQ(RecordRefusal(Race("2024010606010111")), "");
  // An overseas racecourse code is a letter and a digit.
  EXPECT_EQ(RecordRefusal(Race("20241006A4000011")), "");
  // Kinds no writer of the registration takes are not checked.
  EXPECT_EQ(RecordRefusal("O1 whatever"), "");
  // An empty record has no kind to check, so it is not refused here; DispatchRecord answers it
  // with -1 instead.
  EXPECT_EQ(RecordRefusal(""), "");
}

TEST_F(RecordChecksTest, ShortRecordsAndNulBytesAreRefused) {
  for (const auto& [kind, body] : SeasonBodies()) {
    // One byte missing is already too short; there is no tolerance for a body that lost its last
    // character.
    for (size_t cut : {size_t{1}, size_t{2}}) {
      EXPECT_EQ(RecordRefusal(body.substr(0, body.size() - cut)), "shorter than its layout")
          << kind << " " << cut;
    }
    // The NUL replaces a byte in the middle, so the length is still right and only the byte itself
    // can cause the refusal.
    EXPECT_EQ(RecordRefusal(With(body, body.size() / 2, std::string(1, '\0'))),
              "NUL byte in the record")
        << kind;
  }
}

TEST_F(RecordChecksTest, KeyFieldsHoldDigitsAndYearsOfTheWindow) {
  const std::string ra = Race("2024010606010111");
  const std::string se = SeasonBodies().at("SE");
  const std::string um = SeasonBodies().at("UM");
  const std::string ks = SeasonBodies().at("KS");
  struct Case {
    const char* what;
    std::string body;
    // Empty for the row that must pass: writing "31" at offset 17 turns the race date into
    // 20240131, a real day.
    const char* reason;
  } cases[] = {
      {"course read as hex", With(ra, 19, "X5"), "malformed key field"},
      {"course beyond the overseas letters", With(ra, 19, "N1"), "malformed key field"},
      {"race number with a letter", With(ra, 25, "1A"), "malformed key field"},
      {"meeting with a blank", With(ra, 21, " 1"), "malformed key field"},
      {"year 9999 of a race", Race("9999010606010111"), "malformed key field"},
      {"a year after next", Race("2026010606010111"), "malformed key field"},
      {"a year the two-digit key cannot tell apart", Race("1934010606010111"), "malformed key field"},
      {"month 13", Race("2024130606010111"), "malformed key field"},
      {"day 00", Race("2024010006010111"), "malformed key field"},
      {"make date with a letter", With(ra, 3, "2024O108"), "malformed make date"},
      {"make date of a later year", With(ra, 3, "20260108"), "malformed make date"},
      {"make date with a byte before '0'", With(ra, 10, "/"), "malformed make date"},
      {"make date with a byte after '9'", With(ra, 4, ":"), "malformed make date"},
      {"make date with a byte of high half 3", With(ra, 6, "\x3f"), "malformed make date"},
      {"make date with a lead byte", With(ra, 3, "\x82"), "malformed make date"},
      {"make date of month 00", With(ra, 7, "00"), "malformed make date"},
      {"make date of day 32", With(ra, 9, "32"), "malformed make date"},
      {"race date with a byte after '9'", With(ra, 18, ":"), "malformed key field"},
      {"race date of day 31", With(ra, 17, "31"), ""},
      {"runner's horse number", With(se, 28, "0x"), "malformed key field"},
      {"runner's pedigree number", With(se, 30, "20210A0001"), "malformed key field"},
      {"horse of year 9999", With(um, 11, "9999"), "malformed key field"},
      {"jockey code", With(ks, 11, "0A001"), "malformed key field"},
  };
  for (const Case& c : cases) EXPECT_EQ(RecordRefusal(c.body), c.reason) << c.what;
  // The edges of the window: its first year and next year.
  EXPECT_EQ(RecordRefusal(Race("1935010606010111", "20240108")), "");
  // Next year is accepted in the make date as well as in the race id, while 2026 is refused in
  // both by the cases above.
  EXPECT_EQ(RecordRefusal(Race("2025010606010111", "20250108")), "");
}

// The store keeps meeting and day as one character each and 12 races a day
// at a central racecourse; a key it cannot keep apart from another is
// refused before it could overwrite that one.
TEST_F(RecordChecksTest, KeyFieldsTheStoreCannotKeepApartAreRefused) {
  const char* out = "meeting, day or race number out of range";
  const char* course = "racecourse code not in the course table";
  devtools::JvRecordBuilder courseRecord("RC");
  // RecInfoKubun takes one byte ahead of the race id, so in this kind the id starts at offset 12
  // and its racecourse at 20, not 19.
  courseRecord.Header('1', "20240108").Set("RecInfoKubun", 1).SetRaceId("2023122406050811");
  const std::string rc = Body(courseRecord);
  devtools::JvRecordBuilder courseText("CS");
  courseText.Header('1', "20240108").Set("JyoCD", 5).Set("Kyori", 2000).Set("TrackCD", 11);
  courseText.Set("KaishuDate", 20030101);
  const std::string cs = Body(courseText);
  // A YS record has its racecourse at 19 and its day at 23, the same offsets as a race.
  const std::string ys = SeasonBodies().at("YS");
  // Rows come in pairs around each limit. For example 2024010606013611 is racecourse 06, meeting
  // 01, day 36, race 11: day 35 passes and 36 is the first refused. The race limit depends on the
  // racecourse: 12 at central 06, 16 at local 44. Zero for meeting and day is accepted for the
  // overseas code A4 but not for 06.
  const struct {
    const char* what;
    std::string body;
    const char* reason;
  } cases[] = {
      {"central day 35", Race("2024010606013511"), ""},
      {"central day 36 (read back as day 10)", Race("2024010606013611"), out},
      {"central day 00", Race("2024010606010011"), out},
      {"central meeting 35", Race("2024010606350111"), ""},
      {"central meeting 36", Race("2024010606360111"), out},
      {"central meeting 00", Race("2024010606000111"), out},
      {"central race 12", Race("2024010606010112"), ""},
      {"central race 13", Race("2024010606010113"), out},
      {"central race 00", Race("2024010606010100"), out},
      {"local race 16", Race("2024010644010116"), ""},
      {"local race 17", Race("2024010644010117"), out},
      {"local meeting 00", Race("2024010644000101"), out},
      {"overseas meeting and day 00", Race("20241006A4000011"), ""},
      {"overseas day 36", Race("20241006A4003611"), out},
      {"racecourse 00", Race("2024010600010111"), course},
      {"racecourse 11", Race("2024010611010111"), course},
      {"racecourse 49", Race("2024010649010111"), course},
      {"racecourse 99", Race("2024010699010111"), course},
      {"country A1", Race("20241006A1000011"), course},
      {"country M9", Race("20241006M9000011"), course},
      {"schedule of day 36", With(ys, 23, "36"), out},
      {"schedule of racecourse 99", With(ys, 19, "99"), course},
      {"course record", rc, ""},
      {"course record of racecourse 12", With(rc, 20, "12"), course},
      {"course description", cs, ""},
      {"course description of racecourse 00", With(cs, 11, "00"), course},
  };
  for (const auto& c : cases) EXPECT_EQ(RecordRefusal(c.body), c.reason) << c.what;
}

}  // namespace
}  // namespace zelq
