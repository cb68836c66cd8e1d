#pragma once
// Jockey and trainer masters. Both kinds share one set of routines; only the
// record sizes and field offsets differ, so each kind is a KCMasterLayout.
//
// Files of the data folder (jockey / trainer):
//   "ZEL_KISI.DAT" / "ZEL_CHOK.DAT"  KS / CH records as delivered, 4173 / 3862
//       bytes with CR LF; record n at n * size.
//   "ZEL_KISI.IDX" / "ZEL_CHOK.IDX"  entry n (378 / 329 bytes) of master record
//       n: the record's first 264 / 215 bytes, the year of its this-year block,
//       then this year's, last year's and career counts (six "%6.6d" each:
//       1st, 2nd, 3rd, 4th, 5th, out of the first five), CR LF.
//   "KISI.DAT" / "CHOK.DAT"  short names: 10000 slots of 9 bytes, slot of code
//       c (1..10000) at (c - 1) * 9: 8 bytes of short name and the east/west
//       code character; a first byte 0 marks an empty slot.
// Check-mark files of the program (configuration) folder, "CHECK_KI.LST" /
// "CHECK_CH.LST": 10000 bytes, the byte at offset c the mark of code c.
//
// A placings block of a record (1052 bytes) holds its year at 0, the flat
// counts at 44 and the jump counts at 80, six 6-digit counts each.

#include <string>
#include <string_view>

#include "foundation/jv_layouts_master.h"

namespace zelq {

struct KCMasterLayout {
  int kindNo;                 // 0 jockey, 1 trainer (the refresh parameter)
  std::string_view kind;      // record kind, "KS" / "CH"
  int recordSize;
  int entrySize;
  int headSize;               // bytes of the record copied into the entry
  int fullNameAt;             // -1 for trainers (no initial-and-point names)
  int kanaAt;
  int nameAt;                 // short name
  int sexAt;
  int areaAt;
  int thisYearBlock;          // last year's and career blocks follow it
  std::string_view masterFile;
  std::string_view indexFile;
  std::string_view shortNameFile;
  std::string storeTag;     // prefix of the writer's messages
  std::string indexTag;     // prefix of the index update's messages
};

// Places shared by the jockey (KS) and trainer (CH) records, from their
// layouts; the yearly blocks of both are alike, counted from the block start.
inline constexpr int kKCCodeAt = jv::Ks::KisyuCode.Offset();
inline constexpr int kKCCodeSize = jv::Ks::KisyuCode.len;
inline constexpr int kKCMakeDateAt = jv::Ks::MakeDate.Offset();
inline constexpr int kKCDeregisteredAt = jv::Ks::DelKubun.Offset();
inline constexpr int kKCLicenseAt = jv::Ks::IssueDate.Offset();
inline constexpr int kKCBirthDateAt = jv::Ks::BirthDate.Offset();
inline constexpr int kKCBlockSize = jv::Ks::SetYear.step;
inline constexpr int kKCBlockYearSize = jv::Ks::SetYear.len;  // the block's year, at its start
inline constexpr int kKCFlatCountsAt = jv::Ks::ChakuHeichi.pos - jv::Ks::SetYear.pos;
inline constexpr int kKCJumpCountsAt = jv::Ks::ChakuSyogai.pos - jv::Ks::SetYear.pos;
static_assert(jv::Ch::ChokyosiCode.pos == jv::Ks::KisyuCode.pos &&
              jv::Ch::BirthDate.pos == jv::Ks::BirthDate.pos &&
              jv::Ch::SetYear.step == kKCBlockSize &&
              jv::Ch::ChakuHeichi.pos - jv::Ch::SetYear.pos == kKCFlatCountsAt &&
              jv::Ch::ChakuSyogai.pos - jv::Ch::SetYear.pos == kKCJumpCountsAt);
inline constexpr int kKCCountSize = 6;
inline constexpr int kKCCounts = 6;
inline constexpr int kKCShortNameSlot = 9;
inline constexpr int kKCShortNameSlots = 10000;
inline constexpr int kKCCheckFileSize = 10000;

const KCMasterLayout& KisiLayout();
const KCMasterLayout& ChokLayout();

}  // namespace zelq
