#pragma once
// The horse search window's list (the core of TfmSuma): up to 99999 horses
// (TXuma) in load order until sorted, the display direction, the mark count
// and the list services the window's commands and the entry points use.
// Lookups go through the running state's store (Vlm()).

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "screens/horse/search/suma_load_cond.h"
#include "screens/horse/search/suma_txuma.h"
#include "store/kc_record.h"

namespace zelq {

// A long load shows its progress text through this and stops after the
// unit in which it answered true (the wait window's stop button).
using SumaWaitPoll = std::function<bool(std::string_view text)>;

class SumaList {
 public:
  SumaList();

  std::vector<TXuma> Horses;
  int MaxHorses = 99999;
  // 1: horses known only from offspring records may join the list.
  int IncludeUnregistered = 0;
  int StartMode = 0;
  std::string StartText;
  int SortItem = -1;          // item code of the sort, -1 load order
  bool SortAscending = true;  // row r shows entry r - 1, else count - r
  int MarkCount = 0;
  bool NoCloseConfirm = false;
  // Names are looked up over ages 0..99 instead of the settings' default
  // range, for the one read it was set for.
  bool AllAges = false;
  // What a horse-name list puts into the work data (0..4, "　[設定]　馬名リスト
  // 読み込み時に") and whether the line number goes in front of it.
  int WorkDataKind = 0;
  bool WorkLineNo = false;
  KCRecord BlankTrainer;      // the trainer of unregistered horses
  // The work list of the last transfer into the work data that built one:
  // an 8-character horse key followed directly by a value, a line each.
  std::vector<std::string> WorkList;
  // The load conditions; they keep their values from one load to the next.
  TSelData LoadCond;

  int count() const { return static_cast<int>(Horses.size()); }

  // The horse record of an 8-character key (or a 10-digit pedigree number),
  // or with IncludeUnregistered its offspring record. True when added.
  bool AddHorseByKey(std::string_view key);
  // Refused at MaxHorses, for a text that is not a UM record or is a deleted
  // one (data kind "0"). Appends, sets LoadNo to the new count and SortItem -1.
  bool AddHorseRecord(std::string_view record);
  // As AddHorseRecord for an SK record; refused unless IncludeUnregistered.
  bool AddOffspringRecord(std::string_view record);
  // The youngest horse of the name (its first 18 bytes) within the settings'
  // default age range (0..99 while AllAges), from its horse record. Refused
  // at MaxHorses.
  bool AddHorseByName(std::string_view name);
  // Appends entries taken from another list as they are (work data, owners,
  // marks and read values kept), numbered on in load order, up to MaxHorses;
  // gives the number taken.
  int TakeHorses(std::vector<TXuma>&& horses);
  // False unless the key has 8 characters; searches from the end.
  bool HasHorseKey(std::string_view key) const;
  // Empties the list; SortItem 0 and ascending.
  void ClearList();
  void DeleteEntry(int index);
  // The entry a grid row (1-based) shows; -1 outside the list.
  int RowToIndex(int row) const;
  // MarkCount: entries whose Mark byte is exactly 1.
  void CountMarks();

  // LoadKeyText: the horses of StartText, 8 characters a key (a shorter rest
  // is ignored); StartText is emptied. Gives the end message.
  std::string LoadKeyText(const SumaWaitPoll& poll);
  // OpenKeyList: the horses whose keys begin the lines (CR LF or LF); an
  // added horse gets the rest of its line, trimmed, as WorkData. Gives the
  // end message; NoCloseConfirm is set while fewer than 1000 are listed.
  std::string OpenKeyList(std::string_view lines, const SumaWaitPoll& poll);
  // ---- horse-name lists (suma_list_input.cpp) ----
  // The horses the lines name by katakana or key (suma_name_list.h), added
  // with their virtual owners and work data. A key line sets
  // IncludeUnregistered. `poll` gets the progress before each lookup; a stop
  // ends the reading after its line. *said gets the end message. False when
  // stopped.
  bool LoadNameList(const std::vector<std::string>& lines, const SumaWaitPoll& poll, std::string* said);
  // Lines of other screens: field 1 (commas or tabs, quotes honoured) a
  // katakana name or a key, field 2 the work data; a line of fewer than two
  // fields ends the reading. False when stopped.
  bool LoadFromStrings(const std::vector<std::string>& lines, const SumaWaitPoll& poll, std::string* said);
  // LoadNameList over the file's lines (ReadNameListFile); false, the list
  // as it was, for a file that cannot be read.
  bool LoadListFile(std::string_view fileName, const SumaWaitPoll& poll, std::string* said);
  // "見つかりませんでした" or n + " 頭 読み込みました".
  static std::string LoadedText(int added);

  // Status panel 1: "合計 n 頭 / マーク数 m ".
  std::string CountText() const;
  // Status panel 2 in list view: the sort state.
  std::string SortText() const;
  // Status panel 0: "カーソル位置 r 頭目" (empty for an empty list).
  std::string CursorText(int row) const;
  // StartByMode's loading: mode 101 adds the keys of StartText
  // (LoadKeyText); every mode but 0 then sets NoCloseConfirm while fewer
  // than 1000 horses are listed. Gives the end message (empty for mode 0).
  std::string StartLoad(const SumaWaitPoll& poll);
  // ---- loads under the load conditions (suma_load.cpp) ----
  // LoadCond made neutral with the settings' default age range.
  void ResetLoadConditions();
  // A preset search of the main menu: start mode 99 with LoadCond reset and
  // then set for today.
  void SetMenuPreset(SumaPreset p);
  // Before a load: with `additional` ("追加読込") a full list refuses
  // ("これ以上データを追加できません") and a non-empty one asks to add; else a
  // non-empty list asks to be emptied and is emptied. False to stop.
  bool ConfirmNewLoad(bool additional);
  // Reads the master files of the age range's birth years (newest first),
  // colts and geldings then fillies, in blocks of 80 records, adding the
  // horses LoadCond passes. `poll` gets the progress after each block and
  // stops the load after it. Gives the end message, counting the whole list.
  std::string ReadHorses(const SumaWaitPoll& poll);
  // The filter and the sale condition of LoadCond.
  bool MatchLoadConditions(std::string_view record) const;
  bool MatchSaleCondition(std::string_view umaKey) const;
  // The progress of a block: "%2d歳" + sex + "馬 読込中 %5d/%5d 計 %3d頭".
  static std::string ReadProgressText(int age, int part, int done, int total, int listed);

  // Closing without a question: an empty list, NoCloseConfirm, or the
  // program closing.
  bool ClosesWithoutAsking(bool programClosing) const;

 private:
  bool Append(TXuma&& horse);
};

// The lines of a horse-name list file. A file that cannot be read is said in
// one message ("ファイル[name]が開けません") and gives false.
bool ReadNameListFile(std::string_view fileName, std::vector<std::string>* lines);

// Which commands are enabled (UpdateControls): the menus "編集(&E)",
// "検索(&S)", "ﾂｰﾙ(&T)" and the buttons "検索", "集計", "戦歴" need horses; the
// search steps also search conditions; the load items the new-scan buttons;
// the mark items a mark.
struct SumaControls {
  bool listMenus = false;
  bool searchSteps = false;
  bool loadItems = false;
  bool markItems = false;
};
SumaControls SumaControlStates(const SumaList& list, bool newScanButtons, bool hasSearchConditions);

// "馬データ検索" + text + " [登録馬+未登録馬 対象]" (IncludeUnregistered 1)
// or " [登録馬 対象]".
std::string SumaCaption(int includeUnregistered, std::string_view text);

// "馬データ検索を終了しますか？"
const std::string& SumaCloseQuestion();

}  // namespace zelq
