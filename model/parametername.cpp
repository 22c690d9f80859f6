/*
 * Maps a PID to a name for display. The table holds untranslated source texts sorted by PID; a
 * lookup finds the entry by binary search and translates its text on the way out. Nothing is
 * cached, so there is no state to refresh after a change of language.
 */
#include "model/parametername.h"

#include <QCoreApplication>

#include <algorithm>
#include <iterator>

namespace {

// One row of the table, built from constants, so that no string object has to be created before it
// is needed.
struct NameEntry
{
    quint16 pid;
    // The source text, which is also the key into the translation catalogue. QT_TRANSLATE_NOOP
    // merely marks it for the translation tools and leaves the literal unchanged. Its context must
    // be the same as the one used in the lookup, or no translation is found.
    const char *text;
};

// In ascending PID order. Note that 0x0080 is shown as "Device description".
const NameEntry names[] = {
    {0x0001, QT_TRANSLATE_NOOP("QObject", "DiscUniqueBranch")},
    {0x0002, QT_TRANSLATE_NOOP("QObject", "DiscMute")},
    {0x0003, QT_TRANSLATE_NOOP("QObject", "DiscUnmute")},
    {0x0010, QT_TRANSLATE_NOOP("QObject", "Proxied devices")},
    {0x0011, QT_TRANSLATE_NOOP("QObject", "Proxied devices count")},
    {0x0015, QT_TRANSLATE_NOOP("QObject", "Comms status")},
    {0x0020, QT_TRANSLATE_NOOP("QObject", "Queued message")},
    {0x0030, QT_TRANSLATE_NOOP("QObject", "Status messages")},
    {0x0031, QT_TRANSLATE_NOOP("QObject", "Status id description")},
    {0x0032, QT_TRANSLATE_NOOP("QObject", "Clear status id")},
    {0x0033, QT_TRANSLATE_NOOP("QObject", "Subdevice status report threshold")},
    {0x0050, QT_TRANSLATE_NOOP("QObject", "Supported parameters")},
    {0x0051, QT_TRANSLATE_NOOP("QObject", "Parameter description")},
    {0x0060, QT_TRANSLATE_NOOP("QObject", "Device info")},
    {0x0070, QT_TRANSLATE_NOOP("QObject", "Product detail id list")},
    {0x0080, QT_TRANSLATE_NOOP("QObject", "Device description")},
    {0x0081, QT_TRANSLATE_NOOP("QObject", "Manufacturer label")},
    {0x0082, QT_TRANSLATE_NOOP("QObject", "Device label")},
    {0x0090, QT_TRANSLATE_NOOP("QObject", "Factory defaults")},
    {0x00A0, QT_TRANSLATE_NOOP("QObject", "Language capabilities")},
    {0x00B0, QT_TRANSLATE_NOOP("QObject", "Language")},
    {0x00C0, QT_TRANSLATE_NOOP("QObject", "Software version label")},
    {0x00C1, QT_TRANSLATE_NOOP("QObject", "Boot software version id")},
    {0x00C2, QT_TRANSLATE_NOOP("QObject", "Boot software version label")},
    {0x00E0, QT_TRANSLATE_NOOP("QObject", "DMX personality")},
    {0x00E1, QT_TRANSLATE_NOOP("QObject", "DMX personality description")},
    {0x00F0, QT_TRANSLATE_NOOP("QObject", "DMX start address")},
    {0x0120, QT_TRANSLATE_NOOP("QObject", "Slot info")},
    {0x0121, QT_TRANSLATE_NOOP("QObject", "Slot description")},
    {0x0122, QT_TRANSLATE_NOOP("QObject", "Default slot value")},
    {0x0200, QT_TRANSLATE_NOOP("QObject", "Sensor definition")},
    {0x0201, QT_TRANSLATE_NOOP("QObject", "Sensor value")},
    {0x0202, QT_TRANSLATE_NOOP("QObject", "Record sensors")},
    {0x0400, QT_TRANSLATE_NOOP("QObject", "Device hours")},
    {0x0401, QT_TRANSLATE_NOOP("QObject", "Lamp hours")},
    {0x0402, QT_TRANSLATE_NOOP("QObject", "Lamp strikes")},
    {0x0403, QT_TRANSLATE_NOOP("QObject", "Lamp state")},
    {0x0404, QT_TRANSLATE_NOOP("QObject", "Lamp on mode")},
    {0x0405, QT_TRANSLATE_NOOP("QObject", "Device power cycles")},
    {0x0500, QT_TRANSLATE_NOOP("QObject", "Display invert")},
    {0x0501, QT_TRANSLATE_NOOP("QObject", "Display level")},
    {0x0600, QT_TRANSLATE_NOOP("QObject", "Pan invert")},
    {0x0601, QT_TRANSLATE_NOOP("QObject", "Tilt invert")},
    {0x0602, QT_TRANSLATE_NOOP("QObject", "Pan tilt swap")},
    {0x0603, QT_TRANSLATE_NOOP("QObject", "Real time clock")},
    {0x1000, QT_TRANSLATE_NOOP("QObject", "Identify device")},
    {0x1001, QT_TRANSLATE_NOOP("QObject", "Reset device")},
    {0x1010, QT_TRANSLATE_NOOP("QObject", "Power state")},
    {0x1020, QT_TRANSLATE_NOOP("QObject", "Perform self test")},
    {0x1021, QT_TRANSLATE_NOOP("QObject", "Selftest description")},
    {0x1030, QT_TRANSLATE_NOOP("QObject", "Capture preset")},
    {0x1031, QT_TRANSLATE_NOOP("QObject", "Preset playback")},
};

} // namespace

QString parameterName(quint16 pid)
{
    // Finds the first entry whose PID is not below the one sought. This relies on the ascending
    // order of the table: a row added out of place could make itself or other rows impossible to
    // find.
    const auto found = std::lower_bound(std::begin(names), std::end(names), pid,
                                        [](const NameEntry &entry, quint16 key) {
                                            return entry.pid < key;
                                        });
    // The end has to be tested first, since it must not be dereferenced. The second test is needed
    // because the search also stops at the next larger PID: 0x0052 is not listed, so it stops at
    // 0x0060, and without the test the name "Device info" would be returned.
    if (found == std::end(names) || found->pid != pid)
        return QString();
    // Looked up in the catalogue now, so the name follows the language installed at this moment.
    return QCoreApplication::translate("QObject", found->text);
}
