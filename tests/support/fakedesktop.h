#ifndef FAKEDESKTOP_H
#define FAKEDESKTOP_H

#include <QByteArrayList>
#include <QString>
#include <QTemporaryDir>

// A desktop made up in a temporary folder for what the program looks up on the desktop (the
// manual, the program for PDF files): while it lives, the XDG data and configuration folders
// point into it, so that neither the machine's applications nor the user's choices reach a
// test. The variables get their old values back when it goes.
class FakeDesktop
{
public:
    FakeDesktop();
    ~FakeDesktop();

    // The one system data folder (XDG_DATA_DIRS).
    QString dataDir() const;
    // Installs a PDF viewer's desktop entry and makes it the default for PDF files.
    bool addPdfViewer() const;

private:
    QTemporaryDir m_root;
    QByteArrayList m_oldValues;
};

#endif // FAKEDESKTOP_H
