// Training videos: the list JV-Link offers of a day or a horse, the month
// files that keep the entries (CvDataPath), and playing one.

#include <map>
#include <set>

#include "foundation/blank_text.h"
#include "foundation/cp932.h"
#include "foundation/data_paths.h"
#include "foundation/date_checks.h"
#include "foundation/file_system.h"
#include "foundation/jv_error_text.h"
#include "foundation/sjis_literal.h"
#include "foundation/text_files.h"
#include "foundation/uma_keys.h"
#include "intake/intake_state.h"
#include "intake/jv_features.h"
#include "intake/jv_link.h"

namespace zelq {

// Lists training videos from JV-Link, stores them in month files and plays single entries.
// FetchChokyoVideoList appends the trimmed entries to the caller's list without checking their
// form; MergeChokyoVideoList drops malformed ones and adds the rest to the file of their month. An
// entry's whole 18 characters later serve as the key for playing it. Fetching and playing both
// need a recognised JV-Link of a sufficient version, while merging works on files alone.
int IntakeState::FetchChokyoVideoList(std::string_view key, bool byHorse, bool quiet,
                                      std::vector<std::string>& list) {
  auto tell = [&](const std::string& text) {
    if (!quiet) messenger().Show(text, MessageKind::kWarning);
  };
  if (!JvLinkRecognised) {
    if (!quiet) ShowJvLinkMissing();
    return -3;
  }
  zelq::JvLink& link = jvLink();
  const std::string version = link.Version();
  if (!JvVersionAtLeast(version, kJvVersionTrainingVideo)) {
    tell(SJ(u8"このJV-Linkは調教映像に対応していません.　　　　") + JvVersionText(version));
    return -2;
  }
  std::string code(TrimBlanks(key));
  // An 8-character horse key is turned into the pedigree number first, because the length test
  // below accepts only 10 characters for a horse.
  if (byHorse && code.size() == 8) code = UmaKeyToKettoNum(code);
  if (byHorse ? code.size() != 10 : !IsDate8(code)) return jv::kBadKey;
  int r = link.MVOpen(byHorse ? kMovieTrainingByHorse : kMovieTrainingByDate, code);
  int count = 0;
  if (r == jv::kOk) {
    std::string entry;
    // The loop leaves its last code in r: 0 at the end of the list, negative on failure. After a
    // failure partway the entries read so far remain in the caller's list although a negative code
    // is returned.
    while ((r = link.MVRead(entry)) > 0) {
      list.emplace_back(TrimBlanks(entry));
      ++count;
    }
  }
  if (r == jv::kNoData || (r == jv::kEndOfData && count == 0)) {
    tell(SJ(u8"該当する調教映像がありません.(") + code + ")");
    return jv::kNoData;
  }
  if (r < 0) {
    tell(JvErrorText(r) + "\r\n" + SJ(u8"現在、調教映像リストの取得ができません."));
    return r;
  }
  return count;
}

int IntakeState::MergeChokyoVideoList(const std::vector<std::string>& list) {
  // The new entries by month, each once, in the order they came.
  std::map<std::string, std::vector<std::string>> byMonth;
  for (const std::string& line : list) {
    const std::string entry(TrimBlanks(line));
    if (!IsChokyoVideoEntry(entry)) continue;
    // The first six characters are the month: an entry starting "20240106" goes to "202401".
    byMonth[entry.substr(0, 6)].push_back(entry);
  }
  int added = 0;
  for (auto& [month, entries] : byMonth) {
    const std::string path = CvDataPath(month);
    std::vector<std::string> lines;
    // A month without a file passes this test with no lines and gets a new file at the save below.
    if (files().Stat(SjisToPath(path)).exists && !AppendFileToStrings(&lines, path, false)) {
      continue;  // a month file that cannot be read is never written over
    }
    std::set<std::string> held;
    // Trimmed copies serve the comparison only; the lines themselves go back to the file as they
    // were read, with new entries after them.
    for (const std::string& l : lines) held.insert(std::string(TrimBlanks(l)));
    const size_t before = lines.size();
    for (const std::string& e : entries) {
      // The insert fails both for entries already in the file and for repeats within the incoming
      // list, so one set covers both.
      if (held.insert(e).second) lines.push_back(e);
    }
    if (lines.size() == before) continue;  // nothing new: the file stays as it is
    // Entries of a month that could not be saved are not counted, so the result covers only what
    // reached a file.
    if (SaveStringsToFile(lines, path)) added += static_cast<int>(lines.size() - before);
  }
  return added;
}

int IntakeState::PlayChokyoVideo(std::string_view entry) {
  if (!JvLinkRecognised) {
    ShowJvLinkMissing();
    return -3;
  }
  zelq::JvLink& link = jvLink();
  const std::string version = link.Version();
  if (!JvVersionAtLeast(version, kJvVersionTrainingVideo)) {
    messenger().Show(SJ(u8"このJV-Linkは調教映像の再生に対応していません.　　　　") +
                         JvVersionText(version),
                     MessageKind::kWarning);
    return -2;
  }
  const std::string key(TrimBlanks(entry));
  // The form is tested before the service is asked, so a malformed entry never reaches it. The
  // by-date kind is used for checking and playing even when the entry came from a horse's list.
  if (!IsChokyoVideoEntry(key) || link.MVCheck(kMovieTrainingByDate, key) != 0) {
    messenger().Show(SJ(u8"この調教映像はありません"), MessageKind::kInformation);
    return jv::kNoData;
  }
  const int r = link.MVPlay(kMovieTrainingByDate, key);
  if (r < 0) {
    messenger().Show(JvErrorText(r) + "\r\n" + SJ(u8"現在、この調教映像の再生ができません."),
                     MessageKind::kWarning);
  }
  return r;
}

}  // namespace zelq
