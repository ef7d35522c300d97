/*
 * Converts dates and times between text, calendar fields and a linear count of days or
 * milliseconds from 1970-01-01. Parsing reads fixed positions through digits() and then checks
 * ranges, so a successful parse holds a real date and a time within the day. Arithmetic goes
 * through the linear count: days() and from_days() are inverses for valid dates, and the DateTime
 * conversions build on them. No time zone is applied anywhere.
 */
#include "platform/db/datetime.h"

#include <cstdio>

namespace db {
namespace {

bool leap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// m must be 1 to 12, as it indexes the table; valid() tests the month before calling this.
int month_days(int y, int m) {
    static const int d[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && leap(y) ? 29 : d[m - 1];
}

// Reads exactly n digits, with no sign or blanks, and writes out only on success. The length test
// comes first, so callers may pass a text that is too short.
bool digits(std::string_view s, size_t pos, size_t n, int& out) {
    if (pos + n > s.size()) return false;
    int v = 0;
    for (size_t i = pos; i < pos + n; ++i) {
        if (s[i] < '0' || s[i] > '9') return false;
        v = v * 10 + (s[i] - '0');
    }
    out = v;
    return true;
}

}  // namespace

bool Date::valid() const {
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= month_days(year, month);
}

// Howard Hinnant's days-from-civil algorithm.
int64_t Date::days() const {
    // Years are counted from March, so January and February belong to the year before and a leap
    // day falls at the end. For 1970-01-01 this gives y = 1969, era 4, yoe 369, doy 306 and doe
    // 135080; 4 * 146097 + 135080 - 719468 = 0.
    int y = year - (month <= 2 ? 1 : 0);
    int era = (y >= 0 ? y : y - 399) / 400;
    unsigned yoe = unsigned(y - era * 400);
    unsigned doy = unsigned((153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1);
    unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return int64_t(era) * 146097 + int64_t(doe) - 719468;
}

Date Date::from_days(int64_t z) {
    z += 719468;
    // Rounds down for negative z as well, which keeps doe within 0 to 146096.
    int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    unsigned doe = unsigned(z - era * 146097);
    unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    int64_t y = int64_t(yoe) + era * 400;
    unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    unsigned mp = (5 * doy + 2) / 153;
    unsigned d = doy - (153 * mp + 2) / 5 + 1;
    // mp counts months from March = 0, so 10 and 11 are January and February, and the year
    // returned goes up by one for them.
    unsigned m = mp < 10 ? mp + 3 : mp - 9;
    return Date{int(y + (m <= 2 ? 1 : 0)), int(m), int(d)};
}

int Date::weekday() const {
    int64_t d = days();  // 1970-01-01 was a Thursday
    // The remainder is negative for days before 1970, hence the added 7. Day -1 gives (-1 + 7 + 3)
    // % 7 = 2, a Wednesday.
    int64_t w = ((d % 7) + 7 + 3) % 7;  // 0 Monday
    return int(w) + 1;
}

std::string Date::str() const {
    // Only this form turns the empty date into empty text; iso() and ymd() print its zeros.
    if (empty()) return "";
    char b[16];
    std::snprintf(b, sizeof b, "%04d.%02d.%02d", year, month, day);
    return b;
}

std::string Date::iso() const {
    char b[16];
    std::snprintf(b, sizeof b, "%04d-%02d-%02d", year, month, day);
    return b;
}

std::string Date::ymd() const {
    char b[16];
    std::snprintf(b, sizeof b, "%04d%02d%02d", year, month, day);
    return b;
}

std::optional<Date> Date::parse(std::string_view s) {
    Date d;
    // Length picks the layout before any character is indexed. Both separators must be the same,
    // so "2024.02-01" is refused.
    if (s.size() == 8) {
        if (!digits(s, 0, 4, d.year) || !digits(s, 4, 2, d.month) || !digits(s, 6, 2, d.day)) return std::nullopt;
    } else if (s.size() == 10 && (s[4] == '.' || s[4] == '-' || s[4] == '/') && s[7] == s[4]) {
        if (!digits(s, 0, 4, d.year) || !digits(s, 5, 2, d.month) || !digits(s, 8, 2, d.day)) return std::nullopt;
    } else {
        return std::nullopt;
    }
    if (!d.valid()) return std::nullopt;
    return d;
}

std::string DateTime::str() const {
    if (empty()) return "";
    char b[32];
    std::snprintf(b, sizeof b, "%s %02d:%02d:%02d", date.str().c_str(), hour, minute, second);
    return b;
}

std::string DateTime::iso() const {
    char b[40];
    if (millis)
        std::snprintf(b, sizeof b, "%s %02d:%02d:%02d.%03d", date.iso().c_str(), hour, minute, second, millis);
    else
        std::snprintf(b, sizeof b, "%s %02d:%02d:%02d", date.iso().c_str(), hour, minute, second);
    return b;
}

std::optional<DateTime> DateTime::parse(std::string_view s) {
    // With a separator at index 4 the date takes 10 characters, otherwise 8, so "20240131 10:15"
    // splits after the eighth.
    size_t dl = (s.size() >= 10 && (s[4] == '.' || s[4] == '-' || s[4] == '/')) ? 10 : 8;
    if (s.size() < dl) return std::nullopt;
    auto d = Date::parse(s.substr(0, dl));
    if (!d) return std::nullopt;
    DateTime t;
    t.date = *d;
    if (s.size() == dl) return t;
    if (s[dl] != ' ' && s[dl] != 'T') return std::nullopt;
    std::string_view r = s.substr(dl + 1);
    if (!digits(r, 0, 2, t.hour) || r.size() < 5 || r[2] != ':' || !digits(r, 3, 2, t.minute)) return std::nullopt;
    size_t p = 5;
    if (r.size() > p && r[p] == ':') {
        if (!digits(r, p + 1, 2, t.second)) return std::nullopt;
        p += 3;
        if (r.size() > p && r[p] == '.') {
            size_t q = p + 1;
            int ms = 0, n = 0;
            while (q < r.size() && r[q] >= '0' && r[q] <= '9') {
                // Keeps the first three digits and reads past the rest, so ".1234567" gives 123
                // ms. Shorter fractions are padded below: ".5" gives 500.
                if (n < 3) ms = ms * 10 + (r[q] - '0'), ++n;
                ++q;
            }
            if (n == 0) return std::nullopt;
            while (n < 3) ms *= 10, ++n;
            t.millis = ms;
            p = q;
        }
    }
    // Anything left over makes the whole text invalid, including a fraction without seconds.
    if (p != r.size()) return std::nullopt;
    if (t.hour > 23 || t.minute > 59 || t.second > 59) return std::nullopt;
    return t;
}

int64_t DateTime::millis_since_epoch() const {
    return ((date.days() * 24 + hour) * 60 + minute) * 60000 + second * 1000 + millis;
}

DateTime DateTime::from_millis(int64_t ms) {
    // Rounds the day down so that rest is never negative: -1 ms gives day -1 and rest 86399999,
    // which is 1969-12-31 23:59:59.999.
    int64_t day = ms >= 0 ? ms / 86400000 : -((-ms + 86399999) / 86400000);
    int64_t rest = ms - day * 86400000;
    DateTime t;
    t.date = Date::from_days(day);
    t.hour = int(rest / 3600000);
    t.minute = int(rest / 60000 % 60);
    t.second = int(rest / 1000 % 60);
    t.millis = int(rest % 1000);
    return t;
}

}  // namespace db
