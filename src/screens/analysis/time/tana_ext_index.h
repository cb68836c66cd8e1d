#pragma once
// External indexes and data-mining values loaded into the time analysis's
// rows: each row takes the value, rank and comparison value of its winner
// (the horse number of arrival slot 1). The state of what is loaded is the
// list's TanaExtState.

#include <functional>

#include "screens/analysis/time/tana_list.h"
#include "screens/analysis/time/tana_rows.h"

namespace zelq {

inline constexpr int kTanaExtFile = 1;
inline constexpr int kTanaExtMining = 9999;
inline constexpr int kTanaExtMatchMining = 9996;

enum class TanaExtLoad {
  kLoaded,
  kNotSelectable,  // "外部指数ファイルを読み込めません"
  kMissing,        // a row's winner has no value (the reader warned); cleared again
};

// Progress over AllRows: (rows done, all rows).
using TanaExtProgress = std::function<void(int, int)>;

// "読み込んだ外部指数をクリアする(&C)": every row without a value, nothing loaded.
void ClearTanaExtIndex(TanaRows& rows, TanaExtState& ext);
// Definition n (from 0) of the external-index list into every row.
TanaExtLoad LoadTanaExtIndex(TanaRows& rows, TanaExtState& ext, int n,
                             const TanaExtProgress& progress = {});
// Data mining (kTanaExtMining) or match-type mining (kTanaExtMatchMining);
// false for any other tag.
bool LoadTanaMining(TanaRows& rows, TanaExtState& ext, int tag,
                    const TanaExtProgress& progress = {});
// Rows from `first` on (added after an index was loaded) hold 0 and rank 0
// until an index is loaded again; nothing when none is loaded.
void ZeroAddedExtValues(TanaRows& rows, const TanaExtState& ext, size_t first);

}  // namespace zelq
