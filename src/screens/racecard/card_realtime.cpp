// Scratches and jockey changes of the race from the day's change-notice
// file. Lines of that file are the data service's real-time records
// (positions from 1): "AV" scratch or exclusion, "JC" jockey change; race id
// 12-27, horse number 36-37; a JC line holds the new weight carried 74-76,
// jockey code 77-81 and apprentice code 116.
#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/data_paths.h"
#include "foundation/record_fields.h"
#include "foundation/sjis_literal.h"
#include "foundation/text_files.h"
#include "screens/racecard/race_card.h"

namespace zelq {
namespace {

// Fields of a stored runner (SE) record, 0-based.
constexpr int kSeFutan = 288, kSeKisiCode = 296, kSeKisiName = 306, kSeMinarai = 322;

// A jockey change without a jockey (code 0, shown as " (未定)"): the race's
// stored runner record says who rides once it names someone; until then the
// row keeps " (未定)".
void TakeStoredJockey(TVLM& v, const std::string& raceKey, int n, O_UD& row) {
  const std::string se = v.GetJraRaceData(raceKey, n);
  if (!se.starts_with("SE")) return;
  const int code = FieldToInt(se, kSeKisiCode, 5);
  const std::string_view name = TrimBlanks(FieldView(se, kSeKisiName, 8));
  if (code <= 0 && name.empty()) return;
  row.OUFutan = static_cast<uint16_t>(FieldToInt(se, kSeFutan, 3));
  row.OUKisi = v.GetKisiByCodeStr(FieldView(se, kSeKisiCode, 5));
  if (row.OUKisi.KCName.empty() || row.OUKisi.KCName == "--------") {
    row.OUKisi.KCName = FieldView(se, kSeKisiName, 8);
  }
  row.OUMinarai = static_cast<uint8_t>(FieldToInt(se, kSeMinarai, 1));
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
  for (const std::string& line : SplitTextLines(text)) {
    if (line.empty() || FieldView(line, 11, 16) != raceId) continue;
    const int n = FieldToInt(line, 35, 2);
    if (n < 1 || n > runnerCount || n > static_cast<int>(runners.size())) continue;
    O_UD& row = runners[static_cast<size_t>(n - 1)];
    if (line.starts_with("AV")) {
      row.OUTorikeshi = 1;
    } else if (line.starts_with("JC")) {
      row.OUFutan = static_cast<uint16_t>(FieldToInt(line, 73, 3));
      row.OUMinarai = static_cast<uint8_t>(FieldToInt(line, 115, 1));
      const int code = FieldToInt(line, 76, 5);
      if (code == 0) {
        row.OUKisi = InitKCRecord(0);
        row.OUKisi.KCCode = -1;
        row.OUKisi.KCName = SJ(u8" (未定)");
      } else {
        row.OUKisi = v.GetKisiByCodeStr(FieldView(line, 76, 5));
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
