#ifndef STARTUPLANGUAGE_H
#define STARTUPLANGUAGE_H

class QTranslator;

// Reads the stored interface language ("language" of organisation "Kovo", application "ZT460";
// 1 when absent, 0 when not an integer) and, when it is 1 (Polish), loads the Polish catalogue
// into translator, and Qt's own Polish catalogues into the application. Returns the stored value. The caller installs the translator in every case,
// before anything translates its texts, and hands the value to Utils::setCurrentlanguage.
int loadStartupLanguage(QTranslator &translator);

#endif // STARTUPLANGUAGE_H
