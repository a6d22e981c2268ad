// The file-write guard has no Windows form: the program itself writes nothing and
// runs unguarded here.
#include "forms/NoFileWrites.h"

bool ForbidFileWrites() { return false; }
