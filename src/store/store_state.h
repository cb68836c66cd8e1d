#pragma once
// StoreState: the store's part of the application state, composed of one
// part per family of store routines, each declared in its own header:
//   calendar_part.h      the racing calendar (the shared state's MeetingCalendar)
//   race_files_part.h    races, runners and payouts in the meeting files
//   race_text_part.h     race-card day files, local and overseas race files
//   uma_store_part.h     horse master store and the horses' race histories
//   kc_master_part.h     jockey and trainer masters
//   breeding_part.h      owners, breeders, breeding horses, offspring, special registrations
//   text_record_part.h   yearly schedule, sales, name meanings, explanations
//   vote_day_part.h      vote counts, course records, WIN5, mining, exclusions, hill training
//   dispatch_part.h      record dispatch and registration from files
//   stx_part.h           standard-time tables
//   race_rows_part.h     runs of horses decoded from the stored races
//   horse_rows_part.h    horses decoded from their horse and offspring records
//   race_lookups_part.h  lookups on stored races and on race histories
//   index_rebuild_part.h rebuilds, repairs and diagnostics across the store
// Every part derives virtually from SharedState, so one shared state lies
// under all of them, and reaches the other families through store().
// Store code reaches the running instance with Store().

#include "foundation/shared_state.h"
#include "store/breeding_part.h"
#include "store/calendar_part.h"
#include "store/dispatch_part.h"
#include "store/horse_rows_part.h"
#include "store/index_rebuild_part.h"
#include "store/kc_master_part.h"
#include "store/race_files_part.h"
#include "store/race_lookups_part.h"
#include "store/race_rows_part.h"
#include "store/race_text_part.h"
#include "store/stx_part.h"
#include "store/text_record_part.h"
#include "store/uma_store_part.h"
#include "store/vote_day_part.h"

namespace zelq {

class StoreState : public CalendarPart,
                   public RaceFilesPart,
                   public RaceTextPart,
                   public UmaStorePart,
                   public KCMasterPart,
                   public BreedingPart,
                   public TextRecordPart,
                   public VoteDayPart,
                   public DispatchPart,
                   public StxPart,
                   public RaceRowsPart,
                   public HorseRowsPart,
                   public RaceLookupsPart,
                   public IndexRebuildPart {
 public:
  // Installs its calendar in the shared state.
  StoreState(Clock& clock, ProgressSink& progress, Messenger& messenger);
  ~StoreState() override;

  // Everything the store holds for a run: writes the calendar's pending
  // changes, closes the meeting files and the horse store's files. A
  // registration run calls it at its end (also when stopped), and so does
  // anything that deletes or replaces store files; false when a write or
  // close failed (each write failure is shown).
  bool CloseStoreFiles();

 protected:
  StoreState& store() final { return *this; }
};

// The running program's store state. REQUIRES: set (SetVlm sets it).
StoreState& Store();
// Makes `state` the running store state and its shared state the running
// one (nullptr clears both).
void SetStore(StoreState* state);

}  // namespace zelq
