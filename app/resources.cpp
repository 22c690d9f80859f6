#include "app/resources.h"

#include <QtGlobal>

void initResources()
{
    // The resource collection is named after the generated zt460.qrc.
    Q_INIT_RESOURCE(zt460);
}
