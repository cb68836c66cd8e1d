// The external-index access check of the race card.
#include "screens/racecard/card_access_check.h"

#include <algorithm>
#include <cctype>

#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/cp932.h"
#include "foundation/date_texts.h"
#include "foundation/file_info.h"
#include "foundation/folder_ops.h"
#include "foundation/folder_path.h"
#include "foundation/input_dialogs.h"
#include "foundation/race_key_text.h"
#include "foundation/race_keys.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/system_links.h"
#include "foundation/text_files.h"
#include "foundation/text_trim.h"
#include "foundation/whole_file.h"
#include "screens/racecard/card_ext_indexes.h"
#include "screens/racecard/race_card.h"
#include "userdata/external_index_defs.h"
#include "userdata/external_index_format.h"
#include "userdata/external_index_reader.h"
#include "userdata/marks_state.h"

namespace zelq {
namespace {

// Index into Marks().ExtIndexSlots. SelectExtIndex fills this entry for the report, and
// ExtIndexAccessTitle reads the definition's name from it afterwards.
constexpr int kAccessWorkSlot = 2;
// In bytes. The test is strictly greater, so a file of 102400 bytes gets no advice and one of
// 102401 does.
constexpr long long kAccessLargeFile = 102400;

class HostSystemNameSource final : public SystemNameSource {
 public:
  std::string ProductName() const override { return GetWindowsProductName(); }
};

// Changes only the bytes a to z and keeps the length, so a folded piece of a line can be compared
// with a key of the same length.
std::string UpperAscii(std::string_view s) {
  std::string out(s);
  for (char& c : out) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return out;
}

// How many lines of the file carry the key at their start or after two
// characters.
int CountKeyLines(const std::string& file, const std::string& key) {
  std::string text;
  // A file that cannot be read counts as zero lines, which the report words like a key that was
  // not found.
  if (!ReadWholeFile(Vlm().files(), SjisToPath(file), &text).ok()) return 0;
  const size_t len = key.size();
  int count = 0;
  for (const std::string& line : SplitTextLines(text)) {
    const std::string head = UpperAscii(std::string_view(line).substr(0, len));
    // The size test keeps substr from starting beyond the end of a line of fewer than two
    // characters, which would throw.
    const std::string after = line.size() > 2 ? UpperAscii(std::string_view(line).substr(2, len)) : std::string();
    // The lines are folded here but the key is not, so the caller has to pass it in upper case. A
    // line that matches at both places still counts once.
    if (head == key || after == key) ++count;
  }
  return count;
}

// The runner lines of a normal card with the index file present, and the
// verdict after them.
void AppendRunnerValues(RaceCard& card, int slot, const ExtIndexSlot& def, const std::string& file,
                        std::string& r) {
  const std::string crlf = "\r\n";
  // The smaller of the two counts keeps runners[n - 1] inside the vector when the card's count and
  // the vector differ.
  const int count = std::min(card.runnerCount, static_cast<int>(card.runners.size()));
  int read = 0;
  for (int n = 1; n <= count; ++n) {
    const O_UD& u = card.runners[static_cast<size_t>(n - 1)];
    const std::string name = StripSpaces(u.OUIndex.UXName.str() + u.OUBamei2.str(), 36);
    r += StrFormat(SJ(u8"　[%2d] %-20s").c_str(), n, name.c_str());
    int rank = 0;
    const int32_t value = CardExtIndexValue(card, n, slot, &rank);
    // A value counts as read only with a rank above 0. The codes -999998 and -999999 of
    // CardExtIndexValue lie below the limit and go to the marked branches, as does a value whose
    // rank is 0.
    if (rank > 0 && value >= -999996) {
      r += StrFormat("%7s", FormatExtIndexValue(value, CardExtSlotData(card, slot).valueType, 0).c_str());
      ++read;
    } else if (value == kExtIndexMissing) {
      r += SJ(u8" (欠落)★");
    } else {
      r += SJ(u8" (指数無:") + std::to_string(value) + SJ(u8")★");
    }
    r += crlf;
  }
  r += crlf;
  // The texts of this branch carry no ★, so the report does not add its closing hint on their
  // account.
  if (read == count) {
    r += SJ(u8"　以上、全馬の指数が正常に読み込めています．読み込み処理に異常はありません．") + crlf + crlf;
    r += SJ(u8"出馬表内に指数が表示されない場合には、メニューの設定や項目指定や他のタブもご確認下さい.") + crlf;
    if (slot == 0) {
      r += SJ(u8"出馬表用の指数[1]は、正常に読み込めていれば、VLXタブの右端の項目としても表示されます.") + crlf;
    }
    return;
  }
  // Some runners were read, so the search for the race's key in the file is left to the case where
  // none was.
  if (read > 0) {
    r += StrFormat(SJ(u8"　%1d 頭中 %1d 頭の指数が読み込めました★").c_str(), count, read) + crlf;
    return;
  }
  r += SJ(u8"　ファイルは存在しますが、全馬の指数が読み込めません★") + crlf;
  const std::string mmdd = card.header.month + card.header.dayOfMonth;
  // Rebuilds the ID that the file's lines should carry. With idType 1 it is the first 8 characters
  // of the race key; otherwise these are turned into a race ID with the month and day. For idType
  // 2 the first 10 characters of that ID are followed by characters 7 and 8 of the race key, so
  // the race key "06123411" gives an ID ending in "11".
  std::string key = card.raceKey.substr(0, 8);
  if (def.idType != 1) key = RaceKeyToRaceId(key, mmdd);
  if (def.idType == 2) key = key.substr(0, 10) + card.raceKey.substr(6, 2);
  // CountKeyLines folds only the lines, so without this a key with small letters could never
  // match.
  key = UpperAscii(key);
  const int found = CountKeyLines(file, key);
  r += SJ(u8"ファイル[") + file + SJ(u8"]内に、当該レースの指定されたレースID[") + key + "]";
  r += found > 0 ? SJ(u8"が") + std::to_string(found) + SJ(u8"件見つかりました★") : SJ(u8"が全く見つかりませんでした★");
  r += crlf;
}

}  // namespace

const SystemNameSource& HostSystemName() {
  // Created at the first call and kept until the program ends, so the reference stays valid
  // wherever a caller keeps it.
  static const HostSystemNameSource host;
  return host;
}

// Names whatever definition the work slot holds at the moment, so it belongs after
// ExtIndexAccessReport has loaded one.
std::string ExtIndexAccessTitle() {
  return SJ(u8"出馬表用指数:") + std::string(TrimView(Marks().ExtIndexSlots[kAccessWorkSlot].name));
}

// Goes from the general to the particular: system and folders, the card's switch, the chosen
// definition, its folder and file, then the runners. A number below 1 or a definition that does
// not load ends the checks early, but the closing sections are still reached. The ★ written into
// the text also serves as the error flag.
std::string ExtIndexAccessReport(RaceCard& card, int slot, const SystemNameSource& system) {
  const std::string crlf = "\r\n";
  // Has to come before IndexNo is read: slot 7 becomes 3 and slot -1 becomes 0.
  slot = std::clamp(slot, 0, 3);
  // Counted from 1, while SelectExtIndex takes a position from 0: number 3 selects entry 2. Below
  // 1 stands for the data-mining prediction, which has no file to check.
  const int d = Shared().DenmaMain.IndexNo[static_cast<size_t>(slot)];
  std::string r;
  r += "OS            : " + system.ProductName() + crlf;
  r += "MasterProgram : VELMOR brisvale JV  Ver5.80  Rev008" + crlf;
  r += "ProgramFolder : " + Shared().ProgramDir + crlf;
  r += "DataFolder    : " + RemoveBackslash(Shared().VelmorDir) + crlf + crlf;
  r += SJ(u8"◆外部指数ファイルアクセス動作チェック◆") + crlf + crlf;
  r += SJ(u8"出馬表への外部指数表示指定：") +
       (Shared().DenmaMain.WindowFlag.IsOn(kCardIndexSwitch) ? SJ(u8"有効") : SJ(u8"無効★")) + crlf;
  r += SJ(u8"出馬表用外部指数[") + std::to_string(slot + 1) + SJ(u8"]　外部指数指定No.") + std::to_string(d) +
       "/ " + std::to_string(Marks().ExtIndexList.size()) + crlf;
  // Stays -1 unless an existing file is measured, which keeps the size advice off in the other
  // cases.
  long long size = -1;
  if (d < 1) {
    r += SJ(u8"指数名 「マイニング」") + crlf;
  } else if (!SelectExtIndex(d - 1, kAccessWorkSlot)) {
    r += SJ(u8"指数の設定が正しく読み込めませんでした★") + crlf;
  } else {
    // A copy, so the settings passed to AppendRunnerValues stay as they are even if the work slot
    // is loaded again meanwhile.
    const ExtIndexSlot def = Marks().ExtIndexSlots[kAccessWorkSlot];
    r += SJ(u8"指数名 「") + std::string(TrimView(def.name)) + SJ(u8"」") + crlf;
    // The five settings are written as adjoining numbers: 1, 0, 2, 1 and 3 appear as [10213].
    r += SJ(u8"各設定　[") + std::to_string(def.fileType) + std::to_string(def.content) +
         std::to_string(def.order) + std::to_string(def.idType) + std::to_string(def.valueType) + "]" + crlf + crlf;
    const std::string mmdd = card.header.month + card.header.dayOfMonth;
    r += Date6ToJpText(card.header.Date6()) + " " + RaceKeyText(card.raceKey, 4) + SJ(u8"からのアクセスチェック") +
         crlf + crlf;
    const std::string file = ExtIndexFileName(card.raceKey, mmdd, kAccessWorkSlot);
    r += SJ(u8"　ファイル指定　　：「") + def.path + SJ(u8"」") + crlf;
    r += SJ(u8"　アクセスファイル：「") + file + SJ(u8"」") + crlf + crlf;
    const std::string folder = FolderPart(file);
    // An empty folder part is reported as missing without asking the file system.
    r += SJ(u8"　フォルダ「") + folder + SJ(u8"」は存在しま") +
         (!folder.empty() && FolderExists(folder) ? SJ(u8"す.") : SJ(u8"せん★")) + crlf + crlf;
    size = file.empty() ? -1 : FileSizeByName(file);
    // A folder with the file's name does not count as the file. The size is then set back to -1 so
    // that it cannot trigger the advice below.
    const bool exists = size >= 0 && !FolderExists(file);
    if (!exists) size = -1;
    r += SJ(u8"　ファイル「") + file +
         (exists ? SJ(u8" (サイズ:") + std::to_string(size) + SJ(u8"byte)") : std::string()) +
         SJ(u8"」は存在しま") + (exists ? SJ(u8"す.") : SJ(u8"せん★")) + crlf + crlf;
    // The folder and file lines above are given for every card kind; only the runner values need a
    // normal card.
    if (card.kind != kCardNormal) {
      r += SJ(u8"このレースは枠順が確定していませんので、外部指数を読み込むことはできません．★") + crlf + crlf;
    } else if (exists) {
      AppendRunnerValues(card, slot, def, file, r);
    }
  }
  // Looks for the mark in the finished text, so each check that can write a ★ has to stand above
  // this line.
  if (r.find(SJ(u8"★")) != std::string::npos) {
    r += crlf + crlf + crlf + SJ(u8"この外部指数が正常に読み込めない場合には、★の箇所に関する部分をご確認下さい.") + crlf;
  }
  if (size > kAccessLargeFile) {
    r += crlf + crlf + SJ(u8"【アドバイス】") + crlf;
    r += SJ(u8" 読み込むファイルのサイズが大きすぎます.\r\n"
            u8" ファイルが大きくなると、読み込みに時間がかかり、画面に表示するだけでも遅くなります.\r\n"
            u8" 出馬表だけでなく、他の画面でも同様で、ヴェルモアの全体的な処理速度が低下してしまいます.\r\n"
            u8"\r\n"
            u8" 外部指数ファイルは開催別や日別に細かく分け、ファイル名の指定に内部変数を利用して、\r\n"
            u8" 自動的に複数のファイルにアクセスを切り換えるようにすれば、読み込み速度が改善され、\r\n"
            u8" 全体的な処理速度も速くなります.\r\n");
  }
  return r;
}

void CheckExtIndexFile(RaceCard& card, int slot, const SystemNameSource& system) {
  // The report is built in a statement of its own because it loads the work slot that the title
  // reads. As two arguments of one call, their order would not be fixed.
  const std::string report = ExtIndexAccessReport(card, slot, system);
  ShowDataDump(report, ExtIndexAccessTitle());
}

}  // namespace zelq
