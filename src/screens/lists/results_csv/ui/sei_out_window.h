#pragma once
// TfmSeiOut: the modal dialog "開催成績CSV出力": the meetings chosen through
// the meeting selection, one of the nine contents, one output file or one
// automatically named file per meeting; the run itself is SeiOutWriter's.

#include <QDialog>
#include <string>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

namespace zelq {

class TfmSeiOut : public QDialog {
  Q_OBJECT

 public:
  explicit TfmSeiOut(QWidget* parent = nullptr);

  // "開催選択": adds the meetings chosen in the meeting selection.
  void SelKaisaiClick();
  // "クリア".
  void ClearKaisaiClick();
  // "参照".
  void CnfFileClick();
  // "出力開始".
  void Start();

  const std::vector<std::string>& SeiOutList() const { return seiOutList_; }
  QButtonGroup* contents() const { return rgContents_; }
  QComboBox* fileName() const { return cbxOutFName_; }
  QCheckBox* autoName() const { return ckbAutoFName_; }
  QLabel* countLabel() const { return lbKaisaiCount_; }
  QLabel* messagePanel() const { return plMessage_; }
  QPushButton* button(const QString& name) const;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void done(int result) override;

 private:
  void ShowCount();
  void SetPanel(const std::string& sjis, bool running);

  std::vector<std::string> seiOutList_;
  QButtonGroup* rgContents_ = nullptr;
  QComboBox* cbxOutFName_ = nullptr;
  QCheckBox* ckbAutoFName_ = nullptr;
  QLabel* lbKaisaiCount_ = nullptr;
  QLabel* plMessage_ = nullptr;
};

// The main menu's "開催成績CSV出力" and "開催成績CSV形式出力".
void RegisterSeiOutCommands();

}  // namespace zelq
