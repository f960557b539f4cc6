/*
 * Formats numbers by turning them into a Decimal, a digit string with a scale, on which rounding
 * and layout work without further floating-point arithmetic. AppendNumber drives this: it settles
 * whether the spec is a standard letter or a custom pattern, refuses a bad one before writing
 * anything, then builds the Decimal and hands it to a layout function. Floating-point values have
 * two decimal forms, the shortest text that reads back for the default and the exact expansion for
 * everything else. Parsing is separate and goes through ParseNumber.
 */
#include "engine/text/NumberText.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace tb {
namespace {

// value = 0.d1d2d3... x 10^scale; digits carry no leading or trailing zeros
// and are empty for zero.
struct Decimal {
  // Stays set when the value is or rounds to zero; ShowsMinus decides whether it is printed.
  bool negative = false;
  std::string digits;
  // Also the number of digits before the point when positive: 123.45 is "12345" with scale 3, and
  // 0.005 is "5" with scale -2.
  int scale = 0;
};

enum class Source { Integer, Float, Double };

constexpr int kMaxPrecision = 99;

// Restores the Decimal invariant. Removing a leading zero lowers the scale, removing a trailing
// one does not: "00500" with scale 3 becomes "5" with scale 1. Other functions recognise zero by
// the empty digits, so code that builds or cuts digits ends here.
void Trim(Decimal& d) {
  const std::size_t lead = d.digits.find_first_not_of('0');
  if (lead == std::string::npos) {
    d.digits.clear();
    d.scale = 0;
    return;
  }
  d.digits.erase(0, lead);
  d.scale -= static_cast<int>(lead);
  d.digits.erase(d.digits.find_last_not_of('0') + 1);
}

// Takes the magnitude apart from the sign so that the full unsigned range fits. 1500 becomes "15"
// with scale 4.
Decimal FromInteger(std::uint64_t magnitude, bool negative) {
  std::array<char, 24> buf;
  const auto r = std::to_chars(buf.data(), buf.data() + buf.size(), magnitude);
  Decimal d{negative, std::string(buf.data(), r.ptr), static_cast<int>(r.ptr - buf.data())};
  Trim(d);
  return d;
}

// Digits of a non-negative fixed or scientific text from std::to_chars.
Decimal FromChars(std::string_view text, bool negative) {
  Decimal d;
  d.negative = negative;
  const std::size_t e = text.find('e');
  const std::string_view mantissa = text.substr(0, e);
  const std::size_t dot = mantissa.find('.');
  d.scale = static_cast<int>(dot == std::string_view::npos ? mantissa.size() : dot);
  for (char c : mantissa)
    if (c != '.') d.digits += c;
  if (e != std::string_view::npos) {
    std::string_view exp = text.substr(e + 1);
    // std::from_chars does not accept a leading plus, which to_chars writes in exponents such as
    // "e+07".
    if (!exp.empty() && exp.front() == '+') exp.remove_prefix(1);
    int value = 0;
    std::from_chars(exp.data(), exp.data() + exp.size(), value);
    // "1.25e-03" gives digits "125" and scale 1 - 3 = -2, which is 0.125 x 10^-2.
    d.scale = 1 + value;  // scientific text has one digit before the point
  }
  Trim(d);
  return d;
}

// The type matters: 0.1f handled as a float yields the single digit 1, whereas widened to double
// it would yield 0.10000000149011612.
template <class T>
Decimal Shortest(T value) {
  std::array<char, 64> buf;
  const auto r = std::to_chars(buf.data(), buf.data() + buf.size(), std::fabs(value), std::chars_format::scientific);
  return FromChars({buf.data(), r.ptr}, std::signbit(value));
}

// Every finite double is a terminating decimal; ask for exactly as many
// fraction digits as its lowest set bit needs.
Decimal Exact(double value) {
  const double a = std::fabs(value);
  int exp = 0;
  const double f = std::frexp(a, &exp);
  const auto mantissa = static_cast<std::uint64_t>(std::ldexp(f, 53));
  // The value is mantissa x 2^(exp - 53), so its lowest set bit fixes the number of fraction
  // digits. For 0.75, exp is 0 and the mantissa is 3 x 2^51, giving 53 - 0 - 51 = 2 digits.
  const int fraction = mantissa == 0 ? 0 : std::max(0, 53 - exp - std::countr_zero(mantissa));
  // At most 309 integer digits, or 16 integer and 1074 fraction digits.
  std::array<char, 1200> buf;
  const auto r = std::to_chars(buf.data(), buf.data() + buf.size(), a, std::chars_format::fixed, fraction);
  return FromChars({buf.data(), r.ptr}, std::signbit(value));
}

// Keeps the first `keep` digits, rounding half away from zero.
void RoundAt(Decimal& d, int keep) {
  if (keep >= static_cast<int>(d.digits.size())) return;
  // The cut lies before the first digit's place, so the value is below half a unit and becomes
  // zero: 0.004 to one fraction digit has keep = -2 + 1 = -1.
  if (keep < 0) {
    d.digits.clear();
    d.scale = 0;
    return;
  }
  const bool up = d.digits[static_cast<std::size_t>(keep)] >= '5';
  d.digits.resize(static_cast<std::size_t>(keep));
  if (up) {
    while (!d.digits.empty() && d.digits.back() == '9') d.digits.pop_back();
    // The carry ran through every kept digit. 0.996 to two places keeps "99", which empties and
    // becomes "1" with scale 1, so 1.00. Nines dropped before a remaining digit need no scale
    // change, as they turn into trailing zeros.
    if (d.digits.empty()) {
      d.digits = "1";
      d.scale += 1;
    } else {
      ++d.digits.back();
    }
  }
  Trim(d);
}

void RoundFraction(Decimal& d, int fractionDigits) {
  // The scale counts the integer digits, so 12.345 with scale 2 and one fraction digit keeps three
  // digits.
  if (!d.digits.empty()) RoundAt(d, d.scale + fractionDigits);
}

// Ask only after rounding: -0.001 with two places has no digits left and prints as 0.00 without a
// minus.
bool ShowsMinus(const Decimal& d) { return d.negative && !d.digits.empty(); }

// The i-th digit counted from the first significant one; zeros outside.
char DigitAt(const Decimal& d, int i) {
  return i >= 0 && i < static_cast<int>(d.digits.size()) ? d.digits[static_cast<std::size_t>(i)] : '0';
}

// Restores the trailing zeros that Trim removed, so "15" with scale 4 gives "1500". Empty for
// values below one; the caller decides whether a zero is shown.
std::string IntegerDigits(const Decimal& d) {
  std::string s;
  for (int i = 0; i < d.scale; ++i) s += DigitAt(d, i);
  return s;
}

std::string Grouped(const std::string& digits) {
  std::string s;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // A comma goes in wherever the digits still to come are a multiple of three: 1234567 gets one
    // before the 2 and one before the 5.
    if (i > 0 && (digits.size() - i) % 3 == 0) s += ',';
    s += digits[i];
  }
  return s;
}

// Takes its own copy of the Decimal because rounding changes it. The sign and the integer digits
// are read after that, as a carry can alter both: 999.996 to two places becomes 1000.00.
void AppendFixed(std::string& out, Decimal d, int fractionDigits, bool grouping) {
  RoundFraction(d, fractionDigits);
  if (ShowsMinus(d)) out += '-';
  std::string whole = IntegerDigits(d);
  if (whole.empty()) whole = "0";
  out += grouping ? Grouped(whole) : whole;
  if (fractionDigits > 0) out += '.';
  for (int i = 0; i < fractionDigits; ++i) out += DigitAt(d, d.scale + i);
}

void AppendGeneral(std::string& out, const Decimal& d, int maxDigits) {
  if (d.digits.empty()) {
    out += '0';
    return;
  }
  if (d.negative) out += '-';
  const int size = static_cast<int>(d.digits.size());
  // Scientific form is for more integer digits than maxDigits or for values below 0.0001. 0.0001
  // has scale -3 and stays fixed; 0.00001 has scale -4 and prints as 1E-05.
  if (d.scale > maxDigits || d.scale < -3) {
    out += d.digits[0];
    if (size > 1) {
      out += '.';
      out.append(d.digits, 1);
    }
    const int exp = d.scale - 1;
    out += exp < 0 ? "E-" : "E+";
    if (std::abs(exp) < 10) out += '0';
    out += std::to_string(std::abs(exp));
  } else if (d.scale <= 0) {
    out += "0.";
    out.append(static_cast<std::size_t>(-d.scale), '0');
    out += d.digits;
  } else {
    out += IntegerDigits(d);
    if (size > d.scale) {
      out += '.';
      out.append(d.digits, static_cast<std::size_t>(d.scale));
    }
  }
}

// What a custom pattern asks for, gathered before any output.
struct Pattern {
  int intPlaceholders = 0;
  int minInt = 0;  // placeholders from the first '0' up to the point
  int fracPlaceholders = 0;
  int minFrac = 0;  // fraction placeholders up to the last '0'
  bool grouping = false;
  int shift = 0;  // decimal exponent change: +2 per '%', -3 per scaling comma
};

// Measures the pattern and rejects what AppendCustom cannot lay out: sections, exponents, an
// unclosed quote or a trailing backslash. AppendCustom skips over escapes and quotes without
// checking again, so both loops must read the syntax alike.
bool Analyse(std::string_view spec, Pattern& p) {
  bool afterPoint = false;
  int firstZero = -1;
  int commas = 0;
  for (std::size_t i = 0; i < spec.size(); ++i) {
    const char c = spec[i];
    switch (c) {
      case '0':
      case '#':
        if (afterPoint) {
          ++p.fracPlaceholders;
          if (c == '0') p.minFrac = p.fracPlaceholders;
        } else {
          // Commas stay pending until it is known what follows. A further integer placeholder
          // makes them grouping, as in "#,##0"; the point or the end of the pattern makes each one
          // divide by a thousand, so "0,," shows 12000000 as 12.
          if (commas > 0) p.grouping = true;
          commas = 0;
          if (c == '0' && firstZero < 0) firstZero = p.intPlaceholders;
          ++p.intPlaceholders;
        }
        break;
      case '.':
        if (!afterPoint) p.shift -= 3 * commas;
        afterPoint = true;
        commas = 0;
        break;
      case ',':
        if (!afterPoint && p.intPlaceholders > 0) ++commas;
        break;
      case '%':
        p.shift += 2;
        break;
      case '\\':
        if (++i >= spec.size()) return false;
        break;
      case '\'':
      case '"':
        i = spec.find(c, i + 1);
        if (i == std::string_view::npos) return false;
        break;
      case ';':
        return false;
      // Only an E followed by a zero, with or without a sign between, counts as an exponent; any
      // other E is literal text.
      case 'E':
      case 'e': {
        std::size_t j = i + 1;
        if (j < spec.size() && (spec[j] == '+' || spec[j] == '-')) ++j;
        if (j < spec.size() && spec[j] == '0') return false;
        break;
      }
      default:
        break;
    }
  }
  if (!afterPoint) p.shift -= 3 * commas;
  // Placeholders after the first '0' count as required too, so "0##" demands three digits and
  // "##0" one.
  p.minInt = firstZero < 0 ? 0 : p.intPlaceholders - firstZero;
  return true;
}

void AppendCustom(std::string& out, Decimal d, std::string_view spec, const Pattern& p) {
  // The shift comes before rounding, so the digits rounded are the ones shown: 0.256 with "0.0%"
  // gets scale 2 and prints as 25.6%.
  if (!d.digits.empty()) d.scale += p.shift;
  RoundFraction(d, p.fracPlaceholders);

  std::string whole = IntegerDigits(d);
  if (static_cast<int>(whole.size()) < p.minInt)
    whole.insert(0, static_cast<std::size_t>(p.minInt) - whole.size(), '0');
  // Grouping follows the zero padding so that padded zeros are grouped as well: 1234 with
  // "000,000" gives 001,234.
  if (p.grouping) whole = Grouped(whole);
  const int wholeSize = static_cast<int>(whole.size());
  // Shows the digits left after rounding, but at least minFrac of them. With "0.0#", 1.5 shows one
  // and 1.25 shows two.
  const int fracShown = std::max(p.minFrac, std::max(0, static_cast<int>(d.digits.size()) - d.scale));

  // The minus precedes the whole pattern, literals included, so -5 with "$0" gives -$5.
  if (ShowsMinus(d)) out += '-';
  bool afterPoint = false;
  int intIndex = 0;
  int fracIndex = 0;
  for (std::size_t i = 0; i < spec.size(); ++i) {
    const char c = spec[i];
    switch (c) {
      case '0':
      case '#':
        if (afterPoint) {
          if (fracIndex < fracShown) out += DigitAt(d, d.scale + fracIndex);
          ++fracIndex;
          break;
        }
        // Each placeholder stands for one digit counted from the point; the
        // first also takes every digit beyond the pattern's width. Grouped
        // text is written whole at the first placeholder.
        if (p.grouping) {
          if (intIndex == 0) out += whole;
        } else {
          // With "0-00" and 12345 the first placeholder has two more to its right and takes "123";
          // the others take 4 and 5, giving 123-45.
          const int fromRight = p.intPlaceholders - 1 - intIndex;
          if (intIndex == 0) {
            if (wholeSize > fromRight) out.append(whole, 0, static_cast<std::size_t>(wholeSize - fromRight));
          } else if (fromRight < wholeSize) {
            out += whole[static_cast<std::size_t>(wholeSize - 1 - fromRight)];
          }
        }
        ++intIndex;
        break;
      case '.':
        if (afterPoint) break;
        // Without an integer placeholder the integer part is written at the point: ".00" shows
        // 12.5 as 12.50 and 0.5 as .50.
        if (p.intPlaceholders == 0) out += whole;
        afterPoint = true;
        // The point disappears with its digits, so "0.##" shows 5 as 5.
        if (fracShown > 0) out += '.';
        break;
      case ',':
        break;
      case '\\':
        out += spec[++i];
        break;
      case '\'':
      case '"': {
        const std::size_t close = spec.find(c, i + 1);
        out.append(spec, i + 1, close - i - 1);
        i = close;
        break;
      }
      // A percent sign also lands here and prints as itself; its scaling was done through the
      // shift.
      default:
        out += c;
        break;
    }
  }
}

struct Standard {
  char letter = 0;
  int precision = -1;  // -1 when none is given
};

// A letter followed only by digits is a standard specifier; anything else is a pattern.
bool IsStandard(std::string_view spec, Standard& s) {
  if (spec.empty()) return false;
  const char c = spec[0];
  if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return false;
  const std::string_view rest = spec.substr(1);
  if (!std::all_of(rest.begin(), rest.end(), [](char d) { return d >= '0' && d <= '9'; })) return false;
  s.letter = static_cast<char>(c >= 'a' ? c - 'a' + 'A' : c);
  if (!rest.empty()) {
    // Three or more digits leave this out-of-range value in place, which AppendNumber refuses.
    // That holds for leading zeros too, as in "N002".
    s.precision = kMaxPrecision + 1;
    if (rest.size() <= 2) std::from_chars(rest.data(), rest.data() + rest.size(), s.precision);
  }
  return true;
}

void AppendDefault(std::string& out, const FormatArg& arg, Source source, const Decimal& exact) {
  if (source == Source::Integer) {
    AppendFixed(out, exact, 0, false);
    return;
  }
  const Decimal d = source == Source::Float ? Shortest(static_cast<float>(arg.d)) : Shortest(arg.d);
  const int minDigits = source == Source::Float ? 7 : 15;
  // The limit grows with the digits so that none is lost to scientific form needlessly: 16777216f
  // has eight and prints in full, while 1e7f has one digit but scale 8, above 7, and prints as
  // 1E+07.
  AppendGeneral(out, d, std::max(minDigits, static_cast<int>(d.digits.size())));
}

void AppendNonFinite(std::string& out, double value) {
  if (std::isnan(value))
    out += "NaN";
  else
    out += value < 0 ? "-Infinity" : "Infinity";
}

}  // namespace

bool AppendNumber(std::string& out, const FormatArg& arg, std::string_view spec) {
  using Kind = FormatArg::Kind;
  if (arg.kind == Kind::Text) return false;
  const Source source = arg.kind == Kind::Float    ? Source::Float
                        : arg.kind == Kind::Double ? Source::Double
                                                   : Source::Integer;

  Standard standard;
  Pattern pattern;
  const bool isStandard = IsStandard(spec, standard);
  if (isStandard) {
    if (standard.precision > kMaxPrecision) return false;
    switch (standard.letter) {
      case 'D':
        if (source != Source::Integer) return false;
        break;
      case 'N':
      case 'F':
      case 'G':
      case 'R':
        break;
      default:
        return false;
    }
  } else if (!Analyse(spec, pattern)) {
    return false;
  }

  // Comes after the spec check, so a spec that is wrong for the type fails for NaN and infinity as
  // well, and before Exact, which needs a finite value.
  if (source != Source::Integer && !std::isfinite(arg.d)) {
    AppendNonFinite(out, arg.d);
    return true;
  }
  Decimal exact;
  // The negation is done in unsigned arithmetic because the smallest int64 has no positive
  // counterpart.
  if (arg.kind == Kind::Int)
    exact =
        FromInteger(arg.i < 0 ? 0 - static_cast<std::uint64_t>(arg.i) : static_cast<std::uint64_t>(arg.i), arg.i < 0);
  else if (arg.kind == Kind::UInt)
    exact = FromInteger(arg.u, false);
  else
    exact = Exact(arg.d);

  // Must precede the pattern branch: an empty spec is not a standard one, and as a pattern it
  // would print no digits.
  if (spec.empty()) {
    AppendDefault(out, arg, source, exact);
    return true;
  }
  if (!isStandard) {
    // Hides binary noise from patterns with many places: 0.1f with ten '#' after the point prints
    // 0.1 instead of 0.1000000015.
    if (source != Source::Integer) RoundAt(exact, source == Source::Float ? 7 : 15);
    AppendCustom(out, exact, spec, pattern);
    return true;
  }
  const int precision = standard.precision;
  switch (standard.letter) {
    case 'D': {
      if (ShowsMinus(exact)) out += '-';
      const std::string digits = exact.digits.empty() ? "0" : IntegerDigits(exact);
      // Precision counts digits without the sign, so -5 with D3 gives -005. Without a precision it
      // is -1 and nothing is padded.
      if (static_cast<int>(digits.size()) < precision)
        out.append(static_cast<std::size_t>(precision) - digits.size(), '0');
      out += digits;
      break;
    }
    case 'N':
    case 'F':
      // Rounds the exact binary value: the double nearest 1.005 lies slightly below it, so F2
      // prints 1.00.
      AppendFixed(out, exact, precision < 0 ? 2 : precision, standard.letter == 'N');
      break;
    default:  // 'G', 'R'
      if (precision <= 0 || standard.letter == 'R') {
        AppendDefault(out, arg, source, exact);
      } else {
        // Rounding to significant digits leaves the scale, which then picks the form: 1234 with G3
        // becomes "123" with scale 4 and prints as 1.23E+03.
        RoundAt(exact, precision);
        AppendGeneral(out, exact, precision);
      }
      break;
  }
  return true;
}

// The result of AppendNumber can be ignored, since an empty spec fits every number.
std::string ToString(float value) {
  std::string out;
  AppendNumber(out, MakeFormatArg(value), {});
  return out;
}

std::string ToString(double value) {
  std::string out;
  AppendNumber(out, MakeFormatArg(value), {});
  return out;
}

namespace {

// Accepts a number with whitespace around it and nothing else. On failure, including a value out
// of range for T, out keeps its old content.
template <class T>
bool ParseNumber(std::string_view text, T& out) {
  constexpr std::string_view kSpace = " \t\n\r\f\v";
  const std::size_t first = text.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return false;
  text = text.substr(first, text.find_last_not_of(kSpace) - first + 1);
  // std::from_chars takes no leading plus, so one is removed here. The look at the next character
  // keeps "+-5" from being read as -5.
  if (text.size() > 1 && text[0] == '+' && text[1] != '-' && text[1] != '+') text.remove_prefix(1);
  T value{};
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // The end test rejects text that merely starts with a number, such as "12abc", or "1.5" for an
  // integer.
  if (ec != std::errc() || ptr != end) return false;
  out = value;
  return true;
}

}  // namespace

bool ParseFloat(std::string_view text, float& out) { return ParseNumber(text, out); }
bool ParseDouble(std::string_view text, double& out) { return ParseNumber(text, out); }
bool ParseInt(std::string_view text, std::int32_t& out) { return ParseNumber(text, out); }
bool ParseInt(std::string_view text, std::int64_t& out) { return ParseNumber(text, out); }

}  // namespace tb
