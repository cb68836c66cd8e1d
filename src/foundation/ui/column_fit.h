#pragma once
// The program's one width pass over its grids: a column narrower than the
// widest text of its cells is widened to that text, so that no cell shows
// "…" where the screen has room. Columns are never narrowed (a screen's
// designed and the user's dragged widths stay where the text fits), and
// hidden or zero-width columns stay as they are.

class QObject;
class QTableView;

namespace zelq {

// Widens the columns of `view` whose cells' display texts (in the cell's
// font, the view's when it gives none) do not fit. Looks at the first rows
// and the rows in view, so that a long list costs no more than a short one.
// True when a column was widened.
bool FitColumnsToText(QTableView* view);

// Runs FitColumnsToText on every table view of the application as it shows
// and, once the event loop turns, after its model changed. Installed on the
// application by the main window.
void InstallColumnFitting(QObject* owner);

}  // namespace zelq
