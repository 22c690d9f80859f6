#ifndef RDMSTANDARD_H
#define RDMSTANDARD_H

#include <QByteArray>
#include <QObject>

// What E1.20 fixes about its standard parameters and records that the link and the model both
// go by: the data types and command classes of PARAMETER_DESCRIPTION, the slot types of
// SLOT_INFO, the status types of STATUS_MESSAGES, the PIDs a responder only takes a SET of, the
// PIDs whose GET takes parameter data, and the PIDs the parameter read leaves to the other reads.
class RdmStandard
{
    Q_GADGET

public:
    // The data-type codes of PARAMETER_DESCRIPTION.
    enum ParameterDataType : int {
        NotDefined = 0,
        BitField = 1,
        Ascii = 2,
        UnsignedByte = 3,
        SignedByte = 4,
        UnsignedWord = 5,
        SignedWord = 6,
        UnsignedDword = 7,
        SignedDword = 8,
    };
    Q_ENUM(ParameterDataType)

    // The command-class codes of PARAMETER_DESCRIPTION.
    enum DescribedCommandClass : quint8 {
        DescribedGet = 0x01,
        DescribedSet = 0x02,
        DescribedGetSet = 0x03,
    };

    // Slot types of SLOT_INFO: a primary slot, or one that refines the primary slot it names.
    enum SlotType : quint8 {
        Primary = 0x00,
        Fine = 0x01,
        Timing = 0x02,
        Speed = 0x03,
        Control = 0x04,
        Index = 0x05,
        Rotation = 0x06,
        IndexRotate = 0x07,
        Undefined = 0xFF,
    };

    // Status types, as requested and as reported.
    enum StatusType : quint8 {
        None = 0x00,
        GetLastMessage = 0x01,
        Advisory = 0x02,
        Warning = 0x03,
        Error = 0x04,
        AdvisoryCleared = 0x12,
        WarningCleared = 0x13,
        ErrorCleared = 0x14,
    };

    // A standard PID that E1.20 defines for SET only: every responder refuses a GET of it.
    static bool isSetOnly(int pid);
    // Whether a PARAMETER_DESCRIPTION record says its PID takes SET only.
    static bool describesSetOnly(const QByteArray &description);
    // A standard PID whose GET carries parameter data saying what it asks for.
    static bool getTakesParameterData(int pid);
    // A PID the parameter read leaves alone even when a responder lists it: those whose GET
    // takes data, discovery and status traffic, what the other reads fetch themselves, and
    // commands that are not values.
    static bool isSkippedByParameterRead(int pid);
};

#endif // RDMSTANDARD_H
