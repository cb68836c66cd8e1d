#pragma once
// The pop-up menu of the pedigree search's grid for one row: its items in
// order, each with its caption and what it opens. An item without a
// request is a command of this screen itself, known by its item name.

#include <optional>
#include <string>
#include <vector>

#include "app/open_requests.h"
#include "screens/pedigree/search/hin_search.h"

namespace zelq {

struct HinPopupItem {
  std::string name;  // the form's item name ("pmKettoHyo")
  std::string caption;
  std::optional<OpenRequest> request;
  bool separatorBefore = false;
};

// The row's name with full-width blanks made two half-width ones, trimmed.
std::string HinPopupName(const THinData& row);

// `checkMares`: "チェック種牡馬の色分けを繁殖牝馬にも反映させる" is on.
std::vector<HinPopupItem> HinPopupItems(const THinData& row, bool checkMares);

// The offspring lists of all rows of the 検索 menu: `mares` for the
// broodmares' item, `registeredOnly` for "登録馬のみ" (the horse-name search;
// ages from 2), else the horse-data search with the unregistered offspring
// (ages from 0). The age range is asked first; nothing on an empty list or
// a cancel.
std::optional<OpenRequest> HinOffspringListRequest(const HinSearch& search, bool mares,
                                                   bool registeredOnly);

}  // namespace zelq
