#include "frame/version.h"

// Both values come from project() in the top CMakeLists.txt.

namespace sorandi::frame {

QString versionLine()
{
    return "Version " SORANDI_VERSION;
}

QString programDescription()
{
    return SORANDI_DESCRIPTION;
}

} // namespace sorandi::frame
