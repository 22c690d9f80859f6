#ifndef ANSWERRECORDER_H
#define ANSWERRECORDER_H

#include "link/relayport.h"

#include <QByteArray>
#include <QVector>

// Passes every transfer on to another port (the simulated interface) and writes down its
// answers in AnswerPort's form: the whole session, and cut into transactions, each from the
// request that starts it (an RDM request or a discovery command) to the next one, with the
// response data it brought.
class AnswerRecorder : public RelayPort
{
public:
    struct Transaction
    {
        quint8 request = 0; // RDM_NONDISCOVERY_REQUEST or a discovery command
        QByteArray uid;     // RDM requests: the destination
        quint16 subdevice = 0;
        quint16 pid = 0;
        QByteArray parameterData; // of the request
        QByteArray answers;       // AnswerPort's form, from the request on
        QByteArray response;      // the response data read, if any
    };

    explicit AnswerRecorder(UsbPort *target);

    QByteArray session() const { return m_session; }
    QVector<Transaction> transactions() const { return m_transactions; }
    int controlTransfer(UsbDeviceHandle *handle, quint8 requestType, quint8 request,
                        quint16 value, quint16 index, unsigned char *data, quint16 length,
                        unsigned int timeoutMs) override;

private:
    void append(const QByteArray &answer);
    QByteArray m_session;
    QVector<Transaction> m_transactions;
};

#endif // ANSWERRECORDER_H
