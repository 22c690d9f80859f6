/*
 * Relays transfers and records each result as an answer that AnswerPort can replay. Answers before
 * the first RDM request go to the session alone; later ones also go to the latest transaction.
 */
#include "answerrecorder.h"

#include "answerport.h"
#include "link/zt460.h"

#include <QtEndian>

AnswerRecorder::AnswerRecorder(UsbPort *target)
    : RelayPort(target)
{
}

int AnswerRecorder::controlTransfer(UsbDeviceHandle *handle, quint8 requestType, quint8 request,
                                    quint16 value, quint16 index, unsigned char *data,
                                    quint16 length, unsigned int timeoutMs)
{
    const int result =
        target()->controlTransfer(handle, requestType, request, value, index, data, length, timeoutMs);
    if (!(requestType & 0x80)) {
        if (request == Zt460::RDM_NONDISCOVERY_REQUEST
            || request == Zt460::RDM_FULL_DISCOVERY_REQUEST
            || request == Zt460::RDM_ADD_DISCOVERY_REQUEST) {
            Transaction t;
            t.request = request;
            const QByteArray message(reinterpret_cast<const char *>(data), length);
            // 26 bytes are the 24-byte header and the checksum, so the fixed offsets below are
            // within the message.
            if (request == Zt460::RDM_NONDISCOVERY_REQUEST && message.size() >= 26) {
                const uchar *m = reinterpret_cast<const uchar *>(message.constData());
                t.uid = message.mid(3, 6);
                t.subdevice = qFromBigEndian<quint16>(m + 18);
                t.pid = qFromBigEndian<quint16>(m + 21);
                t.parameterData = message.mid(24, m[23]);
            }
            // Added before append() runs, so the transaction's answers begin with the one to its
            // own request.
            m_transactions.append(t);
        }
        // A short transfer is recorded as failed, since the form has no partial count for this
        // direction.
        append(QByteArray(1, result == length ? '\0' : '\1'));
        return result;
    }
    QByteArray answer(2, '\0');
    const quint16 count = result < 0 ? AnswerPort::failed : quint16(result);
    qToLittleEndian<quint16>(count, answer.data());
    if (result > 0)
        answer.append(reinterpret_cast<const char *>(data), result);
    append(answer);
    // Drops the two count bytes; if several such reads succeed, the last one replaces the earlier
    // response.
    if (request == Zt460::READ_RESPONSE && index == 3 && result > 0 && !m_transactions.isEmpty())
        m_transactions.last().response = answer.mid(2);
    return result;
}

void AnswerRecorder::append(const QByteArray &answer)
{
    m_session.append(answer);
    if (!m_transactions.isEmpty())
        m_transactions.last().answers.append(answer);
}
