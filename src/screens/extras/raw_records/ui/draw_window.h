#pragma once
// The developer's raw record viewer "Data Labデータの表示": a file of
// data-service records as a table, chosen in the file dialog or dropped on
// the window, and the screen or the dump a row opens.

#include <string_view>

#include "app/ui/screen_window.h"
#include "screens/extras/raw_records/draw_list.h"

class QLabel;
class QLineEdit;
class QSpinBox;
class QStackedWidget;
class QTableView;

namespace zelq {

class ScreenRegistry;
class GridModel;

class TfmDRaw : public ScreenWindow {
  Q_OBJECT

 public:
  explicit TfmDRaw(QWidget* parent = nullptr);
  ~TfmDRaw() override;

  DRawList& list() { return list_; }
  void Prepare();
  void spbSelFileClick();
  // A name that is no existing file is ignored.
  void LoadFile(std::string_view fileName);
  void spbDispDataClick();
  void dgDRawDblClick(int row, int column);
  void OpenRelated(int row);

  QTableView* grid() const { return dgDRaw_; }
  bool gridShown() const;
  QString statusCount() const;
  QString dataType() const;

 protected:
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void ShowLines();
  void ApplyLayout();

  DRawList list_;
  DRawGrid grid_{list_};
  GridModel* model_ = nullptr;
  QTableView* dgDRaw_ = nullptr;
  QLabel* plMain_ = nullptr;
  QStackedWidget* stack_ = nullptr;
  QLineEdit* edDataType_ = nullptr;
  QSpinBox* udStartP_ = nullptr;
  QSpinBox* udSize_ = nullptr;
  QLabel* countPanel_ = nullptr;
  QLabel* filePanel_ = nullptr;
};

void RegisterDRawScreens(ScreenRegistry& registry);

}  // namespace zelq
