/*
 * Expands a format string in one left-to-right pass, copying literal text and replacing each item
 * with its argument. An item is parsed completely, then AppendValue renders it into a scratch
 * string so that its length is known before padding. The first error logs the reason and returns
 * the original format, discarding whatever was built so far.
 */
#include "engine/text/Format.h"

#include "engine/base/Log.h"

namespace tb {
namespace {

// Far beyond any real use; keeps a broken template from asking for huge padding.
constexpr std::size_t kMaxNumber = 1'000'000;

// Reads decimal digits from position i and leaves i behind them. False when there is no digit or
// the value reaches kMaxNumber; testing after each digit also keeps the multiplication from
// overflowing.
bool ReadNumber(std::string_view s, std::size_t& i, std::size_t& value) {
  const std::size_t start = i;
  value = 0;
  while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
    value = value * 10 + static_cast<std::size_t>(s[i] - '0');
    if (value >= kMaxNumber) return false;
    ++i;
  }
  return i > start;
}

void SkipSpaces(std::string_view s, std::size_t& i) {
  while (i < s.size() && s[i] == ' ') ++i;
}

bool AppendValue(std::string& out, const FormatArg& arg, std::string_view spec) {
  if (arg.kind == FormatArg::Kind::Text) {
    out += arg.text;
    return true;
  }
  return AppendNumber(out, arg, spec);
}

}  // namespace

std::string FormatList(std::string_view format, std::span<const FormatArg> args) {
  const auto fail = [format](const std::string& why) {
    LogError("Format: " + why + " in \"" + std::string(format) + "\"");
    return std::string(format);
  };
  std::string out;
  out.reserve(format.size() + 16);
  std::string value;
  const std::size_t n = format.size();
  std::size_t i = 0;
  while (i < n) {
    const char c = format[i];
    if (c == '}') {
      if (i + 1 < n && format[i + 1] == '}') {
        out += '}';
        i += 2;
        continue;
      }
      return fail("unmatched '}' at " + std::to_string(i));
    }
    if (c != '{') {
      out += c;
      ++i;
      continue;
    }
    if (i + 1 < n && format[i + 1] == '{') {
      out += '{';
      i += 2;
      continue;
    }
    const std::size_t itemStart = i++;
    std::size_t index = 0;
    if (!ReadNumber(format, i, index)) return fail("bad argument index at " + std::to_string(itemStart));
    SkipSpaces(format, i);
    long alignment = 0;
    if (i < n && format[i] == ',') {
      ++i;
      SkipSpaces(format, i);
      const bool left = i < n && format[i] == '-';
      if (left) ++i;
      std::size_t width = 0;
      if (!ReadNumber(format, i, width)) return fail("bad alignment at " + std::to_string(itemStart));
      // The sign carries the side: "{0,-5}" gives -5, so 42 is followed by three spaces, while
      // "{0,5}" puts them in front.
      alignment = left ? -static_cast<long>(width) : static_cast<long>(width);
      SkipSpaces(format, i);
    }
    std::string_view spec;
    if (i < n && format[i] == ':') {
      const std::size_t specStart = ++i;
      while (i < n && format[i] != '}' && format[i] != '{') ++i;
      // The spec ends at the first brace of either kind, so a pattern cannot contain one, even in
      // quotes. An opening brace then fails the check below.
      spec = format.substr(specStart, i - specStart);
    }
    if (i >= n || format[i] != '}') return fail("unclosed item at " + std::to_string(itemStart));
    ++i;
    if (index >= args.size())
      return fail("argument {" + std::to_string(index) + "} missing (" + std::to_string(args.size()) + " given)");
    value.clear();
    if (!AppendValue(value, args[index], spec))
      return fail("spec \"" + std::string(spec) + "\" does not apply to argument {" + std::to_string(index) + "}");
    const std::size_t width = static_cast<std::size_t>(alignment < 0 ? -alignment : alignment);
    // Width counts chars, and a value longer than it is printed whole, never cut.
    const std::size_t pad = value.size() < width ? width - value.size() : 0;
    if (alignment > 0) out.append(pad, ' ');
    out += value;
    if (alignment < 0) out.append(pad, ' ');
  }
  return out;
}

}  // namespace tb
