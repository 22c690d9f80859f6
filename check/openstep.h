#ifndef OPENSTEP_H
#define OPENSTEP_H

#include "check/checkstep.h"

#include <QCoreApplication>

// Asks the link to open the interface as on its arrival (a reconnection when it is open
// already) and waits for the connection, the open delay and a margin at most.
class OpenStep : public CheckStep
{
    Q_DECLARE_TR_FUNCTIONS(OpenStep)

public:
    QString name() const override { return tr("Open and claim"); }
    bool needsConnection() const override { return false; }
    void start(InterfaceCheck &check) override;

private:
    void end(InterfaceCheck &check, int attempt, bool connected);

    int m_attempt = 0;
    bool m_waiting = false;
    int m_firstTransfer = 0;
    QMetaObject::Connection m_connection;
};

#endif // OPENSTEP_H
