// The file-write guard: a seccomp filter over the process's system calls.
//
// The program itself writes nothing, but libraries it loads may: FLTK 1.3 saves its
// option preferences (~/.fltk/fltk.org/fltk.prefs, and /etc/fltk/... when run as
// root) the first time any widget asks for an option, and its library binds those
// calls internally, so they cannot be replaced. Rather than chase each writer, the
// kernel refuses every call that would write to the file system, whoever makes it.
// The libraries treat the refusal as an unwritable file and carry on.
#include "runtime/NoFileWrites.h"

#if defined(__linux__) && ((defined(__x86_64__) && !defined(__ILP32__)) || defined(__aarch64__))

#include <fcntl.h>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

#if defined(__x86_64__)
constexpr std::uint32_t kArch = AUDIT_ARCH_X86_64;
#else
constexpr std::uint32_t kArch = AUDIT_ARCH_AARCH64;
#endif

// Calls that create, remove, rename or change a file or directory by its path:
// refused with EACCES whatever their arguments. (aarch64 has only the *at forms.)
constexpr long kWritingCalls[] = {
#ifdef __NR_creat
    __NR_creat,
#endif
#ifdef __NR_mkdir
    __NR_mkdir,
#endif
    __NR_mkdirat,
#ifdef __NR_mknod
    __NR_mknod,
#endif
    __NR_mknodat,
#ifdef __NR_rename
    __NR_rename,
#endif
#ifdef __NR_renameat
    __NR_renameat,
#endif
    __NR_renameat2,
#ifdef __NR_unlink
    __NR_unlink,
#endif
    __NR_unlinkat,
#ifdef __NR_rmdir
    __NR_rmdir,
#endif
#ifdef __NR_link
    __NR_link,
#endif
    __NR_linkat,
#ifdef __NR_symlink
    __NR_symlink,
#endif
    __NR_symlinkat, __NR_truncate,
#ifdef __NR_chmod
    __NR_chmod,
#endif
    __NR_fchmodat,
#ifdef __NR_fchmodat2
    __NR_fchmodat2,
#endif
#ifdef __NR_chown
    __NR_chown,
#endif
#ifdef __NR_lchown
    __NR_lchown,
#endif
    __NR_fchownat,
#ifdef __NR_utime
    __NR_utime,
#endif
#ifdef __NR_utimes
    __NR_utimes,
#endif
#ifdef __NR_futimesat
    __NR_futimesat,
#endif
    __NR_utimensat, __NR_setxattr, __NR_lsetxattr, __NR_removexattr, __NR_lremovexattr,
};

// Calls whose effect the filter cannot judge: openat2 keeps its flags in memory the
// filter cannot read, open_by_handle_at opens by handle, and io_uring performs opens
// of its own without passing through the filter. They fail as if the kernel lacked
// them (ENOSYS), and callers fall back to the plain calls above.
constexpr long kUnjudgedCalls[] = {__NR_openat2, __NR_open_by_handle_at, __NR_io_uring_setup};

// Open flags that make an open a write: for writing, creating, truncating or
// appending (O_TMPFILE needs O_WRONLY or O_RDWR beside it).
constexpr std::uint32_t kWritingOpenFlags = O_WRONLY | O_RDWR | O_CREAT | O_TRUNC | O_APPEND;

constexpr std::uint32_t Errno(int error) {
  return SECCOMP_RET_ERRNO | (static_cast<std::uint32_t>(error) & SECCOMP_RET_DATA);
}

// Offset in seccomp_data of the low 32 bits of argument i (flags are ints).
constexpr std::uint32_t ArgLow(int i) {
  constexpr std::uint32_t high = __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__ ? 4 : 0;
  return static_cast<std::uint32_t>(offsetof(seccomp_data, args) + 8 * static_cast<std::size_t>(i)) + high;
}

std::vector<sock_filter> BuildFilter() {
  std::vector<sock_filter> f;
  const auto ret = [&f](std::uint32_t action) { f.push_back(BPF_STMT(BPF_RET | BPF_K, action)); };
  const auto load = [&f](std::uint32_t offset) { f.push_back(BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offset)); };
  // If the accumulator equals value, run the next instruction, else skip `skip` instructions.
  const auto ifEqual = [&f](std::uint32_t value, std::uint8_t skip) {
    f.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, value, 0, skip));
  };

  // A call made through another architecture's calling convention (i386 int 0x80
  // on x86_64) has other numbers: refuse it rather than misread it.
  load(offsetof(seccomp_data, arch));
  f.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, kArch, 1, 0));
  ret(Errno(ENOSYS));

  load(offsetof(seccomp_data, nr));
#if defined(__x86_64__)
  // x32 calls share the architecture but carry this bit in their number.
  f.push_back(BPF_JUMP(BPF_JMP | BPF_JGE | BPF_K, 0x40000000u, 0, 1));
  ret(Errno(ENOSYS));
#endif
  for (const long call : kWritingCalls) {
    ifEqual(static_cast<std::uint32_t>(call), 1);
    ret(Errno(EACCES));
  }
  for (const long call : kUnjudgedCalls) {
    ifEqual(static_cast<std::uint32_t>(call), 1);
    ret(Errno(ENOSYS));
  }

  // open and openat: refused only when their flags ask to write; reading goes on.
  const auto openCall = [&](long call, int flagsArg) {
    ifEqual(static_cast<std::uint32_t>(call), 4);
    load(ArgLow(flagsArg));
    f.push_back(BPF_JUMP(BPF_JMP | BPF_JSET | BPF_K, kWritingOpenFlags, 0, 1));
    ret(Errno(EACCES));
    ret(SECCOMP_RET_ALLOW);
  };
#ifdef __NR_open
  openCall(__NR_open, 1);
#endif
  openCall(__NR_openat, 2);

  ret(SECCOMP_RET_ALLOW);
  return f;
}

}  // namespace

bool ForbidFileWrites() {
  if (!kForbidsFileWrites) return false;
  std::vector<sock_filter> filter = BuildFilter();
  const sock_fprog program{static_cast<unsigned short>(filter.size()), filter.data()};
  // Without privileges a filter may only be installed by a process that can gain none.
  if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0) return false;
  // TSYNC puts the filter on every thread there already is, not just this one.
  if (syscall(SYS_seccomp, SECCOMP_SET_MODE_FILTER, SECCOMP_FILTER_FLAG_TSYNC, &program) == 0) return true;
  return prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}

#else

// No such filter elsewhere (Windows among them): the program itself writes nothing
// and runs unguarded there.
bool ForbidFileWrites() { return false; }

#endif
