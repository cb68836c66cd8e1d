#pragma once
// The day summary written as CSV: the day CSV of 174 columns (kind 50), the
// race comment export (60), the race mark exports (61-63), the race-id lists
// (68, 69) and the screen-image lists (70-89). Each writer appends code page
// 932 lines ending in CR LF to `out`, over the displayed races in screen
// order; with `tab` (the clipboard forms) fields are separated by tabs.

#include <string>

namespace zelq {

class DaySummary;

namespace dsum_csv {
// Kind 50, 60-63, 68 or 69 (WriteTextOutput hands them on); false (nothing
// written) for any other kind. The day CSV writes its title line when the
// CSV title switch is on and looks up and keeps the first three's sire
// names still unknown.
bool WriteCsvKind(DaySummary& d, std::string& out, int kind, bool tab);
}  // namespace dsum_csv

// The screen-image list kinds of the output menu.
namespace dsum_image_kind {
inline constexpr int kByPopularity = 77;  // "単勝人気順"
inline constexpr int kByFinish = 78;      // "着順"
inline constexpr int kByNumber = 79;      // "馬番順"
inline constexpr int kSales = 80;         // "単複売上比"
}  // namespace dsum_image_kind

// The screen-image lists, kinds 77-80: the race columns and the runners in
// popularity (77), finishing (78) or number order (79), or the sales (80).
// The title line is written for the clipboard (`tab`) or when the CSV title
// switch is on. False for a kind without a column list.
bool WriteCsvImageOutput(DaySummary& d, std::string& out, int kind, bool tab);

}  // namespace zelq
