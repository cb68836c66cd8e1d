// Screen colours of the runner items. A rule never applies to a faded
// runner: its row is silver already.
#include <cmath>
#include <cstdlib>

#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/code_colors.h"
#include "foundation/date_steps.h"
#include "foundation/mark_colors.h"
#include "foundation/sjis_literal.h"
#include "foundation/small_texts.h"
#include "foundation/time_colors.h"
#include "foundation/year_window.h"
#include "screens/racecard/card/card_items.h"
#include "screens/racecard/card/card_items_hooks.h"
#include "screens/racecard/card/card_race_card.h"
#include "screens/racecard/card/card_runner_check_colors.h"
#include "screens/racecard/card/card_runner_item_cells.h"
#include "screens/racecard/card/card_runner_item_text.h"
#include "store/ck_colors.h"
#include "store/horse_row_checks.h"
#include "userdata/check_lists_names.h"
#include "userdata/check_lists_state.h"

namespace zelq {
namespace {

// Blue is the high byte and red the low one: 0x80FFFF is full red and green with half blue, a pale
// yellow.
constexpr Color kPaleAqua = 0xFFFF80, kPaleYellow = 0x80FFFF, kPaleBlue = 0xFFC0C0;
constexpr Color kOddsOne = 0x2020FF;
// MAIN_WINDOW WindowFlag characters.
constexpr int kDamCheckSire = 41;

std::string TrimmedName(std::string_view t) { return std::string(TrimBlanks(t)); }

// Rank 1, 2, 3 in yellow, aqua, lime; 4 and 5 silver when asked.
void RankBack(CellStyle& st, int rank, bool fourAndFive = false) {
  // Ranks outside 1 to 3, such as 0, keep the background the row already has.
  if (rank >= 1 && rank <= 3) st.back = Top3Color(static_cast<uint8_t>(rank), st.back, 0);
  if (fourAndFive && (rank == 4 || rank == 5)) st.back = vga::kSilver;
}

// Text maroon for long odds, blue for short ones, when the popularity is not 1 to 3.
void OddsText(CellStyle& st, int popularity, double odds) {
  // The top three are left out because RankBack marks them by background. A fifth favourite at
  // 12.0 gets maroon text, at 9.9 blue.
  if (popularity >= 1 && popularity <= 3) return;
  st.text = odds >= 10.0 ? vga::kMaroon : vga::kBlue;
}

// Items 29, 61 and 77.
void PlaceOddsColors(const RaceCard& card, const O_UD& r, CellStyle& st) {
  // Popularity wins over price: the low odds colour the text only of runners outside the top
  // three. Fifth in popularity at 1.8 turns red, at 2.4 blue, and at 3.0 nothing changes.
  if (r.OUFukuNinki >= 1 && r.OUFukuNinki <= 3) {
    RankBack(st, r.OUFukuNinki);
  } else if (r.OUFukuOddsLow > 0 && r.OUFukuOddsLow < 2.0) {
    st.text = vga::kRed;
  } else if (r.OUFukuOddsLow > 0 && r.OUFukuOddsLow < 3.0) {
    st.text = vga::kBlue;
  }
  // Comes last so that it overrides the rank colour: even the favourite loses its yellow at odds
  // of 1.0. The tolerance is there because the odds are a floating-point value.
  if (std::abs(r.OUFukuOddsLow - 1.0) < 1e-9 && FullYear(card.header.year) > 2007) {
    st.back = kOddsOne;
    st.text = vga::kBlack;
  }
}

// Same trainer (11), owner (13) or breeder (14) as another runner.
bool SharesName(const RaceCard& card, int n, int item) {
  // Both sides of the comparison go through the same stripping, so names that differ only in
  // padding still match.
  auto name = [item](const O_UD& r) {
    const std::string_view v = item == 11 ? r.OUChok.KCName.view()
                                          : (item == 13 ? std::string_view(r.OUOwnrName)
                                                        : std::string_view(r.OUBrdrName));
    return TrimmedName(StripSpaces(v, 60));
  };
  const std::string own = name(card.runners[static_cast<size_t>(n - 1)]);
  // Without this test, runners with no name recorded would all match one another.
  if (own.empty()) return false;
  for (size_t i = 0; i < card.runners.size(); ++i) {
    // The runner's own entry is skipped, since it would match itself.
    if (static_cast<int>(i) != n - 1 && name(card.runners[i]) == own) return true;
  }
  return false;
}

// Adds a strip at the left edge of the cell whether or not there is a match: a star on lime, or a
// blank in the cell's current background. The background is copied here, so a check colour given
// to the cell later does not reach the strip.
void Marker(const RaceCard& card, int n, int item, CellPaint& p) {
  CellPiece piece;
  piece.left = 0;
  piece.right = 7;
  piece.fill = true;
  const bool match = SharesName(card, n, item);
  piece.back = match ? vga::kLime : p.style.back;
  piece.text.assign(1, match ? '*' : ' ');
  piece.textColor = vga::kBlack;
  p.pieces.push_back(piece);
}

// Item 24 and 164: the rest thresholds.
void IntervalBack(const O_UD& r, CellStyle& st) {
  const FlagString& f = Shared().MainWindow.WindowFlag;
  // The longer threshold is tested first, because a long rest passes the short one too. With
  // thresholds of 10 and 26 weeks, 30 gets the long-rest colour, 12 lime, 1 yellow, and 2 to 9
  // keep the row's background.
  if (r.OUKankaku >= f.Number(113, 2)) {
    st.back = vga::kLongRest;
  } else if (r.OUKankaku >= f.Number(111, 2)) {
    st.back = vga::kLime;
  } else if (r.OUKankaku == 1) {
    st.back = vga::kYellow;
  }
}

void NameColors(const O_UD& r, CellStyle& st) {
  if (r.OUTorikeshi != 0) {
    st.text = vga::kSilver;
  } else {
    const std::string_view name = r.OUIndex.UXName.view();
    // The empty test guards the access to the first character. A name that begins with an ASCII
    // digit is shown in red. The font choice below applies to scratched runners as well.
    st.text = !name.empty() && name[0] >= '0' && name[0] <= '9' ? vga::kRed : vga::kMaroon;
  }
  if (HasAdditionalName(r)) st.font = CellFont::kUiGothic;
}

void CheckHorseBack(const O_UD& r, CellStyle& st) { st.back = CheckHorseNameBack(r, st.back); }

// Birthday of a jockey or trainer (items 241, 242).
void BirthdayBack(const RaceCard& card, const KCRecord& k, CellStyle& st) {
  const std::string_view birth = k.KCBirthDate.view();
  // The birth date is read as yyyymmdd; a short or all-zero one counts as unknown and colours
  // nothing.
  if (birth.size() < 8 || birth == "00000000") return;
  // On the race day, or within 8 days before or after it.
  for (int d = 0; d <= 8; ++d) {
    for (int sign : {1, -1}) {
      // Stepping through real dates, instead of subtracting month and day numbers, carries the
      // window over month and year ends. For a race on 240102 and a birthday of 1230, three days
      // back gives 231230, whose last four digits match, so the cell turns aqua. Only an exact hit
      // at step 0 gives yellow.
      const std::string date6 = AddDaysYymmdd(card.header.Date6(), sign * d);
      if (date6.size() == 6 && date6.substr(2) == birth.substr(4)) {
        st.back = d == 0 ? vga::kYellow : vga::kAqua;
        return;
      }
    }
  }
}

void KettoBack(std::string_view name, CellStyle& st) {
  st.back = CheckSireBack(name, st.back);
}

void IndexRankColors(const CardDrawState& s, int item, const RaceCard& card, int n, CellStyle& st) {
  // Items 22 and 23 share slot 1. After that each pair takes the next slot: 204 and 205 give 2,
  // 206 and 207 give 3, 208 and 209 give 4.
  const int slot = item == 22 || item == 23 ? 1 : (item - 204) / 2 + 2;
  const ExtIndexCell cell = CurrentCardItemHooks().ExtIndex(card, n, slot);
  if (!cell.present) return;
  // A missing index is flagged by red text and returns before its rank can colour the background.
  if (cell.value == kExtIndexMissing) {
    st.text = vga::kRed;
    return;
  }
  // Item 23 and the odd items from 205 on show the rank itself and are coloured regardless of
  // `noRankColours`; the value columns obey that switch.
  const bool rankItem = item == 23 || (item >= 205 && item % 2 == 1);
  if (rankItem || !s.noRankColours) RankBack(st, cell.rank);
}

}  // namespace

// Expects `p.text` and `p.style` to be filled already and changes the style in place through `st`.
// A runner number outside the card leaves the cell untouched. Marks and past-run placeholders
// return early, so the switch never sees them.
void RunnerItemColors(RaceCard& card, const CardDrawState& s, int item, int n, const RowLook& look,
                      CellPaint& p) {
  if (n < 1 || n > static_cast<int>(card.runners.size())) return;
  const O_UD& r = card.runners[static_cast<size_t>(n - 1)];
  CellStyle& st = p.style;
  // Stands before the faded test, so a faded runner still gets its marker strip, drawn on the
  // row's own background.
  if (item == 11 || item == 13 || item == 14) Marker(card, n, item, p);
  if (look.faded) return;
  const bool scratched = r.OUTorikeshi != 0;
  const std::string date6 = card.header.Date6();
  // The trimmed copy serves whole-text comparisons. Rules that depend on character positions or on
  // leading blanks read `p.text` itself.
  const std::string text = TrimmedName(p.text);
  if (IsMarkItem(item)) {
    st.text = TextColorOfKind(UmaMarkSlotOfItem(item));
    return;
  }
  if (IsPastRunPlaceholder(item)) {
    st.text = vga::kSilver;
    return;
  }
  switch (item) {
    case kRunnerWaku:
      // Bracket 0 has no bracket colour to look up, so the cell turns pale blue and keeps the
      // row's text colour.
      if (r.OUWakuban == 0) {
        st.back = kPaleBlue;
      } else {
        st.back = WakuColor(r.OUWakuban);
        st.text = WakuFontColor(r.OUWakuban);
      }
      break;
    case kRunnerHorseName: case kRunnerHorseNameS: NameColors(r, st); CheckHorseBack(r, st); break;
    case kRunnerRomanName:
      if (scratched) st.text = vga::kSilver;
      CheckHorseBack(r, st);
      break;
    case kRunnerSexAge:
      st.text = SexFontColor(r.OUSex);
      if (r.OUSex == 3 && IsNewlyGelded(r, date6)) st.back = vga::kYellow;
      // Tested after the gelding rule, so aqua replaces yellow when both hold.
      if (CurrentCardItemHooks().IsKokyuUma(card, n)) st.back = vga::kAqua;
      break;
    case kRunnerJockey: case kRunnerJockeyS: case kRunnerJockeyMemo:
      // A changed jockey without a code is shown white on black and skips the affiliation and
      // check colours. Once a code is present the normal colours return, and the weight column
      // alone still shows the change.
      if (r.OUKisi.KCCode <= 0 && r.OUKisiChanged != 0) {
        st.text = vga::kWhite;
        st.back = vga::kBlack;
        break;
      }
      st.text = ShozokuColor(r.OUKisi.KCArea);
      st.back = GetCKColor(r.OUKisi.KCCode, 0, static_cast<int>(st.back));
      break;
    case kRunnerKinryo:
      if (r.OUKisiChanged != 0) {
        st.text = vga::kWhite;
        st.back = vga::kBlack;
      } else if (r.OUFutan == 0 && IsVirtualCard(card.kind)) {
        st.text = vga::kSilver;
      }
      break;
    case kRunnerWinOdds:
      // Leaves before the rank and odds rules, which would otherwise recolour a scratched runner's
      // cell.
      if (scratched) {
        st.text = vga::kRed;
        break;
      }
      RankBack(st, r.OUNinki);
      OddsText(st, r.OUNinki, r.OUTanOdds);
      break;
    case kRunnerBodyWeight: case kRunnerWeightChange:
      // A change of 8 or more in either direction turns yellow, while 7 does not; magnitudes from
      // 999 up are left uncoloured.
      if (std::abs(r.OUZogen) > 7 && std::abs(r.OUZogen) < 999) st.back = vga::kYellow;
      break;
    case kRunnerNinki: case kRunnerNinkiHidden:
      RankBack(st, r.OUNinki);
      OddsText(st, r.OUNinki, r.OUTanOdds);
      break;
    case kRunnerTrainer: case kRunnerTrainerS: case kRunnerTrainerMemo:
      st.text = ShozokuColor(r.OUChok.KCArea);
      // The second argument selects the list: 1 for trainers here, 0 for jockeys above.
      st.back = GetCKColor(r.OUChok.KCCode, 1, static_cast<int>(st.back));
      break;
    case kRunnerTrainerAffiliation: st.text = ShozokuColor(r.OUChok.KCArea); break;
    case kRunnerHorseSymbol:
      st.text = vga::kMaroon;
      if (IsTrainerChanged(r, date6)) {
        st.back = vga::kAqua;
        st.text = vga::kBlack;
      }
      break;
    case kRunnerOwner: case kRunnerOwnerCheckType: case kRunnerOwnerS:
      // Looks up the owner in the record and not the cell's text, so the full, short and
      // check-type columns get the same colour.
      st.back = CheckOwnerBack(r.OUOwnrName, st.back);
      break;
    case kRunnerBreeder: case kRunnerBreederCheckType: case kRunnerBreederS:
      if (item != 245) st.text = vga::kMaroon;
      st.back = CheckBreederColorOr(TrimmedName(r.OUBrdrName), static_cast<int>(st.back));
      // A check colour equal to the text colour would hide the name, so the text goes black.
      if (st.back == st.text) st.text = vga::kBlack;
      break;
    case kRunnerColour: if (r.OUKeiro == 0) st.text = vga::kSilver; break;
    case kRunnerSire: case kRunnerSireTypeS: case kRunnerSireType: case kRunnerSireS:
      KettoBack(r.OUFName.view(), st); break;
    case kRunnerDamSire: case kRunnerDamSireTypeS: case kRunnerDamSireType: case kRunnerDamSireS:
      KettoBack(r.OUMFName.view(), st); break;
    case kRunnerDamDamSire: case kRunnerDamDamSireType: KettoBack(r.OUMMFName.view(), st); break;
    case kRunnerSireDamSire: case kRunnerSireDamSireType: KettoBack(r.OUFMFName.view(), st); break;
    case kRunnerDam: case kRunnerDamDam: {
      // In this pedigree mode on content tab 3, the dam cells keep the row's colours.
      const bool type2 = card.layout.tabs.content == 3 && card.itemState.kettoMode == KettoMode::kType2;
      if (type2) break;
      st.text = vga::kMaroon;
      if (Shared().MainWindow.WindowFlag.IsOn(kDamCheckSire) && !text.empty()) {
        st.back = CheckKettoColorIfOnOr(text, static_cast<int>(st.back));
        // Black replaces the maroon whenever the dam check is on and there is text, even if the
        // name got no check colour.
        st.text = vga::kBlack;
      }
      break;
    }
    case kRunnerZi: case kRunnerZiNumber: {
      // Values from 999 up count as 0 and so get no colour. The steps run from the top down: 140
      // is fuchsia, 132 yellow, 125 aqua, and 124 stays plain.
      const int v = r.OUEntryValue < 999 ? r.OUEntryValue : 0;
      if (v >= 140) st.back = vga::kFuchsia;
      else if (v >= 130) st.back = vga::kYellow;
      else if (v >= 125) st.back = vga::kAqua;
      break;
    }
    case kRunnerIndex1: case kRunnerIndexRank1: case kRunnerIndex2: case kRunnerIndexRank2:
    case kRunnerIndex3: case kRunnerIndexRank3: case kRunnerIndex4: case kRunnerIndexRank4:
      IndexRankColors(s, item, card, n, st);
      break;
    case kRunnerInterval:
      // An interval of 0 has two meanings that only the displayed text tells apart: red for the
      // same-week text, gray for anything else.
      if (r.OUKankaku == 0) {
        st.text = text == TrimmedName(SJ(u8" 同")) ? vga::kRed : vga::kGray;
      } else if (r.OUKankaku < 0) {
        st.text = vga::kBlue;
      } else {
        IntervalBack(r, st);
      }
      break;
    // Returns to the row's background first, so that an interval matching no threshold leaves no
    // other colour behind.
    case kRunnerIntervalMark: st.back = look.back; IntervalBack(r, st); break;
    case kRunnerEarnedPrize:
      // Only the two low bits count: flags of 6 give 2 and turn green, flags of 5 give 1 and do
      // not.
      if ((card.header.courseFlags & 0x03) >= 2) st.text = vga::kGreen; break;
    case kRunnerPlaceOdds: case kRunnerPlaceOddsLow: case kRunnerPlaceNinki:
      PlaceOddsColors(card, r, st); break;
    case kRunnerZiRank: RankBack(st, r.OUEntryRank, true); break;
    case kRunnerCheckDate: if (!text.empty()) st.text = vga::kBlue; break;
    case kRunnerMining: if (!s.noRankColours) RankBack(st, r.OUMiningRank); break;
    case kRunnerMiningRank: RankBack(st, r.OUMiningRank); break;
    case kRunnerTaisenMining: if (!s.noRankColours) RankBack(st, r.OUTmRank); break;
    case kRunnerTaisenMiningRank: RankBack(st, r.OUTmRank); break;
    case kRunnerMarketPrice: {
      if (text == "--") {
        st.text = vga::kSilver;
        break;
      }
      if (text.find(SJ(u8"他")) != std::string::npos) st.back = vga::kAqua;
      // Works in units of 10,000 yen, rounded down: 12,500,000 gives 1250 and blue text,
      // 100,000,000 gives 10000 and red.
      const int man = ParseYenText(r.OUSaleText) / 10000;
      if (man > 9999) st.text = vga::kRed;
      else if (man > 999) st.text = vga::kBlue;
      break;
    }
    case kRunnerSibling1: case kRunnerSibling2: case kRunnerSibling3: case kRunnerSibling4:
    case kRunnerSibling5: {
      UmaIndexEntry e;
      // Subtracting 77 turns the item into the sibling's number; when no entry is found the row's
      // colours stay.
      if (!SiblingEntry(card, n, item - 77, e)) break;
      if (e.UXSex == 2) st.text = vga::kRed;
      // The later tests win: gray replaces the red of sex 2, and pale yellow replaces pale aqua.
      if (e.UXDosu[0] == 0) st.text = vga::kGray;
      if (e.UXDosu[0] > 3) st.back = kPaleAqua;
      if (e.UXShutoku > 1600) st.back = kPaleYellow;
      break;
    }
    case kRunnerChakujun:
      if (scratched) st.text = vga::kRed;
      else RankBack(st, r.OUChakujun, true);
      break;
    case kRunnerJockeyThisYearRank: case kRunnerJockeyLastYearRank: case kRunnerTrainerThisYearRank:
    case kRunnerTrainerLastYearRank: {
      // Items up to 88 belong to the jockey and later ones to the trainer; 86 and 90 are this
      // year's ranks. Ranks 1 to 10 turn red, and 0 does not.
      const KCRecord& k = item <= 88 ? r.OUKisi : r.OUChok;
      const int rank = item == 86 || item == 90 ? k.KCRankThisYear : k.KCRankLastYear;
      if (rank >= 1 && rank <= 10) st.text = vga::kRed;
      break;
    }
    case kRunnerBirthPlace:
      for (const char8_t* area : {u8"豪", u8"新", u8"亜", u8"智", u8"伯"}) {
        if (text.find(Utf8ToSjis(reinterpret_cast<const char*>(area))) != std::string::npos) {
          st.back = kPaleAqua;
        }
      }
      break;
    case kRunnerVlxLast: case kRunnerVlxTurfShort: case kRunnerVlxTurfMiddle:
    case kRunnerVlxDirtShort: case kRunnerVlxDirtMiddle:
      // The figure sits in characters 1 to 3, after one leading character. A digit at position 3
      // shows that there is a figure to read, and the length test guards that access.
      if (p.text.size() >= 4 && p.text[3] >= '0' && p.text[3] <= '9') {
        const int v = std::atoi(p.text.substr(1, 3).c_str());
        // Shifts the scale so that the colour base lands on 100: with a base of 80, a figure of 95
        // is coloured as 115.
        st.back = HoseiTimeColor(v - s.colourBase + 100, st.back);
      }
      break;
    case kRunnerVlxRunningStyle:
      if (text == SJ(u8"逃")) st.back = vga::kAqua;
      else if (text == SJ(u8"先")) st.text = vga::kBlue;
      break;
    case kRunnerDemoted: st.text = vga::kRed; break;
    case kRunnerHorseNamePrefix: st.text = scratched ? vga::kSilver : vga::kMaroon; break;
    case kRunnerVotes:
      // Compares the untrimmed text, because the count is padded with a blank; a single vote stays
      // plain and higher counts turn pale yellow.
      if (text == SJ(u8"不明")) st.text = vga::kGray;
      else if (!text.empty() && p.text != SJ(u8" 1回")) st.back = kPaleYellow;
      break;
    case kRunnerJockeyAge: BirthdayBack(card, r.OUKisi, st); break;
    case kRunnerTrainerAge: BirthdayBack(card, r.OUChok, st); break;
    default:
      // These cells hold odds followed by the popularity in brackets. For "12.3(5)" the last
      // bracket gives 5 and the leading number 12.3, so the text is maroon. Popularity 1 to 3
      // colours the background instead. Without a bracket the popularity is 0, and the text is
      // silver, or red when scratched.
      if (item >= 229 && item <= 236) {
        const std::string_view t = p.text;
        const size_t open = t.rfind('(');
        const int pop = open != std::string_view::npos ? std::atoi(std::string(t.substr(open + 1)).c_str()) : 0;
        if (pop >= 1) {
          RankBack(st, pop);
          const double odds = std::atof(std::string(t).c_str());
          if (pop > 3) st.text = odds > 9.9 ? vga::kMaroon : (odds >= 0.1 ? vga::kBlue : vga::kGray);
        } else {
          st.text = scratched ? vga::kRed : vga::kSilver;
        }
      }
      break;
  }
}

}  // namespace zelq
