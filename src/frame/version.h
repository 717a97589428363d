#pragma once

#include <QString>

namespace sorandi::frame {

/// "Version 1.0.0"
QString versionLine();

QString programDescription();

} // namespace sorandi::frame
