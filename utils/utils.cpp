/*
 * Turns numeric RDM codes into words and scaled numbers for the interface, finds and opens the
 * manual, and holds parameter values between copying and pasting. The constructor translates the
 * static category and sensor type tables into maps, so translators must be installed before a
 * Utils is created; those texts then keep that language for the object's life, while lamp, power,
 * slot and status texts are looked up at each call. The current language held in the object
 * selects the manual, whereas setLanguage() touches nothing but the stored setting.
 */
#include "utils/utils.h"
#include "utils/pdfviewer.h"

#include "utils/slotnames.h"
#include "utils/statustexts.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QSettings>
#include <QUrl>

namespace {

// A code and its text as a static literal. The sensor types go through translate() on their way
// into a map, the unit symbols through fromUtf8(), so a row's text means a translation key in one
// table and the final symbol in the other.
struct CodeText
{
    int code;
    const char *text;
};

// The nested struct is needed because QT_TRANSLATE_NOOP3 expands to a braced pair of source text
// and disambiguation, which has to initialise one member.
struct CategoryText
{
    int code;
    struct
    {
        const char *source;
        const char *comment;
    } text;
};

// Product categories, translated in the "Utils" context when the table is filled. They carry
// a disambiguation of their own: "Power" names a category and a sensor type, which translate
// differently.
const CategoryText productCategories[] = {
    {0x0000, QT_TRANSLATE_NOOP3("Utils", "Not declared", "product category")},
    {0x0100, QT_TRANSLATE_NOOP3("Utils", "Fixture", "product category")},
    {0x0101, QT_TRANSLATE_NOOP3("Utils", "Fixture fixed", "product category")},
    {0x0102, QT_TRANSLATE_NOOP3("Utils", "Fixture moving yoke", "product category")},
    {0x0103, QT_TRANSLATE_NOOP3("Utils", "Fixture moving mirror", "product category")},
    {0x01FF, QT_TRANSLATE_NOOP3("Utils", "Fixture other", "product category")},
    {0x0200, QT_TRANSLATE_NOOP3("Utils", "Fixture accessory", "product category")},
    {0x0201, QT_TRANSLATE_NOOP3("Utils", "Scrollers / Color changes", "product category")},
    {0x0202, QT_TRANSLATE_NOOP3("Utils", "Yoke add-on", "product category")},
    {0x0203, QT_TRANSLATE_NOOP3("Utils", "Moving mirror add-on", "product category")},
    {0x0204, QT_TRANSLATE_NOOP3("Utils", "Effects Discs", "product category")},
    {0x0205, QT_TRANSLATE_NOOP3("Utils", "Gobo Rotators / Iris / Shutters/ Dousers Beam modifiers", "product category")},
    {0x02FF, QT_TRANSLATE_NOOP3("Utils", "Fixture accessory other", "product category")},
    {0x0300, QT_TRANSLATE_NOOP3("Utils", "Projector", "product category")},
    {0x0301, QT_TRANSLATE_NOOP3("Utils", "Projector fixed", "product category")},
    {0x0302, QT_TRANSLATE_NOOP3("Utils", "Projector moving yoke", "product category")},
    {0x0303, QT_TRANSLATE_NOOP3("Utils", "Projector moving mirror", "product category")},
    {0x03FF, QT_TRANSLATE_NOOP3("Utils", "Projector other", "product category")},
    {0x0400, QT_TRANSLATE_NOOP3("Utils", "Atmospheric", "product category")},
    {0x0401, QT_TRANSLATE_NOOP3("Utils", "Fogger / Hazer ? flame, etc.", "product category")},
    {0x0402, QT_TRANSLATE_NOOP3("Utils", "Atmospheric pyro", "product category")},
    {0x04FF, QT_TRANSLATE_NOOP3("Utils", "Atmospheric other", "product category")},
    {0x0500, QT_TRANSLATE_NOOP3("Utils", "Dimmer", "product category")},
    {0x0501, QT_TRANSLATE_NOOP3("Utils", "Dimmer AC Incandescent (AC > 50V)", "product category")},
    {0x0502, QT_TRANSLATE_NOOP3("Utils", "Dimmer AC fluorescent", "product category")},
    {0x0503, QT_TRANSLATE_NOOP3("Utils", "Dimmer AC cold-cathode", "product category")},
    {0x0504, QT_TRANSLATE_NOOP3("Utils", "Non-Dim module in dimmer rack", "product category")},
    {0x0505, QT_TRANSLATE_NOOP3("Utils", "Dimmer AC ELV (AC <= 50V)", "product category")},
    {0x0506, QT_TRANSLATE_NOOP3("Utils", "Dimmer AC other", "product category")},
    {0x0507, QT_TRANSLATE_NOOP3("Utils", "Dimmer DC level (variable output)", "product category")},
    {0x0508, QT_TRANSLATE_NOOP3("Utils", "Dimmer DC PWM (chopped output)", "product category")},
    {0x0509, QT_TRANSLATE_NOOP3("Utils", "Specialized LED dimmer", "product category")},
    {0x05FF, QT_TRANSLATE_NOOP3("Utils", "Dimmer other", "product category")},
    {0x0600, QT_TRANSLATE_NOOP3("Utils", "Power", "product category")},
    {0x0601, QT_TRANSLATE_NOOP3("Utils", "Contractor racks, other forms of power controllers", "product category")},
    {0x0602, QT_TRANSLATE_NOOP3("Utils", "Generators", "product category")},
    {0x06FF, QT_TRANSLATE_NOOP3("Utils", "Power other", "product category")},
    {0x0700, QT_TRANSLATE_NOOP3("Utils", "Scenic", "product category")},
    {0x0701, QT_TRANSLATE_NOOP3("Utils", "Rotators / Kabuki drops, etc.", "product category")},
    {0x07FF, QT_TRANSLATE_NOOP3("Utils", "Scenic other", "product category")},
    {0x0800, QT_TRANSLATE_NOOP3("Utils", "Data", "product category")},
    {0x0801, QT_TRANSLATE_NOOP3("Utils", "Splitters / repeaters / data patch / ethernet products used to distribute DMX universes", "product category")},
    {0x0802, QT_TRANSLATE_NOOP3("Utils", "Protocol conversion analog decoders", "product category")},
    {0x08FF, QT_TRANSLATE_NOOP3("Utils", "Data other", "product category")},
    {0x0900, QT_TRANSLATE_NOOP3("Utils", "AV", "product category")},
    {0x0901, QT_TRANSLATE_NOOP3("Utils", "Audio controller or device", "product category")},
    {0x0902, QT_TRANSLATE_NOOP3("Utils", "Video controller or display device", "product category")},
    {0x09FF, QT_TRANSLATE_NOOP3("Utils", "AV other", "product category")},
    {0x0A00, QT_TRANSLATE_NOOP3("Utils", "Monitor", "product category")},
    {0x0A01, QT_TRANSLATE_NOOP3("Utils", "Product that monitors AC line", "product category")},
    {0x0A02, QT_TRANSLATE_NOOP3("Utils", "Product that monitors DC line", "product category")},
    {0x0A03, QT_TRANSLATE_NOOP3("Utils", "Product that monitors environmental parameter", "product category")},
    {0x0AFF, QT_TRANSLATE_NOOP3("Utils", "Monitor other", "product category")},
    {0x7000, QT_TRANSLATE_NOOP3("Utils", "Control", "product category")},
    {0x7001, QT_TRANSLATE_NOOP3("Utils", "Controller", "product category")},
    {0x7002, QT_TRANSLATE_NOOP3("Utils", "Backup device", "product category")},
    {0x70FF, QT_TRANSLATE_NOOP3("Utils", "Control other", "product category")},
    {0x7100, QT_TRANSLATE_NOOP3("Utils", "Text", "product category")},
    {0x7101, QT_TRANSLATE_NOOP3("Utils", "Test equipment", "product category")},
    {0x71FF, QT_TRANSLATE_NOOP3("Utils", "Test other", "product category")},
    {0x7FFF, QT_TRANSLATE_NOOP3("Utils", "No description", "product category")},
};

// Sensor types; 11 (velocity) and 21 (angular velocity) share one text.
const CodeText sensorTypes[] = {
    {0, QT_TRANSLATE_NOOP("Utils", "Temperature")},
    {1, QT_TRANSLATE_NOOP("Utils", "Voltage")},
    {2, QT_TRANSLATE_NOOP("Utils", "Current")},
    {3, QT_TRANSLATE_NOOP("Utils", "Frequency")},
    {4, QT_TRANSLATE_NOOP("Utils", "Resistance")},
    {5, QT_TRANSLATE_NOOP("Utils", "Power")},
    {6, QT_TRANSLATE_NOOP("Utils", "Mass")},
    {7, QT_TRANSLATE_NOOP("Utils", "Length")},
    {8, QT_TRANSLATE_NOOP("Utils", "Area")},
    {9, QT_TRANSLATE_NOOP("Utils", "Volume")},
    {10, QT_TRANSLATE_NOOP("Utils", "Density")},
    {11, QT_TRANSLATE_NOOP("Utils", "Velocity")},
    {12, QT_TRANSLATE_NOOP("Utils", "Acceleration")},
    {13, QT_TRANSLATE_NOOP("Utils", "Force")},
    {14, QT_TRANSLATE_NOOP("Utils", "Energy")},
    {15, QT_TRANSLATE_NOOP("Utils", "Pressure")},
    {16, QT_TRANSLATE_NOOP("Utils", "Time")},
    {17, QT_TRANSLATE_NOOP("Utils", "Angle")},
    {18, QT_TRANSLATE_NOOP("Utils", "Position x")},
    {19, QT_TRANSLATE_NOOP("Utils", "Position y")},
    {20, QT_TRANSLATE_NOOP("Utils", "Position z")},
    {21, QT_TRANSLATE_NOOP("Utils", "Velocity")},
    {22, QT_TRANSLATE_NOOP("Utils", "Luminous intensity")},
    {23, QT_TRANSLATE_NOOP("Utils", "Luminous flux")},
    {24, QT_TRANSLATE_NOOP("Utils", "Illuminance")},
    {25, QT_TRANSLATE_NOOP("Utils", "Chrominance red")},
    {26, QT_TRANSLATE_NOOP("Utils", "Chrominance green")},
    {27, QT_TRANSLATE_NOOP("Utils", "Chrominance blue")},
    {28, QT_TRANSLATE_NOOP("Utils", "Contacts")},
    {29, QT_TRANSLATE_NOOP("Utils", "Memory")},
    {30, QT_TRANSLATE_NOOP("Utils", "Items")},
    {31, QT_TRANSLATE_NOOP("Utils", "Humidity")},
    {32, QT_TRANSLATE_NOOP("Utils", "Counter 16 bit")},
    {127, QT_TRANSLATE_NOOP("Utils", "Other")},
};

// Unit symbols are international and stay untranslated; 2 to 4 are the DC, AC peak and AC RMS
// flavours of volts, 5 to 7 those of amperes.
const CodeText sensorUnits[] = {
    {0, ""},        {1, "\u00B0C"}, {2, "V"},       {3, "V"},     {4, "V"},
    {5, "A"},       {6, "A"},       {7, "A"},       {8, "Hz"},    {9, "\u03A9"},
    {10, "W"},      {11, "kg"},     {12, "m"},      {13, "m^2"},  {14, "m^3"},
    {15, "kg/m^3"}, {16, "m/s"},    {17, "m/s^2"},  {18, "N"},    {19, "J"},
    {20, "Pa"},     {21, "s"},      {22, "\u00B0"}, {23, "sr"},   {24, "cd"},
    {25, "lm"},     {26, "lx"},     {27, "IRE"},    {28, "B"},
};

// One row per prefix code: the multiplier for a raw reading and the decimals needed to show the
// result without losing a digit. The two must be changed together, as a factor of 1e-3 goes with 3
// digits.
struct UnitPrefix
{
    int code;
    long double factor;
    int digits;
};

// Factors as extended-precision literals, so that a reading times its factor rounds once, to the
// nearest double, and 3 deci shows as 0.3 rather than 0.30000000000000004. Multiplying prefixes
// never add decimals.
const UnitPrefix unitPrefixes[] = {
    {1, 1e-1L, 1},   {2, 1e-2L, 2},   {3, 1e-3L, 3},   {4, 1e-6L, 6},   {5, 1e-9L, 9},
    {6, 1e-12L, 12}, {7, 1e-15L, 15}, {8, 1e-18L, 18}, {9, 1e-21L, 21}, {10, 1e-24L, 24},
    {17, 1e1L, 0},   {18, 1e2L, 0},   {19, 1e3L, 0},   {20, 1e6L, 0},   {21, 1e9L, 0},
    {22, 1e12L, 0},  {23, 1e15L, 0},  {24, 1e18L, 0},  {25, 1e21L, 0},  {26, 1e24L, 0},
};

// Returns a pointer into the static table, so it stays valid and is not to be freed. Code 0 and
// the gap from 11 to 16 have no row and give nullptr, which both callers treat as "no scaling".
const UnitPrefix *findPrefix(int code)
{
    for (const UnitPrefix &prefix : unitPrefixes) {
        if (prefix.code == code)
            return &prefix;
    }
    return nullptr;
}

// N is deduced from the array, so a row can be added without updating a count. Should a code occur
// twice, the later row replaces the earlier one in the map.
template<std::size_t N>
QMap<int, QString> translatedTable(const CodeText (&entries)[N])
{
    QMap<int, QString> table;
    for (const CodeText &entry : entries)
        table.insert(entry.code, QCoreApplication::translate("Utils", entry.text));
    return table;
}

// Differs from the overload above in handing the disambiguation to translate(). It must equal the
// one given to QT_TRANSLATE_NOOP3, or the lookup misses the translation and returns the source
// text.
template<std::size_t N>
QMap<int, QString> translatedTable(const CategoryText (&entries)[N])
{
    QMap<int, QString> table;
    for (const CategoryText &entry : entries)
        table.insert(entry.code, QCoreApplication::translate("Utils", entry.text.source,
                                                             entry.text.comment));
    return table;
}

} // namespace

Utils::Utils(QObject *parent)
    : QObject(parent)
    , m_productCategories(translatedTable(productCategories))
    , m_sensorTypes(translatedTable(sensorTypes))
{
    // Units skip translate(). The escapes for the degree and ohm signs come out right as long as
    // narrow literals are compiled as UTF-8, which fromUtf8() expects.
    for (const CodeText &unit : sensorUnits)
        m_sensorUnits.insert(unit.code, QString::fromUtf8(unit.text));
}

QString Utils::productCategoryText(RdmPacket::ProductCategory code) const
{
    // The fallback is for codes without a row, such as 0x0104; "Not declared" (0x0000) and "No
    // description" (0x7FFF) are rows of the table.
    return m_productCategories.value(code, tr("Unknown"));
}

QString Utils::sensorTypeText(DeviceSensor::SensorType type) const
{
    // Code 127 finds "Other" in the table, and an unlisted code such as 40 gets the same word from
    // the fallback, so the two cannot be told apart by the text.
    return m_sensorTypes.value(type, tr("Other"));
}

QString Utils::sensorUnitText(RdmPacket::SensorUnit unit) const
{
    // No fallback word here: an unlisted unit gives an empty text, just as code 0 does, so the
    // number stands without a unit.
    return m_sensorUnits.value(unit);
}

// Scales a raw reading to its base unit: 235 with prefix 1 (factor 0.1) becomes 23.5, and 2 with
// prefix 19 (factor 1000) becomes 2000. A prefix without a row leaves the reading unchanged.
double Utils::sensorRealValue(short value,
                              RdmDeviceParameter::ParameterUnitPrefix prefix) const
{
    const UnitPrefix *known = findPrefix(prefix);
    if (!known)
        return value;
    // The product is formed in long double and narrowed once at the end. Multiplying in double
    // instead would round the factor first and bring back stray digits; the gain depends on a
    // platform whose long double is wider than double.
    return static_cast<double>(static_cast<long double>(value) * known->factor);
}

// Decimals to show for a value from sensorRealValue() with the same prefix: 1 for prefix 1, so
// 23.5 keeps its digit, and 3 for prefix 3, so a raw 7 can show as 0.007. Multiplying and unlisted
// prefixes give 0, since their results are whole numbers.
int Utils::unitPrecision(RdmDeviceParameter::ParameterUnitPrefix prefix) const
{
    const UnitPrefix *known = findPrefix(prefix);
    return known ? known->digits : 0;
}

QString Utils::lampStateDefine(int state) const
{
    switch (state) {
    case 0:
        return tr("No demonstrable light output");
    case 1:
        // State 1 deliberately yields no words, so a caller has to accept an empty text as a valid
        // answer and not as a failed lookup.
        return QString();
    case 2:
        return tr("Arc-Lamp ignite");
    case 3:
        return tr("Arc-Lamp reduced power mode");
    case 4:
        return tr("Lamp not installed");
    case 127:
        return tr("Lamp error");
    // Catches every value not listed above, negative ones included, and not just a manufacturer's
    // own range.
    default:
        return tr("Manufacturer specific");
    }
}

QString Utils::lampOnmodeDefine(int mode) const
{
    switch (mode) {
    case 0:
        return tr("Lamp stays off until directly instructed to strike");
    case 1:
        return tr("Lamp strikes upon receiving a DMX signal");
    case 2:
        return tr("Lamp strikes automatically at power-up");
    case 3:
        return tr("Lamp strikes after calibration or homing procedure");
    default:
        return tr("Manufacturer specific");
    }
}

// Unlike the two lamp lookups, an unlisted state is reported as "Unknown" and not as manufacturer
// specific. The listed states are not contiguous: 255 follows 2.
QString Utils::powerStateDefine(int state) const
{
    switch (state) {
    case 0:
        return tr("Completely disengages power to device. Device can no longer respond.");
    case 1:
        return tr("Reduced power mode, may require device reset to return to normal operation. "
                  "Device still responds to messages.");
    case 2:
        return tr("Reduced power mode. Device can return to NORMAL without a reset. "
                  "Device still responds to messages.");
    case 255:
        return tr("Normal operating mode.");
    default:
        return tr("Unknown");
    }
}

QString Utils::slotName(const QString &description, int labelid, int slottype,
                        const QString &primaryName) const
{
    // The int arguments are cut to the widths SlotNames takes, 16 bits for the label and 8 for the
    // type. Out-of-range input wraps silently: a label of -1 is looked up as 0xFFFF, and a type of
    // 256 as 0.
    return SlotNames::name(description, quint16(labelid), quint8(slottype), primaryName);
}

// Accepts a null message, which is what a QML binding passes while its object is null, and answers
// with an empty text; the pointer is read during the call and not kept.
QString Utils::statusTypeText(DeviceStatusMessage *message) const
{
    return message ? StatusTexts::typeName(*message) : QString();
}

QString Utils::statusText(DeviceStatusMessage *message) const
{
    return message ? StatusTexts::messageText(*message) : QString();
}

QUrl Utils::homeFolder() const
{
    return QUrl::fromLocalFile(QDir::homePath());
}

// Returning early on an unchanged value keeps bindings from being re-evaluated for nothing and
// ends a two-way binding after one round. The value lives in this object alone; saving it is the
// job of setLanguage().
void Utils::setCurrentlanguage(int language)
{
    if (m_currentlanguage == language)
        return;
    m_currentlanguage = language;
    emit currentlanguageChanged();
}

// Only stores the choice: translations are loaded at start-up, so the running language and the
// manual stay as they are until the next start.
void Utils::setLanguage(int lang)
{
    // The organisation and application names are given explicitly, so they do not follow
    // QCoreApplication's. Code that reads the choice back must use the same pair and the same key.
    QSettings settings(QStringLiteral("Kovo"), QStringLiteral("ZT460"));
    settings.setValue(QStringLiteral("language"), lang);
}

QString Utils::findManual(const QString &programDir, int language)
{
    // Language 0 selects the EN file; any other number, not just 1, selects the PL file.
    const QString name = language == 0 ? QStringLiteral("ZT460_M_EN_1-3.pdf")
                                       : QStringLiteral("ZT460_M_PL_1-3.pdf");
    // The order is the priority, as the first folder holding the file wins. For a program in
    // /opt/app/bin the candidates start with /opt/app/bin/manual and /opt/app/share/zt460/manual.
    QStringList folders{programDir + QStringLiteral("/manual"),
                        programDir + QStringLiteral("/../share/zt460/manual")};
    for (const QString &data : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
        folders << data + QStringLiteral("/zt460/manual");
    // qAsConst keeps the range-for from detaching, and so copying, the shared list.
    for (const QString &folder : qAsConst(folders)) {
        // cleanPath() resolves the "/../" in the text of the path, so the result is tidy whether
        // or not the file exists.
        const QString path = QDir::cleanPath(folder + QLatin1Char('/') + name);
        // isFile() rejects a directory that happens to bear the manual's name, which a mere
        // existence test would accept.
        if (QFileInfo(path).isFile())
            return path;
    }
    return QString();
}

QString Utils::openManual()
{
    // Uses the language held in this object, so a choice just stored by setLanguage() does not
    // change which manual opens.
    const QString manual = findManual(QCoreApplication::applicationDirPath(), m_currentlanguage);
    if (manual.isEmpty())
        return tr("The user manual is not installed.");
    // The order matters: when the availability check reports Absent, openUrl() is not called at
    // all. For other answers openUrl() decides, and its success means that the request was passed
    // on, not that the document is on screen.
    if (PdfViewer::availability() == PdfViewer::Absent
        || !QDesktopServices::openUrl(QUrl::fromLocalFile(manual)))
        return tr("No program to open the user manual (PDF) was found.");
    return QString();
}

void Utils::setParamToCopy(ushort pid, const QVariantList &values)
{
    // Replaces what was stored earlier for this PID, so the buffer holds one list per PID, the
    // latest.
    m_paramsToCopy.insert(pid, values);
}

void Utils::deleteParamToCopy(ushort pid)
{
    // Removing a PID that is not in the buffer does nothing, so callers need not check first.
    m_paramsToCopy.remove(pid);
}

void Utils::clearParamToCopy()
{
    m_paramsToCopy.clear();
}

// A PID without values answers -1, which the paste step reads as "nothing to write".
QVariantList Utils::getParamToCopy(ushort pid) const
{
    // value() returns an empty list for an absent PID without adding an entry. A PID stored with
    // an empty list therefore looks the same as an absent one, and both answer -1.
    const QVariantList values = m_paramsToCopy.value(pid);
    return values.isEmpty() ? QVariantList{-1} : values;
}

bool Utils::emptyParamToCopy() const
{
    // Counts PIDs, not values: a PID stored with an empty list makes this false, although
    // getParamToCopy() answers -1 for it.
    return m_paramsToCopy.isEmpty();
}
