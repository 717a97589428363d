#include "obstacles.h"

#include "platform/database.h"
#include "platform/settings.h"

#include <csignal>

#include <fcntl.h>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace sorandi::test {
namespace {

/// Root writes wherever it likes by a capability, which it can lay down and take up again. Others never have it.
void heedPermissions(bool heed)
{
    __user_cap_header_struct header = {.version = _LINUX_CAPABILITY_VERSION_3, .pid = 0};
    __user_cap_data_struct capabilities[_LINUX_CAPABILITY_U32S_3] = {};
    syscall(SYS_capget, &header, capabilities);
    constexpr __u32 overriding = CAP_TO_MASK(CAP_DAC_OVERRIDE);
    __user_cap_data_struct& sets = capabilities[CAP_TO_INDEX(CAP_DAC_OVERRIDE)];
    sets.effective = heed ? sets.effective & ~overriding : sets.effective | (sets.permitted & overriding);
    syscall(SYS_capset, &header, capabilities);
}

void hangInTransaction(const QString& path, const QString& begin)
{
    Database db = Database::open(path, PasswordDatabase());
    db.execute(begin);
    db.tables();
    raise(SIGSTOP);
}

} // namespace

WriteProtection::WriteProtection(QString path) : m_path(std::move(path)), m_permissions(QFile::permissions(m_path))
{
    QFile::setPermissions(m_path, m_permissions & (QFile::ReadOwner | QFile::ExeOwner));
    heedPermissions(true);
}

WriteProtection::~WriteProtection()
{
    heedPermissions(false);
    QFile::setPermissions(m_path, m_permissions);
}

FileSizeLimit::FileSizeLimit(rlim_t bytes)
{
    signal(SIGXFSZ, SIG_IGN); // It would end the process.
    getrlimit(RLIMIT_FSIZE, &m_former);
    const rlimit limit = {.rlim_cur = bytes, .rlim_max = m_former.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit()
{
    setrlimit(RLIMIT_FSIZE, &m_former);
    signal(SIGXFSZ, SIG_DFL);
}

LockHolder::LockHolder(const QString& path, const QString& begin) : m_process([&] { hangInTransaction(path, begin); })
{
    if (m_process.waitForSignal() != SIGSTOP)
        throw Failure("the other process did not get its lock");
}

FileLock::FileLock(const QString& path) : m_file(path)
{
    // This kind of lock belongs to the open file and not to the process, so it binds our own connection too.
    const struct flock wholeFile = {.l_type = F_WRLCK, .l_whence = SEEK_SET};
    if (!m_file.open(QIODevice::ReadWrite) || fcntl(m_file.handle(), F_OFD_SETLK, &wholeFile) != 0)
        throw Failure("cannot lock " + path);
}

} // namespace sorandi::test
