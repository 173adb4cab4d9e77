/*
 * Maps a device language to one the string table can serve. Convert first turns the platform's
 * value into an ELanguage; the two-argument FindSubstitution then follows the groups, one
 * substitute at a time through the other overload, until it meets an available language. English
 * is the answer when that search finds none.
 */
#include "ui/localisation/LanguageGroups.h"

#include <algorithm>

namespace Ui::Localisation {

LanguageGroups::LanguageGroups()
    : _groups{{{ELanguage::Ukrainian, ELanguage::Belarusian}, ELanguage::Russian},
              {{ELanguage::Danish, ELanguage::Dutch}, ELanguage::German}} {}

ELanguage LanguageGroups::Convert(Engine::Core::SystemLanguage osLanguage) noexcept {
  using S = Engine::Core::SystemLanguage;
  using L = ELanguage;
  switch (osLanguage) {
    case S::Belarusian: return L::Belarusian;
    case S::Bulgarian: return L::Bulgarian;
    case S::Catalan: return L::Catalan;
    case S::Czech: return L::Czech;
    case S::ChineseSimplified: return L::ChineseSimplified;
    case S::ChineseTraditional: return L::ChineseTraditional;
    case S::Danish: return L::Danish;
    case S::Dutch: return L::Dutch;
    case S::Estonian: return L::Estonian;
    case S::Finnish: return L::Finnish;
    case S::French: return L::French;
    case S::German: return L::German;
    case S::Greek: return L::Greek;
    case S::Italian: return L::Italian;
    case S::Japanese: return L::Japanese;
    case S::Korean: return L::Korean;
    case S::Latvian: return L::Latvian;
    case S::Norwegian: return L::Norwegian;
    case S::Polish: return L::Polish;
    case S::Portuguese: return L::Portuguese;
    case S::Russian: return L::Russian;
    case S::SerboCroatian: return L::SerboCroatian;
    case S::Slovak: return L::Slovak;
    case S::Slovenian: return L::Slovenian;
    case S::Spanish: return L::Spanish;
    case S::Swedish: return L::Swedish;
    case S::Thai: return L::Thai;
    case S::Turkish: return L::Turkish;
    case S::Ukrainian: return L::Ukrainian;
    case S::Vietnamese: return L::Vietnamese;
    // English itself arrives here too, along with the device languages that have no case above.
    default: return L::English;
  }
}

ELanguage LanguageGroups::FindSubstitution(ELanguage desire) const noexcept {
  for (const LanguageGroup& group : _groups)
    if (std::find(group.Desire.begin(), group.Desire.end(), desire) != group.Desire.end()) return group.Substitution;
  return ELanguage::English;
}

ELanguage LanguageGroups::FindSubstitution(const std::vector<ELanguage>& available, ELanguage desire) const {
  auto isAvailable = [&](ELanguage l) { return std::find(available.begin(), available.end(), l) != available.end(); };
  // With English, German and Russian available, Belarusian takes one step to Russian, and French,
  // which is in no default group, one step to English. The cap of ten ends the loop when groups
  // name each other in a circle or when English is not available either.
  for (int step = 0; step < 10 && !isAvailable(desire); ++step) desire = FindSubstitution(desire);
  // The English returned here may be missing from `available`; LocalizationService then settles on
  // the last language of its list.
  return isAvailable(desire) ? desire : ELanguage::English;
}

}  // namespace Ui::Localisation
