// Copies and data views of the results window.
#include "screens/results/race/results_guide_texts.h"

#include <algorithm>

#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/input_dialogs.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "screens/results/race/results_race_data_csv_screen.h"
#include "screens/results/race/results_screen.h"

namespace zelq {
namespace {

const char* const kGuideCrLf = "\r\n";

std::string OrNoData(const std::string& text) { return text.empty() ? SJ(u8"データがありません") : text; }

// A CSV line's fields (a quoted field keeps its commas, "" is one quote).
std::vector<std::string> GuideCsvFields(const std::string& line) {
  // Starts with one field, so an empty line gives one empty field. The input a,"b,""c",d gives
  // three fields: a, then b,"c, then d.
  std::vector<std::string> out(1);
  bool quoted = false;
  for (size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (quoted) {
      // Tested before the closing quote, for otherwise the first of two doubled quotes would end
      // the quoted part.
      if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
        out.back() += '"';
        ++i;
      } else if (c == '"') {
        quoted = false;
      } else {
        out.back() += c;
      }
    } else if (c == '"') {
      quoted = true;
    } else if (c == ',') {
      out.emplace_back();
    } else {
      out.back() += c;
    }
  }
  return out;
}

}  // namespace

std::string HeaderCopyText(const RaceHeaderTexts& h) {
  std::string t = h.date + " " + h.meeting + " " + h.weather + " " + h.going + " " + h.postTime + kGuideCrLf;
  t += h.raceNo + " ";
  // Without a title no line break is added, so the class line follows the race number directly.
  if (!h.title.empty()) t += h.title + kGuideCrLf;
  return t + h.classLine + " " + h.runnerCount + " " + h.course + kGuideCrLf;
}

std::string AllNamesCopyText(const S_SD& sd, const std::vector<int>& order) {
  std::string t;
  for (const int n : order) {
    // Numbers outside 1 to EntryCount are skipped, which keeps the index below within the runners
    // in use.
    if (n < 1 || n > sd.EntryCount) continue;
    const SU_SD& r = sd.Runners[static_cast<size_t>(n - 1)];
    t += StripSpaces(r.Horse.UXName.view(), 40) + r.NameRest + kGuideCrLf;
  }
  return TrimBlanks(t).empty() ? SJ(u8"有効な馬名がありません") : t;
}

std::string PayoutsCopyText(const std::array<PayoutBox, 8>& boxes) {
  // The labels pair with the boxes by index, so their order must stay that of BuildPayoutBoxes:
  // win, place, bracket, quinella, wide, exacta, trio, trifecta.
  static const char8_t* const kLabels[8] = {u8"[単　勝] ", u8"[複　勝] ", u8"[枠　連] ", u8"[馬　連] ",
                                            u8"[ワイド] ", u8"[馬　単] ", u8"[３連複] ", u8"[３連単] "};
  std::string t;
  for (size_t i = 0; i < 8; ++i) {
    if (i >= 2 && TrimBlanks(boxes[i].text).empty()) continue;
    t += detail::SjisFromU8(kLabels[i]) + boxes[i].text + kGuideCrLf;
  }
  return t;
}

std::string LapsCopyText(const S_SD& sd) { return OrNoData(std::string(TrimBlanks(LapStripHint(sd)))); }

std::string CornerOrderText(const S_SD& sd) {
  std::string t;
  // Walks the four texts from the last index down; an empty corner leaves no blank line.
  for (int i = 3; i >= 0; --i) {
    const std::string& corner = sd.CornerText[static_cast<size_t>(i)];
    if (corner.empty()) continue;
    // Letters "A".."I" stand for 10..18; double-byte characters are passed
    // whole, so their second byte is never taken for a letter.
    std::string line;
    for (size_t k = 0; k < corner.size(); ++k) {
      const unsigned char c = static_cast<unsigned char>(corner[k]);
      // 0x81 to 0x9F and 0xE0 to 0xFC are the lead bytes of code page 932. Katakana ア is 0x83
      // 0x41, whose second byte would otherwise read as 'A' and become 10.
      if (((c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC)) && k + 1 < corner.size()) {
        line += corner.substr(k, 2);
        ++k;
      } else if (c >= 'A' && c <= 'I') {
        // The letter's distance from 'A' is added to 10: 'C' gives 10 + 67 - 65 = 12.
        line += std::to_string(10 + c - 'A');
      } else {
        line += static_cast<char>(c);
      }
    }
    t += line + kGuideCrLf;
  }
  return std::string(TrimBlanks(t));
}

std::string CornersCopyText(const S_SD& sd) {
  const std::string t = CornerOrderText(sd);
  // The order text comes back trimmed, so the final line end is added here; the no-data text gets
  // none.
  return t.empty() ? OrNoData(t) : t + kGuideCrLf;
}

void ShowCornerOrder(const S_SD& sd) { Vlm().messenger().Show(OrNoData(CornerOrderText(sd))); }

std::string DataKindText(const S_SD& sd) {
  static const char8_t* const kRace[12] = {u8"データ無し", u8"出走馬名表", u8"出馬表", u8"速報成績(３着まで)",
                                           u8"速報成績(５着まで)", u8"速報成績(全馬)", u8"速報成績(全馬＋通過順)",
                                           u8"確定成績", nullptr, u8"レース中止", u8"地方レース", u8"海外レース"};
  // The payout record's data kinds.
  enum PayDataKind : int { kPayNoData = 0, kPayEarly = 1, kPayFinal = 2, kPayCancelled = 9 };
  const auto payName = [](int k) -> std::string {
    switch (k) {
      case kPayNoData: return SJ(u8"データ無し");
      case kPayEarly: return SJ(u8"速報成績");
      case kPayFinal: return SJ(u8"確定成績");
      case kPayCancelled: return SJ(u8"レース中止");
      default: return {};
    }
  };
  const int race = sd.RaDataKind;
  // Kind 8 has no name and a kind outside 0 to 11 has no entry, so both show the number with an
  // empty name. The range test must come first, as it guards the array index.
  const std::string raceName = race >= 0 && race < 12 && kRace[race] != nullptr ? detail::SjisFromU8(kRace[race]) : "";
  return SJ(u8"レースデータ区分 : [") + std::to_string(race) + "] " + raceName + "\r\n\r\n" +
         SJ(u8"払戻データ区分 : [") + std::to_string(sd.HrDataKind) + "] " + payName(sd.HrDataKind);
}

std::string CsvRaceDataText(const std::string& names, const std::string& values) {
  const std::vector<std::string> n = GuideCsvFields(names), v = GuideCsvFields(values);
  std::string t;
  for (size_t i = 0; i < n.size(); ++i) {
    // Names and values pair by position. Names a,b,c with values 1,,3 give lines for a and c, and
    // a shorter value line drops the names left over.
    if (i >= v.size() || v[i].empty()) continue;
    t += StrFormat("%-33s", n[i].c_str()) + "\t[" + v[i] + "]" + kGuideCrLf;
  }
  return t;
}

void ShowResultRecords(const ResultsScreen& s) {
  if (s.loadFailed()) return;
  const std::string key = s.sd().RaceKey();
  std::string ra, hr, se;
  // A result of 0 opens no window. The records are read in the order ra, hr, se but shown as ra,
  // se, hr.
  if (Vlm().ReadRaceRecords(key, ra, hr, se) == 0) return;
  const std::string line = "\r\n=====================================\r\n";
  ShowDataDump(ra + line + se + line + hr, SJ(u8"成績データ [") + key + "]");
}

void ShowResultIndexEntries(const ResultsScreen& s) {
  if (s.loadFailed()) return;
  const std::string key = s.sd().RaceKey();
  const std::string text = Vlm().GetJraRaceData(key, 300 + s.sd().EntryCount);
  if (TrimBlanks(text).empty()) return;
  ShowDataDump(text, SJ(u8"UIデータ [") + key + "]");
}

void ShowResultCsvData(ResultsScreen& s) {
  if (s.loadFailed()) return;
  // The call with 0 supplies the names and the one with 1 the values. The comma must match the
  // separator that GuideCsvFields splits on.
  const std::string text = CsvRaceDataText(BuildRaceCsv(s, 0, ','), BuildRaceCsv(s, 1, ','));
  if (text.empty()) return;
  ShowDataDump(text, SJ(u8"CSVレースデータ [") + s.sd().RaceKey() + "]");
}

}  // namespace zelq
