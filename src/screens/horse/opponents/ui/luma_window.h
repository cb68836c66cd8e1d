#pragma once
// The opponent list "対戦馬リスト" (TfmLuma): shows what its LumaList holds,
// one column per past run and one row per place, and hands the user's
// commands to it and to the screens it opens.

#include "app/ui/screen_window.h"
#include "foundation/refresh.h"
#include "screens/horse/opponents/luma_list.h"

class QLabel;
class QMenu;
class QTableWidget;
class QToolButton;

namespace zelq {

class ScreenRegistry;

class TfmLuma : public ScreenWindow, public RefreshReceiver {
  Q_OBJECT

 public:
  explicit TfmLuma(QWidget* parent = nullptr);
  ~TfmLuma() override;

  LumaList& list() { return list_; }
  // The list of the horse, registered under `parent`.
  bool OpenForHorse(const O_UD& horse, std::string_view cardKeys, WindowHistory::NodeId parent);

  void Refill();
  // The current cell (grid row and column).
  void SetCurrent(int col, int row);
  void ShowRunResult();
  void ShowCellHorse();
  void HighlightCurrent();
  void ShowKettoHyo();
  void CheckCurrent(bool add);
  void OpenFile(int mode);
  void CopyText();
  void OutputMenu();
  void WriteOutput(int kind);
  void FunctionKeyPressed(int code);
  void OnRefresh(int code, intptr_t param) override;

  QTableWidget* grid() const { return dgLuma_; }
  QLabel* nameLabel() const { return sttBamei_; }
  QLabel* emptyLabel() const { return empty_; }
  QMenu* popup() const { return pmLuma_; }
  QMenu* outputs() const { return pmTextOut_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  const LumaSlot* CurrentSlot();
  std::string CurrentText();
  void ShowNameLabel();
  void PreparePopup();

  LumaList list_;
  QTableWidget* dgLuma_ = nullptr;
  QLabel* sttBamei_ = nullptr;
  QLabel* empty_ = nullptr;
  QToolButton* spbOut_ = nullptr;
  QMenu* pmLuma_ = nullptr;
  QMenu* pmTextOut_ = nullptr;
  QAction* mmRaceMarkColor_ = nullptr;
  int col_ = 1, row_ = kLumaHeaderRows;
};

void RegisterLumaScreens(ScreenRegistry& registry);

}  // namespace zelq
