// Feeds the window's events to the engine and paces its frames.
#pragma once

#include "engine/application.h"
#include "platform/desktop.h"

namespace korvash {

/// Runs a launched application until its window is closed or the process is asked to end (SIGINT, SIGTERM).
/// Either way it goes to the background first.
void runMainLoop(Application& application, Desktop& desktop);

} // namespace korvash
