#pragma once

#include "students/register_window.h"

namespace sorandi::students {

class AddressTab;
class PersonalTab;

/// The students' master register: personal data and addresses, with one photo for both.
class frmInduk1 : public RegisterWindow {
public:
    explicit frmInduk1(Context& context);

private:
    void opened() override;
    void showPhoto();
    void exitWithCounts();

    PhotoBox* photo = new PhotoBox(this, FolderDatabase());
    PersonalTab* personal;
    AddressTab* address;
};

} // namespace sorandi::students
