// Keeps the process from writing to the file system: no file opened for writing,
// nothing created, renamed, deleted or changed, by the program or any library in it.
#pragma once

// Whether this build has the guard. Windows builds have none. Sanitizer builds go
// without it: their runtime writes its reports from inside the process, to files
// when asked to (log_path), and a report that cannot be written is lost.
#if defined(_WIN32) || defined(__SANITIZE_ADDRESS__)
inline constexpr bool kForbidsFileWrites = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(undefined_behavior_sanitizer)
inline constexpr bool kForbidsFileWrites = false;
#else
inline constexpr bool kForbidsFileWrites = true;
#endif
#else
inline constexpr bool kForbidsFileWrites = true;
#endif

// Installs a kernel filter (seccomp) on every thread of the process, for the rest
// of its life and that of any child it starts. From then on each call that would
// write to the file system fails with EACCES, as on a file the process may not
// write; reading files, sockets (the X connection) and memory are untouched.
// Returns false where the filter cannot be installed (a sanitizer build, not Linux,
// an unknown architecture, or a kernel without seccomp), and the process goes on
// unguarded.
bool ForbidFileWrites();
