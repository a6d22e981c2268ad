// Keeps the process from writing to the file system: no file opened for writing,
// nothing created, renamed, deleted or changed, by the program or any library in it.
#pragma once

// Installs a kernel filter (seccomp) on every thread of the process, for the rest
// of its life and that of any child it starts. From then on each call that would
// write to the file system fails with EACCES, as on a file the process may not
// write; reading files, sockets (the X connection) and memory are untouched.
// Returns false where the filter cannot be installed (not Linux, an unknown
// architecture, or a kernel without seccomp), and the process goes on unguarded.
bool ForbidFileWrites();
