/*
 * Turns one change-notice record into a line of code page 932 text. ChangeNoticeText finds the
 * record's kind and hands the same bytes, under that kind's layout, to one formatter. The four
 * race formatters build a common opening from the shared templates: runner id, announcement time,
 * bracketed label, place and race. The weather formatter writes its own opening, without a runner
 * id. No state is kept between calls, so each line depends on its record alone.
 */
#include "foundation/change_notice_text.h"

#include <cstdio>

#include "foundation/blank_text.h"
#include "foundation/course_flags.h"
#include "foundation/finish_codes.h"
#include "foundation/jv_layouts_notice.h"
#include "foundation/racecourse.h"
#include "foundation/run_texts.h"
#include "foundation/sjis_literal.h"

namespace zelq {
namespace {

using jv::FieldOf;

// The head fields every notice kind has by the same names. (Handles are
// taken here, once per kind, not in the function templates below.)
template <class K>
struct NoticeHead {
  static constexpr auto MonthDay = FieldOf<K>("MonthDay");
  static constexpr auto JyoCD = FieldOf<K>("JyoCD");
  static constexpr auto Year = FieldOf<K>("Year");
  // The announcement time "MMDDhhmm", in parts.
  static constexpr auto AnnouncedDay = FieldOf<K>("HappyoTime").Part(0, 4);
  static constexpr auto AnnouncedHour = FieldOf<K>("HappyoTime").Part(4, 2);
  static constexpr auto AnnouncedMinute = FieldOf<K>("HappyoTime").Part(6, 2);
};
// The race of the kinds that name one, and the horse of those that name one.
template <class K>
struct NoticeRace {
  static constexpr auto RaceNum = FieldOf<K>("RaceNum");
};
// Used only by RaceAndHorse. The time and course formatters call RaceOnly instead, so they never
// ask their layouts for a horse number.
template <class K>
struct NoticeHorse {
  static constexpr auto Umaban = FieldOf<K>("Umaban");
};

template <class K>
std::string Place(const jv::RecordView<K>& r) {
  return PlaceCodeFullName(r.Text(NoticeHead<K>::JyoCD));
}

// " 前日 " for a notice given on an earlier day than the race's, else "hh:mm ".
template <class K>
std::string Announced(const jv::RecordView<K>& r) {
  // The two "MMDD" texts are compared for equality, not for order. With a HappyoTime of
  // "06031425", a race on "0603" gives "14:25 " and a race on "0604" gives the day-before word.
  if (r.Text(NoticeHead<K>::AnnouncedDay) != r.Text(NoticeHead<K>::MonthDay))
    return " " + SJ(u8"前日") + " ";
  return std::string(r.Text(NoticeHead<K>::AnnouncedHour)) + ":" +
         std::string(r.Text(NoticeHead<K>::AnnouncedMinute)) + " ";
}

template <class K>
std::string RunnerId(const jv::RecordView<K>& r, std::string_view horse) {
  // Span takes the record's bytes from the year through the race number in one piece, so the id
  // relies on the key fields lying in that order in every layout used here. The horse number is
  // appended as text, keeping its leading zero.
  return "RX" + std::string(r.Span(NoticeHead<K>::Year, NoticeRace<K>::RaceNum)) +
         std::string(horse);
}

template <class K>
int RaceNum(const jv::RecordView<K>& r) {
  return r.Int(NoticeRace<K>::RaceNum);
}

template <class K>
std::string RaceAndHorse(const jv::RecordView<K>& r) {
  char buf[32];
  // Both numbers are padded to two places so that listed lines stay aligned: race 5, horse 12
  // gives "  5R 12". Two ints of full length still fit in the 32 bytes.
  std::snprintf(buf, sizeof buf, " %2dR %2d", RaceNum(r), r.Int(NoticeHorse<K>::Umaban));
  return buf + SJ(u8"番") + " ";
}

template <class K>
std::string RaceOnly(const jv::RecordView<K>& r) {
  char buf[16];
  std::snprintf(buf, sizeof buf, " %2dR ", RaceNum(r));
  return buf;
}

// The first `width` bytes of a name field, blanks dropped.
template <class K>
std::string ShortName(const jv::RecordView<K>& r, const jv::Field<K>& name, int width) {
  // The width counts bytes, and a full-width character takes two in code page 932, so 16 bytes
  // hold eight of them. The cut is made before the blanks are dropped, so blanks inside the width
  // use up room.
  return StripSpaces(r.Text(name.Part(0, width)), width);
}

std::string Weight(const jv::JcView& r, const jv::Field<jv::JcKind>& futan,
                   const jv::Field<jv::JcKind>& minarai) {
  // Appended piece by piece: "(" + string trips a false -Wrestrict in GCC 12.
  std::string t = "(";
  // The padding is trimmed here so that the brackets close directly around the weight.
  t += TrimBlanks(KinryoText(r.Int(futan), r.Int(minarai)));
  t += ')';
  return t;
}

std::string Withdrawal(const jv::AvView& r) {
  std::string t = RunnerId(r, r.Text(jv::Av::Umaban)) + Announced(r);
  // Only data kind "1" is worded as a withdrawal; every other value reads as an exclusion.
  t += r.Text(jv::Av::DataKubun) == "1" ? SJ(u8"【出走取消】") : SJ(u8"【競走除外】");
  t += Place(r) + RaceAndHorse(r) + ShortName(r, jv::Av::Bamei, 18);
  // Reasons other than 1 and 2 add nothing to the line.
  switch (r.Int(jv::Av::JiyuKubun)) {
    case 1:
      t += " " + SJ(u8"(疾病)");
      break;
    case 2:
      t += " " + SJ(u8"(事故)");
      break;
    default:
      break;
  }
  return t;
}

std::string JockeyChange(const jv::JcView& r) {
  std::string t = RunnerId(r, r.Text(jv::Jc::Umaban)) + Announced(r) + SJ(u8"【騎手変更】") +
                  Place(r) + RaceAndHorse(r);
  t += ShortName(r, jv::Jc::KisyuNameBefore, 16) +
       Weight(r, jv::Jc::FutanBefore, jv::Jc::MinaraiCDBefore);
  t += " " + SJ(u8"→") + " " + ShortName(r, jv::Jc::KisyuNameAfter, 16);
  // 未定 is four bytes long, so comparing the first four matches it whatever padding follows. A
  // rider not yet decided gets no weight.
  if (r.Text(jv::Jc::KisyuNameAfter.Part(0, 4)) != SJ(u8"未定")) {
    t += Weight(r, jv::Jc::FutanAfter, jv::Jc::MinaraiCDAfter);
  }
  return t;
}

// "hh:mm" of a start time "hhmm".
std::string StartTime(const jv::TcView& r, const jv::Field<jv::TcKind>& time) {
  // The digits are copied as text, so "0955" becomes "09:55" with its zero kept.
  return std::string(r.Text(time.Part(0, 2))) + ":" + std::string(r.Text(time.Part(2, 2)));
}

std::string TimeChange(const jv::TcView& r) {
  std::string t = RunnerId(r, "00") + Announced(r) + SJ(u8"【時刻変更】") + Place(r) + RaceOnly(r);
  t += StartTime(r, jv::Tc::HassoTimeBefore);
  t += " " + SJ(u8"→") + " ";
  t += StartTime(r, jv::Tc::HassoTimeAfter);
  return t;
}

std::string CourseChange(const jv::CcView& r) {
  std::string t = RunnerId(r, "00") + Announced(r) + SJ(u8"【コース変】") + Place(r) + RaceOnly(r);
  const std::string arrow = " " + SJ(u8"→") + " ";
  const int trackAfter = r.Int(jv::Cc::TrackCDAfter);
  const int distAfter = r.Int(jv::Cc::KyoriAfter);
  const CourseFlags before =
      MakeCourseFlags(static_cast<std::uint8_t>(r.Int(jv::Cc::TrackCDBefore)), '1');
  const CourseFlags after = MakeCourseFlags(static_cast<std::uint8_t>(trackAfter), '1');
  // What the record gives for the new course decides the form: track and distance both present
  // show the two courses in full, a missing track code shows only the distances, and a missing
  // distance shows only the surfaces.
  if (trackAfter > 0 && distAfter > 0) {
    auto course = [&](CourseFlags flags, int distance) {
      // CourseDistText is given the last two digits of the year: "2014" passes "14".
      return CourseDistText(0, 0, flags, r.Text(jv::Cc::Year.Part(2, 2)), r.Text(jv::Cc::JyoCD),
                            static_cast<std::uint16_t>(distance));
    };
    t += course(before, r.Int(jv::Cc::KyoriBefore)) + arrow + course(after, distAfter);
  } else if (trackAfter <= 0) {
    t += std::string(r.Text(jv::Cc::KyoriBefore)) + "m" + arrow +
         std::string(r.Text(jv::Cc::KyoriAfter)) + "m";
  } else {
    t += std::string(SurfaceName(before)) + arrow + std::string(SurfaceName(after));
  }
  const int reason = r.Int(jv::Cc::JiyuCD);
  if (reason > 0) {
    static const char8_t* const kReasons[] = {u8"強風", u8"台風", u8"雪", u8"その他"};
    // Reasons count from 1, so reason 1 reads entry 0, 強風, and reason 4 reads entry 3, その他. The
    // bound keeps larger codes from reading past the table. The entries are UTF-8 and are
    // converted only here.
    const std::string name = reason <= 4 ? detail::SjisFromU8(kReasons[reason - 1]) : "";
    t += " (" + name + ")";
  }
  return t;
}

std::string Weather(const jv::WeView& r) {
  const std::string_view kind = r.Text(jv::We::HenkoID);
  // Kind "1" is the notice before betting opens and carries that word in place of a time. The
  // later kinds show the announcement time without testing the day, unlike Announced.
  std::string t = kind == "1"
                      ? SJ(u8"発売前")
                      : std::string(r.Text(NoticeHead<jv::WeKind>::AnnouncedHour)) + ":" +
                            std::string(r.Text(NoticeHead<jv::WeKind>::AnnouncedMinute)) + " ";
  t += SJ(u8"【天候馬場】") + Place(r) + " ";
  const std::string arrow = " " + SJ(u8"→") + " ";
  // A one-digit code; 0 for a blank or a letter.
  auto code = [&](const jv::Field<jv::WeKind>& f) { return static_cast<std::uint8_t>(r.Int(f)); };
  auto weather = [&](const jv::Field<jv::WeKind>& f) {
    return std::string(TrimBlanks(WeatherName(code(f))));
  };
  if (kind == "1") {
    t += SJ(u8"天候：") + weather(jv::We::TenkoCD);
    t += "  " + SJ(u8"　芝：") + " " + std::string(BabaLetter(code(jv::We::SibaBabaCD)));
    t += "  " + SJ(u8"　ダート：") + " " + std::string(BabaLetter(code(jv::We::DirtBabaCD)));
  } else if (kind == "2") {
    t += SJ(u8"天候：") + weather(jv::We::TenkoCDBefore) + arrow + weather(jv::We::TenkoCD);
  } else if (kind == "3") {
    // A going notice may concern one surface or both, so each is listed only when its code differs
    // from the one before. The blanks after the turf part keep the two apart.
    if (r.Text(jv::We::SibaBabaCDBefore) != r.Text(jv::We::SibaBabaCD)) {
      t += SJ(u8"馬場　芝：") + " " + std::string(BabaName(code(jv::We::SibaBabaCDBefore))) +
           arrow + std::string(BabaName(code(jv::We::SibaBabaCD))) + "  ";
    }
    if (r.Text(jv::We::DirtBabaCDBefore) != r.Text(jv::We::DirtBabaCD)) {
      t += SJ(u8"馬場　ダート：") + " " + std::string(BabaName(code(jv::We::DirtBabaCDBefore))) +
           arrow + std::string(BabaName(code(jv::We::DirtBabaCD)));
    }
  } else {
    // An unknown kind drops the text built so far and returns the record itself, so its content is
    // still visible in the list.
    return std::string(r.bytes());
  }
  return t;
}

}  // namespace

std::string ChangeNoticeText(std::string_view record) {
  // The kind is not known yet, so it is read through the weather layout whatever the record is.
  // This holds only while RecordSpec has the same position in all five layouts.
  const std::string_view kind = jv::WeView(record).Text(jv::We::RecordSpec);
  if (kind == "WE") return Weather(jv::WeView(record));
  if (kind == "AV") return Withdrawal(jv::AvView(record));
  if (kind == "JC") return JockeyChange(jv::JcView(record));
  if (kind == "TC") return TimeChange(jv::TcView(record));
  if (kind == "CC") return CourseChange(jv::CcView(record));
  return SJ(u8"(未対応の変更情報)") + " " + std::string(record);
}

}  // namespace zelq
