// Prints the main window's definition as shell assignments (see DefinitionForShell),
// for the end-to-end scripts to `eval`.
#include <cstdio>

#include "tests/support/Defined.h"

int main() {
  std::fputs(DefinitionForShell().c_str(), stdout);
  return 0;
}
