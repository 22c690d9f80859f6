#ifndef QTCATALOGUES_H
#define QTCATALOGUES_H

// Qt's own texts (those of its file dialog, its buttons and messages) in the window's language:
// installs Qt's Polish catalogues for Qt's base and Qt Quick, as Debian ships them with Qt,
// when `polish`, and takes them out again otherwise. Without the catalogues those texts stay
// in English. The program's own catalogue, installed after these, goes first.
void useQtCatalogues(bool polish);

#endif // QTCATALOGUES_H
