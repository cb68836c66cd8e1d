// Runner items of the jockey and the trainer: names, weight carried, this
// and last year's records, affiliation and ages.
#include <string>

#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/code_colors.h"
#include "foundation/horse_ages.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "screens/racecard/card/card_items.h"
#include "screens/racecard/card/card_runner_item_parts.h"
#include "store/horse_row_checks.h"

namespace zelq::runner_item {
namespace {

// WindowFlag characters of the card's short forms.
constexpr int kKisiShortPrefix = 31, kChokShortPrefix = 32;

std::string KisiName(const O_UD& r) { return StripSpacesIfOpt(r.OUKisi.KCName.view(), 8); }
std::string ChokName(const O_UD& r) { return StripSpacesIfOpt(r.OUChok.KCName.view(), 8); }

// Items 6, 32 and 73.
std::string JockeyText(const Cell& c, int item) {
  const O_UD& r = c.row;
  // Without a jockey code the cell is empty, unless the change flag is set; then it says that the
  // rider is undecided. Item 6 uses the longer wording with leading spaces, and items 32 and 73
  // the short one.
  if (r.OUKisi.KCCode <= 0) {
    if (r.OUKisiChanged == 0) return {};
    return item == 6 ? SJ(u8"  (未定)") : SJ(u8"(未)");
  }
  // One character stands before the name in either case, so names line up with and without the
  // change star.
  std::string t = IsJockeyChanged(r, c.card.header.Date6()) ? "*" : " ";
  // The prefix is a screen matter of item 32 alone, so exports keep the plain name even when the
  // flag is on.
  if (item == 32 && c.screen() && Shared().DenmaMain.WindowFlag.IsOn(kKisiShortPrefix)) {
    t += SJ(u8"騎 ");
  }
  return t + KisiName(r);
}

std::string FutanText(const Cell& c) {
  const O_UD& r = c.row;
  const bool changed = r.OUKisiChanged != 0;
  // A weight of zero means not set. Only virtual cards say so with 未, and a changed jockey leaves
  // the cell empty even there.
  if (r.OUFutan == 0) {
    if (changed) return {};
    return IsVirtualCard(c.card.kind) ? SJ(u8" 未") : std::string();
  }
  std::string t;
  // The weight is in tenths: 555 prints as "55.5", while 550 prints as " 55" and leaves room for
  // the apprentice mark. A weight with a half kilogram therefore shows no mark.
  if (r.OUFutan % 10 != 0) {
    t = StrFormat("%4.1f", r.OUFutan / 10.0);
  } else {
    static const std::string marks[4] = {"  ", SJ(u8"☆"), SJ(u8"△"), SJ(u8"▲")};
    // Values above 3 have no mark and use the two blanks of entry 0, which also keeps the index
    // inside the table.
    t = StrFormat(" %2d", r.OUFutan / 10) + marks[r.OUMinarai <= 3 ? r.OUMinarai : 0];
  }
  if (changed) {
    const std::string trimmed = Trimmed(t);
    // The note is added only where there is room: "55" becomes "55 変", while "55.5" or a weight
    // with a mark already fills four bytes and stays as it is.
    if (trimmed.size() < 4) t = trimmed + SJ(u8" 変");
  }
  return t;
}

// Items 85, 87, 89, 91.
std::string RecordText(const PlacingCounts& p) {
  std::string t = StrFormat("%3d", p[0]) + SJ(u8"勝");
  // The rates are cumulative over the four counts. With 10, 5, 5 and 30 the sum is 50, and the
  // text shows 20.0%, 30.0% and 40.0%. With no runs only the win count is printed, which avoids
  // dividing by zero.
  const int sum = p[0] + p[1] + p[2] + p[3];
  if (sum >= 1) {
    t += StrFormat("%5.1f%% %5.1f%% %5.1f%%", 100.0 * p[0] / sum, 100.0 * (p[0] + p[1]) / sum,
                   100.0 * (p[0] + p[1] + p[2]) / sum);
  }
  return t;
}

std::string RankText(int rank) {
  // Rank 0 means unranked and gives no brackets at all. Rank 7 prints as "[  7位]".
  return rank != 0 ? StrFormat("[%3d", rank) + SJ(u8"位]") : std::string();
}

std::string AgeText(const Cell& c, const KCRecord& k) {
  // The age is taken on the day of the race, so an old card keeps showing the age of that time.
  // Zero or less is treated as unknown.
  const int age = AgeInYears(k.KCBirthDate.view(), RaceDate8(c.card));
  if (age <= 0) return {};
  if (c.csv()) return StrFormat("%d", age);
  return StrFormat(c.html() ? "%1d" : "%2d", age) + SJ(u8"歳");
}

}  // namespace

std::optional<std::string> PeopleItemText(const Cell& c, int item) {
  const O_UD& r = c.row;
  switch (item) {
    case kRunnerJockey: case kRunnerJockeyS: case kRunnerJockeyMemo: return JockeyText(c, item);
    case kRunnerKinryo: return FutanText(c);
    case kRunnerTrainer:
      if (r.OUChok.KCCode <= 0) return std::string();
      return std::string(ShozokuMark(r.OUChok.KCArea)) + ChokName(r);
    case kRunnerTrainerS: case kRunnerTrainerMemo: {
      if (r.OUChok.KCCode <= 0) return std::string();
      // Two items share this case, and the test for 33 keeps the prefix away from the other one.
      const bool prefix = item == 33 && c.screen() && Shared().DenmaMain.WindowFlag.IsOn(kChokShortPrefix);
      return (prefix ? SJ(u8"調 ") : std::string()) + ChokName(r);
    }
    case kRunnerJockeyThisYear: return RecordText(r.OUKisi.KCThisYear);
    case kRunnerJockeyThisYearRank: return RankText(r.OUKisi.KCRankThisYear);
    case kRunnerJockeyLastYear: return RecordText(r.OUKisi.KCLastYear);
    case kRunnerJockeyLastYearRank: return RankText(r.OUKisi.KCRankLastYear);
    case kRunnerTrainerThisYear: return RecordText(r.OUChok.KCThisYear);
    case kRunnerTrainerThisYearRank: return RankText(r.OUChok.KCRankThisYear);
    case kRunnerTrainerLastYear: return RecordText(r.OUChok.KCLastYear);
    case kRunnerTrainerLastYearRank: return RankText(r.OUChok.KCRankLastYear);
    case kRunnerTrainerAffiliation: return std::string(ShozokuName(r.OUChok.KCArea));
    case kRunnerJockeyAge: return AgeText(c, r.OUKisi);
    case kRunnerTrainerAge: return AgeText(c, r.OUChok);
    default: return std::nullopt;
  }
}

}  // namespace zelq::runner_item
