#ifndef SIMULATEDUNIT_H
#define SIMULATEDUNIT_H

#include "sim/simulatedparameter.h"
#include "sim/simulatedpersonality.h"
#include "sim/simulatedresponse.h"
#include "sim/simulatedsensor.h"
#include "sim/simulatedslot.h"
#include "sim/simulatedstatusmessage.h"

#include <QByteArray>
#include <QVector>

// One addressable unit of a simulated responder: its root (sub-device 0) or one sub-device.
// It answers GET and SET of the PIDs it supports as an E1.20 responder does and NACKs the rest.
// The rig loader fills the public members and then calls start(); tests read them back.
class SimulatedUnit
{
public:
    quint16 modelId = 0;
    quint16 productCategory = 0;
    quint32 softwareVersionId = 0;
    QByteArray modelDescription;
    QByteArray manufacturerLabel;
    QByteArray softwareVersionLabel;
    // Stored and returned exactly as set: spaces and zero bytes included.
    QByteArray label;
    // Used when there are no personalities; 0 means the unit takes no DMX slots.
    quint16 footprint = 0;
    quint16 startAddress = 1;
    QVector<SimulatedPersonality> personalities;
    // What the slots of a unit without personalities do; empty when it does not say.
    QVector<SimulatedSlot> dmxSlots;
    // 1-based, as RDM counts personalities.
    int currentPersonality = 1;
    QVector<SimulatedSensor> sensors;
    QVector<SimulatedParameter> parameters;
    bool identify = false;
    // Whether the unit answers STATUS_MESSAGES, and the messages that stand while it does.
    bool reportsStatus = false;
    QVector<SimulatedStatusMessage> statusMessages;

    // Footprint of the current personality (or the fixed footprint).
    quint16 dmxFootprint() const;
    // The slots of the current personality (or of the fixed footprint).
    QVector<SimulatedSlot> currentSlots() const;
    // The start address as DEVICE_INFO reports it: 0xFFFF for a unit without DMX slots.
    quint16 reportedStartAddress() const;

    // Notes the settings FACTORY_DEFAULTS returns to, starts the hour counters and the
    // sensors' lowest and highest values.
    void start(qint64 nowMs);

    // One request addressed to this unit. `subDeviceCount` is the responder's, which every
    // unit's DEVICE_INFO reports.
    SimulatedResponse handle(quint8 commandClass, quint16 pid, const QByteArray &data,
                             qint64 nowMs, quint16 subDeviceCount);

    const SimulatedParameter *parameter(quint16 pid) const;
    SimulatedParameter *parameter(quint16 pid);

private:
    SimulatedResponse get(quint16 pid, const QByteArray &data, qint64 nowMs,
                          quint16 subDeviceCount);
    SimulatedResponse set(quint16 pid, const QByteArray &data, qint64 nowMs);
    QByteArray deviceInfo(quint16 subDeviceCount) const;
    QByteArray supportedParameters() const;
    bool supports(quint16 pid) const;
    SimulatedResponse reset(const QByteArray &data, qint64 nowMs);
    QByteArray slotInfo() const;
    SimulatedResponse slotDescription(const QByteArray &data) const;
    SimulatedResponse statusReport(const QByteArray &data);
    void switchLamp(bool wasOn, bool on, qint64 nowMs);
    void countUp(quint16 pid, qint64 nowMs);
    bool hasFactorySettings() const;
    void restoreFactorySettings();

    QByteArray m_factoryLabel;
    quint16 m_factoryStartAddress = 1;
    int m_factoryPersonality = 1;
    // What the last STATUS_MESSAGES answer carried, for "get last message".
    QByteArray m_lastStatus;
};

#endif // SIMULATEDUNIT_H
