#pragma once
// Pieces shared by the text and the HTML group captions of the summary output.

#include <optional>
#include <string>
#include <string_view>

#include "screens/racelist/output/dlog_sum_group_captions.h"
#include "store/kc_record.h"

namespace zelq::sum_caption {

// The jockey or trainer of a five-digit code and its trimmed short name.
KCRecord Jockey(std::string_view code);
KCRecord Trainer(std::string_view code);
std::string ShortName(const KCRecord& r);
// Text padded with blanks or cut at a character boundary to `width` bytes.
std::string PadTo(std::string_view text, int width);
// Characters 3-6 of a race mark key ("%" marker, colour code, then the
// mark); nullopt for "(無し)", an empty key or a key beginning with a blank.
std::optional<std::string> RaceMarkPart(std::string_view key);
// Race mark 1 of the run the group points at (kinds 68, 144); empty when
// the index is outside its list or the mark is not set.
std::string RunRaceMark(const TDLDosu& g, const SumCaptionContext& c);
// The caption of a comment or work-text key: the ";@SD" lists read by
// their first non-blank item; `listForm` tells that form.
std::string CommentCaption(std::string_view key, bool* listForm = nullptr);
// A check type of kind 56 (999 none) with the name prefix.
std::string CheckNickPart(std::string_view type3, std::string_view prefix);
// A colour code of kind 76; "z-----" is none.
bool NoCheckColour(std::string_view code);
// A colour class of kind 81: "Type[%2.2d]", or "Type無し" for 0.
std::string TypePart(int n);
// Kind 3's display-item text of a horse (empty when the horse is not found
// or not in the horse group); `found` tells whether the horse was found.
std::string HorseItemText(const TDLDosu& g, const SumCaptionContext& c, bool* found);
// Bytes from..from+n of a key (shorter or empty past its end).
std::string_view Part(std::string_view key, size_t from, size_t n);
// The horse's name of a kind 3 key (sign and name), trimmed.
std::string HorseName(std::string_view key);
// The key's week or day date ("(不明)" for an empty key).
std::string WeekText(std::string_view key, bool text);
std::string DayText(std::string_view key);

}  // namespace zelq::sum_caption
