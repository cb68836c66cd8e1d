#pragma once
// Values of a horse list entry read on first use and kept in the entry
// (race summary, siblings, parents' ages and coats, sale, name meaning,
// racing colours), and the comments, which are read each time because
// they may change while the list is open. Lookups go through Vlm().

#include <string>
#include <string_view>

#include "screens/horse/search/suma_sibling_codes.h"
#include "screens/horse/search/suma_txuma.h"
#include "store/uma_index_entry.h"

namespace zelq::suma {

// Comments, trimmed; empty when there is none.
std::string GetHorseComment(std::string_view key);
std::string GetTrainerComment(int trainerCode);
// The check-horse entry's comment and date ("yymmdd"); empty for a horse
// that is no check horse.
std::string GetCheckHorseComment(std::string_view key);
std::string GetCheckHorseDate(std::string_view key);

// The race count and its central, local and overseas counts, first and
// latest race id, once: a horse without races keeps -999.
void EnsureRaceSummary(TXuma& horse);
// True for the items whose values come from that summary.
bool NeedsRaceSummary(int item);
// The summary of `ids` (18-character race ids, newest first).
void SetRaceSummary(TXuma& horse, std::string_view ids);

// The keys (8 characters each) of up to five foals of the dam born within
// 17 years of the horse, best earned prize first, the horse and its own
// birth year left out.
std::string ListSiblingKeys(int damNo, int secondDamNo, std::string_view horseKey);
// Sibling n (1..) of such keys; UXPtr -1 when there is none or it is not found.
UmaIndexEntry SiblingOfKeys(std::string_view keys, int n);
// The up to five siblings (keys in SiblingCache, best earned prize first),
// searched once over the birth years b - 17 .. min(this year, b + 17).
void EnsureSiblings(TXuma& horse);
// Sibling n (1..5); UXPtr negative when there is none or it is not found.
UmaIndexEntry GetSibling(TXuma& horse, int n);
// Values built on the siblings: code 99 the key list, 100 the main-prize
// sum "%6d万(k)", 101 the average "%7.1f万(k)", 150 and 151 their sort
// keys, 50 sibling n's sort key (empty unless it won or `showMaiden`).
// Other codes give empty text; `number` is 0 unless the code gives one.
void SiblingValue(TXuma& horse, int code, std::string& text, int& number, int n,
                  bool showMaiden = false);

// Ages at the birth (1: unknown) and coats of sire, dam and dam's dam, once.
void EnsureSireInfo(TXuma& horse);
void EnsureDamInfo(TXuma& horse);
void EnsureGrandDamInfo(TXuma& horse);

// Sale price text and sale name, the name meaning and the racing colours,
// each once; racing colours stay "-" when the owner record is missing.
void EnsureSale(TXuma& horse);
void EnsureNameMeaning(TXuma& horse);
void EnsureSilks(TXuma& horse);

}  // namespace zelq::suma
