/*
 * Reads a text file line by line into one string with uniform line ends and hands the licence
 * resource to a user interface item as its text.
 */
#include "utils/licenseprovider.h"

#include <QFile>
#include <QVariant>

LicenseProvider::LicenseProvider(QObject *parent)
    : QObject(parent)
{
}

QString LicenseProvider::readText(const QString &path)
{
    QString text;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return text;
    while (!file.atEnd()) {
        QByteArray line = file.readLine();
        // "ab\r\n" is cut to "ab" before the feed is added.
        while (line.endsWith('\n') || line.endsWith('\r'))
            line.chop(1);
        text += QString::fromUtf8(line);
        text += QLatin1Char('\n');
    }
    return text;
}

void LicenseProvider::loadLicenseFileContent(QObject *target)
{
    if (target)
        target->setProperty("text", readText(QStringLiteral(":/license/license_en")));
}
