// Loaded into the game, this keeps each library that the game or SDL unloads in memory until the game has ended. The
// leak checker runs last, and a block left behind by a library that is gone has no name to it that a report could
// show or a list of known leaks could match.
#include <dlfcn.h>

extern "C" int dlclose(void* /*library*/) noexcept
{
    return 0;
}
