/*
 * Supplies language names in two forms: ToString gives the enum member's name from an array
 * indexed by its value, and All gives a list of English names with codes for display. The two
 * differ for SerboCroatian, which All shows as "Serbian". Both are written by hand and do not
 * follow a change of ELanguage by themselves.
 */
#include "ui/localisation/LanguageName.h"

#include <array>

namespace Ui::Localisation {

std::string_view ToString(ELanguage language) noexcept {
  // The position must equal the enum value: English is 8, and names[8] is "English". An entry put
  // in the wrong place would shift the names after it.
  static constexpr std::array<std::string_view, 31> names{
      "Belarusian", "Bulgarian", "Catalan",  "Czech",     "ChineseSimplified", "ChineseTraditional",
      "Danish",     "Dutch",     "English",  "Estonian",  "Finnish",           "French",
      "German",     "Greek",     "Italian",  "Japanese",  "Korean",            "Latvian",
      "Norwegian",  "Polish",    "Portuguese", "Russian", "SerboCroatian",     "Slovak",
      "Slovenian",  "Spanish",   "Swedish",  "Thai",      "Turkish",           "Ukrainian",
      "Vietnamese"};
  // A negative value becomes a huge unsigned index, so the single comparison below catches both
  // ends of the range.
  const auto index = static_cast<std::size_t>(language);
  return index < names.size() ? names[index] : std::string_view("Unknown");
}

const std::vector<LanguageName>& LanguageName::All() {
  using L = ELanguage;
  // Built on the first call and kept until the program ends, so callers may hold on to the
  // returned reference.
  static const std::vector<LanguageName> all{
      {L::Belarusian, "Belarusian", "be"}, {L::Bulgarian, "Bulgarian", "bg"}, {L::Catalan, "Catalan", "ca"},
      {L::Czech, "Czech", "cs"},           {L::Danish, "Danish", "da"},       {L::Dutch, "Dutch", "nl"},
      {L::English, "English", "en"},       {L::Estonian, "Estonian", "et"},   {L::Finnish, "Finnish", "fi"},
      {L::French, "French", "fr"},         {L::German, "German", "de"},       {L::Greek, "Greek", "el"},
      {L::Italian, "Italian", "it"},       {L::Japanese, "Japanese", "ja"},   {L::Korean, "Korean", "ko"},
      {L::Latvian, "Latvian", "lv"},       {L::Norwegian, "Norwegian", "nb"}, {L::Polish, "Polish", "pl"},
      {L::Portuguese, "Portuguese", "pt"}, {L::Russian, "Russian", "ru"},     {L::SerboCroatian, "Serbian", "sr"},
      {L::Slovak, "Slovak", "sk"},         {L::Slovenian, "Slovenian", "sl"}, {L::Spanish, "Spanish", "es"},
      {L::Swedish, "Swedish", "sv"},       {L::Thai, "Thai", "th"},           {L::Turkish, "Turkish", "tr"},
      {L::Ukrainian, "Ukrainian", "uk"},   {L::Vietnamese, "Vietnamese", "vi"}};
  return all;
}

}  // namespace Ui::Localisation
