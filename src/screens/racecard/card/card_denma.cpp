#include "screens/racecard/card/card_denma.h"

#include "foundation/blank_text.h"
#include "foundation/code_chars.h"
#include "foundation/jv_layouts_other.h"
#include "foundation/jv_layouts_race.h"
#include "foundation/race_keys.h"
#include "foundation/race_names.h"
#include "foundation/text_trim.h"

namespace zelq {
namespace {

using jv::FieldOf;

// The fields RA and TK have by the same names. (Handles are taken here, once
// per kind, not in the function templates below.)
template <class K>
struct RaTkFields {
  static constexpr auto DataKubun = FieldOf<K>("DataKubun");
  static constexpr auto Year = FieldOf<K>("Year");
  static constexpr auto RaceNum = FieldOf<K>("RaceNum");
  static constexpr auto MonthDay = FieldOf<K>("MonthDay");
  static constexpr auto JyoCD = FieldOf<K>("JyoCD");
  static constexpr auto Kaiji = FieldOf<K>("Kaiji");
  static constexpr auto Nichiji = FieldOf<K>("Nichiji");
  static constexpr auto YoubiCD = FieldOf<K>("YoubiCD");
  static constexpr auto TokuNum = FieldOf<K>("TokuNum");
  static constexpr auto Hondai = FieldOf<K>("Hondai");
  static constexpr auto HondaiEng = FieldOf<K>("HondaiEng");
  static constexpr auto Nkai = FieldOf<K>("Nkai");
  static constexpr auto GradeCD = FieldOf<K>("GradeCD");
  static constexpr auto SyubetuCD = FieldOf<K>("SyubetuCD");
  static constexpr auto KigoCD = FieldOf<K>("KigoCD");
  static constexpr auto JyuryoCD = FieldOf<K>("JyuryoCD");
  static constexpr auto JyokenCD = FieldOf<K>("JyokenCD");
  static constexpr auto Kyori = FieldOf<K>("Kyori");
  static constexpr auto TrackCD = FieldOf<K>("TrackCD");
  static constexpr auto CourseKubunCD = FieldOf<K>("CourseKubunCD");
};

// The fields RA and TK share: race id, weekday, special
// race number, names, edition and grade.
template <class K>
void LoadCommonFields(Denma& h, const jv::RecordView<K>& r) {
  h.dataKind = r.bytes().size() >= 3 ? r.Char(RaTkFields<K>::DataKubun) : '\0';
  h.raceKey = RaceIdToRaceKey(r.Span(RaTkFields<K>::Year, RaTkFields<K>::RaceNum));
  h.year = std::string(r.Text(RaTkFields<K>::Year.Part(2, 2)));
  h.month = std::string(r.Text(RaTkFields<K>::MonthDay.Part(0, 2)));
  h.dayOfMonth = std::string(r.Text(RaTkFields<K>::MonthDay.Part(2, 2)));
  h.place = static_cast<uint8_t>(r.Int(RaTkFields<K>::JyoCD));
  h.meeting = NumStrToCodeChar(r.Text(RaTkFields<K>::Kaiji));
  h.day = NumStrToCodeChar(r.Text(RaTkFields<K>::Nichiji));
  h.raceNo = std::string(r.Text(RaTkFields<K>::RaceNum));
  h.weekday = static_cast<uint8_t>(r.Int(RaTkFields<K>::YoubiCD));
  h.specialRaceNo = r.Int(RaTkFields<K>::TokuNum);
  h.raceName = AbbrevRaceName(r.Text(RaTkFields<K>::Hondai), 0);
  h.englishName = std::string(TrimView(r.Text(RaTkFields<K>::HondaiEng)));
  h.edition = r.Int(RaTkFields<K>::Nkai);
  h.grade = r.Char(RaTkFields<K>::GradeCD);
}

// Race kind, symbol, weight type, the condition code of the youngest age
// group, distance, track and course division, by the same names in RA and TK.
template <class K>
void LoadCourseFields(Denma& h, const jv::RecordView<K>& r) {
  h.raceKind = static_cast<uint8_t>(r.Int(RaTkFields<K>::SyubetuCD));
  h.raceSymbol = std::string(r.Text(RaTkFields<K>::KigoCD));
  h.weightType = static_cast<uint8_t>(r.Int(RaTkFields<K>::JyuryoCD));
  h.conditionCode = r.Int(RaTkFields<K>::JyokenCD, 4);
  h.distance = r.Int(RaTkFields<K>::Kyori);
  h.trackCode = static_cast<uint8_t>(r.Int(RaTkFields<K>::TrackCD));
  h.courseDivision = std::string(TrimView(r.Text(RaTkFields<K>::CourseKubunCD)));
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

void LoadRaceHeaderRA(Denma& h, std::string_view record) {
  h = Denma{};
  const jv::RaView r(record);
  LoadCommonFields(h, r);
  LoadCourseFields(h, r);
  // A prize's first six digits: tens of thousands of yen.
  for (int i = 0; i < 5; ++i) h.prize[i] = r.Int(jv::Ra::Honsyokin.Part(0, 6), i);
  // An added prize is its 8 digits in hundreds of yen. In yen it passes 32 bits.
  for (int i = 0; i < 3; ++i) h.addedPrize[i] = int64_t{r.Int(jv::Ra::Fukasyokin, i)} * 100;
  const std::string_view time = r.Text(jv::Ra::HassoTime);
  if (time.size() == 4 && !TrimView(time).empty()) {
    h.startTime = std::string(time.substr(0, 2)) + ":" + std::string(time.substr(2));
  }
  h.runnerCount = r.Int(jv::Ra::TorokuTosu);
  DeriveCodes(h, r.Char(jv::Ra::SyubetuCD));
}

void LoadRaceHeaderTK(Denma& h, std::string_view record, int runnerCount) {
  h = Denma{};
  const jv::TkView r(record);
  LoadCommonFields(h, r);
  LoadCourseFields(h, r);
  h.runnerCount = runnerCount;
  DeriveCodes(h, r.Char(jv::Tk::SyubetuCD));
}

uint8_t SettleCardKind(const Denma& header) {
  return header.dataKind == '1' && !header.IsG1() ? kCardEntryList : kCardNormal;
}

}  // namespace zelq
