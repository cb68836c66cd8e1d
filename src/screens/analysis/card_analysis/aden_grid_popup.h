#pragma once
// The card analysis grids' pop-up prepared for the cell under the cursor
// (pmAdenPopup): which entries show and what they read. A selection of
// several cells shows only the "選択行…" entries; a data row of the list
// view shows the row's horse, jockey, trainer, owner and breeder entries,
// the check list of the column's name and the same-item extraction.

#include <string>

#include "screens/analysis/card_analysis/aden_analysis.h"

namespace zelq {

struct AdenPopupInput {
  bool multiCell = false;
  bool listView = true;
  int row = 0;           // the grid's cursor row (1-based; 0 the title row)
  int item = -1;         // the item of the cursor column
  int tab = 0;           // the list tab on show
  std::string cellText;  // the cursor cell's text, trimmed
};

// The check list a column names: none, a sire (its tag 0-3 picks Father,
// MotherFather, FatherMotherFather, MotherMotherFather), the owner or the
// breeder.
enum class AdenPopupCheck { kNone, kSire, kOwner, kBreeder };

struct AdenPopup {
  bool rangeOnly = false;   // several cells selected
  bool rowEntries = false;  // a data row of the list view
  bool selIt = false;
  std::string selItCaption;
  // The check horse: listed or not, and the captions of both entries.
  bool checkHorseListed = false;
  std::string entryCheckUma, delCheckUma;
  std::string kettoHyo, brother, umaData;
  bool kisi = false, chok = false, owner = false, breeder = false;
  std::string kisiData, kisiDlog, chokData, chokDlog, ownerData, breederData;
  AdenPopupCheck check = AdenPopupCheck::kNone;
  int checkTag = 0;
  std::string checkName;  // the name the entries act on
  bool checkListed = false;
  std::string entryCheck, deleteCheck, changeCheck;
  bool clip = false;
  std::string clipCaption;
  bool userTab = false;   // the ★ tabs' layout entries
  bool fixedCol = false;  // "左端固定項目数を一時的に変更する"
};

// Whether the item has a same-item extraction ("同一項目馬の抽出").
bool AdenHasSameItem(int item);
// The name of check-list tag `tag` (0-3) of the sire entries.
enum AdenCheckSireTag : int {
  kCheckSire = 0,
  kCheckDamSire = 1,
  kCheckSireDamSire = 2,
  kCheckDamDamSire = 3
};
const std::string& AdenCheckSireName(const TADen& d, int tag);

AdenPopup PrepareAdenPopup(const CardAnalysis& a, const AdenPopupInput& in);

}  // namespace zelq
