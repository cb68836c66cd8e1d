#include "screens/racecard/denma.h"

#include "foundation/blank_text.h"
#include "foundation/code_chars.h"
#include "foundation/race_keys.h"
#include "foundation/race_names.h"
#include "foundation/record_fields.h"
#include "foundation/text_trim.h"

namespace zelq {
namespace {

// A field by its 1-based position, as the layouts above give it.
std::string_view At(std::string_view r, int pos, int len) { return FieldView(r, pos - 1, len); }
int32_t IntAt(std::string_view r, int pos, int len) { return FieldToInt(r, pos - 1, len); }

// The fields RA and TK share: race id, weekday, special race number, names,
// edition and grade.
void LoadCommonFields(Denma& h, std::string_view r) {
  h.dataKind = r.size() >= 3 ? r[2] : '\0';
  h.raceKey = RaceIdToRaceKey(At(r, 12, 16));
  h.year = std::string(At(r, 14, 2));
  h.month = std::string(At(r, 16, 2));
  h.dayOfMonth = std::string(At(r, 18, 2));
  h.place = static_cast<uint8_t>(IntAt(r, 20, 2));
  h.meeting = NumStrToCodeChar(At(r, 22, 2));
  h.day = NumStrToCodeChar(At(r, 24, 2));
  h.raceNo = std::string(At(r, 26, 2));
  h.weekday = static_cast<uint8_t>(IntAt(r, 28, 1));
  h.specialRaceNo = IntAt(r, 29, 4);
  h.raceName = AbbrevRaceName(At(r, 33, 60), 0);
  h.englishName = std::string(TrimView(At(r, 213, 120)));
  h.edition = IntAt(r, 612, 3);
  const std::string_view grade = At(r, 615, 1);
  h.grade = grade.empty() ? ' ' : grade[0];
}

// Class, restriction and course flags from the fields read before.
void DeriveCodes(Denma& h, char raceKindFirst) {
  h.classCode = EncodeClassCode(h.conditionCode, h.grade);
  h.restriction = EncodeRaceSymbolWeight(h.raceKind, h.raceSymbol, h.weightType);
  h.courseFlags = MakeCourseFlags(h.trackCode, raceKindFirst);
}

}  // namespace

std::string Denma::RaceId() const {
  if (raceKey.size() < 8 || year.empty()) return {};
  return RaceKeyToRaceId(raceKey, month + dayOfMonth);
}

void LoadRaceHeaderRA(Denma& h, std::string_view r) {
  h = Denma{};
  LoadCommonFields(h, r);
  h.raceKind = static_cast<uint8_t>(IntAt(r, 617, 2));
  h.raceSymbol = std::string(At(r, 619, 3));
  h.weightType = static_cast<uint8_t>(IntAt(r, 622, 1));
  h.conditionCode = IntAt(r, 635, 3);
  h.distance = IntAt(r, 698, 4);
  h.trackCode = static_cast<uint8_t>(IntAt(r, 706, 2));
  h.courseDivision = std::string(TrimView(At(r, 710, 2)));
  for (int i = 0; i < 5; ++i) h.prize[i] = IntAt(r, 714 + 8 * i, 6);
  // An added prize is its 8 digits in hundreds of yen; the digits after the
  // field belong to the next place. In yen it passes 32 bits.
  for (int i = 0; i < 3; ++i) h.addedPrize[i] = int64_t{IntAt(r, 810 + 8 * i, 8)} * 100;
  const std::string_view time = At(r, 874, 4);
  if (time.size() == 4 && !TrimView(time).empty()) {
    h.startTime = std::string(time.substr(0, 2)) + ":" + std::string(time.substr(2));
  }
  h.runnerCount = IntAt(r, 882, 2);
  const std::string_view kind = At(r, 617, 1);
  DeriveCodes(h, kind.empty() ? ' ' : kind[0]);
}

void LoadRaceHeaderTK(Denma& h, std::string_view r, int runnerCount) {
  h = Denma{};
  LoadCommonFields(h, r);
  h.raceKind = static_cast<uint8_t>(IntAt(r, 616, 2));
  h.raceSymbol = std::string(At(r, 618, 3));
  h.weightType = static_cast<uint8_t>(IntAt(r, 621, 1));
  h.conditionCode = IntAt(r, 634, 3);
  h.distance = IntAt(r, 637, 4);
  h.trackCode = static_cast<uint8_t>(IntAt(r, 641, 2));
  h.courseDivision = std::string(TrimView(At(r, 643, 2)));
  h.runnerCount = runnerCount;
  const std::string_view kind = At(r, 616, 1);
  DeriveCodes(h, kind.empty() ? ' ' : kind[0]);
}

uint8_t SettleCardKind(const Denma& header) {
  return header.dataKind == '1' && !header.IsG1() ? kCardEntryList : kCardNormal;
}

}  // namespace zelq
