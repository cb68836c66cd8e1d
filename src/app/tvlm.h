#pragma once
// TVLM: the application-wide state of the program, owned by the main window
// and reached by every subsystem: settings, folders, today's date, tables,
// side lists, work buffers, progress and stop. Core code reaches the outside
// world (clock, progress, messages, refresh broadcast) only through it.
//
// Each subsystem adds its members in its own section below.

#include <array>
#include <deque>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/function_keys.h"
#include "app/startup_log.h"
#include "app/window_history.h"
#include "foundation/shared_state.h"
#include "store/calendar_file.h"
#include "store/kc_record.h"

namespace zelq {

class JvLink;
struct KCMasterLayout;
struct SankuRow;
struct UmaIndexEntry;
class RaceFileCache;
class ScreenRegistry;
class CalendarChanges;
class UmaFileCache;

class TVLM : public SharedState, public MeetingCalendar {
 public:
  // The today fields stay empty until UpdateToday, which the start calls
  // once this state is Vlm().
  TVLM(Clock& clock, ProgressSink& progress, Messenger& messenger);
  TVLM(const TVLM&) = delete;
  TVLM& operator=(const TVLM&) = delete;
  ~TVLM();

  // ---- application state: today, folders, settings, flags ----

  // Takes today from the clock into the today fields and shows it in the
  // status bar as "%4d年%2d月%2d日". REQUIRES: this state is Vlm() (the
  // day number widens the year through the running state's current year).
  void UpdateToday();

  // Sets the program folder and the data folder (both made to end in "/"),
  // the folders derived from them and the defaults of the folder settings.
  // REQUIRES: called before the settings file is read. This state is Vlm()
  // (folder macros are expanded with the running state's folders), as for
  // LoadIniFile and SaveIniFile.
  void InitPlaces(const std::string& programDir, const std::string& dataDir);
  // Makes `dir` the data folder and sets the data sub-folders from it.
  void SetDataFolder(const std::string& dir);

  // "ZELQ.INI" in the program folder.
  std::string IniFilePath() const;
  // Reads every registered key (a missing file leaves the defaults) and
  // applies the rules between keys. Returns whether the file was there.
  bool LoadIniFile();
  // Writes every registered key into the file, keeping what else it holds;
  // a failure is shown and leaves the old file whole.
  bool SaveIniFile();

  // The side lists and list files of the program folder (side_lists.h).
  void LoadSideLists();
  // False when a list could not be written (each failure is shown).
  bool SaveSideLists();

  // The start-up log: lines are kept until DecideStartupLog, which writes
  // them when WindowFlag character 34 is on or the start `asked` for it.
  void LogStartup(std::string_view text);
  bool DecideStartupLog(bool asked);


  // Window history and function-key guide (window_history.h, function_keys.h).
  using NodeId = WindowHistory::NodeId;
  WindowHistory History;
  FunctionKeyGuide FunctionKeys;
  NodeId GeneralRoot = 0;   // screens opened from the menus
  NodeId RaceCardRoot = 0;  // race-day menus, race cards and what they open
  NodeId AddHistoryNode(NodeId parent, HistoryWindow* window, int image, std::string caption) {
    const NodeId node = History.AddHistoryNode(parent, window, image, std::move(caption));
    NotifyShell();
    return node;
  }
  void RenameHistoryNode(NodeId node, std::string caption) {
    History.RenameHistoryNode(node, std::move(caption));
    NotifyShell();
  }
  void SelectHistoryNode(NodeId node) {
    History.SelectHistoryNode(node);
    NotifyShell();
  }
  bool IsHistoryNode(NodeId node) const { return History.IsHistoryNode(node); }
  // Removes the node; with no screen left the function keys are reset, and
  // with fewer than two left and neither the menu panel nor the history
  // panel shown, the menu panel is shown.
  void RemoveHistoryNode(NodeId node);
  void SetFunctionKeys(void* window, FunctionKeyGuide::Handler handler, int count,
                       const std::vector<std::string>& labels) {
    FunctionKeys.SetFunctionKeys(window, std::move(handler), count, labels);
    NotifyShell();
  }
  void ResetFunctionKeys() {
    FunctionKeys.ResetFunctionKeys();
    NotifyShell();
  }
  // The main menu panel; the main window sets the handler that shows it.
  void ShowMenuPanel(bool show);
  std::function<void(bool)> MenuPanelHandler;
  // Called after the history or the function-key labels changed, so the main
  // window redraws its tree, back/forward buttons and key guide.
  std::function<void()> ShellChangedHandler;
  void NotifyShell() {
    if (ShellChangedHandler) ShellChangedHandler();
  }
  // JV-Link is not there: says so and offers the data service's web site,
  // which OpenUrlHandler opens in the desktop's browser.
  void ShowJvLinkMissing();
  std::function<void(const std::string&)> OpenUrlHandler;
  // The open-screen wrappers' targets (screen_registry.h).
  ScreenRegistry& Screens();


  // ---- store ----

  // Race-card day files and local and overseas race files
  // (store/race_text_files.h). Writers take one record line; EntDenRA gives
  // -1 (not an RA record), 0 (not stored) or 1, EntDenSE false only for
  // another kind or a failed save; the local and overseas writers give -1
  // (not theirs), 0 (the stored line is as new or newer, or nothing could be
  // stored) or 1 (stored or removed). Readers give an empty text when the
  // race or runner is not stored.
  int EntDenRA(std::string_view record);
  bool EntDenSE(std::string_view record);
  int EntLocalRA(std::string_view record);
  int EntKaigaiRA(std::string_view record);
  int EntLocalSE(std::string_view record);
  int EntKaigaiSE(std::string_view record);
  // The race-card "R" line of a race.
  std::string ReadDenRaceRecord(std::string_view raceId);
  // The RA line (1270 bytes) of a race, one SE line (553 bytes) of a runner,
  // or all SE lines of the race each followed by CR LF. For an overseas
  // runner, an 18-character race id also requires its horse number.
  std::string ReadLocalRaceRecord(std::string_view raceId);
  std::string ReadLocalRaceUma(std::string_view raceId, std::string_view umaKey);
  std::string ReadLocalRaceUmas(std::string_view raceId);
  std::string ReadKaigaiRaceRecord(std::string_view raceId);
  std::string ReadKaigaiRaceUma(std::string_view raceId, std::string_view umaKey);
  std::string ReadKaigaiRaceUmas(std::string_view raceId);
  // Races, runners and payouts (store/race_slots.h describes the meeting
  // files). EntJvRA gives -1 (not stored, not an RA record), 0 (the stored
  // copy is as new or newer) or 1; EntJvHR and EntJvSE give true when stored
  // or when the stored copy is as new or newer (EntJvHR rewrites an equal
  // one when `rewriteEqual`). Race-card stages, local and overseas races go
  // to the race text files above.
  int EntJvRA(std::string_view record);
  bool EntJvHR(std::string_view record, bool rewriteEqual);
  bool EntJvSE(std::string_view record);
  // Slots of a race key (8 characters or more). Reads give true with the
  // record, false with a zeroed unit when the slot is empty; saves give true
  // when the whole unit was written.
  bool ReadJvRace(std::string_view raceKey, std::string& buffer);
  bool ReadJvHai(std::string_view raceKey, std::string& buffer);
  bool SaveJvRace(std::string_view raceKey, std::string_view buffer);
  bool SaveJvHai(std::string_view raceKey, std::string_view buffer);
  // Runners 1-28: one SE record (555 bytes), or the first `count` runners'
  // records at their places (a runner without one is zero bytes).
  bool ReadJvRaceUma(std::string_view raceKey, int horse, std::string& buffer);
  bool ReadJvRaceUmas(std::string_view raceKey, int count, std::string& buffer);
  bool SaveJvRaceUma(std::string_view raceKey, int horse, std::string_view record);
  // Runner index entries (102 bytes), the same way; the key of SaveJvRaceUmaIdx
  // comes from the record.
  bool ReadJvRaceUmaIdx(std::string_view raceKey, int horse, std::string& buffer);
  bool ReadJvRaceUmaIdxs(std::string_view raceKey, int count, std::string& buffer);
  bool SaveJvRaceUmaIdx(int horse, std::string_view record);
  // Selector 0 the RA record, 1-28 an SE record (553 bytes), 99 the HR
  // record, 101-128 the first n SE records, 201-228 an index entry, 301-328
  // the first n index entries; empty when missing or the key is invalid.
  std::string GetJraRaceData(std::string_view raceKey, int selector);
  // RA, HR and all registered runners' SE records; bits 1 RA, 2 HR, 4 SE, 0
  // without an RA record.
  int ReadRaceRecords(std::string_view raceKey, std::string& ra, std::string& hr, std::string& se);
  // The RA record and all registered runners' index entries; false (both
  // empty) unless both are there.
  bool ReadRaceIndexEntries(std::string_view raceKey, std::string& ra, std::string& entries);
  // GetJraRaceData for central races; selectors 0 and 1-28 of local and
  // overseas races from their text files (runners by horse key).
  std::string GetRaceData(std::string_view raceId, std::string_view umaKey, int selector);
  // The meeting day of a race id: its races and payouts (deletions and
  // cancellations left out), whole runner blocks and index blocks, in slot order.
  std::string GetDayRaceRecords(std::string_view raceId);
  std::string GetDayHaiRecords(std::string_view raceId);
  std::string GetDayRaceUmaRecords(std::string_view raceId);
  std::string GetDayRaceUmaIdx(std::string_view raceId);
  // The meeting files kept open across calls (store/race_file_cache.h). A
  // registration run calls CloseRaceFiles at its end, and so does anything
  // that deletes or replaces meeting files; false when a close failed.
  RaceFileCache& RaceFiles();
  bool CloseRaceFiles();

  // Everything the store holds for a run: writes the calendar's pending
  // changes, closes the meeting files and the horse store's files. A
  // registration run calls it at its end (also when stopped), and so does
  // anything that deletes or replaces store files; false when a write or
  // close failed (each write failure is shown).
  bool CloseStoreFiles();

  // Racing calendar (store/calendar_file.h): the blocks of the current year,
  // the two years before it and one movable year. The calendar-changed flag
  // (CalendarChanged) is set whenever an entry is changed. Changes reach the
  // file at FlushCalendar (store/calendar_io.h); reads see them before.
  std::array<CalendarBlock, 4> CalendarSlots{};
  int CalendarMovableYear = 0;  // year in slot 3; 0 = no calendar loaded
  // Reads the blocks of the current year and the three years before it.
  void LoadCalendar();
  // Reads the block of `year` into the movable slot; false when the year is
  // before 1985 or there is no calendar file.
  bool LoadCalendarYear(int year);
  // Copies the block of `year`; false when the year is not held.
  bool GetCalendarYear(int year, CalendarBlock& block);
  // "yymmdd" of the meeting day at the head of a race key; empty when the
  // calendar does not hold it.
  std::string GetKaisaiDate(std::string_view raceKey) override;
  // The date of a race: GetKaisaiDate except for races run on another day.
  std::string GetKaisaiDateOfRace(std::string_view raceKey);
  // The meeting-day keys held on a "yymmdd" date, 6 characters each; the
  // meeting number and day are lower-case hexadecimal digits.
  std::string GetDayKaisaiKeys(std::string_view date6) override;
  // Dates of the days of a meeting (5-character head of a meeting key):
  // mode 0 one "yymmdd" per line, 1 first and last date, 2 month-day range
  // with the number of days.
  std::string GetMeetingDaysText(std::string_view head, int mode);
  // Adds the 14-character ids of every meeting day between two "yyyymmdd"
  // dates (both included); true when any was added.
  bool GetMeetingIdsBetween(std::string_view first, std::string_view last,
                            std::vector<std::string>& ids);
  // The same from a date to `days` days later (above 0) or earlier.
  bool GetMeetingIdsAround(std::string_view date8, int days, std::vector<std::string>& ids);
  // Adds (or removes) the meeting day of a race id of 14 or more characters;
  // true when the calendar was changed. Adding a stored meeting day with another
  // date corrects its date.
  bool UpdateCalendarEntry(std::string_view raceId, bool remove);
  // Writes the calendar's pending changes; false (shown) when that failed.
  bool FlushCalendar();
  CalendarChanges& PendingCalendar();
  // Meeting-day keys of all meetings held on the same date as the race key's
  // meeting, from the yearly schedule (at most three); empty when unknown.
  std::string GetSameDayKaisai(std::string_view raceKey) override;
  // The start-up corrections of six known wrong entries, logged as "Correct
  // Calendar Data"; when any changed the file the calendar is reloaded
  // ("Reload Calendar Data") and the result is true.
  bool CorrectCalendarData();

  // Schedule, sales, name meanings, course texts and sire lines
  // (store/text_record_files.h). The writers give true when stored or when
  // the stored copy is as new or newer.
  // A batch of YS lines; false when a line had no usable year (the others
  // are stored) or a file could not be saved.
  bool EntJvYS(const std::vector<std::string>& records);
  bool EntJvHS(std::string_view record);
  bool EntJvHY(std::string_view record);
  bool EntJvCS(std::string_view record);
  bool EntJvBT(std::string_view record);
  // True when the HS record's sale was new to the sale list and was added.
  bool AddSaleList(std::string_view record);
  // The stored sale line of a horse, market and first sale day; empty when none.
  std::string GetSaleRecord(std::string_view umaKey, int marketCode, std::string_view saleDate8);
  // A text about the horse's sales: selection 0 newest, 1 oldest, 2 all by
  // lines, 3 their number, 4 all joined by " / ", 5 newest, 6 oldest; style
  // 0 price, 1 date and price, 2 with the market, 3 with the age, 4 market
  // only, 5 the whole entry.
  std::string GetSaleText(std::string_view umaKey, int selection, int style);
  // Price of the oldest (or with `last` the newest) sale in 10000 yen; 0 when none.
  int GetSalePrice(std::string_view umaKey, bool last);
  // The meaning of the horse's name: mode 0 and 3 the meaning, 2 "[name] meaning",
  // 4 the name, 5 the meaning with the make date in front, others the whole
  // line. A non-empty `nameFilter` must match the stored name.
  std::string GetUmaNameMeaning(std::string_view umaKey, int mode, std::string_view nameFilter);

  // Vote counts and course records (store/vote_count_files.h). The H1 / H6
  // writer stores an advance-sale record (data kind "2") only with ENTD
  // WindowFlag character 4 on, and never over final counts of the race.
  bool EntJvH1H6(std::string_view record);
  // Writes a group's record (1-6) into the race's slot; false, with the
  // failure shown, when it was not written whole.
  bool SaveJvHyosu(std::string_view raceKey, int group, std::string_view buffer);
  // Reads `length` bytes (0: the group's whole record) of the race's slot
  // into `buffer`. False, with the buffer zeroed, for no record, a record of
  // data kind "0", "2" or "9", another race, or a length beyond the buffer.
  bool ReadJvHyosu(std::string_view raceKey, int group, std::span<char> buffer,
                   size_t length = 0);
  bool EntJvRC(std::string_view record);
  // WIN5, mining, exclusion and hill training (store/day_record_files.h).
  // The writers give true when stored or when the stored copy is as new or
  // newer, false when nothing could be stored.
  bool EntJvWF(std::string_view record);
  bool EntJvTM(std::string_view record);
  bool EntJvJG(std::string_view record);
  // A batch of HC lines, emptied; false when the first line is no HC record
  // or any line or day could not be stored (the others are).
  bool EntJvHC(std::vector<std::string>& records);
  // The stored TM record (141 bytes) of a 16-character race id, or empty.
  std::string ReadJvTM(std::string_view raceId);
  bool SaveJvTM(std::string_view record);

  // Record dispatch and registration from files (store/file_registration.h).
  // One record line to the writer of its kind: 2 a race stored, 1 stored or
  // the stored copy as new or newer, 0 not stored, -1 no writer here (odds,
  // and WF, TM, JG, HC and YS, which the data intake stores itself).
  int DispatchRecord(std::string_view record);
  // Dispatches each line with CR LF added and gives the number of lines
  // whose result was above 0. A list whose first line is HC goes whole to
  // EntJvHC and counts 0. Jockey and trainer tables are reloaded at the end
  // when a KS or CH record was stored.
  int RegisterFromFile(const std::vector<std::string>& lines);

  // Horse master store (store/uma_files.h describes its files). A UM record
  // is a horse record as delivered; a part is 1 (males and geldings), 2
  // (females), 0 either, 3 a gelding; "entry" is a horse index entry.
  // True when stored, or when the stored record is as new or newer.
  bool StoreUmaRecord(std::string_view record);
  // All fields zero, UXCode and UXName the text (cut), UXSex the part,
  // UXPtr -1, UXMark "x".
  static void InitUmaIndexEntry(UmaIndexEntry& entry, std::string_view text, int part);
  // Entry number of the horse of UXCode (searching by UXSex), or -1; fills
  // the entry (also for a deleted horse, which gives -1).
  int FindHorseByPedigreeNo(UmaIndexEntry& entry);
  int FindHorseByPedigreeNoStr(std::string_view key, int part, UmaIndexEntry& entry);
  // The youngest horse of the name UXName within the ages; fills the entry.
  bool FindHorseByName(UmaIndexEntry& entry, int lowestAge, int highestAge);
  bool FindHorseByNameDefault(UmaIndexEntry& entry);
  // Fills every field but UXCode from a 64-byte index entry.
  static bool DecodeUmaIndexEntry(UmaIndexEntry& entry, std::string_view udEntry);
  // Decodes and sets UXCode; false for a deleted or hidden horse.
  static bool SetUmaEntryFromIndex(UmaIndexEntry& entry, std::string_view udEntry, int part,
                                   int birthYear);
  // The first 1575 bytes of the horse's record; false (empty) otherwise.
  bool ReadUmaRecord(const UmaIndexEntry& entry, std::string& text);
  bool GetUmaRecordByCode(std::string_view key, int part, std::string& text);
  // The index entry of a UM record; false for no UM record or a record
  // number beyond 16 bits.
  static bool BuildUmaIndexEntry(std::string_view record, std::array<char, 64>& udEntry,
                                 int recordNo);
  bool AppendUmaIndexEntry(std::string_view record, int recordNo);
  bool RewriteUmaIndexEntry(std::string_view record, int recordNo, int entryNo);
  void LogUmaNameChange(std::string_view record, std::string_view oldName);
  // Race histories of horses, as 18-byte runner ids (race id + horse number).
  // Adds or removes the run of a runner (SE) record; true when unchanged or stored.
  bool UpdateJvURIX(std::string_view record);
  int FindUmaRaceBlock(std::string_view key);  // first-block number or -1
  int LoadUmaRaceIndex(std::string_view key, std::vector<std::string>& runnerIds);
  bool RewriteUmaRaceIndex(std::string_view key, int block, std::vector<std::string>& runnerIds);
  bool CreateUmaRaceIndex(std::string_view key, std::string_view runnerId);
  // The runner ids joined: all newest first; before the date newest first;
  // on and after the date oldest first. Dates are "yymmdd".
  void GetUmaRaceKeys(std::string_view key, std::string& ids);
  void GetUmaRaceKeysBefore(std::string_view date6, std::string_view key, std::string& ids);
  void GetUmaRaceKeysAfter(std::string_view date6, std::string_view key, std::string& ids);
  // The horse store's index files, held in memory across calls.
  UmaFileCache& UmaFiles();

  // Jockey and trainer masters (store/kc_master.h describes the files). The
  // tables hold the index entries in file order, then records added later;
  // references from FindKisi stay valid until the table is loaded again.
  using KCTable = std::deque<KCRecord>;
  KCTable KisiTable, ChokTable;
  // Set by EntJvKS / EntJvCH whenever a record was stored; the registration
  // run reloads the table at its end when set, and clears it.
  bool KisiStored = false, ChokStored = false;
  // At the end of a run: reloads the tables and short-name tables whose
  // records were stored, clears the flags and says which were reloaded.
  struct KCReloads {
    bool kisi = false, chok = false;
  };
  KCReloads ReloadStoredKCTables();
  void LoadKisiTable();
  void LoadChokTable();
  void FreeKisiTable() { KisiTable.clear(); }
  void FreeChokTable() { ChokTable.clear(); }
  // A record from an index entry (or a record with its index fields in place).
  KCRecord MakeKisiRecord(std::string_view entry) const;
  KCRecord MakeChokRecord(std::string_view entry) const;
  // Both ranks of every record: equal placings share a rank, the next skips.
  static void RankKCTable(KCTable& table);
  // Fills the short-name table "KISI.DAT" or "CHOK.DAT" from an index file.
  bool BuildShortNameTable(std::string_view tableName, std::string_view indexPath);
  // Lookups never fail: an unknown code gives a blank record named from the
  // short-name table.
  KCRecord GetKisi(int code);
  KCRecord GetChok(int code);
  KCRecord GetKisiByCodeStr(std::string_view text);
  KCRecord GetChokByCodeStr(std::string_view text);
  // The table's record; one made for an unknown code is added to the table.
  KCRecord& FindKisi(int code);
  KCRecord& FindChok(int code);
  KCRecord& FindKisiByCodeStr(std::string_view text);
  KCRecord& FindChokByCodeStr(std::string_view text);
  // The first record of exactly that short name, else code -1 and the name.
  KCRecord GetKisiByName(std::string_view name);
  KCRecord GetChokByName(std::string_view name);
  // Jockeys by name in races of `year` (0: two years before today); mode 3
  // lets a three-character katakana name match longer names.
  KCRecord MatchKisiByName(std::string_view name, int year, int mode, std::string* codes);
  KCRecord FindKisiByName(std::string_view name, int year, int mode);
  std::string ListKisiCodesByName(std::string_view name, int year, int mode);
  // The master record of KCRecNo into `buffer`; true when its code matches.
  bool ReadKisiMaster(const KCRecord& record, std::string& buffer);
  bool ReadChokMaster(const KCRecord& record, std::string& buffer);
  std::string GetChokMasterText(int code);
  int GetKisiCheckFlag(int code);
  int GetChokCheckFlag(int code);
  void SetKisiCheckFlag(int code, int mark);
  void SetChokCheckFlag(int code, int mark);
  // Creates each missing check-mark file as 10000 zero bytes.
  bool CreateCheckFlagFiles();
  // The KS / CH writers: true when stored or when the stored one is newer.
  bool EntJvKS(std::string_view record);
  bool EntJvCH(std::string_view record);
  bool UpdateKisiIndex(int n, std::string_view record);
  bool UpdateChokIndex(int n, std::string_view record);

  // Owners, breeders and breeding horses (store/person_master.h and
  // store/hanshoku_master.h describe the files). Codes are 6-digit texts,
  // breeding numbers 8-digit texts; kind 1 stallion, 2 mare. Lookups give
  // -1 (not found), -2 (bad code) or an empty text and never write.
  bool EntJvBN(std::string_view record);
  bool EntJvBR(std::string_view record);
  int FindOwnerIndex(std::string_view code);
  int FindBreederIndex(std::string_view code);
  bool ReadOwnerRecord(std::string_view code, int n, std::string& buffer);
  bool ReadBreederRecord(std::string_view code, int n, std::string& buffer);
  std::string GetOwnerRecord(int code);
  std::string GetBreederRecord(int code);
  std::string GetOwnerName(int code);
  std::string GetBreederName(int code);
  bool EntJvHN(std::string_view record);
  int FindHanshokuIndex(std::string_view number, int kind);
  bool ReadHanshokuRecord(std::string_view number, int kind, std::string& buffer, int n);
  std::string GetHanshokuRecord(int number, int kind);
  std::string FindHanshokuByName(std::string_view name, int kind, int birthYear);
  std::string GetHanshokuName(int number, int kind);
  std::string GetSireNameOfHanshokuKind(int number, int kind);
  std::string GetSireNameOfHanshoku(int number);
  std::string GetDamSireNameOfHanshoku(int number);
  std::string FindSireLineEntry(int number);
  // The young-sire list: "%4.4d,%3.3d,%3.3d,%8.8d," of the sire's horses aged
  // 2 to 6, aged 2, aged 3 and its number, then its name once stored.
  std::vector<std::string> YoungSireList;
  void LoadYoungSireList();
  void BuildYoungSireList();
  bool SaveYoungSireList();
  void SetYoungSireName(int number, std::string_view name);
  // The stored name, trimmed; *noName tells a line without a name.
  std::string GetYoungSireName(int number, bool* noName);
  bool HasYoungSireEntry(int number);

  // Offspring records and special registrations (store/sanku_files.h). A
  // key is an 8-digit horse key, a sex 1 or 2 (any other code files with 1).
  bool EntJvSK(std::string_view record);
  bool ReadSankuRecord(std::string_view key, int sex, std::string& buffer, int n);
  std::string GetSankuRecordAt(std::string_view key, int sex, int n);
  int FindSankuIndexByKey(std::string_view key, int sex);
  int FindSankuByParents(std::string_view key, std::string_view parents, int sex);
  // `which` above 1 compares the dam; a 16-character text both parents.
  std::string FindSankuByParent(std::string_view key, std::string_view parent, int which, int sex);
  std::string ListSankuBySire(std::string_view key, std::string_view sire, int sex);
  std::string FindSankuRecord(std::string_view key);
  std::string FillSankuRow(SankuRow& row);
  void DeleteSankuRecord(std::string_view key, int sex, int n);
  static bool CheckSankuIndex(std::string_view index);
  bool RebuildSankuIndex(int firstYear, int lastYear);
  bool EntJvTK(std::string_view record);

  // ---- intake ----

  // The JV-Link that registrations and real-time fetches use
  // (intake/jv_link.h): the one set by SetJvLink (tools, tests), else a
  // LocalJvLink over JvDataDir made on first use.
  // (The member JvLink holds the [JV_LINK] settings, hence zelq::JvLink.)
  zelq::JvLink& jvLink();
  void SetJvLink(std::shared_ptr<zelq::JvLink> link) { jvLink_ = std::move(link); }
  // The start-up check: sets and returns JvLinkRecognised (a local JV-Link
  // counts when its folder holds stored or real-time data).
  bool CheckJvLink();
  // The software identification string handed to JV-Link's Init.
  std::string JvLinkSid = "ZELQ";
  // Real-time data of a kind and key through the fetch of
  // intake/realtime_fetch.h; -3 after the JV-Link-missing message when
  // JV-Link was not recognised.
  int DownloadRealtimeData(int kind, std::string_view key);

 private:
  // Slot 0-3 of a year's calendar block, loading an older year into the
  // movable slot; -1 when the year is not held.
  int CalendarSlotOf(int year);
  // The jockey and trainer routines, shared by both kinds.
  KCTable& TableOf(const KCMasterLayout& l);
  void LoadKCTable(const KCMasterLayout& l);
  KCRecord MakeKCRecord(const KCMasterLayout& l, std::string_view entry) const;
  KCRecord NamedBlankKC(const KCMasterLayout& l, int code);
  KCRecord GetKC(const KCMasterLayout& l, int code);
  KCRecord& FindKC(const KCMasterLayout& l, int code);
  KCRecord GetKCByName(const KCMasterLayout& l, std::string_view name);
  bool ReadKCMaster(const KCMasterLayout& l, const KCRecord& record, std::string& buffer);
  int GetKCCheckFlag(const KCMasterLayout& l, int code);
  void SetKCCheckFlag(const KCMasterLayout& l, int code, int mark);
  bool EntJvKC(const KCMasterLayout& l, std::string_view record);
  bool UpdateKCIndex(const KCMasterLayout& l, int n, std::string_view record);
  std::string SearchSankuIndex(std::string_view key, std::string_view parent, int which, int sex,
                               bool list);

  std::shared_ptr<UmaFileCache> umaFiles_;
  std::unique_ptr<RaceFileCache> raceFiles_;
  // Its end writes through the shared state's files and messenger.
  std::unique_ptr<CalendarChanges> calendarChanges_;
  std::unique_ptr<ScreenRegistry> screens_;
  std::shared_ptr<zelq::JvLink> jvLink_;
  StartupLog startupLog_;
};

// The running program's application state. REQUIRES: set by SetVlm before use.
TVLM& Vlm();
// Makes `vlm` the running application state (nullptr clears it); tests set
// their own instance for each case.
void SetVlm(TVLM* vlm);

}  // namespace zelq
