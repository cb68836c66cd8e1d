#pragma once
// plUD, the lower one-horse panel of the horse search window: a sky-blue
// bar (Panel1) that resizes it, then the panels of the horse under the
// cursor. The name, pedigree, owner and breeder panels start a drag of
// their text; the pop-up pmUDP of every panel copies its text and links it.

#include <QWidget>

#include <array>

#include "screens/horse/search/suma_lower_panel.h"

class QAction;
class QLabel;
class QCheckBox;
class QMenu;
class QToolButton;

namespace zelq {

class SumaLowerView : public QWidget {
 public:
  explicit SumaLowerView(QWidget* parent);
  // Shows what ShowLowerPanel gave.
  void Show(const SumaLowerPanel& panel);
  QLabel* panel(const char* name) const;
  QCheckBox* typeBox() const { return dispType_; }
  // "詳細" beside the sale price and "取得" beside the silks picture imFuku.
  QToolButton* priceButton() const { return priceButton_; }
  QToolButton* silksButton() const { return silksButton_; }
  // The owner's silks on the panel's colour; with no owner (code below 1)
  // the picture and "取得" are hidden.
  void ShowSilks(int ownerCode);
  QLabel* silksPicture() const { return silks_; }
  // The text of a panel as the clipboard takes it: doubled "&&" as one.
  static QString PanelText(const QLabel* label);
  // The pop-up pmUDP made ready over a panel: the copy item only for a
  // text, the horse web links for it.
  void pmUDPPopup(QLabel* panel);
  QMenu* popupMenu() const { return pmUDP_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QLabel* Add(const char* name, int width);
  void BuildPopup();
  QWidget* bar_;
  QCheckBox* dispType_;
  QToolButton* priceButton_;
  QToolButton* silksButton_;
  QLabel* silks_;
  QLabel* pressed_ = nullptr;
  QMenu* pmUDP_ = nullptr;
  QAction* copy_ = nullptr;  // pmCopyClip
  QLabel* popupPanel_ = nullptr;
};

}  // namespace zelq
