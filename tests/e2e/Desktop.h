#pragma once

// The whole harness: processes, X server, window managers, compositors and windows.

#include "Compositors.h"
#include "Process.h"
#include "WindowManagers.h"
#include "X11Windows.h"
#include "XServer.h"
