/*
 * Lists the races and meetings that can be switched to from the shown race. Both functions cut a
 * string of fixed-length pieces from the data store, race records in one and 6-character meeting
 * keys in the other, and keep the pieces that qualify. Neither changes the shown race.
 */
#include "screens/results/race/results_other_races.h"

#include "app/tvlm.h"
#include "foundation/number_parse.h"
#include "foundation/race_key_text.h"
#include "foundation/race_keys.h"
#include "foundation/jv_layouts_race.h"
#include "foundation/record_fields.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "store/os_ud.h"
#include "store/run_of_runner_id.h"

namespace zelq {

std::vector<OtherRaceItem> OtherRaceItems(const S_SD& sd, std::string* title) {
  std::vector<OtherRaceItem> items;
  if (title != nullptr) title->clear();
  TVLM& v = Vlm();
  const std::string raceId = RaceKeyToRaceId(sd.RaceKey(), sd.MonthText + sd.DayText);
  if (raceId.empty()) return items;
  const std::string records = v.GetDayRaceRecords(raceId);
  constexpr size_t kUnit = jv::RaKind::kLength;
  // A tail shorter than one record is ignored, and the list stops at 12 items.
  for (size_t pos = 0; pos + kUnit <= records.size() && items.size() < 12; pos += kUnit) {
    const std::string_view ra = std::string_view(records).substr(pos, kUnit);
    const bool full = ra.starts_with("RA") && (jv::DataKubunOf(ra) == '6' || jv::DataKubunOf(ra) == '7');
    if (pos == 0 && full && title != nullptr) {
      *title = SJ(u8"【　") + RaceKeyText(sd.RaceKey().substr(0, 6), 6) + SJ(u8"　】");
    }
    if (!full) continue;
    OS_UD race = MakeRunOfRunnerId(jv::RaView(ra).Span(jv::Ra::Year, jv::Ra::RaceNum));
    v.DecodeRaceUmaIdx(ra, {}, race);
    const int raceNo = jv::RaView(ra).Int(jv::Ra::RaceNum);
    // Bit 2 is tested before bit 1, so flags of 3 give the jump sign.
    const char8_t* surface = (race.OSCourseFlags & 2) != 0 ? u8"障" : (race.OSCourseFlags & 1) != 0 ? u8"ダ " : u8"芝";
    std::string name = race.OSRaceName.str();
    while (!name.empty() && name.back() == ' ') name.pop_back();
    OtherRaceItem item;
    item.raceNo = raceNo;
    item.text = std::to_string(raceNo) + SJ(u8"R　") + detail::SjisFromU8(surface) +
                StrFormat(SJ(u8"　%4dm　").c_str(), race.OSKyori) + name;
    item.current = raceNo == StrToIntZ(sd.RaceNo);
    items.push_back(std::move(item));
  }
  return items;
}

std::vector<std::string> SameDayPlaceKeys(const S_SD& sd) {
  const std::string keys = Vlm().GetDayKaisaiKeys(sd.Date6());
  std::vector<std::string> out;
  // Keys are 6 characters each, so fewer than 12 cannot hold two.
  if (keys.size() < 12) return out;  // one meeting or none
  for (int place = 1; place <= 10 && out.size() < 3; ++place) {
    for (size_t i = 0; i + 6 <= keys.size() && out.size() < 3; i += 6) {
      // The outer loop over place numbers does the sorting: keys starting 05 and 02 come out as
      // 02, then 05. The digit test drops a key that does not start with a digit.
      if (StrToIntZ(std::string_view(keys).substr(i, 2)) == place && keys[i] >= '0' && keys[i] <= '9') {
        out.push_back(keys.substr(i, 6));
      }
    }
  }
  return out;
}

}  // namespace zelq
