#ifndef KVCONVERTER_H
#define KVCONVERTER_H

#include "controller/rdmlogmodel.h"
#include "link/behaviourpolicy.h"
#include "rdm/rdmdeviceinfo.h"
#include "rdm/rdmpacket.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariantList>

class AutoPatcher;
class DmxChannel;
class LinkFence;
class InterfaceCheckSession;
class QThread;
class QTimer;
class RdmDevice;
class RdmLogRecorder;
class RdmRootDevice;
class Zt460;

// The back end's face towards the user interface (published as `converter`). It owns the
// thread the link runs on and talks to the link only through queued signals and queued calls
// by name; everything the link reports comes back as properties and model objects here.
class KvConverter : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    Q_PROPERTY(bool showinfo READ showinfo NOTIFY showinfoChanged)
    Q_PROPERTY(QString currentinfo READ currentinfo NOTIFY currentinfoChanged)
    Q_PROPERTY(bool connected READ connected NOTIFY connectedChanged)
    Q_PROPERTY(QString firmware READ firmware NOTIFY firmwareChanged)
    Q_PROPERTY(QString sn READ sn NOTIFY snChanged)
    Q_PROPERTY(QString devicename READ devicename NOTIFY devicenameChanged)
    Q_PROPERTY(QVariantList channels READ channels NOTIFY channelsChanged)
    Q_PROPERTY(double dmxbreak READ dmxbreak WRITE setDmxbreak NOTIFY dmxbreakChanged)
    Q_PROPERTY(double markafterbreak READ markafterbreak WRITE setMarkafterbreak NOTIFY markafterbreakChanged)
    Q_PROPERTY(double spacebetweenslots READ spacebetweenslots WRITE setSpacebetweenslots NOTIFY spacebetweenslotsChanged)
    Q_PROPERTY(double spacebetweenpackets READ spacebetweenpackets WRITE setSpacebetweenpackets NOTIFY spacebetweenpacketsChanged)
    Q_PROPERTY(QVariantList rdmdevices READ rdmdevices NOTIFY rdmdevicesChanged)
    Q_PROPERTY(QString busyinfo READ busyinfo NOTIFY busyinfoChanged)
    Q_PROPERTY(AutoPatcher *autopatch READ autopatch CONSTANT)
    Q_PROPERTY(RdmLogModel *rdmlog READ rdmlog CONSTANT)
    // The interface check of the window (InterfaceCheckSession).
    Q_PROPERTY(QObject *interfacecheck READ interfacecheck CONSTANT)

public:
    explicit KvConverter(QObject *parent = nullptr);
    ~KvConverter() override;

    bool busy() const { return m_busy; }
    bool showinfo() const { return m_showinfo; }
    QString currentinfo() const { return m_currentinfo; }
    bool connected() const { return m_connected; }
    QString firmware() const { return m_firmware; }
    QString sn() const { return m_sn; }
    QString devicename() const { return m_devicename; }
    QVariantList channels() const { return m_channels; }
    double dmxbreak() const { return m_dmxbreak; }
    double markafterbreak() const { return m_markafterbreak; }
    double spacebetweenslots() const { return m_spacebetweenslots; }
    double spacebetweenpackets() const { return m_spacebetweenpackets; }
    QVariantList rdmdevices() const { return m_rdmdevices; }
    // What the link is doing in the current (or the last) busy spell; empty when it did not say.
    QString busyinfo() const { return m_busyinfo; }
    // Addresses the whole rig at once (the ADDRESS page's auto-patch and overlap solving).
    AutoPatcher *autopatch() const { return m_autopatch; }
    // Every RDM transaction the link has run since the controller started, as far as the ring
    // holds them.
    RdmLogModel *rdmlog() const { return m_rdmlog; }
    InterfaceCheckSession *interfacecheck() const { return m_interfacecheck; }

    // How DMX output is paced; an old way set here is for the comparison tests and the
    // benchmarks only.
    void setBehaviourPolicy(const BehaviourPolicy &policy);

    // Saves what has been read of the devices, with the interface's identity, as a rig file
    // for --simulate=FILE; the banner tells how it went.
    Q_INVOKABLE void saveRig(const QUrl &file);
    // Saves the patch of the addressed devices for a lighting desk, as PDF when the name ends
    // in .pdf and as CSV otherwise; the banner tells how it went.
    Q_INVOKABLE void savePatchSheet(const QUrl &file);

signals:
    void busyChanged(bool busy);
    void showinfoChanged(bool show);
    void currentinfoChanged(QString info);
    void connectedChanged(bool connected);
    void firmwareChanged(QString firmware);
    void snChanged(QString sn);
    void devicenameChanged(QString name);
    void channelsChanged();
    void dmxbreakChanged(double dmxbreak);
    void markafterbreakChanged(double mab);
    void spacebetweenslotsChanged(double spacebetweenslots);
    void spacebetweenpacketsChanged(double spacebetweenpackets);
    void senddmxChanged(bool send);
    void newDMXValues(QList<quint8> values);
    void setDMXTimeouts(uint dmxbreak, uint markafterbreak, uint spacebetweenslots,
                        uint spacebetweenpackets);
    void rdmdevicesChanged();
    void devicesAddressed();
    void busyinfoChanged(QString info);
    // Root device `rootindex` of rdmdevices has just been read in full.
    void rootdeviceRead(int rootindex);

private slots:
    void setBusy(bool busy);
    void setShowinfo(bool show);
    void setCurrentinfo(QString info);
    void checkInfolist();
    void setConnected(bool connected);
    void setFirmware(QString firmware);
    void setSn(QString sn);
    void setDevicename(QString name);
    void updateDMXVals();
    void updateDMXTimeouts();
    void setDeviceInfo(QByteArray deviceuid, int subdevice, RdmDeviceInfo info);
    void setDeviceParameter(QByteArray deviceuid, int subdevice,
                            RdmPacket::ParameterId parameter, QByteArray value);
    void setFullinfostatus(QByteArray rootuid);
    void setRootUnanswered(QByteArray rootuid);
    void setDeviceParametersloaded(QByteArray rootuid, int subdevice);
    void setDeviceSensorsloaded(QByteArray rootuid, int subdevice);
    void changeDevicePersonality(int subdevicenumber, int personality);
    void changeChannelOccupation(QString uid, int subdevice, int dmxstart, int dmxfootprint);
    void fencePassed(int kind);
    void setBusyinfo(QString info);
    void showDiscoveryProgress(int device, int devices);

public slots:
    void showInfo(QString info, int duration);
    void setSelectedChannelsValues(int value);
    void setAllChannelsValue(int value);
    void setAllChannelsSelected(bool value);
    void setDmxbreak(double dmxbreak);
    void setMarkafterbreak(double mab);
    void setSpacebetweenslots(double mtbf);
    void setSpacebetweenpackets(double mtbp);
    void setSenddmx(bool send);
    void setDefaultTimeouts();
    void rdmdevicesFound(QByteArrayList devices);
    void clearDevices();
    void discoverDevices(int discoveryLevel);
    void getRootdeviceInfo(QString uid);
    void highlightOccupiedChannel(int rootindex, int subdevindex);
    void requestDeviceParameters(int rootindex, int subdevindex);
    void requestDeviceSensors(int rootindex, int subdevindex);
    void identifyAll(bool identify);
    void setChannelsInRangeValue(int start, int end, int step, int value);
    void selectChannelsInRange(int start, int end, int step, bool selected);
    int countChannelsInRange(int start, int end, int step);

private:
    // What a fence queued among the requests to the link marks.
    enum FenceKind {
        BeforeDiscovery, // the link's next busy report is the discovery's own
        AfterClear,      // the end of what the link reports on a list since cleared
    };

    struct InfoEntry
    {
        QString text;
        int duration;
    };

    // Channel indices of a stepped range, in increasing order, limited to the channels that exist.
    QList<int> channelsInRange(int start, int end, int step) const;
    DmxChannel *channelAt(int index) const;
    RdmRootDevice *rootByUid(const QByteArray &uid) const;
    RdmRootDevice *rootAt(int rootindex) const;
    RdmDevice *deviceAt(int rootindex, int subdevindex) const;
    static RdmDevice *unitOf(const RdmRootDevice *root, int subdevice);
    // Drops what was read of the root device's units, ahead of a new read of it.
    void forgetReadData(RdmRootDevice *root);
    // Every root device that identifies is told to stop.
    void switchIdentifyOff();
    void removeFromChannels(RdmDevice *device);
    void removeRootFromChannels(RdmRootDevice *root);
    void showDisplayedInfo();
    void postFence(FenceKind kind);
    // True while the link may still report on requests made before the last clearDevices().
    bool reportingOnClearedList() const { return m_pendingClears > 0; }
    void connectLinkResults();
    // Connects a result of the link to its handler, which does not hear of it while the
    // result may concern a list cleared since.
    template <typename... Args>
    void takeLinkResult(void (Zt460::*result)(Args...), void (KvConverter::*handler)(Args...));
    void levelChanged(int index, uchar value);
    void sendFrame();
    void emitFrame();

    Zt460 *m_link;
    QThread *m_linkthread;
    LinkFence *m_fence;
    RdmLogRecorder *m_logRecorder;
    RdmLogModel *m_rdmlog;
    InterfaceCheckSession *m_interfacecheck;
    // A discovery posted whose busy report has not arrived yet: still queued (pending), or
    // taken up by the link a moment ago (starting).
    bool m_discoveryPending = false;
    bool m_discoveryStarting = false;
    // Clears whose earlier requests the link may still report on.
    int m_pendingClears = 0;
    bool m_busy = false;
    QString m_busyinfo;
    bool m_showinfo = false;
    QList<InfoEntry> m_infolist;
    QTimer *m_infotimer = nullptr;
    QString m_currentinfo;
    bool m_connected = false;
    QString m_firmware;
    QString m_sn;
    QString m_devicename;
    QVariantList m_channels;
    double m_dmxbreak = 176.0;
    double m_markafterbreak = 60.0;
    double m_spacebetweenslots = 0.0;
    double m_spacebetweenpackets = 0.0;
    bool m_senddmx = false;
    // The levels as the channels hold them; frames are copies of it.
    QList<quint8> m_frame;
    // A frame send is queued on this thread, after the level changes that are under way.
    bool m_frameQueued = false;
    BehaviourPolicy m_policy;
    QHash<QByteArray, int> m_uidindex;
    QVariantList m_rdmdevices;
    AutoPatcher *m_autopatch;
};

#endif // KVCONVERTER_H
