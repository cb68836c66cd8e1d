#pragma once
// The rankings' outputs that the race card writes without the rankings
// window: kind 4 (the fixed-item CSV) and kinds 300 to 319 (the screen image
// of tab 0 to 19). When a rankings window stands over the card its order
// is written; otherwise a rankings model is made for the card alone, every
// item shown, ordered by horse number.

namespace zelq {

class DerkRanking;
class OutputTextFile;
class RaceCard;

// The kinds written here.
bool IsRankingOutputKind(int kind);
// TMden.WriteRankingsOutput: the titles only with `firstOfSeries`.
void WriteRankingsOutput(RaceCard& card, OutputTextFile& file, int kind, bool firstOfSeries);

// The rankings windows' models (a window registers its own while it lives).
void RegisterShownRanking(DerkRanking* m);
void UnregisterShownRanking(DerkRanking* m);
DerkRanking* ShownRankingOf(const RaceCard& card);

}  // namespace zelq
