#pragma once
// The race list window's time-series odds batch outputs in the extended
// output menu (Shift+F8): "時系列オッズ(フルCSV形式)", "指定時系列オッズ(CSV形式)",
// "指定時系列オッズ(JV-Dataオッズ仕様)", "指定時系列オッズ(JV-Data速報オッズ生成)"
// and "　[設定] 指定時系列オッズの出力内容"; "[設定] 指定時系列オッズ条件設定" of
// the "検索(&S)" menu; and the race commands of the list's pop-up on the
// current row (videos, course group). The work is
// screens/racelist/output/dlog_jikei_list_out.h and dlog_row_race_commands.h.

#include <QObject>

class QMenuBar;

namespace zelq {

class TfmDlog;

// Lives as a child of the window.
class DlogJikeiOutMenu : public QObject {
 public:
  explicit DlogJikeiOutMenu(TfmDlog* window);
  void Build(QMenuBar* bar);

  // Every batch output by its menu tag (0-6, 10-16, 50, 55, 70, 75, 77).
  void pmJikeiOutCsvClick(int tag);
  // The PART combination (1 .. 1234) chosen; the menu opens again.
  void pmSelJikeiP1Click(int tag);
  // The settings dialog at its time-series page; the menu opens again.
  void pmSetJikeiCondClick();
  // The same from the main menu, without the menu.
  void mmSetJikeiCondClick();
  void pmAddCourseGruopClick();

 private:
  void BuildOutputs();
  void BuildPopup();

  TfmDlog* w_;
};

// Makes the window's DlogJikeiOutMenu and adds its items.
void BuildDlogJikeiOutMenu(TfmDlog& w, QMenuBar* bar);

}  // namespace zelq
