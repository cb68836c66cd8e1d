#pragma once
// The comma-separated outputs of the race card, each as the bytes of its
// file part (code page 932, CR LF line ends). None writes a title line, so
// the files of several races (the race-day menu's bulk outputs) simply
// concatenate:
//   2      card: one line per runner with its last seven runs
//   6-9    every past run of every runner (variants 0-3 below)
//   40     every past run, the user's items of the results CSV
//   10, 11 card analysis, 11 with the VLX columns
//   13     finish counts of six categories
// Past runs not yet loaded are loaded (and their corrected times computed
// against this race) before they are read.

#include <string>

namespace zelq {

class RaceCard;

// The text of a CSV kind; empty for any other kind.
std::string CardCsvText(RaceCard& card, int kind);

// The writers. Card CSV: a normal card reads its runner index entries for
// the finishing positions, abnormality codes and popularities, which win
// over the runner rows' values when present and not 0.
std::string CardCsv(RaceCard& card);
// Variant 0 basic, 1 with the horse's pedigree fields, 2 with the run's win
// odds, 3 both, 34 the items of [SEISEKI] SeiOutSeFieldFlag (its default
// while it is empty; nothing at all when no item is on).
std::string AllRunsCsv(RaceCard& card, int variant);
// Variant 0 (kind 10) or 1 (kind 11, with the VLX columns, the best
// corrected times and, while the card shows it, the external index).
std::string AnalysisCsv(RaceCard& card, int variant);
std::string FinishCountCsv(RaceCard& card);

}  // namespace zelq
