#pragma once
// The meeting information of the race-day menu's window: the weather and
// going panels plBaba (one per meeting column, an announcement box that
// fetches the meeting information again on a double click), the page
// "開催情報" (the update time lbUpdateDate over the event list lbxEvent, its
// items coloured by kind, a double click opening the horse or the race of an
// item) and the pop-up "JV一括取得▼" of the bulk download.

#include <QWidget>
#include <array>
#include <functional>

class QLabel;
class QListWidget;
class QMenu;

namespace zelq {

class TDden;

class WeatherPanelsView : public QWidget {
  Q_OBJECT

 public:
  WeatherPanelsView(TDden& core, QWidget* parent = nullptr);
  // The panels as the core's weather panels say; hidden without any.
  void Reload();
  QWidget* panel(int column) const { return panels_[static_cast<size_t>(column)]; }
  QLabel* timeBox(int column) const { return times_[static_cast<size_t>(column)]; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  TDden& core_;
  std::array<QWidget*, 3> panels_{};
  std::array<QLabel*, 3> weather_{}, turf_{}, dirt_{}, times_{};
};

class EventPage : public QWidget {
  Q_OBJECT

 public:
  EventPage(TDden& core, QWidget* parent = nullptr);
  // The items and the update time as the core holds them; the last item shown.
  void Reload();
  QListWidget* list() const { return list_; }
  QLabel* updateLabel() const { return update_; }

 private:
  TDden& core_;
  QLabel* update_;
  QListWidget* list_;
};

// "JV一括取得▼" (pmDownloadJvRtds): the by-date and by-race downloads.
QMenu* MakeJvDownloadMenu(QWidget* parent, TDden& core);
// The file menu's items of the real-time data, the meeting information, the
// day memo and the special-registration marks; `popupJv` pops up the
// download menu.
void AddMeetingInfoItems(QMenu* file, TDden& core, std::function<void()> popupJv);

}  // namespace zelq
