#pragma once
// The rotation tabs' options (plRotaMode): what the week columns show
// ("表示内容"), their width ("項目表示桁数"), "空欄を詰める" and "着順を常に表示".
// They live in [DENMA_MAIN] WindowFlag 52-57 (card_cell_style.h reads them).

#include <string>
#include <vector>

namespace zelq {

struct RotaOptions {
  bool pressRota = false;  // "空欄を詰める"
  bool rotaChaku = false;  // "着順を常に表示"
  int choice = 0;          // 0 着順 ... 29 着差 (item code 200 + choice)
  int width = 0;           // 0 自動, else 2 x width characters
};

// The choices of "表示内容" in item-code order (code page 932).
const std::vector<std::string>& RotaChoiceCaptions();
// The choices of "項目表示桁数": "自動", then 2, 4, ... characters.
const std::vector<std::string>& RotaWidthCaptions();

RotaOptions StoredRotaOptions();
// Writes the options back; a choice out of its list is kept at 0.
void StoreRotaOptions(const RotaOptions& options);

}  // namespace zelq
