/*
 * Builds RDM requests as plain values that can be copied, queued between threads and serialized. A
 * caller gives the destination UID, command class, PID and sub-device and adds data through a
 * setParameterData overload; toByteArray then derives length and checksum from whatever the fields
 * hold at that moment. Apart from RdmStatus, the enums name E1.20 codes. They are registered with
 * Qt so that values can be turned into names at run time, which isStandardParameter relies on.
 */
#ifndef RDMPACKET_H
#define RDMPACKET_H

#include <QByteArray>
#include <QMetaType>
#include <QObject>

// One RDM request as this program sends it. Only encodes: the interface hands back just the
// responder's parameter data, never a whole response message.
class RdmPacket
{
    // Allows Q_ENUM without deriving from QObject, which would make packets impossible to copy.
    Q_GADGET

public:
    // Status byte of the interface's response header.
    enum RdmStatus : int {
        RdmOk = 1,
        RdmFail = 2,
        RdmWait = 3,
    };
    Q_ENUM(RdmStatus)

    enum CommandClass : int {
        // Each response code is its request's code plus 1, as with 0x20 and 0x21.
        DiscoveryCmd = 0x10,
        DiscoveryCmdResponse = 0x11,
        GetCmd = 0x20,
        GetCmdResponse = 0x21,
        SetCmd = 0x30,
        SetCmdResponse = 0x31,
    };
    Q_ENUM(CommandClass)

    // The standard PIDs; any other 16-bit PID (manufacturer-specific) travels in the same type.
    enum ParameterId : int {
        DiscUniqueBranch = 0x0001,
        DiscMute = 0x0002,
        DiscUnmute = 0x0003,
        ProxiedDevices = 0x0010,
        ProxiedDevicesCount = 0x0011,
        CommsStatus = 0x0015,
        QueuedMessage = 0x0020,
        StatusMessages = 0x0030,
        StatusIddescription = 0x0031,
        ClearStatusid = 0x0032,
        SubdeviceStatusreportThreshold = 0x0033,
        SupportedParameters = 0x0050,
        ParameterDescription = 0x0051,
        DeviceInfo = 0x0060,
        ProductDetailIdlist = 0x0070,
        DeviceModeldescription = 0x0080,
        ManufacturerLabel = 0x0081,
        DeviceLabel = 0x0082,
        FactoryDefaults = 0x0090,
        LanguageCapabilities = 0x00A0,
        Language = 0x00B0,
        SoftwareVersionLabel = 0x00C0,
        BootsoftwareVersionId = 0x00C1,
        BootsoftwareVersionLabel = 0x00C2,
        DmxPersonality = 0x00E0,
        DmxPersonalityDescription = 0x00E1,
        DmxStartAddress = 0x00F0,
        SlotInfo = 0x0120,
        SlotDescription = 0x0121,
        DefaultSlotValue = 0x0122,
        SensorDefinition = 0x0200,
        SensorValue = 0x0201,
        RecordSensors = 0x0202,
        DeviceHours = 0x0400,
        LampHours = 0x0401,
        LampStrikes = 0x0402,
        LampState = 0x0403,
        LampOnMode = 0x0404,
        DevicePowerCycles = 0x0405,
        DisplayInvert = 0x0500,
        DisplayLevel = 0x0501,
        PanInvert = 0x0600,
        TiltInvert = 0x0601,
        PanTiltSwap = 0x0602,
        RealTimeClock = 0x0603,
        IdentifyDevice = 0x1000,
        ResetDevice = 0x1001,
        PowerState = 0x1010,
        PerformSelftest = 0x1020,
        SelftestDescription = 0x1021,
        CapturePreset = 0x1030,
        PresetPlayback = 0x1031,
    };
    // isStandardParameter looks PIDs up in this registered enum, so adding an entry above also
    // makes that PID count as standard.
    Q_ENUM(ParameterId)

    enum ProductCategory : int {
        // The high byte is the main group and the low byte the kind within it, with 0xFF for
        // others: 0x0509 masked with 0xFF00 gives 0x0500, Dimmer. Other (0x7FFF) has no group
        // entry of its own, so masking it yields an unnamed value.
        NotDeclared = 0x0000,
        Fixture = 0x0100,
        FixtureFixed = 0x0101,
        FixtureMovingYoke = 0x0102,
        FixtureMovingMirror = 0x0103,
        FixtureOther = 0x01FF,
        FixtureAccessory = 0x0200,
        FixtureAccessoryColor = 0x0201,
        FixtureAccessoryYoke = 0x0202,
        FixtureAccessoryMirror = 0x0203,
        FixtureAccessoryEffect = 0x0204,
        FixtureAccessoryBeam = 0x0205,
        FixtureAccessoryOther = 0x02FF,
        Projector = 0x0300,
        ProjectorFixed = 0x0301,
        ProjectorMovingYoke = 0x0302,
        ProjectorMovingMirror = 0x0303,
        ProjectorOther = 0x03FF,
        Atmospheric = 0x0400,
        AtmosphericEffect = 0x0401,
        AtmosphericPyro = 0x0402,
        AtmosphericOther = 0x04FF,
        Dimmer = 0x0500,
        DimmerAcIncandescent = 0x0501,
        DimmerAcFluorescent = 0x0502,
        DimmerAcColdcathode = 0x0503,
        DimmerAcNondim = 0x0504,
        DimmerAcElv = 0x0505,
        DimmerAcOther = 0x0506,
        DimmerDcLevel = 0x0507,
        DimmerDcPwm = 0x0508,
        DimmerCsLed = 0x0509,
        DimmerOther = 0x05FF,
        Power = 0x0600,
        PowerControl = 0x0601,
        PowerSource = 0x0602,
        PowerOther = 0x06FF,
        Scenic = 0x0700,
        ScenicDrive = 0x0701,
        ScenicOther = 0x07FF,
        Data = 0x0800,
        DataDistribution = 0x0801,
        DataConversion = 0x0802,
        DataOther = 0x08FF,
        Av = 0x0900,
        AvAudio = 0x0901,
        AvVideo = 0x0902,
        AvOther = 0x09FF,
        Monitor = 0x0A00,
        MonitorAclinePower = 0x0A01,
        MonitorDcPower = 0x0A02,
        MonitorEnvironmental = 0x0A03,
        MonitorOther = 0x0AFF,
        Control = 0x7000,
        ControlController = 0x7001,
        ControlBackupdevice = 0x7002,
        ControlOther = 0x70FF,
        Test = 0x7100,
        TestEquipment = 0x7101,
        TestEquipmentOther = 0x71FF,
        Other = 0x7FFF,
    };
    Q_ENUM(ProductCategory)

    enum SensorType : int {
        // The entries without a number count up from here to HumiditySensor = 31, and these are
        // the codes on the wire. Inserting or reordering one would shift the meaning of those
        // after it.
        TemperatureSensor = 0,
        VoltageSensor,
        CurrentSensor,
        FrequencySensor,
        ResistanceSensor,
        PowerSensor,
        MassSensor,
        LengthSensor,
        AreaSensor,
        VolumeSensor,
        DensitySensor,
        VelocitySensor,
        AccelerationSensor,
        ForceSensor,
        EnergySensor,
        PressureSensor,
        TimeSensor,
        AngleSensor,
        PositionXSensor,
        PositionYSensor,
        PositionZSensor,
        AngularVelocitySensor,
        LuminousIntensitySensor,
        LuminousFluxSensor,
        IlluminanceSensor,
        ChrominanceRedSensor,
        ChrominanceGreenSensor,
        ChrominanceBlueSensor,
        ContactsSensor,
        MemorySensor,
        ItemsSensor,
        HumiditySensor,
        Counter16BitSensor = 32,
        // Responders may send codes that have no name here, so a lookup by value can come back
        // empty.
        OtherSensor = 127,
    };
    Q_ENUM(SensorType)

    enum SensorUnit : int {
        // Counts up to Ire = 27, so the order has to stay as it is.
        // RdmDeviceParameter::ParameterUnit repeats the same numbers.
        None = 0,
        Centigrade,
        VoltsDc,
        VoltsAcPeak,
        VoltsAcRms,
        AmpereDc,
        AmpereAcPeak,
        AmpereAcRms,
        Herz,
        Ohm,
        Watt,
        Kilogram,
        Meters,
        MetersSquared,
        MetersCubed,
        KilogramsPerMeterCubed,
        MetersPerSecond,
        MetersPerSecondSquared,
        Newton,
        Joule,
        Pascal,
        Second,
        Degree,
        Steradian,
        Candela,
        Lumen,
        Lux,
        Ire,
        Byte = 28,
    };
    Q_ENUM(SensorUnit)

    RdmPacket();
    // Takes the UID as 6 raw bytes, not as hex text; RdmRootDevice converts its text with fromHex
    // first. The source UID is filled in by the constructor.
    RdmPacket(const QByteArray &destinationUid, CommandClass commandClass,
              ParameterId parameterId, quint16 subdevice);

    quint8 startCode() const { return m_startCode; }
    void setStartCode(quint8 code) { m_startCode = code; }
    quint8 subStartCode() const { return m_subStartCode; }
    void setSubStartCode(quint8 code) { m_subStartCode = code; }
    // Counts from the start code to the end of the data, without the checksum: one data byte gives
    // 25 in a message of 27 bytes. The length field is a single byte, so 231 data bytes (24 + 231
    // = 255) are the most it can express.
    int messageLength() const { return 24 + m_parameterData.size(); }
    QByteArray destinationUid() const { return m_destinationUid; }
    void setDestinationUid(const QByteArray &uid) { m_destinationUid = uid; }
    QByteArray sourceUid() const { return m_sourceUid; }
    quint8 transactionNumber() const { return m_transactionNumber; }
    // The number is not advanced here, so a sender that wants to tell requests apart has to set it
    // for each one.
    void setTransactionNumber(quint8 number) { m_transactionNumber = number; }
    quint8 portId() const { return m_portId; }
    void setPortId(quint8 port) { m_portId = port; }
    quint8 messageCount() const { return m_messageCount; }
    void setMessageCount(quint8 count) { m_messageCount = count; }
    quint16 subdevice() const { return m_subdevice; }
    // 0 is the root, 1 to 512 are sub-devices, and 0xFFFF addresses all sub-devices.
    void setSubdevice(quint16 subdevice) { m_subdevice = subdevice; }
    CommandClass commandClass() const { return m_commandClass; }
    void setCommandClass(CommandClass commandClass) { m_commandClass = commandClass; }
    ParameterId parameterId() const { return m_parameterId; }
    void setParameterId(ParameterId parameterId) { m_parameterId = parameterId; }
    QByteArray parameterData() const { return m_parameterData; }
    // The argument's type decides how many bytes are sent: quint8 gives one, quint16 two. A plain
    // int is ambiguous between them and does not compile without a cast.
    void setParameterData(quint8 value);
    void setParameterData(quint16 value);
    // Stores the data at any length, so the caller has to keep within 231 bytes, as
    // RdmRootDevice::sendSet does by cutting.
    void setParameterData(const QByteArray &data);
    void clearParameterData() { m_parameterData.clear(); }

    // The message from start code to checksum, ready for RDM_NONDISCOVERY_REQUEST.
    QByteArray toByteArray() const;

    // Whether `pid` is one of the standard PIDs named in ParameterId.
    static bool isStandardParameter(int pid);
    // Whether `pid` lies in E1.20's range for manufacturer-specific PIDs (0x8000 to 0xFFDF).
    static bool isManufacturerParameter(int pid);

private:
    // The start code that marks a packet as RDM rather than ordinary DMX dimmer data, whose start
    // code is 0.
    quint8 m_startCode = 0xCC;
    quint8 m_subStartCode = 0x01;
    // Empty in a default-constructed packet, so setDestinationUid has to be called before
    // toByteArray for the layout to be right.
    QByteArray m_destinationUid;
    // Set by both constructors and has no setter.
    QByteArray m_sourceUid;
    quint8 m_transactionNumber = 0;
    // E1.20 numbers controller ports from 1, so 0 would not be a valid default.
    quint8 m_portId = 1;
    // Responders use this field to announce queued messages; in a controller's request it is 0.
    quint8 m_messageCount = 0;
    quint16 m_subdevice = 0;
    CommandClass m_commandClass = GetCmd;
    ParameterId m_parameterId = DiscUniqueBranch;
    QByteArray m_parameterData;
};

// Lets a QVariant hold a packet. Queued calls such as the one in RdmRootDevice::sendSet copy their
// argument through the same type system.
Q_DECLARE_METATYPE(RdmPacket)
Q_DECLARE_METATYPE(RdmPacket::ParameterId)
Q_DECLARE_METATYPE(RdmPacket::ProductCategory)
Q_DECLARE_METATYPE(RdmPacket::SensorUnit)

#endif // RDMPACKET_H
