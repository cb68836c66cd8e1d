#pragma once
// What the odds window's text and CSV layouts (odds_text_out.h) share: the
// window's race seen by one output, with the horse facts and the cell
// formatting context of its display mode, and the layout writers.

#include <string>

#include "screens/odds/odds_cell_format.h"

namespace zelq {

class OddsScreen;
class OutputTextFile;
struct TOddsUma;

class OddsOutputRace {
 public:
  explicit OddsOutputRace(OddsScreen& screen);

  OddsScreen& screen;
  const TOddsData& odds;
  OddsCellContext ctx;  // the window's display mode, no vote marks
  bool umarenSold = true;
  bool showResults = true;  // "レース結果を表示しない" unchecked

  int Runners() const;
  bool IsHorse(int h) const { return h >= 1 && h <= Runners(); }
  // The horse of the window's list (an empty one outside it).
  const TOddsUma& Uma(int h) const;
  // The win popularity (the card's when the odds hold none); 0 none.
  int Popularity(int h) const;
  // Win odds as a real number; 0 none.
  double WinOdds(int h) const;
  // The name without and with its mark character in front.
  std::string Name(int h) const;
  std::string MarkedName(int h) const;
  // The finishing position of the result; 0 none.
  int Place(int h) const;
  // The pair's quinella cell, or where quinella is not sold the bracket
  // quinella cell of the horse numbers.
  CellFormatResult RenCell(int a, int b) const;
  // 1 / (1/e(p,q) + 1/e(q,p)) of the exacta odds; 0 unless both are priced.
  double SyntheticUmatan(int p, int q) const;
  // The summed win probabilities of three horses (x100); false unless all
  // three have win odds.
  bool WinShareSum(int a, int b, int c, double* percent) const;
  // The field separator of the CSV layouts.
  std::string Sep() const;
};

// The formatted-text layouts.
void WriteTanText(OddsOutputRace& race, OutputTextFile& file);
void WriteWakurenText(OddsOutputRace& race, OutputTextFile& file);
void WriteUmarenText(OddsOutputRace& race, OutputTextFile& file);
void WriteUmatanText(OddsOutputRace& race, OutputTextFile& file);
void WriteSanrenpukuText(OddsOutputRace& race, OutputTextFile& file);
void WriteSanrentanText(OddsOutputRace& race, OutputTextFile& file);
void WriteMatrixText(OddsOutputRace& race, bool exacta, OutputTextFile& file);

// The CSV layouts of this window (the trio, trifecta and matrix CSV are the
// shared tables of odds_tables.h).
void WriteTanCsv(OddsOutputRace& race, OutputTextFile& file);
void WriteWakurenCsv(OddsOutputRace& race, OutputTextFile& file);
void WriteUmarenCsv(OddsOutputRace& race, OutputTextFile& file);
void WriteUmatanCsv(OddsOutputRace& race, OutputTextFile& file);

}  // namespace zelq
