/*
 * Points the XDG variables at folders in a temporary directory and puts the old values back on
 * destruction. The environment belongs to the whole process, so the object should be made before
 * the code under test reads it.
 */
#include "support/fakedesktop.h"

#include <QDir>
#include <QFile>

namespace {

// Each name is also the name of its folder under the root, which dataDir() relies on. The saved
// values follow this same order.
const QByteArrayList variables{"XDG_DATA_DIRS", "XDG_DATA_HOME", "XDG_CONFIG_HOME",
                               "XDG_CONFIG_DIRS"};

bool writeFile(const QString &path, const QByteArray &text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

} // namespace

FakeDesktop::FakeDesktop()
{
    for (const QByteArray &variable : variables) {
        m_oldValues << qgetenv(variable.constData());
        const QString folder = m_root.path() + QLatin1Char('/') + QString::fromLatin1(variable);
        QDir().mkpath(folder);
        qputenv(variable.constData(), folder.toLocal8Bit());
    }
}

FakeDesktop::~FakeDesktop()
{
    for (int i = 0; i < variables.size(); ++i)
        qputenv(variables.at(i).constData(), m_oldValues.at(i));
}

QString FakeDesktop::dataDir() const
{
    return m_root.path() + QStringLiteral("/XDG_DATA_DIRS");
}

// The entry and the default list must name the same file, viewer.desktop; false if a folder or
// file cannot be written.
bool FakeDesktop::addPdfViewer() const
{
    const QString applications = dataDir() + QStringLiteral("/applications");
    return QDir().mkpath(applications)
            && writeFile(applications + QStringLiteral("/viewer.desktop"),
                         "[Desktop Entry]\nType=Application\nName=Viewer\nExec=true %f\n"
                         "MimeType=application/pdf;\n")
            && writeFile(applications + QStringLiteral("/mimeapps.list"),
                         "[Default Applications]\napplication/pdf=viewer.desktop\n");
}
