#pragma once
// A race's tickets written as text (code page 932, lines ending CR LF),
// appended to `out`: the PAT bet text (a voting sheet by bet type), the
// compact ticket list, the ticket CSV with its results and the one-line
// WARS race summary. The caller writes `out` to its output file
// (foundation/output_files.h: a replaced file is written beside the old one
// and renamed over it). Every writer skips empty rows and tickets marked
// "消", and takes a filter: 0 every ticket, 1 those with kFoFilter1, 2 those
// with kFoFilter2.

#include <string>
#include <string_view>

#include "bets/fo_data.h"

namespace zelq {

// Whether a writer takes the ticket: a combination, not struck out, and
// the filter's flag (filter 1 kFoFilter1, 2 kFoFilter2, else every one).
bool OutputPasses(const TFoData& fo, int filter);

// False, with nothing written, when the memo's stake is 0 (it was not
// tallied) or the list is empty; otherwise true when a ticket was written.
bool WritePatBetText(const TPmemData& memo, const TFoList& list, int filter, std::string* out);

// Column mode: 0 odds and amounts when some ticket has them, 1 amounts, 2
// odds, 4 both, any other value neither.
void WriteFoListText(const TPmemData& memo, const TFoList& list, int filter, std::string* out,
                     std::string_view title, int columnMode);

// One bet CSV line of a ticket (no line break): `odds` the odds field,
// `payout` the payout field of a single ticket in yen per 100 yen (-1:
// unknown, empty); a multi ticket lists the horses of a race of `runners`.
std::string FoCsvLine(std::string_view raceId, const TFoData& fo, int runners, std::string_view odds, int64_t payout);
void WriteFoCsv(const TPmemData& memo, const TFoList& list, int filter, std::string* out);

// "TITLE": the CSV header line. A race id: its stored memo, tallied and
// written with WriteFoCsv; false when the race has no line or the line
// does not read.
bool WriteRaceFoCsv(std::string_view raceIdOrTitle, std::string* out);

void WriteWarsRaceLine(const TPmemData& memo, const TFoList& list, std::string* out);

}  // namespace zelq
