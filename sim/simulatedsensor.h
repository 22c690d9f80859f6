#ifndef SIMULATEDSENSOR_H
#define SIMULATEDSENSOR_H

#include <QByteArray>

// One sensor of a simulated unit. Its definition is fixed by the rig; its reading moves with
// the link clock as a triangle wave between `low` and `high` (one full swing every `periodMs`;
// a steady `low` when the period is 0), so that the tool's sensor view has something to show.
// Lowest and highest detected values follow the wave exactly since the last reset.
class SimulatedSensor
{
public:
    // Definition, as SENSOR_DEFINITION reports it (E1.20 codes).
    quint8 type = 0;
    quint8 unit = 0;
    quint8 prefix = 0;
    qint16 rangeMinimum = 0;
    qint16 rangeMaximum = 0;
    qint16 normalMinimum = 0;
    qint16 normalMaximum = 0;
    bool recordedSupported = false;
    bool lowestHighestSupported = false;
    QByteArray description;

    // How the reading moves.
    qint16 low = 0;
    qint16 high = 0;
    int periodMs = 0;

    // What a captured sensor had detected and recorded before the rig started: counted into
    // its lowest and highest values and kept as its recorded value until the next reset.
    bool hasDetected = false;
    qint16 lowestDetected = 0;
    qint16 highestDetected = 0;
    bool hasRecordedValue = false;
    qint16 recordedValue = 0;

    // The present reading at `nowMs` of the link clock.
    qint16 present(qint64 nowMs) const;

    // SENSOR_DEFINITION parameter data for sensor `number`.
    QByteArray definitionData(quint8 number) const;
    // SENSOR_VALUE parameter data for sensor `number`; unsupported values read 0.
    QByteArray valueData(quint8 number, qint64 nowMs) const;

    // The rig starts: the values above become the sensor's history.
    void start(qint64 nowMs);
    // SET SENSOR_VALUE: lowest, highest and recorded start again from the present reading.
    void reset(qint64 nowMs);
    // SET RECORD_SENSORS: keeps the present reading as the recorded value.
    void record(qint64 nowMs);

private:
    qint16 lowestSince(qint64 nowMs) const;
    qint16 highestSince(qint64 nowMs) const;

    qint64 m_sinceMs = 0;
    bool m_detectedKept = false;
    qint16 m_recorded = 0;
    bool m_recordedSet = false;
};

#endif // SIMULATEDSENSOR_H
