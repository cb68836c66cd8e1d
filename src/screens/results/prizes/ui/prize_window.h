#pragma once
// The prize-money dialog ("入着賞金"): the main and added prize money of
// places 1 to 5 of the race its owner shows (a results window or a race
// card), as they stood when it opened. A child window of the workspace,
// one per command, closed by OK, Enter or Escape, and at the latest with
// its owner.

#include <QWidget>

#include <array>
#include <cstdint>

class QLabel;
class QPushButton;

namespace zelq {

class RaceCard;
struct S_SD;

class TfmShokin : public QWidget {
  Q_OBJECT

 public:
  explicit TfmShokin(QWidget* parent = nullptr);

  // Fills the amounts from a race card's header.
  void ShowCardPrize(const RaceCard& card);
  // Fills the amounts from a results window's race.
  void ShowResultPrize(const S_SD& sd);

  QLabel* amount(int place) const { return lb_[static_cast<size_t>(place - 1)]; }
  QPushButton* okButton() const { return button1_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void Fill(const std::array<int64_t, 5>& prize, const std::array<int64_t, 3>& added);

  std::array<QLabel*, 5> lb_{};
  QPushButton* button1_;
};

// Opens a new prize-money dialog in the workspace of `owner`, centred in
// it, closed with the owner; the caller fills it.
TfmShokin* NewPrizeDialog(QWidget* owner);

}  // namespace zelq
