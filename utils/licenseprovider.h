#ifndef LICENSEPROVIDER_H
#define LICENSEPROVIDER_H

#include <QObject>
#include <QString>

// Puts the program's licence text (the resource ":/license/license_en") into a text item of the
// user interface.
class LicenseProvider : public QObject
{
    Q_OBJECT

public:
    explicit LicenseProvider(QObject *parent = nullptr);

    // The text of the file at path, one line feed after every line whatever the file's line ends;
    // empty when the file is missing or unreadable.
    static QString readText(const QString &path);

public slots:
    // Sets the `text` property of target (a text item) to the licence text.
    void loadLicenseFileContent(QObject *target);
};

#endif // LICENSEPROVIDER_H
