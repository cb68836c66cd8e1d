/*
 * Writes a plain-text report that follows one external index definition from its settings to its
 * file and the values read for the runners of a race. Each step adds its lines to one string, and
 * a failed step marks its line with "★"; a closing note is added when the finished text holds that
 * mark. The definition is loaded into a work slot of the shared marks state, and the file name and
 * the title are then taken from that slot, so the loading has to come first.
 */
#include "userdata/external_index_access.h"

#include <algorithm>

#include "foundation/cp932.h"
#include "foundation/date_texts.h"
#include "foundation/file_info.h"
#include "foundation/folder_ops.h"
#include "foundation/folder_path.h"
#include "foundation/race_key_text.h"
#include "foundation/race_keys.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/system_links.h"
#include "foundation/text_case.h"
#include "foundation/text_trim.h"
#include "foundation/whole_file.h"
#include "userdata/external_index_defs.h"
#include "userdata/external_index_format.h"
#include "userdata/external_index_reader.h"
#include "userdata/marks_state.h"

namespace zelq {
namespace {

constexpr int kAccessWorkSlot = 2;
// 100 KB (100 * 1024); a file of exactly this size does not yet bring the advice.
constexpr long long kAccessLargeFile = 102400;
// Lowest value still taken as an index, itself included: -999996 is printed as a value, -999997 is
// not.
constexpr int32_t kAccessLeastRead = -999996;
const char* const kAccessCrLf = "\r\n";

class HostSystemNameSource final : public SystemNameSource {
 public:
  std::string ProductName() const override { return GetWindowsProductName(); }
};

// True when the text holds `mark` as a whole character (never across the
// second byte of another one).
bool AccessHasChar(std::string_view text, std::string_view mark) {
  for (size_t i = 0; i < text.size(); i += SjisCharLen(text, i)) {
    if (text.substr(i, mark.size()) == mark) return true;
  }
  return false;
}

// The race in the definition's id form: the race key (1), the date-and-place
// part of the race id with the race number (2), else the race id.
std::string AccessRaceId(const ExtIndexAccessRequest& q, int idType) {
  // Upper-cased in each form, as CountRaceIdLines does with both sides, so the id shown in the
  // report is the text that is looked for.
  const std::string key = PartText(q.raceKey, race_key::Race);
  if (idType == 1) return UpperCaseSjis(key);
  const std::string id = RaceKeyToRaceId(key, q.mmdd);
  if (idType == 2)
    return UpperCaseSjis(PartText(id, race_id::DatePlace) + PartText(key, race_key::RaceNum));
  return UpperCaseSjis(id);
}

void AppendAccessRunners(const ExtIndexAccessRequest& q, const ExtIndexSlot& def, const std::string& file,
                         std::string& r) {
  const std::vector<ExtIndexAccessRunner> runners = q.runners ? q.runners() : std::vector<ExtIndexAccessRunner>{};
  const int count = static_cast<int>(runners.size());
  int read = 0;
  for (int n = 1; n <= count; ++n) {
    const ExtIndexAccessRunner& u = runners[static_cast<size_t>(n - 1)];
    r += StrFormat(SJ(u8"　[%2d] %-20s").c_str(), n, u.name.c_str());
    // A value counts as read when it also has a rank. A runner with an ordinary value but rank 0
    // falls through to the last branch, which prints the raw number.
    if (u.rank > 0 && u.value >= kAccessLeastRead) {
      r += StrFormat("%7s", FormatExtIndexValue(u.value, u.valueType, 0).c_str());
      ++read;
    } else if (u.value == kExtIndexMissing) {
      r += SJ(u8" (欠落)★");
    } else {
      r += SJ(u8" (指数無:") + std::to_string(u.value) + SJ(u8")★");
    }
    r += kAccessCrLf;
  }
  r += kAccessCrLf;
  // Three endings: all read, which adds the caller's hints; some read, which gives the two counts;
  // none read, which goes on to look for the race in the file itself.
  if (read == count) {
    r += SJ(u8"　以上、全馬の指数が正常に読み込めています．読み込み処理に異常はありません．") + kAccessCrLf + kAccessCrLf;
    for (const std::string& hint : q.allReadHints) r += hint + kAccessCrLf;
    return;
  }
  if (read > 0) {
    r += StrFormat(SJ(u8"　%1d 頭中 %1d 頭の指数が読み込めました★").c_str(), count, read) + kAccessCrLf;
    return;
  }
  r += SJ(u8"　ファイルは存在しますが、全馬の指数が読み込めません★") + kAccessCrLf;
  const std::string id = AccessRaceId(q, def.idType);
  std::string text;
  // The file is read again as plain text, apart from the index reader, to tell a file without this
  // race from one whose lines are there but gave no values. A failed read counts as 0 lines.
  const int found = ReadWholeFile(Shared().files(), SjisToPath(file), &text).ok() ? CountRaceIdLines(text, id) : 0;
  r += SJ(u8"ファイル[") + file + SJ(u8"]内に、当該レースの指定されたレースID[") + id + "]";
  r += found > 0 ? SJ(u8"が") + std::to_string(found) + SJ(u8"件見つかりました★") : SJ(u8"が全く見つかりませんでした★");
  r += kAccessCrLf;
}

}  // namespace

const SystemNameSource& HostSystemName() {
  static const HostSystemNameSource host;
  return host;
}

std::string ExtIndexAccessTitle() {
  return SJ(u8"出馬表用指数:") + std::string(TrimView(Marks().ExtIndexSlots[kAccessWorkSlot].name));
}

int CountRaceIdLines(std::string_view text, std::string_view id) {
  const std::string want = UpperCaseSjis(id);
  int count = 0;
  size_t pos = 0;
  while (pos < text.size()) {
    size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view raw = text.substr(pos, end - pos);
    if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
    const std::string line = UpperCaseSjis(raw);
    // The id may stand at the start of a line or after two leading bytes: for "AB12" both
    // "AB12,55" and "20AB12,55" count, "xAB12" does not. A line counts once at most. The length
    // test keeps compare from starting beyond the end of a short line, which would throw.
    if (line.compare(0, want.size(), want) == 0 || (line.size() > 2 && line.compare(2, want.size(), want) == 0)) {
      ++count;
    }
    pos = end + 1;
  }
  return count;
}

std::string BuildExtIndexAccessReport(const ExtIndexAccessRequest& q, const SystemNameSource& system) {
  const SharedState& sh = Shared();
  const std::string crlf = kAccessCrLf;
  std::string r;
  r += "OS            : " + system.ProductName() + crlf;
  r += "MasterProgram : ZELQ  Ver5.80  Rev008" + crlf;
  r += "ProgramFolder : " + sh.ProgramDir + crlf;
  r += "DataFolder    : " + RemoveBackslash(sh.VelmorDir) + crlf + crlf;
  r += SJ(u8"◆外部指数ファイルアクセス動作チェック◆") + crlf + crlf;
  r += q.switchLine + (q.switchOn ? SJ(u8"有効") : SJ(u8"無効★")) + crlf;
  r += q.indexLabel + std::to_string(q.indexNo) + SJ(u8"]　外部指数指定No.") + std::to_string(q.definition) + "/ " +
       std::to_string(Marks().ExtIndexList.size()) + crlf;
  // Stays -1 on the paths that reach no file, so the size advice at the end is skipped there.
  long long size = -1;
  if (q.definition < 1) {
    // The request numbers definitions from 1 and the list from 0: definition 3 loads entry 2.
    // Numbers below 1 stand for the built-in index, which has no file to check.
    r += SJ(u8"指数名 「マイニング」") + crlf;
  } else if (!SelectExtIndex(q.definition - 1, kAccessWorkSlot)) {
    r += SJ(u8"指数の設定が正しく読み込めませんでした★") + crlf;
  } else {
    // A copy, so the settings printed below stay the same even if the slot is loaded again while
    // the runners are fetched.
    const ExtIndexSlot def = Marks().ExtIndexSlots[kAccessWorkSlot];
    r += SJ(u8"指数名 「") + std::string(TrimView(def.name)) + SJ(u8"」") + crlf;
    r += SJ(u8"各設定　[") + std::to_string(def.fileType) + std::to_string(def.content) + std::to_string(def.order) +
         std::to_string(def.idType) + std::to_string(def.valueType) + "]" + crlf + crlf;
    r += Date6ToJpText(q.date6) + " " + RaceKeyText(q.raceKey, 4) + SJ(u8"からのアクセスチェック") + crlf + crlf;
    const std::string file = ExtIndexFileName(q.raceKey, q.mmdd, kAccessWorkSlot);
    r += SJ(u8"　ファイル指定　　：「") + def.path + SJ(u8"」") + crlf;
    r += SJ(u8"　アクセスファイル：「") + file + SJ(u8"」") + crlf + crlf;
    const std::string folder = FolderPart(file);
    r += SJ(u8"　フォルダ「") + folder + SJ(u8"」は存在しま") +
         (!folder.empty() && FolderExists(folder) ? SJ(u8"す.") : SJ(u8"せん★")) + crlf + crlf;
    size = file.empty() ? -1 : FileSizeByName(file);
    // A folder can bear the name too, so it is ruled out before the path counts as a file. An
    // empty file, size 0, does exist.
    const bool exists = size >= 0 && !FolderExists(file);
    if (!exists) size = -1;
    r += SJ(u8"　ファイル「") + file +
         (exists ? SJ(u8" (サイズ:") + std::to_string(size) + SJ(u8"byte)") : std::string()) + SJ(u8"」は存在しま") +
         (exists ? SJ(u8"す.") : SJ(u8"せん★")) + crlf + crlf;
    // The caller's line takes the place of the runner list, even when the file exists.
    if (!q.notReadyLine.empty()) {
      r += q.notReadyLine + crlf + crlf;
    } else if (exists) {
      AppendAccessRunners(q, def, file, r);
    }
  }
  // Searches the whole report so far, so a mark set by any step above is enough. It has to run
  // before the advice is appended, which is not a fault to look into.
  if (AccessHasChar(r, SJ(u8"★"))) {
    r += crlf + crlf + crlf + SJ(u8"この外部指数が正常に読み込めない場合には、★の箇所に関する部分をご確認下さい.") + crlf;
  }
  if (size > kAccessLargeFile) {
    for (int i = 0; i < q.adviceBlankLines; ++i) r += crlf;
    r += SJ(u8"【アドバイス】") + crlf;
    r += SJ(u8" 読み込むファイルのサイズが大きすぎます.\r\n"
            u8" ファイルが大きくなると、読み込みに時間がかかり、画面に表示するだけでも遅くなります.\r\n"
            u8" 出馬表だけでなく、他の画面でも同様で、ZELQ の全体的な処理速度が低下してしまいます.\r\n"
            u8"\r\n"
            u8" 外部指数ファイルは開催別や日別に細かく分け、ファイル名の指定に内部変数を利用して、\r\n"
            u8" 自動的に複数のファイルにアクセスを切り換えるようにすれば、読み込み速度が改善され、\r\n"
            u8" 全体的な処理速度も速くなります.\r\n");
  }
  return r;
}

}  // namespace zelq
