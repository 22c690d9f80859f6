// GLib's headers use "signals" as a name, which Qt defines as a keyword: they come first.
#include <umockdev.h>

#include "emulatedusbbus.h"

#include <QtEndian>

#include <algorithm>

#include <linux/usbdevice_fs.h>
#include <sys/ioctl.h>

#include <cerrno>
#include <cstddef>

namespace {

// A full-speed device with one configuration and one vendor-specific interface: device
// descriptor (IDs patched in), then the configuration descriptor set.
QByteArray descriptors(quint16 vendorId, quint16 productId)
{
    // Offsets 8 and 10 are the vendor and product ID fields, and both are little-endian in the
    // descriptor whatever the host's byte order: 0x16C0 is stored as C0 16.
    QByteArray device = QByteArray::fromHex("120100020000004000000000000101020301");
    qToLittleEndian(vendorId, device.data() + 8);
    qToLittleEndian(productId, device.data() + 10);
    return device
        + QByteArray::fromHex("09022000010100804b0904000002ff0000000705810240000007050202400000");
}

} // namespace

// The "P:" path and the node name have to agree with the strings plug() builds, because umockdev
// is later addressed by those. The padding differs per field: device 2 is "1-2" in the path and 2
// in devnum, but 002 in the node name and DEVNUM. Minor numbers count from 0 while bus addresses
// count from 1, so device 2 gets minor 1.
QByteArray EmulatedUsbBus::deviceDescription(int deviceNumber, quint16 vendorId,
                                             quint16 productId)
{
    const QByteArray number = QByteArray::number(deviceNumber);
    const QByteArray node = "bus/usb/001/" + number.rightJustified(3, '0');
    const QByteArray vendor = QByteArray::number(vendorId, 16).rightJustified(4, '0');
    const QByteArray product = QByteArray::number(productId, 16).rightJustified(4, '0');
    // The uevent's PRODUCT carries the IDs in hex without leading zeros, unlike the idVendor and
    // idProduct attributes: 0x0786 is "786" here and "0786" there.
    return "P: /devices/pci0000:00/0000:00:14.0/usb1/1-" + number + "\n"
           "N: " + node + "\n"
           "E: DEVNAME=/dev/" + node + "\n"
           "E: DEVTYPE=usb_device\n"
           "E: DRIVER=usb\n"
           "E: PRODUCT=" + QByteArray::number(vendorId, 16) + "/"
           + QByteArray::number(productId, 16) + "/100\n"
           "E: TYPE=0/0/0\n"
           "E: BUSNUM=001\n"
           "E: DEVNUM=" + number.rightJustified(3, '0') + "\n"
           "E: MAJOR=189\n"
           "E: MINOR=" + QByteArray::number(deviceNumber - 1) + "\n"
           "E: SUBSYSTEM=usb\n"
           "A: busnum=1\n"
           "A: devnum=" + number + "\n"
           "A: idVendor=" + vendor + "\n"
           "A: idProduct=" + product + "\n"
           "A: bConfigurationValue=1\n"
           "A: speed=12\n"
           "H: descriptors=" + descriptors(vendorId, productId).toHex() + "\n";
}

bool EmulatedUsbBus::isEmulating()
{
    return umockdev_in_mock_environment();
}

EmulatedUsbBus::EmulatedUsbBus()
    : m_testbed(umockdev_testbed_new())
    , m_handler(umockdev_ioctl_base_new())
{
    // The last argument comes back as the bus parameter of handleIoctl(), which is how a static
    // function reaches this object.
    g_signal_connect(m_handler, "handle-ioctl", G_CALLBACK(&EmulatedUsbBus::handleIoctl), this);
}

EmulatedUsbBus::~EmulatedUsbBus()
{
    if (!m_answeringNode.isEmpty())
        umockdev_testbed_detach_ioctl(m_testbed, m_answeringNode.toUtf8().constData(), nullptr);
    // Each URB still queued holds the reference submit() took, which reap() would otherwise have
    // dropped.
    for (UMockdevIoctlData *urb : qAsConst(m_completed))
        g_object_unref(urb);
    g_object_unref(m_handler);
    g_object_unref(m_testbed);
}

// An empty path means the device was not added. If only attaching the handler fails, the device
// stays on the bus and its path is returned, but nothing answers its control transfers. The number
// is used up either way, so addresses are not reused during the life of this object.
QString EmulatedUsbBus::plug(quint16 vendorId, quint16 productId, Responder responder)
{
    const int number = m_nextDevice++;
    const QByteArray text = deviceDescription(number, vendorId, productId);
    GError *error = nullptr;
    if (!umockdev_testbed_add_from_string(m_testbed, text.constData(), &error)) {
        qWarning("cannot add an emulated USB device: %s", error->message);
        g_error_free(error);
        return QString();
    }
    const QString path = QStringLiteral("/sys/devices/pci0000:00/0000:00:14.0/usb1/1-%1").arg(number);
    if (responder) {
        const QString node = QStringLiteral("/dev/bus/usb/001/%1").arg(number, 3, 10, QLatin1Char('0'));
        {
            // The responder is in place before the handler is attached, since a request can arrive
            // from the worker thread as soon as the node is served. Clearing the list makes
            // requests() start afresh with this device.
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_responder = std::move(responder);
            m_requests.clear();
        }
        if (!umockdev_testbed_attach_ioctl(m_testbed, node.toUtf8().constData(), m_handler,
                                           &error)) {
            qWarning("cannot emulate the device node: %s", error->message);
            g_error_free(error);
        } else {
            // Recorded only once the attach has succeeded, so that unplug() and the destructor
            // detach only a node that has the handler.
            m_answeringPath = path;
            m_answeringNode = node;
        }
    }
    return path;
}

void EmulatedUsbBus::unplug(const QString &sysPath)
{
    const QByteArray path = sysPath.toUtf8();
    // The event reads the device's properties, so it goes out while the device still exists.
    umockdev_testbed_uevent(m_testbed, path.constData(), "remove");
    if (sysPath == m_answeringPath) {
        umockdev_testbed_detach_ioctl(m_testbed, m_answeringNode.toUtf8().constData(), nullptr);
        m_answeringPath.clear();
        m_answeringNode.clear();
    }
    umockdev_testbed_remove_device(m_testbed, path.constData());
}

// Waits for a reply in progress, because submit() holds the mutex while the responder runs. For
// the same reason a responder must not call setResponder() or requests(): the mutex is not
// recursive.
void EmulatedUsbBus::setResponder(Responder responder)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_responder = std::move(responder);
}

QList<EmulatedUsbBus::ControlRequest> EmulatedUsbBus::requests() const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_requests;
}

// Every path completes the client exactly once, either here or in submit() and reap(). Returning
// TRUE tells umockdev that the ioctl has been handled.
int EmulatedUsbBus::handleIoctl(UMockdevIoctlBase *, UMockdevIoctlClient *client,
                                EmulatedUsbBus *bus)
{
    switch (umockdev_ioctl_client_get_request(client)) {
    case USBDEVFS_SUBMITURB:
        bus->submit(client);
        break;
    case USBDEVFS_REAPURBNDELAY:
        bus->reap(client);
        break;
    case USBDEVFS_SETCONFIGURATION:
    case USBDEVFS_CLAIMINTERFACE:
    case USBDEVFS_RELEASEINTERFACE:
        umockdev_ioctl_client_complete(client, 0, 0);
        break;
    default:
        // ENOTTY is the usual errno for an ioctl that a device does not support.
        umockdev_ioctl_client_complete(client, -1, ENOTTY);
        break;
    }
    return TRUE;
}

// Control transfers complete at once: the URB is answered here and handed back at the next
// reap, which is what libusb asks for as soon as the node polls writable.
void EmulatedUsbBus::submit(UMockdevIoctlClient *client)
{
    UMockdevIoctlData *argument = umockdev_ioctl_client_get_arg(client);
    UMockdevIoctlData *urbData =
        umockdev_ioctl_data_resolve(argument, 0, sizeof(usbdevfs_urb), nullptr);
    auto *urb = urbData ? reinterpret_cast<usbdevfs_urb *>(urbData->data) : nullptr;
    // A control URB's buffer starts with the 8-byte setup packet, so a shorter one cannot be
    // parsed. Other transfer types are refused as well.
    if (!urb || urb->type != USBDEVFS_URB_TYPE_CONTROL || urb->buffer_length < 8) {
        umockdev_ioctl_client_complete(client, -1, EINVAL);
        return;
    }
    UMockdevIoctlData *bufferData = umockdev_ioctl_data_resolve(
        urbData, offsetof(usbdevfs_urb, buffer), gsize(urb->buffer_length), nullptr);
    if (!bufferData) {
        umockdev_ioctl_client_complete(client, -1, EFAULT);
        return;
    }
    unsigned char *buffer = bufferData->data;

    ControlRequest request;
    request.requestType = buffer[0];
    request.request = buffer[1];
    request.value = qFromLittleEndian<quint16>(buffer + 2);
    request.index = qFromLittleEndian<quint16>(buffer + 4);
    request.length = qFromLittleEndian<quint16>(buffer + 6);
    // The data stage follows the setup packet and is limited by both lengths: a request for 64
    // bytes in a 40-byte buffer leaves room for 32.
    const int room = qMin(int(request.length), urb->buffer_length - 8);
    const bool deviceToHost = request.requestType & 0x80;
    if (!deviceToHost)
        request.data = QByteArray(reinterpret_cast<const char *>(buffer + 8), room);

    ControlReply reply;
    {
        // The lock covers the responder call too, so requests are logged in the order they are
        // answered and the responder cannot be replaced halfway through.
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_requests << request;
        if (m_responder)
            reply = m_responder(request);
    }

    // A stall is reported in the URB's status, not by failing the ioctl: the submission succeeds
    // and the caller finds -EPIPE when it reaps.
    if (reply.stall) {
        urb->status = -EPIPE;
        urb->actual_length = 0;
    } else if (deviceToHost) {
        // A short reply is delivered as it is: 18 bytes for a 64-byte request give an
        // actual_length of 18, which leaves out the setup packet.
        const int count = qMin(room, reply.data.size());
        std::copy_n(reply.data.constData(), count, buffer + 8);
        urb->status = 0;
        urb->actual_length = count;
    } else {
        urb->status = 0;
        urb->actual_length = room;
    }
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        // The extra reference keeps the URB alive after this ioctl ends. It is queued before the
        // client is completed, because the caller may reap as soon as its submission returns.
        m_completed << static_cast<UMockdevIoctlData *>(g_object_ref(urbData));
    }
    umockdev_ioctl_client_complete(client, 0, 0);
}

void EmulatedUsbBus::reap(UMockdevIoctlClient *client)
{
    UMockdevIoctlData *urb = nullptr;
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_completed.isEmpty())
            urb = m_completed.takeFirst();
    }
    if (!urb) {
        // EAGAIN is the non-blocking answer for "nothing finished yet".
        umockdev_ioctl_client_complete(client, -1, EAGAIN);
        return;
    }
    // The argument is where the caller wants the completed URB's address.
    UMockdevIoctlData *slot = umockdev_ioctl_data_resolve(umockdev_ioctl_client_get_arg(client),
                                                          0, sizeof(void *), nullptr);
    if (slot)
        umockdev_ioctl_data_set_ptr(slot, 0, urb);
    // Balances the reference taken in submit(). The URB has already left the queue, so it is not
    // offered again even when the slot could not be resolved.
    g_object_unref(urb);
    umockdev_ioctl_client_complete(client, slot ? 0 : -1, slot ? 0 : EFAULT);
}
