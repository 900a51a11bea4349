#include "FruitField.h"
#include "SidePanel.h"

// The game's process-long objects, built before main in this order and never destroyed.
FruitField& fruitField = *new FruitField;
SidePanel& sidePanel = *new SidePanel;
