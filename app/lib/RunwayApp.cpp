#include "app/lib/RunwayApp.h"

namespace runway {
int RunMain(int, char**) { return 0; }
} // namespace runway
