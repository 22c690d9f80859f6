#ifndef INTERFACECHECKSESSION_H
#define INTERFACECHECKSESSION_H

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantList>

class InterfaceCheck;
class Zt460;

// The interface check as the window runs it (published as `converter.interfacecheck`): starts
// a check on the link's thread, keeps each step's state for the dialog, and saves the report
// when the check is over.
class InterfaceCheckSession : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool running READ running NOTIFY changed)
    Q_PROPERTY(bool done READ done NOTIFY changed)
    Q_PROPERTY(bool passed READ passed NOTIFY changed)
    // One map per step: name, state ("waiting", "running", "passed", "failed", "skipped"),
    // expected, got.
    Q_PROPERTY(QVariantList steps READ steps NOTIFY changed)
    Q_PROPERTY(QString reportpath READ reportpath NOTIFY changed)
    Q_PROPERTY(QString reporterror READ reporterror NOTIFY changed)

public:
    explicit InterfaceCheckSession(Zt460 *link, QObject *parent = nullptr);
    ~InterfaceCheckSession() override;

    bool running() const { return m_running; }
    bool done() const { return m_done; }
    bool passed() const { return m_passed; }
    QVariantList steps() const { return m_steps; }
    QString reportpath() const { return m_reportPath; }
    QString reporterror() const { return m_reportError; }

    // Where the report goes; the user's documents folder unless a test says otherwise.
    void setReportPath(const QString &path) { m_reportPath = path; }

    // `knownUids`: the responders the device list holds, as hex UIDs.
    Q_INVOKABLE void start(bool driveLine, const QStringList &knownUids);

signals:
    void changed();
    // The check is over and its report saved (or not, see reporterror).
    void checkFinished();

private:
    void setStep(int index, const QString &state, const QString &expected = QString(),
                 const QString &got = QString());
    void finish(bool passed, const QString &report);

    Zt460 *const m_link;
    QPointer<InterfaceCheck> m_check;
    bool m_running = false;
    bool m_done = false;
    bool m_passed = false;
    QVariantList m_steps;
    QString m_reportPath;
    QString m_reportError;
};

#endif // INTERFACECHECKSESSION_H
