/*
 * Exposes a personality to views as two read-only properties with change signals. The object
 * starts empty and is filled through the slots once its description has been read.
 */
#ifndef DEVICEPERSONALITY_H
#define DEVICEPERSONALITY_H

#include <QObject>
#include <QString>

// One DMX personality (operating mode) of a device: its description and footprint.
class DevicePersonality : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString description READ description NOTIFY descriptionChanged)
    Q_PROPERTY(int requiredslots READ requiredslots NOTIFY requiredslotsChanged)

public:
    explicit DevicePersonality(QObject *parent);

    QString description() const { return m_description; }
    int requiredslots() const { return m_requiredslots; }

signals:
    void descriptionChanged(QString description);
    void requiredslotsChanged(int reqiuredslots);

public slots:
    void setDescription(QString description);
    void setRequiredslots(int requiredslots);

private:
    QString m_description;
    // Stays 0 until a description arrives, so 0 can also mean not read yet.
    int m_requiredslots = 0;
};

#endif // DEVICEPERSONALITY_H
