#pragma once
// CardTextSources: the per-runner figures the card's formatted texts read
// and that other pieces of the card compute (the index tables: VLX cells,
// finish counts, hole tendency, the external index's name and type; the KOL
// comment list). Every member has a neutral answer (empty cells, no counts),
// so the texts are written with none of those pieces built; a piece that is
// built overrides its members and is installed with SetCardTextSources.

#include <array>
#include <cstdint>
#include <string>

namespace zelq {

class RaceCard;

// Categories of the card's finish counts, in the order of its count table.
enum FinishCategory : int {
  kFinishCentralFlat = 0,  // 中央平地全
  kFinishSameJockey = 1,   // 同騎手
  kFinishSameSurface = 2,  // 同全芝ダ障
  kFinishSameDistance = 3, // 同距離
  kFinishSamePlace = 4,    // 同場芝ダ障
  kFinishSameCourse = 5,   // 同場同コース
  kFinishSameClass = 6,    // 同クラス
};

using FinishCounts = std::array<uint16_t, 4>;  // 1st, 2nd, 3rd, unplaced

class CardTextSources {
 public:
  virtual ~CardTextSources() = default;
  // Cells 0 to 6 of runner `row`'s VLX index (row 1-based), from the card's
  // tables (card_indexes.h).
  virtual std::array<std::string, 7> VlxCells(RaceCard& card, int row);
  // The developer-mode rating cells 11 to 16 of the VLX grid; false when the
  // grid has no more than 16 columns. Neutral: false.
  virtual bool VlxRatingCells(RaceCard&, int, std::array<std::string, 6>*) { return false; }
  // The runner's finish counts of a category (row 1-based): the card's own
  // count table (card_indexes.h).
  virtual FinishCounts RunnerFinishCounts(RaceCard& card, int row, int category);
  // The runner's hole-tendency verdict ("穴傾向", "大穴傾向" or empty), from
  // the card's count table.
  virtual std::string HoleTendencyText(RaceCard& card, int row);
  // The name and value type of the card's first external index (its slot
  // read on first use, card_ext_indexes.h); empty and 0 while the card's
  // index switch is off.
  virtual std::string ExtIndexName(RaceCard& card);
  virtual int ExtIndexType(RaceCard& card);
  // The card's KOL comment and memo list as one text (CR LF lines).
  virtual std::string KolCommentListText(RaceCard&) { return {}; }
};

CardTextSources& CurrentCardTextSources();
// Installs sources for every card (nullptr: the neutral set again). The
// caller keeps them alive.
void SetCardTextSources(CardTextSources* sources);

}  // namespace zelq
