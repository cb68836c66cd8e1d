#pragma once
// The results window's items of copies, data views, the bookmark, the
// course group, the user tab's title and the videos: the ファイル menu, the
// items added to 編集, 検索 and 表示 and to the grid pop-up, and the tool
// bar's "ｺｰﾅｰ順", "RV" and "P". The texts and rules are the core's
// (race/results_guide_texts.h, race/results_guide_panels.h).

class QMenu;

namespace zelq {

class FlowLayout;
class TfmDsei;

// The ファイル menu's output menu, copies, training-video list and close.
void AddResultsFileItems(TfmDsei& w, QMenu& file);
// 編集: the bookmark and the course group.
void AddResultsGuideEditItems(TfmDsei& w, QMenu& edit);
// 検索: the race and paddock videos (shown with the video links on).
void AddResultsVideoItems(TfmDsei& w, QMenu& search);
// 表示: the KOL list, the corner orders and the data views.
void AddResultsViewItems(TfmDsei& w, QMenu& view);
// The grid pop-up: the runner's training video, the race video and the
// user tab's title.
void AddResultsGuidePopupItems(TfmDsei& w, QMenu& menu, int runner);
// The tool bar's buttons after the course labels, kept to the row's right.
void AddResultsGuideButtons(TfmDsei& w, FlowLayout* row);

// "RV" and "P" shown while the video links are on.
void ShowResultsVideoButtons(TfmDsei& w);
// The video-link setting ([ENTD] WindowFlag).
bool ResultsVideoLinksOn();

}  // namespace zelq
