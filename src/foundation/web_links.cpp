/*
 * Turns a link template and the data for it into a LinkPlan, and carries plans out. PlanLink picks
 * the template by number from the lists in Shared(), PlanUmaVarLink is given one, and the helpers
 * choose between browser and program. Planning starts nothing; OpenLinkPlan alone calls the
 * launcher and shows messages. A plan of kind kNone stands for every refused or blank link and is
 * ignored there.
 */
#include "foundation/web_links.h"

#include "foundation/cp932.h"
#include "foundation/csv_fields.h"
#include "foundation/folder_macros.h"
#include "foundation/number_parse.h"
#include "foundation/output_name_templates.h"
#include "foundation/process_launcher.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/text_case.h"
#include "foundation/text_replace.h"
#include "foundation/text_trim.h"
#include "foundation/width_convert.h"

namespace zelq {
namespace {

// The byte must arrive unsigned: a negative char would give an index outside kHex. Byte 0x8E gives
// "%8E".
void AppendPercent(std::string& out, unsigned char b) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  out += '%';
  out += kHex[b >> 4];
  out += kHex[b & 0x0F];
}

std::string PercentAll(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size() * 3);
  for (const char c : bytes) AppendPercent(out, static_cast<unsigned char>(c));
  return out;
}

bool IsWebAddress(std::string_view link) {
  return StartsWithCI(link, "HTTP://") || StartsWithCI(link, "HTTPS://");
}

// A line of a link list: caption and template, neither blank.
bool LinkLine(const std::vector<std::string>& list, int index, std::string* tmpl) {
  // The index comes straight from the link number, so one past the end of the list is an ordinary
  // case. *tmpl is set only on success.
  if (index < 0 || static_cast<size_t>(index) >= list.size()) return false;
  std::vector<std::string> fields;
  if (SplitCsvLine(list[static_cast<size_t>(index)], fields) < 2) return false;
  if (TrimView(fields[0]).empty() || TrimView(fields[1]).empty()) return false;
  *tmpl = fields[1];
  return true;
}

// Puts `data` where "%DT" stands in `link`, or at its end (directly for an
// address, after a blank otherwise).
std::string InsertData(std::string link, std::string_view data) {
  if (FindTextCI(link, "%DT") != std::string::npos) {
    ReplaceAllCI(link, "%DT", data);
  } else {
    // For a program this joined text is only shown to the user; the launcher gets the separate
    // arguments built by ProgramPlan.
    if (!StartsWithCI(link, "HTTP")) link += ' ';
    link += data;
  }
  return link;
}

// A program link cut into program and arguments before anything is put in,
// so that a blank in a folder or in the data never moves the cut. `data`
// (when not null) goes into the arguments holding "%DT", or is added as one
// argument.
LinkPlan ProgramPlan(std::string_view commandText, const std::string* data, bool expandFolders) {
  LinkPlan plan;
  std::vector<std::string> parts = SplitCommandLine(commandText);
  if (parts.empty() || parts[0].empty()) return plan;
  // Macros are expanded before the data goes in, so data that happens to look like a folder macro
  // is not expanded here.
  if (expandFolders) {
    for (std::string& part : parts) part = ExpandFolderMacros(part);
  }
  plan.kind = LinkPlan::Kind::kProgram;
  plan.program = parts[0];
  bool placed = false;
  // The loop starts after the program name, so a "%DT" there is never replaced and the data can't
  // choose what is started.
  for (size_t i = 1; i < parts.size(); ++i) {
    if (data && FindTextCI(parts[i], "%DT") != std::string::npos) {
      ReplaceAllCI(parts[i], "%DT", *data);
      placed = true;
    }
    plan.args.push_back(std::move(parts[i]));
  }
  // With data "A B", both "tool.exe -q %DT" and "tool.exe -q" give the arguments "-q" and "A B".
  if (data && !placed) plan.args.push_back(*data);
  return plan;
}

// `data` is what the link carries: encoded already when it may go into an
// address, as it is when only a program can take it.
LinkPlan PlanOf(std::string_view link, const std::string* data, bool expandFolders,
                bool dataFitsAddress) {
  LinkPlan plan;
  const std::string_view l = TrimView(link);
  if (l.empty()) return plan;
  // The address test uses the expanded text, so a link whose macro yields an address still goes to
  // the browser.
  const std::string expanded = expandFolders ? ExpandFolderMacros(l) : std::string(l);
  if (StartsWithCI(l, "@EXE")) {
    plan = ProgramPlan(TrimView(l.substr(4)), data, expandFolders);
  } else if ((data == nullptr || dataFitsAddress) && IsWebAddress(expanded)) {
    plan.kind = LinkPlan::Kind::kBrowser;
    plan.url = data ? InsertData(expanded, *data) : expanded;
  } else {
    // ProgramPlan gets the unexpanded link because it must cut first and expand each part itself.
    // Passing `expanded` would let a blank in a folder name split the program path.
    plan = ProgramPlan(l, data, expandFolders);
  }
  const std::string shownLink = expandFolders ? ExpandFolderMacros(link) : std::string(link);
  plan.shown = data ? InsertData(shownLink, *data) : shownLink;
  return plan;
}

// A program link cut first; then the macros of each part are expanded in it.
template <class ProgramRule, class ArgRule>
LinkPlan ProgramPlanOfParts(std::string_view t, ProgramRule programRule, ArgRule argRule) {
  if (StartsWithCI(t, "@EXE")) t = TrimView(t.substr(4));
  std::vector<std::string> parts = SplitCommandLine(t);
  if (parts.empty() || parts[0].empty()) return {};
  // `shown` stays empty here; both callers fill it after the call.
  LinkPlan plan;
  plan.kind = LinkPlan::Kind::kProgram;
  plan.program = programRule(parts[0]);
  for (size_t i = 1; i < parts.size(); ++i) plan.args.push_back(argRule(parts[i]));
  return plan;
}

}  // namespace

std::string UrlEncodeUtf8(std::string_view text) { return PercentAll(SjisToUtf8(text)); }

std::string UrlEncodeSjis(std::string_view text) { return PercentAll(text); }

std::string UrlEncodeEucJp(std::string_view text) {
  std::string out;
  for (size_t i = 0; i < text.size();) {
    const size_t len = SjisCharLen(text, i);
    const auto b = static_cast<unsigned char>(text[i]);
    if (len == 2) {
      const uint16_t jis = SjisToJis(SjisCodeAt(text, i));
      // JIS bytes have the top bit clear, and adding 0x80 gives the EUC-JP byte. For example "あ",
      // 0x82A0, is JIS 0x2422 and comes out as "%A4%A2".
      AppendPercent(out, static_cast<unsigned char>((jis >> 8) + 0x80));
      AppendPercent(out, static_cast<unsigned char>((jis & 0xFF) + 0x80));
    } else if (IsHankakuKana(b)) {
      AppendPercent(out, 0x8E);
      AppendPercent(out, b);
    } else {
      AppendPercent(out, b);
    }
    i += len;
  }
  return out;
}

std::string UrlEncodeComponent(std::string_view text) {
  std::string out;
  for (const char c : SjisToUtf8(text)) {
    const auto b = static_cast<unsigned char>(c);
    if ((b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || (b >= '0' && b <= '9') || b == '-' ||
        b == '.' || b == '_' || b == '~') {
      out += c;
    } else {
      AppendPercent(out, b);
    }
  }
  return out;
}

LinkPlan PlanLink(std::string_view text, int n) {
  const SharedState& s = Shared();
  std::string tmpl;
  // A whole link carries no separate data, and its folder macros are left unexpanded.
  if (n == kWholeLink) return PlanOf(text, nullptr, false, false);
  if (n >= 1000 && n <= 1999) {
    if (!LinkLine(s.RaceLinkList.items, n - 1000, &tmpl)) return {};
    const std::string data(text);
    // The fields sit at bytes 0-7 (key), 8-11 (mmdd), 12-13 (track) and 14-17 (distance). The
    // length tests let a shorter text give empty or zero fields; substr would throw when its start
    // lies past the end.
    const std::string key = data.substr(0, 8), mmdd = data.size() >= 12 ? data.substr(8, 4) : "";
    const int track = data.size() >= 14 ? StrToIntZ(data.substr(12, 2)) : 0;
    const int distance = data.size() >= 18 ? StrToIntZ(data.substr(14, 4)) : 0;
    const auto expand = [&](std::string_view part) {
      return OutputFileNameTemplate(part, key, mmdd, track, distance, UrlEncodeComponent);
    };
    const std::string_view t = TrimView(tmpl);
    // The address test looks at the template before any value is in it. For an address, expand has
    // already placed the encoded values, so PlanOf gets no data and would otherwise append it a
    // second time.
    if (IsWebAddress(t)) return PlanOf(expand(t), nullptr, false, false);
    LinkPlan plan = ProgramPlanOfParts(t, expand, expand);
    plan.shown = expand(t);
    return plan;
  }
  if (n < 0 || n > 999 || !LinkLine(s.UmaLinkList.items, n, &tmpl)) return {};
  std::string_view body = tmpl;
  std::string encoded;
  bool marked = true;
  if (body.substr(0, 2) == "@@") {
    encoded = UrlEncodeEucJp(text);
  } else if (StartsWithCI(body, "@S")) {
    encoded = UrlEncodeSjis(text);
  } else if (StartsWithCI(body, "@U")) {
    encoded = UrlEncodeUtf8(text);
  } else {
    marked = false;
  }
  // The mark is dropped here and the name is already encoded, so a marked template hands the
  // percent form even to a program.
  if (marked) return PlanOf(body.substr(2), &encoded, true, true);
  // An unmarked name: percent-encoded into an address, one argument of a program.
  if (IsWebAddress(TrimView(ExpandFolderMacros(body)))) {
    encoded = UrlEncodeUtf8(text);
    return PlanOf(body, &encoded, true, true);
  }
  const std::string raw(text);
  return PlanOf(body, &raw, true, false);
}

namespace {
std::string KeepValue(std::string_view value) { return std::string(value); }
}  // namespace

LinkPlan PlanUmaVarLink(std::string_view tmpl, const UmaTemplateData& horse) {
  std::string_view t = TrimView(tmpl);
  if (t.empty()) return {};
  if (IsWebAddress(t)) {
    // The values are encoded while they are put in, so the finished address goes to PlanOf without
    // data.
    return PlanOf(UmaOutputFileNameTemplate(t, horse, UrlEncodeComponent), nullptr, false, false);
  }
  const auto args = [&](std::string_view part) {
    return UmaOutputFileNameTemplate(part, horse, KeepValue);
  };
  // The program part gets folder macros only, while the arguments get the horse's values through
  // KeepValue, unencoded.
  LinkPlan plan = ProgramPlanOfParts(t, ExpandFolderMacros, args);
  // Only the program is put here because OpenLinkPlan prints the arguments on a line of their own.
  plan.shown = plan.program;
  return plan;
}

void OpenLink(std::string_view text, int n, bool confirmFirst) { OpenLinkPlan(PlanLink(text, n), confirmFirst); }

void OpenLinkPlan(const LinkPlan& plan, bool confirmFirst) {
  if (plan.kind == LinkPlan::Kind::kNone) return;
  Messenger& m = Shared().messenger();
  std::string params;
  // This joined form has no quoting and serves the messages only. The launcher receives plan.args
  // itself, so an argument with blanks stays one argument.
  for (const std::string& a : plan.args) params += (params.empty() ? "" : " ") + a;
  // The result of Show is not used, so opening goes on after this message.
  if (confirmFirst) {
    m.Show(SJ(u8"これから開こうとしているリンク") + "\r\n\r\n" + plan.shown + "\r\n" + params);
  }
  if (plan.kind == LinkPlan::Kind::kProgram) {
    if (!Launcher().StartProgram(plan.program, plan.args, {})) {
      m.Show(SJ(u8"以下のリンクを開けません(EXE)") + "\r\n\r\n" + plan.program + "\r\n" + params,
             MessageKind::kWarning);
    }
    return;
  }
  if (!Launcher().OpenUrl(plan.url)) {
    m.Show(SJ(u8"以下のリンクを開けません") + "\r\n\r\n" + plan.url, MessageKind::kWarning);
  }
}

}  // namespace zelq
