#pragma once
// Breeding-horse (HN) master, its mare-name index and the young-sire list.
//
// Files of the pedigree folder (HansyokuFilePath, HansyokuNameIndexPath):
//   "KTkd.DAT"  HN records as delivered, 245 bytes with CR LF, record i at
//               i * 245; k the record's sex code (1 stallion, 2 mare), d the
//               last digit of the 8-digit breeding number.
//   "KTkd.IDX"  8 bytes per record, the breeding number; entry i belongs to
//               record i.
//   "INDEX/KTX2gg.IDX"  mare names, gg the group of the name's first kana:
//               52-byte entries appended when a mare is first registered:
//               breeding number (8), the record's 36 name bytes, her record
//               number in her data file counting from 1 ("%6.6d"), CR LF.
//   "KTListyyyy.IDX"  the young-sire list of the year, one text line per
//               sire: "%4.4d,%3.3d,%3.3d,%8.8d," of its horses aged 2 to 6,
//               aged 2, aged 3 and its breeding number, then its name once
//               it was stored; nothing before.
// HN fields used (offsets from 0): kind at 0, make date at 3 (8), breeding
// number at 11 (8), name at 38 (36), birth year at 194 (4), sex code at 198,
// sire's number at 227 (8), dam's number at 235 (8).

#include "foundation/jv_layouts_master.h"

namespace zelq {

// From the HN layout (foundation/jv_layouts_master.h).
inline constexpr int kHnRecordSize = jv::HnKind::kLength;
inline constexpr int kHnTextSize = kHnRecordSize - 2;  // without CR LF
inline constexpr int kHnNumberAt = jv::Hn::HansyokuNum.Offset();
inline constexpr int kHnNumberSize = jv::Hn::HansyokuNum.len;
inline constexpr int kHnNameAt = jv::Hn::Bamei.Offset();
inline constexpr int kHnNameSize = jv::Hn::Bamei.len;
inline constexpr int kHnBirthYearAt = jv::Hn::BirthYear.Offset();
inline constexpr int kHnSexAt = jv::Hn::SexCD.Offset();
inline constexpr int kHnSireAt = jv::Hn::HansyokuFNum.Offset();
inline constexpr int kHnDamAt = jv::Hn::HansyokuMNum.Offset();

inline constexpr int kMareEntrySize = 52;
inline constexpr int kMareNameAt = 8;
inline constexpr int kMareRecordNoAt = 44;
inline constexpr int kMareRecordNoSize = 6;

// Characters of a young-sire line before its name ("%4.4d,%3.3d,%3.3d,%8.8d,").
inline constexpr int kYoungSireHead = 22;
inline constexpr int kYoungSireNumberAt = 13;
// Its counts: horses aged 2 to 6 (4 digits), aged 2 and aged 3 (3 digits each).
inline constexpr int kYoungSireTotalAt = 0;
inline constexpr int kYoungSireTotalSize = 4;
inline constexpr int kYoungSireAge2At = 5;
inline constexpr int kYoungSireAge3At = 9;
inline constexpr int kYoungSireAgeSize = 3;

}  // namespace zelq
