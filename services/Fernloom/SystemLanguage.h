// The device's system language, as the platform reports it. On Linux it is
// read from the locale variables (LC_ALL, LC_MESSAGES, LANG: "fr_FR.UTF-8"
// is French); anything unknown is Unknown.
#pragma once

#include <cstdint>
#include <string_view>

enum class SystemLanguage : std::int32_t {
  Afrikaans,
  Arabic,
  Basque,
  Belarusian,
  Bulgarian,
  Catalan,
  Chinese,
  Czech,
  Danish,
  Dutch,
  English,
  Estonian,
  Faroese,
  Finnish,
  French,
  German,
  Greek,
  Hebrew,
  Hungarian,
  Icelandic,
  Indonesian,
  Italian,
  Japanese,
  Korean,
  Latvian,
  Lithuanian,
  Norwegian,
  Polish,
  Portuguese,
  Romanian,
  Russian,
  SerboCroatian,
  Slovak,
  Slovenian,
  Spanish,
  Swedish,
  Thai,
  Turkish,
  Ukrainian,
  Vietnamese,
  ChineseSimplified,
  ChineseTraditional,
  Hindi,
  Unknown,
};

// The language of a POSIX locale name ("de_DE.UTF-8", "zh_TW", "pt").
SystemLanguage SystemLanguageOfLocale(std::string_view locale);
// The language of this process's locale variables.
SystemLanguage DeviceSystemLanguage();
