#pragma once
// How the horse-name search starts (TDuma.StartSearch): the start kinds an
// opener sets with its argument, and the relation windows' titles, codes and
// the breeding-code lookup of a group opened without a code.

#include <string>
#include <string_view>

#include "screens/horse/namesearch/duma_search.h"

namespace zelq {

enum DumaStartKind {
  kDumaStartEmpty = 0,     // the name tab, an empty name box
  kDumaStartName = 1,      // a horse name, searched
  kDumaStartTrainer = 2,   // a trainer name, searched
  kDumaStartListFile = 3,  // a list-file name, read
  kDumaStartGroup = 4,     // "%1d%8.8d" group kind and code, then the name
  kDumaStartGroups = 5,    // the group digit, then a run of 8-digit codes
  kDumaStartTrainerCode = 6,
};

// "種牡馬 産駒検索" ... "兄弟馬検索" of a group kind; empty outside 0-5.
std::string DumaGroupTitle(int kind);
// The group title + "【" + the name (full-width blanks widened, trimmed) + "】".
std::string DumaGroupCaption(int kind, std::string_view name);
// The argument of start kind 4 for a relation: "%1d%8.8d" + name.
std::string DumaRelationArgument(int kind, int code, std::string_view name);

// Takes group kind, code and name from the argument of start kind 4 (or
// kind, "(複数一括)" and the code run of start kind 5) into the search, and
// makes it a group search.
void SetDumaGroupStart(DumaSearch& search, std::string_view argument, bool several);

// Kinds 0, 1, 2, 5 compare breeding codes, which a relation may lack.
bool DumaGroupNeedsBreedingCode(int kind);
// The breeding code of the group's name (a stallion for kind 0, else a
// mare); 0 when none is stored.
int FindDumaBreedingCode(int kind, std::string_view name);

}  // namespace zelq
