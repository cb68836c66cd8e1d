// Scratches and jockey changes of the race from the day's change-notice
// file. Lines of that file are the data service's real-time records
// (positions from 1): "AV" scratch or exclusion, "JC" jockey change; race id
// 12-27, horse number 36-37; a JC line holds the new weight carried 74-76,
// jockey code 77-81 and apprentice code 116.
#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/data_paths.h"
#include "foundation/jv_layouts_notice.h"
#include "foundation/jv_layouts_race.h"
#include "foundation/sjis_literal.h"
#include "foundation/text_files.h"
#include "screens/racecard/card/card_race_card.h"

namespace zelq {
namespace {

// A jockey change without a jockey (code 0, shown as " (未定)"): the race's
// stored runner record says who rides once it names someone; until then the
// row keeps " (未定)".
void TakeStoredJockey(TVLM& v, const std::string& raceKey, int n, O_UD& row) {
  const std::string record = v.GetJraRaceData(raceKey, n);
  if (!record.starts_with("SE")) return;
  const jv::SeView se(record);
  const int code = se.Int(jv::Se::KisyuCode);
  const std::string_view name = TrimBlanks(se[jv::Se::KisyuRyakusyo]);
  if (code <= 0 && name.empty()) return;
  row.OUFutan = static_cast<uint16_t>(se.Int(jv::Se::Futan));
  row.OUKisi = v.GetKisiByCodeStr(se[jv::Se::KisyuCode]);
  if (row.OUKisi.KCName.empty() || row.OUKisi.KCName == "--------") {
    row.OUKisi.KCName = se[jv::Se::KisyuRyakusyo];
  }
  row.OUMinarai = static_cast<uint8_t>(se.Int(jv::Se::MinaraiCD));
}

}  // namespace

bool RaceCard::ApplyRealtimeChanges() {
  if (kind != kCardNormal || runnerCount == 0) return false;
  const std::string path = EventFilePath(header.Date6());
  std::string text;
  if (path.empty() || !LoadTextFile(path, &text)) return false;
  TVLM& v = Vlm();
  const std::string raceId = header.RaceId();
  bool applied = false;
  // Withdrawals (AV) and jockey changes (JC) share the race id and horse number.
  static_assert(jv::Av::Umaban.pos == jv::Jc::Umaban.pos && jv::Av::RaceNum.pos == jv::Jc::RaceNum.pos);
  for (const std::string& line : SplitTextLines(text)) {
    const jv::JcView jc(line);
    if (line.empty() || jc.Span(jv::Jc::Year, jv::Jc::RaceNum) != raceId) continue;
    const int n = jc.Int(jv::Jc::Umaban);
    if (n < 1 || n > runnerCount || n > static_cast<int>(runners.size())) continue;
    O_UD& row = runners[static_cast<size_t>(n - 1)];
    if (line.starts_with("AV")) {
      row.OUTorikeshi = 1;
    } else if (line.starts_with("JC")) {
      row.OUFutan = static_cast<uint16_t>(jc.Int(jv::Jc::FutanAfter));
      row.OUMinarai = static_cast<uint8_t>(jc.Int(jv::Jc::MinaraiCDAfter));
      const int code = jc.Int(jv::Jc::KisyuCodeAfter);
      if (code == 0) {
        row.OUKisi = InitKCRecord(0);
        row.OUKisi.KCCode = -1;
        row.OUKisi.KCName = SJ(u8" (未定)");
      } else {
        row.OUKisi = v.GetKisiByCodeStr(jc[jv::Jc::KisyuCodeAfter]);
      }
      row.OUKisiChanged = 1;
    } else {
      continue;
    }
    applied = true;
    // A change to "no jockey" carries code -1, so that the stored runner
    // record is asked for every changed runner without a jockey code.
    if (row.OUKisiChanged != 0 && row.OUKisi.KCCode <= 0) TakeStoredJockey(v, raceKey, n, row);
  }
  if (applied && view() != nullptr) view()->RefreshGrids();
  return applied;
}

}  // namespace zelq
