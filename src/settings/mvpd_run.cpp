/*
 * Carries an older installation's personal data into this program: settings go into the live
 * settings object, lists are loaded or replaced, and data files are copied or converted. Run walks
 * the items in order and RunItem sends each checked one to its handler. Handlers reach the old
 * data by two routes: the program folder given to the constructor, and the data folder that
 * GetOldDataFolder finds through the old INI file. They share the memo, the stop flag and error_.
 * A set error_ ends the run before the next item, whereas a missing file or a failed copy ends at
 * most its own item.
 */
#include "settings/mvpd_run.h"

#include <algorithm>
#include <filesystem>
#include <utility>

#include "app/ini_file.h"
#include "app/tvlm.h"
#include "foundation/cp932.h"
#include "foundation/custom_colors.h"
#include "foundation/data_path_parts.h"
#include "foundation/file_ops.h"
#include "foundation/form_broadcast.h"
#include "foundation/number_texts.h"
#include "foundation/racecourse.h"
#include "foundation/refresh_codes.h"
#include "foundation/sjis_literal.h"
#include "foundation/small_utils.h"
#include "foundation/str_format.h"
#include "foundation/text_case.h"
#include "foundation/whole_file.h"
#include "settings/aurx_memo.h"
#include "settings/mvpd_folders.h"
#include "userdata/added_times.h"
#include "userdata/check_lists_names.h"
#include "userdata/check_lists_state.h"

namespace zelq {
namespace {

// The values index `checked`, kHeadings and MvpdItems(), so all of them must keep the same order.
// A new item also needs a case in RunItem and a higher kMvpdItemCount.
enum Item {
  kCheckUma,
  kCheckUmaEnv,
  kCheckKetto,
  kCheckKisi,
  kCheckChok,
  kRMarkEnv,
  kUMarkEnv,
  kRUMark,
  kDenComm,
  kSeiComm,
  kUmaComm,
  kKolComm,
  kKolMemoItem,
  kFocus,
  kHistory,
  kFukaTime,
};

// The memo's heading of each item, in the order of MvpdItems().
constexpr const char8_t* kHeadings[kMvpdItemCount] = {
    u8"◆チェック馬データ",
    u8"◆チェック馬設定",
    u8"◆チェック種牡馬データ",
    u8"◆チェック騎手データ",
    u8"◆チェック調教師データ",
    u8"◆レース印設定",
    u8"◆馬印設定",
    u8"◆レース印・馬印データ",
    u8"◆予想コメントデータ",
    u8"◆成績コメントデータ",
    u8"◆馬コメントデータ",
    u8"◆KOL関係者コメントデータ",
    u8"◆KOL次走へのメモデータ",
    u8"◆買い目データ",
    u8"◆各入力履歴",
    u8"◆付加タイムデータ",
};

// 36 full-width characters of 2 bytes each in code page 932, so 72 bytes: the same size as the
// "CheckTypes" bound in kMarkBounds. The two must change together.
constexpr const char8_t* kDefaultCheckTypes =
    u8"Ｃ１２３４５６７８９ＡＢＣＤＥＦＧＨＩＪＫＬＭＮＯＰＱＲＳＴＵＶＷＸＹＺ";

// The older additional-time file: up to 96 race blocks.
constexpr size_t kOldFukaBlockBytes = 1323;
// 96 * 1323 = 127,008 bytes. MigrateAddedTimes cuts a longer file here.
constexpr size_t kOldFukaMaxBytes = 96 * kOldFukaBlockBytes;
// The offsets from here to kOldFukaEntries count from the start of a race block, the entry offsets
// after them from the start of a runner's entry.
constexpr size_t kOldFukaRaceKey = 0, kOldFukaRaceKeyLength = 8;
constexpr size_t kOldFukaRunners = 94;
// The 18th entry starts at 412 + 17 * 52 = 1296. Its mark and value bytes, 1296 and 1297, still
// lie inside the 1323-byte block although a full 52 bytes would not.
constexpr size_t kOldFukaEntries = 412, kOldFukaEntryBytes = 52;
constexpr size_t kOldFukaEntryMark = 0, kOldFukaEntryValue = 1;
constexpr int kOldFukaMarked = 255;
constexpr int kMaxRunners = 18;
constexpr int kFirstKolYear = 1980, kFirstFukaYear = 1995;

// Item 15's lists: the file, the main form's list and the memo line.
struct HistoryFile {
  // The name is looked up in any case of letters. `list` is a member pointer into ShellLists,
  // applied to the TVLM object in TakeHistories, so a new row needs no other code.
  const char* file;
  SideList ShellLists::*list;
  const char8_t* line;
};
constexpr HistoryFile kHistories[] = {
    {"VLDIR.LST", &ShellLists::DirHistory, u8"  フォルダ履歴"},
    {"VLIFILE.LST", &ShellLists::InputFileHistory, u8"  入力ファイル履歴"},
    {"VLOFILE.LST", &ShellLists::OutputFileNameHistory, u8"  出力ファイル履歴"},
    {"VLBAMEI.LST", &ShellLists::BameiHistory, u8"  馬名入力履歴"},
    {"VLKETTOF.LST", &ShellLists::KettoFHistory, u8"  種牡馬名入力履歴"},
    {"VLKETTOM.LST", &ShellLists::KettoMHistory, u8"  母名入力履歴"},
    {"VLCHOK.LST", &ShellLists::ChokNameHistory, u8"  調教師名入力履歴"},
    {"VLKISI.LST", &ShellLists::KisiNameHistory, u8"  騎手名入力履歴"},
    {"VLUMANUS.LST", &ShellLists::UmanusHistory, u8"  馬主名入力履歴"},
    {"VLSEISAN.LST", &ShellLists::SeisanHistory, u8"  生産者名入力履歴"},
    {"VLRACE.LST", &ShellLists::RaceNameHistory, u8"  レース名入力履歴"},
    {"VLCUFILE.LST", &ShellLists::CuFileHistory, u8"  チェック馬ファイルリスト"},
    {"VLCKFILE.LST", &ShellLists::CkFileHistory, u8"  チェック種牡馬ファイルリスト"},
};

std::string Utf(const char8_t* text) { return detail::SjisFromU8(text); }

// Proves that the file can be read by reading it whole and dropping the bytes. The type and size
// test comes first, so a pipe or an oversized file is never opened here.
bool Readable(const std::string& path) {
  std::string bytes;
  return MvpdRun::ReadableOldFile(path) &&
         ReadWholeFile(Shared().files(), SjisToPath(path), &bytes).ok();
}

// What each [MARK] setting holds: 36 check types of 2 bytes and a colour
// digit each, race marks of 4 bytes and horse marks of 2 bytes with a
// colour digit per race mark, up to 100 marks a list.
constexpr size_t kMaxMarksOfAList = 100;
struct MarkBound {
  std::string_view key;
  size_t bytes;
};
// A key that has no row here is not cut: BoundMarkValue returns its value whole.
constexpr MarkBound kMarkBounds[] = {
    {"CheckTypes", 72},
    {"CheckTypeColors", 36},
    {"RaceMarks", 4 * kMaxMarksOfAList},
    {"RaceMarkColors", kMaxMarksOfAList},
    {"UmaMarks", 2 * kMaxMarksOfAList},
};

}  // namespace

const std::array<MvpdItem, kMvpdItemCount>& MvpdItems() {
  static const std::array<MvpdItem, kMvpdItemCount> items = {{
      {"ckbCheckUma", u8"チェック馬"},
      {"ckbCheckUmaEnv", u8"チェック馬印の設定"},
      {"ckbCheckKetto", u8"チェック種牡馬"},
      {"ckbCheckKisi", u8"チェック騎手"},
      {"ckbCheckChok", u8"チェック調教師"},
      {"ckbRMarkEnv", u8"レース印の設定"},
      {"ckbUMarkEnv", u8"馬印の設定"},
      {"ckbRUMark", u8"レース印・馬印"},
      {"ckbDenComm", u8"予想コメント"},
      {"ckbSeiComm", u8"結果コメント(レースコメント)"},
      {"ckbUmaComm", u8"馬コメント"},
      {"ckbKolComm", u8"KOL関係者コメント"},
      {"ckbKolMemo", u8"KOL次走へのメモ"},
      {"ckbFocus", u8"買い目"},
      {"ckbHistory", u8"各入力履歴"},
      {"ckbFukaTime", u8"付加タイム"},
  }};
  return items;
}

// Nothing is read yet. File names are appended to the folder directly, which is why it has to end
// in "/", and the memo is held by reference, so it must outlive this object.
MvpdRun::MvpdRun(std::string oldFolder, AurxMemo& memo) : old_(std::move(oldFolder)), memo_(memo) {}

bool MvpdRun::ReadableOldFile(const std::string& path) {
  if (path.empty()) return false;
  std::error_code ec;
  const std::filesystem::path p = SjisToPath(path);
  // The error_code overloads turn a bad path or a denied access into false instead of an
  // exception.
  if (!std::filesystem::is_regular_file(p, ec) || ec) return false;
  const uintmax_t size = std::filesystem::file_size(p, ec);
  // The bound is inclusive: a file of exactly 64 MiB (67,108,864 bytes) is accepted.
  return !ec && size <= kMaxOldFileBytes;
}

// A "CheckTypes" value of 72 bytes passes unchanged, and a longer one is cut to at most 72. The
// cut counts bytes, not characters, because the bounds do.
std::string MvpdRun::BoundMarkValue(std::string_view key, std::string_view value) {
  for (const MarkBound& b : kMarkBounds) {
    if (b.key == key)
      return value.size() <= b.bytes ? std::string(value)
                                     : LeftBytes(value, static_cast<int>(b.bytes));
  }
  return std::string(value);
}

// The answer is latched: after the first true the callback is not asked again, so a handler that
// leaves early and the loop in Run see the same result. Without a callback the run is never
// stopped.
bool MvpdRun::Stopping() {
  if (!stopped_ && stopRequested_) stopped_ = stopRequested_();
  return stopped_;
}

// The stop flag starts afresh with each call, while error_, the loaded INI file and the folder
// lookup last as long as the object.
int MvpdRun::Run(const std::array<bool, kMvpdItemCount>& checked,
                 const std::function<bool()>& stopRequested) {
  const int count = static_cast<int>(std::count(checked.begin(), checked.end(), true));
  memo_.Add(SJ(u8"==== データ移行処理の開始 ===="));
  memo_.Add("  " + old_ + SJ(u8" からデータを移行します."));
  memo_.Add(StrFormat(SJ(u8"  移行指定項目数 : %1d").c_str(), count) + "\r\n");
  stopRequested_ = stopRequested;
  stopped_ = false;
  for (int item = 0; item < kMvpdItemCount; ++item) {
    if (Stopping()) break;
    if (error_ != 0) break;
    if (!checked[item]) continue;
    memo_.Add(Utf(kHeadings[item]));
    RunItem(item);
  }
  memo_.Add("");
  // An error takes precedence over a stop in the closing line, and either one replaces the line
  // that reports completion.
  if (error_ != 0) {
    memo_.Add(SJ(u8"障害により処理の継続ができないため作業を中止しました."));
  } else if (stopped_) {
    memo_.Add(SJ(u8"処理を中断しました."));
  } else {
    memo_.Add(SJ(u8"全ての処理を終了しました."));
  }
  memo_.Add(SJ(u8"==== データ移行処理の終了 ====") + "\r\n");
  return error_;
}

// The file masks fall into two groups: UM, MD, MS, MU and PD files come from the one MDATA folder,
// KC and KM files from a folder per year.
void MvpdRun::RunItem(int item) {
  switch (item) {
    case kCheckUma:
    case kCheckKetto:
      LoadCheckList(item);
      return;
    case kCheckUmaEnv:
      TakeCheckTypes();
      return;
    case kCheckKisi:
    case kCheckChok:
      CopyCheckFlags(item);
      return;
    case kRMarkEnv:
      TakeRaceMarks();
      return;
    case kUMarkEnv:
      TakeUmaMarks();
      return;
    case kRUMark:
      CopyMdata("UM*.DAT");
      return;
    case kDenComm:
      CopyMdata("MD*.DAT");
      return;
    case kSeiComm:
      CopyMdata("MS*.DAT");
      return;
    case kUmaComm:
      CopyMdata("MU*.DAT");
      return;
    case kKolComm:
      CopyYearFolders("KC*.DAT");
      return;
    case kKolMemoItem:
      CopyYearFolders("KM*.DAT");
      return;
    case kFocus:
      CopyMdata("PD*.CSV");
      return;
    case kHistory:
      TakeHistories();
      return;
    case kFukaTime:
      TakeAddedTimes();
      return;
    default:
      return;
  }
}

void MvpdRun::NotFound() { memo_.Add(SJ(u8"  データが見つかりませんでした.")); }

std::string MvpdRun::ReadOldIni(std::string_view section, std::string_view key) {
  if (section.empty() || key.empty()) return {};
  // Read once a run: every item asks it for its keys.
  if (!oldIni_) {
    // Created before the search, so that a missing or unreadable file leaves an empty IniFile
    // behind. Later calls then get empty values without searching again.
    oldIni_.emplace();
    if (const std::string name = FindNameNoCase(old_, "BRISVALE.INI");
        !name.empty() && ReadableOldFile(old_ + name))
      oldIni_->Load(Shared().files(), SjisToPath(old_ + name));
  }
  return oldIni_->ReadString(section, key, "");
}

// The older list file replaces the current list while the list's path points
// at it; an old file that is missing or unreadable would empty the list,
// which the exit then saves over this program's file, so it is left alone.
void MvpdRun::LoadCheckList(int item) {
  const bool horses = item == kCheckUma;
  const std::string value = ReadOldIni("VELMOR_ENV", horses ? "CheckUmaFile" : "CheckKettoFile");
  // The old settings hold a Windows path. The mapped form is opened, while the memo shows the path
  // as it was written.
  const std::string path = MapWindowsPath(value);
  if (value.empty() || !Readable(path)) {
    NotFound();
    return;
  }
  TVLM& v = Vlm();
  std::string& current = horses ? v.CheckUmaFile : v.CheckKettoFile;
  const std::string kept = current;
  current = path;
  if (horses) {
    CheckHorses().LoadCheckHorseList();
  } else {
    LoadCheckKettoList();
  }
  current = kept;
  // The panels show the file the list is saved to again.
  if (horses) {
    CheckHorses().ShowCheckHorseList();
  } else {
    RefreshCheckKettoGrid();
  }
  memo_.Add(SJ(u8"  読込完了 : ") + value);
}

std::string MvpdRun::ReadReported(std::string_view key, const std::string& missing) {
  // The value is cut before it is reported, so the memo shows what the setting receives and not
  // the raw text of the old file.
  const std::string value = BoundMarkValue(key, ReadOldIni("MARK", key));
  memo_.Add(value.empty() ? missing : SJ(u8"  読込完了 : ") + value);
  return value;
}

void MvpdRun::TakeCheckTypes() {
  MarkSettings& mark = Vlm().Mark;
  const std::string types =
      ReadReported("CheckTypes", SJ(u8"  チェック馬タイプの設定データが見つかりませんでした."));
  if (!types.empty()) mark.CheckTypes = FillFromTemplate(types, Utf(kDefaultCheckTypes));
  const std::string colours = ReadReported(
      "CheckTypeColors", SJ(u8"  チェック馬タイプ色の設定データが見つかりませんでした."));
  if (!colours.empty()) {
    // One colour digit per 2-byte type: 72 bytes of types give a template of 36 zeros. The length
    // comes from the types in force now, so the types have to be taken over first.
    const int typeCount = static_cast<int>(mark.CheckTypes.size() / 2);
    mark.CheckTypeColors = FillFromTemplate(colours, DupeStr("0", typeCount));
  }
}

// Marks and colours are taken independently. When the old file lacks one of them, the current
// setting for it stays.
void MvpdRun::TakeRaceMarks() {
  MarkSettings& mark = Vlm().Mark;
  const std::string marks =
      ReadReported("RaceMarks", SJ(u8"  レース印の設定データが見つかりませんでした."));
  if (!marks.empty()) mark.RaceMarks = marks;
  const std::string colours =
      ReadReported("RaceMarkColors", SJ(u8"  レース印の色設定データが見つかりませんでした."));
  if (!colours.empty()) mark.RaceMarkColors = colours;
}

void MvpdRun::TakeUmaMarks() {
  const std::string marks = ReadReported("UmaMarks", SJ(u8"  データが見つかりませんでした."));
  if (marks.empty()) return;
  MarkSettings& mark = Vlm().Mark;
  // The old settings supply one list of marks, which becomes the content of all three lists here.
  mark.UmaMarks = mark.UmaMarks2 = mark.UmaMarks3 = marks;
}

void MvpdRun::CopyCheckFlags(int item) {
  TVLM& v = Vlm();
  const bool kisi = item == kCheckKisi;
  const std::string name = FindNameNoCase(old_, kisi ? "CHECK_KI.LST" : "CHECK_CH.LST");
  if (name.empty() || !ReadableOldFile(old_ + name)) {
    NotFound();
    return;
  }
  // The table is reloaded after the file has been replaced. A failed copy ends the item before
  // that, so the table in memory stays as it was and no completion line is written.
  if (!CopyFileTo(old_ + name, kisi ? v.CheckKiFile : v.CheckChFile)) return;
  memo_.Add(SJ(u8"  読込完了"));
  if (kisi) {
    memo_.Add(SJ(u8"  騎手インデックステーブル更新中"));
    v.LoadKisiTable();
  } else {
    memo_.Add(SJ(u8"  調教師インデックステーブル更新中"));
    v.LoadChokTable();
  }
}

bool MvpdRun::GetOldDataFolder() {
  // Later items get the result of the first lookup, so the settings are not searched again and a
  // failure is reported once. dataFolder_ is filled on success and stays empty otherwise.
  if (dataLooked_) return error_ == 0;
  dataLooked_ = true;
  std::string value = ReadOldIni("VELMOR_ENV", "VelmorDir");
  if (value.empty()) {
    memo_.Add(SJ(u8"  データフォルダの指定が見つかりませんでした."));
    error_ = kMvpdNoDataFolder;
    return false;
  }
  // Ends the Windows path with a separator before it is mapped, so "C:\DATA" becomes "C:\DATA\".
  // The mapped path is checked for "/" again below, because callers append names to it directly.
  if (value.back() != '\\' && value.back() != '/') value += '\\';
  std::string mapped = MapWindowsPath(value);
  std::error_code ec;
  if (mapped.empty() || !std::filesystem::is_directory(SjisToPath(mapped), ec)) {
    memo_.Add(SJ(u8"  指定されているデータフォルダが見つかりませんでした.\r\n  ") + value);
    error_ = kMvpdDataFolderMissing;
    return false;
  }
  if (mapped.back() != '/') mapped += '/';
  dataFolder_ = mapped;
  return true;
}

// When no sub-folder matches, the name is used as given instead of an empty path. CopyYearFolders
// then simply finds no year folder under it.
std::string MvpdRun::OldSub(std::string_view name) const {
  const std::string found = FindNameNoCase(dataFolder_, name);
  return dataFolder_ + (found.empty() ? std::string(name) : found) + "/";
}

bool MvpdRun::CopyMatchingFiles(const std::string& from, std::string_view mask,
                                const std::string& to) {
  const std::vector<std::string> names = MatchingNames(from, mask);
  // Finding no file is reported but counts as success, so CopyYearFolders goes on to the next
  // year. A stop request gives false, as a failed folder or copy does.
  if (names.empty()) {
    memo_.Add(SJ(u8"  該当するファイルが見つかりませんでした.\r\n  ") + from + std::string(mask));
    return true;
  }
  for (const std::string& name : names) {
    if (Stopping()) return false;
    if (!ReadableOldFile(from + name)) continue;
    memo_.Add(SJ(u8"  Copy : ") + from + name + SJ(u8" → ") + to);
    std::error_code ec;
    // The target folder is created when the first file is about to be copied, so a source without
    // usable files leaves no empty folder behind.
    if (!std::filesystem::is_directory(SjisToPath(to), ec) &&
        !Shared().files().CreateFolders(SjisToPath(to)).ok()) {
      Vlm().messenger().Show(SJ(u8"フォルダを作成できませんでした"), MessageKind::kError);
      return false;
    }
    // The stores read upper-case names.
    if (!CopyFileTo(from + name, to + UpperCaseSjis(name))) return false;
  }
  return true;
}

// The result of the copy is dropped on purpose of the flow: a failure ends this item but leaves
// error_ alone, so the remaining items still run.
void MvpdRun::CopyMdata(std::string_view mask) {
  if (!GetOldDataFolder()) return;
  CopyMatchingFiles(OldSub("MDATA"), mask, Vlm().PersonalDataFolder);
}

void MvpdRun::CopyYearFolders(std::string_view mask) {
  if (!GetOldDataFolder()) return;
  const std::string kcom = OldSub("KCOM_DATA");
  const std::string target = Vlm().KolDataFolder;
  // Runs from 1980 to the current year inclusive and skips years without a folder. Each year keeps
  // its own folder under the target, whose path must already end in a separator.
  for (int year = kFirstKolYear; year <= Vlm().CurYear; ++year) {
    const std::string yyyy = StrFormat("%4.4d", year);
    std::error_code ec;
    if (!std::filesystem::is_directory(SjisToPath(kcom + yyyy), ec)) continue;
    if (!CopyMatchingFiles(kcom + yyyy + "/", mask, target + yyyy + "/")) return;
  }
}

// The histories are replaced in memory, list by list. An old file that is missing or fails to load
// leaves the current list as it is, without a line in the memo.
void MvpdRun::TakeHistories() {
  TVLM& v = Vlm();
  for (const HistoryFile& h : kHistories) {
    if (Stopping()) return;
    const std::string name = FindNameNoCase(old_, h.file);
    if (name.empty() || !ReadableOldFile(old_ + name)) continue;
    SideList old(name.c_str(), 0);
    if (!old.Load(old_)) continue;
    (v.*h.list).items = std::move(old.items);
    memo_.Add(Utf(h.line));
  }
  // The custom colours are taken over as a file and not through a SideList, which is why they have
  // no row in kHistories.
  const std::string colours = FindNameNoCase(old_, "VLCOLORS.LST");
  if (!colours.empty() && ReadableOldFile(old_ + colours) &&
      CopyFileTo(old_ + colours, CustomColorsPath())) {
    memo_.Add(SJ(u8"  カラーリスト"));
  }
}

void MvpdRun::TakeAddedTimes() {
  if (!GetOldDataFolder()) return;
  const std::string sdata = FindNameNoCase(dataFolder_, "SDATA");
  std::error_code ec;
  // Checked here so that a missing folder gives one message. Otherwise the loop would write a
  // heading for each year with nothing below it.
  if (sdata.empty() || !std::filesystem::is_directory(SjisToPath(dataFolder_ + sdata), ec)) {
    memo_.Add(SJ(u8"  成績フォルダが見つかりませんでした."));
    return;
  }
  MigrateAddedTimes(dataFolder_ + sdata + "/");
}

void MvpdRun::MigrateAddedTimes(const std::string& sdata) {
  const FolderNamesNoCase names(sdata);
  int total = 0;
  // A stop ends the loops instead of returning. Times stored up to then are kept, and the refresh
  // at the end is still sent for them.
  for (int year = kFirstFukaYear; year <= Vlm().CurYear && !Stopping(); ++year) {
    memo_.Add(StrFormat(SJ(u8"  【%4d年】").c_str(), year));
    for (int place = 1; place <= 10 && !Stopping(); ++place) {
      bool firstOfPlace = true;
      for (int meeting = 1; meeting <= 9 && !Stopping(); ++meeting) {
        // Year 2005 and meeting 3 give "053", followed by the place's letter and ".DAT". The
        // letter is padded on the left with a blank when it is shorter than two bytes.
        const std::string want =
            StrFormat("%2.2d%1d%2s.DAT", year % 100, meeting, PlaceLetter(place).c_str());
        const std::string name = names.Find(want);
        if (name.empty()) continue;
        // The place's line is opened by its first file. Meeting digits and counts are then
        // appended to that last line, so no other line may be added in between.
        if (firstOfPlace) memo_.Add("    " + PlaceName(place) + " ");
        firstOfPlace = false;
        memo_.AppendToLast(ZenkakuDigits(meeting));
        std::string bytes;
        if (!ReadableOldFile(sdata + name) ||
            !ReadWholeFile(Shared().files(), SjisToPath(sdata + name), &bytes).ok())
          continue;
        if (bytes.size() > kOldFukaMaxBytes) bytes.resize(kOldFukaMaxBytes);
        int stored = 0;
        // Steps over whole blocks; an incomplete block at the end of the file is ignored.
        for (size_t at = 0; at + kOldFukaBlockBytes <= bytes.size(); at += kOldFukaBlockBytes) {
          const std::string_view block = std::string_view(bytes).substr(at, kOldFukaBlockBytes);
          const std::string_view raceKey = block.substr(kOldFukaRaceKey, kOldFukaRaceKeyLength);
          const std::string_view runners = block.substr(kOldFukaRunners, 2);
          if (!paths::AllDigits(runners)) continue;
          // Two digits read as a number and capped: "16" gives 16 runners, "99" gives 18.
          const int n = std::min((runners[0] - '0') * 10 + (runners[1] - '0'), kMaxRunners);
          for (int k = 0; k < n; ++k) {
            const size_t entry = kOldFukaEntries + static_cast<size_t>(k) * kOldFukaEntryBytes;
            if (entry + kOldFukaEntryValue >= block.size()) break;
            // Compared as an unsigned byte, because 0xFF in a signed char would be -1 and never
            // equal 255.
            if (static_cast<uint8_t>(block[entry + kOldFukaEntryMark]) != kOldFukaMarked) continue;
            const auto raw = static_cast<uint8_t>(block[entry + kOldFukaEntryValue]);
            // The top bit is the sign and the other seven are the size: 0x05 is 5, 0x85 is -5.
            // 0x80 comes out as 0 and is skipped like a plain zero.
            const int value = (raw & 0x80) != 0 ? -(raw & 0x7F) : raw;
            if (value == 0) continue;
            // The key is the 8-byte race key plus a two-digit number counted from 1, so the first
            // entry gets "01". Entries that the store declines are left out of the count.
            if (SetFukaTime(std::string(raceKey) + StrFormat("%2.2d", k + 1), value, true))
              ++stored;
          }
        }
        if (stored > 0) memo_.AppendToLast(StrFormat(SJ(u8"(%d件)").c_str(), stored));
        total += stored;
      }
    }
  }
  // Stored quietly, told once: an empty key means any race.
  if (total > 0) {
    Vlm().ChangedTimeRaceKey.clear();
    BroadcastFormMessage(kRefreshAddedTime);
  }
}

}  // namespace zelq
