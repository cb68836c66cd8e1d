#pragma once
// WIN5, mining-forecast, exclusion and hill-training files. Offsets are
// 0-based byte offsets into the data service's records (the published
// 1-based positions minus one); every record has its data kind at offset 2
// and its make date "yyyymmdd" at 3-10.
//
// WIN5 file (Win5FilePath of the day at offsets 11-18, days from 2011-04-24
// on): the WF record of the day as one line (7213 bytes and CR LF). A record
// replaces it only with a greater make date.
//
// Mining file (TmFilePath, one per year, racecourse and meeting number of the
// race id at offsets 11-26): binary slots of 141 bytes, the TM record with
// its CR LF. Day of the meeting d (1-16) and race r (1-12) at
// ((d - 1) x 12 + (r - 1)) x 141. A slot not yet written holds a blank
// record: 139 blanks and CR LF. A stored record belongs to the race when its
// offsets 11-26 equal the race id.
//
// Exclusion file (JogaiFilePath of the day at offsets 11-18): text lines, the
// JG record's first 78 bytes, identified by offsets 11-36 (race id and
// pedigree number) followed by offsets 73-75 (the entry's order number).
//
// Hill-training file (HanroFilePath, one per training centre and day): text
// lines of 47 characters, offsets 11-57 of the HC record: training centre
// "0" or "1", date "yyyymmdd", time of day "hhmm", pedigree number, then the
// furlong times; sorted by text. A line is identified by its first 23
// characters (centre, date, time and pedigree number). An HC record of data
// kind "0" removes the line of its identity.

#include <cstddef>

namespace zelq {

inline constexpr size_t kWfBodyBytes = 7213;  // without CR LF
inline constexpr size_t kWfDay = 11;           // "yyyymmdd"

inline constexpr size_t kTmSlotBytes = 141;    // with CR LF
inline constexpr size_t kTmRaceId = 11;        // 16 characters
inline constexpr int kTmRacesPerDay = 12;
inline constexpr int kTmDaysPerMeeting = 16;

inline constexpr size_t kJgLineBytes = 78;
inline constexpr size_t kJgDay = 11;           // "yyyymmdd"
inline constexpr size_t kJgEntry = 11;         // race id and pedigree number: 26
inline constexpr size_t kJgOrder = 73;         // 3 characters

inline constexpr size_t kHcBodyBytes = 58;     // without CR LF
inline constexpr size_t kHcLine = 11;          // the stored part: 47 characters
inline constexpr size_t kHcLineBytes = 47;
inline constexpr size_t kHcGroupKey = 11;      // centre and date: 9 characters
inline constexpr size_t kHcIdentityBytes = 23;
inline constexpr size_t kHcStoredIdentity = 0;  // a stored line starts with it

}  // namespace zelq
