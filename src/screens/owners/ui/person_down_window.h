#pragma once
// TfmDown: the owner window "馬主データ": the shared body plus the silks
// picture, the silks commands, the code entry and the clipboard texts.

#include "screens/owners/ui/person_data_widget.h"

namespace zelq {

class ScreenRegistry;

class TfmDown : public PersonDataWidget {
  Q_OBJECT

 public:
  // The clipboard texts of the pop-up (the menu items' tags).
  enum CopyTag : int { kCopyName = 0, kCopySilks = 1, kCopyNameAndCareer = 5 };

  explicit TfmDown(QWidget* parent = nullptr);

  std::string FormName() const override { return "fmDown"; }
  void ShowPerson() override;

  QLabel* silksPicture() const { return imgFuku_; }
  // The commands of the pop-up and the buttons, for the menu items and tests.
  void EnterCode();
  void EnterSilks();
  void DownloadSilks();
  void CopyText(int tag);

 protected:
  bool NameClickChooses(QEvent::Type type) const override { return type == QEvent::MouseButtonRelease; }
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void LoadSilks();

  QLabel* imgFuku_ = nullptr;
  int pictureSize_ = 48;
};

// TfmDBRD: the breeder window "生産者データ".
class TfmDBRD : public PersonDataWidget {
  Q_OBJECT

 public:
  explicit TfmDBRD(QWidget* parent = nullptr);

  std::string FormName() const override { return "fmDBRD"; }

 protected:
  bool NameClickChooses(QEvent::Type type) const override { return type == QEvent::MouseButtonDblClick; }
};

// Installs the two windows behind DispOwnerData and DispBreederData.
void RegisterPersonDataScreens(ScreenRegistry& registry);

}  // namespace zelq
