// Vote lines of the odds window read as tickets without an amount, which
// the race's bet memo offers in its import choice.

#include "bets/odds_vote_import.h"

#include "foundation/blank_text.h"
#include "foundation/number_parse.h"
#include "foundation/race_keys.h"
#include "foundation/record_fields.h"
#include "foundation/sjis_literal.h"

namespace zelq {

namespace {

// A vote line of the odds window: the bet type, then the horse (or bracket)
// numbers and the odds times 10, their widths by bet type.
constexpr TextPart kVoteType{0, 2};
struct VoteLineLayout {
  TextPart first, second, third, odds;  // a part of length 0 is not in the line
};
constexpr VoteLineLayout kWinPlaceLine{{2, 2}, {0, 0}, {0, 0}, {4, 8}};
constexpr VoteLineLayout kBracketLine{{2, 1}, {3, 1}, {0, 0}, {4, 8}};
constexpr VoteLineLayout kPairLine{{2, 2}, {4, 2}, {0, 0}, {6, 8}};
constexpr VoteLineLayout kTripleLine{{2, 2}, {4, 2}, {6, 2}, {8, 8}};

const VoteLineLayout& LayoutOfType(int type) {
  if (type <= 1) return kWinPlaceLine;
  if (type == 2) return kBracketLine;
  if (type <= 5) return kPairLine;
  return kTripleLine;
}

int OddsVoteField(std::string_view line, TextPart f) {
  return StrToIntZ(TrimBlanks(FieldView(line, f)));
}

}  // namespace

bool ParseOddsVotes(std::string_view raceKey, const std::vector<std::string>& list,
                    std::vector<TFoData>& tickets, std::string* error) {
  tickets.clear();
  if (list.empty() || raceKey.size() < 8 || list[0].size() < 8 ||
      std::string_view(list[0]).substr(0, 8) != PartOf(raceKey, race_key::Race)) {
    if (error != nullptr) *error = SJ(u8"買い目データが見つかりませんでした");
    return false;
  }
  for (size_t i = 1; i < list.size(); ++i) {
    const std::string_view line(list[i]);
    if (TrimBlanks(line).size() <= 3) continue;
    const int type = OddsVoteField(line, kVoteType);
    if (FieldView(line, kVoteType).find_first_not_of("0123456789") != std::string_view::npos ||
        type < 0 || type > 7) {
      continue;
    }
    TFoData fo;
    fo.BetType = static_cast<uint8_t>(type);
    const VoteLineLayout& l = LayoutOfType(type);
    const int first = OddsVoteField(line, l.first), second = OddsVoteField(line, l.second),
              third = OddsVoteField(line, l.third), odds = OddsVoteField(line, l.odds);
    if (first < 1 || first > 88) continue;
    fo.Horse1 = static_cast<uint8_t>(first);
    fo.Horse2 = static_cast<uint8_t>(second);
    fo.Horse3 = static_cast<uint8_t>(third);
    fo.Odds10 = odds > 0 ? odds : 0;
    tickets.push_back(fo);
  }
  return true;
}

}  // namespace zelq
