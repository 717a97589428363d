#pragma once

#include "access/duty_passwords.h"
#include "printing/document.h"

#include <QDate>

namespace sorandi::editions {

/// The earlier list of the subject duties' passwords: forty to a page, numbered over the whole list, with no signature.
/// An empty list has no page.
Document CetakPasswordGuruMP(const std::vector<access::DutyPassword>& duties, QDate date);

} // namespace sorandi::editions
