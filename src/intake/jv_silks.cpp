// Racing silks through JV-Link (DownloadFukuData) and the version helpers of
// the JV-Link features.

#include <algorithm>
#include <cstdio>

#include "foundation/blank_text.h"
#include "foundation/cp932.h"
#include "foundation/data_paths.h"
#include "foundation/date_checks.h"
#include "foundation/file_system.h"
#include "foundation/folder_ops.h"
#include "foundation/jv_error_text.h"
#include "foundation/number_parse.h"
#include "foundation/record_fields.h"
#include "foundation/sjis_literal.h"
#include "intake/intake_state.h"
#include "intake/jv_features.h"
#include "intake/jv_link.h"
#include "store/person_master.h"

namespace zelq {

// Fetches an owner's silks picture through JV-Link and supplies the version and entry checks that
// the video code shares. DownloadFukuData settles the description first, then the JV-Link version,
// then the folder, and only then asks for the picture. Its outcome also maintains NoFukuOwners,
// the list of owners without a picture.
std::string JvVersionText(std::string_view version) {
  std::string digits(version.substr(0, std::min<size_t>(version.size(), 4)));
  // Short text is filled with zeros so that digits[2] and digits[3] exist: "03" becomes "0300" and
  // prints as 3.0.0.
  digits.resize(4, '0');
  char buf[48];
  std::snprintf(buf, sizeof buf, "[ JV-Link Ver %1d.%1d.%1d ]", StrToIntZ(digits.substr(0, 2)),
                digits[2] - '0', digits[3] - '0');
  return buf;
}

bool JvVersionAtLeast(std::string_view version, std::string_view gate) {
  // Only the first four characters count: "0310" gives 310, which passes the gate "0230" (230) and
  // fails "0450" (450).
  return StrToIntZ(version.substr(0, std::min<size_t>(version.size(), 4))) >= StrToIntZ(gate);
}

bool IsChokyoVideoEntry(std::string_view entry) {
  // The length is tested first, since the date part and the offset of 8 both rely on 18 characters
  // being there.
  return entry.size() == 18 && IsDate8(entry.substr(0, 8)) &&
         std::all_of(entry.begin() + 8, entry.end(), [](char c) { return c >= '0' && c <= '9'; });
}

int IntakeState::DownloadFukuData(int ownerCode, std::string_view silks, int mode) {
  if (ownerCode < 1 || ownerCode > kFukuTestCode) return kFukuBadCode;
  const bool tell = mode == 0 || mode == 1;
  std::string text(TrimBlanks(silks));
  // The test code has no owner record to fall back on, so its caller must pass a description.
  if (text.empty() && ownerCode < kFukuTestCode) {
    text = TrimBlanks(FieldView(GetOwnerRecord(ownerCode), kOwnerSilksAt, kOwnerSilksSize));
  }
  if (text.empty()) return kFukuNoDescription;
  if (!JvLinkRecognised) {
    if (tell) ShowJvLinkMissing();
    return kFukuNoJvLink;
  }
  zelq::JvLink& link = jvLink();
  const std::string version = link.Version();
  if (!JvVersionAtLeast(version, kJvVersionSilks)) {
    if (tell) {
      messenger().Show(SJ(u8"このJV-Linkは勝負服データに対応していません.　　　　") +
                           JvVersionText(version) +
                           SJ(u8"\r\n\r\n新しいJV-Linkに更新して下さい."),
                       MessageKind::kWarning);
    }
    return kFukuOldJvLink;
  }
  const std::string folder = FukuDataFolder();
  if (!(tell ? ForceFolder(folder) : CreateFolderQuietly(folder))) return kFukuFolderFailed;
  const std::string path = ownerCode == kFukuTestCode ? folder + "test.bmp" : FukuDataPath(ownerCode);
  const int r = link.FukuFile(text, path);
  // The position stays valid because nothing changes the list before the erase or the push below;
  // looking first also keeps each owner listed once.
  auto listed = std::find(NoFukuOwners.begin(), NoFukuOwners.end(), ownerCode);
  if (r >= 0) {
    if (listed != NoFukuOwners.end()) NoFukuOwners.erase(listed);
    return r;
  }
  if (mode == 0 || (mode == 1 && r < -1)) {
    messenger().Show(JvErrorText(r) + "\r\n" + text + "\r\n" +
                         SJ(u8"この勝負服データのダウンロードができませんでした."),
                     MessageKind::kWarning);
  }
  // Only "no picture" lists the owner and removes whatever file is at the path, an earlier picture
  // included. Other failures leave both alone, so a passing error does not mark the owner.
  if (r == jv::kNoData) {
    if (listed == NoFukuOwners.end() && ownerCode < kFukuTestCode) NoFukuOwners.push_back(ownerCode);
    files().Remove(SjisToPath(path));
  }
  return r;
}

}  // namespace zelq
