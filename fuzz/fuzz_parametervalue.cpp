// Parameter values of every data type: the first byte is the data type, the second the size a
// description gave, the rest the value. The value is shown, edited and shown again (the root
// device cuts what a SET carries to one message; that is not this target's concern).
#include "fuzzharness.h"

#include "model/rdmdeviceparameter.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzHarness::start();
    if (size < 2)
        return 0;
    const QByteArray value = FuzzHarness::bytes(data + 2, size - 2);
    RdmDeviceParameter parameter(0x8001, nullptr);
    parameter.setDatatype(RdmDeviceParameter::ParameterDataType(data[0]));
    parameter.setPdlsize(data[1]);
    parameter.setValue(value);
    FuzzHarness::readProperties(&parameter);

    const QVariantList shown = parameter.value();
    for (int i = 0; i < shown.size(); ++i)
        parameter.changeValue(i, shown.at(i));
    parameter.changeValue(shown.size(), QVariant(QString::fromLatin1(value)));
    parameter.changeValue(-1, QVariant(int(data[1])));
    FuzzHarness::readProperties(&parameter);
    return 0;
}
