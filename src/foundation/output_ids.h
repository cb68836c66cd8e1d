#pragma once
// Ids in outputs. Spreadsheet programs read a race id or a registration
// number as a number and drop its leading zeros; the user can have such ids
// written with a two-letter prefix ("RX" race ids, "UX" pedigree
// registration numbers, "KX" jockey codes, "CX" trainer codes) so that they
// stay text. EnvFlag of [TEXT_OUT] switches each prefix: characters 3 to 6
// for HTML and text outputs, 7 to 10 for CSV outputs, in the order RX, UX,
// KX, CX. Readers of the system's own outputs take the prefix off again.

#include <string>
#include <string_view>

namespace zelq {

// Empty when the id is blank after trimming; otherwise the id as given (not
// trimmed), with "RX" / "UX" in front when the text-output switch is on.
std::string RaceIdForText(std::string_view id);
std::string UmaIdForText(std::string_view id);
// Empty for 0; otherwise "%5.5d" of the code, with "KX" / "CX" in front
// when the text-output switch is on.
std::string KisiCodeForText(int code);
std::string ChokCodeForText(int code);

// The same for CSV outputs; a jockey or trainer code outside 1 to 99999
// gives an empty text.
std::string RaceIdForCsv(std::string_view id);
std::string UmaIdForCsv(std::string_view id);
std::string KisiCodeForCsv(int code);
std::string ChokCodeForCsv(int code);

// The id without a leading "RX", "UX", "KX" or "CX" (either case); any other
// text unchanged.
std::string_view StripIdPrefix(std::string_view id);

}  // namespace zelq
