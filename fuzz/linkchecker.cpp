/*
 * Turns the link's signals into checks that abort the run. The constructor connects a lambda to
 * each watched signal, and FUZZ_CHECK judges the values as they arrive. The busy lambda captures
 * the checker itself, so the checker must outlive the last busy signal.
 */
#include "linkchecker.h"

#include "fuzzharness.h"

#include "link/zt460.h"
#include "rdm/rdmuid.h"

namespace {

void checkUnit(const QByteArray &uid, int subdevice)
{
    FUZZ_CHECK(uid.size() == 6 && !RdmUid::isNull(uid) && !RdmUid::isBroadcast(uid));
    FUZZ_CHECK(subdevice >= 0 && subdevice <= 512);
}

} // namespace

LinkChecker::LinkChecker(Zt460 *link)
{
    QObject::connect(link, &Zt460::controllerBusy, [this](bool busy) {
        m_busy += busy ? 1 : -1;
        // Busy may not nest: a second true in a row gives 2, a false without its true gives -1.
        FUZZ_CHECK(m_busy == 0 || m_busy == 1);
    });
    QObject::connect(link, &Zt460::rdmDevicesFound, [](const QByteArrayList &uids) {
        // Discovery reports bare UIDs, so they are checked as root devices, sub-device 0.
        for (const QByteArray &uid : uids)
            checkUnit(uid, 0);
    });
    QObject::connect(link, &Zt460::rdmDeviceInfo,
                     [](const QByteArray &uid, int subdevice, const RdmDeviceInfo &info) {
                         checkUnit(uid, subdevice);
                         FUZZ_CHECK(info.isValid());
                     });
    QObject::connect(link, &Zt460::rdmParameterInfo,
                     [](const QByteArray &uid, int subdevice, RdmPacket::ParameterId,
                        const QByteArray &data) {
                         checkUnit(uid, subdevice);
                         FUZZ_CHECK(!data.isEmpty());
                     });
}

void LinkChecker::checkIdle() const
{
    FUZZ_CHECK(m_busy == 0);
}
