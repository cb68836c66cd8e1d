#pragma once
// The personal-data export of the race-day menu: the user's own data of the
// shown day (bet tickets, horse marks, marks given before the draw, race
// marks, forecast, result and KOL comments, race comments) in one CSV file of
// tagged sections, every line "<tag>,...". The menu item is hidden.

#include <string>
#include <string_view>

namespace zelq {

class TDden;
class WaitSession;

// The default file: text output folder + "MY" + yymmdd + ".CSV".
std::string PersonalDataFileName(std::string_view date8);

// Writes the sections of the shown day; gives the summary of the message
// (one line per section written, and the stop note when stopped).
std::string WritePersonalData(TDden& menu, std::string* out, WaitSession& wait);

// The menu item: file, run, message.
void ExportPersonalData(TDden& menu);

}  // namespace zelq
