/*
 * Calls the password functions directly on a new database, with no window between. Rows are mostly
 * inserted by hand so that the tests can set up codes with a password but no duty, or a duty but
 * no password, and then tell apart an exact match, one in another letter case, and none.
 */
#include "access/passwords.h"
#include "support/new_database.h"

namespace sorandi::access {
namespace {

using enum PasswordCheck;
using testing::FieldsAre;

using Passwords = NewDatabaseTest;

TEST_F(Passwords, ASubjectDutyWantsItsOwnExactlyAndOneWithoutAPasswordNothing)
{
    db.execute("INSERT INTO matapelpwd (KodeMP, Password) VALUES ('MP00001', 'abc'), ('MP00002', 'xyz')");
    // Gives three cases besides the guarded MP00001: MP00002 has only a password, MP00004 is only
    // a duty, and MP00003 is neither.
    db.execute("INSERT INTO matapel (KodeMP) VALUES ('MP00001'), ('MP00004')");

    EXPECT_TRUE(opensSubjectDuty(db, "MP00001", "abc"));
    // The code is in lower case on purpose: were it not recognised as MP00001, it would count as
    // nobody's and any password would open it.
    for (const char* wrong : {"ABC", "abc ", "xyz"})
        EXPECT_FALSE(opensSubjectDuty(db, "mp00001", wrong)) << wrong;
    // A code that is no duty's guards nothing; a duty without a password must be given one first.
    EXPECT_TRUE(opensSubjectDuty(db, "MP00003", "q"));
    EXPECT_FALSE(opensSubjectDuty(db, "MP00003", " "));
    EXPECT_FALSE(opensSubjectDuty(db, "mp00004", "q"));
    EXPECT_FALSE(awaitsFirstPassword(db, "MP00001"));
    EXPECT_FALSE(awaitsFirstPassword(db, "MP00003"));
    EXPECT_TRUE(awaitsFirstPassword(db, "mp00004"));
}

TEST_F(Passwords, AStaffPasswordNamesTheLastDutyThatHoldsItExactly)
{
    db.execute("INSERT INTO mataBKpwd (KodeBK, Password) "
               "VALUES ('BK00001', 'abc'), ('BK00002', 'abc'), ('BK00003', 'ABC')");
    db.insert("mataBK", {{"KodeBK", "BK00002"}, {"NamaGuru", "Siti"}});

    // BK00001 and BK00002 both hold "abc", and the later one is named. BK00003 has no row in
    // mataBK, so its name is empty.
    EXPECT_THAT(checkStaffPassword(db, "abc"), FieldsAre(Accepted, "BK00002", "Siti"));
    EXPECT_THAT(checkStaffPassword(db, "ABC"), FieldsAre(Accepted, "BK00003", ""));
    EXPECT_THAT(checkStaffPassword(db, "Abc"), FieldsAre(WrongCase, "", ""));
    EXPECT_THAT(checkStaffPassword(db, "abc "), FieldsAre(Refused, "", ""));
}

TEST_F(Passwords, OnlyTheAdministratorsExactPasswordLetsIn)
{
    db.insert("dataguru", {{"NIP", "131"}, {"NamaGuru", "Budi"}});
    EXPECT_EQ(administratorNIP(db), std::nullopt);
    // With no administrator stored, even an empty password must not match.
    EXPECT_EQ(checkAdministratorPassword(db, "").check, Refused);

    storeAdministrator(db, "131", "Ku nci");

    EXPECT_THAT(checkAdministratorPassword(db, "Ku nci"), FieldsAre(Accepted, "131", "Budi"));
    for (const char* otherCase : {"ku nci", "KU NCI"})
        EXPECT_EQ(checkAdministratorPassword(db, otherCase).check, WrongCase) << otherCase;
    EXPECT_EQ(checkAdministratorPassword(db, "Kunci").check, Refused);
    // The password must not be readable in the stored value, in whatever letter case.
    EXPECT_FALSE(db.scalar("SELECT Pwd FROM tblAdmin").text().contains("ku nci", Qt::CaseInsensitive));
}

TEST_F(Passwords, ANewAdministratorReplacesTheOldOne)
{
    storeAdministrator(db, "131", "lama");
    storeAdministrator(db, "132", "baru");

    EXPECT_EQ(db.texts("SELECT NIP FROM tblAdmin"), QStringList{"132"});
    EXPECT_EQ(administratorNIP(db), "132");
    EXPECT_EQ(checkAdministratorPassword(db, "lama").check, Refused);
    // The name is empty because dataguru has no row for 132.
    EXPECT_THAT(checkAdministratorPassword(db, "baru"), FieldsAre(Accepted, "132", ""));
}

} // namespace
} // namespace sorandi::access
