#pragma once
// The side lists of the main form: input histories of the dialogs' combo
// boxes and the program's small list files, each kept in one file of the
// program folder, one entry per line (code page 932, CR LF).
//
// A history holds its newest entry first and is saved with at most 50
// entries (the first ones); the output-file history "VlOutFile.Lst" holds
// its newest name last and keeps the last 31. A list that was empty when it
// was loaded and is still empty is not written, so no empty files appear; a
// list that had entries and was emptied is written empty.

#include <cstddef>
#include <string>
#include <vector>

namespace zelq {

class SideList {
 public:
  enum class Keep { kFirst, kLast };
  SideList(const char* fileName, size_t limit, Keep keep = Keep::kFirst)
      : fileName_(fileName), limit_(limit), keep_(keep) {}

  std::vector<std::string> items;

  const char* fileName() const { return fileName_; }
  size_t limit() const { return limit_; }  // 0: no limit
  // Drops the entries beyond the limit from the end that is not kept.
  void Trim();
  // Loads the file of the folder (missing: empty). Returns whether it was read.
  bool Load(const std::string& folder);
  // Trims and writes the list unless it was and is empty. False when the
  // write failed (shown to the user).
  bool Save(const std::string& folder);

 private:
  const char* fileName_;
  size_t limit_;
  Keep keep_;
  bool hadEntries_ = false;
};

// The lists that the main form loads at start-up and saves at exit.
struct ShellLists {
  static constexpr size_t kHistoryLimit = 50;
  static constexpr size_t kOutputFileLimit = 31;

  SideList DirHistory{"VLDIR.LST", kHistoryLimit};
  SideList InputFileHistory{"VLIFILE.LST", kHistoryLimit};
  SideList OutputFileNameHistory{"VLOFILE.LST", kHistoryLimit};
  SideList BameiHistory{"VLBAMEI.LST", kHistoryLimit};     // horse names
  SideList KettoFHistory{"VLKETTOF.LST", kHistoryLimit};   // sire names
  SideList KettoMHistory{"VLKETTOM.LST", kHistoryLimit};   // dam names
  SideList ChokNameHistory{"VLCHOK.LST", kHistoryLimit};   // trainer names
  SideList KisiNameHistory{"VLKISI.LST", kHistoryLimit};   // jockey names
  SideList UmanusHistory{"VLUMANUS.LST", kHistoryLimit};   // owners
  SideList SeisanHistory{"VLSEISAN.LST", kHistoryLimit};   // breeders
  SideList RaceNameHistory{"VLRACE.LST", kHistoryLimit};
  SideList CuFileHistory{"VLCUFILE.LST", kHistoryLimit};   // check-list files
  SideList CkFileHistory{"VLCKFILE.LST", kHistoryLimit};
  SideList CoFileHistory{"VLCOFILE.LST", kHistoryLimit};
  SideList CbFileHistory{"VLCBFILE.LST", kHistoryLimit};
  SideList FindTextHistory{"VLFINDTT.LST", kHistoryLimit};     // search texts
  SideList ReplaceTextHistory{"VLFINDRT.LST", kHistoryLimit};  // replacement texts
  SideList HelpWordHistory{"VLHELPWD.LST", kHistoryLimit};
  SideList HelpSentenceHistory{"VLHELPSS.LST", kHistoryLimit};

  // Output files, newest last (AddOutputFileHistory keeps it).
  SideList OutputFileHistory{"VlOutFile.Lst", kOutputFileLimit, SideList::Keep::kLast};
  // Column widths: 12-character key and "%6.6d" width per line.
  SideList ColWidthList{"ItemSize.LST", 0};
  // Web links: caption and link template per line.
  SideList UmaLinkList{"ILnkUma.LST", 0};
  SideList UmaVarLinkList{"ILnkUmaV.LST", 0};
  SideList RaceLinkList{"ILnkRace.LST", 0};

  // Every list above that has a file, in the order they are loaded and saved.
  std::vector<SideList*> Files();
};

}  // namespace zelq
