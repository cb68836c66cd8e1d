#pragma once
// Record dispatch and registration from files: the store state's part
// (store_state.h) that hands a record line to the writer of its kind.

#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/shared_state.h"

namespace zelq {

class RecordLines;
class StoreState;

class DispatchPart : public virtual SharedState {
 public:
  // Record dispatch and registration from files (store/file_registration.h).
  // One record line to the writer of its kind: 2 a race stored, 1 stored or
  // the stored copy as new or newer, 0 not stored, -1 no writer here (odds,
  // and WF, TM, JG, HC and YS, which the data intake stores itself). A
  // malformed record (store/record_checks.h) gives 0 and reaches no writer.
  int DispatchRecord(std::string_view record);

  // What a registration of record lines did.
  struct LineRegistration {
    int lines = 0;       // lines handed over
    int registered = 0;  // stored, or the stored copy as new
    int refused = 0;     // malformed (store/record_checks.h) or not taken by the writer
    int failed = 0;      // a write of the store failed
    int errors = 0;      // error messages of the store, gathered (store/store_errors.h)
    bool unreadable = false;  // the file could not be read (from some line on)
    // Lines no writer here takes, by their kind (UnreadKindText): kinds
    // without a writer, and those only the data intake stores (WF, TM, JG).
    std::map<std::string, int> unreadByKind;
    // One line per refused record ("<source>:<line>: refused, <reason>:
    // <first 80 bytes>") and per error message of the store
    // ("<source>:<line>: <text>"), code page 932, in order.
    std::vector<std::string> log;
  };
  // Registers each line as one record (a line is the record without its
  // line end) and counts what became of it. A list whose first line is HC
  // goes whole to EntJvHC and counts no line as registered. The store's error messages are gathered, not shown one by one;
  // when there were any, one summary is shown at the end. Jockey and trainer
  // tables are reloaded at the end when a KS or CH record was stored.
  // A run of a named `source` notes in each commit how far it got
  // (store/line_resume.h): the same lines of the same source registered
  // again after a kill go on after the last committed batch, with the
  // counts of the lines before it.
  LineRegistration RegisterRecordLines(std::span<const std::string_view> lines,
                                       std::string_view source);
  // RegisterRecordLines of the lines of a text (split at CR LF, LF or CR),
  // walked without copying it.
  LineRegistration RegisterRecordText(std::string_view text, std::string_view source);
  // RegisterRecordLines of the lines of a JV-Data text file (code page 932
  // name), read in pieces, with the file name as the source. A file that
  // cannot be opened is shown as "ファイル[<name>]が開けません" and registers
  // nothing; one whose reading fails later counts the lines from there on
  // as failed. Both set `unreadable`. `counted`, when given, hears the
  // number of lines before the first is registered: the file is then walked
  // once to count them. Without it the file is read once, each line
  // registered as it is read (a read that fails counts only the line it
  // failed on, the rest being unknown).
  LineRegistration RegisterRecordFile(std::string_view fileName,
                                      const std::function<void(int lines)>& counted = {});
  // RegisterRecordLines of a list; the number of lines registered.
  int RegisterFromFile(const std::vector<std::string>& lines);

 protected:
  LineRegistration RegisterLines(RecordLines& lines, std::string_view source);
  // The whole store state, for the routines of the other families.
  virtual StoreState& store() = 0;
};

}  // namespace zelq
