/*
 * Writes and reads dates by the same patterns: `TakeToken` cuts tokens off the front of a pattern,
 * `Write` turns each into text, and `DateReader` matches each against the input. The reader only
 * collects fields while tokens last; `Finish` then checks them together, because an hour needs its
 * AM or PM and a weekday needs the whole date. `Parse` tries a fixed list of patterns through
 * `ParseExact`. Names are the English ones in the tables, whatever the locale.
 */
#include <algorithm>
#include <array>
#include <span>

#include <fmt/core.h>

#include "engine/core/DateTime.h"
#include "engine/core/Text.h"

namespace {

using Names = std::span<const std::string_view>;

constexpr std::array<std::string_view, 12> kMonths = {"January",   "February", "March",    "April",
                                                      "May",       "June",     "July",     "August",
                                                      "September", "October",  "November", "December"};
constexpr std::array<std::string_view, 7> kWeekdays = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                       "Thursday", "Friday", "Saturday"};
constexpr std::array<std::string_view, 2> kDayHalves = {"AM", "PM"};
constexpr size_t kFractionDigits = 7;
constexpr size_t kShortName = 3;

/// A run of one field letter, or literal text when `field` is 0.
struct Token {
    char field;
    std::string_view text;

    bool IsName() const { return field == 't' || ((field == 'M' || field == 'd') && text.size() >= kShortName); }
    Names AllNames() const { return field == 'M' ? Names(kMonths) : field == 'd' ? Names(kWeekdays) : kDayHalves; }
    // More than three letters ask for the full name, three or fewer cut it to that many: MMMM
    // gives "January", MMM "Jan" and a single t "A".
    std::string_view Name(size_t index) const {
        return AllNames()[index].substr(0, text.size() > kShortName ? std::string_view::npos : text.size());
    }
};

Token TakeToken(std::string_view& pattern) {
    const char first = pattern.front();
    Token token{0, pattern.substr(0, 1)};
    size_t length = 1;
    if (first == '\\') {
        token.text = pattern.substr(1, 1);
        length = 2;
    } else if (first == '\'') {
        // Without a closing quote, `find` gives npos and the rest of the pattern is literal;
        // `length` then runs past the end, which the `std::min` below cuts back.
        token.text = pattern.substr(1, pattern.find('\'', 1) - 1);
        length = token.text.size() + 2;
    } else if (Text::Contains("yMdHhmsft", {&first, 1})) {
        token = {first, pattern.substr(0, pattern.find_first_not_of(first))};
        length = token.text.size();
    }
    pattern.remove_prefix(std::min(length, pattern.size()));
    return token;
}

std::string Write(Token token, DateTime moment) {
    const size_t width = token.text.size();
    const auto number = [width](int value) { return fmt::format("{:0{}}", value, width); };
    switch (token.field) {
        case 'y': return number(width <= 2 ? moment.Year() % 100 : moment.Year());
        case 'M': return token.IsName() ? std::string(token.Name(moment.Month() - 1)) : number(moment.Month());
        case 'd': return token.IsName() ? std::string(token.Name(moment.DayOfWeek())) : number(moment.Day());
        case 'H': return number(moment.Hour());
        // Maps 0 to 12, 12 to 12 and 13 to 1.
        case 'h': return number((moment.Hour() + 11) % 12 + 1);
        case 'm': return number(moment.Minute());
        case 's': return number(moment.Second());
        // Padding to seven digits first keeps leading zeros, and the cut truncates: 1234567 ticks
        // as fff give 123.
        case 'f': return fmt::format("{:07}", moment.ticks % TimeSpan::kTicksPerSecond).substr(0, width);
        case 't': return std::string(token.Name(moment.Hour() / 12));
        default: return std::string(token.text);
    }
}

class DateReader {
public:
    explicit DateReader(std::string_view text) : _rest(text) {}

    bool Read(Token token) {
        if (token.field == 0) return Skip(token.text);
        if (token.IsName()) return ReadName(token);
        const size_t width = token.text.size();
        switch (token.field) {
            case 'y': return ReadYear(width);
            case 'M': return ReadNumber(width, 2, _month);
            case 'd': return ReadNumber(width, 2, _day);
            case 'm': return ReadNumber(width, 2, _minute);
            case 's': return ReadNumber(width, 2, _second);
            case 'f': return ReadFraction(width);
            default: return ReadNumber(width, 2, _hour);
        }
    }

    std::optional<DateTime> Finish() const {
        // The whole text must be used up, and an hour above 12 cannot go with AM or PM.
        if (!_rest.empty() || (_dayHalf && _hour > 12)) return std::nullopt;
        // 12 AM becomes 0, 12 PM becomes 12 and 3 PM becomes 15.
        const int hour = _dayHalf ? _hour % 12 + 12 * *_dayHalf : _hour;
        const auto moment = DateTime::TryFrom(_year, _month, _day, hour, _minute, _second);
        // A weekday that was read must fit the date, or the whole text fails.
        if (!moment || (_weekday && *_weekday != moment->DayOfWeek())) return std::nullopt;
        return *moment + TimeSpan{_fraction};
    }

private:
    bool Skip(std::string_view text) {
        if (!Text::EqualsIgnoreCase(_rest.substr(0, text.size()), text)) return false;
        _rest.remove_prefix(text.size());
        return true;
    }

    bool ReadName(Token token) {
        for (int i = 0; i < std::ssize(token.AllNames()); ++i) {
            if (!Skip(token.Name(i))) continue;
            if (token.field == 'M') _month = i + 1;
            if (token.field == 'd') _weekday = i;
            if (token.field == 't') _dayHalf = i;
            return true;
        }
        return false;
    }

    // Takes digits greedily up to `maxDigits`, so M accepts both 3 and 03 while MM needs two.
    // `value` is overwritten even on failure, but a failed token ends the parse.
    bool ReadNumber(size_t minDigits, size_t maxDigits, int& value) {
        size_t digits = 0;
        for (value = 0; digits < maxDigits && !_rest.empty() && Text::IsDigit(_rest.front()); ++digits) {
            value = value * 10 + (_rest.front() - '0');
            _rest.remove_prefix(1);
        }
        return digits >= minDigits;
    }

    bool ReadYear(size_t width) {
        if (width > 2) return ReadNumber(width, 4, _year);
        if (!ReadNumber(width, 2, _year)) return false;
        // Two-digit years all fall in 2000 to 2099, so 99 is read as 2099.
        _year += 2000;
        return true;
    }

    bool ReadFraction(size_t width) {
        const size_t before = _rest.size();
        if (!ReadNumber(width, kFractionDigits, _fraction)) return false;
        // Scales to ticks by the digits actually read: "25" becomes 2500000, a quarter of a
        // second.
        for (size_t digits = before - _rest.size(); digits < kFractionDigits; ++digits) _fraction *= 10;
        return true;
    }

    std::string_view _rest;
    int _year = 1, _month = 1, _day = 1;
    int _hour = 0, _minute = 0, _second = 0, _fraction = 0;
    std::optional<int> _weekday;
    std::optional<int> _dayHalf;
};

}  // namespace

std::string DateTime::ToString(std::string_view pattern) const {
    // `ticks` is a public field and may hold a value outside the calendar, which could index
    // outside the name tables.
    const DateTime moment = std::clamp(*this, Min(), Max());
    std::string text;
    while (!pattern.empty()) text += Write(TakeToken(pattern), moment);
    return text;
}

std::optional<DateTime> DateTime::ParseExact(std::string_view text, std::string_view pattern) {
    DateReader reader(text);
    while (!pattern.empty()) {
        if (!reader.Read(TakeToken(pattern))) return std::nullopt;
    }
    return reader.Finish();
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    text = Text::Trim(text);
    for (const std::string date : {"M/d/yyyy", "yyyy-M-d"}) {
        // `Finish` demands that no text be left, so " H:m" does not accept a text that goes on
        // with seconds or PM. The trailing Z is matched as a plain character; no zone is applied.
        for (const char* time :
             {" H:m:s", "", " H:m", " H:m:s.f", " h:m:s tt", " h:m tt", "TH:m:s", "TH:m:s.f", "TH:m:sZ", "TH:m:s.fZ"}) {
            if (const auto moment = ParseExact(text, date + time)) return moment;
        }
    }
    return ParseExact(text, kHttpPattern);
}
