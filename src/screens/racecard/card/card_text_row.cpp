/*
 * Builds the fixed-width runner rows of the card texts from lists of item codes.
 * FormatRunnerTextRow joins the pieces that RunnerTextPiece gives for each code, and that function
 * hands the harder ones to the helpers above it. Columns line up only because the pieces are
 * padded and cut to a set number of bytes, mostly by PadCut, so a changed width must be matched in
 * the headings of the texts that use it. Nothing here alters the card.
 */
#include "screens/racecard/card/card_text_row.h"

#include "foundation/blank_text.h"
#include "foundation/code_colors.h"
#include "foundation/horse_ages.h"
#include "foundation/horse_codes.h"
#include "foundation/run_texts.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_cell.h"
#include "foundation/width_convert.h"
#include "screens/racecard/card/card_race_card.h"
#include "store/horse_row_checks.h"

namespace zelq {

namespace {

// The same-name test: the trimmed name without blanks; an empty name never
// matches.
std::string NameKey(std::string_view name) { return StripSpaces(TrimBlanks(name), 60); }

// Compares the whole normalised names, not the shortened ones that are printed, so two owners
// whose first 8 bytes agree are not taken for the same. `row` is 1-based and must already be
// checked. The runner's own entry is skipped, otherwise every named runner would match itself.
template <class Get>
bool SharedWithAnother(const RaceCard& card, int row, Get get) {
  const std::string key = NameKey(get(card.runners[row - 1]));
  if (key.empty()) return false;
  for (size_t i = 0; i < card.runners.size(); ++i) {
    if (static_cast<int>(i) == row - 1) continue;
    if (NameKey(get(card.runners[i])) == key) return true;
  }
  return false;
}

// Without a frame number, "仮" takes 2 bytes and leaves the third for the blinker "B", which is
// shown there only on an entry list. With a frame the blinker column comes first: frame 5 gives "
// 5 " or "B5 ".
std::string FramePiece(const RaceCard& card, const O_UD& r) {
  std::string out;
  if (r.OUWakuban == 0) {
    out = SJ(u8"仮");
    if (card.kind == kCardEntryList && r.OUBlinker != 0) out += "B";
  } else {
    out.assign(1, r.OUBlinker != 0 ? 'B' : ' ');
    out += std::to_string(r.OUWakuban);
  }
  return PadCut(out, 3);
}

// The first byte is "*" for a changed jockey, and the name follows. A changed runner whose jockey
// code is 0 is shown as undecided; other runners without a positive code get blanks.
std::string JockeyPiece(const RaceCard& card, const O_UD& r, size_t width) {
  std::string out;
  if (r.OUKisi.KCCode > 0) {
    out.assign(1, IsJockeyChanged(r, card.header.Date6()) ? '*' : ' ');
    out += StripSpacesIfOpt(r.OUKisi.KCName.view(), 8);
  } else if (r.OUKisiChanged != 0 && r.OUKisi.KCCode == 0) {
    out = SJ(u8"  (未定) ");
  }
  return PadCut(out, width);
}

// The weight is held in tenths. 555 gives "55.5", which leaves no room for the allowance mark; 550
// gives " 55" and a 2-byte mark chosen by OUMinarai, where values above 3 count as 0 and give
// blanks.
std::string WeightPiece(const O_UD& r) {
  std::string out;
  if (r.OUFutan % 10 != 0) {
    out = StrFormat("%4.1f", r.OUFutan / 10.0);
  } else {
    const size_t mark = r.OUMinarai <= 3 ? r.OUMinarai : 0;
    out = StrFormat(" %2d", r.OUFutan / 10) + std::string(TableCell(SJ(u8"  ☆△▲"), 2, mark));
  }
  if (r.OUKisiChanged != 0) {
    if (r.OUFutan == 0) {
      out.clear();
    } else {
      // The change sign needs 3 bytes of the 5, so it is added only when the trimmed weight is
      // shorter than 4. "55" becomes "55 変", while "55.5" or a weight with an allowance mark stays
      // as it is.
      const std::string_view trimmed = TrimBlanks(out);
      if (trimmed.size() < 4) out = std::string(trimmed) + SJ(u8" 変");
    }
  }
  return PadCut(out, 5);
}

// The area mark and the name share 12 bytes, and byte 13 is kept for the "<", so a long name
// cannot push it out.
std::string PersonPiece(const RaceCard& card, int row) {
  const O_UD& r = card.runners[row - 1];
  if (r.OUChok.KCCode <= 0) return std::string(13, ' ');
  const bool same =
      SharedWithAnother(card, row, [](const O_UD& o) { return o.OUChok.KCName.view(); });
  return PadCut(std::string(ShozokuMark(r.OUChok.KCArea)) +
                    StripSpacesIfOpt(r.OUChok.KCName.view(), 8),
                12) +
         (same ? "<" : " ");
}

template <class Get>
std::string NamePiece(const RaceCard& card, int row, Get get) {
  const bool same = SharedWithAnother(card, row, get);
  return PadCut(FitBytes(get(card.runners[row - 1]), 8), 8) + (same ? "<" : " ");
}

std::string MarkPiece(const O_UD& r, int slot) { return PadCut(r.OUUmaMark[slot - 1].view(), 2); }

}  // namespace

// From 100 on, the tens become a letter: 125 gives 12 + 55 = 67, "C", and so "C5". The letters
// reach "Z" at 359.
std::string HorseNumberPiece(int n) {
  if (n >= 100) return StrFormat("%c%1d", static_cast<char>(n / 10 + 55), n % 10);
  return StrFormat("%2d", n);
}

std::string PadCut(std::string_view text, size_t n) {
  // The length is tested after the cut, so a result shorter than n is filled up too.
  std::string out = FitBytes(text, n);
  if (out.size() < n) out.append(n - out.size(), ' ');
  return out;
}

char NameMark(const O_UD& runner) {
  return runner.OUMark == '$' || runner.OUMark == '*' ? runner.OUMark : ' ';
}

std::string RunnerNameText(const O_UD& runner) {
  return StripSpacesIfOpt(TrimBlanks(runner.OUIndex.UXName.view()), 18) +
         std::string(TrimBlanks(runner.OUBamei2.view()));
}

std::string RunnerTextPiece(const RaceCard& card, int row, int code) {
  // This check covers the helpers below, which index the runners with row - 1 unchecked.
  if (row < 1 || row > static_cast<int>(card.runners.size())) return {};
  const O_UD& r = card.runners[row - 1];
  switch (code) {
    case kTextFrame:
      return FramePiece(card, r);
    case kTextHorseNumber:
      return HorseNumberPiece(r.OUUmaban);
    case kTextName:
      // The mark, name and suffix share 19 bytes, so the suffix is cut first when the name is
      // long. The blank after them keeps the next column apart.
      return PadCut(std::string(1, NameMark(r)) + RunnerNameText(r), 19) + " ";
    case kTextSexAge: {
      const std::string_view key = r.OUIndex.UXCode.view();
      // The age is worked out from the horse code, so a runner without one gets blanks.
      if (key.empty() || key[0] == ' ') return std::string(4, ' ');
      return PadCut(SexAgeText(r.OUSex, UmaAgeAtYear(key, card.header.year)), 4);
    }
    case kTextJockey:
      return JockeyPiece(card, r, 9);
    case kTextJockeyShort:
      return JockeyPiece(card, r, 7);
    case kTextWeight:
      return WeightPiece(r);
    case kTextTrainer:
      return PersonPiece(card, row);
    case kTextOwner:
      return NamePiece(card, row, [](const O_UD& o) -> std::string_view { return o.OUOwnrName; });
    case kTextBreeder:
      return NamePiece(card, row, [](const O_UD& o) -> std::string_view { return o.OUBrdrName; });
    case kTextCoatColour:
      return PadCut(CoatColorName(r.OUKeiro), 4);
    case kTextHorseMark1:
      return MarkPiece(r, 1);
    case kTextHorseMark2:
      return MarkPiece(r, 2);
    case kTextHorseMark3:
      return MarkPiece(r, 3);
    case kTextHorseMark4:
    case kTextHorseMark5:
    case kTextHorseMark6:
    case kTextHorseMark7:
    case kTextHorseMark8:
      // Relies on codes 413 to 417 being consecutive: 415 gives slot 6.
      return MarkPiece(r, code - kTextHorseMark4 + 4);
    case kTextBlank:
      return " ";
    default:
      return {};
  }
}

std::string FormatRunnerTextRow(const RaceCard& card, int row, std::span<const int> codes) {
  if (row < 1 || row > static_cast<int>(card.runners.size())) return {};
  std::string out;
  for (int code : codes) out += RunnerTextPiece(card, row, code);
  return out;
}

}  // namespace zelq
