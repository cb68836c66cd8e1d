// The day's change notices applied to the card analysis's runners as a
// race-day card is loaded: the real-time records the intake kept one a
// line in the day's event file, in file order, so a later notice for the
// same runner wins. "JC" jockey change and "AV" scratching name a runner
// (race and horse number), "CC" course change and "TC" start-time change
// a race. Other kinds are left alone.
#include "screens/analysis/card_analysis/aden_change_notices.h"

#include <algorithm>
#include <string>
#include <vector>

#include "foundation/course_flags.h"
#include "foundation/data_paths.h"
#include "foundation/jv_layouts_notice.h"
#include "foundation/number_parse.h"
#include "foundation/race_keys.h"
#include "foundation/sjis_literal.h"
#include "foundation/text_files.h"
#include "foundation/text_trim.h"
#include "screens/analysis/card_analysis/aden_analysis.h"
#include "store/store_state.h"

namespace zelq {
namespace {

// The notices of the day whose kind is one of the two, trimmed.
std::vector<std::string> NoticeLines(const CardAnalysis& a, std::string_view date6,
                                     std::string_view kind1, std::string_view kind2) {
  std::vector<std::string> lines;
  if (a.CardSource != kAdenDayList || a.Runners.empty()) return lines;
  const std::string path = EventFilePath(date6);
  std::string text;
  if (path.empty() || !LoadTextFile(path, &text)) return lines;
  for (const std::string_view raw : SplitTextLineViews(text)) {
    const std::string_view line = TrimView(raw);
    if (line.starts_with(kind1) || line.starts_with(kind2)) lines.emplace_back(line);
  }
  return lines;
}

// Both runner notices hold the race id and horse number at the same places.
static_assert(jv::Av::Year.pos == jv::Jc::Year.pos && jv::Av::RaceNum.pos == jv::Jc::RaceNum.pos &&
              jv::Av::Umaban.pos == jv::Jc::Umaban.pos);
static_assert(jv::Tc::Year.pos == jv::Cc::Year.pos && jv::Tc::RaceNum.pos == jv::Cc::RaceNum.pos);

}  // namespace

// The jockey of a change to nobody yet.
KCRecord AdenUndecidedJockey() {
  KCRecord r = InitKCRecord(0);
  r.KCName = SJ(u8" (未定)");
  r.KCRecNo = -1;
  return r;
}

void CardAnalysis::ApplyJockeyChanges(std::string_view date6) {
  for (const std::string& line : NoticeLines(*this, date6, "JC", "AV")) {
    const jv::JcView jc(line);
    // The file is the day's: the year is not compared.
    const std::string key = RaceIdToRaceKey(jc.Span(jv::Jc::Year, jv::Jc::RaceNum));
    const int horse = jc.Int(jv::Jc::Umaban);
    for (TADen& d : Runners) {
      if (PartOf(key, race_key::Place) != d.Place || key.size() < 8 || key[4] != d.Kai ||
          key[5] != d.Nichi || PartOf(key, race_key::RaceNum) != d.RaceNo || horse != d.Umaban) {
        continue;
      }
      if (line.starts_with("AV")) {
        d.Order = 100;  // scratched
        continue;
      }
      d.Futan = jc.Int(jv::Jc::FutanAfter);
      d.Minarai = static_cast<std::uint8_t>(std::max(0, jc.Int(jv::Jc::MinaraiCDAfter)));
      const int code = jc.Int(jv::Jc::KisyuCodeAfter);
      d.Kisi = code != 0 ? Store().FindKisi(code) : AdenUndecidedJockey();
    }
  }
}

void CardAnalysis::ApplyCourseChanges(std::string_view date6) {
  for (const std::string& line : NoticeLines(*this, date6, "CC", "TC")) {
    const jv::CcView cc(line);
    const std::string key = RaceIdToRaceKey(cc.Span(jv::Cc::Year, jv::Cc::RaceNum)).substr(0, 8);
    const bool course = line.starts_with("CC");
    const jv::TcView tc(line);
    for (TADen& d : Runners) {
      if (d.Place + YearYY + d.Kai + d.Nichi + d.RaceNo != key) continue;
      if (course) {
        const int distance = cc.Int(jv::Cc::KyoriAfter);
        const int track = cc.Int(jv::Cc::TrackCDAfter);
        if (distance > 0) d.Distance = static_cast<std::uint16_t>(distance);
        // Race kind "1": the Arab bit stays clear.
        if (track > 0) d.Course = MakeCourseFlags(static_cast<std::uint8_t>(track), '1');
      } else if (tc.Int(jv::Tc::HassoTimeAfter) > 0) {
        d.StartTime = std::string(tc.Text(jv::Tc::HassoTimeAfter));
      }
    }
  }
}

}  // namespace zelq
