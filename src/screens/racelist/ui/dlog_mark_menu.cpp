/*
 * Builds the window's mark menu and joins each item to a RowMarker method plus an integer tag that
 * tells the method which variant to run. A triggered item first runs Refresh, which points the
 * marker's data at the window's current rows and copies its switches, and then calls the method on
 * that data. The marker reaches back to the window only through DlogMarkHost, which handles the
 * busy flag, the wait cursor and the redraw. The items at the end of the menu go to a short-lived
 * ListMarker that shares the same host and data. Tags are part of the contract with the handlers,
 * so a caption can change freely but a tag cannot.
 */
#include "screens/racelist/ui/dlog_mark_menu.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <initializer_list>

#include "foundation/ui/qt_text.h"
#include "screens/racelist/dlog_settings.h"
#include "screens/racelist/dlog_list_id_marks.h"
#include "screens/racelist/dlog_row_marker.h"
#include "screens/racelist/ui/dlog_id_lists.h"
#include "screens/racelist/ui/dlog_list_view.h"
#include "screens/racelist/ui/dlog_work_menu.h"
#include "screens/racelist/ui/dlog_window.h"

namespace zelq {
namespace {

using MarkHandler = int (RowMarker::*)(int);

// The tag is both the handler's only argument and the suffix of the action's object name, so it
// must be unique among items that share a name prefix.
struct MarkItem {
  int tag;
  const char8_t* caption;
};

// The window's part of the course: the grids, the cursor, the redraw.
class DlogMarkHost : public MarkRowsHost {
 public:
  // The window pointer is not owned and is dereferenced on each call, so the window has to outlive
  // the host.
  explicit DlogMarkHost(TfmDlog* w) : w_(w) {}
  // A plain flag and not a counter: with nested suspensions the first call with false would
  // already let the grids paint again.
  void SuspendDrawing(bool on) override { w_->listView()->shared().busy = on; }
  // Qt keeps override cursors on a stack, so each call with true needs exactly one call with
  // false, or the wait cursor stays for the whole application.
  void ShowBusy(bool on) override {
    if (on) {
      QApplication::setOverrideCursor(Qt::WaitCursor);
    } else {
      QApplication::restoreOverrideCursor();
    }
  }
  // The grids read the rows again before the summary is refreshed, so both show the new marks
  // after a single call.
  void RedrawMarks() override {
    w_->listView()->RefreshListGrids();
    w_->RefreshSumKind();
  }

 private:
  TfmDlog* w_;
};

// The items that compare rows with each other, added through `add`.
template <class Add>
void AddGroupItems(QMenu* top, const Add& add) {
  top->addSeparator();
  QMenu* same = top->addMenu(Q(u8"重複データをマークする(&D)"));
  add(same, &RowMarker::mmMarkSameUmaClick, "mmMarkSameUma",
      {{0, u8"競走馬の重複"}, {1, u8"レース・競走馬の重複(データの重複)"}});
  add(same, &RowMarker::mmMarkSameRaceClick, "mmMarkSameRace", {{0, u8"レースの重複"}});
  same->addSeparator();
  // In this menu tag 0 means "the given number or more" and tag 1 means "exactly the given
  // number".
  add(same, &RowMarker::mmMarkNxRaceClick, "mmMarkNxRace",
      {{0, u8"レースの指定数以上の重複"}, {1, u8"レースの指定数の重複"}});
  same->addSeparator();
  add(same, &RowMarker::mmMarkNxRaceChokClick, "mmMarkNxRaceChok",
      {{0, u8"レース・調教師の指定数以上の重複(多頭出し)"},
       {1, u8"レース・馬主の指定数以上の重複(多頭出し)"},
       {2, u8"レース・種牡馬の指定数以上の重複"},
       {3, u8"レース・母父馬の指定数以上の重複"},
       {4, u8"レース・ワークデータ１の指定数以上の重複"},
       {5, u8"レース・ワークデータ２の指定数以上の重複"}});
  same->addSeparator();
  // The units digit picks the person (0 jockey, 1 trainer) and the tens digit the direction (0
  // newest first, 1 oldest first), so 11 is the trainer from old to new.
  add(same, &RowMarker::mmMarkKCCountClick, "mmMarkKCCount",
      {{0, u8"同一騎手を指定数まで(新→旧)"},
       {10, u8"同一騎手を指定数まで(旧→新)"},
       {1, u8"同一調教師を指定数まで(新→旧)"},
       {11, u8"同一調教師を指定数まで(旧→新)"}});
  add(top, &RowMarker::mmMarkSameWakuClick, "mmMarkSameWaku",
      {{0, u8"同一枠番が存在するデータをマークする"}});
  const char8_t* const weights[] = {u8"同一レースで最重斤量馬をマークする",
                                    u8"同一レースで最軽斤量馬をマークする"};
  // The tens digit carries e: heaviest gives 0, 1, 2 and lightest gives 10, 11, 12. Tag 11 is thus
  // the lightest weight with two kilos added for fillies and mares.
  for (int e = 0; e < 2; ++e) {
    add(top->addMenu(Q(weights[e])), &RowMarker::mmMarkKinryouClick, "mmMarkKinryou",
        {{10 * e, u8"斤量値そのまま"},
         {10 * e + 1, u8"牝馬２キロ増"},
         {10 * e + 2, u8"馬齢斤量差"}});
  }
  add(top->addMenu(Q(u8"マーク済みのデータと一致するデータをマーク")),
      &RowMarker::mmMarkMarkedRaceClick, "mmMarkMarkedRace",
      {{kMarkedSameRace,
        u8"現在マークされているデータと同レースの全データをマークする　　 　(同一レース)"},
       {kMarkedSameMeeting,
        u8"現在マークされているデータと同一開催期間の全データをマークする　(同一開催/通常8日間)"},
       {kMarkedSameDay,
        u8"現在マークされているデータと同一日の全データをマークする　　　　(同一日)"},
       {kMarkedSameDayPlace,
        u8"現在マークされているデータと同一開催日の全データをマークする　(同場・同一日)"},
       {kMarkedSameCourse,
        u8"現在マークされているデータと同一コースの全データをマークする　　(同一コース)"}});
}

}  // namespace

// The host must stay declared before the marker: members are built in declaration order and the
// marker's constructor receives the host.
struct DlogMarkMenu::Parts {
  explicit Parts(TfmDlog* w) : host(w), marker(host) {}
  DlogMarkHost host;
  RowMarker marker;
};

// Only the pointers are set up here; the marker's data is first filled by Refresh when a command
// runs.
DlogMarkMenu::DlogMarkMenu(TfmDlog* window)
    : window_(window), parts_(std::make_unique<Parts>(window)) {}

// Defined here because unique_ptr needs the complete Parts type to delete it, and the header only
// declares it.
DlogMarkMenu::~DlogMarkMenu() = default;

// The reference lives as long as this menu, but its data is only as fresh as the last Refresh.
RowMarker& DlogMarkMenu::marker() { return parts_->marker; }

// Rows are handed over by address, not copied, so a handler works on the window's own list. The
// switches and loaded flags are copies, which is why this has to run before every command and not
// just once.
void DlogMarkMenu::Refresh() {
  MarkWindow& d = parts_->marker.data;
  RaceSearch& s = window_->search();
  DlogGridShared& shared = window_->listView()->shared();
  d.rows = &s.Rows;
  d.zenLoaded = shared.state.zenLoaded;
  // The pointer is null unless previous runs are loaded, so zenLoaded must be checked before
  // zenRows is followed.
  d.zenRows = d.zenLoaded != 0 ? &window_->prevRuns() : nullptr;
  d.horsesLoaded = s.GroupLoaded;
  d.ownersLoaded = s.OwnersLoaded;
  d.extIndexKind = s.ExtIndexKind;
  d.dispKakutei = window_->flags().IsOn(dlog_flag::kDispKakutei);
  // Cleared first so that a list emptied since the last command, or a window without a work menu,
  // counts as not loaded.
  d.workLoaded = {};
  if (DlogWorkMenu* work = window_->workMenu()) {
    for (int n = 0; n < kWorkListCount; ++n) d.workLoaded[static_cast<size_t>(n)] = !work->lists().Empty(n);
  }
  d.source = shared.source;
}

// Each call adds another complete menu to the bar, so it is meant to run once per window. The
// order of the calls below is the order on screen.
void DlogMarkMenu::Build(QMenuBar* bar) {
  QMenu* top = bar->addMenu(Q(u8"ﾏｰｸ(&M)"));
  top->setObjectName(QStringLiteral("mmMark"));
  // The one place where items are made and connected. The handler is a member pointer, so any
  // RowMarker method taking an int and returning an int fits.
  const auto add = [this](QMenu* menu, MarkHandler handler, const char* name,
                          std::initializer_list<MarkItem> items) {
    for (const MarkItem& item : items) {
      QAction* a = menu->addAction(Q(item.caption));
      // Gives names such as mmMarkChaku_52, by which an action can be found regardless of its
      // caption.
      a->setObjectName(QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(item.tag));
      // The slot keeps its own copy of the tag, because the item belongs to an initializer list
      // that is gone long before the user clicks.
      const int tag = item.tag;
      QObject::connect(a, &QAction::triggered, a, [this, handler, tag] {
        Refresh();
        (parts_->marker.*handler)(tag);
      });
    }
  };
  // Without a parent the submenu goes directly under the top menu.
  const auto sub = [top](const char8_t* caption, QMenu* parent = nullptr) {
    return (parent != nullptr ? parent : top)->addMenu(Q(caption));
  };

  QMenu* chaku = sub(u8"着順を指定してマークする");
  add(chaku, &RowMarker::mmMarkChakuClick, "mmMarkChaku",
      {{1, u8"１着"},
       {2, u8"２着"},
       {3, u8"３着"},
       {4, u8"４着"},
       {5, u8"５着"},
       {6, u8"６着"},
       {7, u8"７着"},
       {8, u8"８着"},
       {9, u8"９着"},
       {10, u8"10着"},
       {11, u8"11着"},
       {12, u8"12着"},
       {13, u8"13着"},
       {14, u8"14着"},
       {15, u8"15着"},
       {16, u8"16着"},
       {17, u8"17着"},
       {18, u8"18着"}});
  chaku->addSeparator();
  // Ranges share the handler of the single places: tags 1 to 18 are the place itself, while 52, 53
  // and 55 mean first to second, third and fifth.
  add(chaku, &RowMarker::mmMarkChakuClick, "mmMarkChaku",
      {{52, u8"1～2着"}, {53, u8"1～3着"}, {55, u8"1～5着"}});
  chaku->addSeparator();
  add(chaku, &RowMarker::mmMarkChakuClick, "mmMarkChaku",
      {{101, u8"出走取消"},
       {102, u8"発走除外"},
       {103, u8"競走除外"},
       {104, u8"競走中止"},
       {105, u8"失格"},
       {106, u8"落馬再騎乗"},
       {107, u8"降着"}});
  chaku->addSeparator();
  add(chaku, &RowMarker::mmMarkChakuClick, "mmMarkChaku",
      {{200, u8"全同着"},
       {201, u8"１着同着"},
       {202, u8"２着同着"},
       {203, u8"３着同着"},
       {250, u8"全繰り上がり"},
       {251, u8"繰り上がり１着"},
       {252, u8"繰り上がり２着"},
       {253, u8"繰り上がり３着"}});

  QMenu* ninki = sub(u8"単複の人気を比較してマークする");
  const char8_t* const conditions[] = {u8"確定オッズ", u8"指定時系列オッズ [ 1 ]",
                                       u8"指定時系列オッズ [ 2 ]", u8"指定時系列オッズ [ 3 ]",
                                       u8"指定時系列オッズ [ 4 ]"};
  // The tens digit is the odds source and the units digit the comparison: s = 3 with the last item
  // gives 32, the third time-series odds with the win rank below the place rank.
  for (int s = 0; s < 5; ++s) {
    add(sub(conditions[s], ninki), &RowMarker::mmMarkTanFukuNinkiClick, "mmMarkTanFukuNinki",
        {{10 * s, u8"単勝人気＝複勝人気"},
         {10 * s + 1, u8"単勝人気＞複勝人気"},
         {10 * s + 2, u8"単勝人気＜複勝人気"}});
  }
  QMenu* margins = sub(u8"着差を指定してマークする");
  add(margins, &RowMarker::mmMarkChakusaTClick, "mmMarkChakusaT",
      {{0, u8"１着入線馬との着差(２着以下の馬のみが対象)"},
       {1, u8"２着入線馬との着差(１着馬のみが対象)"},
       {10, u8"前走・１着入線馬との着差(２着以下の馬のみが対象)"},
       {11, u8"前走・２着入線馬との着差(１着馬のみが対象)"}});
  margins->addSeparator();
  add(margins, &RowMarker::mmMarkChakusaClick, "mmMarkChakusa",
      {{0, u8"同一レース内の最先着馬との着差でマーク"}});
  add(sub(u8"レコードレースの１着馬をマーク"), &RowMarker::mmMarkRecRace1Click, "mmMarkRecRace1",
      {{0, u8"今走レコード１着馬"}, {1, u8"前走レコード１着馬"}});
  add(sub(u8"付加タイムを指定してマークする"), &RowMarker::mmMarkFukaTimeClick, "mmMarkFukaTime",
      {{0, u8"付加タイムの範囲を指定してマークする(0.0以外)"},
       {1, u8"前走の付加タイムの範囲を指定してマークする(0.0以外)"}});
  QMenu* work = sub(u8"ワークデータ　を数値としてマークする");
  // For the computed ranges the tens digit selects the operation, 1 to 4 for plus, minus, times
  // and divide; tags from 102 on compare the two work values and need no range.
  add(work, &RowMarker::mmMakWorkRangeClick, "mmMakWorkRange",
      {{0, u8"ワーク１　の数値範囲"},
       {1, u8"ワーク２　の数値範囲"},
       {12, u8"ワーク１　＋　ワーク２　の計算結果の数値範囲"},
       {22, u8"ワーク１　－　ワーク２　の計算結果の数値範囲"},
       {32, u8"ワーク１　×　ワーク２　の計算結果の数値範囲"},
       {42, u8"ワーク１　÷　ワーク２　の計算結果の数値範囲"}});
  work->addSeparator();
  add(work, &RowMarker::mmMakWorkRangeClick, "mmMakWorkRange",
      {{102, u8"ワーク１　＝　ワーク２　をマークする"},
       {112, u8"ワーク１　≧　ワーク２　をマークする"},
       {122, u8"ワーク１　＞　ワーク２　をマークする"},
       {132, u8"ワーク１　≦　ワーク２　をマークする"},
       {142, u8"ワーク１　＜　ワーク２　をマークする"}});
  QMenu* recent = sub(u8"近走数/馬別件数でマークする");
  add(recent, &RowMarker::mmMarkLastRaceCntClick, "mmMarkLastRaceCnt",
      {{0, u8"近～走以内"}, {1, u8"近～走以前"}});
  recent->addSeparator();
  // Tags 0 and 1 are used again here, but the different name prefix keeps the object names apart.
  add(recent, &RowMarker::mmMarkRacesByUmaClick, "mmMarkRacesByUma",
      {{0, u8"馬別に最新から～件"}, {1, u8"馬別に最古から～件"}});
  top->addSeparator();
  add(sub(u8"性別を指定してマークする"), &RowMarker::mmMarkSexClick, "mmMarkSex",
      {{1, u8"牡馬"}, {2, u8"牝馬"}, {3, u8"セン馬"}});
  add(sub(u8"馬記号を指定してマークする"), &RowMarker::mmMarkMarugaiClick, "mmMarkMarugai",
      {{0, u8"(外) マル外馬をマークする"},
       {1, u8"(地) マル地馬をマークする"},
       {2, u8"(父) マル父馬をマークする"},
       {3, u8"(市) マル市馬をマークする"}});
  // These items share the handler and name prefix of the horse symbols above, so their tags start
  // at 10 to stay clear of 0 to 3.
  add(top, &RowMarker::mmMarkMarugaiClick, "mmMarkMarugai",
      {{10, u8"日を指定してマークする"},
       {15, u8"実際にWIN5の対象になったレースをマーク"},
       {20, u8"現在有効なコースのレースをマークする"},
       {21, u8"現在廃止されたコースのレースをマークする"}});
  add(top, &RowMarker::mmMarkWIN5Click, "mmMarkWIN5",
      {{0, u8"WIN5対象想定の５レースをマーク(曜日不問)"}});
  top->addSeparator();
  add(sub(u8"競走馬の最新の状態でマークする"), &RowMarker::mmMarkNowCondClick, "mmMarkNowCond",
      {{0, u8"抹消"}, {1, u8"現役"}, {2, u8"在厩"}, {3, u8"不在厩"}});
  add(sub(u8"騎手の状態を指定してマークする"), &RowMarker::mmMarkKCCondClick, "mmMarkKCCond",
      {{0, u8"現在現役の騎手"},
       {10, u8"現在抹消されている騎手"},
       {20, u8"現在抹消されている騎手(JRA所属のみ)"}});
  QMenu* tozai = sub(u8"所属(調教師)を指定してマークする");
  add(tozai, &RowMarker::mmMarkTozaiClick, "mmMarkTozai",
      {{1, u8"関東馬"}, {2, u8"関西馬"}, {3, u8"地方所属馬 [地]"}, {4, u8"海外招待馬 [外]"}});
  tozai->addSeparator();
  // Same handler as the jockey items: the units digit 1 turns 0, 10 and 20 into the trainer's 1,
  // 11 and 21.
  add(tozai, &RowMarker::mmMarkKCCondClick, "mmMarkKCCond",
      {{1, u8"現在現役の調教師"},
       {11, u8"現在抹消されている調教師"},
       {21, u8"現在抹消されている調教師(JRA所属のみ)"}});
  add(top, &RowMarker::mmMarkTradeClick, "mmMarkTrade",
      {{0, u8"レース当時馬主が違うデータをマークする"}});
  add(top, &RowMarker::mmMark2TouDashiClick, "mmMark2TouDashi",
      {{0, u8"同一厩舎の多頭出しをマークする"}});
  AddGroupItems(top, add);
  top->addSeparator();
  // Listed in reading order, not tag order; the tags are what the handler sees, so do not renumber
  // them to match the positions.
  add(sub(u8"万馬券をマークする"), &RowMarker::mmMarkMankenClick, "mmMarkManken",
      {{0, u8"単勝"},
       {1, u8"複勝"},
       {2, u8"枠連"},
       {3, u8"馬連"},
       {4, u8"馬単"},
       {5, u8"３連複"},
       {8, u8"３連複10万馬券"},
       {9, u8"３連単"},
       {10, u8"３連単10万馬券"},
       {11, u8"３連単100万馬券"},
       {13, u8"３連単1000万馬券"},
       {6, u8"連勝"},
       {12, u8"３連単以外"},
       {7, u8"どれか"}});
  // Each tag is the matching one of the submenu above plus 100: 9 becomes 109 for the trifecta.
  add(sub(u8"配当範囲を指定してマークする"), &RowMarker::mmMarkMankenClick, "mmMarkManken",
      {{100, u8"単勝"},
       {101, u8"複勝"},
       {102, u8"枠連"},
       {103, u8"馬連"},
       {104, u8"馬単"},
       {105, u8"３連複"},
       {106, u8"連勝"},
       {107, u8"どれか"},
       {108, u8"３連複10万馬券"},
       {109, u8"３連単"}});
  // The units digit again names the bet type, now on a base of 250, so 259 is the trifecta's
  // popularity.
  add(sub(u8"配当人気範囲を指定してマークする"), &RowMarker::mmMarkMankenClick, "mmMarkManken",
      {{251, u8"複勝人気"},
       {252, u8"枠連人気"},
       {253, u8"馬連人気"},
       {254, u8"馬単人気"},
       {255, u8"３連複人気"},
       {259, u8"３連単人気"}});
  add(sub(u8"外部指数でマークする"), &RowMarker::mmMarkMankenClick, "mmMarkManken",
      {{390, u8"外部指数の順位の範囲を指定してマーク"},
       {491, u8"外部指数の値の範囲を指定してマーク"}});
  top->addSeparator();
  QMenu* has = sub(u8"コメントのあるデータをマークする");
  // One handler serves all comment items by hundreds: 0 tests for presence, 100 searches the text,
  // and 200 and 300 do the same for the previous run. Tag 303 therefore searches the previous
  // run's KOL stable comment.
  add(has, &RowMarker::mmMarkCommClick, "mmMarkComm",
      {{0, u8"結果コメント"},
       {1, u8"予想コメント"},
       {2, u8"レースコメント"},
       {3, u8"KOL関係者コメント"},
       {4, u8"KOL次走へのメモ"},
       {50, u8"上記のどれか"},
       {8, u8"ワーク １"},
       {9, u8"ワーク ２"}});
  has->addSeparator();
  add(has, &RowMarker::mmMarkCommClick, "mmMarkComm",
      {{200, u8"前走結果コメント"},
       {201, u8"前走予想コメント"},
       {202, u8"前走レースコメント"},
       {203, u8"前走KOL関係者コメント"},
       {204, u8"前走KOL次走へのメモ"},
       {208, u8"前走ワーク １"},
       {209, u8"前走ワーク ２"},
       {250, u8"上記のどれか"}});
  QMenu* find = sub(u8"コメント内文字列を検索してマークする");
  add(find, &RowMarker::mmMarkCommClick, "mmMarkComm",
      {{100, u8"結果コメント"},
       {101, u8"予想コメント"},
       {102, u8"レースコメント"},
       {103, u8"KOL関係者コメント"},
       {104, u8"KOL次走メモ"},
       {150, u8"上記全て"}});
  find->addSeparator();
  add(find, &RowMarker::mmMarkCommClick, "mmMarkComm",
      {{300, u8"前走結果コメント"},
       {301, u8"前走予想コメント"},
       {302, u8"前走レースコメント"},
       {303, u8"前走KOL関係者コメント"},
       {304, u8"前走KOL次走へのメモ"},
       {350, u8"上記の全て"}});
  // The work data searches have their own block of tags, in which 902 and 903 are the previous
  // run's counterparts of 900 and 901.
  add(sub(u8"ワークデータ内文字列を検索してマークする"), &RowMarker::mmMarkCommClick, "mmMarkComm",
      {{900, u8"ワーク １"},
       {901, u8"ワーク ２"},
       {902, u8"前走ワーク １"},
       {903, u8"前走ワーク ２"}});
  add(sub(u8"ワークデータ１と２を比較してマークする"), &RowMarker::mmMarkMatch12Click,
      "mmMarkMatch12",
      {{0, u8"ワーク １ とワーク ２ が一致するデータをマークする"},
       {1, u8"ワーク １ がワーク ２ に含まれるデータをマークする"},
       {2, u8"ワーク ２ がワーク １ に含まれるデータをマークする"}});
  top->addSeparator();
  add(sub(u8"約半分のデータをマークする"), &RowMarker::mmMarkRandomClick, "mmMarkRandom",
      {{0, u8"ランダムにマークする"},
       {1, u8"後半のデータをマークする"},
       {2, u8"偶数番目のデータをマークする"},
       {3, u8"偶数日のデータにマークする"},
       {4, u8"偶数番号のレースにマークする"}});
  // The ListMarker is made anew for each command, after Refresh, and works on the same data as the
  // row marker.
  AddListMarkItems(top, [this](ListMarkHandler handler, int tag) {
    Refresh();
    ListMarker lists(parts_->host, parts_->marker.data);
    (lists.*handler)(tag);
  });
}

}  // namespace zelq
