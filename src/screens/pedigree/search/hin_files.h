#pragma once
// How the pedigree search reads the breeding-horse files itself: the ten
// record files of a kind (KTkd.DAT, d the last digit of the number) and the
// broodmare name buckets (INDEX/KTX2gg.IDX), each read whole into a buffer
// the caller keeps, so that one buffer serves every file of a scan.

#include <string>
#include <string_view>
#include <vector>

namespace zelq {

struct THinData;

// Name-index entry: the breeding number at its start.
inline constexpr int kHinEntryNumberAt = 0;

// The record file of kind 1 (sires) or 2 (broodmares) and digit d read
// into `buffer`; empty when it is missing, does not read whole or holds no
// whole record.
std::string_view ReadHinFile(int kind, int digit, std::string& buffer);
// The broodmare bucket of a match key, likewise (no whole entry: empty).
std::string_view ReadHinNameIndex(std::string_view key, std::string& buffer);
// The whole 245-byte records (without CR LF) and 52-byte entries of a read file.
std::vector<std::string_view> HinRecords(std::string_view bytes);
std::vector<std::string_view> HinNameEntries(std::string_view bytes);
// The size of the largest record file of the kind; 0 when there is none.
long long LargestHinFile(int kind);

// Every field of a row that comes from its record, except its name, number
// and kind; the sire name is "?" again, and a parent 0 is taken from the
// user's corrections.
void FillHinDetails(THinData& row, std::string_view record);

}  // namespace zelq
