/*
 * Turns the lines of a chosen text file into entries for a list screen. Each menu command reads
 * the lines through ChooseImportFile, has one of the three parsers collect the usable entries, and
 * passes them in an open request to OpenListScreen. Lines that yield nothing are skipped silently;
 * only a file without a single entry brings a message, and then no screen is opened.
 */
#include "userdata/work_data_import.h"

#include "foundation/text_files.h"

#include "app/open_requests.h"
#include "app/screen_registry.h"
#include "app/tvlm.h"
#include "foundation/csv_fields.h"
#include "foundation/katakana_words.h"
#include "foundation/meeting_days.h"
#include "foundation/number_parse.h"
#include "foundation/race_key_lines.h"
#include "foundation/race_keys.h"
#include "foundation/sjis_literal.h"
#include "foundation/text_case.h"
#include "userdata/comment_import.h"

namespace zelq {
namespace {

constexpr size_t kRunnerKeyLength = 10;
constexpr size_t kRaceKeyLength = 8;
constexpr size_t kPedigreeNoLength = 10;
constexpr size_t kHorseKeyLength = 8;

// A race id of 12 to 18 characters as the race key of its length; dated
// keys (12 and 14) are completed by the calendar first.
std::string ListIdAsRaceKey(std::string id) {
  if (id.size() == 12 || id.size() == 14) id = CompleteRaceId(id);
  // Runs second so that an id just completed to 16 or 18 characters is converted too. Text of
  // other lengths, such as a ready key of 8 or 10, comes back as it is, so callers still check the
  // result.
  if (id.size() == 16 || id.size() == 18) id = RaceIdToRaceKey(id);
  return id;
}

// True for empty text as well; the caller has tested the length before.
bool AllDigits(std::string_view t) {
  return t.find_first_not_of("0123456789") == std::string_view::npos;
}

// The entry a field of a horse work-data line gives with `data`; empty when
// the field names no horse.
std::string UmaEntry(const std::string& field, const std::string& data) {
  const std::string upper = UpperCaseSjis(field);
  if (IsKatakanaWord(upper)) return upper + "," + data;
  std::string_view key = WithoutIdPrefix(upper, "UX");
  // A 10-digit number is cut to its last 8 digits: "2019104567" becomes "19104567". The view
  // points into upper, which therefore has to stay alive until the entry is built.
  if (key.size() == kPedigreeNoLength) key = key.substr(kPedigreeNoLength - kHorseKeyLength);
  // The value test rejects a key of eight zeros.
  if (key.size() == kHorseKeyLength && AllDigits(key) && StrToIntZ(key) > 0) {
    return std::string(key) + "," + data;
  }
  return {};
}

// Hides the menu panel for the list screen; shows it again when none opened.
template <class Req>
void OpenListScreen(const Req& req, const OpenContext& ctx) {
  TVLM& v = Vlm();
  v.ShowMenuPanel(false);
  OpenContext c = ctx;
  c.parent = v.RaceCardRoot;
  if (!v.Screens().Call(req, c)) v.ShowMenuPanelIfIdle();
}

const std::string& WorkDataTitle() {
  static const std::string t = SJ(u8"[ワークデータ] を指定したファイルから読み込みます");
  return t;
}

}  // namespace

std::vector<std::string> RaceWorkDataEntries(const std::vector<std::string>& lines) {
  std::vector<std::string> entries;
  std::vector<std::string> f;
  for (const std::string& line : lines) {
    SplitImportLine(line, f);
    const int at = FindRaceKeyLine(f, 2, false);
    if (at < 0) continue;
    const size_t i = static_cast<size_t>(at);
    const std::string key = ListIdAsRaceKey(std::string(WithoutIdPrefix(f[i], "RX")));
    // Only keys of a single runner are taken, so an 8-character race key is dropped here. The data
    // follows without a separator, since the key always fills the first 10 characters.
    if (key.size() == kRunnerKeyLength && IsRaceKey(key)) entries.push_back(key + f[i + 1]);
  }
  return entries;
}

std::vector<std::string> UmaWorkDataEntries(const std::vector<std::string>& lines) {
  std::vector<std::string> entries;
  std::vector<std::string> f;
  for (const std::string& line : lines) {
    SplitImportLine(line, f);
    // The field after the candidate is its data, so the last field can never be the horse: a line
    // of three fields tries 0 and 1, one of six tries 0 to 3. A candidate with empty data is
    // passed over and the next one tried.
    for (size_t i = 0; i < 4 && i + 1 < f.size(); ++i) {
      if (f[i + 1].empty()) continue;
      std::string entry = UmaEntry(f[i], f[i + 1]);
      if (!entry.empty()) {
        entries.push_back(std::move(entry));
        break;
      }
    }
  }
  return entries;
}

std::vector<std::string> RaceIdListKeys(const std::vector<std::string>& lines) {
  std::vector<std::string> keys;
  std::vector<std::string> f;
  // Lives across the lines, so the note about ids without horse number appears once per list and
  // not once per line.
  bool noted = false;
  for (const std::string& line : lines) {
    SplitImportLine(line, f);
    int at = FindRaceKeyLine(f, 1, false);
    if (at < 0) {
      // The stricter search comes first, so an id with a horse number is preferred to one without
      // wherever both would match.
      at = FindRaceKeyLine(f, 1, true);
      if (at >= 0 && !noted) {
        noted = true;
        Vlm().messenger().Show(
            SJ(u8"馬番無しのレースIDの場合には、指定レースの全馬が検索されます."),
            MessageKind::kInformation);
      }
    }
    if (at < 0 && line.find(' ') != std::string::npos) {
      // Ids separated by blanks, as some pages list them.
      std::string commas = line;
      // Works on a copy with commas for blanks, so "A B" is split like "A,B". Reached only when
      // both searches of the original line failed.
      for (char& c : commas) c = c == ' ' ? ',' : c;
      SplitImportLine(commas, f);
      at = FindRaceKeyLine(f, 1, false);
    }
    if (at < 0) continue;
    const std::string upper = UpperCaseSjis(f[static_cast<size_t>(at)]);
    const std::string key = ListIdAsRaceKey(std::string(WithoutIdPrefix(upper, "RX")));
    // Keys stay in file order, and one that is listed twice is kept twice.
    if ((key.size() == kRaceKeyLength || key.size() == kRunnerKeyLength) && IsRaceKey(key)) {
      keys.push_back(key);
    }
  }
  return keys;
}

// Without chosen lines the command ends with no message of its own. The menu panel is touched only
// after entries were found, so the early returns leave the window as it was.
void mmLoadWorkDataRClick(const OpenContext& ctx) {
  std::vector<std::string> lines;
  if (!ChooseImportFile(WorkDataTitle(), &lines)) return;
  DispRaceListDlogReq req;
  req.workData = RaceWorkDataEntries(lines);
  if (req.workData.empty()) {
    Vlm().messenger().Show(SJ(u8"読み込めるデータが見つかりません"), MessageKind::kInformation);
    return;
  }
  OpenListScreen(req, ctx);
}

void mmLoadWorkDataUClick(const OpenContext& ctx) {
  std::vector<std::string> lines;
  if (!ChooseImportFile(WorkDataTitle(), &lines)) return;
  const std::vector<std::string> entries = UmaWorkDataEntries(lines);
  if (entries.empty()) {
    Vlm().messenger().Show(SJ(u8"読み込めるデータが見つかりません"), MessageKind::kInformation);
    return;
  }
  DispSumaFromListReq req;
  req.lines = JoinTextLines(entries);
  OpenListScreen(req, ctx);
}

// Opens the same kind of request as mmLoadWorkDataRClick, but fills keys as joined text instead of
// workData.
void mmDlogScanByRaceIDListClick(const OpenContext& ctx) {
  std::vector<std::string> lines;
  if (!ChooseImportFile(SJ(u8"[レースIDリスト] を指定したファイルから読み込みます"), &lines))
    return;
  const std::vector<std::string> keys = RaceIdListKeys(lines);
  if (keys.empty()) {
    Vlm().messenger().Show(SJ(u8"レースIDが見つかりません"), MessageKind::kInformation);
    return;
  }
  DispRaceListDlogReq req;
  req.keys = JoinTextLines(keys);
  OpenListScreen(req, ctx);
}

}  // namespace zelq
