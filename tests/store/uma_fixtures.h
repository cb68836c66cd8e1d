#pragma once
// Small hand-made records for the horse store tests.

#include <string>
#include <string_view>

namespace zelq::test {

// Puts `text` at a 1-based position of the published record layouts.
// REQUIRES: the record is long enough.
void PutAt(std::string& record, int position, std::string_view text);

// A horse record (UM) of 1577 bytes: blanks with the record kind, data kind,
// make date, pedigree number ("20" + key), sex code, name (padded with
// full-width blanks) and CR LF.
std::string UmRecord(std::string_view key, std::string_view name, char dataKind = '1',
                     std::string_view makeDate = "20240101", char sex = '1');

// A runner record (SE) of 555 bytes for the runner id (16-byte race id and
// 2-digit horse number) of the horse key.
std::string SeRecord(std::string_view runnerId, std::string_view key, char dataKind = '7');

// A distinct valid runner id for each n from 0 to 279, ascending with n: one
// run per racecourse "01"-"10" a day from 2023-01-01 on.
std::string RunnerIdOf(int n);

}  // namespace zelq::test
