#ifndef INTERFACECHECK_H
#define INTERFACECHECK_H

#include "check/checkoutcome.h"
#include "check/checkrecorder.h"
#include "rdm/rdmdeviceinfo.h"

#include <QByteArrayList>
#include <QHash>
#include <QObject>
#include <QString>
#include <QVector>

#include <memory>
#include <vector>

class CheckStep;
class Zt460;

// Checks, in minutes, whether the program and a connected interface agree: a fixed sequence
// of steps (open and claim, identity, line timing, a DMX test pattern, response polling with
// an add discovery, DEVICE_INFO of each responder, a request every responder refuses), each
// reported as it ends, then a plain-text report for a bug report. It must live in the link's
// thread: the steps call the link's slots directly and the link's observer calls back there.
// While it runs it is the link's observer, handing everything on to the one set before.
class InterfaceCheck : public QObject
{
    Q_OBJECT

public:
    // Identity of the interface as the link reported it during the check.
    struct Identity
    {
        bool connected = false;
        QString serial;
        QString name;
        QString firmware;
    };

    explicit InterfaceCheck(Zt460 *link, QObject *parent = nullptr);
    ~InterfaceCheck() override;

    // Whether the DMX step may drive the line with its test pattern (otherwise it is skipped).
    void setDriveLine(bool drive) { m_driveLine = drive; }
    // Responders already known to the caller; the add discovery finds only unmuted ones.
    void setKnownResponders(const QByteArrayList &uids) { m_known = uids; }
    // What the interface is (the simulated one and its rig, or the USB bus), for the report.
    void setInterfaceDescription(const QString &description) { m_description = description; }

    int stepCount() const { return int(m_steps.size()); }
    QString stepName(int index) const;

    // For the steps.
    Zt460 *link() const { return m_link; }
    const CheckRecorder &recorder() const { return m_recorder; }
    bool driveLine() const { return m_driveLine; }
    const Identity &identity() const { return m_identity; }
    // The responders the discovery found, then the known ones it did not.
    QByteArrayList responders() const;
    bool hasDeviceInfo(const QByteArray &uid) const { return m_deviceInfos.contains(uid); }
    RdmDeviceInfo deviceInfo(const QByteArray &uid) const { return m_deviceInfos.value(uid); }
    // Ends the running step; the next starts once the link's current slot has returned.
    void finishStep(CheckOutcome outcome);
    // For steps that ask the responders: ends the step as skipped when none are known, and
    // says so.
    bool skipWithoutResponders(CheckOutcome outcome);

public slots:
    void run();

signals:
    void stepStarted(int index, QString name);
    void stepFinished(int index, QString name, int state, QString expected, QString got);
    void finished(bool passed, QString report);

private:
    void nextStep();
    void finish();
    void watchLink();

    Zt460 *const m_link;
    std::vector<std::unique_ptr<CheckStep>> m_steps;
    CheckRecorder m_recorder;
    bool m_driveLine = false;
    QByteArrayList m_known;
    QString m_description;

    bool m_running = false;
    int m_index = -1;
    qint64 m_stepStartMs = 0;
    QString m_startedAt;
    QVector<CheckOutcome> m_outcomes;
    Identity m_identity;
    QByteArrayList m_found;
    QHash<QByteArray, RdmDeviceInfo> m_deviceInfos;
    QVector<QMetaObject::Connection> m_watches;
};

#endif // INTERFACECHECK_H
