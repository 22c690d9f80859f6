/*
 * Runs the steps one at a time and gathers an outcome from each for the final report. run() clears
 * the last run, puts the recorder in as the link's observer and connects the link's signals, which
 * fill the identity, the responders found and their device infos for the steps to read. nextStep()
 * starts a step, the step ends through finishStep(), and that queues the next one. finish() undoes
 * the connections and sends the report.
 */
#include "check/interfacecheck.h"

#include "check/checkreport.h"
#include "check/deviceinfostep.h"
#include "check/discoverystep.h"
#include "check/dmxpatternstep.h"
#include "check/identitystep.h"
#include "check/openstep.h"
#include "check/refusalstep.h"
#include "check/timingstep.h"
#include "link/linkclock.h"
#include "link/usbport.h"
#include "link/zt460.h"

#include <QDateTime>

InterfaceCheck::InterfaceCheck(Zt460 *link, QObject *parent)
    : QObject(parent)
    , m_link(link)
{
    // The order matters: opening comes first because later steps can depend on the connection, and
    // discovery comes before the two steps that ask the responders.
    m_steps.emplace_back(new OpenStep);
    m_steps.emplace_back(new IdentityStep);
    m_steps.emplace_back(new TimingStep);
    m_steps.emplace_back(new DmxPatternStep);
    m_steps.emplace_back(new DiscoveryStep);
    m_steps.emplace_back(new DeviceInfoStep);
    m_steps.emplace_back(new RefusalStep);
}

InterfaceCheck::~InterfaceCheck()
{
    // When destroyed in mid-run, the link must not keep pointing to the recorder that dies with
    // this object. The link must therefore still exist here.
    if (m_running)
        m_link->setObserver(m_recorder.next());
}

QString InterfaceCheck::stepName(int index) const
{
    return index >= 0 && index < stepCount() ? m_steps.at(size_t(index))->name() : QString();
}

QByteArrayList InterfaceCheck::responders() const
{
    // With A and B found and B and C known, the result is A, B, C.
    QByteArrayList uids = m_found;
    for (const QByteArray &uid : m_known) {
        if (!uids.contains(uid))
            uids << uid;
    }
    return uids;
}

void InterfaceCheck::run()
{
    if (m_running)
        return;
    m_running = true;
    m_index = -1;
    m_outcomes.clear();
    m_identity = Identity();
    m_found.clear();
    m_deviceInfos.clear();
    m_recorder = CheckRecorder();
    // The link's observer is read before it is replaced; the other way round the recorder would
    // hand on to itself.
    m_recorder.setNext(m_link->observer());
    m_link->setObserver(&m_recorder);
    m_startedAt = QDateTime::currentDateTimeUtc().toString(Qt::ISODate);
    watchLink();
    nextStep();
}

void InterfaceCheck::watchLink()
{
    // Connected before OpenStep connects its own slot to this signal, so the flag is already set
    // when that slot runs.
    m_watches << connect(m_link, &Zt460::connectedChanged, this,
                         [this](bool connected) { m_identity.connected = connected; });
    m_watches << connect(m_link, &Zt460::snChanged, this,
                         [this](const QString &serial) { m_identity.serial = serial; });
    m_watches << connect(m_link, &Zt460::devicenameChanged, this,
                         [this](const QString &name) { m_identity.name = name; });
    m_watches << connect(m_link, &Zt460::firmwareChanged, this,
                         [this](const QString &firmware) { m_identity.firmware = firmware; });
    m_watches << connect(m_link, &Zt460::rdmDevicesFound, this,
                         [this](const QByteArrayList &uids) { m_found = uids; });
    m_watches << connect(m_link, &Zt460::rdmDeviceInfo, this,
                         [this](const QByteArray &uid, int subdevice, const RdmDeviceInfo &info) {
                             // Sub-devices share the responder's UID and would overwrite the
                             // root's entry.
                             if (subdevice == 0)
                                 m_deviceInfos.insert(uid, info);
                         });
}

void InterfaceCheck::nextStep()
{
    ++m_index;
    if (m_index >= stepCount()) {
        finish();
        return;
    }
    CheckStep &step = *m_steps.at(size_t(m_index));
    emit stepStarted(m_index, step.name());
    m_stepStartMs = m_link->clock()->elapsedMs();
    // A skipped step still goes through finishStep(), so it gets its outcome and signal like the
    // others.
    if (step.needsConnection() && !m_identity.connected) {
        CheckOutcome skipped;
        skipped.state = CheckOutcome::Skipped;
        skipped.got = tr("Not run: the interface is not open.");
        finishStep(skipped);
        return;
    }
    step.start(*this);
}

void InterfaceCheck::finishStep(CheckOutcome outcome)
{
    outcome.durationMs = m_link->clock()->elapsedMs() - m_stepStartMs;
    m_outcomes << outcome;
    emit stepFinished(m_index, stepName(m_index), outcome.state, outcome.expected, outcome.got);
    // Queued so that steps do not nest on the stack. A step must call finishStep() once only: a
    // second call would add an outcome and start one step too many.
    QMetaObject::invokeMethod(this, &InterfaceCheck::nextStep, Qt::QueuedConnection);
}

// Returns true when it has already ended the step, so the caller must then return at once.
bool InterfaceCheck::skipWithoutResponders(CheckOutcome outcome)
{
    if (!responders().isEmpty())
        return false;
    outcome.state = CheckOutcome::Skipped;
    outcome.got = tr("No responders found.");
    finishStep(outcome);
    return true;
}

void InterfaceCheck::finish()
{
    m_running = false;
    m_link->setObserver(m_recorder.next());
    // Left connected, these would fire twice for each signal after a second run.
    for (const QMetaObject::Connection &watch : qAsConst(m_watches))
        disconnect(watch);
    m_watches.clear();

    CheckReport report;
    report.startedAt = m_startedAt;
    report.interfaceDescription = m_description;
    report.descriptors = m_link->port()->describeDevice(CheckReport::vendorId,
                                                        CheckReport::productId);
    report.transferTimings = m_recorder.transferTimings();
    report.transactionTimings = m_recorder.transactionTimings();
    bool passed = true;
    for (int i = 0; i < m_outcomes.size(); ++i) {
        // Outcomes are appended in step order, one for each step, so one index serves both.
        report.steps << CheckReport::Step{stepName(i), m_outcomes.at(i)};
        // A skipped step does not make the check fail.
        passed = passed && m_outcomes.at(i).state != CheckOutcome::Failed;
    }
    // Emitted last, with m_running already false, so a receiver can start another run.
    emit finished(passed, report.text());
}
