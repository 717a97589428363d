#pragma once

#include "students/register_window.h"

namespace sorandi::students {

class AlumniTab;
class DetailTab;

/// The rest of the master register: health and schooling, hobbies, scholarships, and the alumni.
class frminduk2 : public RegisterWindow {
public:
    explicit frminduk2(Context& context);

private:
    void opened() override;

    DetailTab* health;
    DetailTab* hobbies;
    DetailTab* scholarships;
    AlumniTab* alumni;
};

} // namespace sorandi::students
