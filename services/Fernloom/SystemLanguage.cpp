/*
 * Turns a locale name into a language by cutting it down to its lower-case language code and
 * looking that up in a fixed table. Chinese is absent from the table because it is settled
 * beforehand, by region. The device's language is the same lookup applied to the first locale
 * variable that has a value.
 */
#include "services/Fernloom/SystemLanguage.h"

#include <cstdlib>
#include <string>

namespace {

struct LocaleName {
  std::string_view iso;
  SystemLanguage language;
};

// ISO 639-1 codes, with the older ones some systems still report.
constexpr LocaleName kLocales[] = {
    {"af", SystemLanguage::Afrikaans},     {"ar", SystemLanguage::Arabic},        {"eu", SystemLanguage::Basque},
    {"be", SystemLanguage::Belarusian},    {"bg", SystemLanguage::Bulgarian},     {"ca", SystemLanguage::Catalan},
    {"cs", SystemLanguage::Czech},         {"da", SystemLanguage::Danish},        {"nl", SystemLanguage::Dutch},
    {"en", SystemLanguage::English},       {"et", SystemLanguage::Estonian},      {"fo", SystemLanguage::Faroese},
    {"fi", SystemLanguage::Finnish},       {"fr", SystemLanguage::French},        {"de", SystemLanguage::German},
    {"el", SystemLanguage::Greek},         {"he", SystemLanguage::Hebrew},        {"iw", SystemLanguage::Hebrew},
    {"hu", SystemLanguage::Hungarian},     {"is", SystemLanguage::Icelandic},     {"id", SystemLanguage::Indonesian},
    {"in", SystemLanguage::Indonesian},    {"it", SystemLanguage::Italian},       {"ja", SystemLanguage::Japanese},
    {"ko", SystemLanguage::Korean},        {"lv", SystemLanguage::Latvian},       {"lt", SystemLanguage::Lithuanian},
    {"no", SystemLanguage::Norwegian},     {"nb", SystemLanguage::Norwegian},     {"nn", SystemLanguage::Norwegian},
    {"pl", SystemLanguage::Polish},        {"pt", SystemLanguage::Portuguese},    {"ro", SystemLanguage::Romanian},
    {"ru", SystemLanguage::Russian},       {"sh", SystemLanguage::SerboCroatian}, {"sr", SystemLanguage::SerboCroatian},
    {"hr", SystemLanguage::SerboCroatian}, {"bs", SystemLanguage::SerboCroatian}, {"sk", SystemLanguage::Slovak},
    {"sl", SystemLanguage::Slovenian},     {"es", SystemLanguage::Spanish},       {"sv", SystemLanguage::Swedish},
    {"th", SystemLanguage::Thai},          {"tr", SystemLanguage::Turkish},       {"uk", SystemLanguage::Ukrainian},
    {"vi", SystemLanguage::Vietnamese},    {"hi", SystemLanguage::Hindi},
};

// ASCII only, so the result does not depend on the process's C locale; other bytes pass through
// unchanged.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

SystemLanguage SystemLanguageOfLocale(std::string_view locale) {
  std::string lower;
  // Cuts off the encoding and modifier: "zh_TW.UTF-8" becomes "zh_tw", then iso "zh" and region
  // "tw", which is traditional Chinese. With no such suffix the search returns npos and substr
  // keeps the whole name.
  for (char c : locale.substr(0, locale.find_first_of(".@"))) lower += Lower(c);
  const std::string iso = lower.substr(0, lower.find_first_of("_-"));
  if (iso == "zh") {
    // The size check keeps a bare "zh" from reading past its end; its region is empty and it ends
    // as plain Chinese.
    const std::string region = iso.size() < lower.size() ? lower.substr(iso.size() + 1) : "";
    if (region == "tw" || region == "hk" || region == "mo" || region == "hant")
      return SystemLanguage::ChineseTraditional;
    if (region == "cn" || region == "sg" || region == "hans") return SystemLanguage::ChineseSimplified;
    return SystemLanguage::Chinese;
  }
  // Names with no entry, such as "C" or "POSIX", fall through to Unknown.
  for (const LocaleName& l : kLocales)
    if (l.iso == iso) return l.language;
  return SystemLanguage::Unknown;
}

SystemLanguage DeviceSystemLanguage() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    // An empty variable counts as unset. The first one with a value decides even if its language
    // is Unknown: LC_ALL=C hides LANG=fr_FR.
    if (value && *value) return SystemLanguageOfLocale(value);
  }
  return SystemLanguage::Unknown;
}
