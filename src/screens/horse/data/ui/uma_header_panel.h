#pragma once
// UmaHeaderPanel: the header panel of the horse data window (plUD) and its
// notice panel (plUD1), copying what the screen's header model holds:
// name, profile, pedigree, people, silks, money, counts, status, the card
// runner's labels and the commands the mode offers.

#include <QHash>
#include <QWidget>

#include "screens/horse/data/uma_header.h"

class QFrame;
class QLabel;
class QLineEdit;
class QToolButton;

namespace zelq {

class UmaDataScreen;

class UmaHeaderPanel : public QWidget {
  Q_OBJECT

 public:
  UmaHeaderPanel(UmaDataScreen& screen, QWidget* parent);

  // Shows the screen's header model (hidden when it failed).
  void ShowHeader();
  // The notice panel under the tabs; the window places it.
  QFrame* noticePanel() const { return plUD1_; }
  // The card runner's yellow panel of the status line and the notes
  // (lbUDData, lbUDComment), shown in card mode only.
  QFrame* cardPanel() const { return plCard_; }
  // The commands of the mode ("騎乗馬", "同厩馬", "他馬", "馬コメント編集",
  // "今週レース"); the window puts them into its tool bar.
  QWidget* commandButtons() const { return plCommands_; }
  void ShowCardLines();

  // For tests and the outputs: a label by its name ("lbBamei", "plUmanushi",
  // ...), a button by its name ("spbLatest", ...); nullptr when unknown.
  QLabel* label(const char* name) const { return labels_.value(QString::fromLatin1(name), nullptr); }
  QToolButton* button(const char* name) const { return buttons_.value(QString::fromLatin1(name), nullptr); }
  QLineEdit* copyField() const { return edBameiA_; }
  QLabel* silks() const { return imFuku_; }

 private:
  QLabel* AddLabel(const char* name);
  QLabel* AddCaption(const char8_t* text, const char* name = nullptr);
  QToolButton* AddButton(const char* name, const char8_t* caption);
  void Apply(const char* name, const HeaderLabel& l);

  UmaDataScreen& screen_;
  QHash<QString, QLabel*> labels_;
  QHash<QString, QToolButton*> buttons_;
  QLineEdit* edBameiA_ = nullptr;
  QLabel* imFuku_ = nullptr;
  QFrame* plUD1_ = nullptr;
  QLabel* lbNotice1_ = nullptr;
  QLabel* lbNotice2_ = nullptr;
  QFrame* plCard_ = nullptr;
  QWidget* plCommands_ = nullptr;
  QLabel* lbUDData_ = nullptr;
  QLabel* lbUDComment_ = nullptr;
};

}  // namespace zelq
