#pragma once
// The jockey and trainer masters: the store state's part (store_state.h)
// that holds their tables and writes and reads their files.

#include <deque>
#include <string>
#include <string_view>

#include "foundation/shared_state.h"
#include "store/kc_record.h"

namespace zelq {

class StoreState;
struct KCMasterLayout;

class KCMasterPart : public virtual SharedState {
 public:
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

 protected:
  // The whole store state, for the routines of the other families.
  virtual StoreState& store() = 0;

 private:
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
};

}  // namespace zelq
