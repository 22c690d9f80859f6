/*
 * Runs one InterfaceCheck at a time on the link's thread and mirrors its progress for the window.
 * start() lists the steps, connects the check's signals and queues its run; setStep() and finish()
 * then take the results on this object's own thread, so the members need no lock.
 */
#include "controller/interfacechecksession.h"

#include "check/checkoutcome.h"
#include "check/checkreport.h"
#include "check/interfacecheck.h"
#include "link/zt460.h"
#include "rdm/rdmuid.h"

InterfaceCheckSession::InterfaceCheckSession(Zt460 *link, QObject *parent)
    : QObject(parent)
    , m_link(link)
    , m_reportPath(CheckReport::defaultPath())
{
}

InterfaceCheckSession::~InterfaceCheckSession()
{
    // The check lives on the link's thread, so its deletion is left to that thread's event loop.
    if (m_check)
        m_check->deleteLater();
}

void InterfaceCheckSession::start(bool driveLine, const QStringList &knownUids)
{
    if (m_running)
        return;
    QByteArrayList known;
    for (const QString &uid : knownUids)
        known << RdmUid::fromText(uid);

    // Made without a parent, because Qt does not move an object that has one to another thread. It
    // is set up fully before the move.
    auto *check = new InterfaceCheck(m_link);
    check->setDriveLine(driveLine);
    check->setKnownResponders(known);
    check->setInterfaceDescription(tr("the window's (see the USB descriptors)"));
    m_steps.clear();
    for (int i = 0; i < check->stepCount(); ++i) {
        m_steps << QVariantMap{{QStringLiteral("name"), check->stepName(i)},
                               {QStringLiteral("state"), QStringLiteral("waiting")},
                               {QStringLiteral("expected"), QString()},
                               {QStringLiteral("got"), QString()}};
    }
    check->moveToThread(m_link->thread());
    m_check = check;
    // With `this` as the context, the lambda runs on this object's thread although the signal
    // comes from the link's.
    connect(check, &InterfaceCheck::stepStarted, this,
            [this](int index) { setStep(index, QStringLiteral("running")); });
    connect(check, &InterfaceCheck::stepFinished, this,
            [this](int index, const QString &, int state, const QString &expected,
                   const QString &got) { setStep(index, CheckOutcome::stateKey(state), expected, got); });
    connect(check, &InterfaceCheck::finished, this, &InterfaceCheckSession::finish);
    // Set before the run is queued, so a second start() is refused until finish() clears it.
    m_running = true;
    m_done = false;
    m_passed = false;
    m_reportError.clear();
    emit changed();
    QMetaObject::invokeMethod(check, &InterfaceCheck::run, Qt::QueuedConnection);
}

void InterfaceCheckSession::setStep(int index, const QString &state, const QString &expected,
                                    const QString &got)
{
    if (index < 0 || index >= m_steps.size())
        return;
    // toMap() gives a copy, which has to be written back. A step set to running gets empty texts
    // from the default arguments.
    QVariantMap step = m_steps.at(index).toMap();
    step.insert(QStringLiteral("state"), state);
    step.insert(QStringLiteral("expected"), expected);
    step.insert(QStringLiteral("got"), got);
    m_steps[index] = step;
    emit changed();
}

void InterfaceCheckSession::finish(bool passed, const QString &report)
{
    if (m_check)
        m_check->deleteLater();
    m_check = nullptr;
    QString error;
    // A report that cannot be saved only sets the error text; the check's verdict stands.
    if (!CheckReport::save(m_reportPath, report, &error))
        m_reportError = error;
    m_running = false;
    m_done = true;
    m_passed = passed;
    emit changed();
    // Sent last, when the session is already idle, so a handler sees the final state and may start
    // another check.
    emit checkFinished();
}
