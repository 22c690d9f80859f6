#include "link/virtuallinkclock.h"
#include "link/zt460.h"
#include "rdm/rdmpacket.h"
#include "support/observerrecorder.h"
#include "support/recordingport.h"
#include "support/scriptedport.h"

#include <QtTest>

#include <atomic>
#include <functional>
#include <thread>

// The recorders the end-to-end tests read are written on the link thread while the test reads
// them on its own. Each read must hand out a copy that shares nothing with what the link
// thread goes on appending to: in the ThreadSanitizer build a shared one is reported as a race
// (the reads here go over their copies as the tests do, which is what made a shared copy copy
// itself outside the lock), in every build no read may lose or tear an entry.
class TestRecorders : public QObject
{
    Q_OBJECT

private slots:
    void readWhileTheLinkRecords_data();
    void readWhileTheLinkRecords();
};

namespace {

const int recordings = 3000;

// What one row records on the "link thread" and how a test reads it back: the number of
// entries read, after going over each of them.
struct Recorder
{
    std::function<void(int)> record;
    std::function<int()> read;
};

// A GET DEVICE_INFO as the link frames it, without the checksum (what the recorders look at).
QByteArray deviceInfoGet()
{
    QByteArray message(24, '\0');
    message[0] = char(0xcc);
    message[1] = 0x01;
    message[2] = 24;
    message[20] = char(RdmPacket::GetCmd);
    message[22] = char(RdmPacket::DeviceInfo);
    return message;
}

// Hands that GET to a port as the link sends it.
void sendDeviceInfoGet(UsbPort &port)
{
    QByteArray data = deviceInfoGet();
    port.controlTransfer(nullptr, 0x40, Zt460::RDM_NONDISCOVERY_REQUEST, 0, 0,
                         reinterpret_cast<unsigned char *>(data.data()), quint16(data.size()), 100);
}

} // namespace

Q_DECLARE_METATYPE(Recorder)

void TestRecorders::readWhileTheLinkRecords_data()
{
    static VirtualLinkClock clock;
    static ScriptedPort scripted(&clock);
    static ScriptedPort behindRecording(&clock);
    static RecordingPort recording(&behindRecording);
    static ObserverRecorder observer;

    QTest::addColumn<Recorder>("recorder");
    QTest::newRow("recording port: RDM requests")
        << Recorder{[](int) { sendDeviceInfoGet(recording); },
                    [] {
                        int complete = 0;
                        for (const ScriptedPort::RdmRequest &request : recording.rdmRequests())
                            complete += request.commandClass == RdmPacket::GetCmd
                                        && request.pid == RdmPacket::DeviceInfo;
                        return complete;
                    }};
    QTest::newRow("scripted port: transfers")
        << Recorder{[](int) { sendDeviceInfoGet(scripted); },
                    [] {
                        int complete = 0;
                        for (const ScriptedPort::Transfer &transfer : scripted.transfers())
                            complete += transfer.data == deviceInfoGet();
                        return complete;
                    }};
    QTest::newRow("observer: entries")
        << Recorder{[](int n) {
                        LinkObserver::Poll poll;
                        poll.result = n;
                        observer.pollAnswered(poll);
                    },
                    [] {
                        int complete = 0;
                        for (const QString &entry : observer.entries())
                            complete += entry.startsWith(QLatin1String("poll "));
                        return complete;
                    }};
}

void TestRecorders::readWhileTheLinkRecords()
{
    QFETCH(Recorder, recorder);
    std::atomic<bool> done{false};
    std::thread link([&] {
        for (int n = 0; n < recordings; ++n)
            recorder.record(n);
        done = true;
    });
    int last = 0;
    bool grew = true;
    while (!done) {
        const int now = recorder.read();
        grew = grew && now >= last;
        last = now;
    }
    link.join();
    QVERIFY2(grew, "a read saw fewer entries than the one before");
    QCOMPARE(recorder.read(), recordings);
}

QTEST_GUILESS_MAIN(TestRecorders)
#include "tst_recorders.moc"
