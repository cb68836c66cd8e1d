#pragma once
// Owner (BN) and breeder (BR) masters. Owners and breeders are twins: one
// set of routines serves both through a PersonMasterLayout.
//
// Files, one pair per first digit d of the 6-digit code: "ZEL_OWd.DAT" and
// "ZEL_OWd.IDX" in the owner folder, "ZEL_BRd.DAT" and "ZEL_BRd.IDX" in the
// breeder folder (OwnerFilePath, BreederFilePath).
//   data file   the records as delivered, BN 477 / BR 537 bytes with CR LF;
//               record i at i * size, in the order of first registration.
//   code index  6 bytes per record, the record's code; entry i belongs to
//               record i; no separator.
// Record fields used (offsets from 0): kind at 0, make date at 3 (8), code at
// 11 (6), name without the company-form word at 81 (64) / 87 (70); owners
// only: the racing-silks description at 295 (60).

#include <string>
#include <string_view>

namespace zelq {

struct PersonMasterLayout {
  std::string_view kind;   // "BN" / "BR"
  int recordSize;
  int nameAt;
  int nameSize;
  std::string (*path)(std::string_view code, char kind);
  std::string tag;         // message head of the writer
};

inline constexpr int kPersonCodeAt = 11;
inline constexpr int kPersonCodeSize = 6;
inline constexpr int kPersonShownSize = 50;  // record bytes a message shows
inline constexpr int kOwnerSilksAt = 295;
inline constexpr int kOwnerSilksSize = 60;

const PersonMasterLayout& OwnerLayout();
const PersonMasterLayout& BreederLayout();

}  // namespace zelq
