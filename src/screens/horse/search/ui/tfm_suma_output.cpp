// The horse search window's list written through the list writer, with the
// window's own switches, columns and count set.
#include <QApplication>
#include <QCursor>

#include "foundation/ui/qt_text.h"
#include "screens/horse/search/suma_list_output.h"
#include "screens/horse/search/suma_settings.h"
#include "screens/horse/search/ui/suma_grid.h"
#include "screens/horse/search/ui/tfm_suma.h"

namespace zelq {

SumaWriteOptions TfmSuma::WriteOptions() const {
  SumaWriteOptions o;
  o.columns = columns_;
  o.rowNumbers = flags_.IsOn(suma_flag::kRowNumbers);
  o.notOutUMark = flags_.IsOn(suma_flag::kNoNameMark);
  o.showMaiden = flags_.IsOn(suma_flag::kShowMishouri);
  o.dosuSet = model_->dosuSet;
  o.caption = FromQString(windowTitle());
  return o;
}

bool TfmSuma::WriteHorseList(int kind, bool markedOnly, int lastRow, int firstRow, int lastCol, int firstCol,
                             OutputTextFile& file) {
  QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
  const bool written =
      zelq::WriteHorseList(list_, WriteOptions(), kind, markedOnly, lastRow, firstRow, lastCol, firstCol, SumaFileSink(file));
  QApplication::restoreOverrideCursor();
  // Values read on the way (siblings, race summaries) show in the grid too.
  grid_->viewport()->update();
  return written;
}

}  // namespace zelq
