#pragma once
// Calendar dates and date-times as values. The text form is the environment's yyyy.mm.dd
// (with the century); iso() gives the form sent to the server, which does not depend on its DATEFORMAT.
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace db {

struct Date {
    int year = 0, month = 0, day = 0;  // all zero: the empty date of a local table

    bool empty() const { return year == 0 && month == 0 && day == 0; }
    bool valid() const;
    // Days since 1970-01-01 (may be negative).
    int64_t days() const;
    static Date from_days(int64_t days);
    Date plus_days(int64_t n) const { return from_days(days() + n); }
    int weekday() const;  // 1 Monday .. 7 Sunday

    std::string str() const;   // yyyy.mm.dd, empty text for the empty date
    std::string iso() const;   // yyyy-mm-dd
    std::string ymd() const;   // yyyymmdd
    // Reads yyyy.mm.dd, yyyy-mm-dd, yyyy/mm/dd and yyyymmdd; nullopt for anything else or an impossible date.
    static std::optional<Date> parse(std::string_view text);

    auto operator<=>(const Date&) const = default;
};

struct DateTime {
    Date date;
    int hour = 0, minute = 0, second = 0, millis = 0;

    bool empty() const { return date.empty(); }
    std::string str() const;  // yyyy.mm.dd hh:mm:ss (24-hour clock)
    std::string iso() const;  // yyyy-mm-dd hh:mm:ss[.mmm]
    // Reads a date, optionally followed by a blank or 'T' and hh:mm[:ss[.fff]].
    static std::optional<DateTime> parse(std::string_view text);
    // Milliseconds since 1970-01-01 00:00:00.
    int64_t millis_since_epoch() const;
    static DateTime from_millis(int64_t ms);

    auto operator<=>(const DateTime&) const = default;
};

}  // namespace db
