#pragma once
// The string table: texts by id in English and Chinese.
#include <QString>

namespace platform {

enum class Language { English, Chinese };

// Chinese when the user's locale language is Chinese, otherwise English.
Language userLanguage();

// Tests pin the language; resetLanguage() goes back to the locale.
void setLanguage(Language language);
void resetLanguage();

// The text of id in the current language; an empty text for an unknown id.
QString LoadResString(int id);
QString LoadResString(int id, Language language);

// Puts the toolkit's own texts (the standard buttons of message boxes: Yes, No,
// OK) into the language of the string table; English takes them back out.
// Returns whether a translation is in use.
bool loadStandardTranslations();

}  // namespace platform
