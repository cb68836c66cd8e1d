#pragma once
// What the program makes ready while it is idle after it starts, so that the
// first windows do not wait for it: the fonts' common characters drawn
// (GlyphWarmer) in the fonts of the first windows (the base font and the
// tables' font of the settings' size, each also bold, for the race-day
// menu, results and odds grids, labels, buttons and tabs; the race card's
// grid fonts), then a reserve of heap touched and handed back to the heap
// (HeapReserve): the first windows' memory comes without page faults; then
// the horse and race-history indexes of the birth years of this season's
// runners read into the store's held copies, which a race card otherwise
// reads at its opening; last, a race-day menu, a race card, a results and
// an odds window made ahead for the first ones the user opens
// (app/ui/spare_windows.h).
// main() starts it once the main window shows, after setting up the process
// (SetUpProgramProcess), as the window benchmark does.

#include <QObject>
#include <QTimer>
#include <memory>

namespace zelq {

class GlyphWarmer;
class HeapReserve;

class ProgramWarmUp : public QObject {
 public:
  explicit ProgramWarmUp(QObject* parent);
  ~ProgramWarmUp() override;

  bool done() const { return done_; }

 private:
  // The next step after the glyphs; stops the steps after the last.
  void Step();

  GlyphWarmer* glyphs_;
  std::unique_ptr<HeapReserve> heap_;
  QTimer steps_;
  int nextAge_ = 0;  // the next birth year's runners' age, from the youngest
  bool sparesMade_ = false;
  bool done_ = false;
};

ProgramWarmUp* StartWarmingUp(QObject* parent);

// What main() sets for the whole process before the session starts: the
// font mapping, the style's icon cache and the program's heap.
void SetUpProgramProcess();

// What main() sets before it makes the application: Qt's own event loop
// rather than GLib's (QT_NO_GLIB, unless the environment says otherwise).
// GLib's loop makes a system call for every event posted, and a window posts
// hundreds as it is made and shown (a millisecond or more of each opening);
// Qt's wakes the loop once until it runs. Nothing of the program needs GLib's
// loop: its dialogs (files, folders, fonts, colours) are Qt's own.
void SetUpProgramEnvironment();

}  // namespace zelq
