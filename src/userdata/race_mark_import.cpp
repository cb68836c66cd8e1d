#include "userdata/race_mark_import.h"

#include <unordered_map>
#include <utility>
#include <vector>

#include "app/tvlm.h"
#include "foundation/csv_fields.h"
#include "foundation/sjis_literal.h"
#include "foundation/width_convert.h"
#include "userdata/comment_import.h"
#include "userdata/import_run.h"
#include "userdata/marks_horse.h"
#include "userdata/marks_layout.h"
#include "userdata/marks_paths.h"
#include "userdata/marks_race.h"

namespace zelq {
namespace {

constexpr size_t kMarkColourAt = 1;  // "0" + colour character, then the text
constexpr size_t kMarkTextAt = 2;

// "0"-"9", "A"-"W" or "a"-"w": a digit or a colour code the chooser writes.
bool MarkCodeChar(char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'W') || (c >= 'a' && c <= 'w');
}

bool StorableMark(const std::string& mark) {
  return MarkCodeChar(mark[0]) && MarkCodeChar(mark[kMarkColourAt]) &&
         mark.find_first_not_of(' ', kMarkTextAt) != std::string::npos;
}

std::string MarkKindName(int kind) {
  static const char8_t* const kDigits[] = {u8"１", u8"２", u8"３"};
  return SJ(u8"レース印") + detail::SjisFromU8(kDigits[kind - 1]);
}

}  // namespace

RaceMarkImportResult ImportRaceMarkLines(int kind, const std::vector<std::string>& lines,
                                         const std::function<void(bool)>& busy) {
  RaceMarkImportResult result;
  if (kind < 1 || kind > 3) return result;
  ImportRun run(lines.size(), busy);
  // Marks always overwrite: each race keeps the last mark of the file, and
  // is written once at the end, however often its lines come.
  std::vector<std::pair<std::string, std::string>> last;  // race, mark; in the order first met
  std::unordered_map<std::string, size_t> at;
  std::vector<std::string> f;
  for (size_t n = 0; n < lines.size(); ++n) {
    run.Step(n + 1);
    SplitImportLine(lines[n], f);
    std::string key;
    size_t valueField = 0;
    if (!FindRaceImportKey(f, &key, &valueField)) continue;
    std::string mark =
        FitBytes(f[valueField] + std::string(marks::kRaceMarkSize, ' '), marks::kRaceMarkSize);
    // A race the store keeps no mark for (not 01-10, a race above 12) is
    // refused without a message: it counts as unknown.
    const bool kept =
        marks::ParseMarkKey(key, false).has_value() && !RaceMarkFileName(key, kind).empty();
    if (!StorableMark(mark) || !kept) {
      ++result.counts.unknown;
      continue;
    }
    const auto [it, first] = at.try_emplace(key, last.size());
    if (first) {
      last.emplace_back(std::move(key), std::move(mark));
    } else {
      last[it->second].second = std::move(mark);
    }
    ++result.counts.registered;
  }
  RaceMarkFiles files;
  for (const auto& [key, mark] : last) {
    if (!SetRaceMark(key, mark, kind, false)) {
      result.failed = true;  // shown by the store
      break;
    }
  }
  if (!files.Close()) result.failed = true;  // shown
  return result;
}

std::string RaceMarkImportSummary(int kind, const RaceMarkImportCounts& c) {
  return SJ(u8"　登録 ： ") + std::to_string(c.registered) + SJ(u8" 件　　/　　不明・空欄 ： ") +
         std::to_string(c.unknown) + SJ(u8" 件") + "\r\n\r\n" + SJ(u8"以上合計 ") +
         std::to_string(c.total()) + SJ(u8" 件の") + MarkKindName(kind) + SJ(u8"を処理しました.") +
         "\r\n\r\n" + SJ(u8"なお、他の画面を開いている場合、開きなおさないと") + "\r\n" +
         SJ(u8"レース印が更新されない画面もあります.");
}

std::string RaceMarkImportNothingText(int kind) {
  return SJ(u8"登録可能な") + MarkKindName(kind) + SJ(u8"データが見つかりませんでした.");
}

void ImportRaceMarkFile(int kind, const std::function<void(bool)>& busy) {
  if (kind < 1 || kind > 3) return;
  std::vector<std::string> lines;
  if (!ChooseImportFile("[" + MarkKindName(kind) + SJ(u8"] を指定したファイルから読み込みます"),
                        &lines)) {
    return;
  }
  const RaceMarkImportResult r = ImportRaceMarkLines(kind, lines, busy);
  if (r.counts.registered > 0 || (!r.failed && r.counts.total() > 0))
    AnnounceMarkChange("", 50 + kind);
  if (r.failed) return;
  Vlm().messenger().Show(r.counts.total() > 0 ? RaceMarkImportSummary(kind, r.counts)
                                              : RaceMarkImportNothingText(kind),
                         MessageKind::kInformation);
}

}  // namespace zelq
