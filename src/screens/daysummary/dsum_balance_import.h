#pragma once
// The temporary balance of the day summary: tickets of a bet CSV file
// (chosen or dropped on the window) judged against the day's results and
// shown in place of the stored balance, without touching the bet store.

#include <string>
#include <string_view>
#include <vector>

namespace zelq {

class DaySummary;

// The ticket (import) lines of the day's races in bet CSV lines; empty when
// none. Lines of the day's races that name a ticket the import refuses go to
// `refused` (bets/bet_imports.h, ImportRefusedLine).
std::vector<std::string> DsumImportFocusCsv(const DaySummary& d, const std::vector<std::string>& csv,
                                            std::vector<std::string>* refused = nullptr);

// Amounts of ticket lines (yen in characters 21-30). With `always` every
// line without an amount gets 100 yen; otherwise only when no line has an
// amount, and then the message to show first is returned (else empty).
std::string ApplyDsum100YenRule(std::vector<std::string>& lines, bool always);

// A dropped file: where it is and its name as the messages show it.
struct DsumDroppedFile {
  std::string path;  // file-system path
  std::string name;  // code page 932
};

// What the dropped files give: their lines (sorted), the first readable
// file's name, the names of the readable files each with CR LF, and a
// message per empty or missing file, in the order dropped.
struct DsumDrop {
  std::vector<std::string> lines;
  std::string betFile;
  std::string names;
  std::vector<std::string> messages;
};
DsumDrop ReadDsumDroppedFiles(const std::vector<DsumDroppedFile>& files);

// The message when the dropped files held no lines.
std::string DsumDropEmptyText(const DsumDrop& drop, int dropped);
// The message after several files were read and checked.
std::string DsumDropReadText(const DsumDrop& drop, int dropped);

}  // namespace zelq
