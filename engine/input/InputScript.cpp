/*
 * Turns the text of an input script into a list of pointer actions, checking it on the way. Load
 * reads the file and hands its bytes to Parse, which cuts them into lines, the lines into words,
 * and the words into numbers and a verb. The first bad line ends the work with a message, and the
 * caller's list is replaced only once the last line has passed.
 */
#include "engine/input/InputScript.h"

#include <charconv>
#include <cmath>

#include "engine/base/Printable.h"
#include "engine/storage/File.h"

namespace tb {

namespace {

// The words are views into `line`, so they last only as long as the text behind it. Counting '\r'
// as a blank lets files with CRLF line ends parse.
std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> out;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    std::size_t j = i;
    while (j < line.size() && line[j] != ' ' && line[j] != '\t' && line[j] != '\r') ++j;
    // Trailing blanks leave j == i; without the test they would add an empty word and upset the
    // word counts in Parse.
    if (j > i) out.push_back(line.substr(i, j - i));
    i = j;
  }
  return out;
}

// The whole word must be used up, so "1.5s" fails; isfinite refuses "inf" and "nan", which
// from_chars accepts.
bool Number(std::string_view word, double& value) {
  const char* end = word.data() + word.size();
  auto [ptr, ec] = std::from_chars(word.data(), end, value);
  return ec == std::errc() && ptr == end && std::isfinite(value);
}

std::string Whole(double value) { return std::to_string(static_cast<long long>(value)); }

}  // namespace

bool InputScript::Parse(std::string_view text, const std::string& file, std::vector<PointerAction>& out,
                        std::string& error) {
  std::vector<PointerAction> actions;
  double earliest = 0;  // end of the previous line
  int line_no = 0;
  while (!text.empty()) {
    // Blank and comment lines count too, so the number in a message matches the file.
    ++line_no;
    const std::size_t nl = text.find('\n');
    std::string_view line = text.substr(0, nl);
    text = nl == std::string_view::npos ? std::string_view{} : text.substr(nl + 1);
    if (const std::size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
    const std::vector<std::string_view> w = Words(line);
    if (w.empty()) continue;

    auto fail = [&](const std::string& message) {
      error = file + ":" + std::to_string(line_no) + ": " + message;
      return false;
    };
    std::vector<double> n(w.size(), 0.0);
    // Word 1 is the verb, and n[i] stays parallel to w[i]. This runs before the verb is looked at,
    // so a bad number is reported ahead of an unknown action.
    for (std::size_t i = 0; i < w.size(); ++i)
      if (i != 1 && !Number(w[i], n[i])) return fail("\"" + Printable(w[i]) + "\" is not a number");
    if (w.size() < 2) return fail("expected <time> down|move|up|tap|drag ...");
    // Words 2 to 5 can be coordinates; word 6 is a drag's duration and has its own checks below.
    for (std::size_t i = 2; i < w.size() && i < 6; ++i)
      if (std::fabs(n[i]) > InputScript::kMaxCoordinate)
        return fail("coordinate " + Printable(w[i]) + " lies outside -" + Whole(InputScript::kMaxCoordinate) + " .. " +
                    Whole(InputScript::kMaxCoordinate));
    const double t = n[0];
    if (t < 0) return fail("time must not be negative");
    if (t > InputScript::kMaxSeconds) return fail("time must be at most " + Whole(InputScript::kMaxSeconds) + " s");
    // An equal time is allowed. After "1 drag 0 0 9 0 2" earliest is 3, so a line at 2.5 fails and
    // one at 3 passes.
    if (t < earliest) return fail("time goes backwards (the previous line ends at " + std::to_string(earliest) + ")");
    const std::string_view verb = w[1];
    auto at = [&](std::size_t i) { return Vec2(static_cast<float>(n[i]), static_cast<float>(n[i + 1])); };
    using K = PointerAction::Kind;
    if (verb == "down" || verb == "move" || verb == "up" || verb == "tap") {
      if (w.size() != 4) return fail("expected <time> " + std::string(verb) + " <x> <y>");
      // A tap passes both this test and the one for "up", giving a Down and then an Up with the
      // same time.
      if (verb == "down" || verb == "tap") actions.push_back({t, K::Down, at(2)});
      if (verb == "move") actions.push_back({t, K::Move, at(2)});
      if (verb == "up" || verb == "tap") actions.push_back({t, K::Up, at(2)});
      earliest = t;
    } else if (verb == "drag") {
      if (w.size() != 7) return fail("expected <time> drag <x1> <y1> <x2> <y2> <seconds>");
      const double d = n[6];
      if (d < 0) return fail("drag duration must not be negative");
      if (t + d > InputScript::kMaxSeconds)
        return fail("the drag must end by " + Whole(InputScript::kMaxSeconds) + " s");
      actions.push_back({t, K::Drag, at(2), at(4), d});
      earliest = t + d;
    } else {
      return fail("unknown action \"" + Printable(verb) + "\" (expected down, move, up, tap or drag)");
    }
  }
  out = std::move(actions);
  return true;
}

bool InputScript::Load(const std::filesystem::path& path, std::vector<PointerAction>& out, std::string& error) {
  FileRead read = ReadWholeFile(path, kMaxFileBytes);
  switch (read.status) {
    case FileRead::Status::Missing:
      error = path.string() + ": cannot open the input script: no such file";
      return false;
    case FileRead::Status::Failed:
    case FileRead::Status::TooLarge:
      error = path.string() + ": cannot read the input script: " + read.error;
      return false;
    case FileRead::Status::Ok:
      break;
  }
  // The view borrows read.bytes, which outlives the call; the parsed actions keep no reference to
  // the text.
  std::string_view text(reinterpret_cast<const char*>(read.bytes.data()), read.bytes.size());
  return Parse(text, path.string(), out, error);
}

}  // namespace tb
