#pragma once
// TVLM: the application-wide state of the program, owned by the main window
// and reached by every subsystem. It is the composition of the parts that
// each layer owns, one over the other:
//   SharedState  foundation/shared_state.h  folders, today, flags, settings,
//                                           side lists, progress, the outside world
//   StoreState   store/store_state.h        the store's families (store/*_part.h)
//   IntakeState  intake/intake_state.h      JV-Link and the real-time download
//   ShellPart    app/shell_part.h           settings file, history, screens
// and of the parts of the subsystems above the app, made on first use by
// Part<T>(). Each layer reaches its own part: Shared(), Store(), Intake(),
// Vlm(). docs/ARCHITECTURE.md lists where each family of routines lives.

#include <cstddef>
#include <memory>
#include <type_traits>
#include <vector>

#include "app/shell_part.h"
#include "intake/intake_state.h"

namespace zelq {

// The state of a subsystem above the app (userdata, bets, screens,
// settings): a struct in its own folder deriving from StatePart, reached by
// an accessor beside it, e.g. `MarkState& Marks() { return Vlm().Part<MarkState>(); }`.
struct StatePart {
  virtual ~StatePart() = default;
};

class TVLM : public IntakeState, public ShellPart {
 public:
  // The today fields stay empty until UpdateToday, which the start calls
  // once this state is Vlm().
  TVLM(Clock& clock, ProgressSink& progress, Messenger& messenger);
  TVLM(const TVLM&) = delete;
  TVLM& operator=(const TVLM&) = delete;
  // The upper parts end first, newest first, then the layers' parts.
  ~TVLM() override;

  // The part T of an upper subsystem, default-constructed on first use and
  // held until this state ends. T's constructor may use other parts.
  template <class T>
  T& Part();

 protected:
  TVLM& vlm() final { return *this; }

 private:
  // A new index into slots_ for one part type, the same in every state.
  static size_t NewPartSlot();

  std::vector<StatePart*> slots_;                  // by part type, nullptr until made
  std::vector<std::unique_ptr<StatePart>> parts_;  // in the order they were made
};

template <class T>
T& TVLM::Part() {
  static_assert(std::is_base_of_v<StatePart, T>, "a state part derives from StatePart");
  static const size_t slot = NewPartSlot();
  if (slot >= slots_.size()) slots_.resize(slot + 1, nullptr);
  if (slots_[slot] == nullptr) {
    auto part = std::make_unique<T>();
    slots_[slot] = part.get();
    parts_.push_back(std::move(part));
  }
  return static_cast<T&>(*slots_[slot]);
}

// The running program's application state. REQUIRES: set by SetVlm before use.
TVLM& Vlm();
// Makes `vlm` the running application state, and its intake, store and
// shared states the running ones (nullptr clears them); tests set their own
// instance for each case.
void SetVlm(TVLM* vlm);

}  // namespace zelq
