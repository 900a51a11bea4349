#include "WindowIcon.h"

// The page's tab shows the icon that index.html links.
void setWindowIcon(sf::Window&) {}
