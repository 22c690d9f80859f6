#ifndef CHECKREPORT_H
#define CHECKREPORT_H

#include "check/checkoutcome.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QVector>

// The interface check's report as plain text, for a user to attach to a bug report: program,
// system, Qt and libusb versions, the USB descriptors, every step with its timings and any
// failure, and the control transfers' times beside the modelled full-speed cost.
class CheckReport
{
    Q_DECLARE_TR_FUNCTIONS(CheckReport)

public:
    static const quint16 vendorId = 0x16C0;
    static const quint16 productId = 0x0786;

    struct Step
    {
        QString name;
        CheckOutcome outcome;
    };

    QString startedAt;
    QString interfaceDescription;
    QStringList descriptors;
    QVector<Step> steps;
    QStringList transferTimings;
    QStringList transactionTimings;

    QString text() const;
    static QString stateName(int state);

    // Where the report is saved unless told otherwise: the user's documents folder.
    static QString defaultPath();
    // Writes the whole text or nothing (QSaveFile); false with the reason in `error`.
    static bool save(const QString &path, const QString &text, QString *error);
};

#endif // CHECKREPORT_H
