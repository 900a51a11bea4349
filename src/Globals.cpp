#include "SidePanel.h"

// The game's process-long objects, built before main and never destroyed.
SidePanel& sidePanel = *new SidePanel;
