#pragma once
// The race-mark chooser "レース印の選択" (fmSRMD): the user's race marks, no
// mark, or the mark typed in the dialog with one of 32 colour codes. Its
// rules are core (userdata/race_mark_chooser.h); the window shows them and
// places itself inside the available area of the screen it opens on.

#include <QDialog>
#include <optional>

class QCheckBox;
class QComboBox;
class QListWidget;
class QPushButton;

namespace zelq {

class RaceMarkDialog : public QDialog {
  Q_OBJECT

 public:
  explicit RaceMarkDialog(QWidget* parent = nullptr);
  ~RaceMarkDialog() override;

  // Where the dialog goes, in global pixels; unset means centred on its
  // screen in that direction. Set before it is shown.
  void RequestPlace(std::optional<int> left, std::optional<int> top);
  // -1 cancelled, a list index, kChooserTypedMark or kChooserNoMark.
  int resultCode() const { return result_; }

  // Refills the list from the settings.
  void LoadMarkList();
  // "文字入力": the typed mark asked in an input box.
  void EnterTypedMark();
  // "作成した印を選択リストに追加する".
  void AddTypedMarkToList();

  QListWidget* markList() const { return list_; }
  QComboBox* colourBox() const { return colours_; }
  QCheckBox* largeBox() const { return large_; }
  QPushButton* clearButton() const { return clear_; }
  QPushButton* typedButton() const { return typed_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Finish(int code);
  void ApplyScale(bool large);
  void SetItemHeights();

  QListWidget* list_;
  QComboBox* colours_;
  QCheckBox* large_;
  QPushButton* clear_;
  QPushButton* typed_;
  std::optional<int> left_, top_;
  int result_ = -1;
  int scalePercent_ = 100;
};

// Shows the chooser beside the anchor as the flags ask (beside: its left
// edge at the anchor's left, or at the right edge of a grid's current cell;
// below: its top 3 pixels under the anchor, or at the current cell's top)
// and gives its result code.
int RunRaceMarkChooser(QWidget* parent, bool placeBeside, bool placeBelow, QWidget* anchor);

}  // namespace zelq
