#pragma once
// The race-card mode of the five-generation table ("出馬表モード"): the
// runners handed over by the card, stepping through them, the runner menu
// and lines, and the horse marks stored from the table. The table does not
// own the card: it holds it through the card's life token and leaves card
// mode when the card has gone.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "screens/pedigree/table/khyo_commands.h"

namespace zelq {

class RaceCard;
struct O_UD;

class KettoRunners {
 public:
  // `n` 0 is no card mode.
  void Start(std::string keys, int n, RaceCard* card, std::weak_ptr<const char> alive);
  // The card while it lives; nullptr (and card mode left) once it has gone.
  RaceCard* Card();
  bool Active() { return n_ > 0 && Card() != nullptr; }
  int n() const { return n_; }
  const std::string& keys() const { return keys_; }

  bool CanGoBack() const { return n_ > 1; }
  bool CanGoNext() const { return n_ > 0 && 8 * static_cast<size_t>(n_) < keys_.size(); }
  // Runner i's key (1-based); empty beyond the runners.
  std::string KeyOf(int i) const;
  // The step made: n changed and the key of the runner to open; empty when
  // the step is not possible.
  std::string Back();
  std::string Next();
  std::string Choose(int tag);
  // The runner entry of runner n, nullptr without a living card.
  O_UD* Runner();
  // The table's subject is the current runner (also after a back step),
  // so its caption carries the runner number.
  bool ShowsRunner(const KettoSlot& subject);
  // The card kinds whose runners take marks here: 0, 1 and 3.
  bool TakesMarks();
  // The mark of the set for runner n, written to the card only when stored.
  bool StoreMark(int set, std::string_view mark);

 private:
  std::string keys_;
  int n_ = 0;
  RaceCard* card_ = nullptr;
  std::weak_ptr<const char> alive_;
};

// "前の馬"/"次の馬": the caption part " [ n番 ] " between the table's title
// and space ("血統表 ", "９代血統表 ") and the name.
std::string RunnerCaption(int n, std::string_view name, std::string_view title = {});
// The items of "他馬", tag i, "\b" before the right-aligned popularity;
// an item with `breakBefore` starts a new menu column.
struct KettoRunnerItem {
  std::string caption;
  int tag = 0;
  bool breakBefore = false;
};
std::vector<KettoRunnerItem> RunnerMenuItems(const RaceCard& card);
// lbDenBamei and lbDenOdds.
std::string RunnerNameLine(const O_UD& r);
std::string RunnerOddsLine(const O_UD& r);

}  // namespace zelq
