/*
 * Moves each list between memory and its own file. Load fills the items and notes in hadEntries_
 * whether there were any; Save trims, writes and renews that note. Load has to run first, or Save
 * takes an emptied list for one that never had entries and leaves the old file as it is.
 */
#include "foundation/side_lists.h"

#include "foundation/text_files.h"

namespace zelq {

void SideList::Trim() {
  if (limit_ == 0 || items.size() <= limit_) return;
  if (keep_ == Keep::kFirst) {
    items.resize(limit_);
  } else {
    // With limit 31 and 33 items, the first two go.
    items.erase(items.begin(), items.end() - static_cast<std::ptrdiff_t>(limit_));
  }
}

bool SideList::Load(const std::string& folder) {
  const bool read = AppendFileToStrings(&items, folder + fileName_, false);
  if (!read) items.clear();
  hadEntries_ = !items.empty();
  return read;
}

bool SideList::Save(const std::string& folder) {
  Trim();
  if (items.empty() && !hadEntries_) return true;
  // A failed write leaves hadEntries_ alone, so a later Save of an emptied list still tries to
  // write.
  if (!SaveStringsToFile(items, folder + fileName_)) return false;
  hadEntries_ = !items.empty();
  return true;
}

std::vector<SideList*> ShellLists::Files() {
  return {&DirHistory,         &InputFileHistory,  &OutputFileNameHistory, &BameiHistory,
          &KettoFHistory,      &KettoMHistory,     &ChokNameHistory,       &KisiNameHistory,
          &UmanusHistory,      &SeisanHistory,     &RaceNameHistory,       &CuFileHistory,
          &CkFileHistory,      &CoFileHistory,     &CbFileHistory,         &FindTextHistory,
          &ReplaceTextHistory, &HelpWordHistory,   &HelpSentenceHistory,   &OutputFileHistory,
          &ColWidthList,       &UmaLinkList,       &UmaVarLinkList,        &RaceLinkList};
}

}  // namespace zelq
