#pragma once
// The standard-time guide of the card's index tabs: the panel that says the
// VLX index lacks standard times, with a button that downloads the
// standard-time file and a help button.

#include <string>

namespace zelq {

class RaceCard;

inline constexpr int kStandardTimeHelp = 79504;  // the guide's help topic

// Computes the VLX rows of every runner that has none yet, so the guide
// state is final for the shown race.
void CompleteVlxRows(RaceCard& card);

// The guide's message for the card's state; empty for state 0 (no panel).
// [VELMOR_ENV] STXDate tells an old file from missing data.
std::string VlxGuideMessage(const RaceCard& card);

// "基準タイムファイルをダウンロードする": without a server set only that is
// said; else at once when every counted run lacks a standard time (state 5),
// otherwise after the overwrite question. The download is the main menu's
// (app/stx_download.h). False when nothing was downloaded.
bool DownloadStandardTimeFile(const RaceCard& card);

}  // namespace zelq
