#include "link/usbport.h"

UsbPort::~UsbPort() = default;
