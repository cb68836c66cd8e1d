#pragma once
// Vote counts and course records as the store keeps them. Offsets are 0-based
// byte offsets (the data service's 1-based positions minus one).
//
// Vote-count files (HyosuFilePath, one per meeting and group). The large H1
// and H6 records are not kept as they come: each is cut into fixed-size
// binary records, one per bet-type group, so that the votes of one race and
// group are read with one seek and one read.
//
//   group  bet types                       bytes  head  totals           entries
//   1      win, place, bracket quinella      517    83  83 (3), 116 (3)  149: 28 win, 28 place, 36 bracket
//   2      quinella                          717    83  83, 94           105: 153
//   3      quinella place (wide)             717    83  83, 94           105: 153
//   4      exacta                           1329    83  83, 94           105: 306
//   5      trio                             3369    83  83, 94           105: 816
//   6      trifecta                        19656    50  50, 61           72: 4896
//
// - Head: the first 83 bytes of the H1 record (groups 1-5) or the first 50 of
//   the H6 record (group 6) as received: kind, data kind at 2, make date at
//   3-10, race id at 11-26 and the sale flags.
// - Totals: 11-digit texts, the vote total of each bet type followed by its
//   refund total (group 1: three totals, then three refund totals).
// - Entries: 32-bit signed little-endian integers, the vote count of a
//   combination or -1 when it has none (its popularity is blank or "-").
//   They follow the record's order, except exacta entries, which are placed
//   by their combination: first horse f and second s at
//   (f - 1) x 17 + (s - 1), less 1 when s > f.
// - Bytes that no field fills are zero.
// A meeting file holds 12 race slots per day of the meeting: day d, race r at
// ((d - 1) x 12 + (r - 1)) x the group's record length. Slots not yet written
// are zero-filled records; there are no line ends.
//
// Course-record files (CourseRecordPath, one per racecourse 01-10): one text
// line per RC record, its first 499 bytes, identified by offsets 93-100 (race
// type, distance and track code) followed by offsets 11-31 (record identity,
// race id and special race number).

#include <cstddef>

namespace zelq {

inline constexpr int kVoteGroups = 6;
inline constexpr size_t kVoteGroupBytes[kVoteGroups + 1] = {0, 517, 717, 717, 1329, 3369, 19656};
inline constexpr size_t kVoteRacesPerDay = 12;
inline constexpr size_t kVoteHeadRaceId = 11;  // 16 characters
inline constexpr size_t kVoteEntryBytes = 4;
inline constexpr size_t kVoteTotalDigits = 11;

// Offsets in a group's record (the table above).
inline constexpr size_t kGroup1HeadBytes = 83;  // groups 1-5
inline constexpr size_t kGroup1Totals = kGroup1HeadBytes;  // win, place, bracket
inline constexpr size_t kGroup1Refunds = 116;
inline constexpr size_t kTanVotes = 149, kFukuVotes = 261, kWakuVotes = 373;
inline constexpr size_t kComboTotal = kGroup1HeadBytes, kComboRefund = 94, kComboVotes = 105;
inline constexpr size_t kGroup6HeadBytes = 50;
inline constexpr size_t kTrifectaTotal = 50, kTrifectaRefund = 61, kTrifectaVotes = 72;

// Bytes of a group's record; 0 for a group outside 1-6.
inline constexpr size_t VoteGroupBytes(int group) {
  return group >= 1 && group <= kVoteGroups ? kVoteGroupBytes[group] : 0;
}

inline constexpr size_t kRcLineBytes = 499;
inline constexpr size_t kRcPlace = 20;       // racecourse code, 2 characters
inline constexpr size_t kRcCourse = 93;      // race type, distance, track code: 8
inline constexpr size_t kRcRecordKey = 11;   // identity, race id, special number: 21

}  // namespace zelq
