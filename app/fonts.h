#ifndef FONTS_H
#define FONTS_H

// Registers the three embedded Roboto faces (:/robotoregular, :/robotolight, :/robotothin) with
// the application's font database and makes the family names the user interface asks for
// ("robotoregular", "robotolight", "robotothin") resolve to them, whether or not Roboto is
// installed on the system. The three share the family "Roboto": "robotoregular" gives the
// regular face; the light and thin faces also need their weight (QFont::Light, QFont::Thin).
// The regular face also becomes the application's default font, so that controls measuring
// text in their own font do not load a platform font beside it.
// Call after the QGuiApplication exists and before the user interface is loaded. Returns false
// if a face could not be registered (that name then falls back to a platform font).
bool registerFonts();

#endif // FONTS_H
