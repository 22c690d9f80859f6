/*
 * Passes USB calls on to libusb's default context, which is what the nullptr arguments select.
 * refreshDeviceList() fetches the list that deviceIds() then indexes, and one mutex guards both. A
 * handle comes from open(), goes through configuration, claim and transfers, and ends in close().
 * The int results are libusb's own, so a negative one is a libusb error code. describeDevice()
 * fetches a list of its own and leaves the kept one alone.
 */
#include "link/libusbport.h"

#include <QString>

#include <libusb.h>

namespace {
// Undoes the cast made in open(): the pointer is libusb's own handle under another type, so only
// handles from open() may be passed.
libusb_device_handle *native(UsbDeviceHandle *handle)
{
    return reinterpret_cast<libusb_device_handle *>(handle);
}
} // namespace

LibusbPort::LibusbPort()
{
    libusb_init(nullptr);
}

LibusbPort::~LibusbPort()
{
    // The list belongs to the context, so it has to be released before libusb_exit().
    freeList();
    libusb_exit(nullptr);
}

// Takes no lock itself: refreshDeviceList() calls it with m_listMutex held, and locking that mutex
// twice in one thread is not allowed.
void LibusbPort::freeList()
{
    // The 1 also drops the list's reference to each device; a device that is open stays valid,
    // since its handle holds a reference of its own.
    if (m_list)
        libusb_free_device_list(m_list, 1);
    m_list = nullptr;
    m_listLength = 0;
}

int LibusbPort::refreshDeviceList()
{
    const std::lock_guard<std::mutex> lock(m_listMutex);
    freeList();
    const ssize_t count = libusb_get_device_list(nullptr, &m_list);
    // On failure the caller gets the negative code, and the list stays empty, so deviceIds() turns
    // down every index.
    if (count < 0) {
        m_list = nullptr;
        return int(count);
    }
    m_listLength = int(count);
    return m_listLength;
}

bool LibusbPort::deviceIds(int index, UsbDeviceIds *ids)
{
    const std::lock_guard<std::mutex> lock(m_listMutex);
    // An index counts only for the latest refresh; the next one may put another device in its
    // place.
    if (!m_list || index < 0 || index >= m_listLength)
        return false;
    libusb_device_descriptor descriptor;
    // When this fails, ids keeps what it held before.
    if (libusb_get_device_descriptor(m_list[index], &descriptor) != LIBUSB_SUCCESS)
        return false;
    ids->vendorId = descriptor.idVendor;
    ids->productId = descriptor.idProduct;
    return true;
}

UsbDeviceHandle *LibusbPort::open(quint16 vendorId, quint16 productId)
{
    // Gives null if no such device is found or it cannot be opened. With several matching devices
    // libusb takes the first it finds.
    return reinterpret_cast<UsbDeviceHandle *>(
        libusb_open_device_with_vid_pid(nullptr, vendorId, productId));
}

int LibusbPort::setConfiguration(UsbDeviceHandle *handle, int configuration)
{
    // Belongs before claimInterface(): libusb refuses to change the configuration while an
    // interface is claimed.
    return libusb_set_configuration(native(handle), configuration);
}

int LibusbPort::claimInterface(UsbDeviceHandle *handle, int interfaceNumber)
{
    return libusb_claim_interface(native(handle), interfaceNumber);
}

void LibusbPort::close(UsbDeviceHandle *handle)
{
    // Must happen before the port is destroyed, because the handle belongs to the context that
    // ends there.
    libusb_close(native(handle));
}

int LibusbPort::controlTransfer(UsbDeviceHandle *handle, quint8 requestType, quint8 request,
                                quint16 value, quint16 index, unsigned char *data,
                                quint16 length, unsigned int timeoutMs)
{
    // Returns the number of bytes transferred or a negative error code. Bit 7 of requestType sets
    // the direction, so data is either filled or sent, and a time-out of 0 waits without limit.
    return libusb_control_transfer(native(handle), requestType, request, value, index, data,
                                   length, timeoutMs);
}

namespace {
// Pads with zeros to four lower-case digits: 0x1A becomes 001a.
QString hex4(int value)
{
    return QStringLiteral("%1").arg(value, 4, 16, QLatin1Char('0'));
}

QString hex2(int value)
{
    return QStringLiteral("%1").arg(value, 2, 16, QLatin1Char('0'));
}

QString speedName(int speed)
{
    switch (speed) {
    case LIBUSB_SPEED_LOW:
        return QStringLiteral("low speed");
    case LIBUSB_SPEED_FULL:
        return QStringLiteral("full speed");
    case LIBUSB_SPEED_HIGH:
        return QStringLiteral("high speed");
    case LIBUSB_SPEED_SUPER:
        return QStringLiteral("super speed");
    // Also takes the value libusb reports when it does not know the speed, so the number is shown.
    default:
        return QStringLiteral("speed unknown (%1)").arg(speed);
    }
}

// Adds one line for the configuration, then one per alternate setting, each followed by its
// endpoints. MaxPower is doubled because USB 2.0 counts it in steps of 2 mA: 50 is shown as 100
// mA.
void describeConfiguration(const libusb_config_descriptor *config, QStringList *lines)
{
    *lines << QStringLiteral("configuration: value %1, %2 interface(s), attributes 0x%3, "
                             "max power %4 mA")
                  .arg(config->bConfigurationValue)
                  .arg(config->bNumInterfaces)
                  .arg(hex2(config->bmAttributes))
                  .arg(config->MaxPower * 2);
    for (int i = 0; i < config->bNumInterfaces; ++i) {
        // Alternate settings of one interface can differ in their endpoints, so each is listed by
        // itself.
        for (int alt = 0; alt < config->interface[i].num_altsetting; ++alt) {
            const libusb_interface_descriptor &face = config->interface[i].altsetting[alt];
            *lines << QStringLiteral("  interface %1 alternate %2: class 0x%3, %4 endpoint(s)")
                          .arg(face.bInterfaceNumber)
                          .arg(face.bAlternateSetting)
                          .arg(hex2(face.bInterfaceClass))
                          .arg(face.bNumEndpoints);
            for (int e = 0; e < face.bNumEndpoints; ++e) {
                const libusb_endpoint_descriptor &end = face.endpoint[e];
                *lines << QStringLiteral("    endpoint 0x%1: attributes 0x%2, max packet %3, "
                                         "interval %4")
                              .arg(hex2(end.bEndpointAddress))
                              .arg(hex2(end.bmAttributes))
                              .arg(end.wMaxPacketSize)
                              .arg(end.bInterval);
            }
        }
    }
}
} // namespace

QStringList LibusbPort::describeDevice(quint16 vendorId, quint16 productId)
{
    QStringList lines;
    libusb_device **devices = nullptr;
    const ssize_t count = libusb_get_device_list(nullptr, &devices);
    // The first matching device fills lines, which ends the loop; a negative count never enters
    // it.
    for (ssize_t i = 0; i < count && lines.isEmpty(); ++i) {
        libusb_device_descriptor device;
        if (libusb_get_device_descriptor(devices[i], &device) != LIBUSB_SUCCESS
            || device.idVendor != vendorId || device.idProduct != productId)
            continue;
        // Each arg() fills the lowest marker left, so the values must stay in the order of the
        // markers; the call with three values fills %4 to %6.
        lines << QStringLiteral("device: USB %1, class 0x%2, ep0 max packet %3, "
                                "VID %4 PID %5, release %6, %7 configuration(s), bus %8 "
                                "address %9, %10")
                     .arg(hex4(device.bcdUSB))
                     .arg(hex2(device.bDeviceClass))
                     .arg(device.bMaxPacketSize0)
                     .arg(hex4(device.idVendor), hex4(device.idProduct),
                          hex4(device.bcdDevice))
                     .arg(device.bNumConfigurations)
                     .arg(libusb_get_bus_number(devices[i]))
                     .arg(libusb_get_device_address(devices[i]))
                     .arg(speedName(libusb_get_device_speed(devices[i])));
        libusb_config_descriptor *config = nullptr;
        // A device that is not configured has no active configuration, so the first one, by index,
        // is described instead. If neither can be read, the device line stands alone.
        if (libusb_get_active_config_descriptor(devices[i], &config) == LIBUSB_SUCCESS
            || libusb_get_config_descriptor(devices[i], 0, &config) == LIBUSB_SUCCESS) {
            describeConfiguration(config, &lines);
            libusb_free_config_descriptor(config);
        }
    }
    // After a failed call there is no list to free.
    if (count >= 0)
        libusb_free_device_list(devices, 1);
    return lines;
}

QString LibusbPort::libusbVersion()
{
    // Points to static data in libusb: nothing to free, and no context needed.
    const libusb_version *version = libusb_get_version();
    return QStringLiteral("%1.%2.%3.%4%5")
        .arg(version->major)
        .arg(version->minor)
        .arg(version->micro)
        .arg(version->nano)
        .arg(QString::fromLatin1(version->rc));
}
