/*
 * Sets up a link over a simulated port and drives it by signal and virtual time. The port's serial
 * and identity memory are filled in the constructor, before any attach can lead to an open.
 */
#include "support/linkfixture.h"

#include "link/identityscrambler.h"

#include <QCoreApplication>

LinkFixture::LinkFixture()
    : port(&clock)
    , link(&port, &clock)
    , recorder(&link)
{
    port.setSerialDescriptor(ScriptedPort::stringDescriptor(QStringLiteral("000123")));
    port.setMemory(0x0801FFC0, identityBlock("ZT460", "1.3.0"));
}

QByteArray LinkFixture::identityBlock(const QByteArray &name, const QByteArray &firmware)
{
    // The unused words are not zero, so a text read past its field would show.
    QByteArray block = QByteArray(8, '\xA5') + QByteArray(52, '\0') + QByteArray(4, '\xA5');
    // The name has 16 bytes before the firmware at 24 overwrites it. Scrambling comes last, as
    // these offsets apply to the plain block.
    block.replace(8, name.size(), name);
    block.replace(24, firmware.size(), firmware);
    block.truncate(64);
    IdentityScrambler::scramble(block);
    return block;
}

void LinkFixture::attach(bool attached)
{
    emit link.deviceAttached(attached);
}

void LinkFixture::advance(int ms)
{
    clock.advanceMs(ms);
    QCoreApplication::processEvents();
}

void LinkFixture::connectLink()
{
    attach(true);
    advance(2000);
    port.clearTransfers();
    recorder.take();
}
